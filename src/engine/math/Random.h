#pragma once

#include "engine/math/Vec3.h"

#include <cstdint>

namespace zen {

/// A seeded sequence of random numbers, the same on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : m_State(seed) {}

    uint64_t Next();
    /// 0 to 1, 1 excluded.
    float Unit();
    /// `end` is excluded; `first` if the range is empty.
    int Range(int first, int end);
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    bool Chance(float probability) { return Unit() < probability; }
    Vec3 OnSphere();
    Vec3 InSphere();

private:
    uint64_t m_State;
};

} // namespace zen
