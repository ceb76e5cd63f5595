/*
 * Reports accounts, charges, item use, missions and sessions to the second analytics service, as
 * records handed to the shared backend. Nothing is sent before OnInitialize. SetAccount has to
 * come before SetLevel and SetGameServer, which update the account it remembers. Charges, item
 * purchases and item use each send their own kind of record and then a custom event with the
 * caller's parameters.
 */
#include "platform/analytics/TalkingDataManager.h"

#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsBackend.h"

namespace zen {
namespace {

// The match is exact and case-sensitive: "GOOGLE" gives 12, while "google" or an empty text gives
// 0.
int AccountCode(std::string_view accountType) {
    if (accountType == "REGISTERED") return 1;
    if (accountType == "FACEBOOK") return 11;
    if (accountType == "GOOGLE") return 12;
    if (accountType == "APPLE") return 13;
    return 0;
}

} // namespace

void TalkingDataManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    // Has to come before the start record, which Submit would otherwise drop.
    m_IsInit = true;
    Submit("start", AppID, {{"channel", PlatformConfig::GetInstance()->ChannelTypeName()}});
}

void TalkingDataManager::OnEvent(std::string_view eventId, const AnalyticsParams& params) {
    Submit(AnalyticsCall::kEvent, eventId, params);
}

void TalkingDataManager::SetAccount(std::string_view userId, std::string_view userName, int level, int server,
                                    std::string_view accountType) {
    // Submit checks this too, but without the check here an account set too early would be
    // remembered though it was never sent.
    if (!m_IsInit) return;
    m_TDGAAccount = userId;
    // The server goes out as text, 3 as "3", the same kind that SetGameServer sends.
    Submit(
        "account", userId,
        {{"name", userName}, {"level", level}, {"server", std::to_string(server)}, {"type", AccountCode(accountType)}});
}

void TalkingDataManager::SetLevel(int level) {
    // Sends just the level, under the remembered user ID. Without an account the call is dropped,
    // and the level is not kept for later.
    if (m_TDGAAccount) Submit("account", *m_TDGAAccount, {{"level", level}});
}

void TalkingDataManager::SetGameServer(std::string_view server) {
    if (m_TDGAAccount) Submit("account", *m_TDGAAccount, {{"server", server}});
}

void TalkingDataManager::OnCharge(std::string_view orderId, std::string_view chargeId, double amount,
                                  std::string_view currency, double virtualCurrencyAmount,
                                  const AnalyticsParams& params) {
    Submit("charge_request", orderId,
           {{"charge", chargeId},
            {"amount", amount},
            {"currency", currency},
            {"virtual_amount", virtualCurrencyAmount},
            {"payment", "Consumable"}});
    // The order ID is all that ties this to the request above, so both need the same one. They go
    // out back to back, so call this only for a charge that has gone through.
    Submit("charge_success", orderId);
    OnEvent("purchase", params);
}

void TalkingDataManager::OnPurchase(std::string_view item, int number, double price, const AnalyticsParams& params) {
    Submit("item_purchase", item, {{"number", number}, {"price", price}});
    OnEvent("buy_items", params);
}

void TalkingDataManager::OnUse(std::string_view item, int number, const AnalyticsParams& params) {
    Submit("item_use", item, {{"number", number}});
    OnEvent("use_items", params);
}

void TalkingDataManager::OnBegin(std::string_view missionId) { Submit("mission_begin", missionId); }

void TalkingDataManager::OnCompleted(std::string_view missionId) { Submit("mission_completed", missionId); }

void TalkingDataManager::OnPause(bool paused) {
    // Resuming sends nothing.
    if (paused) Submit("session_end", "");
}

void TalkingDataManager::OnDestroy() {
    // Sent before the base class tears the instance down.
    Submit("close", "");
    TMonoInstance::OnDestroy();
}

void TalkingDataManager::Submit(std::string_view operation, std::string_view name,
                                const AnalyticsParams& params) const {
    if (!m_IsInit) return;
    AnalyticsBackend::Current().Submit({AnalyticsService::Second, std::string(operation), std::string(name), params});
}

} // namespace zen
