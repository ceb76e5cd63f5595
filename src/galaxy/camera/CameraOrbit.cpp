/*
 * Holds three independent camera motions: an eased orbit under mouse control, a timed flight along
 * an arc, and a steady circling. The orbit keeps a wanted and an eased value for distance,
 * rotation and pivot; input changes the wanted ones, and the node is placed from the eased ones.
 * The flight fixes its start and arc centre once in OnStart, then derives each pose from the
 * elapsed time.
 */
#include "galaxy/camera/CameraOrbit.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kTurnPerPixel = 3;
constexpr float kWheelStep = -5;

} // namespace

void CameraOrbit::Describe(Type<CameraOrbit>& type) {
    type.Field("target", &CameraOrbit::target)
        .Field("distance", &CameraOrbit::distance)
        .Field("lerpSpeed", &CameraOrbit::lerpSpeed)
        .Field("scrollSpeed", &CameraOrbit::scrollSpeed)
        .Field("minDist", &CameraOrbit::minDist)
        .Field("maxDist", &CameraOrbit::maxDist)
        .Field("raycastedDistance", &CameraOrbit::raycastedDistance);
}

void CameraOrbit::OnStart() {
    // Wanted and eased values start out equal, so the camera does not drift in from zero. The
    // pivot does start at the origin and eases to the target.
    wdist = cdist = distance;
    wrot = crot = GetNode()->Euler();
    GetNode()->SetPosition(corigin - GetNode()->Forward() * wdist);
}

void CameraOrbit::OnUpdate() {
    // The share of the remaining gap closed in this frame: a lerpSpeed of 3 and a frame of 0.02
    // seconds give 0.12. It is clamped where used, so a long frame cannot overshoot.
    const float t = 2 * Time::Delta() * lerpSpeed;
    // The step is negative, so a positive wheel value brings the camera nearer, within the two
    // limits.
    wdist = std::clamp(wdist + scrollSpeed * Input::Wheel() * Time::Delta() * kWheelStep, minDist, maxDist);
    cdist += (wdist - cdist) * std::clamp(t, 0.0f, 1.0f);
    if (Input::IsPointerHeld(MouseButton::Secondary)) {
        const Vec2 moved = Input::PointerDelta();
        wrot.y += moved.x * kTurnPerPixel;
        // The pointer's y grows downwards: a drag up tilts the camera down.
        wrot.x += moved.y * kTurnPerPixel;
        wrot.z = 0;
    }
    const float blend = std::clamp(t, 0.0f, 1.0f);
    crot = {LerpAngle(crot.x, wrot.x, blend), LerpAngle(crot.y, wrot.y, blend), LerpAngle(crot.z, wrot.z, blend)};
    const Ref<Node> node = GetNode();
    // Must come before the forward direction is read below for the ray and the position.
    node->SetEuler(crot);
    worigin = target ? target->Position() : Vec3(0);
    if (raycastedDistance) {
        // Starts one unit behind the camera's distance from the target and looks towards the
        // target.
        const Ray back{worigin - node->Forward() * (cdist + 1), glm::normalize(node->Forward())};
        if (const auto hit = Collider::RayCast(back)) worigin = hit->point;
    }
    corigin += (worigin - corigin) * std::clamp(t, 0.0f, 1.0f);
    node->SetPosition(corigin - node->Forward() * cdist);
}

void MoveCameara::Describe(Type<MoveCameara>& type) {
    type.Field("endTrans", &MoveCameara::endTrans)
        .Field("target", &MoveCameara::target)
        .Field("journeyTime", &MoveCameara::journeyTime)
        .Field("radiusFactor", &MoveCameara::radiusFactor);
}

void MoveCameara::OnStart() {
    startTime = Time::Now();
    srartPos = GetNode()->Position();
    if (!endTrans || !target) return;
    const Vec3 middle = (srartPos + endTrans->Position()) / 2.0f;
    const Vec3 towards = target->Position() - middle;
    const float reach = glm::length(towards);
    // The centre lies beyond the target as seen from the middle of the path. With the middle at 0,
    // the target at z = 10 and a factor of 1, it lands at z = 20; a factor of 0 puts it on the
    // target.
    centerPos = target->Position() + (reach > 0 ? towards / reach : Vec3(0)) * reach * radiusFactor;
}

void MoveCameara::OnUpdate() {
    if (!endTrans || !target || journeyTime <= 0) return;
    // Stays at 1 after the journey, so the camera then keeps to endTrans even if that moves.
    const float f = std::clamp(float(Time::Now() - startTime) / journeyTime, 0.0f, 1.0f);
    const Vec3 from = srartPos - centerPos;
    const Vec3 to = endTrans->Position() - centerPos;
    const float lengthFrom = glm::length(from);
    const float lengthTo = glm::length(to);
    Vec3 along = to;
    if (lengthFrom > 0 && lengthTo > 0) {
        // A spherical blend: the direction turns evenly while the length moves straight from one to the other.
        const Vec3 a = from / lengthFrom;
        const Vec3 axis = glm::cross(a, to / lengthTo);
        const float angle = std::acos(std::clamp(glm::dot(a, to / lengthTo), -1.0f, 1.0f));
        // Nearly parallel directions give no usable axis; the direction is then kept and only the
        // length changes.
        const Vec3 turned = glm::length(axis) > 1e-6f ? glm::angleAxis(angle * f, glm::normalize(axis)) * a : a;
        along = turned * glm::mix(lengthFrom, lengthTo, f);
    }
    const Ref<Node> node = GetNode();
    node->SetPosition(centerPos + along);
    const Quat now = node->Rotation();
    node->LookAt(target->Position());
    // LookAt serves only to work out the aimed rotation. The blend starts from the rotation before
    // it and reaches the full aim when f is 1.
    node->SetRotation(glm::slerp(now, node->Rotation(), f));
}

void RotateCamForBrannoc::Describe(Type<RotateCamForBrannoc>& type) { type.Field("spd", &RotateCamForBrannoc::spd); }

// At the default of 10 degrees a second, a full round takes 36 seconds.
void RotateCamForBrannoc::OnUpdate() { GetNode()->RotateAround(Vec3(0), kUp, spd * Time::Delta()); }

} // namespace zen
