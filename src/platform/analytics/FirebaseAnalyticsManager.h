#pragma once

#include "platform/analytics/AnalyticsParams.h"
#include "platform/analytics/FirebaseAnalyticsNames.h"

namespace zen {

/// The primary analytics service. It swallows every call until it has started.
class FirebaseAnalyticsManager {
public:
    static bool Available();
    static void Initialize();

    static void LogEvent(std::string_view name, const AnalyticsParams& params = {});
    static void LogEvent(std::string_view name, std::string_view parameterName, const AnalyticsValue& value);
    /// The parameters in the three kinds that the service knows: int64_t, double and text.
    static AnalyticsParams GetParameter(const AnalyticsParams& params);

    static void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);
    static void SetUserId(std::string_view userId);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static std::string UserPropertySignUpMethod() { return FirebaseAnalyticsParameter::ParameterSignUpMethod.name; }
};

} // namespace zen
