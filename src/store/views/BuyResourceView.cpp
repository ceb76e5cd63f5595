/*
 * Runs the shop for premium currency and resources, with its rows, its banner and a button that
 * opens the shop. BuyResourceView gathers packs and items into one mixed list, and
 * BuyResourceVList picks a template for each entry by its type. Rows and view do not call each
 * other about the selection: they meet in the shared ItemSelectSession, whose change event updates
 * the description and disables the chosen row's select button. A purchase goes from a row to
 * PurchasingManager, whose events reload the list, free the buy button and redraw the banner.
 */
#include "store/views/BuyResourceView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "store/views/BuyProductView.h"
#include "store/views/HandleOpenShopCommand.h"
#include "store/views/ProductInfoView.h"
#include "store/views/ProductPanel.h"
#include "store/views/ProductText.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/block/DisableButton.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr int kOverCards = 20;

// Existing may give nothing, so both the store and its setup are checked. Until then Entries
// leaves out the packs but can still list items.
bool StoreReady() {
    const auto store = PurchasingManager::Existing();
    return store && store->IsInit();
}

} // namespace

// The shop.

void BuyResourceView::Describe(Type<BuyResourceView>& type) {
    type.Field("m_DescText", &BuyResourceView::m_DescText)
        .Field("m_SimpleVList", &BuyResourceView::m_SimpleVList)
        .Field("m_GoProductPanel", &BuyResourceView::m_GoProductPanel)
        .Field("m_TitleText", &BuyResourceView::m_TitleText);
}

Ref<BuyResourceView> BuyResourceView::Create() { return Instantiate<BuyResourceView>(kTemplate); }

// Call this before OnStart, which takes the title, the list's contents and the ownership of the
// selection from these values. A later call does not refill the list by itself.
void BuyResourceView::SetPreView(const Ref<Node>& preView, bool cashOnly, bool isBack) {
    m_CashOnly = cashOnly;
    BaseCanvas::SetPreView(preView, isBack);
}

List<Value> BuyResourceView::Entries(bool cashOnly) {
    List<Value> entries;
    if (StoreReady()) {
        for (const Ptr<ProductVO>& pack : ProductConfProxy::GetInstance()->GetAvailableDataVOList())
            if (pack->Type == ProductVO::kCash) entries.Add(pack);
    }
    if (cashOnly) return entries;
    const auto items = ItemService::GetInstance();
    for (const Ptr<ItemVO>& item : ItemConfProxy::GetInstance()->GetSortedList()) {
        // An item that is not sold appears only while the player owns some: with a count of 0 it
        // is left out, and with 1 it is listed.
        if (item->ShowType == ItemVO::kShownAsResource &&
            (item->IsProduct || items->GetUserItemCountByID(item->ID) > 0))
            entries.Add(item);
    }
    return entries;
}

void BuyResourceView::OnCreate() {
    BaseCanvas::OnCreate();
    // Looked up once, when the view is made: a card view that appears later does not raise the
    // shop's sorting order.
    if (Scene::Find("DrawCardView(Clone)"))
        if (const auto canvas = GetComponent<Canvas>()) canvas->SetSortingOrder(kOverCards);
}

void BuyResourceView::OnStart() {
    BaseCanvas::OnStart();
    // Without a previous view or a running session the shop begins its own. This must come before
    // the Listen call below and before RefreshList fills the list, because both the view and its
    // rows subscribe only to a session that already exists.
    if (!preView() && !ItemSelectSession::Existing()) m_OwnsSelection = ItemSelectSession::Begin();
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &BuyResourceView::RefreshList});
    if (const auto store = PurchasingManager::Existing())
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &BuyResourceView::OnPurchased});
    if (const auto selection = ItemSelectSession::Existing())
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &BuyResourceView::OnSelectChange});
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    m_DescText->SetKey("ItemView@Hint");
    // From the bag the shop sells resources too, and says so.
    if (!m_CashOnly) m_TitleText->SetKey("Shop@Resources");
    RefreshList();
}

void BuyResourceView::OnDestroy() {
    // A session begun elsewhere is left running for its owner; only the one from OnStart is ended
    // here.
    if (m_OwnsSelection)
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

void BuyResourceView::OnPurchased() {
    // A purchase can change what a row shows while the number of entries stays the same, and
    // RefreshList would then skip the redraw. Emptying the list first forces it: 6 entries before
    // and after are still drawn again.
    m_SimpleVList->SetDataProvider(List<Value>());
    RefreshList();
}

void BuyResourceView::RefreshList() {
    m_GoProductPanel->SetActive(StoreReady() && m_CashOnly);
    const List<Value> entries = Entries(m_CashOnly);
    const Ptr<List<Value>> shown = m_SimpleVList->dataProvider();
    // Only the counts are compared, which spares a redraw on bag changes that add or remove no
    // entry. Code that changes entries without changing their number has to empty the list first,
    // as OnPurchased does.
    if (shown && !shown->Empty() && shown->Count() == entries.Count()) return;
    m_SimpleVList->SetDataProvider(entries);
}

void BuyResourceView::OnSelectChange(const ItemChoice& choice) {
    // An item takes precedence over a pack, and a reset session, which has neither, brings the
    // hint back.
    if (choice.item) return m_DescText->SetText(choice.item->Desc);
    if (choice.product) return m_DescText->SetText(choice.product->NoHtmlDesc());
    m_DescText->SetKey("ItemView@Hint");
}

// Its list.

void BuyResourceVList::Describe(Type<BuyResourceVList>& type) {
    type.Field("RenderPrefabs", &BuyResourceVList::RenderPrefabs);
}

Ptr<Template> BuyResourceVList::getRenderPrefab(const Value& data) {
    // Items and packs use different templates, so a row built for one kind must not be handed to
    // the other.
    reuseRenders = false;
    // The two-template choice needs both entries, items first and packs second; with fewer, all
    // data gets the list's default template.
    if (RenderPrefabs.Count() < 2) return renderPrefab;
    return data.As<ItemVO>() ? RenderPrefabs[0] : RenderPrefabs[1];
}

// A pack of premium currency.

void ItemCashRender::Describe(Type<ItemCashRender>& type) {
    type.Field("m_IconImage", &ItemCashRender::m_IconImage)
        .Field("m_DoubleTag", &ItemCashRender::m_DoubleTag)
        .Field("m_NameText", &ItemCashRender::m_NameText)
        .Field("m_DescText", &ItemCashRender::m_DescText)
        .Field("m_PriceText", &ItemCashRender::m_PriceText)
        .Field("m_GiftPanel", &ItemCashRender::m_GiftPanel)
        .Field("m_GiftIcon", &ItemCashRender::m_GiftIcon)
        .Field("m_GiftCount", &ItemCashRender::m_GiftCount)
        .Field("m_SelectButton", &ItemCashRender::m_SelectButton)
        .Field("m_Effect", &ItemCashRender::m_Effect)
        .Field("m_BuyButton", &ItemCashRender::m_BuyButton)
        .Handler("OnRenderClick", &ItemCashRender::OnRenderClick)
        .Handler("OnBtnClick", &ItemCashRender::OnBtnClick);
}

void ItemCashRender::OnCreate() {
    MonthCardService::GetInstance()->Listen(MonthCardService::ON_MONTH_CARD_CHANGE, {this, [this] { Refresh(); }});
    if (const auto store = PurchasingManager::Existing())
        store->Listen(PurchasingManager::ON_PURCHASE_FAIL, {this, [this] { ReleaseBuyButton(); }});
    if (const auto selection = ItemSelectSession::Existing())
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &ItemCashRender::OnSelectChange});
}

void ItemCashRender::OnSetData() {
    ARender::OnSetData();
    Refresh();
}

// May be called repeatedly: the handle is cleared after closing, so when both the failure event
// and the purchase callback arrive, the second call does nothing.
void ItemCashRender::ReleaseBuyButton() {
    if (!m_pDisableButton) return;
    m_pDisableButton->forceClose();
    m_pDisableButton = {};
}

void ItemCashRender::Refresh() {
    // The block from OnBtnClick has no time limit, so a redraw has to lift it or the button could
    // stay blocked after its purchase has ended.
    ReleaseBuyButton();
    const auto pack = data().As<ProductVO>();
    if (!pack) return;
    // Without art for the pack the icon is left as it was.
    if (const auto art = ProductResourceConfProxy::GetInstance()->GetDataVOByID(*pack))
        TResources::LoadSprite(m_IconImage, art->Icon(), "png");
    m_DoubleTag->SetActive(pack->IsDouble);
    m_NameText->SetText(pack->NoHtmlName());
    m_DescText->SetText(pack->NoHtmlDesc());
    const Ptr<PurchasingIDVO> price = pack->GetPurchasingIDVO();
    // A pack without a recharge row shows an empty price.
    m_PriceText->SetText(price ? price->PriceString() : "");
    const Ptr<ItemVO> item =
        pack->UnionGiftID != 0 ? ItemConfProxy::GetInstance()->FindDataVO(pack->UnionGiftID) : nullptr;
    m_GiftPanel->SetActive(bool(item));
    if (!item) return;
    TResources::LoadSprite(m_GiftIcon, item->Icon());
    m_GiftCount->SetText(LM::GetText("com@NumValue", pack->UnionGiftCount));
}

void ItemCashRender::OnSelectChange(const ItemChoice& choice) {
    const Ptr<ProductVO>& chosen = choice.product;
    const auto mine = data().As<ProductVO>();
    // Compared by id, not by pointer. Choosing an item or resetting the session leaves no chosen
    // pack, so the button becomes usable again.
    m_SelectButton->SetInteractable(!(chosen && mine && chosen->ID == mine->ID));
}

void ItemCashRender::OnRenderClick() {
    const auto pack = data().As<ProductVO>();
    const auto selection = ItemSelectSession::Existing();
    if (!pack) {
        if (selection) selection->Reset();
        return;
    }
    // A pack with bonuses or contents has details to show, so it opens its own view and clears the
    // selection. A plain currency pack is only selected, which puts its text in the shop's
    // description.
    if (pack->HasFuncDesc() || pack->HasPackage()) {
        constexpr float kShine = 0.6f;
        const Ref<Node> effect = m_Effect->GetNode();
        effect->SetActive(true);
        m_Effect->show();
        // The row may be destroyed within those 0.6 seconds, so the callback holds only the
        // effect's node, not this, and checks that it still exists.
        CallLater(kShine, [effect] {
            if (effect) effect->SetActive(false);
        });
        if (selection) selection->Reset();
        SendAnalyticsEvent("btn_pack_details", pack->ID);
        ProductInfoView::Create(pack, true);
        return;
    }
    if (selection) selection->SelectProduct(pack, pack->ID);
}

void ItemCashRender::OnBtnClick() {
    const auto pack = data().As<ProductVO>();
    if (!pack) return;
    // The block is stored before Purchase starts, so a callback that comes at once already finds
    // something to release. It stays until closed because the length of a purchase is not known.
    m_pDisableButton = DisableButton::Show(m_BuyButton);
    m_pDisableButton->time = DisableButton::kUntilClosed;
    PurchasingManager::GetInstance()->Purchase(pack, {this, &ItemCashRender::ReleaseBuyButton});
}

// The banner.

void ResourceProductPanel::Describe(Type<ResourceProductPanel>& type) {
    type.Field("m_Text", &ResourceProductPanel::m_Text).Handler("OnClick", &ResourceProductPanel::OnClick);
}

void ResourceProductPanel::OnCreate() {
    using P = ResourceProductPanel;
    if (const auto store = PurchasingManager::Existing()) {
        store->Listen(PurchasingManager::ON_INIT_COMPLETE, {this, &P::RefreshLater});
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &P::RefreshLater});
        store->Listen(PurchasingManager::ON_PRODUCT_CHANGE, {this, &P::RefreshLater});
    }
    const auto events = PvPService::GetInstance();
    events->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &P::RefreshLater});
    events->Listen(PvPService::ON_WORLD_EVENT_STATUS_CHANGE, {this, &P::RefreshLater});
}

// Store and event changes redraw after a delay instead of inside their own notification.
void ResourceProductPanel::RefreshLater() { Reschedule(kRefreshDelay, &ResourceProductPanel::RefreshView); }

void ResourceProductPanel::OnStart() { RefreshView(); }

void ResourceProductPanel::RefreshView() {
    m_ProductVO = ProductPanel::CurrentProductVO();
    if (!m_ProductVO) return GetNode()->SetActive(false);
    ProductText::Show(m_Text, m_ProductVO->BannerName, m_ProductVO->BannerNameColor);
}

void ResourceProductPanel::OnClick() {
    if (!m_ProductVO) return;
    SendAnalyticsEvent("btn_gec_shop_store");
    // Passes the pack that the banner names, so the gift shop opens on that page if it is still
    // listed.
    BuyProductView::Create(m_ProductVO)->SetPreView(GetNode()->Root(), true);
}

// The premium-currency button.

void ChargeBtn::OnStart() {
    m_Text = GetNode()->GetComponentInChildren<TText>(Search::All);
    LoginService::GetInstance()->Listen(LoginService::ON_CASH_CHANGE, {this, [this] { ShowCash(); }});
    if (const auto button = GetComponent<Button>()) button->onClick.Add({this, &ChargeBtn::OnButtonClick});
    // The event reports changes only, so the first amount is drawn here.
    ShowCash();
}

void ChargeBtn::ShowCash() {
    if (m_Text) m_Text->SetText(ResourceUtil::GetShortFormated(ResourceUtil::GetValue(ResourceEnum::Cash)));
}

void ChargeBtn::OnButtonClick() {
    const Ref<Node> top = GetNode()->Root();
    // The root's name tells apart the places that hold this button: under a root called "Main" the
    // record reads "Main/../ChargeBtn".
    CP::Record(top->Name() + "/../ChargeBtn", "", "");
    SendAnalyticsEvent("btn_store");
    // Popups are cleared before the shop opens, so the clearing cannot take the new view with it.
    New<DestroyAllPopupViewsCommand>()->Excute();
    New<HandleOpenShopCommand>()->Excute(top);
}

} // namespace zen
