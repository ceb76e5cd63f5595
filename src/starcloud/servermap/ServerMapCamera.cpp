/*
 * Turns pointer input, idle rotation and requests from the server map into poses of one node.
 * OnUpdate gathers a drag into m_Movement and OnLateUpdate spends it through Apply, which the idle
 * task uses too, so both keep to the orbit that GetPosition computes. Flights to a server are
 * played by ServerMapCameraMove, while the way back and the cluster spin are tweens. As these
 * write the same pose, ZoomOut ends the idle task and the flight before its tweens start.
 * isZooming closes OnUpdate to the pointer and isSwitching refuses flights, each until a
 * completion action clears it.
 */
#include "starcloud/servermap/ServerMapCamera.h"

#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/servermap/ServerMapPointNew.h"
#include "station/scene/StationMath.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

constexpr float kOpeningFieldOfView = 60;
constexpr float kFieldOfView = 40;
constexpr float kOpeningTime = 0.5f;
constexpr float kSpinTime = 0.5f;
/// What is left of a drag's push each frame, and below what (squared) it stops.
constexpr float kDragDecay = 0.8f;
constexpr float kDragAtRest = 0.01f;
/// Pitch limits, in 0..360 degrees: 80 looking down, 300 (60 up) looking up.
constexpr float kLowestPitch = 80;
constexpr float kHighestPitch = 300;
constexpr std::string_view kPointTag = "GalaxyStar";

// Splits the circle at 180: 95 becomes 80 and 200 becomes 300, while 350 (10 up) stays. A sum just
// below zero, such as 1 - 2 = -1, meets neither test and passes through.
float ClampPitch(float pitch) {
    if (pitch > kLowestPitch && pitch < 180) return kLowestPitch;
    if (pitch > 180 && pitch < kHighestPitch) return kHighestPitch;
    return pitch;
}

Ref<ServerMapCameraMove> Flight(const Component& camera) { return camera.GetComponent<ServerMapCameraMove>(); }

} // namespace

void ServerMapCamera::Describe(Type<ServerMapCamera>& type) {
    type.Field("m_Target", &ServerMapCamera::m_Target)
        .Field("lookOffset", &ServerMapCamera::lookOffset)
        .Field("farAniTime", &ServerMapCamera::farAniTime)
        .Field("m_MoveSpeed", &ServerMapCamera::m_MoveSpeed)
        .Field("rotateSpeed", &ServerMapCamera::rotateSpeed)
        .Field("autoRotateStayTime", &ServerMapCamera::autoRotateStayTime);
}

void ServerMapCamera::OnCreate() {
    instance = this;
    ca = GetComponent<Camera>();
}

void ServerMapCamera::OnDestroy() {
    if (instance == this) instance = {};
}

void ServerMapCamera::OnStart() {
    isZooming = true;
    if (ca) {
        ca->SetFieldOfView(kOpeningFieldOfView);
        Tween::Property(ca, &Camera::FieldOfView, &Camera::SetFieldOfView, kFieldOfView, kOpeningTime)
            .SetEase(Ease::Linear)
            .OnComplete({this, [this] {
                             isZooming = false;
                             StartAutoRotate();
                         }});
    } else {
        // Without a camera no tween runs to clear the flag, and OnUpdate would ignore the pointer.
        isZooming = false;
    }
    // The opening tween changes only the field of view, so this is still the pose the node started
    // with; ZoomOut and the cluster spin return to it.
    farCamPos = GetNode()->Position();
    farCamRot = GetNode()->Rotation();
}

// Steps back from the centre along the view direction. With no offset and the centre at 0, no
// rotation gives (0, 0, -20) and a yaw of 180 gives (0, 0, 20).
Vec3 ServerMapCamera::GetPosition(const Quat& rotation) const {
    const Vec3 centre = m_Target ? m_Target->Position() : Vec3(0);
    return centre + rotation * Vec3(-lookOffset.x, -lookOffset.y, -kOrbitDistance);
}

void ServerMapCamera::OnUpdate() {
    if (Input::WasKeyPressed(Key::Back)) ZoomOut();
    if (isZooming) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        // The order matters: a press on the UI never reaches Hit, which selects and flies as a
        // side effect. In both cases isDown stays false, so holding on does not drag.
        if (UICamera::IsHitUI() || Hit()) return;
        m_MousePosition = pointer;
        isDown = true;
        StopAutoRotate();
    }
    if (Input::IsPointerHeld() && isDown) {
        // Adds this frame's travel to what is left of the push. 100 pixels at 0.03 push 3 degrees,
        // then 2.4, then 1.92 on later frames, just under 15 in all if the pointer is held still.
        m_Movement += (pointer - m_MousePosition) * m_MoveSpeed;
        m_MousePosition = pointer;
    }
    if (Input::WasPointerReleased()) {
        isDown = false;
        // Drops the rest of the push, so the camera does not glide on after the release.
        m_Movement = Vec2(0);
        StartAutoRotate();
    }
}

void ServerMapCamera::OnLateUpdate() {
    if (!isDown) return;
    Vec3 euler = GetNode()->Euler();
    if (glm::dot(m_Movement, m_Movement) > kDragAtRest) {
        euler += Vec3(-m_Movement.y, m_Movement.x, 0);
        m_Movement *= kDragDecay;
    } else {
        m_Movement = Vec2(0);
    }
    Apply(euler);
}

void ServerMapCamera::Apply(Vec3 euler) {
    euler.x = ClampPitch(euler.x);
    const Quat rotation = FromEuler(euler);
    GetNode()->SetRotation(rotation);
    GetNode()->SetPosition(GetPosition(rotation));
}

// Stopping first restarts the wait and keeps a single loop turning the camera.
void ServerMapCamera::StartAutoRotate() {
    StopAutoRotate();
    autoRotateTimer = StartTask(AutoRotate());
}

void ServerMapCamera::StopAutoRotate() {
    autoRotateTimer.Stop();
    autoRotateTimer = {};
}

Task ServerMapCamera::AutoRotate() {
    co_await Wait::Seconds(autoRotateStayTime);
    // Ends only when the task is stopped. At 0.1 degrees a frame a full turn takes 3600 frames.
    while (true) {
        co_await Wait::EndOfFrame();
        Vec3 euler = GetNode()->Euler();
        euler.y += rotateSpeed;
        m_Movement *= kDragDecay;
        Apply(euler);
    }
}

bool ServerMapCamera::Hit() {
    if (!ca) return false;
    Ref<Node> target;
    for (const RayHit& hit : Collider::RayCastAll(ca->ScreenPointToRay(Input::PointerPosition()))) {
        if (!hit.node) continue;
        Log::Info("server map touch: {}", hit.node->Name());
        // The first tagged node in the order of the hits wins; the loop goes on only to log the
        // others.
        if (!target && hit.node->Tag() == kPointTag) target = hit.node;
    }
    if (!target) return false;
    if (const Ref<ServerMapPointNew> point = target->GetComponent<ServerMapPointNew>()) {
        if (const Ref<ServerMapManager> manager = ServerMapManager::Instance()) manager->HitSelect(point->ServerData());
    }
    ZoomIn(target);
    return true;
}

void ServerMapCamera::ZoomIn(const Ref<Node>& point) {
    // GotoServer passes null when no slot holds the server, which ends here with the selection
    // untouched.
    if (isSwitching || !point) return;
    currentTarget = point;
    StopAutoRotate();
    if (const Ref<ServerMapPointNew> slot = point->GetComponent<ServerMapPointNew>()) {
        if (const Ref<ServerMapManager> manager = ServerMapManager::Instance())
            manager->OnSelectServer(slot->ServerData());
    }
    const Vec3 centre = m_Target ? m_Target->Position() : Vec3(0);
    // Looking from the point towards the centre puts the camera on the point's side: a point at
    // (0, 0, -5) with the centre at 0 gives a camera at (0, 0, -20).
    const Quat rotation = Facing(centre - point->Position());
    const Ref<ServerMapCameraMove> flight = Flight(*this);
    if (!flight) return;
    // isZooming is not raised for a flight, so another point can be touched on the way. Move then
    // starts over from the current pose, and this action replaces the earlier one.
    flight->Move(GetPosition(rotation), rotation).m_hCallBackAction = {this, [this] {
                                                                           isZooming = false;
                                                                           StartAutoRotate();
                                                                       }};
}

void ServerMapCamera::StopFlight() {
    // A flight still under way would carry the camera off the pose it is being sent to.
    if (const Ref<ServerMapCameraMove> flight = Flight(*this)) flight->Stop();
}

void ServerMapCamera::ZoomOut() {
    StopAutoRotate();
    StopFlight();
    if (const Ref<ServerMapManager> manager = ServerMapManager::Instance()) manager->OnDeselect();
    isZooming = true;
    const Ref<Node> node = GetNode();
    Tween::Move(node, farCamPos, farAniTime);
    // Both tweens last farAniTime, so the end of the rotation stands for the end of both.
    Tween::Rotate(node, farCamRot, farAniTime).OnComplete({this, [this] {
                                                               isZooming = false;
                                                               StartAutoRotate();
                                                           }});
}

void ServerMapCamera::OnSwitchCloud(bool isNext, const Action& finishBack) {
    // A refused call drops finishBack without running it.
    if (isSwitching || isZooming) return;
    isSwitching = true;
    StopFlight();
    const Ref<Node> node = GetNode();
    node->SetPosition(farCamPos);
    node->SetRotation(farCamRot);
    if (const Ref<ServerMapManager> manager = ServerMapManager::Instance()) manager->OnDeselect();
    const float turn = isNext ? 360.0f : -360.0f;
    const Quat start = farCamRot;
    Tween::Progress(this, kSpinTime,
                    {this,
                     [this, start, turn](float t) {
                         // Turning about the up axis ahead of the start rotation keeps the
                         // overview's pitch. A quarter of the way, the yaw is 90 degrees on for
                         // next and 90 back for previous.
                         const Quat rotation = AroundAxis(kUp, turn * t) * start;
                         GetNode()->SetRotation(rotation);
                         GetNode()->SetPosition(GetPosition(rotation));
                     }})
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, finishBack] {
                         // Cleared before finishBack, because GotoServer's action calls ZoomIn,
                         // which refuses while this is set.
                         isSwitching = false;
                         isZooming = false;
                         StartAutoRotate();
                         // The spin ends at GetPosition(farCamRot), which need not equal the
                         // recorded overview position.
                         GetNode()->SetPosition(farCamPos);
                         GetNode()->SetRotation(farCamRot);
                         if (finishBack) finishBack();
                     }});
}

void ServerMapCameraMove::Describe(Type<ServerMapCameraMove>& type) {
    type.Field("m_Target", &ServerMapCameraMove::m_Target).Field("m_fSpeed", &ServerMapCameraMove::m_fSpeed);
}

ServerMapCameraMove& ServerMapCameraMove::Move(const Vec3& position, const Quat& rotation) {
    const Ref<Node> node = GetNode();
    const Vec3 apart = node->Position() - position;
    // The squared limit of 10 is about 3.2 units, or a turn of some 9 degrees on an orbit of 20.
    if (glm::dot(apart, apart) <= kNearEnough) {
        m_bIsPlaying = false;
        return *this;
    }
    m_pFromPosition = node->Position();
    m_pFromRotation = node->Rotation();
    m_pToPosition = position;
    m_pToRotation = rotation;
    // Bends the path round the centre. With both ends 20 from the origin and the centre at 0, a 90
    // degree turn puts the handle 20 out at 45 degrees. m_Target must be set by then.
    const float reach = (glm::length(m_pFromPosition) + glm::length(m_pToPosition)) / 2;
    const Vec3 centre = m_Target->Position();
    const Vec3 handle = BlendRotation(m_pFromRotation, m_pToRotation, 0.5f) * Vec3(0, 0, -reach) + centre;
    m_pBezier = {.p0 = m_pFromPosition, .p1 = handle, .p2 = Vec3(0), .p3 = m_pToPosition};
    m_fStartTime = Time::Now();
    m_bIsPlaying = true;
    return *this;
}

void ServerMapCameraMove::Stop() {
    m_bIsPlaying = false;
    m_hCallBackAction = {};
}

void ServerMapCameraMove::OnLateUpdate() {
    if (!m_bIsPlaying) {
        // The action is taken out before it runs, so it runs once and may set a new one for a
        // flight it starts itself.
        if (m_bIsDone && m_hCallBackAction) std::exchange(m_hCallBackAction, {})();
        return;
    }
    // At speed 1 a flight lasts one second. The sine makes it start fast: at half time it is
    // already about 0.71 of the way.
    const float t = float(Time::Now() - m_fStartTime) * m_fSpeed;
    // Eased at the clamped time, so that a long last frame still lands on the goal.
    const float e = std::sin(std::min(t, 1.0f) * glm::half_pi<float>());
    GetNode()->SetRotation(BlendRotation(m_pFromRotation, m_pToRotation, e));
    GetNode()->SetPosition(m_pBezier.GetPointAtTime(e));
    if (t >= 1) {
        m_bIsPlaying = false;
        m_bIsDone = true;
    }
}

} // namespace zen
