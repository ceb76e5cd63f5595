/*
 * Hands startup and login their callbacks into the galaxy: the flat-scene check, the pool filler
 * and login step 30, which shows the player's galaxy if none is shown.
 */
#include "galaxy/objects/ObjectPoolGalaxy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/LoadFirstABs.h"

namespace zen {

void RegisterGalaxyWiring() {
    LevelNameEnum::SetFlatGalaxyCheck([] { return GalaxySession::isMiniGalaxyScene(); });
    LoadFirstABs::SetPoolFilling(&ObjectPoolGalaxy::create);
    LoginService::AddLoginStep(30, "GalaxyCreator", [] { GalaxyCreator::showPlayersGalaxyIfNone(); });
}

} // namespace zen
