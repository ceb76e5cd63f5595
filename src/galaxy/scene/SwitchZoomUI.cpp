/*
 * Keeps the zoom-out button's panel in step with the session's near view and handles its press.
 * The static calls reach the panel through g_Instance, which is set on creation, and do nothing
 * when there is none.
 */
#include "galaxy/scene/SwitchZoomUI.h"

#include "galaxy/interface/GalaxyViewBase.h"

#include "engine/scene/ComponentType.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyViewBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/idle/IdletutoManager.h"

namespace zen {

void SwitchZoomUI::Describe(Type<SwitchZoomUI>& type) { type.Handler("onZoomOut", &SwitchZoomUI::onZoomOut); }

bool SwitchZoomUI::isShow() { return g_Instance && g_Instance->canvasGroup && g_Instance->canvasGroup->ActiveSelf(); }

void SwitchZoomUI::HideBtn() {
    if (g_Instance && g_Instance->canvasGroup) g_Instance->canvasGroup->SetActive(false);
}

void SwitchZoomUI::ShowBtn() {
    const auto session = GalaxySession::GetInstance();
    // The near test keeps a closing view from bringing the button back in the far view.
    if (g_Instance && g_Instance->canvasGroup && session && session->isNear()) g_Instance->canvasGroup->SetActive(true);
}

void SwitchZoomUI::OnCreate() {
    g_Instance = this;
    canvasGroup = GetNode()->Find("Panel");
}

void SwitchZoomUI::OnStart() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Add({this, &SwitchZoomUI::onZoomChange});
    onZoomChange();
}

void SwitchZoomUI::OnDestroy() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &SwitchZoomUI::onZoomChange});
    // If a newer instance has taken over, its handle must stay.
    if (g_Instance == this) g_Instance = {};
}

void SwitchZoomUI::onZoomChange() {
    const auto session = GalaxySession::GetInstance();
    if (canvasGroup) canvasGroup->SetActive(session && session->isNear());
}

void SwitchZoomUI::onZoomOut() {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("btn_back");
    const Ref<CamControler> camera = CamControler::Main();
    // A press during a camera move is ignored, though the analytics event above has already been
    // sent.
    if (!camera || camera->zooming()) return;
    camera->zoomOut();
    // Hides the panel at once instead of waiting for onZoomChange.
    if (canvasGroup) canvasGroup->SetActive(false);
    for (const Ref<GalaxyViewCommon>& menu : GalaxyViewCommon::OpenMenus()) menu->CloseView();
    IdletutoManager::DropGuidePointer();
}

} // namespace zen
