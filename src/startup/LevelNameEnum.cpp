#include "startup/LevelNameEnum.h"

#include "engine/scene/Scene.h"

namespace zen {

std::string LevelNameEnum::GalaxyScene() {
    // TODO(galaxy): if (GalaxySession::isMiniGalaxyScene) return _GalaxySceneMini;
    return _GalaxyScene;
}

const std::string& LevelNameEnum::ActiveSceneName() { return Scene::ActiveName(); }

} // namespace zen
