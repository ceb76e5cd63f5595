#include "ui/motion/FaceCamera.h"

#include "engine/render/Camera.h"
#include "startup/LevelNameEnum.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {

void FaceCamera::Describe(Type<FaceCamera>& type) {
    type.Field("scale", &FaceCamera::scale)
        .Field("m_EnabledScale", &FaceCamera::m_EnabledScale)
        .Field("m_Offset", &FaceCamera::m_Offset)
        .Field("m_ScaleLimited", &FaceCamera::m_ScaleLimited)
        .Field("faceCamOnlyInStart", &FaceCamera::faceCamOnlyInStart);
}

void FaceCamera::OnStart() {
    if (GlobalCanvas::HasInstance()) Face();
}

void FaceCamera::OnLateUpdate() {
    if (!GlobalCanvas::HasInstance()) return;
    if (!faceCamOnlyInStart) Face();
    if (!m_EnabledScale || !s_ZoomSource) return;
    if (const std::optional<Zoom> zoom = s_ZoomSource()) {
        GetNode()->SetLocalScale(Vec3(ScaleFor(*zoom, GlobalCanvas::GetInstance()->camera()->FieldOfView())));
    }
}

void FaceCamera::Face() {
    GetNode()->SetRotation(Facing(GlobalCanvas::GetInstance()->cameraTransform()->Forward() + m_Offset));
}

float FaceCamera::ScaleFor(const Zoom& zoom, float fieldOfView) const {
    constexpr float kFlatMapShare = 0.7f;
    constexpr float kNearShrink = 6.5f;
    constexpr float kViewDistance = 45;

    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) return scale * Clamp(zoom.progress, 0.1f, 0.6f);
    const float wanted =
        LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxySceneMini)
            ? scale * kFlatMapShare * zoom.ratio
            : Divide(std::tan(fieldOfView * kDegToRad) * kViewDistance, scale * (zoom.isNear ? kNearShrink : 1));
    const bool limited = m_ScaleLimited.x != 0 && m_ScaleLimited.y != 0;
    return limited ? Clamp(wanted, m_ScaleLimited.x, m_ScaleLimited.y) : wanted;
}

} // namespace zen
