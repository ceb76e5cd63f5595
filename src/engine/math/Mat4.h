/*
 * Builds placement matrices and applies them: the translation moves points, whose fourth component
 * is 1, and leaves vectors alone.
 */
#pragma once

#include "engine/math/Quat.h"

namespace zen {

using Mat4 = glm::mat4;

/// Scales, then turns, then moves.
inline Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is a turned axis times its own scale, so the scale acts before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

/// Without a perspective divide.
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) { return matrix * Vec4(vector, 0); }

} // namespace zen
