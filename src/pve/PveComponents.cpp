/*
 * Hands the component types of the instance missions to the engine's registration in a single
 * call. The types travel as template arguments, so there is no object to create, no state to keep
 * and no order to follow inside this code.
 */
#include "engine/scene/ComponentType.h"
#include "pve/model/InstanceEventService.h"
#include "pve/scene/CheckInstanceMissionUtil.h"
#include "pve/scene/GalaxyPveEvent.h"
#include "pve/scene/InstanceEffctManager.h"
#include "pve/scene/InstanceEntranceEffect.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/InstanceMissionMainBG.h"
#include "pve/scene/InstanceMissionStage.h"
#include "pve/scene/MarkTargetManager.h"
#include "pve/scene/StationTriggerChecker.h"
#include "pve/views/InstanceCloudObjectArmy.h"
#include "pve/views/InstanceDialogSpecialPanel.h"
#include "pve/views/InstanceGalaxyView.h"
#include "pve/views/InstanceMissionAwardView.h"
#include "pve/views/InstanceMissionInfoPanel.h"
#include "pve/views/InstanceMissionInfoView.h"
#include "pve/views/InstanceMissionMainView.h"
#include "pve/views/InstanceMovingPath.h"
#include "pve/views/InstancePanel.h"
#include "pve/views/InstanceSettlementView.h"
#include "pve/views/InstanceSpecialDialogView.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "pve/views/InstanceStoryView.h"
#include "pve/views/MissionInstanceRender.h"
#include "pve/views/PveMissionTimingAlert.h"
#include "pve/views/StoryChoiceRender.h"

namespace zen {

void RegisterPveComponents() {
    // A new component has to be named in this list, and its header included above, because a
    // template argument must at least be declared. Some types, DialogPanelCue and
    // InstanceFleetEffct among them, have no include of their own name and come in with another
    // type's header. InstanceEventManager is one more: its header is that of the event service,
    // which is why a model header stands among the scene and view ones.
    RegisterComponents<
        CheckInstanceMissionUtil, InstanceEventManager, InstanceEntranceEffect, InstanceMission, InstanceMissionMainBG,
        InstanceMissionStage, InstanceMissionObject, InstanceMissionObjectControler, InstanceMissionInfoPanel,
        InstanceMissionInfoView, InstanceMissionMainView, InstanceStoryDialogView, InstanceStoryView,
        InstanceDialogSpecialPanel, DialogPanelCue, InstanceCloudObjectArmy, InstanceMovingPath, MissionInstanceRender,
        StoryChoiceRender, InstanceEffctManager, InstanceFleetEffct, InstanceStarEffct, InstanceTransportEffct,
        MarkTargetManager, MarkEffct, InstanceSpecialDialogView, InstanceStarMapEffView, InstanceSettlementView,
        InstanceSettlementAwardRender, InstanceSettlementUnlockRender, InstanceMissionAwardView, InstanceCoreAwardView,
        InstancePanel, InstanceMissionRender, GalaxyPveEvent, PveMissionTimingAlert, StationTriggerChecker,
        InstanceGalaxyView, InstanceGalaxyViewItems, InstanceGalaxyViewItem>();
}

} // namespace zen
