/*
 * Turns an analytics value into text by trying each kind it can hold in turn.
 */
#include "platform/analytics/AnalyticsParams.h"

#include "base/Strings.h"

namespace zen {

std::string AnalyticsValue::ToString() const {
    if (const auto* flag = Get<bool>()) return *flag ? "True" : "False";
    if (const auto* number = Get<int64_t>()) return std::to_string(*number);
    if (const auto* number = Get<uint64_t>()) return std::to_string(*number);
    // Get matches the stored kind exactly, so a float would not be found as a double.
    if (const auto* number = Get<float>()) return FormatShortest(*number);
    if (const auto* number = Get<double>()) return FormatShortest(*number);
    if (const auto* text = Get<std::string>()) return *text;
    return {};
}

} // namespace zen
