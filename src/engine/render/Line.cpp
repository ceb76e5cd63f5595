#include "engine/render/Line.h"

#include "base/Numbers.h"

namespace zen {

void Line::Describe(Type<Line>& type) {
    type.Field("points", &Line::m_Points).Field("local", &Line::m_Local).Field("loop", &Line::m_Loop);
}

void Line::SetPoint(int index, const Vec3& point) {
    SetPointCount(std::max(m_Points.Count(), index + 1));
    m_Points[index] = point;
}

void Line::SetPointCount(int count) { m_Points.Resize(std::max(count, 0)); }

Vec3 Line::WorldPoint(int index) const {
    return m_Local ? TransformPoint(GetNode()->WorldMatrix(), m_Points[index]) : m_Points[index];
}

Bounds Line::WorldBounds() const {
    Bounds bounds = m_Points.Count() > 0 ? Bounds::Around(WorldPoint(0)) : Ribbon::WorldBounds();
    for (int i = 1; i < m_Points.Count(); ++i) {
        bounds.Include(WorldPoint(i));
    }
    return bounds;
}

void Line::Draw(Painter& painter) {
    const int count = m_Points.Count();
    if (count < 2) {
        return;
    }
    static std::vector<Point> points;
    points.clear();
    float length = 0;
    for (int i = 0; i < count + m_Loop; ++i) {
        const Vec3 position = WorldPoint(i % count);
        length += i > 0 ? glm::distance(position, points.back().position) : 0;
        points.push_back({position, length});
    }
    for (Point& point : points) {
        point.along = Divide(point.along, length);
    }
    DrawAlong(painter, points, m_Loop);
}

} // namespace zen
