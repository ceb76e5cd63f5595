/*
 * Derives the open goals, the goals waiting for a claim and the tracked goal from the mission
 * table and the player's record. A login, a completion notice and a claimed gift each end in
 * GenerateMissionList, which rebuilds all of it instead of patching the lists. A rebuild may
 * itself send a tracking request; the tracked goal then stays empty until OnTracked applies the
 * reply, which needs no further rebuild.
 */
#include "missions/model/MissionService.h"

#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "missions/tables/MissionConfProxy.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/social/FacebookManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "ui/sound/SoundManager.h"

namespace zen {

// Once there is a record, this is the very object in the login data, so the reply handlers change
// the player's state by writing through it.
Ptr<DBMissionData> MissionService::MissionData() const {
    RequireInit();
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data || !login->Home()->mission_info)
        return New<DBMissionData>();
    return login->Home()->mission_info;
}

void MissionService::OnInitialize() {
    TService::OnInitialize();
    // Set before the rebuild below, which reaches MissionData and ReqActiveMission, and both of
    // these call RequireInit.
    m_IsInit = true;
    // The registry starts this service while the login reply is being handled, so that reply never reaches it.
    if (LoginService::GetInstance()->IsLogined()) GenerateMissionList();
}

// Drops only what can be derived again; the player's record is not touched.
void MissionService::OnReset() {
    m_ActiveMissionVOList.Clear();
    m_CompleteMissionVOList.Clear();
    m_CurrentMission = nullptr;
}

void MissionService::GenerateMissionList() {
    // Reading the table may parse it, and a finished parse asks for this again.
    if (m_Generating) return;
    m_Generating = true;
    const List<Ptr<MissionVO>> missions = MissionConfProxy::GetInstance()->GetDataVOList();
    m_Generating = false;

    // Comes after the table read, so whatever a parse sets off still finds the old lists whole.
    OnReset();
    const Ptr<DBMissionData> record = MissionData();
    const List<int>& got = record->base_got_mission;
    const List<int>& done = record->base_complete_mission;
    for (const Ptr<MissionVO>& mission : missions) {
        if (got.Contains(mission->ID)) continue;
        // A goal without predecessors passes at once. Predecessors must be claimed, not just
        // completed: if 2 needs 1 and the reward of 1 still waits, 2 appears in neither list.
        if (!mission->PreMissionList.All([&](int before) { return got.Contains(before); })) continue;
        (done.Contains(mission->ID) ? m_CompleteMissionVOList : m_ActiveMissionVOList).Add(mission);
    }

    const int tracked = record->active_mission;
    if (!m_CompleteMissionVOList.Empty()) {
        // A reward waits: nothing is tracked until it is claimed.
        if (tracked != 0) ReqActiveMission(0, false);
        return;
    }
    if (m_ActiveMissionVOList.Empty() || tracked == kTrackingOff) return;
    // A tracked goal that has left the open list, such as one just claimed, is not found, so the
    // first open goal is requested instead. FirstToTrack cannot return null there, as the list was
    // checked for being empty.
    const Ptr<MissionVO> current = m_ActiveMissionVOList.FindBy(&TDataVO::ID, tracked);
    if (!current) {
        ReqActiveMission(FirstToTrack()->ID, false);
        return;
    }
    if (tracked >= 1) m_CurrentMission = current;
}

// Sorts a copy, because ActiveMissionList has to stay in table order. Goals with TutoIndex 30, 10
// and 20 yield the one with 10.
Ptr<MissionVO> MissionService::FirstToTrack() const {
    List<Ptr<MissionVO>> byOrder = m_ActiveMissionVOList;
    byOrder.SortBy(&MissionVO::TutoIndex);
    return byOrder.Empty() ? nullptr : byOrder.First();
}

uint32_t MissionService::ReqMissionGift(int nID) {
    RequireInit();
    return Send(CmdReqMissionGift{.inst_id = nID});
}

// Changes nothing locally: the record and the current goal follow when the reply reaches
// OnTracked.
uint32_t MissionService::ReqActiveMission(int nID, bool bToggledByUser) {
    RequireInit();
    return Send(CmdReqActiveMission{.inst_id = nID, .revert = bToggledByUser ? 1 : 0});
}

// Failed gift and tracking replies have a failure event for Apply to use; a failed notice or login
// has none and is dropped.
void MissionService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspMissionGift: return Apply(pCsInfo, &MissionService::OnGift, ON_MISSION_AWARD_FAIL);
    case CmdID::RspNoticeMissionComplete:
        if (pCsInfo->result == 0) Apply(pCsInfo, &MissionService::OnCompleted);
        return;
    case CmdID::RspActiveMission: return Apply(pCsInfo, &MissionService::OnTracked, ON_CURRENT_MISSION_CHANGE_FAIL);
    case CmdID::RspNewLogin:
        if (pCsInfo->result == 0) GenerateMissionList();
        return;
    default: return;
    }
}

const HeardBy<MissionService> kMissionServiceHears{CmdID::RspMissionGift, CmdID::RspNoticeMissionComplete,
                                                   CmdID::RspActiveMission, CmdID::RspNewLogin};

void MissionService::OnGift(const Ptr<CmdRspMissionGift>& reply) {
    const int id = reply->inst_id;
    if (id == ParamConfProxy::GetInstance()->GetParam<int>("bq_mission_event_point"))
        FacebookManager::LogAchievedLevel(id);
    FacebookManager::LogCompletedTutorial(id);
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("mission_collect", id);

    const Ptr<DBMissionData> record = MissionData();
    // Both steps must precede the rebuild. An id in neither list would count as open again, and
    // only an id in the got list unlocks the goals that depend on it.
    record->base_complete_mission.Remove(id);
    record->base_got_mission.Add(id);
    HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    HandleAwardListCommand::RunWithBalance(reply->award_list, reply->cash);

    GenerateMissionList();
    DispatchEvent(ON_MISSION_AWARD_SUCCESS, reply);
    DispatchEvent(ON_MISSION_CHANGE);
}

void MissionService::OnCompleted(const CmdRspNoticeMissionComplete& notice) {
    // One notice may complete several goals; all are entered before the single rebuild.
    MissionData()->base_complete_mission.AddRange(notice.complete_mission);
    if (AnalyticsManager::HasInstance()) {
        for (const int id : notice.complete_mission) {
            AnalyticsManager::GetInstance()->CustomEvent("mission_complete", std::to_string(id));
        }
    }
    GenerateMissionList();
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayMissionCompleteVoice();
    DispatchEvent(ON_MISSION_COMPLETE, notice.complete_mission);
    DispatchEvent(ON_MISSION_CHANGE);
}

void MissionService::OnTracked(const Ptr<CmdRspActiveMission>& reply) {
    MissionData()->active_mission = reply->inst_id;
    // Both 0 and -1 leave no current goal, but the record keeps them apart: with open goals and no
    // reward waiting, the next rebuild picks a goal after 0 and none after -1.
    m_CurrentMission = reply->inst_id >= 1 ? MissionConfProxy::GetInstance()->GetDataVOByID(reply->inst_id) : nullptr;
    DispatchEvent(ON_CURRENT_MISSION_CHANGE_SUCCESS, reply);
}

} // namespace zen
