/*
 * Keeps a second camera in step with the scene's camera, and keeps panels that belong to world
 * objects on a shared canvas. A delegate finds its panel on creation, places it when enabled and
 * moves it under the canvas on start. From then on the delegate's update copies the object's
 * position to the panel. The component added to the panel reports when it is shown or hidden, and
 * that switches the delegate's update on and off.
 */
#include "ui/camera/GlobalCanvas.h"

#include "engine/scene/World.h"
#include "ui/camera/WorldLabel.h"

namespace zen {

void GlobalCanvas::Describe(Type<GlobalCanvas>& type) { type.Field("m_TargetCamera", &GlobalCanvas::m_TargetCamera); }

void GlobalCanvas::OnCreate() {
    constexpr float kOrthographicFar = 10000;

    g_pInstance = this;
    m_pCamera = GetComponentInChildren<Camera>();
    // Under a perspective target the canvas camera keeps its own projection, and OnLateUpdate then
    // copies the field of view rather than the size.
    if (m_TargetCamera && m_TargetCamera->Orthographic()) {
        m_pCamera->SetOrthographic(true);
        m_pCamera->SetFar(kOrthographicFar);
    }
}

// Late, so that labels do not trail a frame behind a camera that a tween moves.
void GlobalCanvas::OnLateUpdate() {
    if (m_TargetCamera) {
        cameraTransform()->SetPosition(m_TargetCamera->GetNode()->Position());
        cameraTransform()->SetRotation(m_TargetCamera->GetNode()->Rotation());
        if (m_pCamera->Orthographic()) {
            m_pCamera->SetOrthographicSize(m_TargetCamera->OrthographicSize());
        } else {
            m_pCamera->SetFieldOfView(m_TargetCamera->FieldOfView());
        }
    }
    // Where the labels now fall on the screen decides which of them keep their place.
    WorldLabel::ArrangeAll();
}

void GlobalCanvasDelegate::Describe(Type<GlobalCanvasDelegate>& type) {
    type.Field("moveable", &GlobalCanvasDelegate::moveable);
}

const Ref<Node>& GlobalCanvasDelegate::view() {
    // Found while the panel is still a child and then kept: after OnStart has moved it, a search
    // below this node would no longer reach it.
    if (!_view) _view = GetNode()->Find("Panel");
    return _view;
}

Ref<Node> GlobalCanvasDelegate::ViewOf(const Ref<Node>& object) {
    const auto delegate = object->GetComponent<GlobalCanvasDelegate>();
    return delegate ? delegate->view() : object->Find("Panel");
}

void GlobalCanvasDelegate::OnEnable() {
    if (!_view) return;
    // Goes before SetActive, so that the panel already knows its delegate when its own OnEnable
    // runs.
    Follow();
    _invalidate = true;
    _view->SetActive(true);
    Place();
}

void GlobalCanvasDelegate::OnStart() {
    if (!_view) return;
    Follow();
    if (!GlobalCanvas::HasInstance()) return;
    // Once moved, the panel no longer follows its object in being switched off or destroyed, so
    // OnDisable and OnDestroy do that by hand.
    _view->SetParent(GlobalCanvas::GetInstance()->GetNode(), Keep::World);
    _invalidate = true;
}

void GlobalCanvasDelegate::OnUpdate() {
    // Listed again while hidden.
    if (!_shown) return RestTick(*this, TickKind::Update, true);
    if (!_view || !_view->IsActive()) return;
    // The exchange stands first so that the flag is cleared even when `moveable` is on. With
    // `moveable` off, one pending request gives one placement and later frames give none.
    if (std::exchange(_invalidate, false) || moveable) Place();
}

void GlobalCanvasDelegate::Follow() {
    const Ref<GlobalCanvasPanel> panel = _view->GetOrAddComponent<GlobalCanvasPanel>();
    panel->m_Delegate = this;
    SetShown(panel->IsActiveAndEnabled());
}

void GlobalCanvasDelegate::SetShown(bool shown) {
    _shown = shown;
    // About half the map's panels are hidden at a time: their delegates' updates rest until they are shown.
    RestTick(*this, TickKind::Update, !shown);
}

void GlobalCanvasDelegate::Shown() {
    if (IsActiveAndEnabled() && (moveable || _invalidate)) Place();
}

void GlobalCanvasPanel::OnEnable() {
    // The delegate is set only after the component is added, so there may be none yet; Follow
    // reads the panel's state itself for that case.
    if (!m_Delegate) return;
    m_Delegate->SetShown(true);
    m_Delegate->Shown();
}

void GlobalCanvasPanel::OnDisable() {
    if (m_Delegate) m_Delegate->SetShown(false);
}

void GlobalCanvasDelegate::OnDisable() {
    if (_view) _view->SetActive(false);
}

void GlobalCanvasDelegate::OnDestroy() {
    if (_view) _view->Destroy();
    _view = {};
}

void GlobalCanvasDelegate::Place() {
    if (_view) _view->SetPosition(GetNode()->Position());
}

void GlobalCanvasDelegateForGalaxyPoint::OnStart() {
    GlobalCanvasDelegate::OnStart();
    // The panel stays visible because this class overrides OnDisable to do nothing. Without a
    // canvas the panel is still a child, so the node has to stay on.
    if (GlobalCanvas::HasInstance()) GetNode()->SetActive(false);
}

} // namespace zen
