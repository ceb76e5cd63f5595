#include "engine/scene/ComponentType.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointClickChecker.h"
#include "starcloud/scene/GalaxySwitchBtn.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/SetStarCloudBg.h"
#include "starcloud/scene/StarCloudBgGraphic.h"
#include "starcloud/scene/StarCloudCamControl.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/views/GalaxyPointDetailPanel.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"

namespace zen {

void RegisterStarcloudComponents() {
    RegisterComponents<GalaxyManager, GalaxyPoint, GalaxyPointClickChecker, MouseManager, StarCloudCamControl,
                       StarCloudSession, GalaxyPointDetailPanel, GalaxyPointDetailPanelView, SwitchFromPvPAndNormal,
                       GalaxySwitchBtn, SetStarCloudBg, StarCloudBgGraphic, PvpStarCloudBgGraphic>();
}

} // namespace zen
