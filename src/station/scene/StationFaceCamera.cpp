#include "station/scene/StationFaceCamera.h"

#include "engine/ui/FadeGroup.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {

float StationFaceCamera::ScaleAt(float squaredDistance) {
    constexpr float kFullSizeAt = 6500;
    constexpr float kSmallest = 0.2f;
    return std::clamp(squaredDistance / kFullSizeAt, kSmallest, 1.0f);
}

float StationFaceCamera::DepthRatio(const Vec3& camera, const Vec3& forward, const Vec3& label) {
    // Depths along the view, as the perspective divides by them; a label beside or behind the camera keeps the size
    // of one at the centre.
    constexpr float kNearest = 1;
    const float centre = glm::dot(-camera, forward);
    const float own = glm::dot(label - camera, forward);
    if (centre < kNearest || own < kNearest) return 1;
    return own / centre;
}

void StationFaceCamera::OnCreate() { m_CanvasGroup = GetComponent<FadeGroup>(); }

void StationFaceCamera::OnStart() {
    if (!GlobalCanvas::HasInstance()) {
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    m_CameraTransform = GlobalCanvas::GetInstance()->cameraTransform();
}

void StationFaceCamera::OnUpdate() {
    if (!m_CameraTransform || (m_CanvasGroup && m_CanvasGroup->Alpha() <= 0)) return;
    const Vec3 forward = m_CameraTransform->Forward();
    GetNode()->SetRotation(Facing(forward));
    const Vec3 camera = m_CameraTransform->Position();
    GetNode()->SetLocalScale(ScaleAt(glm::dot(camera, camera)) * DepthRatio(camera, forward, GetNode()->Position()));
}

} // namespace zen
