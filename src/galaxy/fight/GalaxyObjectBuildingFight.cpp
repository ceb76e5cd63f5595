/*
 * Fires a building's weapons at the fleet it fights, keeps its life bars and passes its rows from
 * fight notices on to the map. onBuildingChange() compares the record's status with _lastStatus
 * and, when a fight begins, starts a chain of tasks: showAttack() waits for the fight area,
 * checkWeapon() for the weapons, and one fire() loop per weapon then runs subFire() for each
 * volley. The started tasks go into _tasks, so stopAll() reaches the whole chain. Notices take
 * another path: handleMyResult() hands the building's row to GalaxyService and does not touch the
 * bars itself.
 */
#include "galaxy/fight/GalaxyObjectBuildingFight.h"

#include "core/DebugUtil.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "galaxy/fight/BaseBullet.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

constexpr float kLookAgain = 0.2f;
constexpr float kWeaponsAgain = 0.1f;
constexpr int kMaskBits = 32;

bool Near() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    return session && session->isNear();
}

} // namespace

// The view comes from the canvas delegate if there is one, else from this node's own panel. A
// slider may stay missing, and refreshLife() then calls this again.
void GalaxyObjectBuildingFight::OnCreate() {
    const auto label = GetComponentInChildren<GlobalCanvasDelegate>(Search::All);
    m_pView = label ? label->view() : GetNode()->Find("Panel");
    const auto slider = [&](std::string_view path) {
        const Ref<Node> found = m_pView ? m_pView->Find(path) : Ref<Node>();
        return found ? found->GetComponent<Slider>() : Ref<Slider>();
    };
    m_pMSlider = slider("Panel_M/Slider");
    m_pNSlider = slider("Panel_N/Slider");
}

void GalaxyObjectBuildingFight::OnEnable() {
    // A building that rested out of view kept its ticket, so waking must not register a second
    // listener.
    if (m_FightTicket != 0) return;
    m_FightTicket =
        GalaxyService::GetInstance()->ListenToBuildingFights({this, &GalaxyObjectBuildingFight::onFightResultChange});
}

void GalaxyObjectBuildingFight::OnDisable() {
    // A building at rest out of view still takes its row from the notices, which nothing else reads for it; its fire
    // starts again with the record it shows on waking.
    const auto object = GetComponent<GalaxyObjectBase>();
    if (!object || !object->resting()) stopListening();
    stopAll();
    // With the status forgotten, the next record that says kFighting passes the test in
    // onBuildingChange() as a new fight.
    _lastStatus = -1;
}

void GalaxyObjectBuildingFight::OnDestroy() { stopListening(); }

// A second call does nothing, as the ticket is cleared even when the service is already gone.
// OnDestroy() relies on this: a resting building arrives there still listening, others have
// already left.
void GalaxyObjectBuildingFight::stopListening() {
    if (m_FightTicket == 0) return;
    if (const auto map = GalaxyService::Existing()) map->StopListeningToFights(m_FightTicket);
    m_FightTicket = 0;
}

Ptr<GalaxyMapInfoVO> GalaxyObjectBuildingFight::galaxyObjectVO() const {
    const auto object = GetComponent<GalaxyObjectBase>();
    return object ? object->data() : nullptr;
}

void GalaxyObjectBuildingFight::onFightResultChange(const Ptr<FightResult>& notice) {
    if (notice) handleMyResult(*notice);
}

void GalaxyObjectBuildingFight::handleMyResult(const FightResult& notice) {
    // Only notices that carry buildings' rows come here, to every building.
    if (!notice.map_center_node && notice.map_union_build_node.Empty() && notice.map_city_node.Empty()) return;
    const Ptr<GalaxyMapInfoVO> cell = galaxyObjectVO();
    if (!cell) return;
    const Ptr<Position> here = cell->data()->position;
    const auto at = [&](const Ptr<Position>& position) { return PositionUtil::isTheSame(position, here); };
    CmdRspMapInfo update;
    // The centre's row is taken without comparing positions; stations and cities look for the row
    // at their own place. With two city rows in a notice, each of the two cities forwards just its
    // own.
    if (cell->miracleNode()) {
        if (!notice.map_center_node) return;
        update.mapcenternode = notice.map_center_node;
    } else if (cell->unionBuildNode()) {
        const auto node = notice.map_union_build_node.Find([&](const auto& each) { return at(each->position); });
        if (!node) return;
        update.union_build_list.Add(node);
    } else if (cell->cityInfo()) {
        const auto node = notice.map_city_node.Find([&](const auto& each) { return at(each->position); });
        if (!node) return;
        update.mapcitynode_list.Add(node);
    } else {
        // A personal building takes nothing from a fight notice.
        return;
    }
    GalaxyService::GetInstance()->updateMapInfo(update, false);
}

void GalaxyObjectBuildingFight::onBuildingChange() {
    const Ptr<GalaxyMapInfoVO> cell = galaxyObjectVO();
    if (!cell) return;
    refreshLife(*cell);
    const int status = cell->data()->status;
    // Only the change into a fight starts the tasks: -1 to 4 starts them, a further record with 4
    // leaves them running, and another status stops them. Without _lastStatus each record would
    // restart the volleys.
    if (status == kFighting && _lastStatus != kFighting) {
        stopAll();
        _tasks.Add(StartTask(showAttack()));
    }
    if (status != kFighting) stopAll();
    _lastStatus = status;
}

void GalaxyObjectBuildingFight::refreshLife(const GalaxyMapInfoVO& cell) {
    if (!m_pMSlider || !m_pNSlider) OnCreate();
    const Ptr<BuildingCommonData> data = cell.data();
    // The cast comes before the division to keep the fraction: 150 of 200 gives 0.75. A total of 0
    // gives an empty bar.
    const float share = data->totalHp > 0 ? static_cast<float>(data->hp) / static_cast<float>(data->totalHp) : 0.f;
    for (const Ref<Slider>& bar : {m_pMSlider, m_pNSlider}) {
        if (bar) bar->SetFraction(share);
    }
}

void GalaxyObjectBuildingFight::stopAll() {
    for (const TaskHandle& task : _tasks) task.Stop();
    _tasks.Clear();
}

// Searches the map's records for the area that the building's record names, and gives null while
// that area is not among them. showAttack() polls on that null.
Ptr<MapFightAreaNode> GalaxyObjectBuildingFight::fightNode() const {
    const Ptr<GalaxyMapInfoVO> cell = galaxyObjectVO();
    if (!cell || !GalaxyService::HasInstance()) return nullptr;
    const uint64_t area = static_cast<uint64_t>(cell->data()->fightArea);
    for (const auto& [key, each] : GalaxyService::GetInstance()->mapInfoDic()) {
        if (!each) continue;
        const Ptr<MapFightAreaNode>& node = each->mapFightAreaNode();
        if (node && node->inst == area) return node;
    }
    return nullptr;
}

List<Ptr<WeaponEffectVO>> GalaxyObjectBuildingFight::getWeapons() const {
    List<Ptr<WeaponEffectVO>> weapons;
    const Ptr<MapFightAreaNode> node = fightNode();
    const Ptr<GalaxyMapInfoVO> cell = galaxyObjectVO();
    if (!node || !cell) return weapons;
    const Ptr<Position> here = cell->data()->position;
    const Ptr<FightBuildListBase> entry = node->build_list.Find(
        [&](const Ptr<FightBuildListBase>& each) { return PositionUtil::isTheSame(each->build_base_list, here); });
    if (!entry) return weapons;
    const uint32_t mask = static_cast<uint32_t>(entry->weapon);
    for (int bit = 0; bit < kMaskBits; ++bit) {
        // Each set bit is a weapon id: a mask of 41 is 32 + 8 + 1 and gives the weapons 0, 3 and
        // 5. The unsigned copy keeps the shift free of sign bits up to bit 31.
        if ((mask >> bit & 1u) != 0) weapons.Add(WeaponEffectConfProxy::GetInstance()->GetDataVOByID(bit));
    }
    return weapons;
}

Ref<RefreshGalaxyArmyManager> GalaxyObjectBuildingFight::armyManager() const {
    if (!_refreshGalaxyArmyManager) {
        if (const Ref<Node> world = Scene::FindWithTag("World"))
            _refreshGalaxyArmyManager = world->GetComponent<RefreshGalaxyArmyManager>();
    }
    return _refreshGalaxyArmyManager;
}

Ref<Node> GalaxyObjectBuildingFight::getEnemeyObject() const {
    const Ptr<GalaxyMapInfoVO> cell = galaxyObjectVO();
    if (!cell) return {};
    const std::string index = cell->data()->fightArmy;
    const Ref<RefreshGalaxyArmyManager> manager = index.empty() ? nullptr : armyManager();
    const Ref<GalaxyObjectArmy> fleet = manager ? manager->getArmyObjectByDex(index) : Ref<GalaxyObjectArmy>();
    return fleet ? fleet->GetNode() : Ref<Node>();
}

std::string GalaxyObjectBuildingFight::bulletName(int weaponId) {
    return fmt::format("{}{}", ObjectPool::bullet_prex, std::min(weaponId, kLastBullet));
}

// Takes a bullet from the pool and switches it on; the caller must fire it or give it back. Gives
// nothing once the fight area is gone.
Ref<Node> GalaxyObjectBuildingFight::getBullet(int weaponId) const {
    if (!fightNode() || !ObjectPool::HasInstance()) return {};
    const Ref<Node> bullet = ObjectPool::GetInstance()->getObject(bulletName(weaponId));
    if (bullet) bullet->SetActive(true);
    return bullet;
}

// Picks one of the fleet's active ships, or the fleet's own node when none is active. The object
// must not be null.
Ref<Node> GalaxyObjectBuildingFight::getRandomTargetTans(const Ref<Node>& object) {
    const List<Ref<GalaxyFightTarget>> ships = object->GetComponentsInChildren<GalaxyFightTarget>().Where(
        [](const Ref<GalaxyFightTarget>& ship) { return ship->GetNode()->IsActive(); });
    return ships.Empty() ? object : ships[Random::Range(0, ships.Count())]->GetNode();
}

Task GalaxyObjectBuildingFight::showAttack() {
    while (!fightNode()) co_await Wait::Seconds(kLookAgain);
    _tasks.Add(StartTask(checkWeapon()));
}

// Polls until the mask holds a weapon, then starts one loop for each. The set is fixed from there:
// a weapon added later fires only after the tasks start anew.
Task GalaxyObjectBuildingFight::checkWeapon() {
    List<Ptr<WeaponEffectVO>> weapons = getWeapons();
    while (weapons.Empty()) {
        co_await Wait::Seconds(kWeaponsAgain);
        weapons = getWeapons();
    }
    for (const Ptr<WeaponEffectVO>& weapon : weapons) _tasks.Add(StartTask(fire(weapon)));
}

Task GalaxyObjectBuildingFight::fire(Ptr<WeaponEffectVO> weapon) {
    while (!Near()) co_await Wait::NextFrame();
    // The first volley waits a third of the cooldown, later ones the whole: with a cd of 6, first
    // 2 seconds and then 6 seconds after each volley has ended.
    co_await Wait::Seconds(weapon->cd / 3);
    // Has no exit of its own and runs until stopAll(). The frame waited at the top of each round
    // keeps it from spinning without a pause.
    while (true) {
        co_await Wait::NextFrame();
        while (!Near()) co_await Wait::NextFrame();
        if (!GetNode()->IsActive()) {
            co_await Wait::Seconds(kLookAgain);
            continue;
        }
        // Looked up again before each volley, so the fire follows when the record names another
        // fleet.
        const Ref<Node> enemy = getEnemeyObject();
        if (!enemy) {
            co_await Wait::Seconds(kLookAgain);
            continue;
        }
        co_await subFire(GetNode(), weapon, enemy);
        co_await Wait::Seconds(weapon->cd);
    }
}

Task GalaxyObjectBuildingFight::subFire(Ref<Node> building, Ptr<WeaponEffectVO> weapon, Ref<Node> enemy) {
    const List<Ref<FirePoint>> muzzles = building->GetComponentsInChildren<FirePoint>(Search::All);
    for (int shot = 0; shot < weapon->subFireNum; ++shot) {
        // A shot due while the view is far is dropped but still takes its time, so the volley
        // keeps its length: 3 shots with a subFireCD of 0.5 last 1.5 seconds, as the last one
        // waits too.
        if (Near()) {
            const Ref<Node> bullet = getBullet(weapon->ID);
            if (!bullet) {
                DebugUtil::LogWarning(fmt::format("cant find bullet {}", weapon->ID));
            } else {
                const Ref<Node> target = enemy ? getRandomTargetTans(enemy) : Ref<Node>();
                if (target) DebugUtil::LogWarning(fmt::format("building get target {}", target->Name()));
                const Ref<BaseBullet> behaviour = bullet->GetComponent<BaseBullet>();
                if (target && behaviour) {
                    const Ref<Node> muzzle =
                        muzzles.Empty() ? building : muzzles[Random::Range(0, muzzles.Count())]->GetNode();
                    behaviour->fire(muzzle, target, shot);
                } else {
                    // The bullet is already out of the pool and active, so it must go back here,
                    // as no flight will return it.
                    ObjectPool::GetInstance()->recycleObject(bullet, true);
                }
            }
        }
        co_await Wait::Seconds(weapon->subFireCD);
    }
}

} // namespace zen
