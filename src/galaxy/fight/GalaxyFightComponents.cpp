#include "galaxy/fight/BoatExplodeEffect.h"
#include "galaxy/fight/BoatFightBoat.h"
#include "galaxy/fight/FightResultDispatcher.h"
#include "galaxy/fight/MovingBullet.h"

namespace zen {

void RegisterGalaxyFightComponents() {
    RegisterComponents<FirePoint, BaseBullet, MovingBullet, MovingCurveBullet, LaserBullet, MissileBullet, UAVBullet,
                       BoatFightBoat, BoatExplodeEffect, FightResultDispatcher>();
}

} // namespace zen
