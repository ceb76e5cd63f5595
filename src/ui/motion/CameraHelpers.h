#pragma once

#include "engine/render/Camera.h"

namespace zen {

class Trail;

/// Shakes the camera on its node by jerking its viewport. It waits while the screen has a notch.
class ShakeCamera : public Component {
public:
    static void Describe(Type<ShakeCamera>& type);
    void shake();

private:
    Task Shake();

    float shakeLevel = 30;
    float setShakeTime = 1;
    float shakeFps = 45;
    TaskHandle m_Shaking;
};

/// Gives the camera on its node the place and the field of view of another.
class CopyCam : public Component {
public:
    static void Describe(Type<CopyCam>& type);

    Ref<Camera> cam;

private:
    void OnLateUpdate() override;
};

/// Knows how large a screen pixel is before the orthographic camera on its node.
class SetCamSize : public Component {
public:
    float world2Pix = 1;

private:
    void OnCreate() override;
};

/// Faces a camera, and grows with the root of its distance, so that a flare keeps its presence from afar.
class SunFlare : public Component {
public:
    static void Describe(Type<SunFlare>& type);

    Ref<Node> cameraTransform;

private:
    void OnLateUpdate() override;
};

/// Draws trails behind the pointer while it is held.
class MouseFollower : public Component {
public:
    static void Describe(Type<MouseFollower>& type);

private:
    void OnUpdate() override;

    List<Ref<Trail>> Trails;
};

struct AABB {
    /// Whether the camera may see any of the box.
    static bool test(const Camera& camera, const Bounds& bounds) { return camera.Sees(bounds); }
};

} // namespace zen
