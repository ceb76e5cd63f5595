/*
 * Gives general interface classes the callbacks through which they reach the HUD, so that they can
 * show hints, close pop-ups, hide the menu or jump elsewhere without naming the HUD's classes
 * themselves.
 */
#include "engine/scene/Scene.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "startup/views/NewVersionView.h"
#include "ui/effects/HideUIEffct.h"
#include "ui/view/ShortHint.h"
#include "ui/view/ViewManager.h"

namespace zen {

void RegisterHudWiring() {
    ShortHint::SetShower([](std::string text) { GameHint::Show(std::move(text)); });
    ViewManager::SetPopupCloser([] { New<DestroyAllPopupViewsCommand>()->Excute(); });
    // Switches both views through SetActive, whereas the effect hider below uses their Hide and
    // Show.
    ViewManager::SetMenuCover([](bool covered) {
        MainMenuView::SetActive(!covered);
        QuickHintView::SetActive(!covered);
    });
    // While an effect plays, the pop-ups close and the main screen hides behind a block that takes the taps.
    HideUIEffct::SetInterfaceHider([](bool hidden) {
        if (hidden) {
            New<DestroyAllPopupViewsCommand>()->Excute();
            GalaxyUIBlock::create(false);
            MainMenuView::Hide();
            QuickHintView::Hide();
            return;
        }
        // The block is found by its node name, so renaming it would leave it on screen; if none
        // exists, the views are still shown.
        if (const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)")) block->Destroy();
        MainMenuView::Show();
        QuickHintView::Show();
    });
    NewVersionView::SetGoTo([](int type) { New<HandleGoToTypeCommand>()->Excute(type, {}); });
}

} // namespace zen
