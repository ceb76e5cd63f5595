/*
 * Sends the claims for sign-in, tasks and chests, and applies the server's answers to the player's
 * record in the login data. A request changes nothing in that record; the change comes later, when
 * OnSeverMsg passes a message with result 0 to its handler. The queries read the same record
 * afresh at each call, so no second copy can go stale. Each handler updates the record before it
 * dispatches its event, so that listeners already read the new state.
 */
#include "missions/model/DailyService.h"

#include "base/Date.h"
#include "core/LM.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/DailyProxy.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {
namespace {

/// A claimable task sorts above every task that is not.
constexpr int kClaimableFirst = 20000;
/// The instance of the opening fight, where no gift is handed out.
constexpr int kFirstInstance = 1;

const Ptr<CUserData>& Home() { return LoginService::GetInstance()->Home(); }

// Creates the achieve record and both activity bars where they are missing and stores them in the
// player's data, so callers can use all three without a test and their writes are kept. Home must
// not be null here: the queries check it first, and the handlers count on a login before them.
Ptr<DBAchieveInfo> Records() {
    const Ptr<CUserData>& home = Home();
    if (!home->db_achieve_info) home->db_achieve_info = New<DBAchieveInfo>();
    DBAchieveInfo& records = *home->db_achieve_info;
    if (!records.day_activity) records.day_activity = New<ActivityInfo>();
    if (!records.week_activity) records.week_activity = New<ActivityInfo>();
    return home->db_achieve_info;
}

// A record whose id has no table row is not listed, nor is one above the player's level: with
// ShowLevel 5, level 5 passes and level 4 does not.
bool IsListed(const AchieveInfo& record, int level) {
    const Ptr<AchieveVO> row = DailyProxy::GetInstance()->getDailyTasksAchieveVOByID(record.id);
    return row && level >= row->ShowLevel;
}

void ShowAwards(const List<Ptr<AwardInfo>>& awards) {
    ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), awards);
}

} // namespace

uint32_t DailyService::ReqDailyAttendanceAward() {
    RequireInit();
    // The event carries the number of the sign-in about to be made: with three entries in the list
    // it sends 4, since the fourth is added only by the reply.
    if (AnalyticsManager::HasInstance() && Home() && LoginService::GetInstance()->BaseInfo()) {
        AnalyticsManager::GetInstance()->CustomEvent("daily_login",
                                                     LoginService::GetInstance()->BaseInfo()->sign_in_list.Count() + 1);
    }
    return Send(CmdReqSignIn{.week_day = 0});
}

uint32_t DailyService::ReqDailtTaskAward(const Ptr<AchieveInfo>& record) {
    RequireInit();
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("daily_mission_collect", std::to_string(record->id));
    // The server is given the record's inst_id, whereas the event above reports id, the key of the
    // table row.
    return Send(CmdReqGetDayMissionAward{.inst_id = record->inst_id});
}

uint32_t DailyService::ReqActivityAward(int id, int bar) {
    RequireInit();
    // Runs when the claim is sent, not when it is granted, and only for a chest of the day.
    if (bar == 0) SpecialEventManager::GetInstance()->OnActivityAward();
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->CustomEvent(
            bar == 1 ? "daily_mission_reward_week" : "daily_mission_reward_day", std::to_string(id));
    }
    return Send(CmdReqGetActivityAward{.id = id, .type = bar});
}

bool DailyService::canSign() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !Home() || !login->BaseInfo()) return false;
    if (Home()->instance_monster && Home()->instance_monster->instance_id == kFirstInstance) return false;
    const int64_t now = login->ServerTimeInt64();
    const int64_t last = login->BaseInfo()->sign_time;
    // Compares day numbers, not elapsed time. With 86400 seconds to a day, a sign-in at 86399
    // falls on day 0 and 86400 is already day 1, so one second can be enough; two times within one
    // day never are.
    return now / kSecondsPerDay != last / kSecondsPerDay;
}

List<Ptr<AchieveVO>> DailyService::GetDailyTaskAchieveVOList() const {
    List<Ptr<AchieveVO>> tasks;
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !Home() || !login->BaseInfo()) return tasks;
    const int level = login->BaseInfo()->level;
    for (const Ptr<AchieveInfo>& record : Records()->day_mission_list) {
        if (!IsListed(*record, level)) continue;
        // Records that give no task are dropped, so the sort key below never meets a null.
        if (const Ptr<AchieveVO> task = AchieveVO::FromRecord(record)) tasks.Add(task);
    }
    // Sort takes a "goes before" test, so only -1 counts as true; equal keys give false both ways,
    // as a strict order needs.
    tasks.Sort([](const Ptr<AchieveVO>& a, const Ptr<AchieveVO>& b) { return DailyTaskSort(a, b) < 0; });
    return tasks;
}

// The higher key goes first. A claimable task with showID 3 gets 20003 and precedes an unclaimable
// one with showID 50. The grouping holds as long as showIDs lie less than 20000 apart.
int DailyService::DailyTaskSort(const Ptr<AchieveVO>& a, const Ptr<AchieveVO>& b) {
    const auto key = [](const Ptr<AchieveVO>& task) {
        return task->showID + (AchieveProxy::thisAchieveVOCanReceive(task) ? kClaimableFirst : 0);
    };
    const int ka = key(a);
    const int kb = key(b);
    return kb < ka ? -1 : kb > ka ? 1 : 0;
}

// Applies the same level filter as the task list but goes straight over the records, as a count
// needs no sorting.
int64_t DailyService::HaveHowManyDailtTaskCanGet() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !Home() || !login->BaseInfo()) return 0;
    const int level = login->BaseInfo()->level;
    int64_t count = 0;
    for (const Ptr<AchieveInfo>& record : Records()->day_mission_list) {
        if (!IsListed(*record, level)) continue;
        if (AchieveProxy::thisAchieveVOCanReceive(AchieveVO::FromRecord(record))) ++count;
    }
    return count;
}

bool DailyService::GetDailyTaskIsFinishedByIDAndType(int id, int type) const {
    // The listed task of a type shows how far the player has come. If its ID is 12, step 11 is
    // finished, 12 only once its reward is received, and 13 is not. Without a listed task of that
    // type nothing counts as finished.
    const Ptr<AchieveVO> current = GetDailyTaskAchieveVOList().FindBy(&AchieveVO::TypeID, type);
    if (!current) return false;
    if (id < current->ID) return true;
    return id == current->ID && current->isReceived();
}

// Both public forms share this body; withoutRecord is their answer when there is no login, no
// player data or no record of the id.
bool DailyService::IsDoneOrClaimed(int id, bool withoutRecord) const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !Home()) return withoutRecord;
    const Ptr<AchieveInfo> record = Records()->day_mission_list.FindBy(&AchieveInfo::id, id);
    if (!record) return withoutRecord;
    const Ptr<AchieveVO> task = AchieveVO::FromRecord(record);
    // With no task to ask, the record's own flag decides.
    if (!task) return record->got_flag == 1;
    return task->isReceived() || DailyProxy::thisDailyTasksCanReceive(task);
}

bool DailyService::IsCompleteByID(int id) const { return IsDoneOrClaimed(id, true); }
bool DailyService::IsCompleteByID_1(int id) const { return IsDoneOrClaimed(id, false); }

// The base class gets each message first, failures included. A nonzero result then ends here, with
// the player's record untouched by the handlers below.
void DailyService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->result != 0) return;
    switch (pCsInfo->cmd) {
    case CmdID::RspSignIn: return Apply(pCsInfo, &DailyService::OnSignedIn);
    case CmdID::RspGetDayMissionAward: return Apply(pCsInfo, &DailyService::OnTaskAward);
    case CmdID::RefreshDayMission: return Apply(pCsInfo, &DailyService::OnRefresh);
    case CmdID::RspGetActivityAward: return Apply(pCsInfo, &DailyService::OnChest);
    default: return;
    }
}

// Names the same four commands as the switch above; keep the two in step.
const HeardBy<DailyService> kDailyServiceHears{CmdID::RspSignIn, CmdID::RspGetDayMissionAward, CmdID::RefreshDayMission,
                                               CmdID::RspGetActivityAward};

void DailyService::OnSignedIn(const CmdRspSignIn& reply) {
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    HandleAwardListCommand::RunWithBalance(reply.award_info, reply.cash);
    const auto login = LoginService::GetInstance();
    // An id of 0 or less adds no entry, but the sign-in time is still stored, and that time is
    // what canSign compares.
    if (reply.id > 0) login->BaseInfo()->sign_in_list.Add(reply.id);
    login->BaseInfo()->sign_time = reply.sign_time;
    DispatchEvent(RSP_AWARD_DAILY_ATTENDANCE, reply.id);
}

void DailyService::OnTaskAward(const CmdRspGetDayMissionAward& reply) {
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    HandleAwardListCommand::RunWithBalance(reply.award_list, reply.cash);
    const Ptr<DBAchieveInfo> records = Records();
    // The reply carries a gain, not a total, so it is added, and to both bars: 10 points raise the
    // day and the week by 10 each. OnRefresh, by contrast, replaces the totals.
    records->day_activity->point += reply.point;
    records->week_activity->point += reply.point;
    ShowAwards(reply.award_list);
    DispatchEvent(RSP_GET_DAILY_TASK_AWARD, reply.inst_id);
}

void DailyService::OnRefresh(const CmdRefreshDayMission& push) {
    const Ptr<DBAchieveInfo> records = Records();
    records->day_mission_list.Clear();
    records->day_mission_list.AddRange(push.day_mission_list);
    // A bar missing from the push ends up with no ids and 0 points. The bar object itself stays in
    // place; only its contents are exchanged.
    const auto replace = [](ActivityInfo& bar, const Ptr<ActivityInfo>& pushed) {
        bar.id_list.Clear();
        if (!pushed) {
            bar.point = 0;
            return;
        }
        bar.id_list.AddRange(pushed->id_list);
        bar.point = pushed->point;
    };
    replace(*records->day_activity, push.day_activity);
    replace(*records->week_activity, push.week_activity);
    DispatchEvent(REFRESH_DAILY_TASK);
}

void DailyService::OnChest(const Ptr<CmdRspGetActivityAward>& reply) {
    // Type 0 enters the chest in the day's list, any other type in the week's. The points stay as
    // they are.
    const Ptr<DBAchieveInfo> records = Records();
    (reply->type != 0 ? records->week_activity : records->day_activity)->id_list.Add(reply->id);
    HandleAwardListCommand::RunWithBalance(reply->award_info, reply->cash);
    ShowAwards(reply->award_info);
    DispatchEvent(RSP_GET_ACTIVITY_AWARD, reply);
}

} // namespace zen
