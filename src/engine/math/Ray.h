#pragma once

#include "engine/math/Vec3.h"

#include <optional>

namespace zen {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// How far ahead it meets the plane through `point`; nothing if it never does.
    std::optional<float> HitPlane(const Vec3& point, const Vec3& normal) const {
        const float approach = glm::dot(direction, normal);
        if (glm::abs(approach) < 1e-6f) return std::nullopt;
        const float distance = glm::dot(point - origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace zen
