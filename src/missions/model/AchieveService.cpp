/*
 * Keeps the player's achievement and daily task records in step with the server and sorts
 * achievements for their window. Server messages enter through OnSeverMsg, change the records
 * inside the login data and then go out as events. InitAchieveVOList attaches those records to
 * table rows and splits the rows into done and in progress; getINGAchieveGroupVOList reads that
 * result, so it has to run afterwards. A new login empties the lists until they are built again.
 */
#include "missions/model/AchieveService.h"

#include "base/Log.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "missions/tables/AchieveProxy.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

/// Players below this level hear no voice for a claimable achievement.
constexpr int kVoiceFromLevel = 3;

// Before login data exists this returns a fresh, detached object: reading it finds empty lists and
// anything written to it is lost. After that a missing record is created inside the home data, so
// that later changes stay.
Ptr<DBAchieveInfo> Records() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return New<DBAchieveInfo>();
    if (!login->Home()->db_achieve_info) login->Home()->db_achieve_info = New<DBAchieveInfo>();
    return login->Home()->db_achieve_info;
}

void Analytics(std::string_view name, const AchieveVO& row) {
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent(name, std::to_string(row.ID), row.TypeID);
}

} // namespace

// All members of a group share one type, so the first speaks for the group; an empty group gives
// 0.
int AchieveGroupVO::TypeID() const { return menberList.Empty() ? 0 : menberList.First()->TypeID; }

uint32_t AchieveService::ReqAchieveAward(const Ptr<AchieveInfo>& record) {
    RequireInit();
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("achivements_claim", std::to_string(record->id));
    // The server is asked by instance id, while analytics above reports the achievement id.
    return Send(CmdReqGetAchieveAward{.inst_id = record->inst_id});
}

// Walks the achievement records and passes on those that can be claimed. The visitor returns true
// to go on and false to stop.
template <class Visit>
void AchieveService::ForEachClaimable(Visit visit) const {
    for (const Ptr<AchieveInfo>& record : Records()->achieve_list) {
        const Ptr<AchieveVO> row = AchieveVO::FromRecord(record);
        if (AchieveProxy::thisAchieveVOCanReceive(row) && !visit(*row)) return;
    }
}

bool AchieveService::HaveAchieveCanReceive() const {
    bool any = false;
    // The assignment yields true and the negation turns it into false, so the walk ends at the
    // first hit.
    ForEachClaimable([&](const AchieveVO&) { return !(any = true); });
    return any;
}

int AchieveService::HowManyAchieveCanR() const {
    int count = 0;
    // The count is at least 1 after the increment, so this always returns true and the walk covers
    // the whole list.
    ForEachClaimable([&](const AchieveVO&) { return ++count > 0; });
    return count;
}

List<int> AchieveService::CanRAchieveIDList() const {
    List<int> ids;
    ForEachClaimable([&](const AchieveVO& row) { return ids.Add(row.ID), true; });
    return ids;
}

void AchieveService::InitAchieveVOList() {
    DoneAchieveVOList.Clear();
    INGAchieveVOList.Clear();
    TotalAchieveVOList = AchieveProxy::GetInstance()->getTotalAchieveVOList();
    const Ptr<DBAchieveInfo> records = Records();
    List<Ptr<AchieveVO>> open;
    // A row whose id is in the completed list is done; the rest stay open, whether or not the
    // server has sent a record for them.
    for (const Ptr<AchieveVO>& row : TotalAchieveVOList) {
        (records->complete_achieve_list.Contains(row->ID) ? DoneAchieveVOList : open).Add(row);
    }
    for (const Ptr<AchieveInfo>& record : records->achieve_list) {
        // The row shares the record object instead of copying it, so progress written to that
        // record later shows in the row too.
        if (const Ptr<AchieveVO> row = open.FindBy(&AchieveVO::ID, record->id)) row->achInfo = record;
    }
    // Two filters over the same list, claimable first, keep the table order within each part.
    INGAchieveVOList = open.Where(&AchieveProxy::thisAchieveVOCanReceive);
    INGAchieveVOList.AddRange(
        open.Where([](const Ptr<AchieveVO>& row) { return !AchieveProxy::thisAchieveVOCanReceive(row); }));
}

// Groups come out in the order in which their first row appears. As the in-progress list starts
// with the claimable rows, chains with a waiting reward lead. Each open row needs a non-null
// achInfo here, because the sorting reads its id.
List<Ptr<AchieveGroupVO>> AchieveService::getINGAchieveGroupVOList() const {
    List<Ptr<AchieveGroupVO>> groups;
    for (const Ptr<AchieveVO>& row : INGAchieveVOList) {
        Ptr<AchieveGroupVO> group =
            groups.Find([&](const Ptr<AchieveGroupVO>& g) { return g->TypeID() == row->TypeID; });
        if (!group) group = groups.Add(New<AchieveGroupVO>());
        if (!group->menberList.Contains(row)) group->menberList.Add(row);
    }
    for (const Ptr<AchieveGroupVO>& group : groups) {
        List<Ptr<AchieveVO>>& members = group->menberList;
        members.SortBy(&AchieveVO::Level);
        // After the sort by level, this pass puts higher record ids first: ids 0, 7, 0 along the
        // levels become 7, 0, 0, which brings the tracked level to the head.
        for (int i = 0; i < members.Count(); ++i) {
            for (int j = i + 1; j < members.Count(); ++j) {
                if (members[i]->achInfo->id < members[j]->achInfo->id) std::swap(members[i], members[j]);
            }
        }
    }
    return groups;
}

void AchieveService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A failed reply changes nothing and raises no event.
    if (pCsInfo->result != 0) return;
    switch (pCsInfo->cmd) {
    case CmdID::UpdateAchieve: return Apply(pCsInfo, &AchieveService::OnUpdate);
    case CmdID::RspGetAchieveAward: return Apply(pCsInfo, &AchieveService::OnAward);
    case CmdID::RspNewLogin: return ForgetAccount();
    default: return;
    }
}

// Names the same three commands that OnSeverMsg switches on, so the two have to change together.
const HeardBy<AchieveService> kAchieveServiceHears{CmdID::UpdateAchieve, CmdID::RspGetAchieveAward, CmdID::RspNewLogin};

void AchieveService::ForgetAccount() {
    INGAchieveVOList.Clear();
    DoneAchieveVOList.Clear();
    // Runs before the total list is cleared, since it needs that list to find the rows. Each row
    // gets an empty record and not null, so code that reads achInfo directly still works.
    for (const Ptr<AchieveVO>& row : TotalAchieveVOList) row->achInfo = New<AchieveInfo>();
    TotalAchieveVOList.Clear();
}

void AchieveService::OnUpdate(const CmdUpdateAchieve& notice) {
    if (!notice.achieve_info) {
        Log::Warning("an achievement notice without its record");
        return;
    }
    // Type 0 is an achievement and type 1 a daily task; other types are ignored.
    if (notice.type == 0) return OnAchievementProgress(notice.achieve_info);
    if (notice.type == 1) return OnDailyTaskProgress(notice.achieve_info);
}

void AchieveService::OnAchievementProgress(const Ptr<AchieveInfo>& record) {
    List<Ptr<AchieveInfo>>& list = Records()->achieve_list;
    // Matching goes by instance id because the achievement id may change: the known record takes
    // over the new id along with the count. It is updated in place so that rows sharing it see the
    // progress.
    if (const Ptr<AchieveInfo> known = list.FindBy(&AchieveInfo::inst_id, record->inst_id)) {
        known->id = record->id;
        known->num = record->num;
    } else {
        list.Add(record);
    }
    const Ptr<AchieveVO> row = AchieveVO::FromRecord(record);
    if (!row) {
        Log::Warning("progress of an achievement without a row: {}", record->id);
        return;
    }
    // Voice, unlock view and analytics are for claimable rows only; the event below goes out for
    // any progress that has a row.
    if (AchieveProxy::thisAchieveVOCanReceive(row)) {
        const auto login = LoginService::GetInstance();
        if (login->BaseInfo() && login->BaseInfo()->level >= kVoiceFromLevel && SoundManager::HasInstance() &&
            OpenFuncManager::getAchieveCanShow()) {
            SoundManager::GetInstance()->PlayCanGetAchieveVoice();
        }
        if (Preferences::GetInt(OpenFuncManager::kAchieveFlag) != 1) {
            if (const Ref<OpenFuncManager> unlocks = OpenFuncManager::Existing()) unlocks->SetActiveView(true);
        }
        Analytics("unlock_achievement", *row);
    }
    DispatchEvent(UPDATE_ACHIEVE_INFO, row);
}

void AchieveService::OnDailyTaskProgress(const Ptr<AchieveInfo>& record) {
    List<Ptr<AchieveInfo>>& list = Records()->day_mission_list;
    // Only a change to a known record can play the completion sounds and report to analytics; a
    // record seen for the first time is just stored.
    if (const Ptr<AchieveInfo> known = list.FindBy(&AchieveInfo::inst_id, record->inst_id)) {
        known->id = record->id;
        known->num = record->num;
        known->got_flag = record->got_flag;
        const Ptr<AchieveVO> row = AchieveVO::FromRecord(known);
        if (AchieveProxy::thisAchieveVOCanReceive(row)) {
            Analytics("daily_mission_complete", *row);
            if (SoundManager::HasInstance() && OpenFuncManager::getDailyTaskCanShow()) {
                SoundManager::GetInstance()->PlayMissionCompleteVoice();
                SoundManager::PlaySound(&SoundManager::m_daily_task_Complete);
            }
            if (Preferences::GetInt(OpenFuncManager::kDailyTaskFlag) != 1) {
                if (const Ref<OpenFuncManager> unlocks = OpenFuncManager::Existing()) unlocks->SetActiveView(true);
            }
        }
    } else {
        list.Add(record);
    }
    const Ptr<AchieveVO> row = AchieveVO::FromRecord(record);
    if (!row) {
        Log::Warning("progress of a daily task without a row: {}", record->id);
        return;
    }
    DispatchEvent(UPDATE_DAILT_ACHIEVE_INFO, row);
}

void AchieveService::OnAward(const CmdRspGetAchieveAward& reply) {
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    HandleAwardListCommand::RunWithBalance(reply.award_list, reply.cash);
    const Ptr<DBAchieveInfo> records = Records();
    const int id = reply.complete_achieve_id;
    // The check keeps a repeated reply from listing the same achievement as completed twice.
    if (id > 0 && !records->complete_achieve_list.Contains(id)) records->complete_achieve_list.Add(id);
    // The reply carries the whole list of open records, so the old one is replaced and not merged.
    records->achieve_list.Clear();
    records->achieve_list.AddRange(reply.achieve_list);
    ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), reply.award_list);
    // An id of 0 names no row: there is nothing to move.
    if (id > 0) {
        // Moves the claimed row from in progress to done without rebuilding the lists. The index
        // is -1 when the row is not listed, for instance before the lists were built.
        if (const int at = INGAchieveVOList.FindIndex([&](const Ptr<AchieveVO>& row) { return row->ID == id; });
            at >= 0)
            INGAchieveVOList.RemoveAt(at);
        if (const Ptr<AchieveVO> row = AchieveProxy::GetInstance()->FindAchieveVO(id))
            DoneAchieveVOList.Add(row);
        else
            Log::Warning("an achievement award for a row that the table lacks: {}", id);
    }
    // Sent last, so that listeners find the records and both lists already changed; it goes out
    // for id 0 as well.
    DispatchEvent(RSP_ACHIEVE_AWARD, id);
}

} // namespace zen
