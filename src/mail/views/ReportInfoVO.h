#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"

namespace zen {

/// One side of a fight with the summaries fetched for it.
class ReportInfoVO : public Object {
public:
    explicit ReportInfoVO(Ptr<MailFightResult> pMailFightResult) : m_pMailFightResult(std::move(pMailFightResult)) {}

    /// The participant's server, from its summaries; -1 while it has none.
    int K() const;
    /// -1 without a participant.
    int ID() const { return m_pMailFightResult ? m_pMailFightResult->id : -1; }

    Ptr<MailFightResult> m_pMailFightResult;
    Ptr<UserSimpleInfo> m_pUserSimpleInfo;
    Ptr<UnionSimpleInfo> m_pUnionSimpleInfo;
};

/// Participants by key, in the order they were put in.
using ReportInfoMap = OrderedMap<int, Ptr<ReportInfoVO>>;

/// A participant's summary to fetch: its alliance's, or its player's.
struct ReportSummaryFetch {
    bool alliance = false;
    int id = 0;
};

/// Asks for each summary. Cached ones answer at once; one that cannot be fetched answers with none.
void FetchReportSummaries(const List<ReportSummaryFetch>& fetches,
                          const Delegate<void(const Ptr<UserSimpleInfo>&)>& onUser,
                          const Delegate<void(const Ptr<UnionSimpleInfo>&)>& onUnion);

/// The power of the two sides of a fight before and after it. Sums are 32-bit floats, as the fill bars take them.
class PowerContrastVO : public Object {
public:
    PowerContrastVO() = default;
    /// For a fight within one server: the player's side is the player, the player's alliance, and whoever the server
    /// marks as on the player's side.
    explicit PowerContrastVO(const FightData& pFightData);
    /// For a fight between servers: the player's side is the player's home server.
    explicit PowerContrastVO(const ReportInfoMap& dic);

    float totalPower() const { return ourPower + enemyPower; }
    float ourPowerValueForSlider() const { return ourPower > enemyPower ? 1.f : ourPower / enemyPower; }
    float enemyPowerValueForSlider() const { return enemyPower > ourPower ? 1.f : enemyPower / ourPower; }
    /// Not a number when the side had no power.
    float ourPowerLeftValueForSlider() const { return ourPowerLeft / ourPower; }
    float enemyPowerLeftValueForSlider() const { return enemyPowerLeft / enemyPower; }

    float ourPower = 0;
    float ourPowerLeft = 0;
    float enemyPower = 0;
    float enemyPowerLeft = 0;
    bool IsAddedCityPower = false;

private:
    void Add(const MailFightResult& pResult, bool bIsOurs);
};

} // namespace zen
