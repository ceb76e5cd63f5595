/*
 * Decides when to queue the introduction to the instances, and checks again when something that
 * held it back may have ended. OnStart runs OnCondition, which either queues a pop-up, gives up,
 * or sets the flag of the first obstacle it meets. The event handlers clear their flag and run
 * OnCondition again after a short delay. The queued pop-up ends in OnBeginTuto, which records the
 * step so that the introduction is shown once.
 */
#include "pve/scene/CheckInstanceMissionUtil.h"

#include "core/TEvent.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/SpecialMissionService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "tutorial/TutoManager.h"
#include "ui/view/ViewManager.h"

namespace zen {

void CheckInstanceMissionUtil::OnCreate() {
    // Leaves before a listener or the clean-up is registered, so there is nothing to undo.
    if (!InstanceMissionService::GetInstance()->HasPveInstance()) return GetNode()->Destroy();
    LoginService::GetInstance()->AddEventListener(LoginService::ON_ARMY_FIGHT_CHANGE,
                                                  {this, &CheckInstanceMissionUtil::OnArmyFightChange});
    BackFlowService::GetInstance()->AddEventListener(BackFlowService::ON_GET_BACKFLOWAWARD_SUCCESS,
                                                     {this, &CheckInstanceMissionUtil::OnBackFlowAward});
    BackFlowService::GetInstance()->AddEventListener(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_SUCCESS,
                                                     {this, &CheckInstanceMissionUtil::OnBackFlowAward});
    SpecialMissionService::GetInstance()->AddEventListener(SpecialMissionService::SPECIAL_MISSION_CHANGE,
                                                           {this, &CheckInstanceMissionUtil::OnSpecialMissionChange});
    BuildingService::GetInstance()->AddEventListener(BuildingService::ON_BUILDING_COMPLETE,
                                                     {this, &CheckInstanceMissionUtil::OnBuildingComplete});
    // The listeners are bound to this component and have to go with it. Each service is asked for
    // only if it still exists.
    AtDestroy([this] {
        if (LoginService::HasInstance()) LoginService::GetInstance()->ClearEvents(this);
        if (BackFlowService::HasInstance()) BackFlowService::GetInstance()->ClearEvents(this);
        if (SpecialMissionService::HasInstance()) SpecialMissionService::GetInstance()->ClearEvents(this);
        if (BuildingService::HasInstance()) BuildingService::GetInstance()->ClearEvents(this);
    });
}

void CheckInstanceMissionUtil::OnStart() { OnCondition(); }

void CheckInstanceMissionUtil::OnCondition() {
    const auto login = LoginService::GetInstance();
    if (login->IsInTutoGalaxy()) return;
    if (!TutoManager::IsTutoFinished()) return;
    // The obstacles are tested in a fixed order and the first one ends the check. If an army fight
    // and a back flow both hold, only m_CheckFightArmy is set; the army event then runs the check
    // again, and that run finds the back flow.
    if (const Ptr<DBArmyDesc>& army = login->Home()->army_info; army && army->city_army_fight_army != 0) {
        m_CheckFightArmy = true;
        return;
    }
    if (BackFlowService::HasInstance() && BackFlowService::GetInstance()->IsAnyBackFlow()) {
        m_CheckBackFlow = true;
        return;
    }
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->isInSpecialMission()) {
        m_CheckSpecialMission = true;
        return;
    }
    if (login->UserPosition()->k != login->BaseK()) return;
    const Ptr<BuildingBaseInfo> core = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(kCoreSlot);
    if (!core || core->status != 0) return;
    // Level 3 queues the introduction if its step is not set and the first instance is unlocked,
    // levels 4 to 6 queue OnBeginLevel, and any other level queues nothing.
    if (core->level == 3) {
        const Ptr<InstanceVO> first = InstanceConfProxy::GetInstance()->GetDataVOByID(Instance_ID);
        if (!InstanceMissionStepUtil::HasStep(Mission_ID) && first && first->IsUnLock()) {
            ViewManager::GetInstance()->SetPopUp({&CheckInstanceMissionUtil::OnBeginTuto, {}, kPopUpPriority});
        }
    } else if (core->level >= 4 && core->level <= 6) {
        ViewManager::GetInstance()->SetPopUp({&CheckInstanceMissionUtil::OnBeginLevel, core->level, kPopUpPriority});
    }
}

void CheckInstanceMissionUtil::OnBeginTuto(const Value&) {
    // Time may pass between queueing and opening, so the step and the scene are tested again. If
    // two checks queued the introduction, the second finds the step set.
    if (InstanceMissionStepUtil::HasStep(Mission_ID) || !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StationScene))
        return;
    DestroyAllPopupViewsCommand().Excute();
    InstanceStoryDialogView::Creat()->InitView(Story_ID);
    // Set after the dialog is made, so a call that the guard turned away leaves the offer open for
    // a later check.
    InstanceMissionStepUtil::SetStep(Mission_ID);
}

void CheckInstanceMissionUtil::OnArmyFightChange() {
    // Reads and clears the flag at once, so one blocked check leads to one new check, and events
    // that nobody waits for are ignored.
    if (!std::exchange(m_CheckFightArmy, false)) return;
    CheckLater();
}

void CheckInstanceMissionUtil::OnBackFlowAward() {
    if (!std::exchange(m_CheckBackFlow, false)) return;
    CheckLater();
}

void CheckInstanceMissionUtil::OnSpecialMissionChange() {
    if (!std::exchange(m_CheckSpecialMission, false)) return;
    CheckLater();
}

void CheckInstanceMissionUtil::OnBuildingComplete(const Ptr<BuildingBaseInfo>& building) {
    // Needs no flag, because a finished core may just have reached the level that OnCondition
    // looks for.
    if (building && building->pos == kCoreSlot) CheckLater();
}

} // namespace zen
