/*
 * Picks the galaxy scene's name by asking a check that is installed from outside.
 */
#include "startup/LevelNameEnum.h"

#include "engine/scene/Scene.h"

namespace zen {
namespace {

std::atomic<bool (*)()> g_IsFlat = nullptr;

} // namespace

std::string LevelNameEnum::GalaxyScene() { return std::string(GalaxySceneName()); }

std::string_view LevelNameEnum::GalaxySceneName() {
    // Loaded once, so the pointer tested is the one called; with none set, the 3D scene is the
    // answer.
    const auto isFlat = g_IsFlat.load();
    return isFlat && isFlat() ? _GalaxySceneMini : _GalaxyScene;
}

void LevelNameEnum::SetFlatGalaxyCheck(bool (*isFlat)()) { g_IsFlat = isFlat; }

const std::string& LevelNameEnum::ActiveSceneName() { return Scene::ActiveName(); }

} // namespace zen
