#pragma once

#include "core/TService.h"

namespace zen {

class AchieveVO;

/// Sign-in, the rewards of daily tasks and the activity chests. All the player's daily state lives in the login reply;
/// the server decides when a day or a week rolls over and pushes the new state, so nothing here keeps time itself.
class DailyService : public TService<DailyService> {
public:
    static constexpr Event<int> RSP_AWARD_DAILY_ATTENDANCE = "RSP_AWARD_DAILY_ATTENDANCE"; ///< The gift row.
    static constexpr Event<int> RSP_GET_DAILY_TASK_AWARD = "RSP_GET_DAILY_TASK_AWARD";     ///< The record.
    static constexpr Event<> REFRESH_DAILY_TASK = "REFRESH_DAILY_TASK";
    static constexpr Event<Ptr<CmdRspGetActivityAward>> RSP_GET_ACTIVITY_AWARD = "RSP_GET_ACTIVITY_AWARD";

    uint32_t ReqDailyAttendanceAward();
    uint32_t ReqDailtTaskAward(const Ptr<AchieveInfo>& record);
    /// `bar` 0 for the day's chests, 1 for the week's.
    uint32_t ReqActivityAward(int id, int bar);

    /// Once a server day, and never inside the first instance.
    bool canSign() const;
    /// The tasks that the player's level lists, those to claim first, each group by descending list order.
    List<Ptr<AchieveVO>> GetDailyTaskAchieveVOList() const;
    /// -1 when `a` goes first, 1 when `b` does.
    static int DailyTaskSort(const Ptr<AchieveVO>& a, const Ptr<AchieveVO>& b);
    /// The badge: listed tasks whose reward waits.
    int64_t HaveHowManyDailtTaskCanGet() const;
    /// Whether the player is past that step of the task of that kind.
    bool GetDailyTaskIsFinishedByIDAndType(int id, int type) const;
    /// True without a record of that task.
    bool IsCompleteByID(int id) const;
    /// False without a record of that task.
    bool IsCompleteByID_1(int id) const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnSignedIn(const CmdRspSignIn& reply);
    void OnTaskAward(const CmdRspGetDayMissionAward& reply);
    void OnRefresh(const CmdRefreshDayMission& push);
    void OnChest(const Ptr<CmdRspGetActivityAward>& reply);
    bool IsDoneOrClaimed(int id, bool withoutRecord) const;
};

} // namespace zen
