/*
 * Joins the chest lists with the panel of the chosen chest and passes calls between them.
 * chestSelectIndex says which list is open, and ChestUsePanel reads it through its parent. The
 * background is a separate object, held in a static beside the latest view, so Create and
 * OnDestroy have to keep the two in step.
 */
#include "items/chests/TreasureChestView.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/ChestPanel.h"
#include "items/chests/ChestUsePanel.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"

namespace zen {

void TreasureChestView::Describe(Type<TreasureChestView>& type) {
    type.Field("m_InfoList", &TreasureChestView::m_InfoList)
        .Field("m_ChestPanel", &TreasureChestView::m_ChestPanel)
        .Field("m_UsePanel", &TreasureChestView::m_UsePanel)
        .Field("m_Tips", &TreasureChestView::m_Tips)
        .Field("m_AwardSound", &TreasureChestView::m_AwardSound)
        .Field("m_DropEffects", &TreasureChestView::m_DropEffects);
}

Ref<TreasureChestView> TreasureChestView::Create() {
    const Ptr<Template> view = Template::Load(kTemplate);
    // A background left by an earlier view goes first, so that two never lie on top of each other.
    if (g_Background) g_Background->Destroy();
    g_Background = Instantiate(kBackground);
    g_View = view->Instantiate()->GetComponent<TreasureChestView>();
    return g_View;
}

void TreasureChestView::OnStart() {
    BaseCanvas::OnStart();
    // The background is no view of its own: it is drawn by the view's camera, just behind it.
    const auto ground = g_Background ? g_Background->GetComponent<Canvas>() : nullptr;
    if (ground && m_Canvas) ground->SetCamera(m_Canvas->GetCamera());
}

bool TreasureChestView::IsChestListHasData() const { return m_ChestPanel->IsListHasData(); }

Ref<Node> TreasureChestView::dropAni() {
    for (const Ref<Node>& effect : m_DropEffects) {
        if (effect && effect->ActiveSelf()) effect->SetActive(false);
    }
    // The sale list uses the first effect; held chests and kNeither use the second. It is returned
    // switched off, for the caller to start.
    return m_DropEffects.GetOr(chestSelectIndex == kOnSale ? 0 : 1);
}

void TreasureChestView::ShowEmptyChest() { m_UsePanel->ShowEmptyChest(); }

// Reached from ChestUsePanel when the chosen chest is used up or sold out, to have another chosen.
void TreasureChestView::OnEffctOver() { m_ChestPanel->DefaultChooseRender(); }

void TreasureChestView::RefreshSaleList() { m_ChestPanel->RefreshSaleList(); }

void TreasureChestView::PlayAwardSound() { SoundManager::PlaySound(m_AwardSound); }

void TreasureChestView::OnDestroy() {
    ItemService::GetInstance()->SetChestCount(0);
    ChestForSaleConfProxy::GetInstance()->SetCacheChestList(nullptr);
    // If a newer view has been created meanwhile, the background belongs to that one and must
    // survive this view's end.
    if (g_View == this) {
        if (g_Background) g_Background->Destroy();
        g_Background = nullptr;
    }
    BaseCanvas::OnDestroy();
}

} // namespace zen
