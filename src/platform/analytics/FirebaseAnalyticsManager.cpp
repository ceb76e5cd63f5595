/*
 * Sends events, screens and user properties to the primary analytics service through the shared
 * backend. Events pass through GetParameter, which narrows their values to the kinds the service
 * takes; the other records go out as given. One flag gates every record and also decides what a
 * PredefinedName reads as, so Initialize has to succeed first.
 */
#include "platform/analytics/FirebaseAnalyticsManager.h"

#include "core/DeviceInfo.h"
#include "core/Singletons.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/firebase/FirebaseManager.h"

namespace zen {
namespace {

constexpr int kSessionTimeoutSeconds = 600;

bool g_Available = false;
const Singletons::ResetHook kReset([] { g_Available = false; });

void Submit(std::string_view operation, std::string_view name, const AnalyticsParams& params = {}) {
    if (!g_Available) return;
    AnalyticsBackend::Current().Submit({AnalyticsService::Primary, std::string(operation), std::string(name), params});
}

// The int64_t 7 stays as it is, 2.5f becomes the double 2.5, true becomes "True" and nothing
// becomes an empty text. A uint64_t above 2^53 may be rounded: 9007199254740993 becomes
// 9007199254740992.
AnalyticsValue ToServiceKind(const AnalyticsValue& value) {
    if (value.Get<int64_t>() || value.Get<double>()) return value;
    if (const auto* number = value.Get<float>()) return static_cast<double>(*number);
    if (const auto* number = value.Get<uint64_t>()) return static_cast<double>(*number);
    return value.ToString();
}

} // namespace

std::string PredefinedName::operator()() const { return g_Available ? name : "firebase_unavailable"; }

bool FirebaseAnalyticsManager::Available() { return g_Available; }

void FirebaseAnalyticsManager::Initialize() {
    if (!FirebaseManager::Available()) return;
    // Has to be set before the lines below: Submit would drop both records, and the names would
    // read "firebase_unavailable".
    g_Available = true;
    Submit("start", "", {{"collection", true}, {"session_timeout", kSessionTimeoutSeconds}});
    LogEvent(FirebaseAnalyticsEvent::EventAppOpen(), FirebaseAnalyticsParameter::ParameterValue(),
             DeviceInfo::PublicIdentifier());
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, const AnalyticsParams& params) {
    Submit(AnalyticsCall::kEvent, name, GetParameter(params));
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName,
                                        const AnalyticsValue& value) {
    // Wraps the pair in a list of one, so that the other overload converts the value.
    LogEvent(name, {{std::string(parameterName), value}});
}

AnalyticsParams FirebaseAnalyticsManager::GetParameter(const AnalyticsParams& params) {
    return params.Map([](const AnalyticsParam& param) {
        return AnalyticsParam{param.name, ToServiceKind(param.value)};
    });
}

void FirebaseAnalyticsManager::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    Submit("screen", screenName, {{"class", screenClass}});
}

void FirebaseAnalyticsManager::SetUserId(std::string_view userId) { Submit("user_id", userId); }

void FirebaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    Submit("user_property", name, {{"value", value}});
}

} // namespace zen
