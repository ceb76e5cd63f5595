/*
 * Flies a camera freely, or along with a followed body, from keyboard and mouse input. Each late
 * update first picks or drops the body, then turns the camera, and moves it last. While a body is
 * followed, the movement keys change the stored offset instead of the position, so the camera
 * travels with the body and can still be steered.
 */
#include "galaxy/camera/CamControl.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace zen {
namespace {

/// What a pixel of mouse movement is worth, as a mouse axis counts it.
constexpr float kMouseAxis = 0.1f;
constexpr float kRoll = 5;

float Axis(Key positive, Key negative, Key positive2, Key negative2) {
    // Opposite keys cancel out to 0, and holding both keys of one direction still counts as 1.
    float value = 0;
    if (Input::IsKeyHeld(positive) || Input::IsKeyHeld(positive2)) value += 1;
    if (Input::IsKeyHeld(negative) || Input::IsKeyHeld(negative2)) value -= 1;
    return value;
}

} // namespace

void CamControl::Describe(Type<CamControl>& type) {
    type.Field("moveSpeed", &CamControl::moveSpeed)
        .Field("rotateSpeed", &CamControl::rotateSpeed)
        .Field("follow", &CamControl::follow);
}

void CamControl::OnLateUpdate() {
    const Ref<Node> node = GetNode();
    for (int key = 1; key <= 9; ++key) {
        if (!Input::WasKeyPressed(Key(char('0' + key)))) continue;
        follow = Scene::Find(kFollowed[key - 1]);
        // If no node has that name, the former body has already been let go and the camera flies
        // freely.
        if (!follow) continue;
        // The distance grows with the body: a scale of 3 places the camera 6 units away on the
        // negative z side.
        followDir = {0, 0, -2 * follow->LocalScale().x};
        node->SetPosition(follow->Position() + followDir);
        node->LookAt(follow->Position());
    }
    if (Input::WasKeyPressed(Key('0'))) follow = {};

    const float wheel = Input::Wheel();
    if (wheel != 0) node->SetRotation(node->Rotation() * AroundAxis(kForward, wheel * rotateSpeed * kRoll));
    if (Input::IsPointerHeld() && Input::IsPointerMouse()) {
        const Vec2 delta = Input::PointerDelta() * kMouseAxis;
        // Multiplying on the right turns the camera about its own axes, so both turns depend on
        // its present roll.
        node->SetRotation(node->Rotation() * AroundAxis(Vec3(1, 0, 0), delta.y * rotateSpeed));
        node->SetRotation(node->Rotation() * AroundAxis(kUp, -(delta.x * rotateSpeed)));
    }
    const float vertical = Axis(Key('w'), Key('s'), Key::Up, Key::Down);
    const float horizontal = Axis(Key('d'), Key('a'), Key::Right, Key::Left);
    // Read after the turns above, so that the movement follows the new heading.
    const Vec3 right = node->Rotation() * Vec3(1, 0, 0);
    const Vec3 move = (node->Forward() * vertical + right * horizontal) * moveSpeed * Time::Delta();
    if (follow) {
        followDir += move;
        node->SetPosition(follow->Position() + followDir);
    } else {
        node->SetPosition(node->Position() + move);
    }
}

} // namespace zen
