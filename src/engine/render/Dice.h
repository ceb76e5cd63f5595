#pragma once

#include "engine/math/Math.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zen {

/// Seeded random numbers for looks alone. Drawing from them leaves the game's own sequence untouched.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_State(seed) {}

    /// From 0 up to, but not including, 1.
    float Next() {
        m_State = m_State * 747796405u + 2891336453u;
        const uint32_t mixed = ((m_State >> ((m_State >> 28) + 4)) ^ m_State) * 277803737u;
        return float((mixed ^ mixed >> 22) >> 8) / float(1 << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }
    float Angle() { return Next() * 2 * std::numbers::pi_v<float>; }

    /// A unit vector whose z is at least `lowestZ`; by default any.
    Vec3 Direction(float lowestZ = -1) {
        const float z = Between(lowestZ, 1);
        const float around = Angle();
        const float radius = std::sqrt(1 - z * z);
        return {radius * std::cos(around), radius * std::sin(around), z};
    }

private:
    uint32_t m_State;
};

} // namespace zen
