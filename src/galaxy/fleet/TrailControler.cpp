/*
 * Holds a ship's trail back for half a second after it is enabled, then draws it only in frames
 * where the ship has moved; a trail outside a ship just waits ten seconds.
 */
#include "galaxy/fleet/TrailControler.h"

#include "galaxy/fleet/GalaxyFightTarget.h"

namespace zen {

void TrailControler::OnCreate() {
    render = GetComponentInChildren<Trail>();
    render->SetEnabled(false);
    _orgTime = render->Lifetime();
}

void TrailControler::OnEnable() {
    constexpr float kDelayInFight = 0.5f;
    constexpr float kDelayElsewhere = 10;

    const auto target = GetComponentInParent<GalaxyFightTarget>();
    _myTrans = target ? target->GetNode() : Ref<Node>();
    CallLater(_myTrans ? kDelayInFight : kDelayElsewhere, &TrailControler::DelayEnable);
    if (!_myTrans) return;
    // A zero lifetime keeps the trail empty until DelayEnable, even if OnLateUpdate enables it
    // sooner.
    render->SetLifetime(0);
    render->SetEnabled(false);
    _lastPos = _myTrans->Position();
}

void TrailControler::OnLateUpdate() {
    constexpr float kLeastMove = 0.01f;
    if (!_myTrans || !render) return;
    const Vec3 position = _myTrans->Position();
    render->SetEnabled(glm::distance(std::exchange(_lastPos, position), position) > kLeastMove);
}

void TrailControler::DelayEnable() {
    // The node may have been switched off while the call waited.
    if (!GetNode()->ActiveSelf()) return;
    render->SetEnabled(true);
    render->SetLifetime(_orgTime);
}

} // namespace zen
