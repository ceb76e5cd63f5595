#pragma once

#include "core/TMonoInstance.h"
#include "platform/analytics/AnalyticsParams.h"

namespace zen {

struct CmdRspLogin;

enum class SocketCounterType { Success, Fail, TimeOut, Exception, HostNotFound };
enum class LoginCounterType { ReqLogin, RspLogin };

/// What is reported of a store purchase. The receipt is no part of it.
struct PurchasedProduct {
    std::string id;
    std::string transactionID;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// What is reported of an item, from its row in the item table.
struct ReportedItem {
    int id = 0;
    int type = 0;
    int showType = 0;
    /// In premium currency.
    int64_t price = 0;
};

/// The one way to report to the analytics services. Until it is initialised every call does nothing.
/// Main thread only, but for the two static functions.
class AnalyticsManager : public TMonoInstance<AnalyticsManager> {
public:
    /// `CustomEvent("opened")`, or with named parameters `CustomEvent("opened", {{"view", name}, {"level", 3}})`.
    void CustomEvent(std::string_view name, const AnalyticsParams& params = {});
    /// `CustomEvent("opened", name, 3)`: one value is called "param", several "param_1", "param_2"...
    template <std::convertible_to<AnalyticsValue>... Values>
    requires(sizeof...(Values) > 0) void CustomEvent(std::string_view name, const Values&... values) {
        CustomEventOfValues(name, {AnalyticsValue(values)...});
    }
    /// With no values nothing is sent.
    void CustomEventOfValues(std::string_view name, const List<AnalyticsValue>& values);

    /// From any thread. The event waits in a queue, of which one is sent each fixed step.
    static void ThreadCustomEvent(std::string_view name, const AnalyticsParams& params);
    static void OnSocketCounter(bool isGameConnection, SocketCounterType type, const AnalyticsValue& value = {});

    void OnLogin(const Ptr<CmdRspLogin>& pReply);
    void OnLogin(LoginCounterType type, const AnalyticsValue& value);
    void OnLevelUp(int level);
    void OnTutoStart(int tutorialId);
    void OnTutoEnd(int tutorialId);

    void SetUserProperty(std::string_view key, const AnalyticsValue& value);
    void SetServer(int server);
    void SetUserDevelopment(uint64_t score) { SetUserProperty("development", score); }
    void SetUnionID(int unionId) { SetUserProperty("alliance_id", unionId); }
    void SetUnionDevelopment(uint64_t score) { SetUserProperty("union_development", score); }
    /// Each "key=value" becomes a user property, unless the key is one that the game sets itself.
    void SetDynamicLinks(const List<std::string>& links, int launchCount);

    /// It counts as revenue only with a result of 0.
    void OnPurchase(int packId, const PurchasedProduct& product, int result, std::string_view signature);
    void OnPurchasingInitializeResult(std::string_view result);
    void OnPurchasingFailResult(int packId, std::string_view product, std::string_view result);
    void OnBuyItem(const ReportedItem& item);
    void OnUseItem(const ReportedItem& item);
    void OnBuyAndUseItem(const ReportedItem& item);

    void OnConnectFail(bool isGameConnection, std::string_view message);
    /// The address is not reported.
    void OnLoadServerConfigFail(std::string_view address, std::string_view detail);

    void OnFixedUpdate() override;
    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    void OnSceneChanged(const std::string& sceneName);
    /// The primary service has a name of its own for a lone parameter; the others get `parameterName`.
    void SendWithValue(std::string_view name, const std::string& parameterName, std::string_view value);
    void SendFailure(std::string_view name, std::string_view message);
};

/// Sends a custom event, as `CustomEvent` does, if analytics runs at all: `SendAnalyticsEvent("opened")`,
/// `SendAnalyticsEvent("opened", name, 3)`.
template <std::convertible_to<AnalyticsValue>... Values>
void SendAnalyticsEvent(std::string_view name, const Values&... values) {
    const auto analytics = AnalyticsManager::Existing();
    if (!analytics) return;
    if constexpr (sizeof...(Values) == 0) {
        analytics->CustomEvent(name);
    } else {
        analytics->CustomEvent(name, values...);
    }
}

/// The same with named parameters: `SendAnalyticsEvent("opened", {{"view", name}, {"level", 3}})`.
inline void SendAnalyticsEvent(std::string_view name, const AnalyticsParams& params) {
    if (const auto analytics = AnalyticsManager::Existing()) analytics->CustomEvent(name, params);
}

} // namespace zen
