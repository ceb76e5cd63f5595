/*
 * Puts the lesson scripts into the scenes that hold them and opens the prompts that follow the
 * jump out of the tutorial galaxy. The manager outlives scene changes, and each scene load runs
 * through its two handlers, one for scripts and the star cloud, one for the galaxy. Which lessons
 * are done is read from the login's step_list every time, so the only state kept here is isHoldOn,
 * raised by the jump event and read when the star cloud loads.
 */
#include "tutorial/TutoManager.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/scripts/AccountTuto.h"
#include "tutorial/scripts/CoreTuto.h"
#include "tutorial/scripts/DispatchTuto.h"
#include "tutorial/scripts/GalaxyTutos.h"
#include "tutorial/scripts/InstanceTuto.h"
#include "tutorial/scripts/LeaveTutoGalaxy.h"
#include "tutorial/scripts/QuickHintTutos.h"
#include "tutorial/scripts/RenameTuto.h"
#include "tutorial/scripts/RepairTuto.h"
#include "tutorial/scripts/RewardTuto.h"
#include "tutorial/scripts/SideTutos.h"
#include "tutorial/scripts/StationTutos.h"
#include "tutorial/scripts/Tuto1.h"
#include "tutorial/views/JumpFinishTutoView.h"

namespace zen {
namespace {

using Place = void (*)(const Ref<Node>&);

// Gives each script type a plain function of the same signature, which lets one constant table
// hold them all.
template <class Script>
void Add(const Ref<Node>& node) {
    node->AddComponent<Script>();
}

/// The lessons that stand in every scene until they are done.
constexpr std::pair<int, Place> kScripts[] = {
    {1, &Add<Tuto1>},   {2, &Add<Tuto2>},   {3, &Add<Tuto3>},   {4, &Add<Tuto4>},   {5, &Add<Tuto5>},
    {6, &Add<Tuto6>},   {7, &Add<Tuto7>},   {8, &Add<Tuto8>},   {9, &Add<Tuto9>},   {10, &Add<Tuto10>},
    {11, &Add<Tuto11>}, {12, &Add<Tuto12>}, {13, &Add<Tuto13>}, {14, &Add<Tuto14>}, {15, &Add<Tuto15>},
    {16, &Add<Tuto16>}, {17, &Add<Tuto17>}, {18, &Add<Tuto18>}, {19, &Add<Tuto19>}, {20, &Add<Tuto20>},
    {23, &Add<Tuto23>}, {25, &Add<Tuto25>}, {26, &Add<Tuto26>}, {27, &Add<Tuto27>}, {28, &Add<Tuto28>},
};

bool HoldsScripts(const std::string& scene) {
    return scene == LevelNameEnum::StationScene || scene == LevelNameEnum::_GalaxyScene ||
           scene == LevelNameEnum::_GalaxySceneMini || scene == LevelNameEnum::StarCloudScene;
}

bool InGalaxy(const std::string& scene) {
    return scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini;
}

} // namespace

// Also false before login, so a caller cannot tell an unfinished tutorial from one whose record is
// not there yet.
bool TutoManager::IsTutoFinished() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && login->BaseInfo()->step_list.Contains(kLastNewPlayerTuto);
}

void TutoManager::PlaceScripts() {
    const auto login = LoginService::Existing();
    if (!GameConfig::enableTuto || !login || !login->IsLogined()) return;
    const List<int>& done = login->BaseInfo()->step_list;
    for (const auto& [id, place] : kScripts) {
        const std::string name = fmt::format("Tuto{}", id);
        // A recorded lesson is not placed again, and one whose node already stands in the scene is
        // not doubled, so repeated calls are harmless.
        if (done.Contains(id) || Scene::Find(name)) continue;
        // The node must carry the very name searched for above, such as Tuto5, or the next call
        // would add a second one.
        place(Node::Create(name));
    }
}

void TutoManager::OnCreate() {
    // The manager that came first stays; a later one destroys its own node.
    if (Existing() && Existing() != this) {
        GetNode()->Destroy();
    } else {
        ClaimInstance();
    }
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_TUTO_JUMP, {this, &TutoManager::OnTutoJump});
}

void TutoManager::OnStart() {
    Scene::OnLoaded().Add({this, &TutoManager::OnStarCloudLoaded});
    Scene::OnLoaded().Add({this, &TutoManager::OnGalaxyLoaded});
    GetNode()->KeepAcrossScenes();
}

void TutoManager::OnDestroy() {
    // Takes off both load handlers at once, as they were added with the same target.
    Scene::OnLoaded().RemoveTarget(this);
    if (const auto galaxy = GalaxyService::Existing()) {
        galaxy->RemoveEventListener(GalaxyService::ON_TUTO_JUMP, {this, &TutoManager::OnTutoJump});
    }
}

void TutoManager::OnTutoJump() { isHoldOn = true; }

void TutoManager::OnStarCloudLoaded(const std::string& scene) {
    if (HoldsScripts(scene)) PlaceScripts();
    // The jump event only raises the flag; the prompt waits until the star cloud is the scene that
    // has loaded.
    if (scene == LevelNameEnum::StarCloudScene && isHoldOn) {
        JumpFinishTutoView::create();
    }
}

void TutoManager::OnGalaxyLoaded(const std::string& scene) {
    if (!InGalaxy(scene)) return;
    const auto login = LoginService::GetInstance();
    // Lesson 24 has no entry in kScripts. Until it is recorded, this prompt opens on each load of
    // a galaxy scene outside the tutorial galaxy.
    if (login->IsLogined() && !login->BaseInfo()->step_list.Contains(24) && !login->IsInTutoGalaxy()) {
        JumpFinishTutoGalaxyView::create();
    }
}

} // namespace zen
