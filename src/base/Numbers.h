#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic that is defined for every input, for values that come from a server, a table or a player.
namespace zen {

/// Cuts towards zero. Out of range gives the nearest limit, NaN gives 0.
int ToInt(double value);
int64_t ToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Halves go to the even neighbour.
int RoundToInt(double value);
double RoundEven(double value, int decimals = 0);

/// If the limits cross, a value below `low` gives `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// `fallback` for a divisor of 0.
template <class A, class B, class T = std::common_type_t<A, B>>
constexpr T Divide(A dividend, B divisor, std::type_identity_t<T> fallback = 0) {
    if (divisor == 0) return fallback;
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        if (static_cast<T>(divisor) == -1) return static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(dividend));
    }
    return static_cast<T>(dividend) / static_cast<T>(divisor);
}

/// 0 for a divisor of 0.
template <std::integral A, std::integral B, class T = std::common_type_t<A, B>>
constexpr T Remainder(A dividend, B divisor) {
    if (divisor == 0 || (std::is_signed_v<T> && static_cast<T>(divisor) == static_cast<T>(-1))) return 0;
    return static_cast<T>(dividend) % static_cast<T>(divisor);
}

/// The count is taken modulo the width of T.
template <std::integral T>
constexpr T ShiftLeft(T value, int count) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(value) << (count & (8 * sizeof(T) - 1)));
}

template <std::integral T>
constexpr T ShiftRight(T value, int count) {
    return value >> (count & (8 * sizeof(T) - 1));
}

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace zen
