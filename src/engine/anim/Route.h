#pragma once

#include "base/List.h"
#include "engine/math/Vec3.h"

namespace zen {

/// A line through points that can be travelled at an even speed.
class Route {
public:
    struct Place {
        Vec3 position;
        Vec3 heading; ///< Zero on a route of no length.
    };

    /// `curved` makes it a Catmull-Rom spline. There must be at least one point.
    Route(const List<Vec3>& points, bool curved);

    float Length() const { return m_Distances.Last(); }
    /// `fraction` is of the length, and is clamped to 0..1.
    Place At(float fraction) const;

private:
    void Extend(const Vec3& position, const Vec3& tangent);

    List<Place> m_Samples;
    List<float> m_Distances;
};

} // namespace zen
