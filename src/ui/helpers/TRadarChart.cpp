/*
 * Builds the chart as a list of quads, one per sector between neighbouring axes and one per axis
 * line, and hands them to the painter in a single call. Corners are computed from the node's
 * rectangle on each draw, so nothing is kept between draws.
 */
#include "ui/helpers/TRadarChart.h"

#include "engine/ui/WidgetPainter.h"

namespace zen {

void TRadarChart::Describe(Type<TRadarChart>& type) {
    type.Field("m_IsFill", &TRadarChart::m_IsFill)
        .Field("m_FillPercent", &TRadarChart::m_FillPercent)
        .Field("m_Values", &TRadarChart::m_Values)
        .Field("m_AngleOffset", &TRadarChart::m_AngleOffset)
        .Field("m_UseStateLine", &TRadarChart::m_UseStateLine)
        .Field("m_LineColor", &TRadarChart::m_LineColor)
        .Field("m_LineWidth", &TRadarChart::m_LineWidth)
        .Field("m_LineLength", &TRadarChart::m_LineLength);
}

Vec2 TRadarChart::GetPoint(Vec2 half, int index) const {
    // Three values and an offset of 90 put the axes at 90, 210 and 330 degrees.
    const float angle =
        glm::radians(m_AngleOffset + static_cast<float>(index) * 360.f / static_cast<float>(m_Values.Count()));
    return {half.x * std::cos(angle), half.y * std::sin(angle)};
}

void TRadarChart::GetQuad(std::vector<DrawVertex>& vertices, const Vec2 (&corners)[4], const Color& color) const {
    static constexpr Vec2 kUv[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) vertices.push_back({.position = Vec3(corners[i], 0), .uv = kUv[i], .color = color});
}

void TRadarChart::GetLine(std::vector<DrawVertex>& vertices, Vec2 start, Vec2 end) const {
    const Vec2 along = end - start;
    // The slope is turned so that its dot product with the line is zero: for (4, 2) it is (1, -2).
    // A level line has no such quotient and takes straight up instead.
    const Vec2 across = along.y == 0 ? Vec2(0, 1) : Vec2(1, -along.x / along.y);
    // Half the width goes to each side of the line.
    const Vec2 side = glm::normalize(across) * (m_LineWidth * 0.5f);
    GetQuad(vertices, {start + side, end + side, end - side, start - side}, m_LineColor);
}

void TRadarChart::Draw(WidgetPainter& painter) {
    const int count = m_Values.Count();
    // With no values the angle between axes would be a division by zero.
    if (count == 0) return;
    const Vec2 half = GetNode()->LocalRect().Size() / 2.f;
    const Vec2 center{0, 0};
    std::vector<DrawVertex> vertices;
    const auto axisLine = [&](int axis) { GetLine(vertices, center, GetPoint(half, axis) * m_LineLength); };
    for (int i = 0; i < count; ++i) {
        // The last sector wraps round to axis 0.
        const int j = (i + 1) % count;
        const Vec2 outerI = GetPoint(half, i) * m_Values[i];
        const Vec2 outerJ = GetPoint(half, j) * m_Values[j];
        // When filled, both inner corners fall on the centre and the quad shrinks to a triangle.
        // As a ring, a value of 0.5 with a fill of 0.8 has its inner edge at 0.4 of the way to the
        // rim.
        const Vec2 innerI = m_IsFill ? center : outerI * m_FillPercent;
        const Vec2 innerJ = m_IsFill ? center : outerJ * m_FillPercent;
        GetQuad(vertices, {outerI, innerI, innerJ, outerJ}, GetColor());
        if (m_UseStateLine) {
            // An axis line comes after both sectors that border it, so that neither covers it.
            // Axis 0 borders the first sector and the last, and so must wait for the end.
            if (i > 0) axisLine(i);
            if (i == count - 1) axisLine(0);
        }
    }
    // Each four vertices run round their quad: corners 0, 1, 2 and 0, 2, 3.
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < vertices.size(); quad += 4) {
        indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
    painter.AddTriangles({}, vertices, indices);
}

} // namespace zen
