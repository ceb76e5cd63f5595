/*
 * Converts between angles in degrees and quaternions, and blends or limits turns. Directions are
 * normalised here, and those too short to have a direction give the identity.
 */
#include "engine/math/Quat.h"

#include "engine/math/Math.h"

namespace zen {

Quat FromEuler(const Vec3& degrees) {
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr double kGimbalLock = 0.9999999;
    constexpr double kNoise = 1e-4;

    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = Clamp(-m[2][1], -1.0, 1.0);
    glm::dvec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, y and z turn about the same line, so z is set to 0 and y takes
    // the whole turn.
    if (std::abs(sinX) > kGimbalLock) radians = {std::copysign(kPi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0};

    // Rounding noise just below zero must not read back as 360.
    const auto wrap = [](double degrees) { return std::abs(degrees) < kNoise ? 0 : Repeat(degrees, 360); };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AroundAxis(const Vec3& axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Facing(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward` or is zero, so another side is picked: forward (0,1,0) gives x
    // (1,0,0) and y (0,0,-1).
    if (x == Vec3()) x = std::abs(z.x) < 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // The share of the whole angle: 30 of 90 degrees gives a third. Slerp clamps it, so the turn
    // stops at `to`.
    return Slerp(from, to, Divide(maxDegrees, AngleBetween(from, to), 1));
}

} // namespace zen
