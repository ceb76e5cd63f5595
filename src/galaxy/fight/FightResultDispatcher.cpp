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
    // The fleets gathered are handed over in their own list rather than copied twice, and the next round, which a
    // listener may already begin, gathers in a list of the same room.
    const Ptr<List<std::string>> changed = Share(std::exchange(_changedArmyList, {}));
    _changedArmyList.Reserve(changed->Count());
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(), Value(changed));
}

} // namespace zen
