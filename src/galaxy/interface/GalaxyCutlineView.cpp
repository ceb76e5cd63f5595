/*
 * Runs the galaxy map's explanatory overlay and the panel that opens it. The two share one stored
 * preference: the panel reads it to decide whether to open the overlay unasked, and the overlay
 * sets it on creation. While the overlay exists, the main menu and quick hints are hidden.
 */
#include "galaxy/interface/GalaxyCutlineView.h"

#include "engine/assets/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "starcloud/views/StarCloudCutlineView.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void GalaxyCutlineView::Describe(Type<GalaxyCutlineView>& type) {
    type.Field("m_TutoPointer", &GalaxyCutlineView::m_TutoPointer);
}

Ref<GalaxyCutlineView> GalaxyCutlineView::Create() { return Instantiate<GalaxyCutlineView>(kTemplate); }

void GalaxyCutlineView::CloseOpen() {
    if (g_Instance) g_Instance->DestroyCanvas();
}

void GalaxyCutlineView::OnCreate() {
    BaseCanvas::OnCreate();
    // Read before it is written, so the pointer appears only on the showing that sets the mark.
    const bool shown = Preferences::GetInt(kShownKey) != 0;
    if (!shown) Preferences::SetInt(kShownKey, 1);
    m_TutoPointer->SetActive(!shown);
    g_Instance = Ref<GalaxyCutlineView>(this);
}

void GalaxyCutlineView::OnStart() {
    BaseCanvas::OnStart();
    if (GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear()) {
        if (const auto camera = CamControler::Main()) camera->zoomOut();
    }
    MainMenuView::Hide();
    QuickHintView::Hide();
}

void GalaxyCutlineView::OnDestroy() {
    MainMenuView::Show();
    QuickHintView::Show();
    // Clears the reference only if it still points here, so a newer overlay stays registered.
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void CutlinePanel::Describe(Type<CutlinePanel>& type) { type.Handler("OnClick", &CutlinePanel::OnClick); }

void CutlinePanel::OnEnable() {
    m_LevelName = LevelNameEnum::ActiveSceneName();
    if (m_LevelName != LevelNameEnum::_GalaxyScene) return GetNode()->SetActive(false);
    // The pending test keeps a panel that is disabled and enabled again within 0.15 seconds from
    // queuing a second opening.
    if (Preferences::GetInt(GalaxyCutlineView::kShownKey) == 0 && !IsCallPending(&CutlinePanel::OnClick))
        CallLater(0.15f, &CutlinePanel::OnClick);
}

void CutlinePanel::OnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (m_LevelName == LevelNameEnum::_GalaxyScene) GalaxyCutlineView::Create();
    if (m_LevelName == LevelNameEnum::StarCloudScene) StarCloudCutlineView::Create();
}

} // namespace zen
