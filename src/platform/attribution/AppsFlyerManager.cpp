/*
 * Passes attribution calls on to the current analytics backend as named operations. OnInitialize
 * submits "start" and then sets m_IsInit, which the calls test first, so anything earlier is
 * dropped and not queued.
 */
#include "platform/attribution/AppsFlyerManager.h"

#include "base/Strings.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {
namespace {

void Submit(std::string operation, std::string name, AnalyticsParams params = {}) {
    AnalyticsBackend::Current().Submit(
        {AnalyticsService::Attribution, std::move(operation), std::move(name), std::move(params)});
}

} // namespace

void AppsFlyerManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    const Ref<PlatformConfig> config = PlatformConfig::GetInstance();
    // The key is the service's credential: it is handed over, never reported.
    Submit("start", "", {{"app_id", config->ApplicationID}, {"has_key", !config->AppsFlyerDevKey.empty()}});
    m_IsInit = true;
}

void AppsFlyerManager::SetUserID(const std::string& userId) {
    if (m_IsInit) Submit("user_id", userId);
}

void AppsFlyerManager::UpdateServerUninstallToken(const std::string& token) {
    if (m_IsInit) Submit("uninstall_token", "");
}

void AppsFlyerManager::CustomEvent(const std::string& name, const EventValues& values) {
    if (!m_IsInit) return;
    AnalyticsParams params;
    // The map hands its entries over sorted by key, so the order in which the caller wrote them is
    // lost.
    for (const auto& [key, value] : values) params.Add({key, value});
    Submit(std::string(AnalyticsCall::kEvent), name, params);
}

void AppsFlyerManager::OnPurchase(const PurchasedProduct& product) {
    if (!m_IsInit) return;
    // One purchase makes two submissions, in this order: the currency as an operation of its own,
    // then the af_purchase event, whose price is turned into text because event values are
    // strings.
    Submit("currency", product.isoCurrencyCode);
    CustomEvent("af_purchase",
                {{"af_currency", product.isoCurrencyCode}, {"af_revenue", FormatShortest(product.localizedPrice)}});
}

} // namespace zen
