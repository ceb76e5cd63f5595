#include "missions/command/HandleMissionGotoCommand.h"
#include "missions/views/MissionPanel.h"
#include "missions/views/MissionView.h"

namespace zen {

void RegisterMissionsComponents() {
    RegisterComponents<MissionPanel, MissionPanelTextEffect, MainMenuSpecialMissionPanel>();
    RegisterComponents<HandleMissionGotoCommand>();
    RegisterComponents<MissionView, MissionRender, MissionInfoView, MissionAwardRender, MissionDescriptionPanel>();
}

} // namespace zen
