/*
 * Registers the component classes of the star cloud and the server map with the engine's component
 * system. It holds no state and no logic: one function passes the classes as template arguments in
 * three calls, and the includes supply their definitions. A component class added to this module
 * has to be named in one of the lists to be registered here.
 */
#include "engine/scene/ComponentType.h"
#include "starcloud/fleets/RefreshInstanceOutArmyManager.h"
#include "starcloud/fleets/RefreshStarCloudOutArmyManager.h"
#include "starcloud/fleets/StarCloudObjectArmy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointClickChecker.h"
#include "starcloud/scene/GalaxyPointGlobalView.h"
#include "starcloud/scene/GalaxySwitchBtn.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/SetStarCloudBg.h"
#include "starcloud/scene/StarCloudBgGraphic.h"
#include "starcloud/scene/StarCloudCamControl.h"
#include "starcloud/scene/StarCloudObjectScale.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/servermap/ServerBoomStoryView.h"
#include "starcloud/servermap/ServerListPanel.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/servermap/ServerMapPointNew.h"
#include "starcloud/servermap/ServerMapView.h"
#include "starcloud/servermap/SetStarWithServerBoom.h"
#include "starcloud/territory/InfluenceManager.h"
#include "starcloud/territory/StarCloudUnionIconManager.h"
#include "starcloud/views/GalaxyPointDetailPanel.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"
#include "starcloud/views/GalaxyPointPVPView.h"
#include "starcloud/views/GalaxyPointShipPanel.h"
#include "starcloud/views/PvpGalaxyPointView.h"
#include "starcloud/views/StarCloudCutlineView.h"
#include "starcloud/views/StartCloudPanel.h"

namespace zen {

void RegisterStarcloudComponents() {
    // Galaxy views, camera, background and fleets. The two instance fleet managers derive from the
    // two star cloud ones, yet each of the four is listed, because each has a Describe of its own:
    // the instance versions bind a template field there, the star cloud versions bind nothing.
    RegisterComponents<GalaxyManager, GalaxyPoint, GalaxyPointClickChecker, MouseManager, StarCloudCamControl,
                       StarCloudSession, GalaxyPointDetailPanel, GalaxyPointDetailPanelView, SwitchFromPvPAndNormal,
                       GalaxySwitchBtn, SetStarCloudBg, StarCloudBgGraphic, PvpStarCloudBgGraphic, StartCloudPanel,
                       StarCloudCutlineView, ZhenChaTipsView, StarCloudObjectArmy, RefreshStarCloudOutArmyManager,
                       RefreshStarCloudSourceArmyManager, GalaxyPointShipPanel, GalaxyPointResPanel, GalaxyPointPVPView,
                       PvpGalaxyPointView, GalaxyPointGlobalView, StarCloudObjectScale, RefreshInstanceOutArmyManager,
                       RefreshInstanceSourceArmyManager>();
    // Influence, union icons and the server boom story, together with the server list.
    RegisterComponents<InfluenceManager, StarCloudUnionIconManager, StarCloudObjectUnionIcon, SetStarWithServerBoom,
                       ServerBoomStoryManager, ServerBoomStoryView, ServerListPanel, ServerRender>();
    // The server map with its manager, points, cameras and panels.
    RegisterComponents<ServerMapManager, ServerMapPointNew, ServerMapLookAtCamera, ServerMapCamera, ServerMapCameraMove,
                       ServerMapMainView, ServerMapPanel, ServerMapView, ServerInfoPanel>();
}

} // namespace zen
