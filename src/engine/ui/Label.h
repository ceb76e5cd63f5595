#pragma once

#include "engine/text/TextHolder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace zen {

/// Shows a text in its node's rectangle. The text and its style are `TextHolder`'s; see docs/text.md.
class Label : public Widget, public ContentSize, public TextHolder {
public:
    static void Describe(Type<Label>& type);

    Label() : Widget(/*hittable*/ false) {}

    /// The text as it lies in the node's own coordinates now: lines, pictures, caret places, overflow.
    const TextLayout& Arranged();

    /// For an input field: moves the text, and from then on hides what lies outside the rectangle.
    void SetScroll(Vec2 scroll);
    Vec2 Scroll() const { return m_Scroll.value_or(Vec2()); }

    float PreferredSize(Axis axis) override;
    void Draw(WidgetPainter& painter) override;

protected:
    void OnTextChanged() override;

private:
    std::optional<Vec2> m_Scroll;
};

} // namespace zen
