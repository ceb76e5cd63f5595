/*
 * Passes events, user facts and transactions to the engine's analytics service, as records of an
 * operation, a name and parameters handed to the shared backend. One flag gates them all: it is
 * set from the backend's answer to the first record, so whatever is sent before Initialize is
 * dropped, not queued.
 */
#include "platform/analytics/EngineAnalyticsManager.h"

#include "core/DeviceInfo.h"
#include "core/Singletons.h"
#include "platform/analytics/AnalyticsBackend.h"

namespace zen {
namespace {

bool g_Available = false;
const Singletons::ResetHook kReset([] { g_Available = false; });

void Submit(std::string_view operation, std::string_view name, const AnalyticsParams& params = {}) {
    if (!g_Available) return;
    AnalyticsBackend::Current().Submit({AnalyticsService::Engine, std::string(operation), std::string(name), params});
}

} // namespace

bool EngineAnalyticsManager::Available() { return g_Available; }

void EngineAnalyticsManager::Initialize() {
    // Goes straight to the backend, since Submit would drop it while the flag is still false.
    g_Available =
        AnalyticsBackend::Current().Submit({AnalyticsService::Engine, "user_id", DeviceInfo::PublicIdentifier()});
}

void EngineAnalyticsManager::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    Submit(AnalyticsCall::kEvent, name, params);
}

void EngineAnalyticsManager::FlushEvents() { Submit("flush", ""); }

void EngineAnalyticsManager::SetUserId(std::string_view userId) { Submit("user_id", userId); }

// The year travels as the record's name, without parameters: 1990 is sent as "1990".
void EngineAnalyticsManager::SetUserBirthYear(int year) { Submit("birth_year", std::to_string(year)); }

void EngineAnalyticsManager::SetUserGender(int gender) { Submit("gender", std::to_string(gender)); }

void EngineAnalyticsManager::Transaction(std::string_view productId, double amount, std::string_view currency,
                                         std::string_view signature, bool byEngineStore) {
    Submit("transaction", productId,
           {{"amount", amount}, {"currency", currency}, {"signature", signature}, {"engine_store", byEngineStore}});
}

} // namespace zen
