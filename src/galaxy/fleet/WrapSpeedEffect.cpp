/*
 * Plays the effects of fleets and stations that enter or leave the galaxy. Notices from the fleet
 * manager and the galaxy service reach two listeners, which load an effect node by name and hand
 * it the fleet or the station's level. For an arriving fleet, a task on the effect node hides the
 * real ships, lets copies follow them, then shows the ships again and has the node destroyed. The
 * place of an arriving station stays listed while its effect plays, and isShowing answers from
 * that list.
 */
#include "galaxy/fleet/WrapSpeedEffect.h"

#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "pve/scene/InstanceEffctManager.h"
#include "startup/ABLoader.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSlots.h"

namespace zen {
namespace {

// Outside an instance galaxy this ani_param picks the full jump on arrival and on removal; fleets
// with other values arrive with the flash and leave without an effect.
constexpr int kStoryJump = -1;
constexpr int kWorkShip = 11;
constexpr float kFlashSeconds = 2;
constexpr int kFlashFrames = 5;
constexpr float kArrivalSeconds = 2;
constexpr float kLeavingSeconds = 3;

bool Near() { return GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear(); }

// The asset name keeps its case while the bundle name is lowered: "WrapSpeedEffect" is looked for
// in "galaxy/bundle_galaxy_others_wrapspeedeffect". The result is empty when no template loads, so
// callers test it.
Ref<Node> Load(const std::string& name) {
    std::string bundle = "galaxy/bundle_galaxy_others_" + name;
    std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const Ptr<Template> effect = ABLoader::loadAsset<Template>(name, bundle);
    return effect ? effect->Instantiate() : Ref<Node>();
}

List<Ref<GalaxyFightTarget>> Ships(const Ref<Node>& army, bool activeOnly) {
    return army->GetComponentsInChildren<GalaxyFightTarget>(Search::All).Where([&](const Ref<GalaxyFightTarget>& ship) {
        return !activeOnly || ship->GetNode()->IsActive();
    });
}

/// Each copy keeps to its own ship, for as many ships as there are copies.
void Follow(const List<Ref<GalaxyFightTarget>>& ships, const List<Ref<Node>>& copies) {
    for (int i = 0; i < ships.Count() && i < copies.Count(); ++i) {
        copies[i]->SetPosition(ships[i]->GetNode()->Position());
        copies[i]->SetRotation(ships[i]->GetNode()->Rotation());
    }
}

} // namespace

void ListenQusu::OnStart() {
    if (const Ref<Node> world = Scene::FindWithTag("World")) _m = world->GetComponent<RefreshGalaxyArmyManager>();
    if (_m) _m->onAddArmy = {this, &ListenQusu::onAddArmy};
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::REMOVE_ARMY, {this, &ListenQusu::onRemoveArmy});
    _listening = true;
}

void ListenQusu::OnDestroy() {
    if (_listening && GalaxyService::HasInstance())
        GalaxyService::GetInstance()->RemoveEventListener(GalaxyService::REMOVE_ARMY,
                                                          {this, &ListenQusu::onRemoveArmy});
    if (_m) _m->onAddArmy = {};
}

void ListenQusu::onAddArmy(const Ref<Node>& army) {
    const Ref<GalaxyObjectArmy> fleet = army ? army->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
    if (!fleet || !fleet->data()) return;
    const ArmyShowInfo& info = *fleet->data();
    // In an instance galaxy a -1 in either ani_param or dir plays the instance effect; a fleet
    // with neither appears without one.
    if (GalaxyCreator::InInstanceGalaxy()) {
        if (info.ani_param == -1 || info.dir == -1) InstanceFleetEffct::Play(army, true);
        return;
    }
    if (info.ani_param == kStoryJump) return showAppearEffect(army);
    showAppearEffect2(army);
}

void ListenQusu::onRemoveArmy(const Ptr<ArmyShowInfo>& info) {
    if (!info || !_m) return;
    // The effect needs the fleet's object, so it plays only while the manager still finds one for
    // the index.
    const Ref<GalaxyObjectArmy> fleet = _m->getArmyObjectByDex(info->index);
    if (!fleet) return;
    if (GalaxyCreator::InInstanceGalaxy()) {
        if (info->ani_param == -1 || info->dir == -1) InstanceFleetEffct::Play(fleet->GetNode(), false);
        return;
    }
    if (info->ani_param == kStoryJump) showDisappearEffect(fleet->GetNode());
}

void ListenQusu::showAppearEffect(const Ref<Node>& army) {
    if (!army) return;
    SoundManager::PlaySound(&SoundSlots::m_ship_jump);
    if (const Ref<Node> effect = Load("WrapSpeedEffect")) {
        if (const auto jump = effect->GetComponent<WrapSpeedEffect>()) jump->appear(army);
    }
}

void ListenQusu::showAppearEffect2(const Ref<Node>& army) {
    // Unlike the full jump, the flash and its sound are left out when the session is not near.
    if (!army || !Near()) return;
    SoundManager::PlaySound(&SoundSlots::m_ship_jump);
    if (const Ref<Node> effect = Load("WrapSpeedEffect2")) {
        if (const auto flash = effect->GetComponent<WrapSpeedEffect2>()) flash->appear(army);
    }
}

void ListenQusu::showDisappearEffect(const Ref<Node>& army) {
    if (!army) return;
    if (const Ref<Node> effect = Load("WrapSpeedEffect")) {
        if (const auto jump = effect->GetComponent<WrapSpeedEffect>()) jump->disappear(army);
    }
}

void WrapSpeedEffect::Describe(Type<WrapSpeedEffect>& type) {
    type.Field("boatDisapperArr", &WrapSpeedEffect::boatDisapperArr)
        .Field("boatApperArr", &WrapSpeedEffect::boatApperArr);
}

// Switches the single child below a ship's node and not the node itself, so a hidden ship still
// counts as active for Ships and still gives a position to follow. Ship nodes with no child or
// with several are left as they are.
void WrapSpeedEffect::showRealArmy(const Ref<Node>& army, bool show) {
    for (const Ref<GalaxyFightTarget>& ship : Ships(army, false)) {
        if (ship->GetNode()->ChildCount() == 1) ship->GetNode()->Child(0)->SetActive(show);
    }
}

List<Ref<Node>> WrapSpeedEffect::CloneFromArmy(const Ref<Node>& army, bool appearing) {
    const List<Ptr<Template>>& templates = appearing ? boatApperArr : boatDisapperArr;
    List<Ref<Node>> copies;
    // Also keeps the clamp below valid, whose upper bound would be -1 for an empty list.
    if (templates.Empty()) return copies;
    for (const Ref<GalaxyFightTarget>& ship : Ships(army, true)) {
        // Type 11 takes the first template and types past the end take the last: with four
        // templates, 11 gives 0, 2 gives 2 and 7 gives 3.
        const int at = std::clamp(ship->boatType == kWorkShip ? 0 : ship->boatType, 0, templates.Count() - 1);
        const Ref<Node> copy = templates[at]->Instantiate(GetNode());
        copy->SetPosition(ship->GetNode()->Position());
        copy->SetRotation(ship->GetNode()->Rotation());
        copies.Add(copy);
    }
    return copies;
}

void WrapSpeedEffect::appear(const Ref<Node>& army) { StartTask(appearTick(army)); }

// No task moves these copies: they stay where the active ships stood at the call, and go with this
// node after kLinger seconds.
void WrapSpeedEffect::disappear(const Ref<Node>& army) {
    CloneFromArmy(army, false);
    GetNode()->DestroyAfter(kLinger);
}

// The fleet is taken by value, since the task outlives the call to appear, which only has a
// reference.
Task WrapSpeedEffect::appearTick(Ref<Node> army) {
    // The copies are made of the active ships, in their order; each follows the ship it was made of.
    List<Ref<GalaxyFightTarget>> ships;
    List<Ref<Node>> copies;
    bool made = false;
    for (int frame = 0;; ++frame) {
        const bool live = army && army->IsActive();
        // Repeated every frame, so that ships which turn up during the jump are hidden too.
        if (live) showRealArmy(army, false);
        if (frame == 2) {
            ships = army ? Ships(army, true) : List<Ref<GalaxyFightTarget>>();
            copies = CloneFromArmy(army, true);
            made = true;
        }
        if (made && live) Follow(ships, copies);
        // Frames 0 to 29 leave the ships hidden; frame 30 shows them again and ends the task. From
        // here the copies no longer follow, but they linger with the node.
        if (frame > kFrames - 1) {
            if (army) showRealArmy(army, true);
            GetNode()->DestroyAfter(kLinger);
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

void WrapSpeedEffect2::Describe(Type<WrapSpeedEffect2>& type) { type.Field("flash", &WrapSpeedEffect2::flash); }

// Types outside 1 to 6 get 0.6, which lies between the 0.3 of types 2 and 3 and the 0.8 of types 4
// and 5.
float WrapSpeedEffect2::getScale(int baseType) {
    switch (baseType) {
    case 1: return 0.1f;
    case 2:
    case 3: return 0.3f;
    case 4:
    case 5: return 0.8f;
    case 6: return 1;
    default: return 0.6f;
    }
}

void WrapSpeedEffect2::appear(const Ref<Node>& army) { StartTask(appearTick(army)); }

Task WrapSpeedEffect2::appearTick(Ref<Node> army) {
    const double start = Time::Now();
    List<Ref<GalaxyFightTarget>> ships;
    List<Ref<Node>> copies;
    bool made = false;
    for (int frame = 0;; ++frame) {
        const bool live = army && army->IsActive();
        if (live) WrapSpeedEffect::showRealArmy(army, false);
        if (frame == 2 && flash) {
            ships = army ? Ships(army, true) : List<Ref<GalaxyFightTarget>>();
            for (const Ref<GalaxyFightTarget>& ship : ships) {
                const Ref<Node> copy = flash->Instantiate(GetNode());
                for (const Ref<Particles>& particles : copy->GetComponentsInChildren<Particles>(Search::All))
                    particles->SetScale(getScale(ship->orgBoatType()));
                copy->SetPosition(ship->GetNode()->Position());
                copy->SetRotation(ship->GetNode()->Rotation());
                copies.Add(copy);
            }
            made = true;
        }
        if (made && live) Follow(ships, copies);
        // Both the seconds and the frames must have passed: if one slow frame takes three seconds,
        // the loop still runs to frame 5, so the copies made in frame 2 get a few frames on
        // screen.
        if (Time::Now() - start >= kFlashSeconds && frame >= kFlashFrames) {
            if (army) WrapSpeedEffect::showRealArmy(army, true);
            co_await Wait::Seconds(WrapSpeedEffect::kLinger);
            GetNode()->Destroy();
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

void ListenTelport::OnStart() {
    const Ptr<GalaxyService> service = GalaxyService::GetInstance();
    service->AddEventListener(GalaxyService::ON_TELPORT_COME, {this, &ListenTelport::onTelportCome});
    service->AddEventListener(GalaxyService::ON_TELPORT_GO, {this, &ListenTelport::onTelportGo});
    _listening = true;
}

void ListenTelport::OnDestroy() {
    if (!_listening || !GalaxyService::HasInstance()) return;
    const Ptr<GalaxyService> service = GalaxyService::GetInstance();
    service->RemoveEventListener(GalaxyService::ON_TELPORT_COME, {this, &ListenTelport::onTelportCome});
    service->RemoveEventListener(GalaxyService::ON_TELPORT_GO, {this, &ListenTelport::onTelportGo});
}

bool ListenTelport::isShowing(const Position& position) const {
    // Compares values and not pointers, so a caller's own copy of the place matches, but x and y
    // must be exactly equal.
    return showingCitys.Any([&](const Ptr<Position>& each) {
        return each->k == position.k && each->s == position.s && each->x == position.x && each->y == position.y;
    });
}

Ref<Node> ListenTelport::MakeEffect(const MapCityNode& city, bool arriving) {
    // An empty result keeps onTelportCome from listing the place, so no station stays hidden for
    // an effect that does not play.
    if (!Near() || !city.position) return {};
    const Ref<Node> effect = Load("TelportEffect");
    if (!effect) return {};
    if (const auto look = effect->GetComponent<TelportEffect>())
        arriving ? look->appear(city.level) : look->disappear(city.level);
    // The map's y is the world's z. The look made just before is a child at local zero, so it
    // moves along with the node.
    effect->SetPosition({city.position->x, 0, city.position->y});
    return effect;
}

void ListenTelport::onTelportCome(const Ptr<MapCityNode>& city) {
    if (!city) return;
    const Ref<Node> effect = MakeEffect(*city, true);
    if (!effect) return;
    const Ptr<Position> place = city->position;
    showingCitys.Add(place);
    Log::Info("{} onTelportCome", std::string(69, '+'));
    // The captured pointer is the one that was listed, so the entry can be found even if the city
    // record gets another position meanwhile. The effect may be gone by then, hence the test.
    CallLater(kArrivalSeconds, {this, [this, place, effect] {
                                    showingCitys.Remove(place);
                                    if (effect) effect->Destroy();
                                    Log::Info("{} onTelportComeEffectRemove", std::string(69, '+'));
                                }});
}

void ListenTelport::onTelportGo(const Ptr<MapCityNode>& city) {
    if (!city) return;
    if (const Ref<Node> effect = MakeEffect(*city, false)) effect->DestroyAfter(kLeavingSeconds);
}

void TelportEffect::Describe(Type<TelportEffect>& type) {
    type.Field("appearArr", &TelportEffect::appearArr).Field("disappearArr", &TelportEffect::disappearArr);
}

void TelportEffect::Show(const List<Ptr<Template>>& templates, int level) {
    if (templates.Empty()) return;
    // Levels count from 1, the list from 0: with three templates, level 2 gives 1, level 0 gives 0
    // and level 9 gives 2.
    const Ref<Node> look = templates[std::clamp(level - 1, 0, templates.Count() - 1)]->Instantiate(GetNode());
    look->SetLocalPosition({});
}

void TelportEffect::appear(int level) { Show(appearArr, level); }
void TelportEffect::disappear(int level) { Show(disappearArr, level); }

} // namespace zen
