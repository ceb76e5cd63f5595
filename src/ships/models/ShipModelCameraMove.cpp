/*
 * Turns and zooms the model camera round its target in two stages per frame. The update reads the
 * input and only adds to a pending turn or changes the free distance; the late update spends part
 * of that turn on the node's angles, then derives the position from rotation, distance and offset.
 * Without a target the input still accumulates, but the camera stays put.
 */
#include "ships/models/ShipModelCameraMove.h"

#include "engine/input/Input.h"
#include "station/scene/CameraMove.h"

namespace zen {

void ShipModelCameraMove::Describe(Type<ShipModelCameraMove>& type) {
    type.Field("_CanMove", &ShipModelCameraMove::_CanMove)
        .Field("m_Target", &ShipModelCameraMove::m_Target)
        .Field("m_Distance", &ShipModelCameraMove::m_Distance)
        .Field("m_Speed", &ShipModelCameraMove::m_Speed)
        .Field("m_yLimit", &ShipModelCameraMove::m_yLimit)
        .Field("m_DistanceLimit", &ShipModelCameraMove::m_DistanceLimit)
        .Field("m_Offset", &ShipModelCameraMove::m_Offset)
        .Field("m_bLockDistance", &ShipModelCameraMove::m_bLockDistance)
        .Field("m_fLockDistance", &ShipModelCameraMove::m_fLockDistance);
    type.Optional({"m_Target"});
}

bool ShipModelCameraMove::IsZooming() { return Input::RealTouches().size() > 1; }

bool ShipModelCameraMove::IsEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2);
}

float ShipModelCameraMove::ClampAngle(float fAngle, float fMin, float fMax) {
    return CameraMove::ClampAngle(fAngle, fMin, fMax);
}

Vec3 ShipModelCameraMove::GetPosition(const Quat& pRotation) const {
    // Needs a target. With offset (0, -1) and distance 9 the camera stands at (0, 1, -9) from it,
    // in its own axes.
    return pRotation * Vec3(-m_Offset.x, -m_Offset.y, -Distance()) + m_Target->Position();
}

void ShipModelCameraMove::OnUpdate() {
    TakeInput(Input::PointerDelta() / kPixelsPerAxis, Input::Wheel(), Input::IsPointerHeld());
}

void ShipModelCameraMove::TakeInput(Vec2 pointerAxes, float wheelAxis, bool held) {
    constexpr float kLeastZoom = 0.01f;
    if (held && _CanMove) {
        // A drag of 50 pixels is 5 axis units, so at speed 40 it adds 5 * 40 * 0.02 = 4 degrees.
        // Place applies the pending turn again each frame while it fades, so the camera turns
        // about 20 degrees in all.
        m_pMovement.x += pointerAxes.x * m_Speed.x * kTurnPerAxis;
        m_pMovement.y -= pointerAxes.y * m_Speed.y * kTurnPerAxis;
    }
    if (m_bLockDistance) return;
    const float zoom = wheelAxis * kZoomPerWheel;
    if (std::abs(zoom) <= kLeastZoom) return;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. Equal limits pin the distance.
    m_Distance = std::clamp(m_Distance - zoom, m_DistanceLimit.x, std::max(m_DistanceLimit.x, m_DistanceLimit.y));
}

void ShipModelCameraMove::Place() {
    constexpr float kStill = 0.01f;
    constexpr float kGlide = 0.8f;
    if (!m_Target) return;
    Vec3 angles = GetNode()->Euler();
    if (glm::dot(m_pMovement, m_pMovement) > kStill) {
        angles.x += m_pMovement.y;
        angles.y += m_pMovement.x;
        m_pMovement *= kGlide;
    } else {
        m_pMovement = {};
    }
    // The pitch may have gone below zero: -10 becomes 350 here, which ClampAngle reads as -10
    // again.
    angles.x = ClampAngle(Repeat(angles.x, 360), m_yLimit.x, m_yLimit.y);
    const Quat rotation = FromEuler(angles);
    GetNode()->SetRotation(rotation);
    GetNode()->SetPosition(GetPosition(rotation));
}

} // namespace zen
