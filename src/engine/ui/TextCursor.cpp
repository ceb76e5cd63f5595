/*
 * Draws a blinking caret and a selection from a child node stretched over the label. Place stores
 * the offsets and restarts the blinking, and Blink flips the caret's visibility. Both ask for a
 * redraw, in which Draw takes the rectangles from the label's layout.
 */
#include "engine/ui/TextCursor.h"

#include "engine/ui/Label.h"
#include "engine/ui/WidgetPainter.h"

namespace zen {
namespace {

constexpr float kBlinkSeconds = 0.53f;
constexpr float kCaretWidth = 2;
constexpr Color kSelectionColor = Color::Hex(0x38D6FF, 0.3f);

} // namespace

Ref<TextCursor> TextCursor::Attach(const Ref<Label>& label) {
    const Ref<Node> node = Node::Create("Caret", label->GetNode());
    node->SetLayer(label->GetNode()->Layer());
    node->SetPivot(label->GetNode()->Pivot()); // So that it shares the label's coordinates.
    node->Stretch();
    const Ref<TextCursor> cursor = node->AddComponent<TextCursor>();
    cursor->m_Label = label;
    return cursor;
}

void TextCursor::Place(size_t caret, size_t selectionBegin, size_t selectionEnd) {
    m_Caret = caret;
    m_SelectionBegin = selectionBegin;
    m_SelectionEnd = selectionEnd;
    m_Lit = true;
    // Ends the timer of an earlier call; otherwise several would flip the caret at once.
    CancelCalls();
    CallEvery(kBlinkSeconds, kBlinkSeconds, &TextCursor::Blink);
    Redraw();
}

void TextCursor::Draw(WidgetPainter& painter) {
    if (!m_Label) return;
    const TextLayout& layout = m_Label->Arranged();
    const Rect window = GetNode()->LocalRect().Expanded(kCaretWidth);
    // Selected lines are cut to the node's slightly widened rectangle; the caret is not.
    for (const Rect& line : layout.RectsOf(m_SelectionBegin, m_SelectionEnd))
        painter.AddRect({}, line.Intersection(window), {}, kSelectionColor);
    if (m_Lit) {
        const Rect caret = layout.CaretAt(m_Caret);
        // Centred on its position: at x 10 it covers 9 to 11.
        painter.AddRect({}, {caret.x - kCaretWidth / 2, caret.y, kCaretWidth, caret.height}, {}, m_Label->GetColor());
    }
}

void TextCursor::Blink() {
    m_Lit = !m_Lit;
    Redraw();
}

} // namespace zen
