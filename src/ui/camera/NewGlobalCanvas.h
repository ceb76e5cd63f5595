#pragma once

#include "engine/render/Camera.h"

namespace zen {

/// The canvas on the screen that holds the star cloud's labels; once they have moved, it lets them give way to each
/// other and to the interface.
class NewGlobalCanvas : public Component {
public:
    static inline Ref<NewGlobalCanvas> instance;

private:
    void OnCreate() override { instance = this; }
    void OnLateUpdate() override;
};

/// Keeps its node, on a canvas that fills the screen, over an object of the world.
class NewUIDelegate : public Component {
public:
    static void Describe(Type<NewUIDelegate>& type);

    Ref<Node> targetTrans;
    /// When off, it rests while the main camera is disabled.
    bool updateWhenMouseDown = true;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> targetCam;
};

} // namespace zen
