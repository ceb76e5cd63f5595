#pragma once

#include "engine/math/Vec3.h"

namespace zen {

/// `rotation * vector` turns a vector; `a * b` turns by b, then by a. All angles are degrees.
using Quat = glm::quat;

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AroundAxis(const Vec3& axis, float degrees);
/// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero vector.
Quat Facing(const Vec3& forward, const Vec3& up = kUp);
float AngleBetween(const Quat& a, const Quat& b);
/// The short way round; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

} // namespace zen
