#include "ui/motion/FaceCamera.h"

#include "engine/render/Camera.h"
#include "startup/LevelNameEnum.h"
#include "ui/camera/GlobalCanvas.h"

#include <cstring>
#include <limits>

namespace zen {
namespace {

/// The labels of a map all face the one camera, nearly all of them with the same offset, and scale by the same field
/// of view: what the last of them worked out from those is kept for the next, who most often asks the same.
struct Kept {
    Vec3 look{std::numeric_limits<float>::quiet_NaN()};
    Quat facing;
    float fieldOfView = std::numeric_limits<float>::quiet_NaN();
    float tangent = 0;
};
Kept g_Kept;

bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

} // namespace

void FaceCamera::Describe(Type<FaceCamera>& type) {
    type.Field("scale", &FaceCamera::scale)
        .Field("m_EnabledScale", &FaceCamera::m_EnabledScale)
        .Field("m_Offset", &FaceCamera::m_Offset)
        .Field("m_ScaleLimited", &FaceCamera::m_ScaleLimited)
        .Field("faceCamOnlyInStart", &FaceCamera::faceCamOnlyInStart);
}

void FaceCamera::OnStart() {
    if (const Ref<GlobalCanvas> canvas = GlobalCanvas::GetInstance()) Face(*canvas);
}

void FaceCamera::OnLateUpdate() {
    // One handle to the canvas for the whole hook, as a thousand labels ask for it every frame.
    const Ref<GlobalCanvas> canvas = GlobalCanvas::GetInstance();
    if (!canvas) return;
    if (!faceCamOnlyInStart) Face(*canvas);
    if (!m_EnabledScale || !s_ZoomSource) return;
    if (const std::optional<Zoom> zoom = s_ZoomSource()) {
        GetNode()->SetLocalScale(Vec3(ScaleFor(*zoom, canvas->camera()->FieldOfView())));
    }
}

void FaceCamera::Face(const GlobalCanvas& canvas) {
    const Vec3 look = canvas.camera()->GetNode()->Forward() + m_Offset;
    if (look != g_Kept.look) {
        g_Kept.facing = Facing(look);
        g_Kept.look = look;
    }
    // Most labels rest on a resting map while the camera only slides: the turn they would get is the one they have.
    Node& node = *GetNode();
    const Node* parent = node.ParentNode();
    const uint32_t parentVersion = parent ? parent->WorldVersion() : 0;
    // Versions are counted by each node apart, so another parent may stand at the same one.
    if (m_Faced && parent == m_Parent && parentVersion == m_ParentVersion && SameBits(g_Kept.facing, m_Facing) &&
        SameBits(node.LocalRotation(), m_Turn)) {
        return;
    }
    node.SetRotation(g_Kept.facing);
    m_Faced = true;
    m_Parent = parent;
    m_ParentVersion = parentVersion;
    m_Facing = g_Kept.facing;
    m_Turn = node.LocalRotation();
}

float FaceCamera::ScaleFor(const Zoom& zoom, float fieldOfView) const {
    constexpr float kFlatMapShare = 0.7f;
    constexpr float kNearShrink = 6.5f;
    constexpr float kViewDistance = 45;

    const std::string& active = LevelNameEnum::ActiveSceneName();
    if (active != LevelNameEnum::GalaxySceneName()) return scale * Clamp(zoom.progress, 0.1f, 0.6f);
    if (fieldOfView != g_Kept.fieldOfView) {
        g_Kept.tangent = std::tan(fieldOfView * kDegToRad);
        g_Kept.fieldOfView = fieldOfView;
    }
    const float wanted = active == LevelNameEnum::_GalaxySceneMini
                             ? scale * kFlatMapShare * zoom.ratio
                             : Divide(g_Kept.tangent * kViewDistance, scale * (zoom.isNear ? kNearShrink : 1));
    const bool limited = m_ScaleLimited.x != 0 && m_ScaleLimited.y != 0;
    return limited ? Clamp(wanted, m_ScaleLimited.x, m_ScaleLimited.y) : wanted;
}

} // namespace zen
