#include "tutorial/scripts/TutoSteps.h"

#include "engine/scene/Scene.h"
#include "fleet/model/FleetManageService.h"
#include "startup/LevelNameEnum.h"

namespace zen::TutoSteps {

bool InGalaxy() { return Scene::ActiveName() == LevelNameEnum::GalaxyScene(); }
bool InStation() { return Scene::ActiveName() == LevelNameEnum::StationScene; }
bool InStarCloud() { return Scene::ActiveName() == LevelNameEnum::StarCloudScene; }

Ref<Node> Found(std::string_view path) { return Scene::Find(path); }

bool HasFleet() {
    const auto fleets = FleetManageService::Existing();
    return fleets && !fleets->getFleetList().Empty();
}

Ref<Node> World() { return Scene::FindWithTag("World"); }

} // namespace zen::TutoSteps
