#include "engine/render/Line.h"

#include "base/Numbers.h"

#include <cstring>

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
    const Mat4* toWorld = m_Local ? &GetNode()->WorldMatrix() : nullptr;
    const std::span<const Vec3> given(m_Points.Data(), size_t(count));
    // A line whose node moved is taken to move each frame, as a fleet's does.
    const bool stands = !toWorld || ((*toWorld)[3] == m_WorldMatrix[3] && *toWorld == m_WorldMatrix);
    bool same = stands && m_WorldKept && m_WorldLoop == m_Loop && m_WorldLocal == m_Local;
    if (same && toWorld) {
        same = m_WorldFrom.size() == given.size() &&
               std::memcmp(given.data(), m_WorldFrom.data(), given.size_bytes()) == 0;
    } else if (same) {
        same = m_World.size() == size_t(count + m_Loop);
        for (int i = 0; i < count && same; ++i) {
            same = m_World[i].position == given[i];
        }
    }
    if (same) {
        return DrawAlong(painter, m_World, m_Loop, true);
    }

    static std::vector<Point> moving;
    std::vector<Point>& points = stands ? m_World : moving;
    m_WorldKept = stands;
    m_WorldLoop = m_Loop;
    m_WorldLocal = m_Local;
    if (toWorld) {
        m_WorldMatrix = *toWorld;
        if (stands) {
            m_WorldFrom.assign(given.begin(), given.end());
        }
    }
    // Each point is written in place.
    points.resize(count + m_Loop);
    float length = 0;
    for (int i = 0; i < count + m_Loop; ++i) {
        const Vec3& local = given[i % count];
        Point& point = points[i];
        point.position = toWorld ? TransformPoint(*toWorld, local) : local;
        length += i > 0 ? glm::distance(point.position, points[i - 1].position) : 0;
        point.along = length;
    }
    for (Point& point : points) {
        point.along = Divide(point.along, length);
    }
    DrawAlong(painter, points, m_Loop, false);
}

} // namespace zen
