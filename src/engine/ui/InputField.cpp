/*
 * Edits a text with keyboard, pointer and clipboard, and mirrors it in a label. Gaining focus
 * attaches a cursor, whose existence marks the field as focused; keystrokes then pass through
 * Strike and Edit into m_Editor, and Refresh brings label, placeholder, cursor and scroll up to
 * date. The editor counts bytes of the real text while the layout counts bytes of what is shown,
 * so offsets that cross between them must go through ToShown or FromShown. Text still being
 * composed is shown but stays out of the editor until it is committed.
 */
#include "engine/ui/InputField.h"

#include "base/Strings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextCursor.h"

namespace zen {
namespace {

constexpr std::string_view kPasswordDot = "•";

std::string Dots(std::string_view text) {
    std::string dots;
    // One dot for each code point, not each byte: "é" has two bytes but gives one dot.
    for (size_t count = ToUtf32(text).size(); count > 0; --count) dots += kPasswordDot;
    return dots;
}

Ref<Node> DescendantNamed(const Node& node, std::string_view name) {
    // Labels come first, so that another node of the same name does not hide the one wanted. The
    // plain search after them allows a placeholder that is no label.
    for (const Ref<Label>& label : node.GetComponentsInChildren<Label>(Search::All)) {
        if (label->GetNode()->Name() == name) return label->GetNode();
    }
    return node.Find(name);
}

/// How far to move a text along one axis so that the caret is in the window and no room is wasted at either end.
float ScrollNeeded(const Rect& text, const Rect& caret, const Rect& window, int axis) {
    // The smallest move that brings the caret in: with a window of 0 to 100 and a caret at 120 to
    // 122 it is -22.
    const float toCaret = Clamp(0.0f, window.Min()[axis] - caret.Min()[axis], window.Max()[axis] - caret.Max()[axis]);
    // The limits stop the text from leaving a gap at either end. They are in order only if the
    // text is at least as long as the window, which the caller checks.
    return Clamp(toCaret, window.Max()[axis] - text.Max()[axis], window.Min()[axis] - text.Min()[axis]);
}

} // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("kind", &InputField::Kind, &InputField::SetKind)
        .Field("limit", &InputField::Limit, &InputField::SetLimit)
        .Field("multiline", [](InputField& field, bool multiline) { field.m_Editor.rules.multiline = multiline; })
        .Field("readOnly", &InputField::m_ReadOnly)
        .Field("text", &InputField::Text,
               [](InputField& field, const std::string& text) { field.SetTextSilently(text); })
        .Field("change", &InputField::onChange)
        .Field("endEdit", &InputField::onEndEdit)
        .Field("submit", &InputField::onSubmit);
}

void InputField::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextSilently(text);
    // Compared after the change, because the editor's rules may reduce the new text to what was
    // there before.
    if (Text() != before) onChange(Text());
}

void InputField::SetTextSilently(std::string_view text) {
    if (text == Text()) return;
    m_Editor.SetText(text);
    Refresh();
}

void InputField::SetKind(InputKind kind) {
    m_Editor.rules.kind = kind;
    // Changing to or from a password changes what the label shows, and with it the cursor's
    // offsets.
    Refresh();
}

void InputField::Focus() { EventRouter::SetFocus(GetNode()); }

void InputField::OnCreate() {
    const Ref<Node> text = DescendantNamed(*GetNode(), "Text");
    // Until m_Label is set, Refresh does nothing; values set earlier wait in the editor for the
    // call at the end of this method.
    if (!text) Fail("the input field {} has no label named \"Text\"", GetNode()->Path());
    m_Label = text->GetComponent<Label>();
    m_Placeholder = DescendantNamed(*GetNode(), "Placeholder");

    TextStyle style = m_Label->Style();
    // With markup on, typed tags would be read instead of shown, and offsets in the layout would
    // no longer match those in the text.
    style.markup = false;
    style.ellipsis = false;
    style.minSize = 0;
    style.wrap = m_Editor.rules.multiline;
    m_Label->SetStyle(style);
    Refresh();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Editing ends before the focus is given up, so OnBlur then finds the field unfocused and
    // onEndEdit does not fire.
    EndEditing();
    if (EventRouter::Focused() == GetNode()) EventRouter::SetFocus({});
}

void InputField::OnFocus() {
    if (!CanInteract() || !m_Label || IsFocused()) return;
    // Lets OnPointerDown recognise the press that gave the focus; otherwise that press would place
    // the caret and undo the selection of everything.
    m_FocusFrame = Time::Frame();
    m_Cursor = TextCursor::Attach(m_Label);
    m_Editor.SelectAll();
    Device::BeginTextInput(HitTest::ScreenRect(*GetNode()).value_or(Rect()));
    Refresh();
}

void InputField::OnBlur() {
    if (!IsFocused()) return;
    // Comes before the event, so that listeners find the field already out of editing.
    EndEditing();
    onEndEdit(Text());
}

void InputField::OnKeyboard() {
    if (!CanInteract()) return EventRouter::SetFocus({});
    // Focus is checked again for each stroke, since Enter or the back key may drop it halfway.
    // Strokes after that are still consumed but change nothing.
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // While the input method composes, the keys are its own.
        if (IsFocused() && (m_Composition.empty() || stroke.key == Key::None)) Strike(stroke);
        Input::ConsumeKey(stroke.key);
    }
    // Done after the strokes, because committed text clears m_Composition in Edit and the input
    // method may already have begun the next piece.
    if (IsFocused() && !m_ReadOnly && m_Composition != Input::Composition()) {
        m_Composition = Input::Composition();
        Refresh();
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsFocused() || m_FocusFrame == Time::Frame()) return;
    if (event.clickCount < 2) return PlaceCaret(event.position, Input::IsKeyHeld(Key::Shift));
    m_Editor.SelectAll();
    Refresh();
}

bool InputField::WantsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // A field of one line wants only drags that are more sideways than upright: a travel of (12,
    // 5) selects text, (5, 12) is turned down.
    return IsFocused() && (m_Editor.rules.multiline || travel.x > travel.y);
}

void InputField::OnDrag(const PointerEvent& event) { PlaceCaret(event.position, /*select*/ true); }

void InputField::Strike(const Keystroke& stroke) {
    const bool submits = stroke.key == Key::Enter && !m_Editor.rules.multiline;
    if (submits || stroke.key == Key::Back) {
        // Giving up the focus first makes onEndEdit come before onSubmit. The back key ends the
        // editing without submitting.
        EventRouter::SetFocus({});
        if (submits) onSubmit(Text());
        return;
    }
    const TextEditor before = m_Editor;
    Edit(stroke);
    // Restoring the whole editor also brings back caret and selection. Moves and copying leave the
    // text alone, so they still work in a field that is read-only.
    if (m_ReadOnly && Text() != before.Text()) m_Editor = before;
    // The next stroke may come in the same frame and measures its caret target on the label, so
    // the label must be current by then.
    Refresh();
    if (Text() != before.Text()) onChange(Text());
}

void InputField::Edit(const Keystroke& stroke) {
    const std::optional<size_t> target = CaretTarget(stroke);
    if (stroke.key == Key::None) {
        m_Composition.clear();
        m_Editor.Insert(stroke.text);
    } else if (stroke.key == Key::Enter) {
        // Reached only in a multiline field; Strike has already taken Enter in the others.
        m_Editor.Insert("\n");
    } else if (stroke.key == Key::Backspace || stroke.key == Key::Delete) {
        // Without a selection, the character beside the caret is selected and then erased: with
        // the caret at 3 in "abcd", Backspace selects from 2 to 3 and leaves "abd". Both keys have
        // a target, so it can be dereferenced.
        if (!m_Editor.HasSelection()) m_Editor.MoveCaret(*target, /*select*/ true);
        m_Editor.EraseSelection();
    } else if (target) {
        m_Editor.MoveCaret(*target, stroke.shift);
    } else if (stroke.control) {
        // Counts on the key values of letters being their lower-case characters.
        UseClipboard(static_cast<char>(stroke.key));
    }
}

void InputField::UseClipboard(char letter) {
    // A password is neither copied nor cut, but pasting into it works.
    const bool mayCopy = m_Editor.HasSelection() && Kind() != InputKind::Password;
    if (letter == 'a') m_Editor.SelectAll();
    if (letter == 'v') m_Editor.Insert(Device::Clipboard());
    // Copying comes before erasing, which for a cut would leave no selection to copy.
    if ((letter == 'c' || letter == 'x') && mayCopy) Device::SetClipboard(m_Editor.Selection());
    if (letter == 'x' && mayCopy) m_Editor.EraseSelection();
}

std::optional<size_t> InputField::CaretTarget(const Keystroke& stroke) const {
    constexpr float kFar = TextLayout::kUnbounded;
    const TextLayout& layout = m_Label->Arranged();
    const size_t shown = ToShown(m_Editor.Caret());
    const Rect caret = layout.CaretAt(shown);
    // An arrow without Shift goes to the edge of the selection, not a step beyond: with 2 to 5
    // selected, Left gives 2 and Right gives 5.
    const bool collapses = m_Editor.HasSelection() && !stroke.shift;
    const auto beside = [&](float x, float lines) {
        // Probes the layout from the middle of the caret, whole lines up or down; y grows upward,
        // so 1 is the line above. Home and End probe far out on the same line.
        return FromShown(layout.OffsetAt(caret.Center() + Vec2(x, lines * caret.height)));
    };
    switch (stroke.key) {
    case Key::Backspace:
    case Key::Left: return collapses ? m_Editor.SelectionBegin() : FromShown(layout.PreviousOffset(shown));
    case Key::Delete:
    case Key::Right: return collapses ? m_Editor.SelectionEnd() : FromShown(layout.NextOffset(shown));
    case Key::Up: return beside(0, 1);
    case Key::Down: return beside(0, -1);
    case Key::Home: return beside(-kFar, 0);
    case Key::End: return beside(kFar, 0);
    default: return std::nullopt;
    }
}

void InputField::PlaceCaret(Vec2 screenPoint, bool select) {
    // During composition the label holds text that the editor lacks, so an offset found there
    // would not fit the editor.
    if (!IsFocused() || !m_Composition.empty()) return;
    if (const auto point = HitTest::ScreenToLocal(*m_Label->GetNode(), screenPoint)) {
        m_Editor.MoveCaret(FromShown(m_Label->Arranged().OffsetAt(*point)), select);
        Refresh();
    }
}

void InputField::EndEditing() {
    // A second call does nothing, so OnDisable and OnBlur may both come here.
    if (m_FocusFrame < 0) return;
    m_FocusFrame = -1;
    // Nothing here clears m_Cursor: IsFocused relies on the reference turning false with its node.
    // Refresh below then takes its unfocused path and scrolls back to the start.
    if (m_Cursor) m_Cursor->GetNode()->Destroy();
    m_Composition.clear();
    Device::EndTextInput();
    Refresh();
}

void InputField::Refresh() {
    if (!m_Label) return;
    std::string text = Text();
    // Inserted into a copy, so Text() does not contain it. The placeholder still gives way to it,
    // as it looks at the copy.
    text.insert(m_Editor.Caret(), m_Composition);
    const auto shownOf = [this](const std::string& part) { return Kind() == InputKind::Password ? Dots(part) : part; };
    m_Label->SetText(shownOf(text));
    if (m_Placeholder) m_Placeholder->SetActive(text.empty());
    if (!IsFocused()) return m_Label->SetScroll({});

    const size_t compositionBegin = ToShown(m_Editor.Caret());
    // The caret stands behind the composition, which is marked like a selection. With "ab", the
    // caret at 2 and "cd" being composed, the mark runs from 2 to 4; as dots, from 6 to 12.
    const size_t caret = compositionBegin + shownOf(m_Composition).size();
    if (m_Composition.empty()) {
        m_Cursor->Place(caret, ToShown(m_Editor.SelectionBegin()), ToShown(m_Editor.SelectionEnd()));
    } else {
        m_Cursor->Place(caret, compositionBegin, caret);
    }
    ScrollToCaret(caret);
}

void InputField::ScrollToCaret(size_t caret) {
    const TextLayout& layout = m_Label->Arranged();
    const Rect window = m_Label->GetNode()->LocalRect();
    const Rect first = layout.CaretAt(0);
    const Rect last = layout.CaretAt(layout.Text().size());
    // Spans from the first caret to the last. With several lines its width says little, but then
    // only the height is used.
    const Rect text = Rect::FromCorners({first.x, last.y}, {last.x, first.Max().y});
    const int axis = m_Editor.rules.multiline ? 1 : 0;
    Vec2 scroll{};
    // A text that fits keeps a scroll of zero. Otherwise the move is added to the present scroll,
    // which the layout's positions already include.
    if (text.Size()[axis] > window.Size()[axis])
        scroll[axis] = m_Label->Scroll()[axis] + ScrollNeeded(text, layout.CaretAt(caret), window, axis);
    m_Label->SetScroll(scroll);
}

size_t InputField::ToShown(size_t offset) const {
    // The offset must lie between two characters. In "añb", offset 3 follows two characters and
    // becomes 6, as a dot has three bytes; FromShown leads 6 back to 3.
    return Kind() == InputKind::Password ? Dots(Text().substr(0, offset)).size() : offset;
}

size_t InputField::FromShown(size_t offset) const {
    if (Kind() != InputKind::Password) return offset;
    return ToUtf8(ToUtf32(Text()).substr(0, offset / kPasswordDot.size())).size();
}

} // namespace zen
