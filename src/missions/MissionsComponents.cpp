/*
 * Hands the component classes of the mission windows to RegisterComponents, grouped by the window
 * they serve. It holds no state and tests no condition: the one function is a plain run of calls.
 */
#include "missions/command/HandleMissionGotoCommand.h"
#include "missions/views/MissionPanel.h"
#include "missions/views/MissionView.h"
#include "missions/views/achieve/AchieveView.h"
#include "missions/views/backflow/BackFlowGuidView.h"
#include "missions/views/backflow/BackFlowLargeView.h"
#include "missions/views/daily/DailyActivityRewardRender.h"
#include "missions/views/daily/DailyAttendanceView.h"
#include "missions/views/daily/DailySignPanel.h"
#include "missions/views/daily/DailyStationCanvas.h"
#include "missions/views/daily/DailyTaskView.h"
#include "missions/views/daily/StationPanel.h"
#include "missions/views/special/SpecialMissionView.h"

namespace zen {

void RegisterMissionsComponents() {
    RegisterComponents<MissionPanel, MissionPanelTextEffect, MainMenuSpecialMissionPanel>();
    // Not a view, but a component all the same: its Excute attaches it to a fresh node with
    // AddComponent and its work starts in OnStart.
    RegisterComponents<HandleMissionGotoCommand>();
    RegisterComponents<MissionView, MissionRender, MissionInfoView, MissionAwardRender, MissionDescriptionPanel>();
    RegisterComponents<DailyTaskView, DailyTaskRender, DailyTaskSubRender, DailyTaskAwardRender,
                       DailyActivityRewardRender>();
    RegisterComponents<DailyAttendanceView, DailyAttendanceRender, DailySignPanel, StationPanel, DailyStationCanvas>();
    RegisterComponents<SpecialMissionView, SpecialMissionAwardRender, SpecialMissionClickAlertPanel,
                       SpecialMissionHelpAlertView, SMHAVRender>();
    RegisterComponents<AchieveView, AchieveRender, AchieveAwardRender>();
    // BackFlowManager stands among the views here because it is registered with the return windows
    // it belongs to.
    RegisterComponents<BackFlowLargeView, BackFlowLargeListRender, BackFlowLargeMissionRender, BackFlowLargeAwardRender,
                       BackFlowManager, BackFlowGuidView>();
}

} // namespace zen
