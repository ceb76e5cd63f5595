#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

/// Gathers the fleets that fight notices changed and tells the map of them all at once, a second after the last.
/// Lives with its scene; one is made on first use.
class FightResultDispatcher : public Component {
public:
    static constexpr float kDelay = 1;

    static Ref<FightResultDispatcher> instance();
    void dispatch(const ArmyShowInfo& info);
    const List<std::string>& changedArmyList() const { return _changedArmyList; }

private:
    void OnCreate() override { _instance = this; }
    void realDispatch();

    static inline Ref<FightResultDispatcher> _instance;
    List<std::string> _changedArmyList;
    /// When the hand-over was last armed, and the scheduler's count of armed calls just after.
    double _armedAt = -1;
    uint64_t _armedCount = 0;
};

} // namespace zen
