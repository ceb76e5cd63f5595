/*
 * Turns what a widget draws in its node's coordinates into vertices and paints for a `DrawList`.
 * The adding methods place the vertices with `m_ToList`, pass the paint through `Finish`, give
 * both to the list and, while `m_Recording` is set, copy them there as well. Placed vertices of
 * `AddRects`, `AddQuads` and `AddTriangles` share one scratch buffer, so they must be used up
 * before the next call that places some.
 */
#include "engine/ui/WidgetPainter.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace zen {

Vec2 WidgetPainter::Snap(Vec2 point) const {
    if (!m_Snaps) return point;
    // Just off the half, so that edges which lie on one do not flicker between two pixels with rounding errors.
    constexpr float kRounding = 0.51f;
    // Rounds in screen pixels, then goes back to widget units. With origin 10.25, scale 2 and
    // point 3, the sum is 16.76, the floor 16 and the result 2.875, which lies on pixel 16 again.
    return {(std::floor(m_OriginPixel.x + point.x * m_PixelScale.x + kRounding) - m_OriginPixel.x) / m_PixelScale.x,
            (std::floor(m_OriginPixel.y + point.y * m_PixelScale.y + kRounding) - m_OriginPixel.y) / m_PixelScale.y};
}

void WidgetPainter::HoldsBetween(float low, float high) {
    // Several calls narrow the span to what all of them allow: 0.5 to 2 and then 1 to 4 leaves 1
    // to 2. The first call must replace the bounds, because the initial high of 0 would win every
    // `std::min` with a positive one.
    m_HeldLow = m_Held ? std::max(m_HeldLow, low) : low;
    m_HeldHigh = m_Held ? std::min(m_HeldHigh, high) : high;
    m_Held = true;
}

void WidgetPainter::PlaceRect(const Rect& rect, const UvRect& uv, const Color& color, DrawVertex* corners) const {
    // Both corners are snapped, not a corner and a size, so rectangles with a common edge still
    // meet there without a gap.
    const Vec2 low = Snap(rect.Min());
    const Vec2 high = Snap(rect.Max());
    corners[0] = {TransformPoint(m_ToList, {low.x, low.y, 0}), {uv.left, uv.bottom}, color};
    corners[1] = {TransformPoint(m_ToList, {low.x, high.y, 0}), {uv.left, uv.top}, color};
    corners[2] = {TransformPoint(m_ToList, {high.x, high.y, 0}), {uv.right, uv.top}, color};
    corners[3] = {TransformPoint(m_ToList, {high.x, low.y, 0}), {uv.right, uv.bottom}, color};
}

void WidgetPainter::AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    DrawVertex quad[4];
    PlaceRect(rect, uv, color, quad);
    Color base;
    const Paint finished = Finish(paint, base);
    m_List->AddQuads(finished, quad);
    if (m_Recording) Record(finished, base, quad, {}, true);
}

void WidgetPainter::AddRects(const Paint& paint, std::span<const std::pair<Rect, UvRect>> parts, const Color& color) {
    // Room for all parts, of which empty ones use none: `corners` moves on for drawn parts alone,
    // so the vertices stay without holes and `placed` ends at the last one written.
    const std::span<DrawVertex> room = Scratch(4 * parts.size());
    DrawVertex* corners = room.data();
    for (const auto& [rect, uv] : parts) {
        if (rect.width <= 0 || rect.height <= 0) continue;
        PlaceRect(rect, uv, color, corners);
        corners += 4;
    }
    const std::span<const DrawVertex> placed(room.data(), corners);
    if (placed.empty()) return;
    Color base;
    const Paint finished = Finish(paint, base);
    m_List->AddQuads(finished, placed);
    if (m_Recording) Record(finished, base, placed, {}, true);
}

void WidgetPainter::AddQuads(const Paint& paint, std::span<const DrawVertex> vertices, Vec2 offset) {
    Color base;
    const Paint finished = Finish(paint, base);
    const std::span<const DrawVertex> placed = Place(vertices, offset);
    m_List->AddQuads(finished, placed);
    if (m_Recording) Record(finished, base, placed, {}, true);
}

void WidgetPainter::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                                 std::span<const uint32_t> indices) {
    Color base;
    const Paint finished = Finish(paint, base);
    const std::span<const DrawVertex> placed = Place(vertices, {});
    m_List->AddTriangles(finished, placed, indices);
    if (m_Recording) Record(finished, base, placed, indices, false);
}

void WidgetPainter::Record(const Paint& paint, const Color& base, std::span<const DrawVertex> vertices,
                           std::span<const uint32_t> indices, bool quads) {
    // A stroke keeps counts, not positions, so a reader has to walk the strokes in order and add
    // the counts up. The vertices are already placed, and the indices are copied as the call gave
    // them, not shifted by vertices recorded before.
    m_Recording->strokes.push_back({paint, base, uint32_t(vertices.size()), uint32_t(indices.size()), quads});
    m_Recording->vertices.insert(m_Recording->vertices.end(), vertices.begin(), vertices.end());
    m_Recording->indices.insert(m_Recording->indices.end(), indices.begin(), indices.end());
}

void WidgetPainter::Recording::Clear() {
    strokes.clear();
    vertices.clear();
    indices.clear();
}

Paint WidgetPainter::Finish(const Paint& paint, Color& base) const {
    Paint finished = paint;
    if (m_Material) finished.Apply(*m_Material);
    // Taken after the material and before the painter's tint, so that a recorded stroke can be
    // given another tint without undoing this one.
    base = finished.tint;
    finished.tint = finished.tint * m_Tint;
    if (m_Grey) finished.grey = 1;
    if (m_Additive) finished.additive = 1;
    finished.brightness += m_Brightness;
    return finished;
}

std::span<DrawVertex> WidgetPainter::Scratch(size_t count) {
    // It only grows, so that the vertices are not made up front again after a call that wanted fewer.
    if (m_Placed.size() < count) m_Placed.resize(count);
    // The contents are whatever an earlier call left. A later call that grows the buffer may move
    // it, which ends the use of this span.
    return std::span(m_Placed).first(count);
}

std::span<const DrawVertex> WidgetPainter::Place(std::span<const DrawVertex> vertices, Vec2 offset) {
    const std::span<DrawVertex> placed = Scratch(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The offset is added before the transform, so it counts in the widget's own units and
        // turns and scales with it.
        placed[i] = {TransformPoint(m_ToList, vertices[i].position + Vec3(offset, 0)), vertices[i].uv,
                     vertices[i].color};
    }
    return placed;
}

} // namespace zen
