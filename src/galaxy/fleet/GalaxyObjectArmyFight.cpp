#include "galaxy/fleet/GalaxyObjectArmyFight.h"

#include "galaxy/objects/GalaxyBuildingEffect.h"

#include "core/DebugUtil.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/fight/BaseBullet.h"
#include "galaxy/fight/BoatExplodeEffect.h"
#include "galaxy/fight/FightResultDispatcher.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/fight/SpecialAttackEffectByPart.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/model/GalaxyService.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "startup/ABLoader.h"
#include "ui/pools/ObjectPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace zen {

void GalaxyObjectArmyFight::Describe(Type<GalaxyObjectArmyFight>& type) {
    type.Field("circle", &GalaxyObjectArmyFight::circle);
    type.Optional({"circle"});
}

void GalaxyObjectArmyFight::OnCreate() {
    if (!circle) circle = GetNode()->GetComponentInChildren<GalaxyObjectArmyCircle>(Search::All);
    m_pGalaxyFightTargetArray = GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All);
}

void GalaxyObjectArmyFight::OnEnable() {
    const Ptr<GalaxyService> service = GalaxyService::GetInstance();
    m_FightTicket = service->ListenToFleetFights({this, &GalaxyObjectArmyFight::onFightResultChange});
    onRecordChange();
    service->AddEventListener(GalaxyService::ON_SHIELD_CHANGE, {this, &GalaxyObjectArmyFight::RecoverShield});
    service->AddEventListener(GalaxyService::ON_FIGHT_NODE_CHANGE, {this, &GalaxyObjectArmyFight::onFightNodeChange});
}

Ref<GalaxyObjectArmy> GalaxyObjectArmyFight::Army() const {
    // Asked for by every ship at each shot and by every fight notice of the galaxy.
    if (!m_Army) m_Army = GetNode()->GetComponent<GalaxyObjectArmy>();
    return m_Army;
}

void GalaxyObjectArmyFight::onRecordChange() {
    if (m_FightTicket == 0) return;
    const Ref<GalaxyObjectArmy> fleet = Army();
    const std::string* index = fleet && fleet->data() ? &fleet->data()->index : nullptr;
    // A fight's losses bring a hundred fleets new records of the same fleets: the map already knows their indices.
    if (m_ToldTicket == m_FightTicket && (index ? m_ToldIndex == *index : !m_ToldIndex)) return;
    GalaxyService::GetInstance()->SetFightFleetIndex(m_FightTicket, index);
    m_ToldTicket = m_FightTicket;
    m_ToldIndex = index ? std::optional<std::string>(*index) : std::nullopt;
}

Ref<Node> GalaxyObjectArmyFight::squardTrans() const {
    // Asked at every loss of a notice: the fleet's children are not searched again while the one found stays.
    constexpr std::string_view kSquad = "squard";
    if (!m_Squad || m_Squad->Parent().Get() != GetNode().Get() || m_Squad->Name() != kSquad)
        m_Squad = GetNode()->Find(kSquad);
    return m_Squad;
}
Ref<Node> GalaxyObjectArmyFight::posDelegate() const { return GetNode()->Find("posDelegate"); }

List<Ref<GalaxyFightTarget>> GalaxyObjectArmyFight::Slots() const {
    const Ref<Node> squad = squardTrans();
    return squad ? squad->GetComponentsInChildren<GalaxyFightTarget>(Search::All) : List<Ref<GalaxyFightTarget>>();
}

void GalaxyObjectArmyFight::OnDisable() {
    if (GalaxyService::HasInstance()) {
        const Ptr<GalaxyService> service = GalaxyService::GetInstance();
        service->StopListeningToFights(m_FightTicket);
        service->RemoveEventListener(GalaxyService::ON_SHIELD_CHANGE, {this, &GalaxyObjectArmyFight::RecoverShield});
        service->RemoveEventListener(GalaxyService::ON_FIGHT_NODE_CHANGE,
                                     {this, &GalaxyObjectArmyFight::onFightNodeChange});
    }
    m_FightTicket = 0;
    for (const Ref<GalaxyFightTarget>& slot : Slots()) slot->boatType = -1;
    _lastStatus = -1;
    _lastArmyShow = -1;
    _lastArmyMode.Clear();
    // A pooled object shows another fleet next, which gets a formation of its own.
    m_bHasReFormation = false;
    m_FightCell = {};
    m_Enemy = {};
    StopTasks();
    cors.Clear();
    m_Armed = false;
    m_InSight = true;
    m_AllHeld = false;
    m_Sight = {};
}

void GalaxyObjectArmyFight::refreshLife(const ArmyShowInfo& info) {
    if (const Ref<GalaxyObjectArmy> army = Army()) army->UpdateHpProgress(info);
}

void GalaxyObjectArmyFight::onArmyChange(const ArmyShowInfo& info) {
    // The fleet that tells of its new record has just set its bars from it.
    refreshSquad(info);
    refreshNeedShowMineContainer(info);
    refreshTail();
    if (info.status == kFighting && _lastStatus != kFighting) {
        StopTasks();
        cors.Clear();
        m_Armed = false;
        StartTask(showAttack());
    }
    if (info.status != kFighting) {
        StopTasks();
        cors.Clear();
        m_Armed = false;
        if (!m_InSight) SetInSight(true);
    }
    _lastStatus = info.status;
    // A squad first shown in the middle of a fight takes its places too, before it starts circling from them: left
    // where its ships were made, all of them would set off from one spot and those of a class would never part.
    if (!m_bHasReFormation) ReFormation();
}

Ref<RefreshGalaxyArmyManager> GalaxyObjectArmyFight::refreshGalaxyArmyManager() const {
    if (!_refreshGalaxyArmyManager) {
        if (const Ref<Node> world = Scene::FindWithTag("World"))
            _refreshGalaxyArmyManager = world->GetComponent<RefreshGalaxyArmyManager>();
    }
    return _refreshGalaxyArmyManager;
}

Ref<RefreshGalaxyObjectManager> GalaxyObjectArmyFight::refreshGalaxyObjectManager() {
    return RefreshGalaxyObjectManager::GetInstance();
}

bool GalaxyObjectArmyFight::Near() { return GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear(); }

void GalaxyObjectArmyFight::onFightResultChange(const Ptr<FightResult>& result) {
    if (result) handleMyResult(*result);
}

Ptr<FightArmyResult> GalaxyObjectArmyFight::getMyResult(const FightResult& result) const {
    const Ref<GalaxyObjectArmy> fleet = Army();
    if (!fleet || !fleet->data()) return nullptr;
    const std::string& index = fleet->data()->index;
    return result.army_result.Find(
        [&](const Ptr<FightArmyResult>& each) { return each && each->show_info && each->show_info->index == index; });
}

void GalaxyObjectArmyFight::updateShowInfo(const FightArmyResult& result) {
    GalaxyService::GetInstance()->updateArmyShowInfo(result.show_info, false);
    FightResultDispatcher::instance()->dispatch(*result.show_info);
}

void GalaxyObjectArmyFight::handleMyResult(const FightResult& result) {
    const Ref<GalaxyObjectArmy> fleet = Army();
    if (!fleet || !fleet->data()) return;
    if (const Ptr<FightArmyResult> mine = getMyResult(result)) {
        showExplode(*mine);
        updateShowInfo(*mine);
    }
    if (!fleet->data() || !m_InSight) return;
    const std::string index = fleet->data()->index;
    for (const Ptr<FightTargetInfo>& pair : result.target_info) {
        const Ptr<FightNode>& defence = pair->defence_node;
        if (defence && (defence->army_index == index || defence->monster_index == index)) {
            for (const Ptr<SpeicalDefenceInfo>& recovery : pair->special_defence_info) {
                if (recovery->special_defence_id == 0) continue;
                ReoverByPart().check(this, *recovery);
            }
        }
        const Ptr<FightNode>& attack = pair->attack_node;
        if (!attack || attack->army_index != index || !defence) continue;
        for (const Ptr<SpeicalFightInfo>& special : pair->special_fight_info) {
            if (special->special_weapon_id < 1) continue;
            const std::string& defender = defence->army_index.empty() ? defence->monster_index : defence->army_index;
            SpecialAttackEffectByPart().check(this, attack->army_index, special->weapon_soildier_type, defender,
                                              special->defence_soildier_type, defence->pos, special->special_weapon_id);
        }
    }
}

void GalaxyObjectArmyFight::RecoverShield(const Ptr<ArmyShowInfo>& info) {
    const Ref<GalaxyObjectArmy> fleet = Army();
    // Instance ids are numbered per owner: another player's fleet may carry the same one.
    if (!info || !fleet || !fleet->data() || info->inst_id != fleet->data()->inst_id || info->id != fleet->data()->id)
        return;
    refreshLife(*info);
    if (!m_InSight) return;
    const Ptr<Template> effect = ABLoader::loadAsset<Template>("huifudun", "galaxy/bundle_galaxy_others_huifudun");
    if (!effect) return;
    for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
        if (slot->boatType == -1 || slot->GetNode()->ChildCount() == 0) continue;
        const Ref<Node> glow = effect->Instantiate(slot->GetNode()->Child(0));
        glow->SetLocalPosition({});
        glow->SetLocalRotation(Quat(1, 0, 0, 0));
        glow->SetLocalScale(1);
    }
}

Ptr<MapFightAreaNode> GalaxyObjectArmyFight::fightNode() const {
    const Ref<GalaxyObjectArmy> fleet = Army();
    if (!fleet || !fleet->data()) return nullptr;
    const uint64_t area = uint64_t(fleet->data()->fight_area);
    // Ships ask for their fight many times a frame, and the map holds thousands of cells: the cell found last is
    // asked first, as long as the map still holds it and it still holds this fight.
    // While the map has made and dropped no cell since the cell was last found under its key, it is still there.
    const Ptr<GalaxyService> map = GalaxyService::GetInstance();
    const auto& cells = map->mapInfoDic();
    if (m_FightCell) {
        bool held = m_FightCellRevision == map->CellsRevision();
        if (!held) {
            const Ptr<GalaxyMapInfoVO>* cell = cells.Find(m_FightCellKey);
            held = cell && *cell == m_FightCell;
            if (held) m_FightCellRevision = map->CellsRevision();
        }
        const Ptr<MapFightAreaNode> node = held ? m_FightCell->mapFightAreaNode() : nullptr;
        if (node && node->inst == area) return node;
    }
    for (const auto& [key, cell] : cells) {
        const Ptr<MapFightAreaNode>& node = cell->mapFightAreaNode();
        if (!node || node->inst != area) continue;
        m_FightCellKey = key;
        m_FightCell = cell;
        m_FightCellRevision = map->CellsRevision();
        return node;
    }
    m_FightCell = {};
    return nullptr;
}

List<Ptr<WeaponEffectVO>> GalaxyObjectArmyFight::getWeapons(const Ref<GalaxyFightTarget>& ship) const {
    constexpr int kReadBits = 63;
    List<Ptr<WeaponEffectVO>> weapons;
    const Ptr<MapFightAreaNode> node = ship ? fightNode() : nullptr;
    if (!node) return weapons;
    const Ref<GalaxyObjectArmy> owner = ship->army();
    if (!owner || !owner->data()) return weapons;
    const std::string& index = owner->data()->index;
    Ptr<FightArmyInfo> record;
    for (const Ptr<FightArmyListBase>& group : node->army_list) {
        record = group->army_base_list.Find([&](const Ptr<FightArmyInfo>& each) { return each->army_base == index; });
        if (record) break;
    }
    if (!record) return weapons;
    const Ptr<FightArmyWeapon> slot = record->weapon_list.Find(
        [&](const Ptr<FightArmyWeapon>& each) { return each->index == ship->realBoatType - 1; });
    if (!slot) return weapons;
    // Asked at every volley: the set bits are visited in order, each weapon's row found once.
    uint64_t bits = uint64_t(slot->weapon) & ((uint64_t{1} << kReadBits) - 1);
    if (bits == 0) return weapons;
    const Ptr<WeaponEffectConfProxy> table = WeaponEffectConfProxy::GetInstance();
    for (; bits != 0; bits &= bits - 1) weapons.Add(table->GetDataVOByID(std::countr_zero(bits)));
    return weapons;
}

Ref<Node> GalaxyObjectArmyFight::getEnemeyObject() const {
    const Ref<GalaxyObjectArmy> fleet = Army();
    if (!fleet || !fleet->data()) return {};
    const ArmyShowInfo& info = *fleet->data();
    if (info.fight_army.empty()) {
        const Ref<RefreshGalaxyObjectManager> objects = refreshGalaxyObjectManager();
        const Ref<Node> object = objects ? objects->getGalaxyObjectByPos(info.refer_pos) : Ref<Node>();
        // A fight area is no target of its own.
        return object && object->GetComponent<GalaxyObjectFightArea>() ? Ref<Node>() : object;
    }
    const Ref<RefreshGalaxyArmyManager> manager = refreshGalaxyArmyManager();
    if (!manager) return {};
    // Asked by every ship at each shot and each look for a target: the foe found last is found again while the
    // manager has listed and dropped nothing since and it still shows that index.
    const Ref<GalaxyObjectArmy>& known = m_Enemy;
    if (known && m_EnemyRevision == manager->LookupRevision() && known->data() &&
        known->data()->index == info.fight_army)
        return known->GetNode();
    const Ref<GalaxyObjectArmy> enemy = manager->getArmyObjectByDex(info.fight_army);
    m_Enemy = enemy;
    m_EnemyRevision = manager->LookupRevision();
    return enemy ? enemy->GetNode() : Ref<Node>();
}

Ref<Node> GalaxyObjectArmyFight::getRandomTargetTans(const Ref<GalaxyFightTarget>& me, const Ref<Node>& obj,
                                                     bool needHaveWeapon) const {
    constexpr int kWorkShip = 11;
    if (!obj) return {};
    if (!needHaveWeapon) {
        if (const Ref<GalaxyObjectArmyFight> fleet = obj->GetComponent<GalaxyObjectArmyFight>()) {
            if (const std::optional<Ref<Node>> picked = fleet->PickShip()) return *picked;
        }
    }
    const List<Ref<GalaxyFightTarget>> ships = obj->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
    if (ships.Empty() && obj->IsActive() && !obj->GetComponentInParent<GalaxyObjectArmy>()) {
        const List<Ref<GalaxyBuildingHitPoint>> points = obj->GetComponentsInChildren<GalaxyBuildingHitPoint>();
        if (points.Empty() || !me) return obj;
        const Vec3 from = me->GetNode()->Position();
        Ref<GalaxyBuildingHitPoint> nearest = points[0];
        for (const Ref<GalaxyBuildingHitPoint>& point : points) {
            if (glm::distance(point->GetNode()->Position(), from) < glm::distance(nearest->GetNode()->Position(), from))
                nearest = point;
        }
        return nearest->GetNode();
    }
    const List<Ref<GalaxyFightTarget>> candidates = ships.Where([&](const Ref<GalaxyFightTarget>& ship) {
        return !needHaveWeapon || (ship->boatType != kWorkShip && !getWeapons(ship).Empty());
    });
    if (candidates.Empty()) return {};
    return candidates[Random::Range(0, candidates.Count())]->GetNode();
}

std::optional<Ref<Node>> GalaxyObjectArmyFight::PickShip() const {
    // Every shot picks a ship: the slots gathered when the fleet was made are its ships, in the order a walk of its
    // tree finds them, and those below no switched-off node are the ones a walk of its active nodes would find. A slot
    // gone or moved out of the fleet leaves the walk to decide.
    const Node* const fleet = GetNode().Get();
    const auto seen = [fleet](const GalaxyFightTarget* ship) -> std::optional<bool> {
        if (!ship) return std::nullopt;
        for (const Node* node = ship->GetNode().Get(); node != fleet; node = node->ParentNode()) {
            if (!node) return std::nullopt;
            if (!node->ActiveSelf()) return false;
        }
        return true;
    };
    int count = 0;
    for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
        const std::optional<bool> active = seen(slot.Get());
        if (!active) return std::nullopt;
        count += *active ? 1 : 0;
    }
    // With none shown the walk may still find a building's points.
    if (count == 0) return std::nullopt;
    int pick = Random::Range(0, count);
    for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
        if (*seen(slot.Get()) && pick-- == 0) return slot->GetNode();
    }
    return std::nullopt;
}

Ref<Node> GalaxyObjectArmyFight::getAttackingMeEnemeyObject() const {
    const Ptr<MapFightAreaNode> node = fightNode();
    const Ref<GalaxyObjectArmy> fleet = Army();
    if (!node || !fleet || !fleet->data()) return {};
    if (const Ref<RefreshGalaxyObjectManager> objects = refreshGalaxyObjectManager()) {
        for (const Ptr<FightBuildListBase>& building : node->build_list) {
            const Ref<Node> object = objects->getGalaxyObjectByPos(building->build_base_list);
            const auto fight = object ? object->GetComponent<GalaxyObjectBuildingFight>() : nullptr;
            if (fight && fight->getEnemeyObject() == fleet->GetNode() && !fight->getWeapons().Empty()) return object;
        }
    }
    const Ref<RefreshGalaxyArmyManager> manager = refreshGalaxyArmyManager();
    if (!manager) return {};
    for (const Ptr<FightArmyListBase>& group : node->army_list) {
        for (const Ptr<FightArmyInfo>& each : group->army_base_list) {
            const Ref<GalaxyObjectArmy> other = manager->getArmyObjectByDex(each->army_base);
            if (other && other->data() && other->data()->army_show != 0 &&
                other->data()->fight_army == fleet->data()->index)
                return other->GetNode();
        }
    }
    return {};
}

int GalaxyObjectArmyFight::nowBulletNum() { return ObjectPool::BulletCount(); }

float GalaxyObjectArmyFight::cdScale() {
    const int half = BulletNumSetting::maxBulletNum / 2;
    const int now = nowBulletNum();
    if (now < half) return 1;
    const float t = half > 0 ? Clamp01(float(now - half) / float(half)) : 1;
    return Lerp(1.0f, BulletNumSetting::maxCDScale, t);
}

Ref<Node> GalaxyObjectArmyFight::getBullet(int weaponID) {
    constexpr int kLastBullet = 47;
    if (!ObjectPool::HasInstance()) return {};
    const Ref<Node> bullet = ObjectPool::GetInstance()->getObject(
        fmt::format("{}{}", ObjectPool::bullet_prex, std::min(weaponID, kLastBullet) + 1));
    if (bullet) bullet->SetActive(true);
    return bullet;
}

bool GalaxyObjectArmyFight::LookAround(const Ref<Camera>& camera, float shipSize) {
    // The ships circle the fight's centre, and held out of sight they span exactly what they will be seen in; the
    // shots fly between them.
    std::array<Vec3, kPlaces + 1> points;
    size_t count = 0;
    points[count++] = GetNode()->Position();
    // Seen as soon as one point may be: a fight still seen at the fleet's own place reads none of its ships, and
    // stays seen without a look again.
    if (!m_Sight.Seen() || !m_Sight.WouldSee(camera, {points.data(), count}, shipSize)) {
        for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
            if (count == points.size()) break;
            if (slot->GetNode()->IsActive()) points[count++] = slot->GetNode()->Position();
        }
        m_Sight.Look(camera, {points.data(), count}, shipSize);
    }
    const bool seen = m_Sight.Seen() && Near();
    if (seen != m_InSight) {
        SetInSight(seen);
    } else if (!seen && !m_AllHeld) {
        // Ships still spreading about a fight that began unseen hold once they have; once all hold, they do until
        // the fight is seen again.
        m_AllHeld = true;
        for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
            slot->SetInSight(false);
            if (slot->inSight()) m_AllHeld = false;
        }
    }
    return m_Sight.Seen();
}

void GalaxyObjectArmyFight::SetInSight(bool seen) {
    m_InSight = seen;
    m_AllHeld = false;
    for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) slot->SetInSight(seen);
    if (!m_Armed) return;
    if (seen) {
        openFire(true);
    } else {
        ceaseFire();
    }
}

void GalaxyObjectArmyFight::openFire(bool resumed) {
    for (const Ref<GalaxyFightTarget>& slot : m_pGalaxyFightTargetArray) {
        if (!slot->GetNode()->ActiveSelf()) continue;
        cors.Add(StartTask(checkWeapon(slot, resumed)));
        cors.Add(StartTask(updateTarget(slot)));
    }
}

void GalaxyObjectArmyFight::ceaseFire() {
    for (const TaskHandle& task : cors) task.Stop();
    cors.Clear();
}

Task GalaxyObjectArmyFight::showAttack() {
    co_await Wait::NextFrame();
    ceaseFire();
    while (!fightNode()) co_await Wait::Seconds(0.5f);
    m_Armed = true;
    if (m_InSight) openFire(false);
}

void GalaxyObjectArmyFight::KeepCircling() {
    // A ship circles, so not all of them hold: out of sight, they are told again.
    m_AllHeld = false;
    if (m_Circling.IsRunning() || !IsActiveAndEnabled()) return;
    m_Circling = StartTask(circleShips());
}

void GalaxyObjectArmyFight::JoinCircling(GalaxyFightTarget& ship) {
    const auto joined = std::ranges::find(m_Circlers, &ship, &Circler::ship);
    if (joined != m_Circlers.end()) return;
    // Only the fleet's own slots are stepped, in their order.
    const int slot = m_pGalaxyFightTargetArray.IndexOf(Ref<GalaxyFightTarget>(&ship));
    if (slot < 0) return;
    const auto after = std::ranges::find_if(m_Circlers, [slot](const Circler& each) { return each.slot > slot; });
    m_Circlers.insert(after, {slot, &ship});
}

void GalaxyObjectArmyFight::LeaveCircling(GalaxyFightTarget& ship) {
    std::erase_if(m_Circlers, [&ship](const Circler& each) { return each.ship == &ship; });
}

Task GalaxyObjectArmyFight::circleShips() {
    // The step of one ship waits on memory for most of its time: each step asks for what the next four read.
    const auto at = [this](ptrdiff_t i) {
        return i >= 0 && size_t(i) < m_Circlers.size() ? m_Circlers[size_t(i)].ship : nullptr;
    };
    const auto awaitAfter = [&](ptrdiff_t i) {
        GalaxyFightTarget::AwaitSteps(at(i + 1), at(i + 2), at(i + 3), at(i + 4));
    };
    while (true) {
        co_await Wait::NextFrame();
        if (m_Circlers.empty()) co_return;
        // The first ships go through the stages that the steps before them would have taken them through.
        for (ptrdiff_t i = -4; i < 0; ++i) awaitAfter(i);
        // The ships of a fleet share their parent, which is read once for all of them.
        const GalaxyFightTarget::Squad squad(m_Circlers.front().ship->GetNode()->ParentNode());
        // A step starts or stops no circling.
        for (size_t i = 0; i < m_Circlers.size(); ++i) {
            awaitAfter(ptrdiff_t(i));
            m_Circlers[i].ship->StepCircling(squad);
        }
    }
}

Task GalaxyObjectArmyFight::checkWeapon(Ref<GalaxyFightTarget> slot, bool resumed) {
    List<Ptr<WeaponEffectVO>> weapons = getWeapons(slot);
    while (weapons.Empty()) {
        co_await Wait::Seconds(0.2f);
        weapons = getWeapons(slot);
    }
    for (int i = 0; i < weapons.Count(); ++i) cors.Add(StartTask(fire(slot->GetNode(), i, weapons[i], resumed)));
}

Task GalaxyObjectArmyFight::fire(Ref<Node> ship, int weaponOrder, Ptr<WeaponEffectVO> weapon, bool resumed) {
    constexpr float kFirstVolleyLow = 1;
    constexpr float kFirstVolleyHigh = 3;
    while (!Near()) co_await Wait::NextFrame();
    // A fight that comes back into sight takes up its volleys where they might have been, each gun somewhere in its
    // round, rather than all at once or after the pause of a fight's first shots.
    co_await Wait::Seconds(resumed ? Random::Range(0.0f, weapon->cd * cdScale())
                                   : Random::Range(kFirstVolleyLow, kFirstVolleyHigh));
    while (true) {
        while (!Near()) co_await Wait::NextFrame();
        if (!IsActiveAndEnabled() || _lastStatus != kFighting) co_return;
        co_await Wait::NextFrame();
        if (!ship || !ship->IsActive()) {
            co_await Wait::Seconds(1);
            continue;
        }
        const Ref<Node> enemy = getEnemeyObject();
        if (!enemy || !GetNode()->IsActive()) {
            co_await Wait::Seconds(0.2f);
            continue;
        }
        const List<Ptr<WeaponEffectVO>> weapons = getWeapons(ship->GetComponent<GalaxyFightTarget>());
        if (weaponOrder < weapons.Count()) weapon = weapons[weaponOrder];
        co_await subFire(ship, weapon, enemy);
        co_await Wait::Seconds(weapon->cd * cdScale());
    }
}

Task GalaxyObjectArmyFight::subFire(Ref<Node> ship, Ptr<WeaponEffectVO> weapon, Ref<Node> enemeyObj) {
    List<Ref<FirePoint>> muzzles = ship->GetComponentsInChildren<FirePoint>(Search::All);
    const Ref<GalaxyFightTarget> me = ship->GetComponent<GalaxyFightTarget>();
    for (int shot = 0; shot < weapon->subFireNum; ++shot) {
        const Ref<Node> target = getRandomTargetTans(me, enemeyObj, false);
        if (_lastStatus != kFighting) co_return;
        if (Near() && target && nowBulletNum() < BulletNumSetting::maxBulletNum && !muzzles.Empty()) {
            const Ref<FirePoint> muzzle = muzzles[Random::Range(0, muzzles.Count())];
            const Ref<Node> bullet = muzzle ? getBullet(weapon->ID) : Ref<Node>();
            if (!muzzle) {
                // The ship was given another model in mid-volley: the rest of the volley comes from the new one.
                muzzles = ship->GetComponentsInChildren<FirePoint>(Search::All);
            } else if (!bullet) {
                DebugUtil::LogWarning(fmt::format("can't find weapon {}", weapon->ID));
            } else if (const Ref<BaseBullet> behaviour = bullet->GetComponent<BaseBullet>()) {
                behaviour->fire(muzzle->GetNode(), target, shot);
            } else {
                ObjectPool::GetInstance()->recycleObject(bullet, true);
            }
        }
        while (!Near()) co_await Wait::Seconds(0.2f);
        while (!ship->ActiveSelf()) co_await Wait::Seconds(1);
        co_await Wait::Seconds(weapon->subFireCD * cdScale());
    }
}

Task GalaxyObjectArmyFight::updateTarget(Ref<GalaxyFightTarget> me) {
    constexpr float kRetarget = 0.3f;
    me->target = {};
    me->centerPos = GetNode()->Position();
    while (IsActiveAndEnabled() && me->GetNode()->ActiveSelf()) {
        // A ship whose target is still shown keeps it, and need not know the foe: looking it up changes nothing.
        if (!me->target || !me->target->GetNode()->IsActive()) {
            const Ref<Node> enemy = getEnemeyObject();
            const Ref<Node> picked = enemy ? getRandomTargetTans(me, enemy, false) : Ref<Node>();
            if (picked) {
                if (const Ref<GalaxyFightTarget> ship = picked->GetComponent<GalaxyFightTarget>()) me->target = ship;
            }
        }
        const Ptr<MapFightAreaNode> node = fightNode();
        me->centerPos =
            node && node->pos ? Vec3(node->pos->x, me->GetNode()->Position().y, node->pos->y) : GetNode()->Position();
        co_await Wait::Seconds(kRetarget);
    }
}

Ref<Node> GalaxyObjectArmyFight::getBoatByType(int model) const {
    const Ref<Node> squad = squardTrans();
    if (!squad) return {};
    // Each loss of a notice looks for its ship in a hundred fleets: a ship is found among the slots gathered when the
    // fleet was made, and only one that is not there is asked for its component. The slots were gathered node by node
    // in the order of the tree, a node's own together, so a child's slot is looked for first from just after the last
    // one found. That one is another child's, and those passed over up to a match are not this child's, so a match
    // there is the child's first slot; a child whose slots all lie before is looked for there.
    // The ships passed over are read through plain pointers, without a hold taken on each: the squad holds them, and
    // its list of them is read in place, as nothing here changes it.
    const std::span<const Ref<GalaxyFightTarget>> slots(m_pGalaxyFightTargetArray.Data(),
                                                        size_t(m_pGalaxyFightTargetArray.Count()));
    int next = 0;
    const auto slotOn = [&](const Node& ship) -> const GalaxyFightTarget* {
        const auto find = [&](int from, int until) -> const GalaxyFightTarget* {
            for (int at = from; at < until; ++at) {
                const GalaxyFightTarget* slot = slots[size_t(at)].Get();
                if (!slot || slot->GetNode().Get() != &ship) continue;
                next = at + 1;
                return slot;
            }
            return nullptr;
        };
        const int after = next;
        if (const GalaxyFightTarget* slot = find(after, int(slots.size()))) return slot;
        if (const GalaxyFightTarget* slot = find(0, after)) return slot;
        return ship.GetComponent<GalaxyFightTarget>().Get();
    };
    const List<Ptr<Node>>& children = squad->Children();
    for (const Ptr<Node>& child : std::span(children.Data(), size_t(children.Count()))) {
        if (!child->ActiveSelf()) continue;
        const GalaxyFightTarget* slot = slotOn(*child);
        if (slot && slot->boatType == model) return Ref<Node>(child.Get());
    }
    return {};
}

void GalaxyObjectArmyFight::showExplode(const FightArmyResult& result) {
    for (const Ptr<FightArmyLose>& lost : result.lose_info) {
        const int model = lost->type;
        for (int n = 0; n < lost->num; ++n) {
            const Ref<Node> ship = getBoatByType(model);
            if (!ship) continue;
            ship->SetActive(false);
            if (m_InSight) makeFakeBoat(ship, model);
        }
    }
}

void GalaxyObjectArmyFight::makeFakeBoat(const Ref<Node>& ship, int model) {
    if (!ObjectPool::HasInstance()) return;
    const Ref<Node> wreck = ObjectPool::GetInstance()->getObject(fmt::format("Boat_explosion_{}", model));
    if (!wreck) return;
    wreck->SetActive(true);
    wreck->SetPosition(ship->Position());
    wreck->SetRotation(Facing(ship->Forward()));
    const Ref<BoatExplodeEffect> effect = wreck->GetComponent<BoatExplodeEffect>();
    if (const Ref<GalaxyFightTarget> slot = ship->GetComponent<GalaxyFightTarget>(); effect && slot)
        effect->spd = slot->realMoveSpd();
    for (const Ref<Trail>& trail : wreck->GetComponentsInChildren<Trail>(Search::All))
        trail->OwnMaterial()->SetColor("_TintColor", trailColor);

    List<Ptr<WeaponEffectVO>> weapons;
    const Ref<Node> shooter = getAttackingMeEnemeyObject();
    if (shooter) {
        if (const auto building = shooter->GetComponent<GalaxyObjectBuildingFight>()) {
            weapons = building->getWeapons();
        } else if (const Ref<Node> armed = getRandomTargetTans({}, shooter, true)) {
            weapons = getWeapons(armed->GetComponent<GalaxyFightTarget>());
        }
    }
    if (!weapons.Empty()) {
        const Ptr<WeaponEffectVO>& weapon = weapons[Random::Range(0, weapons.Count())];
        const Ref<Node> bullet = getBullet(weapon->ID);
        if (!bullet) {
            DebugUtil::LogWarning(fmt::format("cant find bullet {}", weapon->ID));
            return;
        }
        if (const Ref<BaseBullet> behaviour = bullet->GetComponent<BaseBullet>()) {
            const Ref<FirePoint> muzzle = shooter->GetComponentInChildren<FirePoint>(Search::All);
            behaviour->fire(muzzle ? muzzle->GetNode() : shooter, wreck, 0);
            return;
        }
    }
    if (effect) effect->onHit();
}

} // namespace zen
