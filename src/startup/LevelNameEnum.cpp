#include "startup/LevelNameEnum.h"

#include "engine/scene/Scene.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {

std::string LevelNameEnum::GalaxyScene() {
    return GalaxySession::isMiniGalaxyScene() ? _GalaxySceneMini : _GalaxyScene;
}

const std::string& LevelNameEnum::ActiveSceneName() { return Scene::ActiveName(); }

} // namespace zen
