/*
 * Keeps one overlay alive across scenes and shows its graphic for a limited time.
 */
#include "ui/block/BlockCanvas.h"

#include "engine/ui/Canvas.h"
#include "ui/camera/UICamera.h"

namespace zen {

void BlockCanvas::OnCreate() {
    // A copy brought by a later scene destroys itself here, before it subscribes to anything.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    m_BlockBG = GetNode()->Find("Graphic");
    GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({this, &BlockCanvas::OnLevelLoaded});
    AtDestroy([this] { Scene::OnLoaded().RemoveTarget(this); });
}

void BlockCanvas::OnLevelLoaded() {
    const auto canvas = GetComponent<Canvas>();
    // The canvas outlives scenes but its camera may not, so one is assigned only when missing.
    if (!canvas->GetCamera() && UICamera::HasInstance()) canvas->SetCamera(UICamera::GetInstance()->camera());
}

void BlockCanvas::Show(float fTime) {
    Reschedule(fTime, &BlockCanvas::Hide);
    m_BlockBG->SetActive(true);
}

void BlockCanvas::Hide() {
    CancelCalls();
    m_BlockBG->SetActive(false);
}

} // namespace zen
