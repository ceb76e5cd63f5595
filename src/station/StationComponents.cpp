/*
 * Passes the component types of the station's scene to RegisterComponents, 26 of them spread over
 * seven calls. The types are template arguments, so the headers included here have to declare what
 * the lists name, and a type that is renamed or removed elsewhere stops this code from compiling.
 */
#include "station/scene/BaseBuildingModel.h"
#include "station/scene/BaseBuildingRender.h"
#include "station/scene/BuildingBuildPosDelegate.h"
#include "station/scene/BuildingUtil.h"
#include "station/scene/BuildingWorkEffect.h"
#include "station/scene/CameraMove.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "station/scene/StationArmy.h"
#include "station/scene/StationArmyFollower.h"
#include "station/scene/StationCameraManager.h"
#include "station/scene/StationFaceCamera.h"
#include "station/scene/StationGlobalCanvasDelegate.h"
#include "station/scene/StationIndicator.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationMiniMap.h"
#include "station/scene/StationMovingAvatar.h"
#include "station/scene/StationUpgradeUtil.h"
#include "station/scene/StationUtil.h"

namespace zen {

// A new station component has to be added to one of these lists by hand, together with its header;
// defining the class does not enter it here.
void RegisterStationComponents() {
    RegisterComponents<StationManager, CameraMove, StationCameraManager, StationUpgradeUtil>();
    RegisterComponents<BaseBuildingUtil, BuildingUtil, SpecialBuildingUtil, StationUtil>();
    RegisterComponents<BaseBuildingModel, BuildingModel, StationModel, BuildingBuildPosDelegate, WorkerEffect>();
    RegisterComponents<StationGlobalCanvasDelegate, StationIndicator, StationFaceCamera, StationMiniMap>();
    RegisterComponents<ShowBuildingModelUtil, BuildingWorkEffect, BaseBuildingRender>();
    RegisterComponents<StationArmyManager, StationArmy>();
    RegisterComponents<StationArmyFollower, LoadEngineeringShipForStationScene, StationMovingAvatar,
                       StationMovingPath>();
}

} // namespace zen
