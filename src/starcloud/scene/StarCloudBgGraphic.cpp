/*
 * Turns a tap on the PvP zone's background into a switch of the view and tints background
 * materials to match the view on show. The zone's piece keeps its glow in step with the PvP status
 * event and follows the pointer frame by frame, from press through hold to release, to tell a tap
 * from a drag. The tinting component only listens to the view switch, so its colours change once a
 * switch has landed and not while the camera flies.
 */
#include "starcloud/scene/StarCloudBgGraphic.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "events/model/PvPService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "starcloud/scene/GalaxySwitchBtn.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

constexpr float kRayLength = 1000;

} // namespace

void StarCloudBgGraphic::Describe(Type<StarCloudBgGraphic>& type) { type.Field("isPvP", &StarCloudBgGraphic::isPvP); }

void StarCloudBgGraphic::OnStart() {
    // Other pieces neither listen nor look up the effect, so ShowOpenEffect finds openEffect empty
    // on them.
    if (!isPvP) return;
    PvPService::GetInstance()->Listen(PvPService::PVP_EVENT_STATUS_CHANGE,
                                      {this, &StarCloudBgGraphic::OnPvPStatusChange});
    openEffect = GetNode()->Find("BigNebula_3_1");
    ShowOpenEffect();
}

void StarCloudBgGraphic::OnDestroy() {
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &StarCloudBgGraphic::OnPvPStatusChange});
}

void StarCloudBgGraphic::ShowOpenEffect() {
    const auto pvp = PvPService::Existing();
    if (openEffect) openEffect->SetActive(pvp && pvp->isPvPOpen());
}

void StarCloudBgGraphic::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        _isDraging = false;
        _lastPos = Vec3(pointer, 0);
    } else if (Input::IsPointerHeld() && glm::distance(Vec3(pointer, 0), _lastPos) > GalaxySwitchBtn::kDragSlop) {
        // Stays set until the next press, so a finger that wanders off and returns to its start
        // still counts as a drag.
        _isDraging = true;
    }
    if (!Input::WasPointerReleased() || !isPvP || _isDraging) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const uint32_t layer = Layers::Mask(GalaxySwitchBtn::kClickLayer);
    const List<RayHit> hits = Collider::RayCastAll(camera->ScreenPointToRay(pointer), kRayLength, layer);
    // The ray collects every hit on the layer, so another collider in front does not hide this
    // one; a hit on a child of this node counts too.
    if (!hits.Any([this](const RayHit& hit) { return hit.node && hit.node->IsWithin(*GetNode()); })) return;
    onClick();
    const auto pvp = PvPService::Existing();
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("galaxy_click_fracture", pvp && pvp->isPvPOpen());
}

void StarCloudBgGraphic::onClick() {
    Log::Info("click pvp zone");
    const auto view = SwitchFromPvPAndNormal::instance;
    // switchView goes either way, so without the isNormal test a tap in the PvP view would fly the
    // camera back.
    if (view && view->isNormal() && !UICamera::IsHitUI()) view->switchView();
}

void PvpStarCloudBgGraphic::Describe(Type<PvpStarCloudBgGraphic>& type) {
    type.Field("matList", &PvpStarCloudBgGraphic::matList);
}

void PvpStarCloudBgGraphic::OnStart() {
    const auto view = SwitchFromPvPAndNormal::instance;
    if (!view) return;
    view->onChange.Add({this, &PvpStarCloudBgGraphic::Apply});
    // onChange fires only on a switch, so the starting colours have to be set here.
    Apply();
}

void PvpStarCloudBgGraphic::OnDestroy() {
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &PvpStarCloudBgGraphic::Apply});
}

void PvpStarCloudBgGraphic::Apply() {
    const auto view = SwitchFromPvPAndNormal::instance;
    if (!view) return;
    for (const ZoomFadeMat& entry : matList)
        if (entry.mat) entry.mat->SetColor("_TintColor", view->isNormal() ? entry.farColor : entry.nearColor);
}

} // namespace zen
