#include "galaxy/fleet/RefreshGalaxyArmyManager.h"

#include "engine/scene/Scene.h"
#include "galaxy/fleet/GalaxyArmyShared.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/pools/ObjectPool.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace zen {
using galaxy_army::kFighting;
namespace {

constexpr float kListenDelay = 0.5f;
/// Notices within this time of listening, or among the first few, spread their new fleets over frames.
constexpr float kEarlySeconds = 1;
constexpr int kEarlyNotices = 3;
constexpr int kSlowPlaces = 10;
constexpr int kSlowFrames = 6;
constexpr int kFastFrames = 3;

/// Whether the fleet's route lies in galaxy `s`, from end to end.
bool RoutedIn(const ArmyShowInfo& info, int s) {
    return info.from && info.target && info.from->s == info.target->s && info.from->s == s;
}

/// Whether the star cloud's node of galaxy `s` holds a task, which shows every fleet on its map.
bool ShowsEveryFleet(int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isTaskNode(s);
}

/// Own fleets first, then fleets that fight.
int OrderKeyFor(const ArmyShowInfo& info, int uid) {
    int key = 0;
    if (info.id == uid) key -= 10;
    if (info.status == kFighting) key -= 1;
    return key;
}

std::string TemplateName() { return GalaxySession::isMiniGalaxyScene() ? "GalaxyObjectArmyMini" : "GalaxyObjectArmy"; }

/// The places of a few hundred addresses, found again at once: open addressing over at least twice as many slots, each
/// address spread over them by Fibonacci hashing.
class Places {
public:
    explicit Places(size_t count) {
        const size_t slots = std::bit_ceil(std::max<size_t>(2 * count, 16));
        m_Shift = 64 - std::countr_zero(slots);
        m_Slots.assign(slots, {});
    }
    void Add(const void* key, int place) {
        size_t at = SlotOf(key);
        while (m_Slots[at].key) at = (at + 1) & (m_Slots.size() - 1);
        m_Slots[at] = {key, place};
    }
    /// The place given with the first of `key`, or -1.
    int Find(const void* key) const {
        for (size_t at = SlotOf(key); m_Slots[at].key; at = (at + 1) & (m_Slots.size() - 1)) {
            if (m_Slots[at].key == key) return m_Slots[at].place;
        }
        return -1;
    }

private:
    size_t SlotOf(const void* key) const {
        return size_t((reinterpret_cast<uintptr_t>(key) * uint64_t{0x9E3779B97F4A7C15}) >> m_Shift);
    }
    struct Slot {
        const void* key = nullptr;
        int place = -1;
    };
    std::vector<Slot> m_Slots;
    int m_Shift = 0;
};

/// Shared by every manager, so that the revision of one is never that of another.
uint64_t g_LastLookupRevision = 0;

} // namespace

void RefreshGalaxyArmyManager::Describe(Type<RefreshGalaxyArmyManager>& type) {
    type.Field("guideArmyIndex", &RefreshGalaxyArmyManager::guideArmyIndex);
}

bool RefreshGalaxyArmyManager::isInGalaxy(const ArmyShowInfo& info) {
    const int s = GalaxyCreator::S();
    return ShowsEveryFleet(s) || RoutedIn(info, s);
}

int RefreshGalaxyArmyManager::OrderKey(const ArmyShowInfo& info) {
    return OrderKeyFor(info, LoginService::GetInstance()->UID());
}

void RefreshGalaxyArmyManager::OnStart() { StartTask(Listen()); }

Task RefreshGalaxyArmyManager::Listen() {
    co_await Wait::Seconds(kListenDelay);
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                                   {this, &RefreshGalaxyArmyManager::onArmayInfoChange});
    _listening = true;
    _startTime = Scene::TimeSinceLoad();
}

void RefreshGalaxyArmyManager::OnDestroy() {
    if (GalaxyService::HasInstance()) {
        const Ptr<GalaxyService> service = GalaxyService::GetInstance();
        service->ResetArmy();
        if (_listening)
            service->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                         {this, &RefreshGalaxyArmyManager::onArmayInfoChange});
    }
    onAddArmy = {};
}

void RefreshGalaxyArmyManager::LookupChanged() const { m_LookupRevision = ++g_LastLookupRevision; }

Ref<GalaxyObjectArmy> RefreshGalaxyArmyManager::getArmyObjectByDex(const std::string& index) const {
    if (const auto known = _byIndex.find(index); known != _byIndex.end()) {
        const Ref<GalaxyObjectArmy>& army = known->second;
        if (army && army->data() && army->data()->index == index) return army;
    }
    for (int i = 0; i < _armyObjectList.Count(); ++i) {
        if (!_armyObjectList[i]) continue;
        const Ref<GalaxyObjectArmy>& army = _armies[i];
        if (army && army->data() && army->data()->index == index) {
            _byIndex[index] = army;
            LookupChanged();
            return army;
        }
    }
    return {};
}

Ptr<ArmyShowInfo> RefreshGalaxyArmyManager::getArmyInfoByDex(const std::string& index) const {
    for (const Ptr<ArmyShowInfo>& info : GalaxyService::GetInstance()->armyInfoList()) {
        if (info->index == index && isInGalaxy(*info)) return info;
    }
    return nullptr;
}

void RefreshGalaxyArmyManager::onArmayInfoChange(const List<std::string>& changed) {
    // A notice lists hundreds of fleets against hundreds of objects, and the fights' losses name a hundred at once:
    // the map's records are walked once, each fleet's order and place worked out once and its object looked up once,
    // rather than by walks over the others.
    const Ptr<GalaxyService> map = GalaxyService::GetInstance();
    const int s = GalaxyCreator::S();
    const bool everyFleet = ShowsEveryFleet(s);
    const int uid = LoginService::GetInstance()->UID();

    // The objects of the fleets named, as they stand: a hundred looked up once rather than a set of their names made
    // and asked by each of the six hundred records. An object is only ever found for its own fleet's index, so one
    // found for a record is among these exactly when the record's index was named.
    std::vector<const GalaxyObjectArmy*> told;
    told.reserve(size_t(changed.Count()));
    for (const std::string& index : changed) {
        if (const Ref<GalaxyObjectArmy> army = getArmyObjectByDex(index)) told.push_back(army.Get());
    }
    std::ranges::sort(told);
    if (OnlyHandOver(told)) {
        ++_updateTime;
        return;
    }

    // What this notice does, record by record in the map's order: a fleet without an object gets one, and the object
    // of one named takes its record. Every other record only counts its object as staying.
    struct Deed {
        int key;
        int at;
        Ptr<ArmyShowInfo> info;
        bool named;
    };
    std::vector<Deed> deeds;
    int found = 0;
    map->EachArmy([&](const Ptr<ArmyShowInfo>& info) {
        if (!everyFleet && !RoutedIn(*info, s)) return;
        const Ref<GalaxyObjectArmy> army = getArmyObjectByDex(info->index);
        if (army) ++found;
        const bool named = army && std::ranges::binary_search(told, army.Get());
        if (!army || named) deeds.push_back({OrderKeyFor(*info, uid), int(deeds.size()), info, named});
    });

    // An object stays while the record that the map holds for its fleet lies in this galaxy. The map holds each fleet
    // under its own index, and only once, and an object is found only for its own fleet's index, among those listed:
    // when as many were found for records of this galaxy as are listed, every listed object was, and all stay.
    if (found != _armyObjectList.Count()) {
        const auto stays = [&](const GalaxyObjectArmy& army) {
            const Ptr<ArmyShowInfo> known = army.data() ? map->getArmyInfoByIndex(army.data()->index) : nullptr;
            return known && (everyFleet || RoutedIn(*known, s));
        };
        // Both are walked as they were when the walk began, whatever goes meanwhile.
        auto fleets = std::as_const(_armies).begin();
        for (const Ref<Node>& object : std::as_const(_armyObjectList)) {
            const Ref<GalaxyObjectArmy> army = object ? *fleets : Ref<GalaxyObjectArmy>();
            ++fleets;
            if (army && stays(*army)) continue;
            if (const int at = _armyObjectList.IndexOf(object); at >= 0) {
                _armyObjectList.RemoveAt(at);
                _armies.RemoveAt(at);
            }
            // Whatever index it was listed under, it is found under none now.
            if (army && std::erase_if(_byIndex, [&](const auto& entry) { return entry.second == army; }) > 0)
                LookupChanged();
            if (object && ObjectPool::HasInstance()) ObjectPool::GetInstance()->recycleObject(object, true);
        }
    }

    // By key, and fleets of one key in the order the map holds them, as the list's own sort (a stable one) left them.
    std::ranges::sort(deeds,
                      [](const Deed& a, const Deed& b) { return std::tie(a.key, a.at) < std::tie(b.key, b.at); });
    const bool early = Scene::TimeSinceLoad() - _startTime < kEarlySeconds || _updateTime < kEarlyNotices;
    int order = 0;
    for (const Deed& deed : deeds) {
        const Ref<GalaxyObjectArmy> army = getArmyObjectByDex(deed.info->index);
        if (!army) {
            if (early) {
                StartTask(startToAddArmy(deed.info, order++));
            } else {
                realAddArmy(deed.info);
            }
        } else if (deed.named) {
            army->Setdata(deed.info);
        }
    }
    ++_updateTime;
}

bool RefreshGalaxyArmyManager::OnlyHandOver(const std::vector<const GalaxyObjectArmy*>& told) {
    // A round of a fight's losses names a hundred fleets, and none comes or goes: each listed object still shows a
    // record that the map holds, in this galaxy, or was named and the map holds its fleet's record in this galaxy,
    // and every record of this galaxy is shown by one of them. The map holds each fleet under its own index and
    // only once, so then every object stays, none is to be made, and each named one is the object that its record
    // would find: the records are told apart by where they lie, without a look-up by index for each of them.
    const Ptr<GalaxyService> map = GalaxyService::GetInstance();
    const int s = GalaxyCreator::S();
    const bool everyFleet = ShowsEveryFleet(s);
    // Each record of the map, in the map's order: whether it lies in this galaxy, and whether an object shows it.
    struct Held {
        bool inGalaxy;
        bool shown = false;
    };
    std::vector<Held> held;
    std::vector<const ArmyShowInfo*> records;
    int inGalaxy = 0;
    map->EachArmy([&](const Ptr<ArmyShowInfo>& info) {
        const bool in = everyFleet || RoutedIn(*info, s);
        held.push_back({in});
        records.push_back(info.Get());
        inGalaxy += in ? 1 : 0;
    });
    Places places(records.size());
    for (size_t at = 0; at < records.size(); ++at) places.Add(records[at], int(at));
    Places named(told.size());
    for (const GalaxyObjectArmy* const army : told) named.Add(army, 0);

    struct Handed {
        int key;
        int at;
        Ref<GalaxyObjectArmy> army;
        Ptr<ArmyShowInfo> info;
    };
    std::vector<Handed> handed;
    const int uid = LoginService::GetInstance()->UID();
    const Ref<GalaxyObjectArmy>* const armies = _armies.Data();
    for (int i = 0; i < _armies.Count(); ++i) {
        // A component that lives is on its node, which lives: the object of each listed fleet.
        const Ref<GalaxyObjectArmy>& army = armies[i];
        const ArmyShowInfo* const shown = army ? army->data().Get() : nullptr;
        if (!shown) return false;
        const bool isNamed = named.Find(army.Get()) >= 0;
        // A named one takes the record that the map now holds for its fleet; any other still shows the map's own.
        Ptr<ArmyShowInfo> next = isNamed ? map->getArmyInfoByIndex(shown->index) : nullptr;
        if (isNamed && !next) return false;
        const int at = places.Find(isNamed ? next.Get() : shown);
        if (at < 0 || !held[size_t(at)].inGalaxy || held[size_t(at)].shown) return false;
        held[size_t(at)].shown = true;
        --inGalaxy;
        if (isNamed) handed.push_back({OrderKeyFor(*next, uid), at, army, std::move(next)});
    }
    if (inGalaxy != 0) return false;
    // By key, and fleets of one key in the order the map holds them.
    std::ranges::sort(handed,
                      [](const Handed& a, const Handed& b) { return std::tie(a.key, a.at) < std::tie(b.key, b.at); });
    for (const Handed& each : handed) {
        if (each.army) each.army->Setdata(each.info);
    }
    return true;
}

Task RefreshGalaxyArmyManager::startToAddArmy(Ptr<ArmyShowInfo> info, int order) {
    const int perPlace = order >= kSlowPlaces || _updateTime >= kEarlyNotices ? kFastFrames : kSlowFrames;
    const int wait = order * perPlace;
    if (wait > 0) {
        co_await Wait::NextFrame();
        const bool guided = !guideArmyIndex.empty() && info->index == guideArmyIndex;
        for (int frame = 1; frame < wait && !guided; ++frame) co_await Wait::NextFrame();
    }
    const Ptr<ArmyShowInfo> now = GalaxyService::GetInstance()->getArmyInfoByIndex(info->index);
    if (!now || !isInGalaxy(*now) || getArmyObjectByDex(now->index)) co_return;
    realAddArmy(now);
}

void RefreshGalaxyArmyManager::realAddArmy(const Ptr<ArmyShowInfo>& info) {
    if (!ObjectPool::HasInstance()) return;
    const Ref<Node> object = ObjectPool::GetInstance()->getObject(TemplateName());
    if (!object) return;
    const Ref<GalaxyObjectArmy> army = object->GetComponent<GalaxyObjectArmy>();
    if (army) army->Setdata(info);
    object->SetActive(true);
    object->SetParent(GetNode(), Keep::World);
    _armyObjectList.Add(object);
    _armies.Add(army);
    if (army && army->data() && _byIndex.try_emplace(army->data()->index, army).second) LookupChanged();
    if (!onAddArmy) return;
    if (info->ani_param == -1 || info->ani_param == -2 || (info->dir == -1 && info->ani_param >= 1)) onAddArmy(object);
}

} // namespace zen
