/*
 * Hands the component types of the galaxy map's fleets, from ships and rings to fights and
 * effects, to the engine in one call.
 */
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/fleet/GalaxyObjectArmyInHyper.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/fleet/TrailControler.h"
#include "galaxy/fleet/WrapSpeedEffect.h"

namespace zen {

void RegisterGalaxyFleetComponents() {
    // Classes with empty bodies belong here too: GalaxyBoatPosDelegate has no members, yet
    // GalaxyObjectArmy finds its formation places by that type. ICanbeHit is left out, being a
    // plain interface that does not derive from Component.
    RegisterComponents<GalaxyFightTarget, GalaxyBoatPosDelegate, BoatRotateWhenTurn, BoatContainer, BoatHead,
                       ShieldEffect, GalaxyObjectArmy, GalaxyObjectArmyMini, GalaxyObjectArmyCircle,
                       GalaxyObjectArmyFight, GalaxyObjectArmyFightMini, RefreshGalaxyArmyManager,
                       GalaxyObjectArmyInHyper, RefreshGalaxyArmyForHyperManager, GalaxyObjectArmyBuff,
                       GalaxyObjectArmyBuffMini, GalaxyFollowingArmy, HideUIWhenOutOfCam, ListenQusu, WrapSpeedEffect,
                       WrapSpeedEffect2, ListenTelport, TelportEffect, MiningEffect, ExploreEffect, TrailControler>();
}

} // namespace zen
