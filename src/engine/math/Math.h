#pragma once

#include "base/Numbers.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"

#include <algorithm>
#include <cmath>

// Scalars and vectors in motion. glm::length, distance, dot and cross do the rest. Angles are degrees.
namespace zen {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
requires std::is_class_v<T> T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, in 0..1; 0 if they are equal.
inline float InverseLerp(float from, float to, float value) { return Clamp01(Divide(value - from, to - from)); }

inline float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t)); }

/// Wraps into 0..length, the end excluded.
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(Divide(value, length)) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return 180 - Repeat(180 - (to - from), 360); }

inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

/// Zero stays zero.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : glm::vec<N, float>();
}

/// 0 to 180.
template <int N>
float AngleBetween(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float cosine = Divide(glm::dot(a, b), glm::length(a) * glm::length(b), 1);
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
}

/// Never overshoots.
template <class T>
T MoveTowards(const T& from, const std::type_identity_t<T>& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// One step of a critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& from, const std::type_identity_t<T>& to, T& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const T offset = from - to;
    const T drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

} // namespace zen
