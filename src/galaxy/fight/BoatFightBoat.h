#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A ship of a template that steers by itself: it circles `centerObj`, keeps `distanceToTarget` from `target`, and
/// turns back once it strays farther than `radius`. Speeds are per frame.
class BoatFightBoat : public Component {
public:
    static void Describe(Type<BoatFightBoat>& type);

    Ref<Node> target;
    Ref<Node> centerObj;
    float radius = 200;
    float moveSpd = 0.5f;
    float rotateSpd = 1;
    float distanceToTarget = 30;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 centerPos{};
    bool _back = false;
};

} // namespace zen
