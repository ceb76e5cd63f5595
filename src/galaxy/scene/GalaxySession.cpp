/*
 * Holds the near or far state of the galaxy scene and writes the matching limits into the zoom
 * controller. The limits are applied at creation and again on each `SetisNear`, before the
 * listeners are told, so a listener finds the new limits in place. While it is the current session
 * it also supplies map labels with the zoom.
 */
#include "galaxy/scene/GalaxySession.h"

#include "alliance/scene/SpaceBuildingSession.h"

#include "core/DeviceInfo.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/motion/FaceCamera.h"

namespace zen {

void GalaxySession::Describe(Type<GalaxySession>& type) {
    type.Field("zoomControler", &GalaxySession::zoomControler)
        .Field("fovMaxFar", &GalaxySession::fovMaxFar)
        .Field("fovMinFar", &GalaxySession::fovMinFar)
        .Field("fovMaxNear", &GalaxySession::fovMaxNear)
        .Field("fovMinNear", &GalaxySession::fovMinNear)
        .Field("fovMinNearPC", &GalaxySession::fovMinNearPC);
}

int GalaxySession::GalaxySceneType() {
    if (m_GalaxySceneType == -1) m_GalaxySceneType = 0;
    return m_GalaxySceneType;
}

// Whatever is neither Android nor iPhone counts as PC.
bool GalaxySession::isPC() {
    const RuntimePlatform platform = DeviceInfo::Platform();
    return platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer;
}

void GalaxySession::OnCreate() {
    g_pInstance = Ref<GalaxySession>(this);
    onChange();
    // Map labels keep their size on screen as the camera comes nearer.
    FaceCamera::SetZoomSource(
        {this, [this]() -> std::optional<FaceCamera::Zoom> {
             // Without a controller there is no zoom to report, and the source says so with an
             // empty value.
             if (!zoomControler) return std::nullopt;
             return FaceCamera::Zoom{zoomControler->getZoomRatio(), zoomControler->progress(), _isNear};
         }});
    if (!SpaceBuildingSession::HasInstance() || !SpaceBuildingSession::GetInstance()->IsInit())
        SpaceBuildingSession::GetInstance()->Init();
}

void GalaxySession::OnDestroy() {
    // A session that has been replaced must leave both the slot and the zoom source alone, as they
    // belong to its successor by then.
    if (g_pInstance != this) return;
    g_pInstance = {};
    FaceCamera::SetZoomSource({});
}

void GalaxySession::SetisNear(bool value) {
    _isNear = value;
    onChange();
    onZoonChange();
}

// In the near view the lower limit depends on the platform: by default 2 on PC and 12 on a phone.
void GalaxySession::onChange() {
    if (!zoomControler) return;
    if (_isNear) {
        zoomControler->max = fovMaxNear;
        zoomControler->min = isPC() ? fovMinNearPC : fovMinNear;
        return;
    }
    zoomControler->max = fovMaxFar;
    zoomControler->min = fovMinFar;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // A PvP galaxy narrows the far view from the default 12 to 27 down to 15 to 20. The shown node
    // is read at this moment, so it must be set before the session is created.
    if (cloud && cloud->isPvPNode(GalaxyCreator::S())) {
        zoomControler->max = fovMaxFarPvP;
        zoomControler->min = fovMinFarPvP;
    }
}

} // namespace zen
