/*
 * Plays camera flights by storing their start, goal and start time, then posing the camera from
 * these in the late update until the time runs out. Three flags choose the path: reset, review, or
 * neither for the curve of a move. A fourth, done, releases the stored completion, so an operation
 * has to clear it before a new completion may wait. Positions are measured from the origin, and
 * only a move adds the target's position.
 */
#include "station/scene/StationCameraManager.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "station/scene/StationMath.h"

namespace zen {

void StationCameraManager::Describe(Type<StationCameraManager>& type) {
    type.Field("m_Target", &StationCameraManager::m_Target)
        .Field("m_Speed", &StationCameraManager::m_Speed)
        .Field("m_Offset", &StationCameraManager::m_Offset);
}

void StationCameraManager::OnCreate() {
    m_pCamera = GetComponent<Camera>();
    m_bDestroyed = false;
}

Vec3 StationCameraManager::TargetPosition() const { return m_Target->Position(); }

StationCameraManager& StationCameraManager::Move(const Vec3& position, const Quat& rotation) {
    if (m_bDestroyed) return *this;
    const Ref<Node>& camera = GetNode();
    const Vec3 goal = position + rotation * Vec3(-m_Offset.x, -m_Offset.y, 0) + TargetPosition();
    // The limit is squared, so about 3.2 units counts as there. The camera then stays as it is,
    // but done is set, so a completion chained to the call still runs at the next late update.
    if (glm::dot(camera->Position() - goal, camera->Position() - goal) <= kNearEnough) {
        m_bIsPlaying = m_bIsReset = m_bIsReview = false;
        m_bIsDone = true;
        return *this;
    }
    m_pFromPosition = camera->Position();
    m_pFromRotation = camera->Rotation();
    m_pToRotation = rotation;
    m_pToPosition = goal;
    const Quat middle = BlendRotation(m_pFromRotation, rotation, 0.5f);
    // The handle lies behind the halfway rotation at the mean of both distances from the origin: a
    // flight from 100 to 40 bends through a handle 70 back.
    const float reach = 0.5f * (glm::length(m_pFromPosition) + glm::length(goal));
    const Vec3 handle = middle * Vec3(-m_Offset.x, -m_Offset.y, -reach) + TargetPosition();
    m_pBezier = {.p0 = m_pFromPosition, .p1 = handle, .p2 = {}, .p3 = goal};
    m_fStartTime = Time::Now();
    m_bIsPlaying = true;
    m_bIsReset = m_bIsReview = m_bIsDone = false;
    return *this;
}

StationCameraManager& StationCameraManager::Reset(Vec2 offset) {
    // A review keeps its flag after it ends, so this does nothing until a move has cleared it.
    if (m_bDestroyed || m_bIsReview) return *this;
    const Ref<Node>& camera = GetNode();
    m_pFromRotation = camera->Rotation();
    m_pFromPosition = camera->Position();
    m_pToRotation = m_pFromRotation;
    // Only the length of the recorded position is used: the camera backs out along its present
    // view to the distance it had when RecordPosition was called, which must therefore come before
    // the flight in.
    const float distance = glm::length(m_pLastCameraPosition);
    m_pToPosition = m_pToRotation * (Vec3(-offset.x, -offset.y, 0) + Vec3(0, 0, -distance));
    m_fStartTime = Time::Now();
    m_bIsPlaying = m_bIsReset = true;
    m_bIsReview = m_bIsDone = false;
    return *this;
}

StationCameraManager& StationCameraManager::Review(Vec2 distance, Vec2 offset, const Action& completion) {
    if (m_bDestroyed) return *this;
    m_bIsReset = false;
    m_bIsReview = true;
    // With done cleared, the completion cannot fire during the straightening, when no flight of
    // this class may be playing yet.
    m_bIsDone = false;
    m_hCallBackAction = completion;
    m_pReviewDistance = distance;
    m_pReviewOffset = offset;
    const Ref<Node>& camera = GetNode();
    const Vec3 onAxis = camera->Rotation() * Vec3(0, 0, -glm::length(camera->Position()));
    Tween::Move(camera, onAxis, kStraighten).OnComplete({this, &StationCameraManager::BeginReview});
    return *this;
}

void StationCameraManager::BeginReview() {
    const Ref<Node>& camera = GetNode();
    m_pFromRotation = camera->Rotation();
    m_pFromPosition = camera->Position();
    // The flight starts from the distance the camera really has, so the caller's lower limit is
    // replaced and only the upper one is kept as the goal.
    m_pReviewDistance = {glm::length(m_pFromPosition), m_pReviewDistance.y};
    m_fStartTime = Time::Now();
    m_bIsPlaying = true;
}

StationCameraManager& StationCameraManager::OnComplete(const Action& completion) {
    // Refusing during a review protects the completion that was handed to Review itself.
    if (!m_bDestroyed && !m_bIsReview) m_hCallBackAction = completion;
    return *this;
}

StationCameraManager& StationCameraManager::RecordPosition() {
    m_pLastCameraPosition = GetNode()->Position();
    return *this;
}

void StationCameraManager::OnLateUpdate() {
    constexpr float kReviewPace = 0.2f;
    constexpr float kReviewPitch = 30;
    if (!m_bIsPlaying) {
        // The action is taken out before it runs, so it may start a new flight and store a
        // completion of its own without losing it.
        if (m_bIsDone && m_hCallBackAction) std::exchange(m_hCallBackAction, {})();
        return;
    }
    const float speed = m_bIsReview ? m_Speed * kReviewPace : m_Speed;
    const float t = float(Time::Now() - m_fStartTime) * speed;
    // The ease is taken at the clamped time, so that a long frame cannot leave the camera short of its goal.
    const float e = std::sin(std::min(t, 1.0f) * glm::pi<float>() / 2);
    Quat rotation;
    Vec3 position;
    if (m_bIsReset) {
        rotation = BlendRotation(m_pFromRotation, m_pToRotation, e);
        position = BlendDirection(m_pFromPosition, m_pToPosition, e);
    } else if (m_bIsReview) {
        const float yaw = ToEuler(m_pFromRotation).y;
        // The ease runs from 0 to 1, so the yaw makes one full turn and ends where it began. At a
        // speed of 1 the review takes 5 seconds.
        rotation = FromEuler({kReviewPitch, yaw + 360 * e, 0});
        const Vec3 offset = Lerp(Vec3(-m_Offset.x, -m_Offset.y, 0), Vec3(-m_pReviewOffset.x, -m_pReviewOffset.y, 0), e);
        const float distance = Lerp(m_pReviewDistance.x, m_pReviewDistance.y, e);
        position = rotation * (offset + Vec3(0, 0, -distance));
    } else {
        rotation = BlendRotation(m_pFromRotation, m_pToRotation, e);
        position = m_pBezier.GetPointAtTime(e);
    }
    GetNode()->SetRotation(rotation);
    GetNode()->SetPosition(position);
    if (t >= 1) {
        m_bIsPlaying = false;
        m_bIsDone = true;
    }
}

} // namespace zen
