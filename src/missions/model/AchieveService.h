#pragma once

#include "core/TService.h"
#include "missions/tables/AchieveVO.h"

namespace zen {

/// One achievement chain of the in-progress list: its open levels, the one the server tracks at the head.
struct AchieveGroupVO : Object {
    List<Ptr<AchieveVO>> menberList;
    int TypeID() const;
};

/// Progress of achievements and daily tasks, as the server counts it, and the claim of an achievement. The records
/// live in the login reply; the lists of the achievements window hold the table's rows with the records attached.
class AchieveService : public TService<AchieveService> {
public:
    static constexpr Event<Ptr<AchieveVO>> UPDATE_ACHIEVE_INFO = "UPDATE_ACHIEVE_INFO";
    static constexpr Event<Ptr<AchieveVO>> UPDATE_DAILT_ACHIEVE_INFO = "UPDATE_DAILT_ACHIEVE_INFO";
    static constexpr Event<int> RSP_ACHIEVE_AWARD = "RSP_ACHIEVE_AWARD"; ///< The achievement.

    uint32_t ReqAchieveAward(const Ptr<AchieveInfo>& record);

    bool HaveAchieveCanReceive() const;
    int HowManyAchieveCanR() const;
    List<int> CanRAchieveIDList() const;

    /// Builds the three lists anew from the table and the player's records.
    void InitAchieveVOList();
    /// The in-progress list by chain, chains with a reward waiting first.
    List<Ptr<AchieveGroupVO>> getINGAchieveGroupVOList() const;

    /// Open rows: those to claim first, then the others, each in table order.
    List<Ptr<AchieveVO>> INGAchieveVOList;
    List<Ptr<AchieveVO>> DoneAchieveVOList;
    List<Ptr<AchieveVO>> TotalAchieveVOList;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnUpdate(const CmdUpdateAchieve& notice);
    void OnAchievementProgress(const Ptr<AchieveInfo>& record);
    void OnDailyTaskProgress(const Ptr<AchieveInfo>& record);
    void OnAward(const CmdRspGetAchieveAward& reply);
    /// The rows hold another account's records: drop them.
    void ForgetAccount();
    /// Each record of the list as a row, skipping records that name no row.
    template <class Visit>
    void ForEachClaimable(Visit visit) const;
};

} // namespace zen
