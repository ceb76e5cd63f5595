/*
 * Runs the bag screen: it keeps the chest and piece counts current, shows the first chest offer,
 * and opens the shop, item, piece and chest views over itself. OnCreate subscribes to the bag,
 * hotpoint and piece events, which all lead to RefreshChests. The offers come from a cache in
 * ChestForSaleConfProxy that ChestBadge and ShowChestIcon both read and OnDestroy clears. The
 * screen may also own the shared item selection, which decides whether it disposes of it at the
 * end.
 */
#include "items/bag/ItemMainView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/model/PieceService.h"
#include "heroes/views/PieceView.h"
#include "items/bag/BuyItemView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/TreasureChestView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "store/model/PurchasingManager.h"
#include "store/views/BuyProductView.h"
#include "store/views/BuyResourceView.h"
#include "store/views/ProductInitView.h"
#include "ui/widgets/NumPanel.h"

namespace zen {

void ItemMainView::Describe(Type<ItemMainView>& type) {
    type.Field("m_PieceBadge", &ItemMainView::m_PieceBadge)
        .Field("m_ChestBadge", &ItemMainView::m_ChestBadge)
        .Field("m_ChestCountText", &ItemMainView::m_ChestCountText)
        .Field("m_ChestIcon", &ItemMainView::m_ChestIcon)
        .Field("m_ChestLabel", &ItemMainView::m_ChestLabel)
        .Field("m_ChestLabelFrame", &ItemMainView::m_ChestLabelFrame)
        .Field("m_DefaultChest", &ItemMainView::m_DefaultChest)
        .Handler("OnShopBtnClick", &ItemMainView::OnShopBtnClick)
        .Handler("OnResourceBtnClick", &ItemMainView::OnResourceBtnClick)
        .Handler("OnItemBtnClick", &ItemMainView::OnItemBtnClick)
        .Handler("OnPieceBtnClick", &ItemMainView::OnPieceBtnClick)
        .Handler("OnTreasureChestClick", &ItemMainView::OnTreasureChestClick);
}

Ref<ItemMainView> ItemMainView::Create() { return Instantiate<ItemMainView>(kTemplate); }

// Adds the service's chest counter to the number of free offers still open. With a counter of 2
// and three offers, one free with 1 remaining, one free with 0 remaining and one priced 50, the
// first alone counts and the badge shows 3. Without an offer list the free part is 0.
int ItemMainView::ChestBadge() {
    const Ptr<ChestForSaleConfProxy::Offers> offers = ChestForSaleConfProxy::GetInstance()->CacheChestList();
    const int free = offers ? offers->CountIf([](const Ptr<ChestForSaleVO>& offer) {
        return offer->Price == 0 && offer->BuyCount != 0 && offer->RemainNum() > 0;
    })
                            : 0;
    return ItemService::GetInstance()->ChestCount() + free;
}

void ItemMainView::OnCreate() {
    BaseCanvas::OnCreate();
    // True when this view initialised the session; if another host had already done so, that host
    // keeps the duty to dispose of it.
    m_OwnsSelection = ItemSelectSession::Begin();
    const auto items = ItemService::GetInstance();
    items->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &ItemMainView::RefreshChests});
    items->Listen(ItemService::ON_HOTPOINT_CHANGE, {this, &ItemMainView::RefreshChests});
    PieceService::GetInstance()->Listen(PieceService::GET_NEW_PIECE, {this, &ItemMainView::RefreshChests});
}

void ItemMainView::OnStart() {
    BaseCanvas::OnStart();
    RefreshChests();
    // The counts are shown at once, while the icon of the offer waits for SHOW_VIEW_DELAY.
    CallLater(SHOW_VIEW_DELAY, &ItemMainView::ShowChestIcon);
}

void ItemMainView::RefreshChests() {
    // The text counts the chests lying in the bag, whereas the badge set below uses the separate
    // counter behind ChestCount plus free offers, so the two numbers can differ. With none held
    // the text is blank rather than 0.
    const int held = ItemService::GetInstance()->HeldChests();
    m_ChestCountText->SetText(held >= 1 ? LM::GetText("com@NumValue", LM::GetFormat(held)) : "");
    m_PieceBadge->SetValue(PieceService::GetInstance()->NewPieceNum());
    m_ChestBadge->SetValue(ChestBadge());
}

void ItemMainView::ShowChestIcon() {
    const Ptr<ChestForSaleConfProxy::Offers> offers = ChestForSaleConfProxy::GetInstance()->CacheChestList();
    const Ptr<ChestForSaleVO> first = offers ? offers->GetOr(0) : nullptr;
    const Ptr<ItemVO> item = first ? ItemConfProxy::GetInstance()->FindDataVO(first->ItemID) : nullptr;
    // A missing list, a missing first offer and an item unknown to the table all leave item null.
    // Testing it first also guards the reads of first, because item is set only when first is. In
    // these cases, and for a hidden or sold-out offer, the default picture is shown without a
    // label.
    if (!item || first->IsShow == 0 || first->IsSoldOut()) {
        m_ChestLabelFrame->SetActive(false);
        m_ChestIcon->SetPicture(m_DefaultChest);
        return;
    }
    m_ChestLabelFrame->SetActive(!first->Label.empty());
    m_ChestLabel->SetText(first->Label);
    m_ChestIcon->SetPicture(TResources::LoadSprite(item->Icon()));
}

void ItemMainView::Report(std::string_view event) { SendAnalyticsEvent(event); }

void ItemMainView::OnShopBtnClick() {
    const auto store = PurchasingManager::Existing();
    if (store && store->IsInit()) {
        Report("btn_item_store");
        BuyProductView::Create(nullptr)->SetPreView(GetNode(), true);
        return;
    }
    // Until the store is ready, ProductInitView stands in between. Its callback opens the product
    // view with the node it is handed as the preview, not with this view's own node.
    ProductInitView::Create(
        {this, [](const Value& cover) { BuyProductView::Create(nullptr)->SetPreView(cover.As<Node>(), true); }},
        GetNode());
}

void ItemMainView::OnResourceBtnClick() {
    Report("btn_item_resource");
    BuyResourceView::Create()->SetPreView(GetNode(), true);
}

void ItemMainView::OnItemBtnClick() {
    Report("btn_item_items");
    BuyItemView::Create()->SetPreView(GetNode(), true);
}

void ItemMainView::OnPieceBtnClick() { PieceView::Create(1)->SetPreView(GetNode(), true); }

void ItemMainView::OnTreasureChestClick() { TreasureChestView::Create()->SetPreView(GetNode(), true); }

void ItemMainView::OnDestroy() {
    // Disposing of a session that another view began would cut off that view's rows. Existing is
    // used so that closing does not create a session just to dispose of it.
    if (m_OwnsSelection) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    ChestForSaleConfProxy::GetInstance()->SetCacheChestList(nullptr);
    BaseCanvas::OnDestroy();
}

} // namespace zen
