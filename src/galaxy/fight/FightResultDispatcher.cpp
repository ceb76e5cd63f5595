#include "galaxy/fight/FightResultDispatcher.h"

#include "map/model/GalaxyService.h"

namespace zen {

Ref<FightResultDispatcher> FightResultDispatcher::instance() {
    if (!_instance) Node::Create("FightResultDispatcher")->AddComponent<FightResultDispatcher>();
    return _instance;
}

void FightResultDispatcher::dispatch(const ArmyShowInfo& info) {
    _changedArmyList.Add(info.index);
    Reschedule(kDelay, &FightResultDispatcher::realDispatch);
}

void FightResultDispatcher::realDispatch() {
    const List<std::string> changed = _changedArmyList;
    _changedArmyList.Clear();
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, changed);
}

} // namespace zen
