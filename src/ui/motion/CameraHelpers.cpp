/*
 * Small per-frame helpers around cameras: a viewport shake, a camera copy, a flare that faces the
 * viewer and trails that follow the pointer. They work independently of each other. The ones that
 * follow a camera run in OnLateUpdate, after the frame's ordinary updates.
 */
#include "ui/motion/CameraHelpers.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Trail.h"

namespace zen {

void ShakeCamera::Describe(Type<ShakeCamera>& type) {
    type.Field("shakeLevel", &ShakeCamera::shakeLevel)
        .Field("setShakeTime", &ShakeCamera::setShakeTime)
        .Field("shakeFps", &ShakeCamera::shakeFps)
        .Handler("shake", &ShakeCamera::shake);
}

void ShakeCamera::shake() {
    // A call during a shake is ignored and does not prolong it.
    if (!m_Shaking.IsRunning()) m_Shaking = StartTask(Shake());
}

Task ShakeCamera::Shake() {
    constexpr float kShakeDelta = 0.005f;

    // While the safe area is smaller than the screen, the shake keeps waiting.
    co_await Wait::Until([] { return Screen::SafeArea().Size() == Screen::Size(); });
    const auto camera = GetComponent<Camera>();
    for (const double end = Time::Now() + setShakeTime; Time::Now() < end;) {
        // With shakeLevel 3, draws from 0 to 1 put each coordinate between -0.005 and 0.01. The
        // opposite corner stays at 1, 1.
        const Vec2 corner = (Vec2{Random::Unit(), Random::Unit()} * shakeLevel - 1.0f) * kShakeDelta;
        camera->SetViewport(Rect::FromCorners(corner, {1, 1}));
        co_await Wait::Seconds(Divide(1, shakeFps));
    }
    camera->SetViewport({0, 0, 1, 1});
}

void CopyCam::Describe(Type<CopyCam>& type) { type.Field("cam", &CopyCam::cam); }

void CopyCam::OnLateUpdate() {
    GetNode()->SetPosition(cam->GetNode()->Position());
    GetNode()->SetRotation(cam->GetNode()->Rotation());
    GetComponent<Camera>()->SetFieldOfView(cam->FieldOfView());
}

// The orthographic size is half the view's height: 5 on a screen 1000 pixels high gives 0.01 units
// per pixel.
void SetCamSize::OnCreate() { world2Pix = GetComponent<Camera>()->OrthographicSize() / (Screen::Height() * 0.5f); }

void SunFlare::Describe(Type<SunFlare>& type) { type.Field("cameraTransform", &SunFlare::cameraTransform); }

void SunFlare::OnLateUpdate() {
    constexpr float kDistanceAtFullSize = 5;
    if (!cameraTransform) return;
    const Vec3 eye = cameraTransform->Position();
    // Scale 1 at distance 5 and 2 at distance 20, so the flare shrinks more slowly on screen than
    // its distance alone would make it.
    GetNode()->SetLocalScale(std::sqrt(glm::distance(eye, GetNode()->Position()) / kDistanceAtFullSize));
    GetNode()->LookAt(eye, cameraTransform->Up());
}

void MouseFollower::Describe(Type<MouseFollower>& type) { type.Field("Trails", &MouseFollower::Trails); }

void MouseFollower::OnUpdate() {
    constexpr float kBeyondNearPlane = 0.01f;

    // Set before the early return, so that letting go stops the trails.
    for (const Ref<Trail>& trail : Trails) trail->SetEmitting(Input::IsPointerHeld());
    if (!Input::IsPointerHeld()) return;
    const auto camera = Camera::Main();
    // A little beyond the near plane, as the camera would clip anything in front of it.
    GetNode()->SetPosition(camera->ScreenToWorldPoint({Input::PointerPosition(), camera->Near() + kBeyondNearPlane}));
}

} // namespace zen
