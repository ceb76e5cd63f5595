#pragma once

#include "core/TMonoInstance.h"
#include "platform/analytics/AnalyticsParams.h"

namespace zen {

/// The second analytics service. It swallows every call until it is initialised, which this build never does.
class TalkingDataManager : public TMonoInstance<TalkingDataManager> {
public:
    /// The service's id for this game. A deployment sets it before Initialize.
    std::string AppID;

    void OnEvent(std::string_view eventId, const AnalyticsParams& params = {});

    void SetAccount(std::string_view userId, std::string_view userName, int level, int server,
                    std::string_view accountType);
    /// These two do nothing before SetAccount.
    void SetLevel(int level);
    void SetGameServer(std::string_view server);

    /// Real money.
    void OnCharge(std::string_view orderId, std::string_view chargeId, double amount, std::string_view currency,
                  double virtualCurrencyAmount, const AnalyticsParams& params);
    /// Premium currency.
    void OnPurchase(std::string_view item, int number, double price, const AnalyticsParams& params);
    void OnUse(std::string_view item, int number, const AnalyticsParams& params);
    void OnBegin(std::string_view missionId);
    void OnCompleted(std::string_view missionId);

    void OnPause(bool paused) override;
    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    void Submit(std::string_view operation, std::string_view name, const AnalyticsParams& params = {}) const;

    /// The id of the account that was set.
    std::optional<std::string> m_TDGAAccount;
};

} // namespace zen
