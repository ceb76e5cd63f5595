/*
 * Fires scripted story events in the station as missions change. OnStart gathers the events of the
 * running missions and, after a delay, fires those without a condition; the mission handlers match
 * the others by condition number and parameters in Fire. A match goes to OnEventResult, which
 * waits out the event's delay, and then to RunResults, which inserts chat messages, opens views
 * and adds or removes effects.
 */
#include "pve/scene/StationTriggerChecker.h"

#include "core/DelayCall.h"
#include "core/TEvent.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceEffctManager.h"
#include "pve/tables/StationEventProxy.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "pve/views/InstanceStoryView.h"
#include "social/model/ChatService.h"

namespace zen {
namespace {

// Keeps the low 32 bits and reads them as signed: 4294967297 becomes 1, and 4294967295 becomes -1.
int Low(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

} // namespace

void StationTriggerChecker::OnCreate() {
    const auto missions = InstanceMissionService::GetInstance();
    // Without instance data no handler is attached, because OnCheckHowManyEvent reads that data
    // without a test.
    if (!missions->HasPveInstance()) return;
    missions->Listen(InstanceMissionService::OnMissionProgress, {this, &StationTriggerChecker::OnMissionProgress});
    missions->Listen(InstanceMissionService::OnMissionAward, {this, &StationTriggerChecker::OnMissionAward});
    missions->Listen(InstanceMissionService::OnMissionFail, {this, &StationTriggerChecker::OnMissionFail});
    missions->Listen(InstanceMissionService::OnMissionStart, {this, &StationTriggerChecker::OnMissionStart});
}

void StationTriggerChecker::OnStart() {
    if (!InstanceMissionService::GetInstance()->HasPveInstance()) return;
    OnCheckHowManyEvent();
    Reschedule(kCheckDelay, &StationTriggerChecker::OnCheckCondition);
}

void StationTriggerChecker::OnCheckHowManyEvent() {
    // Starts from an empty list, so a repeated call adds no duplicates and the events of missions
    // that no longer run drop out.
    EventVOList = {};
    for (const Ptr<PveInstance>& instance : InstanceMissionService::GetInstance()->PveInstance()->pve_ins_list) {
        for (const Ptr<PveMission>& mission : instance->pve_current_mission) {
            if (const auto trigger = StationTriggerProxy::GetInstance()->GetStationTriggerVOByID(mission->mission_id))
                EventVOList.AddRange(trigger->EventVOList());
        }
    }
}

// Scheduled by OnStart alone. The rebuilds after an award or a start do not lead here, so they do
// not fire events without a condition again.
void StationTriggerChecker::OnCheckCondition() {
    for (const Ptr<StationEventVO>& event : EventVOList) {
        if (event->ConditionList.Empty()) OnEventResult(event);
    }
}

// Compares the first entry of each condition list only. The value p0 is a further test that must
// match exactly: progress of mission 12 to 3 fires an event with condition 25 and parameters 3 and
// 12, in that order, while progress to 4 does not. Events without a condition are left to
// OnCheckCondition.
void StationTriggerChecker::Fire(const List<Ptr<StationEventVO>>& events, int condition, int64_t p1,
                                 std::optional<int64_t> p0) {
    for (const Ptr<StationEventVO>& event : events) {
        if (event->ConditionList.Empty() || event->ConditionList[0] != condition) continue;
        if (event->ConditionParam1.Empty() || event->ConditionParam1[0] != p1) continue;
        if (p0 && (event->ConditionParam0.Empty() || event->ConditionParam0[0] != *p0)) continue;
        OnEventResult(event);
    }
}

void StationTriggerChecker::OnMissionProgress(const Ptr<PveMission>& progress) {
    if (progress) Fire(EventVOList, 25, progress->mission_id, progress->mission_value);
}

void StationTriggerChecker::OnMissionAward(const Ptr<CmdRspPveMissionAward>& award) {
    if (!award) return;
    // Must come before the rebuild, which drops the mission's events once it is no longer among
    // the running ones.
    Fire(EventVOList, 26, award->mission_id);
    Reschedule(kCheckDelay, &StationTriggerChecker::OnCheckHowManyEvent);
}

void StationTriggerChecker::OnMissionFail(int mission) { Fire(EventVOList, 27, mission); }

void StationTriggerChecker::OnMissionStart(int id) {
    OnCheckHowManyEvent();
    // Takes the events from the mission's own trigger, so firing does not depend on whether the
    // rebuilt list already holds them.
    if (const auto trigger = StationTriggerProxy::GetInstance()->GetStationTriggerVOByID(id))
        Fire(trigger->EventVOList(), 44, id);
}

void StationTriggerChecker::OnEventResult(const Ptr<StationEventVO>& vo) {
    // Captures the row and not the checker, so the delayed run does not need the checker to be
    // alive.
    DelayCall::Call([vo](const Value&) { RunResults(*vo); }, float(vo->DelayTime));
}

void StationTriggerChecker::RunResults(const StationEventVO& vo) {
    // The lists run side by side, with result i taking entry i of each. With results 1, 11 and 12
    // but only two entries in one parameter list, 1 and 11 run and 12 does not.
    for (int i = 0; i < vo.ResultID.Count(); ++i) {
        // A result without all its parameters ends the run.
        if (i >= vo.ResultParam0.Count() || i >= vo.ResultParam1.Count() || i >= vo.ResultParam2.Count()) return;
        const int64_t p0 = vo.ResultParam0[i], p1 = vo.ResultParam1[i], p2 = vo.ResultParam2[i];
        switch (vo.ResultID[i]) {
        case 1:
            if (ChatService::HasInstance()) ChatService::GetInstance()->InsertLocalMsg(Low(p0));
            break;
        case 2:
            if (InstanceEventManager::HasInstance())
                InstanceEventManager::GetInstance()->OnOpenSpecialInstanceEventView(Low(p0), p1, p2);
            break;
        case 3: InstanceStoryDialogView::Creat()->InitView(Low(p0)); break;
        case 4: InstanceStoryView::Creat()->InitView(Low(p0)); break;
        case 11:
            if (InstanceEffctManager::HasInstance())
                InstanceEffctManager::GetInstance()->AddEffForStation(Low(p0), float(p1), GetKey(p0, 0));
            break;
        case 12:
            // The key has to be built just as in result 11, or the effect added there would not be
            // found.
            if (InstanceEffctManager::HasInstance()) InstanceEffctManager::GetInstance()->OnRemoveEffct(GetKey(p0, 0));
            break;
        default: break;
        }
    }
}

} // namespace zen
