#include "engine/scene/ComponentType.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointClickChecker.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/StarCloudCamControl.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/views/GalaxyPointDetailPanel.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"

namespace zen {

void RegisterStarcloudComponents() {
    RegisterComponents<GalaxyManager, GalaxyPoint, GalaxyPointClickChecker, MouseManager, StarCloudCamControl,
                       StarCloudSession, GalaxyPointDetailPanel, GalaxyPointDetailPanelView>();
}

} // namespace zen
