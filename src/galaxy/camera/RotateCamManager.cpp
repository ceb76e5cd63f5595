/*
 * Turns pointer drags into an orbit round targetPos. OnUpdate tracks the press and feeds each
 * movement to refreshRot; on release, doDamp may start a task that goes on calling refreshRot with
 * a shrinking speed. resetCam takes over by switching dragging off and running turnBack, and the
 * session's zoom event switches it on again once the view is no longer near. Only one spin runs at
 * a time, since a new press, a new spin and resetCam each stop the old one.
 */
#include "galaxy/camera/RotateCamManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxySession.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

constexpr float kFlingShare = 0.1f;
constexpr float kFlingDecay = 0.8f;
constexpr float kFlingEnd = 0.1f;
constexpr float kTurnBackRate = 5;
constexpr float kTurnBackDone = 1;

Vec3 Pointer() {
    const Vec2 at = Input::PointerPosition();
    return {at.x, at.y, 0};
}

// Brings a pitch such as 350 to -10, so that it can be compared with limits that lie on both sides
// of zero.
float SignedDegrees(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

} // namespace

void RotateCamManager::Describe(Type<RotateCamManager>& type) {
    type.Field("targetPos", &RotateCamManager::targetPos)
        .Field("minRotXBoudary", &RotateCamManager::minRotXBoudary)
        .Field("maxRotXBoudary", &RotateCamManager::maxRotXBoudary)
        .Field("rotScale", &RotateCamManager::rotScale);
}

void RotateCamManager::OnStart() {
    cam = GetComponent<Camera>();
    // turnBack later places the camera at this same distance from its centre.
    dis = glm::distance(GetNode()->Position(), targetPos);
    orgQuaternion = GetNode()->Rotation();
    _camControler = GetComponent<CamControler>();
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControler>();
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Add({this, &RotateCamManager::onZoomLevelChange});
}

void RotateCamManager::OnDestroy() {
    // The session's event holds a pointer to this component, so it must be taken off before the
    // component goes.
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &RotateCamManager::onZoomLevelChange});
}

void RotateCamManager::OnUpdate() {
    const auto session = GalaxySession::GetInstance();
    if (!_dragable || (session && session->isNear())) return;
    if (ZoomControler::isZooming() || (_camControler && _camControler->zooming())) {
        // Drops the press, so that a finger left down after a pinch doesn't go on dragging; a new
        // press is needed.
        _isDown = false;
        return;
    }
    if (Input::TouchCount() > 1) return;
    if (Input::WasPointerPressed() && !UICamera::IsHitUI()) {
        _downPos = _startPos = Pointer();
        _startTime = Time::Now();
        _isDown = true;
        stopDamp();
    }
    if (Input::IsPointerHeld() && _isDown) {
        _posDelta = Pointer() - _downPos;
        // A pointer at rest restarts the fling measurement, so a long hold before a quick flick
        // doesn't lower its speed. _downPos stays, so slow movements add up until they pass one
        // pixel.
        if (glm::length(_posDelta) <= 1) {
            _startPos = Pointer();
            _startTime = Time::Now();
            return;
        }
        refreshRot(_posDelta);
        _downPos = Pointer();
    }
    if (Input::WasPointerReleased() && _isDown) {
        const float held = float(Time::Now() - _startTime);
        if (held > 0) doDamp((Pointer() - _startPos) / held);
        _isDown = false;
    }
}

// A step that would cross a pitch limit is cut to end on it: at pitch 50, a y of -100 with
// rotScale 0.15 asks for 15 degrees and gets 5, up to 55. Only the limit in the direction of
// movement is checked, so a camera already outside can still turn back in.
void RotateCamManager::refreshRot(const Vec3& speed) {
    const Ref<Node> node = GetNode();
    const float pitch = SignedDegrees(node->Euler().x);
    node->RotateAround(targetPos, node->Up(), speed.x * rotScale);
    float step = -speed.y * rotScale;
    const float after = pitch + step;
    if (speed.y >= 0) {
        if (pitch <= minRotXBoudary)
            step = 0;
        else if (after < minRotXBoudary)
            step = minRotXBoudary - pitch;
    } else {
        if (pitch >= maxRotXBoudary)
            step = 0;
        else if (after > maxRotXBoudary)
            step = maxRotXBoudary - pitch;
    }
    if (step != 0) node->RotateAround(targetPos, node->Right(), step);
    const Vec3 euler = node->Euler();
    // Turning about the camera's own tilted axes builds up roll, which is removed here.
    node->SetEuler({euler.x, euler.y, 0});
}

void RotateCamManager::doDamp(const Vec3& speed) {
    if (glm::length(speed) < kLeastFlingSpeed || glm::length(_posDelta) < kLeastFlingMove || !_dragable) return;
    stopDamp();
    // refreshRot applies rotScale once more. A fling of 300 pixels a second starts at 4.5, turns
    // the camera by 0.675 degrees in the first frame, and fades out after 18 frames.
    _damp = StartTask(damp(speed * rotScale * kFlingShare));
}

void RotateCamManager::stopDamp() {
    _damp.Stop();
    _damp = {};
}

Task RotateCamManager::damp(Vec3 speed) {
    while (glm::length(speed) > kFlingEnd && !ZoomControler::isZooming()) {
        refreshRot(speed);
        speed *= kFlingDecay;
        co_await Wait::NextFrame();
    }
}

void RotateCamManager::onZoomLevelChange() {
    const auto session = GalaxySession::GetInstance();
    if (session && session->isNear()) return;
    _dragable = true;
    _isDown = false;
}

void RotateCamManager::resetCam(const Action& callback, const Vec3& centre) {
    _dragable = false;
    stopDamp();
    // Without a camera no task starts, and the callback is not called.
    if (cam) StartTask(turnBack(callback, centre));
}

Task RotateCamManager::turnBack(Action callback, Vec3 centre) {
    const Quat goal = FromEuler({ToEuler(orgQuaternion).x, 0, 0});
    const Ref<Node> node = GetNode();
    while (true) {
        // The share of the remaining turn is capped at 1 so that a long frame can't overshoot; a
        // frame of 0.02 s covers a tenth.
        Quat turned = glm::slerp(node->Rotation(), goal, std::min(1.0f, kTurnBackRate * Time::Delta()));
        const Vec3 euler = ToEuler(turned);
        turned = FromEuler({euler.x, euler.y, 0});
        node->SetPosition(centre - glm::normalize(turned * kForward) * dis);
        node->SetRotation(turned);
        const float apart = glm::degrees(glm::angle(glm::normalize(node->Rotation() * glm::inverse(goal))));
        // The same rotation can be written as two opposite quaternions, so a tiny gap may read as
        // nearly 360 degrees.
        if (std::min(apart, 360 - apart) <= kTurnBackDone) {
            node->SetRotation(goal);
            if (callback) callback();
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

} // namespace zen
