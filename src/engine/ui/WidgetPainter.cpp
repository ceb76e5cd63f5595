#include "engine/ui/WidgetPainter.h"

#include "engine/render/Material.h"

#include <cmath>

namespace zen {

Vec2 WidgetPainter::Snap(Vec2 point) const {
    if (!m_Snaps) return point;
    // Just off the half, so that edges which lie on one do not flicker between two pixels with rounding errors.
    constexpr float kRounding = 0.51f;
    return {(std::floor(m_OriginPixel.x + point.x * m_PixelScale.x + kRounding) - m_OriginPixel.x) / m_PixelScale.x,
            (std::floor(m_OriginPixel.y + point.y * m_PixelScale.y + kRounding) - m_OriginPixel.y) / m_PixelScale.y};
}

void WidgetPainter::AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 low = Snap(rect.Min());
    const Vec2 high = Snap(rect.Max());
    m_List->AddQuad(Finish(paint),
                    {TransformPoint(m_ToList, {low.x, low.y, 0}), TransformPoint(m_ToList, {low.x, high.y, 0}),
                     TransformPoint(m_ToList, {high.x, high.y, 0}), TransformPoint(m_ToList, {high.x, low.y, 0})},
                    uv, color);
}

void WidgetPainter::AddQuads(const Paint& paint, std::span<const DrawVertex> vertices, Vec2 offset) {
    m_List->AddQuads(Finish(paint), Place(vertices, offset));
}

void WidgetPainter::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                                 std::span<const uint32_t> indices) {
    m_List->AddTriangles(Finish(paint), Place(vertices, {}), indices);
}

Paint WidgetPainter::Finish(const Paint& paint) const {
    Paint finished = paint;
    if (m_Material) finished.Apply(*m_Material);
    finished.tint = finished.tint * m_Tint;
    if (m_Grey) finished.grey = 1;
    if (m_Additive) finished.additive = 1;
    finished.brightness += m_Brightness;
    return finished;
}

std::span<const DrawVertex> WidgetPainter::Place(std::span<const DrawVertex> vertices, Vec2 offset) {
    m_Placed.assign(vertices.begin(), vertices.end());
    for (DrawVertex& vertex : m_Placed) vertex.position = TransformPoint(m_ToList, vertex.position + Vec3(offset, 0));
    return m_Placed;
}

} // namespace zen
