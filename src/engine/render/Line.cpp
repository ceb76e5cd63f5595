#include "engine/render/Line.h"

#include "base/Numbers.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cstring>

namespace zen {
namespace {

/// A line of fewer points draws them all.
constexpr size_t kThinnedFrom = 64;
/// Points are left out while the segments drawn stay at most this many pixels long at the line's nearest...
constexpr float kLongestSegment = 4;
/// ...or while no point left out lies further than this many pixels from the segment drawn in its place...
constexpr float kFurthestAside = 0.25f;
/// ...and at least this many are drawn.
constexpr size_t kFewestSegments = 16;
/// How many strides that the view left a line keeps what it worked out for.
constexpr size_t kLevelsKept = 2;
/// What a line's count of the points seen holds until it first draws.
constexpr uint64_t kNeverSeen = UINT64_MAX;

float DistanceToSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * t);
}

} // namespace

void Line::Describe(Type<Line>& type) {
    type.Field("points", &Line::Points, &Line::SetPoints).Field("local", &Line::m_Local).Field("loop", &Line::m_Loop);
}

void Line::SetPoint(int index, const Vec3& point) {
    SetPointCount(std::max(m_Points.Count(), index + 1));
    m_Points[index] = point;
    ++m_PointsSet;
}

void Line::SetPointCount(int count) {
    m_Points.Resize(std::max(count, 0));
    ++m_PointsSet;
}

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
    // A line whose node moved is taken to move each frame, as a fleet's does; one drawn for the first time is taken
    // to stand, as most do, so that what it works out now serves again from the next frame on.
    const bool first = m_PointsSeen == kNeverSeen;
    const bool stands = !toWorld || first || ((*toWorld)[3] == m_WorldMatrix[3] && *toWorld == m_WorldMatrix);
    bool same = stands && m_WorldKept && m_WorldLoop == m_Loop && m_WorldLocal == m_Local;
    const bool untouched = std::exchange(m_PointsSeen, m_PointsSet) == m_PointsSet;
    if (same && untouched) {
        // Nothing set the points since they were worked out from them.
    } else if (same && toWorld) {
        same = m_WorldFrom.size() == given.size() &&
               std::memcmp(given.data(), m_WorldFrom.data(), given.size_bytes()) == 0;
    } else if (same) {
        same = m_World.size() == size_t(count + m_Loop);
        for (int i = 0; i < count && same; ++i) {
            same = m_World[i].position == given[i];
        }
    }
    if (same) {
        return DrawThinned(painter, m_World, true);
    }

    // One for each thread that draws, which may draw lines at the same time as another.
    thread_local std::vector<Point> moving;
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
    Bounds box;
    for (int i = 0; i < count + m_Loop; ++i) {
        const Vec3& local = given[i % count];
        Point& point = points[i];
        point.position = toWorld ? TransformPoint(*toWorld, local) : local;
        length += i > 0 ? glm::distance(point.position, points[i - 1].position) : 0;
        point.along = length;
        if (i == 0) {
            box = Bounds::Around(point.position);
        } else {
            box.Include(point.position);
        }
    }
    for (Point& point : points) {
        point.along = Divide(point.along, length);
    }
    m_Aside.clear();
    m_Middle = box.Center();
    m_Reach = glm::length(box.Extents());
    m_Length = length;
    DrawThinned(painter, points, false, first);
}

int Line::Stride(const Viewpoint& view, std::span<const Point> points) {
    const size_t pointCount = points.size();
    if (pointCount <= kThinnedFrom) {
        return 1;
    }
    const float depth = glm::dot(m_Middle - view.position, view.forward) - m_Reach;
    if (!view.orthographic && depth <= view.near) {
        return 1;
    }
    const size_t segments = pointCount - 1;
    const float pixelsPerUnit = view.orthographic ? view.pixelsPerUnit : view.pixelsPerUnit / depth;
    const float pixels = m_Length / float(segments) * pixelsPerUnit;
    size_t stride = 1;
    for (int step = 0; segments / (stride * 2) >= kFewestSegments; ++step) {
        if (float(stride * 2) * pixels > kLongestSegment && Aside(points, step) * pixelsPerUnit > kFurthestAside) {
            break;
        }
        stride *= 2;
    }
    return int(stride);
}

float Line::Aside(std::span<const Point> points, int step) {
    // Worked out the first time that it is asked for, for each stride up to that one.
    for (int known = int(m_Aside.size()); known <= step; ++known) {
        const size_t stride = size_t(2) << known;
        float furthest = 0;
        for (size_t from = 0; from + 1 < points.size(); from += stride) {
            const size_t to = std::min(from + stride, points.size() - 1);
            for (size_t i = from + 1; i < to; ++i) {
                furthest = std::max(furthest,
                                    DistanceToSegment(points[i].position, points[from].position, points[to].position));
            }
        }
        m_Aside.push_back(furthest);
    }
    return m_Aside[size_t(step)];
}

void Line::DrawThinned(Painter& painter, std::span<const Point> points, bool unchanged, bool lasting) {
    const int stride = Stride(painter.View(), points);
    if (!unchanged) {
        // Those set aside were picked from other points.
        m_Levels.clear();
    } else if (stride != m_Stride) {
        // What was picked and worked out for the stride left is set aside, and that of the stride come to, if the view
        // left it lately, is taken up again. A stride worked out anew is kept at once, as the view is likely to stay.
        Level left{m_Stride, std::move(m_Thinned), {}};
        SwapShape(left.shape);
        m_Thinned.clear();
        const auto found =
            std::find_if(m_Levels.begin(), m_Levels.end(), [&](const Level& level) { return level.stride == stride; });
        if (found != m_Levels.end()) {
            m_Thinned = std::move(found->thinned);
            SwapShape(found->shape);
            m_Levels.erase(found);
        } else {
            unchanged = false;
            lasting = true;
        }
        if (m_Levels.size() == kLevelsKept) {
            m_Levels.erase(m_Levels.begin());
        }
        m_Levels.push_back(std::move(left));
    }
    m_Stride = stride;
    if (stride == 1) {
        return DrawAlong(painter, points, m_Loop, unchanged, lasting);
    }
    if (!unchanged) {
        m_Thinned.clear();
        for (size_t i = 0; i < points.size(); i += size_t(stride)) {
            m_Thinned.push_back(points[i]);
        }
        if ((points.size() - 1) % size_t(stride) != 0) {
            m_Thinned.push_back(points.back());
        }
    }
    DrawAlong(painter, m_Thinned, m_Loop, unchanged, lasting);
}

} // namespace zen
