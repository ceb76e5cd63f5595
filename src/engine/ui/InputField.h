#pragma once

#include "base/Multicast.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/Control.h"

namespace zen {

class Label;
class TextCursor;
struct Keystroke;

/// A text that the player can edit. It is shown, never as markup, by the label on the descendant "Text"; the
/// descendant "Placeholder", if any, shows while it is empty. A tap gives it the keyboard and selects everything.
class InputField : public Control, public FocusHandler, public DragHandler {
public:
    using TextEvent = Multicast<void(std::string)>;

    static void Describe(Type<InputField>& type);

    TextEvent onChange;
    /// The field has lost the keyboard: by a tap elsewhere, Enter or the back key.
    TextEvent onEndEdit;
    /// Enter was pressed; it follows `onEndEdit`.
    TextEvent onSubmit;

    const std::string& Text() const { return m_Editor.Text(); }
    /// Keeps only what the player could have typed. A real change fires `onChange`.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    /// In UTF-16 units; 0 for none.
    int Limit() const { return m_Editor.rules.limit; }
    void SetLimit(int limit) { m_Editor.rules.limit = limit; }
    InputKind Kind() const { return m_Editor.rules.kind; }
    void SetKind(InputKind kind);

    const Ref<Label>& TextLabel() const { return m_Label; }
    const Ref<Node>& Placeholder() const { return m_Placeholder; }

    bool IsFocused() const { return static_cast<bool>(m_Cursor); }
    void Focus();

    void OnCreate() override;
    void OnFocus() override;
    void OnBlur() override;
    void OnKeyboard() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Strike(const Keystroke& stroke);
    void Edit(const Keystroke& stroke);
    void UseClipboard(char letter);
    std::optional<size_t> CaretTarget(const Keystroke& stroke) const;
    void PlaceCaret(Vec2 screenPoint, bool select);
    void EndEditing();

    void Refresh();
    void ScrollToCaret(size_t caret);
    /// A password is shown as dots, which have other byte offsets than its characters.
    size_t ToShown(size_t offset) const;
    size_t FromShown(size_t offset) const;

    TextEditor m_Editor;
    std::string m_Composition;
    bool m_ReadOnly = false;
    int64_t m_FocusFrame = -1;
    Ref<Label> m_Label;
    Ref<Node> m_Placeholder;
    Ref<TextCursor> m_Cursor; ///< Exists while the field has the keyboard.
};

} // namespace zen
