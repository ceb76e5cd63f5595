#pragma once

#include "engine/scene/Node.h"

namespace zen {

/// Puts a node on its parent's origin, unturned and at scale one.
inline void ResetLocal(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(1);
}

/// A straight blend of two rotations, made whole again; t is clamped to 0..1.
inline Quat BlendRotation(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

/// Turns one vector into the other about the origin, blending their lengths; t is clamped to 0..1.
inline Vec3 BlendDirection(const Vec3& from, const Vec3& to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return Lerp(from, to, t);
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = Lerp(fromLength, toLength, t);
    if (angle < 1e-4f) return Normalized(Lerp(a, b, t)) * length;
    const Vec3 direction = (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
    return direction * length;
}

} // namespace zen
