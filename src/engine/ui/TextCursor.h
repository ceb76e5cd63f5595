#pragma once

#include "engine/ui/Widget.h"

namespace zen {

class Label;

/// The blinking caret and the selection, drawn over a label that is being edited.
class TextCursor : public Widget {
public:
    /// Makes a child of the label for it.
    static Ref<TextCursor> Attach(const Ref<Label>& label);

    TextCursor() : Widget(/*hittable*/ false) {}

    /// All three are byte offsets in the label's text. The blinking starts afresh.
    void Place(size_t caret, size_t selectionBegin, size_t selectionEnd);

    void Draw(WidgetPainter& painter) override;

private:
    void Blink();

    Ref<Label> m_Label;
    size_t m_Caret = 0;
    size_t m_SelectionBegin = 0;
    size_t m_SelectionEnd = 0;
    bool m_Lit = true;
};

} // namespace zen
