#include "station/scene/StationFaceCamera.h"

#include "engine/ui/FadeGroup.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {

float StationFaceCamera::ScaleAt(float squaredDistance) {
    constexpr float kFullSizeAt = 6500;
    constexpr float kSmallest = 0.2f;
    return std::clamp(squaredDistance / kFullSizeAt, kSmallest, 1.0f);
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
    GetNode()->SetRotation(Facing(m_CameraTransform->Forward()));
    const Vec3 camera = m_CameraTransform->Position();
    GetNode()->SetLocalScale(ScaleAt(glm::dot(camera, camera)));
}

} // namespace zen
