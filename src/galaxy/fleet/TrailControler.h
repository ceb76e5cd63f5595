#pragma once

#include "engine/render/Trail.h"

namespace zen {

/// Keeps the trail below its node from streaking when a ship turns up at a new place, and shows it only in motion.
class TrailControler : public Component {
public:
    void DelayEnable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<Trail> render;
    float _orgTime = 0;
    Ref<Node> _myTrans;
    Vec3 _lastPos;
};

} // namespace zen
