#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void RegisterGalaxyWiring() {
    LevelNameEnum::SetFlatGalaxyCheck([] { return GalaxySession::isMiniGalaxyScene(); });
    LoginService::AddLoginStep(30, "GalaxyCreator", [] { GalaxyCreator::showPlayersGalaxyIfNone(); });
}

} // namespace zen
