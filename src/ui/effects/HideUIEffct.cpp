#include "ui/effects/HideUIEffct.h"

#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"

namespace zen {

void HideUIEffct::OnCreate() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    GalaxyUIBlock::create(false);
    MainMenuView::Hide();
    QuickHintView::Hide();
}

void HideUIEffct::OnDestroy() {
    if (const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)")) block->Destroy();
    MainMenuView::Show();
    QuickHintView::Show();
}

} // namespace zen
