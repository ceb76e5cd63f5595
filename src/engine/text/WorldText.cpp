/*
 * Draws a text on a plane in the world. Box gives the layout's rectangle in text units and
 * BoxToWorld carries it to the world, so the two must use the same unit size. Draw leaves out what
 * is transparent, out of view or too small to read, then arranges the text, takes the cached mesh
 * and moves a copy of its quads into the world.
 */
#include "engine/text/WorldText.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kSmallestLegible = 1.5f; // Font size in pixels.

/// Goes by half octaves, so that a moving camera seldom has the mesh rebuilt.
float CoarseScale(float pixelsPerUnit) { return std::exp2(std::round(std::log2(pixelsPerUnit) * 2) / 2); }

} // namespace

void WorldText::Describe(Type<WorldText>& type) {
    DescribeText(type);
    type.Field("color", &WorldText::m_Color)
        .Field("unitSize", &WorldText::m_UnitSize)
        .Field("onTop", &WorldText::m_OnTop);
}

WorldText::WorldText() { SetAlign(TextAlign::Center); }

Bounds WorldText::WorldBounds() const {
    const Rect box = Box();
    return Bounds{Vec3(box.Min(), 0), Vec3(box.Max(), 0)}.Transformed(BoxToWorld());
}

std::array<Vec3, 4> WorldText::WorldCorners() const {
    const Rect box = Box();
    const Mat4 toWorld = BoxToWorld();
    return {TransformPoint(toWorld, Vec3(box.Min(), 0)), TransformPoint(toWorld, Vec3(box.x + box.width, box.y, 0)),
            TransformPoint(toWorld, Vec3(box.Max(), 0)), TransformPoint(toWorld, Vec3(box.x, box.y + box.height, 0))};
}

void WorldText::Draw(Painter& painter) {
    if (m_Alpha <= 0) return;
    const Rect box = Box();
    const Mat4 toWorld = BoxToWorld();
    const Vec3 center = TransformPoint(toWorld, Vec3(box.Center(), 0));
    const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    if (!painter.View().Sees(center, glm::length(box.Size()) * scale)) return;
    const float pixelsPerUnit = painter.View().PixelsPerUnitAt(center) * scale;
    // Written as a negation so that a NaN ends here too.
    if (!(pixelsPerUnit * FontSize() >= kSmallestLegible)) return;

    ArrangedIn(box);
    DrawList& list = painter.Stream(m_OnTop ? Occlusion::None : Occlusion::ByMeshes);
    static std::vector<DrawVertex> placed;
    // The scale is rounded to half octaves, so 100 becomes about 90.5. The fade is left out of the
    // colour, as it would have the mesh rebuilt at each change.
    for (const TextMesh::Run& run : MeshFor(m_Color, CoarseScale(pixelsPerUnit)).Runs()) {
        // Copied because the cached mesh has to stay in box space for the next frame.
        placed = run.vertices;
        for (DrawVertex& vertex : placed) {
            vertex.position = TransformPoint(toWorld, vertex.position);
            vertex.color.a *= m_Alpha; // the outline fades with the letters
        }
        Paint paint = run.paint;
        paint.Apply(*SharedMaterial());
        list.AddQuads(paint, placed);
    }
}

Rect WorldText::Box() const {
    const Rect rect = GetNode()->LocalRect();
    if (rect.width > 0) return Rect::FromCorners(rect.Min() / m_UnitSize, rect.Max() / m_UnitSize);
    const Vec2 size = Measure();
    // Without a width of its own, the node's origin serves as the anchor: a centred text of 4 by 2
    // runs from -2, -1 to 2, 1.
    return {-size.x * AlignX(Style().align), -size.y * AlignY(Style().align), size.x, size.y};
}

Mat4 WorldText::BoxToWorld() const {
    Mat4 matrix = GetNode()->WorldMatrix();
    // Only the two axes of the plane are scaled, so the node's position stays put.
    matrix[0] *= m_UnitSize;
    matrix[1] *= m_UnitSize;
    return matrix;
}

} // namespace zen
