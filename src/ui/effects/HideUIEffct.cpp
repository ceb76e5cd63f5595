#include "ui/effects/HideUIEffct.h"

namespace zen {

void HideUIEffct::OnCreate() {
    // TODO(hud): New<DestroyAllPopupViewsCommand>()->Excute()
    // TODO(galaxy): GalaxyUIBlock::create(0)
    // TODO(hud): MainMenuView::Hide(); QuickHintView::Hide()
}

void HideUIEffct::OnDestroy() {
    if (const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)")) block->Destroy();
    // TODO(hud): MainMenuView::Show(); QuickHintView::Show()
}

} // namespace zen
