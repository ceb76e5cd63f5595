/*
 * Waits for a map object to be drawn, then points the player to it. Create stores the target and
 * its place, OnStart launches the Searching task, and each pass of GuideStart picks a Find method
 * by the target's type. The first match ends the search through Found, which calls CreateIndicator
 * after a short pause. The guide destroys itself after placing the pointer, when time runs out or
 * when the found object is gone. That clears g_Instance, without which Create would drop later
 * requests.
 */
#include "tutorial/idle/IdleGuide.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/scene/TutoIndicator.h"

namespace zen {
namespace {

constexpr char kFleetPart[] = "squard";
constexpr char kBodyPart[] = "graphic";

// True only while the galaxy scene is active and the opened star node has this index, so nothing
// is searched in another galaxy or before one is open.
bool ShowsGalaxy(int s) {
    const Ptr<StarNode>& open = GalaxyCreator::currentStarNode();
    return Scene::ActiveName() == LevelNameEnum::GalaxyScene() && open && open->index() == s;
}

} // namespace

void IdleGuide::Create(const Value& target, int k, int s) {
    if (g_Instance) return;
    const Ref<IdleGuide> guide = Instantiate<IdleGuide>(kTemplate);
    guide->Guide_Target = target;
    guide->k = k;
    guide->s = s;
    guide->GetNode()->SetPosition({});
}

void IdleGuide::OnCreate() { g_Instance = this; }

void IdleGuide::OnStart() {
    GetNode()->KeepAcrossScenes();
    StartTimer();
}

void IdleGuide::OnDestroy() {
    if (g_Instance == this) g_Instance = {};
    StopTiemr();
}

void IdleGuide::StartTimer() {
    StopTiemr();
    Timer = StartTask(Searching());
}

void IdleGuide::StopTiemr() { Timer.Stop(); }

Task IdleGuide::Searching() {
    while (true) {
        // With 0.2 seconds a pass and a liveTime of 8, this allows about 40 passes. Passes spent
        // outside the target galaxy count too, and StartTimer does not reset alreadyTime.
        if (alreadyTime >= liveTime) {
            DestroySelf();
            co_return;
        }
        GuideStart();
        co_await Wait::Seconds(kStepSeconds);
        alreadyTime += kStepSeconds;
    }
}

void IdleGuide::GuideStart() {
    if (!ShowsGalaxy(s)) return;
    // The root is looked up again on each pass until it exists, then kept for the later ones.
    if (!xcz) xcz = Scene::FindWithTag("World");
    if (!xcz) return;
    Ref<Node> target;
    if (Guide_Target.Is<ArmyShowInfo>()) {
        target = FindArmy();
    } else if (Guide_Target.Is<MapSouceNode>()) {
        target = FindSource();
    } else if (Guide_Target.Is<StarVO>()) {
        target = FindStar();
    }
    if (target) Found(target);
}

Ref<Node> IdleGuide::FindArmy() {
    if (!_RefreshGalaxyArmyManager) {
        _RefreshGalaxyArmyManager = xcz->GetComponent<RefreshGalaxyArmyManager>();
        if (!_RefreshGalaxyArmyManager) return {};
        // The manager is told of the target fleet once, when it is first found; later passes only
        // read its object list.
        _RefreshGalaxyArmyManager->guideArmyIndex = GetGuideArmyIndex();
    }
    const std::string index = GetGuideArmyIndex();
    for (const Ref<Node>& object : _RefreshGalaxyArmyManager->getArmyObjectList()) {
        const auto army = object ? object->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
        if (!army || !army->data() || army->data()->index != index) continue;
        // A matching fleet without this child does not end the loop; if no other object fits, the
        // next pass tries again.
        if (const Ref<Node> squad = object->Find(kFleetPart)) return squad;
    }
    return {};
}

Ref<Node> IdleGuide::FindSource() {
    const Ptr<Position> place = GetGuideSourcePos();
    if (!_RefreshGalaxyObjectManager) {
        _RefreshGalaxyObjectManager = xcz->GetComponent<RefreshGalaxyObjectManager>();
        if (!_RefreshGalaxyObjectManager) return {};
        // Handed over even when it is null; only afterwards does a missing place end the pass.
        _RefreshGalaxyObjectManager->guideSourcePos = place;
    }
    if (!place) return {};
    for (const Ref<Node>& object : _RefreshGalaxyObjectManager->getMapObjectList()) {
        const auto cell = object ? object->GetComponent<GalaxyObjectBase>() : Ref<GalaxyObjectBase>();
        const Ptr<MapSouceNode> node = cell && cell->data() ? cell->data()->sourceInfo() : nullptr;
        if (!node || !node->position || !IsOnePosition(*node->position, *place)) continue;
        if (const Ref<Node> body = object->Find(kBodyPart)) return body;
    }
    return {};
}

Ref<Node> IdleGuide::FindStar() {
    if (!_GalaxyCreator) _GalaxyCreator = xcz->GetComponent<GalaxyCreator>();
    if (!_GalaxyCreator) return {};
    // Stars are matched by name, unlike fleets, which go by index, and resource nodes, which go by
    // position.
    const std::string& name = Guide_Target.As<StarVO>()->name;
    for (const Ref<Node>& object : _GalaxyCreator->starObjects) {
        const auto star = object ? object->GetComponent<GalaxyObjectStar>() : Ref<GalaxyObjectStar>();
        if (!star || !star->getStarVO() || star->getStarVO()->name != name) continue;
        if (const Ref<Node> body = object->Find(kBodyPart)) return body;
    }
    return {};
}

void IdleGuide::Found(const Ref<Node>& target) {
    // Ending the search also ends the time limit, which only Searching checks, so the guide cannot
    // expire during the pause.
    StopTiemr();
    CallLater(kBeforePointer, [this, target] {
        // Gone meanwhile: this guide is over, so that a later go-to can start another.
        if (!target) return DestroySelf();
        CreateIndicator(target);
    });
}

void IdleGuide::CreateIndicator(const Ref<Node>& target) {
    const Vec3 at = target->Position();
    const Ref<MoveToGalaxyObject> mover = MoveToGalaxyObject::GetInstance();
    mover->pos_y = at.y;
    // The map plane is x and z in the scene, so the scene's z becomes the position's y and the
    // height goes separately into pos_y. A target at (12, 3, 40) gives x 12, y 40 and pos_y 3.
    mover->SetTargetPosition(New<Position>(Position{.k = k, .s = s, .x = at.x, .y = at.z}));
    // An object that already carries a pointer keeps it, and nothing new is registered with
    // IdletutoManager; the move to the target happens all the same.
    if (!target->GetComponent<TutoIndicator>()) {
        const Ref<TutoIndicator> pointer = target->AddComponent<TutoIndicator>();
        pointer->step = 1;
        IdletutoManager::GetInstance()->SetGuideTutoIndicator(pointer);
    }
    DestroySelf();
}

void IdleGuide::DestroySelf() {
    StopTiemr();
    GetNode()->Destroy();
}

std::string IdleGuide::GetGuideArmyIndex() const {
    const auto fleet = Guide_Target.As<ArmyShowInfo>();
    return fleet ? fleet->index : std::string();
}

Ptr<Position> IdleGuide::GetGuideSourcePos() const {
    const auto node = Guide_Target.As<MapSouceNode>();
    return node ? node->position : nullptr;
}

bool IdleGuide::IsOnePosition(const Position& a, const Position& b) { return IsEquals(a, b); }

} // namespace zen
