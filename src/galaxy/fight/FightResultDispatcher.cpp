#include "galaxy/fight/FightResultDispatcher.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "map/model/GalaxyService.h"

namespace zen {

Ref<FightResultDispatcher> FightResultDispatcher::instance() {
    if (!_instance) Node::Create("FightResultDispatcher")->AddComponent<FightResultDispatcher>();
    return _instance;
}

void FightResultDispatcher::dispatch(const ArmyShowInfo& info) {
    _changedArmyList.Add(info.index);
    // A second after the last: a round of losses names a hundred fleets at once. While the hand-over armed at this
    // moment is still the latest call armed, arming it again would put it where it stands.
    const detail::Scheduler& timers = Stage::Local<detail::Scheduler>();
    if (_armedAt == Time::Now() && _armedCount == timers.ArmedCount() &&
        IsCallPending(&FightResultDispatcher::realDispatch))
        return;
    Reschedule(kDelay, &FightResultDispatcher::realDispatch);
    _armedAt = Time::Now();
    _armedCount = timers.ArmedCount();
}

void FightResultDispatcher::realDispatch() {
    const List<std::string> changed = _changedArmyList;
    _changedArmyList.Clear();
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, changed);
}

} // namespace zen
