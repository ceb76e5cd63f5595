#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Marks a muzzle on a ship model or a building: where shots leave from.
class FirePoint : public Component {};

/// A projectile of the map's cosmetic fights, taken from the pool by a shooter and fired once from a muzzle at a
/// target. It flies by itself, tells the target's hit interface when it strikes, and returns to the pool; one that
/// never finishes is returned 30 s after it was fired. It changes no game number.
class BaseBullet : public Component {
public:
    static constexpr float kLongestLife = 30;

    /// Right after the shooter took and activated the bullet. `index` is the shot's number in its volley.
    virtual void fire(const Ref<Node>& start, const Ref<Node>& end, int shot);
    virtual void recycleSelf();

    Ref<Node> startTrans;
    Ref<Node> endTrans;
    Vec3 startPos{};
    Vec3 endPos{};
    int index = 0;

protected:
    void OnLateUpdate() override;

    float _startTime = std::numeric_limits<float>::max();
};

} // namespace zen
