#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "ui/motion/Bezier.h"

namespace zen {

class Camera;

/// The server map's camera. It orbits a fixed centre 20 units away: it opens with a short zoom, turns slowly by itself
/// once left alone for a moment, follows a drag (pitch held between 60 degrees up and 80 down), flies to face a
/// touched server, returns to its overview pose, and spins once when the shown cluster changes.
class ServerMapCamera : public Component {
public:
    static void Describe(Type<ServerMapCamera>& type);

    static Ref<ServerMapCamera> GetInstance() { return instance; }
    static bool HasInstance() { return bool(instance); }

    /// How far the orbit keeps from its centre.
    static constexpr float kOrbitDistance = 20;

    /// Flies round to look at the centre over the point; refused during a spin.
    void ZoomIn(const Ref<Node>& point);
    /// Back to the overview pose, closing the server's info.
    void ZoomOut();
    /// The spin of a cluster change; `finishBack`, when given, runs once it has ended.
    void OnSwitchCloud(bool isNext, const Action& finishBack);
    void StartAutoRotate();
    void StopAutoRotate();
    /// Where on the orbit the camera stands when turned so.
    Vec3 GetPosition(const Quat& rotation) const;

    /// The opening zoom or a return to the overview is playing.
    bool IsZooming() const { return isZooming; }
    /// A cluster spin is playing.
    bool IsSwitching() const { return isSwitching; }
    const Ref<Node>& CurrentTarget() const { return currentTarget; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    /// A touch on a server point: picks it and flies there.
    bool Hit();
    Task AutoRotate();
    /// Sets the turn, the pitch held in its limits, and the matching place on the orbit.
    void Apply(Vec3 euler);
    void StopFlight();

    static inline Ref<ServerMapCamera> instance;

    Ref<Node> m_Target;
    Vec3 lookOffset{0};
    float farAniTime = 0.5f;
    /// Degrees a screen pixel of drag.
    float m_MoveSpeed = 0.03f;
    /// Degrees of yaw a frame.
    float rotateSpeed = 0.1f;
    float autoRotateStayTime = 1;
    Ref<Camera> ca;
    bool isZooming = false;
    bool isSwitching = false;
    bool isDown = false;
    Vec2 m_MousePosition{0};
    Vec2 m_Movement{0};
    Vec3 farCamPos{0};
    Quat farCamRot{1, 0, 0, 0};
    Ref<Node> currentTarget;
    TaskHandle autoRotateTimer;
};

/// The curved flight of the server map's camera, eased out, from where it is to a goal pose.
class ServerMapCameraMove : public Component {
public:
    static void Describe(Type<ServerMapCameraMove>& type);

    /// Goals closer than this (squared) play no flight.
    static constexpr float kNearEnough = 10;

    /// Starts a flight; set `m_hCallBackAction` after it. Once a first flight has ended, the action of a flight too
    /// short to play runs on the next frame; before that it waits for a flight that ends.
    ServerMapCameraMove& Move(const Vec3& position, const Quat& rotation);
    /// Stops where it is, dropping the completion action.
    void Stop();

    Action m_hCallBackAction;

protected:
    void OnLateUpdate() override;

private:
    Vec3 m_pFromPosition{0};
    Quat m_pFromRotation{1, 0, 0, 0};
    Vec3 m_pToPosition{0};
    Quat m_pToRotation{1, 0, 0, 0};
    Ref<Node> m_Target;
    Bezier m_pBezier{};
    double m_fStartTime = 0;
    /// Flights a second.
    float m_fSpeed = 1;
    bool m_bIsPlaying = false;
    bool m_bIsDone = false;
};

} // namespace zen
