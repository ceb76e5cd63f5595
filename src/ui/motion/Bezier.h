#pragma once

#include "engine/math/Vec3.h"

namespace zen {

/// A cubic curve for camera flights. The two handles are relative to the end they belong to.
struct Bezier {
    /// `p0` at 0 and `p3` at 1.
    Vec3 GetPointAtTime(float t) const {
        const Vec3 c = p1 * 3;
        const Vec3 b = (p3 + p2 - p0 - p1) * 3 - c;
        const Vec3 a = p3 - p0 - c - b;
        return p0 + ((a * t + b) * t + c) * t;
    }

    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    Vec3 p3;
};

} // namespace zen
