/*
 * Opens two canvas views from their templates; the first hides the main menu and quick hint from
 * its start until it is destroyed, and records in the preferences that it has been shown.
 */
#include "starcloud/views/StarCloudCutlineView.h"

#include "engine/assets/Preferences.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"

namespace zen {

void StarCloudCutlineView::Describe(Type<StarCloudCutlineView>&) {}

Ref<StarCloudCutlineView> StarCloudCutlineView::Create() { return Instantiate<StarCloudCutlineView>(kTemplate); }

void StarCloudCutlineView::OnCreate() {
    BaseCanvas::OnCreate();
    const bool shown = Preferences::GetInt(kShownKey) != 0;
    if (const Ref<Node> hand = GetNode()->Find("ViewTopUI/Panel/CloseBtn/Panel/TutoIndicator")) hand->SetActive(!shown);
    if (!shown) Preferences::SetInt(kShownKey, 1);
    g_Instance = Ref<StarCloudCutlineView>(this);
}

void StarCloudCutlineView::OnStart() {
    BaseCanvas::OnStart();
    MainMenuView::Hide();
    QuickHintView::Hide();
}

void StarCloudCutlineView::OnDestroy() {
    Preferences::Save();
    MainMenuView::Show();
    QuickHintView::Show();
    // A newer view may have taken the slot already, so it is cleared only if it still points here.
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void ZhenChaTipsView::Describe(Type<ZhenChaTipsView>&) {}

Ref<ZhenChaTipsView> ZhenChaTipsView::CreatView() { return Instantiate<ZhenChaTipsView>(kTemplate); }

} // namespace zen
