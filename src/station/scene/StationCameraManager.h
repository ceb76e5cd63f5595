#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/Bezier.h"

namespace zen {

class Camera;

/// The scripted flights of the station camera: to a ring or a building along a curve, back out to the overview,
/// and the review, one turn round the whole station. Each operation gives the component back, so that a completion
/// can follow: `Move(position, rotation).OnComplete(done)`. A completion runs once, the frame after the flight.
class StationCameraManager : public Component {
public:
    static void Describe(Type<StationCameraManager>& type);

    /// Flights closer than this to their goal (squared) do not play.
    static constexpr float kNearEnough = 10;
    /// The seconds of the review's straightening.
    static constexpr float kStraighten = 0.3f;

    StationCameraManager& Move(const Vec3& position, const Quat& rotation);
    StationCameraManager& Reset(Vec2 offset);
    StationCameraManager& Review(Vec2 distance, Vec2 offset, const Action& completion);
    /// Not while a review is or was the last flight.
    StationCameraManager& OnComplete(const Action& completion);
    StationCameraManager& RecordPosition();

    bool IsPlaying() const { return m_bIsPlaying; }
    bool IsReview() const { return m_bIsReview; }
    bool IsDestroyed() const { return m_bDestroyed; }
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }

private:
    void OnCreate() override;
    void OnDisable() override { m_hCallBackAction = {}; }
    void OnDestroy() override { m_bDestroyed = true; }
    void OnLateUpdate() override;
    Vec3 TargetPosition() const;
    void BeginReview();

    Ref<Node> m_Target;
    float m_Speed = 1;
    Vec2 m_Offset;
    Ref<Camera> m_pCamera;
    Vec3 m_pLastCameraPosition;
    Action m_hCallBackAction;
    double m_fStartTime = 0;
    bool m_bIsPlaying = false;
    bool m_bIsReset = false;
    bool m_bIsReview = false;
    bool m_bIsDone = false;
    bool m_bDestroyed = false;
    Vec3 m_pFromPosition;
    Quat m_pFromRotation;
    Vec3 m_pToPosition;
    Quat m_pToRotation;
    Vec2 m_pReviewDistance;
    Vec2 m_pReviewOffset;
    Bezier m_pBezier;
};

} // namespace zen
