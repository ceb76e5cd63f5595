/*
 * Turns doubles into integers through Cut, after any rounding, and rounds to decimals by scaling.
 */
#include "base/Numbers.h"

#include <cmath>

namespace zen {
namespace {

template <class T>
T Cut(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    // As a double, the int64_t maximum becomes 2^63, one too many to cast, so equality must return
    // here too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

} // namespace

int ToInt(double value) { return Cut<int>(value); }

int64_t ToLong(double value) { return Cut<int64_t>(value); }

int FloorToInt(double value) { return ToInt(std::floor(value)); }

int CeilToInt(double value) { return ToInt(std::ceil(value)); }

int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

double RoundEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // With 2 decimals, 0.125 becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

} // namespace zen
