#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace zen {

/// The least power of two above `value`'s size, as `ldexp(1, e)` for the `e` that `frexp` gives, from the float's bits
/// alone: 1 for zero, infinity or NaN.
constexpr float PowerOfTwoAbove(float value) {
    constexpr int kFraction = std::numeric_limits<float>::digits - 1;
    const uint32_t size = std::bit_cast<uint32_t>(value) & 0x7FFFFFFF;
    const uint32_t exponent = size >> kFraction;
    if (exponent - 1 < 0xFE) {
        // Normal: the next exponent up with no fraction, which past the largest is infinity.
        return std::bit_cast<float>((exponent + 1) << kFraction);
    }
    // Subnormal: the bit above its highest, which for the largest is the least normal.
    return exponent == 0 && size != 0 ? std::bit_cast<float>(uint32_t{1} << std::bit_width(size)) : 1;
}

} // namespace zen
