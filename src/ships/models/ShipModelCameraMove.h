#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Orbits the model camera round its target: each frame, after the updates, the camera looks at the target from its
/// distance, shifted sideways and up by the offset in its own axes. While `CanMove` is on, a drag of the primary
/// pointer turns it, with a glide that fades by a fifth each frame; the wheel zooms within the distance limits.
/// Angles are degrees; the pitch stays within `m_yLimit`.
class ShipModelCameraMove : public Component {
public:
    static void Describe(Type<ShipModelCameraMove>& type);

    /// Degrees of pending turn for one unit of the pointer axes, at a speed of 1.
    static constexpr float kTurnPerAxis = 0.02f;
    /// The pointer axes move one unit for this many pixels.
    static constexpr float kPixelsPerAxis = 10;
    /// Distance for one unit of the wheel axis.
    static constexpr float kZoomPerWheel = 10;

    bool CanMove() const { return _CanMove; }
    void SetCanMove(bool canMove) { _CanMove = canMove; }
    const Ref<Node>& Target() const { return m_Target; }
    void SetTarget(const Ref<Node>& target) { m_Target = target; }
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    /// The locked distance while the lock is on, else the free one. Writing is not clamped.
    float Distance() const { return m_bLockDistance ? m_fLockDistance : m_Distance; }
    void SetDistance(float distance) { (m_bLockDistance ? m_fLockDistance : m_Distance) = distance; }
    float m_fDistance() const { return Distance(); }
    void Setm_fDistance(float distance) { SetDistance(distance); }
    Vec2 DistanceLimit() const { return m_DistanceLimit; }
    void SetDistanceLimit(Vec2 limit) { m_DistanceLimit = limit; }
    bool LockDistance() const { return m_bLockDistance; }
    void SetLockDistance(bool lock) { m_bLockDistance = lock; }
    Vec3 Movement() const { return m_pMovement; }

    /// More than one finger is down.
    static bool IsZooming();
    /// The new pair of points lies further apart than the old one.
    static bool IsEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2);
    /// Keeps a pitch in 0..360 within min..max, read as -180..180.
    static float ClampAngle(float fAngle, float fMin, float fMax);
    /// Where the camera stands for that rotation.
    Vec3 GetPosition(const Quat& pRotation) const;

    /// One frame's input: the pointer's movement in axis units, the wheel's, and whether the primary button is held.
    void TakeInput(Vec2 pointerAxes, float wheelAxis, bool held);
    /// Places the camera for this frame.
    void Place();

private:
    void OnUpdate() override;
    void OnLateUpdate() override { Place(); }

    bool _CanMove = false;
    Ref<Node> m_Target;
    float m_Distance = 10;
    Vec2 m_Speed{40, 40};
    Vec2 m_yLimit{-20, 80};
    Vec2 m_DistanceLimit{2, 20};
    Vec2 m_Offset{0, 0};
    Vec3 m_pMovement{0, 0, 0};
    bool m_bLockDistance = false;
    float m_fLockDistance = 0;
};

} // namespace zen
