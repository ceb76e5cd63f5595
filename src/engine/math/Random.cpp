/*
 * Derives numbers, ranges and points on or in a unit sphere from one 64-bit state, which every
 * draw advances.
 */
#include "engine/math/Random.h"

#include "engine/math/Math.h"

namespace zen {

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds up to
// 1.
float RandomSource::Unit() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Range(int first, int end) {
    if (end <= first) return first;
    return static_cast<int>(first + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - first)));
}

Vec3 RandomSource::OnSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomSource::InSphere() {
    const Vec3 direction = OnSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Unit());
}

} // namespace zen
