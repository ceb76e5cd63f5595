#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class ZoomControlerForMini;

/// The glide that goes on after a fast drag: each physics step moves the camera by `spd` and slows it by a fifth,
/// until it is too slow to see and the component switches itself off. The touch input enables it and sets `spd`.
class WorldMoveDamp : public Component {
public:
    static void Describe(Type<WorldMoveDamp>& type);

    Ref<Camera> cam;
    /// World units a physics step; zero whenever the component is off.
    Vec3 spd{0};
    float spdRatio = 1;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    Ref<ZoomControlerForMini> _zoomControler;
};

} // namespace zen
