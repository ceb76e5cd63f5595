#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The free orbit of the station's overview camera: one finger turns it about its target, a pinch (or the wheel)
/// moves it nearer or further. It places the camera after the frame's updates, looking at the target from
/// `Distance`, shifted by `Offset` along its own right and up.
class CameraMove : public Component {
public:
    static void Describe(Type<CameraMove>& type);

    /// The pitch rule: angles in 0..360 are kept between the limits, which may be negative.
    static float ClampAngle(float angle, float min, float max);

    const Ref<Node>& Target() const { return m_Target; }
    void SetTarget(const Ref<Node>& target) { m_Target = target; }
    float Distance() const { return m_Distance; }
    void SetDistance(float distance) { m_Distance = distance; }
    Vec2 DistanceLimit() const { return m_DistanceLimit; }
    void SetDistanceLimit(Vec2 limit) { m_DistanceLimit = limit; }
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    /// Two or more fingers are down.
    static bool IsZooming();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Pinch();

    Ref<Node> m_Target;
    float m_Distance = 10;
    Vec2 m_DistanceLimit{2, 20};
    /// Degrees per pixel of finger movement, applied next; the damping adds about four times as much again.
    float m_MoveSpeed = 50;
    float m_ZoomSpeed = 1;
    Vec2 m_yLimit{-20, 80};
    Vec2 m_Offset;
    Vec3 m_Movement;
    Vec2 m_Position1;
    Vec2 m_Position2;
};

} // namespace zen
