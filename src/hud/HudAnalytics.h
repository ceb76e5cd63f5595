#pragma once

#include "platform/analytics/AnalyticsManager.h"

namespace zen {

/// Sends a button's analytics event, if analytics runs at all.
template <std::convertible_to<AnalyticsValue>... Values>
void SendHudEvent(std::string_view name, const Values&... values) {
    const auto analytics = AnalyticsManager::Existing();
    if (!analytics) return;
    if constexpr (sizeof...(Values) == 0) {
        analytics->CustomEvent(name);
    } else {
        analytics->CustomEvent(name, values...);
    }
}

} // namespace zen
