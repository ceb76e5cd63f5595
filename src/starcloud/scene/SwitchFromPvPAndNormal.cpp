/*
 * Flies the camera between the normal view and the PvP gate, and swaps the shown server while the
 * server PvP event runs. Each way is a chain: switchView checks that a switch may start, a tween
 * moves the camera, its end schedules the landing, and the landing flips _isNormal, clears
 * _switching and then tells the listeners. Touch is held off during the flight and returns on
 * landing, while zoom returns only in the normal view.
 */
#include "starcloud/scene/SwitchFromPvPAndNormal.h"

#include "core/LM.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "hud/feedback/GameHint.h"
#include "map/scene/RestrainBoundary.h"
#include "map/territory/MeshGenerator.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxySwitchBtn.h"
#include "starcloud/scene/MouseManager.h"

namespace zen {
namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kLandDelay = 0.03f;
// Far shorter than the 0.5 second flight, so the delayed switch-off of touch comes well before the
// landing switches it on again.
constexpr float kTouchOffDelay = 0.01f;
/// How far back from the gate the camera stops, as a share of the zoom's near distance.
constexpr float kGateDistance = 0.6f;
/// Where the way back lies, beside the PvP zone.
const Vec3 kButtonPlace{-29.7f, 0, -17.8f};
constexpr int kFullList = 1;

/// The territory drawing of the star cloud.
Ref<MeshGenerator> Territory() {
    const Ref<Node> world = Scene::FindWithTag("World");
    const Ref<Node> holder = world ? world->Find("MeshGenerator") : Ref<Node>();
    return holder ? holder->GetComponent<MeshGenerator>() : Ref<MeshGenerator>();
}

} // namespace

void SwitchFromPvPAndNormal::Describe(Type<SwitchFromPvPAndNormal>& type) {
    type.Field("cam", &SwitchFromPvPAndNormal::cam)
        .Field("galaxyManager", &SwitchFromPvPAndNormal::galaxyManager)
        .Field("zoomControler", &SwitchFromPvPAndNormal::zoomControler)
        .Field("mouseManager", &SwitchFromPvPAndNormal::m_MouseManager)
        .Field("resBundary", &SwitchFromPvPAndNormal::resBundary);
}

void SwitchFromPvPAndNormal::OnCreate() {
    instance = Ref<SwitchFromPvPAndNormal>(this);
    const Ref<Node> button = Instantiate(GalaxySwitchBtn::kTemplate, GetNode());
    button->SetLocalPosition(kButtonPlace);
    // Hidden at first, as the scene starts in the normal view; the button shows only after a
    // landing in the PvP view.
    button->SetActive(!_isNormal);
    m_GalaxySwitchBtn = button->GetComponent<GalaxySwitchBtn>();
    if (m_GalaxySwitchBtn) m_GalaxySwitchBtn->callBack = {this, &SwitchFromPvPAndNormal::switchView};
}

void SwitchFromPvPAndNormal::OnStart() { _normalPos = cam->GetNode()->Position(); }

void SwitchFromPvPAndNormal::OnDestroy() {
    // Another instance may have taken the slot by now, and that one must stay registered.
    if (instance == this) instance = {};
}

void SwitchFromPvPAndNormal::switchView() {
    // A second switch in mid-flight would start a rival tween and, on the way in, overwrite
    // _normalPos with a place along the path.
    if (_switching) return;
    if (!_isNormal) {
        switchToNormal();
        if (m_GalaxySwitchBtn) m_GalaxySwitchBtn->GetNode()->SetActive(false);
        return;
    }
    // Only the way in depends on the zone being open; the way back is never refused for that, so
    // the player cannot be held in the PvP view.
    if (!PvPService::GetInstance()->isPvPOpen()) return GameHint::Show(LM::GetText("com@PvpNoOpen"));
    switchToPvP();
}

void SwitchFromPvPAndNormal::switchToPvP() {
    const Ptr<NodeProxy> layout = NodeProxy::getProxyByK(NodeProxy::K());
    Vec3 gate{0};
    if (layout) {
        for (const auto& [name, node] : galaxyManager->dic()) {
            const Ref<GalaxyPoint> point = node ? node->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
            if (!point || !point->data() || !layout->isPvPGate(point->data()->node->index())) continue;
            gate = point->data()->position();
            break;
        }
    }
    // Zero stands for no gate found. Leaving here, before touch, zoom or _switching change, keeps
    // the normal view fully usable.
    if (gate == Vec3(0)) return Log::Warning("can't find pvp node!");
    CallLater(kTouchOffDelay, &SwitchFromPvPAndNormal::disableTouch);
    SetZoom(false);
    const Ref<Node> camera = cam->GetNode();
    // Back where the player left, which the opening move or a drag may have changed since the scene opened.
    _normalPos = camera->Position();
    const float near = zoomControler->nearDis();
    // Backs off from the gate along the camera's own forward axis, so the gate lies on the view
    // axis without any turn. A near distance of 10 stops the camera 6 units short of it.
    const Vec3 target = gate - (camera->Rotation() * Vec3(0, 0, 1)) * (near * kGateDistance);
    // StarCloudCamControl reads switching() right after it calls switchView, to tell a started
    // switch from a refused one.
    _switching = true;
    Tween::Move(camera, target, kFlySeconds).OnComplete({this, &SwitchFromPvPAndNormal::onPvPTweenDone});
}

void SwitchFromPvPAndNormal::onPvPTweenDone() {
    // Scheduled before the early return below, so the view lands whether or not the server event
    // supplies another server.
    Reschedule(kLandDelay, &SwitchFromPvPAndNormal::onSwitchToPvPComplete);
    const auto pvp = PvPService::GetInstance();
    if (!pvp->isServerPvPOpen() || !pvp->ServerPVPInstanceEventInfo()) return;
    // The shown server must be kept before SetK replaces it, as switchToNormal restores it from
    // here.
    m_IntoK = NodeProxy::K();
    // Listening goes off before the star-cloud data is cleared and requested anew, and comes back
    // on in switchToNormal.
    if (const Ref<MeshGenerator> territory = Territory()) territory->listenCloudChange = false;
    const auto influence = InfluenceService::GetInstance();
    influence->clearStarCloudData();
    NodeProxy::SetK(pvp->ServerPVPInstanceEventInfo()->open_k);
    influence->ReqStarCloud(NodeProxy::K(), kFullList);
}

void SwitchFromPvPAndNormal::onSwitchToPvPComplete() {
    Log::Info("onSwitchToPvPComplete");
    // Both flags change before onChange, since listeners such as PvpStarCloudBgGraphic read
    // isNormal() when called.
    _isNormal = false;
    _switching = false;
    if (m_GalaxySwitchBtn) m_GalaxySwitchBtn->GetNode()->SetActive(true);
    SetTouch(true);
    resBundary->initForPvP();
    onChange();
}

void SwitchFromPvPAndNormal::switchToNormal() {
    // m_IntoK is -1 until a PvP view has replaced the shown server; then there is nothing to
    // restore.
    if (PvPService::GetInstance()->isServerPvPOpen() && m_IntoK >= 0) {
        NodeProxy::SetK(m_IntoK);
        if (const Ref<MeshGenerator> territory = Territory()) territory->listenCloudChange = true;
        InfluenceService::GetInstance()->ReqStarCloud(NodeProxy::K(), kFullList);
    }
    SetTouch(false);
    SetZoom(false);
    _switching = true;
    Tween::Move(cam->GetNode(), _normalPos, kFlySeconds).OnComplete({this, &SwitchFromPvPAndNormal::onNormalTweenDone});
    // On the way back the boundary changes as the flight starts, while on the way in it changes
    // only after landing.
    resBundary->initForNormal();
}

void SwitchFromPvPAndNormal::onNormalTweenDone() {
    Reschedule(kLandDelay, &SwitchFromPvPAndNormal::onSwitchTNormalComplete);
}

void SwitchFromPvPAndNormal::onSwitchTNormalComplete() {
    _isNormal = true;
    _switching = false;
    SetTouch(true);
    SetZoom(true);
    Log::Info("onSwitchTNormalComplete");
    onChange();
}

void SwitchFromPvPAndNormal::disableTouch() { SetTouch(false); }

void SwitchFromPvPAndNormal::SetTouch(bool on) { m_MouseManager->SetEnabled(on); }

void SwitchFromPvPAndNormal::SetZoom(bool on) { zoomControler->SetEnabled(on); }

} // namespace zen
