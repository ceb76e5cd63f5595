/*
 * Blends material tints from the zoom state of the scene. OnStart finds the zoom controller and
 * its camera's controller, and OnUpdate watches that camera and calls apply when it has moved or
 * its field of view has changed. A view change calls apply too, since it can alter the tint while
 * the camera stands still.
 */
#include "galaxy/scene/FadeWhenZoom.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

/// In a galaxy the camera's distance from the centre weighs this much against the pinch.
constexpr float kCameraShare = 0.8f;
constexpr int kTotalView = 0;

void Tint(const List<ZoomFadeMat>& list, float progress) {
    // Progress outside 0 to 1 is held at the nearer end, so colours never overshoot the pair.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    for (const ZoomFadeMat& entry : list) {
        if (entry.mat) entry.mat->SetColor("_TintColor", entry.nearColor + (entry.farColor - entry.nearColor) * t);
    }
}

} // namespace

void FadeWhenZoom::Describe(Type<FadeWhenZoom>& type) {
    type.Field("matList", &FadeWhenZoom::matList).Field("PvpMatList", &FadeWhenZoom::PvpMatList);
}

void FadeWhenZoom::OnCreate() {
    GalaxyPointSession::GetInstance()->Listen(GalaxyPointSession::ON_VIEW_CHANGE, {this, &FadeWhenZoom::onViewChange});
}

void FadeWhenZoom::OnDestroy() {
    if (const auto session = GalaxyPointSession::Existing())
        session->RemoveEventListener(GalaxyPointSession::ON_VIEW_CHANGE, {this, &FadeWhenZoom::onViewChange});
}

void FadeWhenZoom::OnStart() {
    // In the editor's scene the component removes itself before it looks for a camera or tints
    // anything.
    if (Scene::ActiveName() == LevelNameEnum::StarCloudSceneForEditor) return Remove();
    if (const Ref<Node> world = Scene::FindWithTag("World")) zoomControler = world->GetComponent<ZoomControler>();
    if (zoomControler && zoomControler->cam) camControler = zoomControler->cam->GetNode()->GetComponent<CamControler>();
    remember();
    apply();
}

void FadeWhenZoom::OnUpdate() {
    if (!zoomControler || !zoomControler->cam) return;
    const Ref<Camera>& cam = zoomControler->cam;
    // The comparison is exact, so a resting camera costs no material writes. Anything new that
    // feeds progress without moving the camera or its field of view must call apply itself.
    if (cam->GetNode()->Position() == _lastPos && cam->FieldOfView() == _lastFov) return;
    apply();
    remember();
}

void FadeWhenZoom::remember() {
    if (!zoomControler || !zoomControler->cam) return;
    _lastPos = zoomControler->cam->GetNode()->Position();
    _lastFov = zoomControler->cam->FieldOfView();
}

float FadeWhenZoom::progress() const {
    if (!zoomControler) return 0;
    if (dynamic_cast<const ZoomControlerDis*>(zoomControler.Get())) return zoomControler->progress();
    // Without a camera controller the pinch alone tells how far the view is.
    if (!camControler) return zoomControler->progress();
    // A pinch of 0.5 with the camera at 1 gives 0.2 * 0.5 + 0.8 * 1 = 0.9.
    return (1 - kCameraShare) * zoomControler->progress() + kCameraShare * camControler->progress();
}

void FadeWhenZoom::apply() {
    // A view change can arrive before OnStart has found the controller; there is nothing to tint
    // by until then.
    if (!zoomControler) return;
    const bool dataView = dynamic_cast<const ZoomControlerDis*>(zoomControler.Get()) &&
                          GalaxyPointSession::GetInstance()->CurrentView() != kTotalView;
    // Only matList is pinned to its near colour in these views; PvpMatList goes on following the
    // pinch.
    Tint(matList, dataView ? 0 : progress());
    Tint(PvpMatList, zoomControler->progress());
}

} // namespace zen
