/*
 * Turns the server's mission replies into edits of the login record and tells listeners through
 * events. A reply enters at OnSeverMsg, which picks a handler by command; the handler finds the
 * mission's instance through its configuration row, changes that instance's running or finished
 * list in place, and only then dispatches. The queries read the same lists, so a listener that
 * asks during an event already sees the new state. The request methods change nothing locally; the
 * lists move when the server reports.
 */
#include "pve/model/InstanceMissionService.h"

#include "base/Log.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

// Negative when the mission is not in the running list, so test the result before indexing or
// removing. The position holds only until the list changes.
int IndexOfMission(const zen::PveInstance& record, int nMissionID) {
    return record.pve_current_mission.FindIndex(
        [&](const Ptr<PveMission>& mission) { return mission->mission_id == nMissionID; });
}

} // namespace

Ptr<DBPveInstance> InstanceMissionService::PveInstance() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return New<DBPveInstance>(); // nothing to keep before login
    const Ptr<CUserData>& home = login->Home();
    // Stored rather than just returned: handlers write through this pointer, and their edits would
    // be lost if each call made a new record.
    if (!home->db_pve_instance) home->db_pve_instance = New<DBPveInstance>();
    return home->db_pve_instance;
}

bool InstanceMissionService::HasPveInstance() const { return !PveInstance()->pve_ins_list.Empty(); }

Ptr<zen::PveInstance> InstanceMissionService::GetPveInstance(int nInstanceID) const {
    return PveInstance()->pve_ins_list.FindBy(&zen::PveInstance::id, nInstanceID);
}

Ptr<zen::PveInstance> InstanceMissionService::GetInstanceByMissionID(int nMissionID) const {
    // Null means the player has no record of that instance, which is a different case from a
    // mission without a row.
    return GetPveInstance(InstanceMissionConfProxy::GetInstance()->GetDataVOByID(nMissionID)->Instance);
}

Ptr<PveMission> InstanceMissionService::GetPveMission(int nInstanceID, int nMissionID) const {
    const Ptr<zen::PveInstance> record = GetPveInstance(nInstanceID);
    return record ? record->pve_current_mission.FindBy(&PveMission::mission_id, nMissionID) : nullptr;
}

List<Ptr<AdvancedInstanceMissionVO>> InstanceMissionService::GetCurrentMissionListByInstanceID(int nInstanceID) const {
    List<Ptr<AdvancedInstanceMissionVO>> missions;
    if (const Ptr<zen::PveInstance> record = GetPveInstance(nInstanceID)) {
        for (const Ptr<PveMission>& mission : record->pve_current_mission)
            missions.Add(New<AdvancedInstanceMissionVO>(mission));
    }
    return missions;
}

// Searches the instances' running lists without the configuration row, so an unknown id simply
// gives false. A failed mission still counts, because OnFailed leaves it in the list.
bool InstanceMissionService::IsMissionInProgress(int nMissionID) const {
    return PveInstance()->pve_ins_list.Any(
        [&](const Ptr<zen::PveInstance>& record) { return IndexOfMission(*record, nMissionID) >= 0; });
}

bool InstanceMissionService::IsMissionCompelte(int nMissionID) const {
    return PveInstance()->pve_ins_list.Any(
        [&](const Ptr<zen::PveInstance>& record) { return record->pve_finished_mission.Contains(nMissionID); });
}

bool InstanceMissionService::GalaxyArrowCanShowByS(int s) const {
    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) return false;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // Radar gates apply only while the current galaxy is an instance node; elsewhere, or without a
    // current star node or star map proxy, the arrow is allowed.
    if (!GalaxyCreator::currentStarNode() || !cloud || !cloud->isInstanceNode(GalaxyCreator::S())) return true;
    // A neighbour that the star map does not draw has no radar gate to wait for.
    const Ptr<InstanceGalaxyData> galaxy = InstanceGalaxyProxy::GetInstance()->FindDataVO(s);
    // With OpenRadarMissionID 0 the arrow shows at once; with 12 it shows once 12 is in a finished
    // list, and merely running mission 12 is not enough.
    return !galaxy || galaxy->OpenRadarMissionID == 0 || IsMissionCompelte(galaxy->OpenRadarMissionID);
}

uint32_t InstanceMissionService::ReqPveMissionReset(int nMissionID) {
    return Send(CmdReqPveMissionReset{.mission_id = nMissionID});
}

uint32_t InstanceMissionService::ReqFinishCurrentMission(int nMissionID) {
    return Send(CmdReqFinishCurrentMission{.mission_id = nMissionID});
}

// `nIncrement` is a step, not a total. OnProgress later swaps in the server's whole record, so
// nothing is added up here.
uint32_t InstanceMissionService::ReqUpdateMissionProgress(int nMissionID, int nIncrement) {
    return Send(CmdReqChangePveMissionProgress{.mission_id = nMissionID, .mission_mount = nIncrement});
}

void InstanceMissionService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A nonzero result or a missing body ends here with the lists untouched. `Msg` is deduced from
    // the handler's parameter, so the body type read always matches the handler.
    const auto quietly = [&]<class Msg>(void (InstanceMissionService::*handler)(const Msg&)) {
        if (pCsInfo->result != 0) return;
        if (const Ptr<Msg> msg = BodyOf<Msg>(*pCsInfo)) (this->*handler)(*msg);
    };
    switch (pCsInfo->cmd) {
    case CmdID::RspPveMissionBegin: return quietly(&InstanceMissionService::OnBegin);
    case CmdID::RspPveMissionFailed: return quietly(&InstanceMissionService::OnFailed);
    case CmdID::RspPveMissionProgress: return quietly(&InstanceMissionService::OnProgress);
    // Written out because OnAward takes the shared pointer, which it passes on as the event's
    // payload, while `quietly` hands over a plain reference.
    case CmdID::RspPveMissionAward:
        if (pCsInfo->result == 0) {
            if (const auto msg = BodyOf<CmdRspPveMissionAward>(*pCsInfo)) OnAward(msg);
        }
        return;
    // For the reset and finish replies the result is not tested here; the whole reply goes to
    // Apply.
    case CmdID::RspPveMissionReset: return Apply(pCsInfo, &InstanceMissionService::OnResetReply);
    case CmdID::RspFinishCurrentMission: return Apply(pCsInfo, &InstanceMissionService::OnFinished);
    case CmdID::RspPveDeleteMission: return quietly(&InstanceMissionService::OnDeleted);
    case CmdID::RSpPveMissionTimingFinish:
        if (pCsInfo->result == 0) {
            if (const auto msg = BodyOf<CmdRSpPveMissionTimingFinish>(*pCsInfo))
                UpdatePveMissionByFinishTiming(msg->miss_id);
        }
        return;
    default: return;
    }
}

// Holds the same eight commands as the switch above. Keep them in step: a command listed here
// without a case would fall to the default and be dropped.
const HeardBy<InstanceMissionService> kInstanceMissionServiceHears{
    CmdID::RspPveMissionBegin,  CmdID::RspPveMissionFailed,      CmdID::RspPveMissionProgress,
    CmdID::RspPveMissionAward,  CmdID::RspPveMissionReset,       CmdID::RspFinishCurrentMission,
    CmdID::RspPveDeleteMission, CmdID::RSpPveMissionTimingFinish};

// Removing a mission that is not running leaves the list alone. Replacing swaps the pointer, so
// code holding the earlier record no longer sees updates.
void InstanceMissionService::UpdatePveMission(const Ptr<PveMission>& mission, bool bRemove) {
    if (const Ptr<zen::PveInstance> record = GetInstanceByMissionID(mission->mission_id)) {
        const int at = IndexOfMission(*record, mission->mission_id);
        if (at >= 0 && bRemove) {
            record->pve_current_mission.RemoveAt(at);
        } else if (at >= 0) {
            record->pve_current_mission[at] = mission;
        } else if (!bRemove) {
            record->pve_current_mission.Add(mission);
        }
    }
    // Sent even when no record was found or nothing was removed, so listeners should look the
    // mission up again instead of assuming it exists.
    DispatchEvent(OnMissionChange, mission->mission_id);
}

void InstanceMissionService::UpdatePveMissionByFinishTiming(int nMissionID) {
    if (const Ptr<zen::PveInstance> record = GetInstanceByMissionID(nMissionID)) {
        // Edits the existing record instead of swapping it, so holders of the pointer see the
        // timing drop to 0.
        if (const int at = IndexOfMission(*record, nMissionID); at >= 0) record->pve_current_mission[at]->timing = 0;
    }
    DispatchEvent(ON_TIMING_MISSION_FINISH, nMissionID);
}

void InstanceMissionService::OnBegin(const CmdRspPveMissionBegin& msg) {
    if (!msg.pve_mission) return;
    // This call already dispatches OnMissionChange, so listeners hear change, start, change for
    // one begun mission and must tolerate the repeat.
    UpdatePveMission(msg.pve_mission, false);
    DispatchEvent(OnMissionStart, msg.pve_mission->mission_id);
    DispatchEvent(OnMissionChange, msg.pve_mission->mission_id);
}

void InstanceMissionService::OnFailed(const CmdRspPveMissionFailed& msg) {
    const Ptr<zen::PveInstance> record = GetInstanceByMissionID(msg.mission_id);
    if (!record) return;
    const int at = IndexOfMission(*record, msg.mission_id);
    if (at < 0) return;
    // The mission stays in the list with its progress at 0 and status 2 as the failure mark, until
    // a reset reply replaces the record.
    record->pve_current_mission[at]->mission_value = 0;
    record->pve_current_mission[at]->status = 2;
    DispatchEvent(OnMissionFail, msg.mission_id);
    DispatchEvent(OnMissionChange, msg.mission_id);
}

void InstanceMissionService::OnProgress(const CmdRspPveMissionProgress& msg) {
    const Ptr<PveMission>& progress = msg.mission_progress;
    if (!progress) return;
    Log::Info("pve mission {} progress {}", progress->mission_id, progress->mission_value);
    const Ptr<zen::PveInstance> record = GetInstanceByMissionID(progress->mission_id);
    if (!record) return;
    // Only a mission already running is replaced; progress never adds one. The events below go out
    // either way, provided the instance has a record.
    if (const int at = IndexOfMission(*record, progress->mission_id); at >= 0)
        record->pve_current_mission[at] = progress;
    DispatchEvent(OnMissionProgress, progress);
    DispatchEvent(OnMissionChange, progress->mission_id);
}

void InstanceMissionService::OnAward(const Ptr<CmdRspPveMissionAward>& msg) {
    const Ptr<zen::PveInstance> record = GetInstanceByMissionID(msg->mission_id);
    if (!record) return;
    // The lists, then the resource change and awards, are handled before the events, so a listener
    // to OnMissionAward finds the mission complete and its rewards already processed.
    record->pve_finished_mission.Add(msg->mission_id);
    if (const int at = IndexOfMission(*record, msg->mission_id); at >= 0) record->pve_current_mission.RemoveAt(at);
    HandleSourceChangeInfoCommand::Run(msg->source_change_Info);
    HandleAwardListCommand::RunWithBalance(msg->award_info, msg->cash);
    DispatchEvent(OnMissionAward, msg);
    DispatchEvent(OnMissionChange, msg->mission_id);
}

void InstanceMissionService::OnResetReply(const Ptr<CmdRspPveMissionReset>& msg) {
    // A record with only the id set replaces the failed one, so its old progress, status and
    // timing do not carry over. If the mission is not running, it is appended.
    UpdatePveMission(Share(PveMission{.mission_id = msg->mission_id}), false);
}

void InstanceMissionService::OnFinished(const Ptr<CmdRspFinishCurrentMission>& msg) {
    if (const Ptr<zen::PveInstance> record = GetInstanceByMissionID(msg->mission_id)) {
        record->pve_finished_mission.Add(msg->mission_id);
        // Removal matches on the id alone, so a record with nothing else set is enough. The change
        // event comes from this call, and no award is handled on this path.
        UpdatePveMission(Share(PveMission{.mission_id = msg->mission_id}), true);
    }
}

// Dispatches no event and does not touch the finished list, so a deleted mission stops being in
// progress without becoming complete.
void InstanceMissionService::OnDeleted(const CmdRspPveDeleteMission& msg) {
    if (const Ptr<zen::PveInstance> record = GetInstanceByMissionID(msg.miss_id)) {
        if (const int at = IndexOfMission(*record, msg.miss_id); at >= 0) record->pve_current_mission.RemoveAt(at);
    }
}

} // namespace zen
