/*
 * Shows the effects of the instances and takes them away again. The manager picks a template by
 * kind, makes a copy and keeps it in aniDic under the caller's key, which also stops a second copy
 * under that key. Copies with a running time are destroyed by a delayed call, the others stay
 * until they are removed by key, by node or all together. The components on the copies do the
 * rest: they place flashes, stand in for a fleet or end a transport.
 */
#include "pve/scene/InstanceEffctManager.h"

#include "base/Log.h"
#include "core/DelayCall.h"
#include "engine/render/Collider.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

enum Kind { kStarBeAttacked = 1, kFleetAttacksStar = 2, kFleetVanishes = 3, kFleetTransported = 4 };
constexpr int kAttacking = 2;
constexpr float kTransportTurn = 225;
constexpr float kTransportReach = 100;
constexpr float kTransportLift = 10;
constexpr float kTrailTime = 5;
constexpr float kAppearDelay = 0.05f;
constexpr float kAppearTurn = -135;

Ptr<Template> Effect(const std::string& name) {
    return ABLoader::loadAsset<Template>(name, InstanceEffctManager::kBundle);
}

} // namespace

void InstanceEffctManager::OnCreate() {
    // A second manager removes itself before it touches the registered one.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    aniDic = {};
}

void InstanceEffctManager::OnDestroy() {
    // A surplus manager also comes through here, and it must not unregister the first.
    if (g_Instance == Ref<InstanceEffctManager>(this)) g_Instance = {};
}

void InstanceEffctManager::AddTokey(const std::string& key, const Ref<Node>& effect, float aniTime) {
    Log::Info("InstanceEffctManager - add {}", key);
    if (!aniDic.Contains(key)) aniDic.Set(key, effect);
    // Zero or less means no time limit; the effect then stays until it is removed.
    if (aniTime <= 0) return;
    DelayCall::Call(
        [key, effect](const Value&) {
            // By now the key may belong to a newer effect, so the entry goes only if it still
            // holds this one. The effect itself may have been removed earlier, hence the second
            // test.
            if (g_Instance && g_Instance->aniDic.GetOr(key) == effect) g_Instance->aniDic.Remove(key);
            if (effect) effect->Destroy();
        },
        aniTime);
}

void InstanceEffctManager::OnAddEffct(int animID, float aniTime, const Ref<Node>& obj, int starID,
                                      const std::string& key, const Ptr<ArmyShowInfo>& armyInfo) {
    switch (animID) {
    case kStarBeAttacked: return StarBeAttacked(aniTime, obj, starID, key, armyInfo);
    case kFleetAttacksStar: Log::Error("InstanceEffctManager - a fleet attacking a star has no effect"); return;
    case kFleetVanishes: {
        const Ptr<Template> effect = obj ? Effect("InstanceFleetEffct") : nullptr;
        // The key is tested before the copy is made, because AddTokey would not record a second
        // copy and it could not be removed by its key.
        if (!effect || aniDic.Contains(key)) return;
        const Ref<Node> copy = effect->Instantiate();
        if (const auto flashes = copy->GetComponent<InstanceFleetEffct>()) flashes->ShowDisappear(obj);
        return AddTokey(key, copy, aniTime);
    }
    case kFleetTransported: {
        const Ptr<Template> effect = obj ? Effect("InstanceEffctFleetTransPort") : nullptr;
        if (!effect || aniDic.Contains(key)) return;
        // The copy stands kTransportReach away from the fleet, along the fleet's forward direction
        // turned about the y axis, and a little higher. Its own rotation is the fixed turn and
        // does not follow the fleet's heading.
        const Vec3 direction = glm::normalize(FromEuler({0, kTransportTurn, 0}) * obj->Forward());
        const Vec3 at = obj->Position() + direction * kTransportReach;
        const Ref<Node> copy =
            effect->Instantiate(Vec3(at.x, at.y + kTransportLift, at.z), FromEuler({0, kTransportTurn, 0}));
        if (const auto transport = copy->GetComponent<InstanceTransportEffct>()) transport->Init(obj);
        return AddTokey(key, copy, aniTime);
    }
    // Any other number is taken as part of a full-screen effect's name.
    default: return AddFullScreenEffct(key, aniTime, animID);
    }
}

void InstanceEffctManager::StarBeAttacked(float aniTime, const Ref<Node>& obj, int starID, const std::string& key,
                                          const Ptr<ArmyShowInfo>& armyInfo) {
    Log::Info("InstanceEffctManager - star {} attacked by {}", starID, armyInfo ? armyInfo->inst_id : 0);
    if (!armyInfo || !obj) return;
    const Ref<Node> world = Scene::FindWithTag("World");
    const auto creator = world ? world->GetComponent<GalaxyCreator>() : Ref<GalaxyCreator>();
    Ref<GalaxyObjectStar> star;
    if (creator) {
        // The star's index is matched against the galaxy's star objects. Empty entries and stars
        // without data are passed over.
        for (const Ref<Node>& object : creator->starObjects) {
            const auto candidate = object ? object->GetComponent<GalaxyObjectStar>() : Ref<GalaxyObjectStar>();
            if (candidate && candidate->getStarVO() && candidate->getStarVO()->index == starID) star = candidate;
        }
    }
    const Ptr<Template> effect = Effect("InstanceStarBeAttackedEffct");
    if (!effect || !star) return;
    const Ref<Node> graphic = star->GetNode()->Find("graphic/star");
    if (!graphic || aniDic.Contains(key) || armyInfo->status != kAttacking) return;
    const Ref<Node> copy = effect->Instantiate();
    // Hands the fleet to the copy, which hides it and takes its clicks for as long as the copy
    // lives.
    if (const auto standIn = copy->GetComponent<InstanceStarEffct>())
        standIn->SetData(obj->GetComponent<GalaxyObjectArmy>());
    // The touch area takes the radius of the star's larger collider, so the copy answers clicks
    // over the same reach.
    if (const auto touch = copy->GetComponentInChildren<SphereCollider>(Search::All); touch && star->BiggerCollider())
        touch->SetRadius(star->BiggerCollider()->Radius());
    // The copy takes the place, scale and rotation of the star's graphic so that it covers it.
    copy->SetPosition(graphic->Position());
    copy->SetLocalScale(graphic->LocalScale());
    copy->SetRotation(graphic->Rotation());
    AddTokey(key, copy, aniTime);
}

void InstanceEffctManager::AddFullScreenEffct(const std::string& key, float aniTime, int ID) {
    if (aniDic.Contains(key)) return;
    // ID 12 loads InstanceFullScreenEffct_12; if there is no such template, nothing is shown or
    // recorded.
    const Ptr<Template> effect = Effect("InstanceFullScreenEffct_" + std::to_string(ID));
    if (!effect) return;
    AddTokey(key, effect->Instantiate(Vec3(0)), aniTime);
}

Ref<Node> InstanceEffctManager::ShowEffct(const Ptr<Template>& effect, float aniTime, const Vec3& position,
                                          const Vec3& angles, const std::string& key) {
    if (!effect) return {};
    // Only an effect that would be kept under its key is refused as a duplicate; timed ones may
    // overlap.
    if (aniTime == 0 && !key.empty() && aniDic.Contains(key)) return {};
    const Ref<Node> copy = effect->Instantiate(position, FromEuler(angles));
    copy->SetLocalScale(1);
    // A copy with a running time, or with no key to remove it by, is destroyed by the delayed call
    // and is not entered in aniDic. Zero time with a key keeps it until OnRemoveEffct.
    if (aniTime != 0 || key.empty()) {
        DelayCall::Call(
            [copy](const Value&) {
                if (copy) copy->Destroy();
            },
            aniTime);
    } else {
        aniDic.Set(key, copy);
    }
    return copy;
}

void InstanceEffctManager::OnRemoveEffct(const std::string& key) {
    Log::Info("InstanceEffctManager - remove {}", key);
    if (const Ref<Node> effect = aniDic.GetOr(key)) effect->Destroy();
    aniDic.Remove(key);
}

void InstanceEffctManager::OnRemoveEffct(const Ref<Node>& effect) {
    for (const auto& [key, value] : aniDic) {
        // Leaves the loop at the first match, because the removal changes the map that is being
        // walked.
        if (value == effect) return OnRemoveEffct(key);
    }
}

void InstanceEffctManager::OnRemoveAllEffct() {
    for (const auto& [key, effect] : aniDic)
        if (effect) effect->Destroy();
    aniDic = {};
}

void InstanceFleetEffct::Describe(Type<InstanceFleetEffct>& type) {
    type.Field("appearEffct", &InstanceFleetEffct::appearEffct)
        .Field("disapearEffct", &InstanceFleetEffct::disapearEffct)
        .Field("content", &InstanceFleetEffct::content);
}

// One template serves both arriving and vanishing. The copy is not entered in aniDic, so no key
// removes it and kLifetime ends it.
void InstanceFleetEffct::Play(const Ref<Node>& army, bool appear) {
    const Ptr<Template> effect = army ? Effect("InstanceFleetEffct") : nullptr;
    if (!effect) return;
    const Ref<Node> copy = effect->Instantiate();
    if (const auto flashes = copy->GetComponent<InstanceFleetEffct>())
        appear ? flashes->ShowAppear(army) : flashes->ShowDisappear(army);
    DelayCall::Call(
        [copy](const Value&) {
            if (copy) copy->Destroy();
        },
        kLifetime);
}

void InstanceFleetEffct::ShowAppear(const Ref<Node>& army) { StartTask(Appear(army)); }

// The fleet is passed by value so that the task owns its reference across the wait; a reference to
// the caller's variable could be gone by then.
Task InstanceFleetEffct::Appear(Ref<Node> army) {
    co_await Wait::Seconds(kAppearDelay);
    // The fleet may have vanished during the wait. The flash then falls back from the squad's
    // place to the fleet's, and at last to the origin.
    const Ref<Node> squad = army ? army->Find("squard") : Ref<Node>();
    if (appearEffct) {
        const Ref<Node> flash = appearEffct->Instantiate(squad ? squad->Position() : army ? army->Position() : Vec3(0));
        flash->SetParent(content, Keep::World);
        flash->SetLocalScale(1);
        flash->SetRotation(FromEuler({0, kAppearTurn, 0}));
    }
    StartTask(Reveal());
}

void InstanceFleetEffct::ShowDisappear(const Ref<Node>& army) {
    if (army && disapearEffct) {
        // Each fight target below the fleet gets a flash of its own, at its own place and
        // rotation.
        for (const Ref<GalaxyFightTarget>& point : army->GetComponentsInChildren<GalaxyFightTarget>()) {
            const Ref<Node> flash =
                disapearEffct->Instantiate(point->GetNode()->Position(), point->GetNode()->Rotation());
            flash->SetParent(content, Keep::World);
            // Set after the parent, since keeping the world placement can change the local scale.
            flash->SetLocalScale(1);
        }
    }
    StartTask(Reveal());
}

Task InstanceFleetEffct::Reveal() {
    // The flashes are already in place when the content is switched on, so they show together.
    co_await Wait::EndOfFrame();
    content->SetActive(true);
}

void InstanceStarEffct::Describe(Type<InstanceStarEffct>& type) {
    type.Field("armyObj", &InstanceStarEffct::armyObj).Field("effctObj", &InstanceStarEffct::effctObj);
    type.Optional({"armyObj"});
}

void InstanceStarEffct::OnEnable() { StartTask(Reveal()); }

Task InstanceStarEffct::Reveal() {
    co_await Wait::EndOfFrame();
    effctObj->SetActive(true);
    // The trails get their lifetime two frames after the effect was switched on, not at the moment
    // it appears.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    for (const Ref<Trail>& trail : GetNode()->GetComponentsInChildren<Trail>(Search::All))
        trail->SetLifetime(kTrailTime);
}

void InstanceStarEffct::OnUpdate() {
    if (armyObj && armyObj->data() && armyObj->visible()) armyObj->Setvisible(false);
}

void InstanceStarEffct::OnDestroy() {
    if (armyObj) armyObj->Setvisible(true);
}

void InstanceStarEffct::onClick() {
    if (!armyObj || !armyObj->data()) return;
    const Ref<Node> camera = Scene::FindWithTag("MainCamera");
    const auto controller = camera ? camera->GetComponent<CamControler>() : Ref<CamControler>();
    // A click during a camera zoom is ignored.
    if (controller && controller->zooming()) return;
    GalaxyArmyView::Create(armyObj->data(), GetNode()->Position(), true);
}

void InstanceTransportEffct::OnUpdate() {
    // Goes through the manager instead of destroying the node directly, so that the key is freed
    // as well.
    if (FollowObj && !FollowObj->IsActive() && InstanceEffctManager::HasInstance())
        InstanceEffctManager::GetInstance()->OnRemoveEffct(GetNode());
}

} // namespace zen
