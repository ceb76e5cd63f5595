/*
 * Registers the component types of the galaxy scenes with the engine, in three unconditional
 * calls. Both the plain types and their Mini counterparts are registered, so the result does not
 * depend on which scene is open. The includes supply the class declarations that the lists name,
 * and one header may supply several: CameraOrbit.h declares CameraOrbit, MoveCameara and
 * RotateCamForBrannoc.
 */
#include "galaxy/camera/CamControl.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/CameraOrbit.h"
#include "galaxy/camera/ChangeCamViewControler.h"
#include "galaxy/camera/MoveCameraToTarget.h"
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"
#include "galaxy/camera/RotateCamManager.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "galaxy/camera/ZoomControlerForMini.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/objects/GalaxyGrid.h"
#include "galaxy/objects/GalaxyObjectBuildingPosition.h"
#include "galaxy/objects/GalaxyObjectCity.h"
#include "galaxy/objects/GalaxyObjectCityMini.h"
#include "galaxy/objects/GalaxyObjectEvent.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "galaxy/objects/GalaxyObjectMiracle.h"
#include "galaxy/objects/GalaxyObjectPersonalBuilding.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarBelt.h"
#include "galaxy/objects/GalaxyObjectStarMini.h"
#include "galaxy/objects/GalaxyObjectUI.h"
#include "galaxy/objects/GalaxyObjectUnionBuilding.h"
#include "galaxy/objects/GalaxySolarStormEffect.h"
#include "galaxy/objects/ObjectPoolGalaxy.h"
#include "galaxy/objects/OutLineScale.h"
#include "galaxy/objects/StarBelt.h"
#include "galaxy/scene/FadeWhenZoom.h"
#include "galaxy/scene/GalaxyArrow.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "galaxy/scene/MouseManagerForGalaxy.h"
#include "galaxy/scene/MovingPath.h"
#include "galaxy/scene/SetSkyBox.h"
#include "galaxy/scene/SwitchUIWhenZoom.h"
#include "galaxy/scene/SwitchZoomUI.h"

namespace zen {

void RegisterGalaxyComponents() {
    // The camera classes are split between this call and the last one: CamControl, CamControler
    // and the zoom controllers stand here. Look through all three lists before adding a type,
    // since each type is named just once across them. A describing method is no condition for
    // being listed: CamControl has a static Describe, while CamControler has none.
    RegisterComponents<
        GalaxySession, GalaxyCreator, ZoomControler, ZoomControlerDis, ZoomControlerForMini, CamControler,
        WorldMoveDamp, RestrainBoundaryForGalaxy, MouseManagerForGalaxy, MouseManagerForGalaxyMini, FadeWhenZoom,
        GalaxyObjectUI, GalaxyOnClickEffect, GalaxyOnClickAni, GalaxyColliderControl, GalaxyObject, GalaxyObjectStar,
        GalaxyObjectCity, SwitchUIWhenZoom, GalaxyActiveOnZoon, SwitchZoomUI, GalaxyObjectStarBelt, GalaxyCircle,
        GalaxyCircleForEdge, GalaxyGrid, GalaxySolarStormEffect, GalaxyExploreEffect, DetectGalaxyEffManager,
        MoveToGalaxyObject, MoveToOwnCityWhenStart, MoveToOwnCityWhenStartMini, MovingPath, MoveForwardIndicator,
        GalaxyArrow, ArrowManager, StarBelt, CircularOrbit, RingEffect, CamControl, GalaxyObjectFightArea,
        FightAreaCircle, PvPOpenScript, GalaxyObjectSource, GalaxyObjectSourceMini, CombineSourceStone,
        GalaxyObjectMiracle, GalaxyObjectMiracleMini, GalaxyObjectEventChecker, GalaxyObjectStarEvent,
        GalaxyObjectSourceEvent, GalaxyObjectMonsterEvent, GalaxyObjectBuildingEvent, GalaxyObjectStarMini,
        GalaxyObjectStarBeltMini, GalaxyObjectCityMini, GalaxyObjectFightAreaMini>();
    // Building types, with their effects and hit points, share this call with the outline, the
    // object pool and the sky box.
    RegisterComponents<GalaxyObjectUnionBuilding, GalaxyObjectUnionBuildingMini, GalaxyObjectPersonalBuilding,
                       GalaxyObjectBuildingPosition, GalaxyBuildingEffect, GalaxyBuildingBuildEffect,
                       GalaxyBuildingHitPoint, OutLineScale, ObjectPoolGalaxy, SetSkyBox>();
    // The spelling has to match the class exactly, as with MoveCameara, so renaming a class means
    // changing its entry here too.
    RegisterComponents<MoveCameraToTarget, RotateCamManager, ChangeCamViewControler, MoveWithMainCam, MoveCameara,
                       CameraOrbit, RotateCamForBrannoc>();
}

} // namespace zen
