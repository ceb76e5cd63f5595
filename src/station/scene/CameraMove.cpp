/*
 * Turns touch input into an orbit around a target node. OnUpdate only gathers: a single finger
 * adds to m_Movement and a pinch changes m_Distance. OnLateUpdate then spends the movement on the
 * node's angles, limits the pitch and works out the position afresh from rotation, distance and
 * offset. Without a target the camera stays where it is, though input is still gathered.
 */
#include "station/scene/CameraMove.h"

#include "engine/input/Input.h"
#include "ui/camera/UICamera.h"

namespace zen {

void CameraMove::Describe(Type<CameraMove>& type) {
    type.Field("m_Target", &CameraMove::m_Target)
        .Field("m_Distance", &CameraMove::m_Distance)
        .Field("m_DistanceLimit", &CameraMove::m_DistanceLimit)
        .Field("m_MoveSpeed", &CameraMove::m_MoveSpeed)
        .Field("m_ZoomSpeed", &CameraMove::m_ZoomSpeed)
        .Field("m_yLimit", &CameraMove::m_yLimit)
        .Field("m_Offset", &CameraMove::m_Offset);
}

float CameraMove::ClampAngle(float angle, float min, float max) {
    constexpr float kHalfTurn = 180;
    constexpr float kTurn = 360;
    // With limits -20 and 80, a pitch of 100 comes back as 80, 300 as 340 (that is -20), and 350
    // stays.
    if (angle < kHalfTurn && angle > max) return max;
    if (angle > kHalfTurn && angle < min + kTurn) return min + kTurn;
    return angle;
}

bool CameraMove::IsZooming() { return Input::TouchCount() > 1; }

void CameraMove::OnUpdate() {
    const auto touches = Input::Touches();
    if (touches.empty() || !UICamera::HasInstance() || UICamera::IsHitUI()) return;
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.phase == TouchPhase::Moved) m_Movement += Vec3(touch.delta.x, touch.delta.y, 0) * m_MoveSpeed;
        return;
    }
    Pinch();
}

void CameraMove::Pinch() {
    constexpr float kLeastChange = 5;
    constexpr float kRightAngle = 90;
    // OnUpdate calls this only with two or more touches, so both indexes exist.
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
    const Vec2 a = first.position;
    const Vec2 b = second.position;
    if (m_Position1 == Vec2()) m_Position1 = a;
    if (m_Position2 == Vec2()) m_Position2 = b;
    const Vec2 dA = m_Position1 - a;
    const Vec2 dB = m_Position2 - b;
    if (AngleBetween(dA, dB) > kRightAngle && glm::dot(dA, dB) < 0) {
        const float before = glm::distance(m_Position1, m_Position2);
        const float after = glm::distance(a, b);
        if (std::abs(before - after) > kLeastChange) {
            // Fingers closing in move the camera away by one fixed step, whatever the size of the
            // pinch: 10 becomes 11 at speed 1.
            if (before - after > 0) {
                if (m_Distance < m_DistanceLimit.y) m_Distance += m_ZoomSpeed;
            } else if (m_Distance > m_DistanceLimit.x) {
                m_Distance -= m_ZoomSpeed;
            }
            // The inner max keeps the bounds in order, which std::clamp requires, even if the
            // limits are set the wrong way round.
            m_Distance = std::clamp(m_Distance, m_DistanceLimit.x, std::max(m_DistanceLimit.x, m_DistanceLimit.y));
        }
    }
    m_Position1 = a;
    m_Position2 = b;
}

void CameraMove::OnLateUpdate() {
    constexpr float kStill = 0.01f;
    constexpr float kDamping = 0.8f;
    if (!m_Target) return;
    Vec3 angles = GetNode()->Euler();
    // This compares the squared length, so movement shorter than 0.1 is dropped.
    if (glm::dot(m_Movement, m_Movement) > kStill) {
        angles.x -= m_Movement.y;
        angles.y += m_Movement.x;
        m_Movement *= kDamping;
    } else {
        m_Movement = {};
    }
    // Repeat brings a pitch of -10 to 350, in the 0..360 range that ClampAngle expects.
    angles.x = ClampAngle(Repeat(angles.x, 360), m_yLimit.x, m_yLimit.y);
    const Quat rotation = FromEuler(angles);
    GetNode()->SetRotation(rotation);
    GetNode()->SetPosition(rotation * Vec3(-m_Offset.x, -m_Offset.y, -m_Distance) + m_Target->Position());
}

} // namespace zen
