/*
 * Hands the component classes of the galaxy fight, from bullets and boats to panel rows, to
 * RegisterComponents in a single call. Base types stand before the types built on them: BaseBullet
 * before MovingBullet, MovingBullet before MovingCurveBullet, and GalaxyObjectBuildingFight before
 * GalaxyObjectBuildingFightMini.
 */
#include "galaxy/fight/BoatExplodeEffect.h"
#include "galaxy/fight/BoatFightBoat.h"
#include "galaxy/fight/FightLoseList.h"
#include "galaxy/fight/FightResultDispatcher.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/fight/FightUnitRender.h"
#include "galaxy/fight/GalaxyMiniFightIconRender.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/fight/MovingBullet.h"
#include "galaxy/fight/SimpleVListForFightUnit.h"

namespace zen {

void RegisterGalaxyFightComponents() {
    RegisterComponents<FirePoint, BaseBullet, MovingBullet, MovingCurveBullet, LaserBullet, MissileBullet, UAVBullet,
                       BoatFightBoat, BoatExplodeEffect, FightResultDispatcher, FightUI, FightInComingView,
                       FightUIBackBtn, SimpleVListForFightUnit, MultipleLineLifeBar, FightUnitRender, FightLoseList,
                       UnitLoseRender, GalaxyObjectBuildingFight, GalaxyObjectBuildingFightMini,
                       GalaxyMiniFightIconRender>();
}

} // namespace zen
