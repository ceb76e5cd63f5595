/*
 * Draws a text and reports its natural size. The arrangement gets its rectangle from the node,
 * shifted by the scroll, and drawing works from that same arrangement.
 */
#include "engine/ui/Label.h"

#include "engine/ui/WidgetPainter.h"

#include <cmath>

namespace zen {

void Label::Describe(Type<Label>& type) { DescribeText(type); }

const TextLayout& Label::Arranged() {
    const Rect rect = GetNode()->LocalRect();
    return ArrangedIn({rect.x + Scroll().x, rect.y + Scroll().y, rect.width, rect.height});
}

void Label::SetScroll(Vec2 scroll) {
    if (m_Scroll == scroll) return;
    m_Scroll = scroll;
    Redraw();
}

float Label::PreferredSize(Axis axis) {
    // Rounded up, so that a fitted node is not a fraction too small for its text: 41.2 becomes 42.
    return std::ceil(axis == Axis::X ? Measure().x : Measure(GetNode()->Size().x).y);
}

void Label::Draw(WidgetPainter& painter) {
    const auto glyphs = Arranged().Glyphs();
    const Vec2 firstPen = glyphs.empty() ? Vec2() : glyphs.front().position;
    // One shift for the whole text: the first glyph lands on a pixel, and the spacing between
    // glyphs stays as arranged.
    const Vec2 ontoPixels = painter.Snap(firstPen) - firstPen;
    const auto window = m_Scroll ? std::optional(GetNode()->LocalRect()) : std::nullopt;
    const TextMesh& mesh = MeshFor(GetColor(), painter.PixelsPerUnit(), window);
    painter.HoldsBetween(mesh.HeldScales());
    for (const TextMesh::Run& run : mesh.Runs()) painter.AddQuads(run.paint, run.vertices, ontoPixels);
}

void Label::OnTextChanged() {
    if (!IsActiveAndEnabled()) return;
    Layout::ContentChanged(*GetNode());
    Redraw();
}

} // namespace zen
