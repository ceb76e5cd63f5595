#pragma once

#include <concepts>
#include <type_traits>

namespace zen {

/// Reads the flag words that the server sends.
struct BinaryConvert {
    /// 1 when the bit is set, else 0. Bit 0 is the lowest; the bit number wraps at the word's width (32 or 64).
    template <std::integral Word>
    requires(sizeof(Word) >= 4) static constexpr int getValue(Word value, int bit) {
        constexpr int kBitMask = 8 * sizeof(Word) - 1;
        return static_cast<int>(static_cast<std::make_unsigned_t<Word>>(value) >> (bit & kBitMask) & 1);
    }
};

} // namespace zen
