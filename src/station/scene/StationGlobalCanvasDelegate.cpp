/*
 * Hands the child panel over to the label canvas at start and from then on copies this node's
 * position to it. As the panel is no longer a child, its visibility and its end have to be passed
 * on by hand, which the disable and destroy handlers do.
 */
#include "station/scene/StationGlobalCanvasDelegate.h"

#include "ui/camera/GlobalCanvas.h"

namespace zen {

void StationGlobalCanvasDelegate::Describe(Type<StationGlobalCanvasDelegate>& type) {
    type.Field("m_Moveable", &StationGlobalCanvasDelegate::m_Moveable);
}

const Ref<Node>& StationGlobalCanvasDelegate::ViewTransform() {
    // The panel must be found and kept before OnStart moves it away, as a search below this node
    // would miss it later.
    if (!m_ViewTransform) m_ViewTransform = GetNode()->Find("Panel");
    return m_ViewTransform;
}

void StationGlobalCanvasDelegate::OnStart() {
    if (!GlobalCanvas::HasInstance() || !ViewTransform()) return;
    m_ViewTransform->SetParent(GlobalCanvas::GetInstance()->GetNode(), Keep::World);
    m_Invalidate = true;
}

void StationGlobalCanvasDelegate::OnUpdate() {
    // A panel that is not moveable is placed only once after each start or enable.
    if (std::exchange(m_Invalidate, false) || m_Moveable) Place();
}

void StationGlobalCanvasDelegate::OnEnable() {
    if (!ViewTransform()) return;
    m_Invalidate = true;
    m_ViewTransform->SetActive(true);
    Place();
}

void StationGlobalCanvasDelegate::OnDisable() {
    if (m_ViewTransform) m_ViewTransform->SetActive(false);
}

void StationGlobalCanvasDelegate::OnDestroy() {
    if (m_ViewTransform) m_ViewTransform->Destroy();
    m_ViewTransform = {};
}

void StationGlobalCanvasDelegate::Place() {
    if (m_ViewTransform) m_ViewTransform->SetPosition(GetNode()->Position());
}

} // namespace zen
