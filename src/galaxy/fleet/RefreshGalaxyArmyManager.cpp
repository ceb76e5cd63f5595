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

#include <unordered_set>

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

std::string TemplateName() { return GalaxySession::isMiniGalaxyScene() ? "GalaxyObjectArmyMini" : "GalaxyObjectArmy"; }

} // namespace

void RefreshGalaxyArmyManager::Describe(Type<RefreshGalaxyArmyManager>& type) {
    type.Field("guideArmyIndex", &RefreshGalaxyArmyManager::guideArmyIndex);
}

bool RefreshGalaxyArmyManager::isInGalaxy(const ArmyShowInfo& info) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const int s = GalaxyCreator::S();
    if (cloud && cloud->isTaskNode(s)) return true;
    return info.from && info.target && info.from->s == info.target->s && info.from->s == s;
}

int RefreshGalaxyArmyManager::OrderKey(const ArmyShowInfo& info) {
    int key = 0;
    if (info.id == LoginService::GetInstance()->UID()) key -= 10;
    if (info.status == kFighting) key -= 1;
    return key;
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

Ref<GalaxyObjectArmy> RefreshGalaxyArmyManager::getArmyObjectByDex(const std::string& index) const {
    if (const auto known = _byIndex.find(index); known != _byIndex.end()) {
        const Ref<GalaxyObjectArmy>& army = known->second;
        if (army && army->data() && army->data()->index == index) return army;
    }
    for (const Ref<Node>& object : _armyObjectList) {
        if (!object) continue;
        const Ref<GalaxyObjectArmy> army = object->GetComponent<GalaxyObjectArmy>();
        if (army && army->data() && army->data()->index == index) return _byIndex[index] = army;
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
    List<Ptr<ArmyShowInfo>> infos = GalaxyService::GetInstance()->armyInfoList();
    infos.Sort([](const Ptr<ArmyShowInfo>& a, const Ptr<ArmyShowInfo>& b) { return OrderKey(*a) < OrderKey(*b); });
    // A notice lists hundreds of fleets against hundreds of objects: each is looked up once, rather than by a walk
    // over all the others.
    std::unordered_set<std::string> inGalaxy;
    for (const Ptr<ArmyShowInfo>& info : infos) {
        if (isInGalaxy(*info)) inGalaxy.insert(info->index);
    }

    for (const Ref<Node>& object : List<Ref<Node>>(_armyObjectList)) {
        const Ref<GalaxyObjectArmy> army = object ? object->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
        if (army && army->data() && inGalaxy.contains(army->data()->index)) continue;
        _armyObjectList.Remove(object);
        if (const auto known = army && army->data() ? _byIndex.find(army->data()->index) : _byIndex.end();
            known != _byIndex.end() && known->second == army)
            _byIndex.erase(known);
        if (object && ObjectPool::HasInstance()) ObjectPool::GetInstance()->recycleObject(object, true);
    }

    const bool early = Scene::TimeSinceLoad() - _startTime < kEarlySeconds || _updateTime < kEarlyNotices;
    int order = 0;
    for (const Ptr<ArmyShowInfo>& info : infos) {
        if (!isInGalaxy(*info)) continue;
        const Ref<GalaxyObjectArmy> army = getArmyObjectByDex(info->index);
        if (!army) {
            if (early) {
                StartTask(startToAddArmy(info, order++));
            } else {
                realAddArmy(info);
            }
        } else if (changed.Contains(info->index)) {
            army->Setdata(info);
        }
    }
    ++_updateTime;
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
    if (army && army->data()) _byIndex.try_emplace(army->data()->index, army);
    if (!onAddArmy) return;
    if (info->ani_param == -1 || info->ani_param == -2 || (info->dir == -1 && info->ani_param >= 1)) onAddArmy(object);
}

} // namespace zen
