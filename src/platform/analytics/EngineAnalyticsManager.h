#pragma once

#include "engine/math/Vec3.h"
#include "platform/analytics/AnalyticsParams.h"

namespace zen {

/// The engine's own analytics service. It swallows every call until it has started.
class EngineAnalyticsManager {
public:
    static bool Available();
    static void Initialize();

    static void CustomEvent(std::string_view name, const AnalyticsParams& params = {});
    static void CustomEvent(std::string_view name, const std::same_as<Vec3> auto& position) {
        CustomEvent(name, {{"x", position.x}, {"y", position.y}, {"z", position.z}});
    }
    static void FlushEvents();

    static void SetUserId(std::string_view userId);
    static void SetUserBirthYear(int year);
    static void SetUserGender(int gender);
    /// Revenue. It takes no receipt: whoever holds that can claim the purchase.
    static void Transaction(std::string_view productId, double amount, std::string_view currency,
                            std::string_view signature = {}, bool byEngineStore = false);
};

} // namespace zen
