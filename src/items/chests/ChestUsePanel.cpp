/*
 * Carries the chosen chest from selection through request and reply to the award effect. A held
 * chest arrives from ItemSelectSession and an offer from the sale list, and both end in Select,
 * which fills the labels and builds the chest's effect. An opening starts in Wait, which sets
 * m_Opening and raises the mask; a purchase passes through OnBought, which sends the use request.
 * OnUseSuccess then plays the chest's animation, OnOpened shows the awards, and OnEffctOver ends
 * the opening. m_Opening refuses new clicks meanwhile, and m_Awaited tells the request in progress
 * from one already answered.
 */
#include "items/chests/ChestUsePanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardEffctUI.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardVO.h"
#include "items/awards/DropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/ChestForSaleService.h"
#include "items/chests/ChestOpenUI.h"
#include "items/chests/TreasureChestView.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "startup/ABLoader.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr char kEffects[] = "bundle_chest";
constexpr char kEffectPrefix[] = "eff_tex_ui_case_";
constexpr char kFallbackEffect[] = "eff_tex_ui_case_2101";
// Caps the request in OnBtnClick and picks the button's text in RefreshInfo, so the two agree:
// with 25 held the text is "com@OpenTen" and 10 are used, with 7 it is "com@OpenAll" and 7 are
// used.
constexpr int kMostAtOnce = 10;
constexpr float kHideOpenedAfter = 0.2f;
constexpr float kWaitingAlpha = 0.5f;

// Countdowns run on the server's time, not the device's clock, because end and reset times are
// measured against it.
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

// A chest without an effect of its own gets the fallback. The result is null when that cannot be
// loaded either, so callers must check it.
Ref<Node> MakeEffect(std::string_view name, const Ref<Node>& parent) {
    Ptr<Template> effect = ABLoader::loadAsset<Template>(name, kEffects);
    if (!effect) effect = ABLoader::loadAsset<Template>(kFallbackEffect, kEffects);
    return effect ? effect->Instantiate(parent) : Ref<Node>();
}

} // namespace

// The free button's click goes through a handler registered here, while that of m_BuyBtn is
// attached in OnCreate.
void ChestUsePanel::Describe(Type<ChestUsePanel>& type) {
    type.Field("m_PanelChange", &ChestUsePanel::m_PanelChange)
        .Field("m_NameLb", &ChestUsePanel::m_NameLb)
        .Field("m_UsePanel", &ChestUsePanel::m_UsePanel)
        .Field("m_OpenBtn", &ChestUsePanel::m_OpenBtn)
        .Field("m_OpenAllBtn", &ChestUsePanel::m_OpenAllBtn)
        .Field("m_UseNumLb", &ChestUsePanel::m_UseNumLb)
        .Field("m_OpenAllText", &ChestUsePanel::m_OpenAllText)
        .Field("m_BuyPanel", &ChestUsePanel::m_BuyPanel)
        .Field("m_BuyBtn", &ChestUsePanel::m_BuyBtn)
        .Field("m_FreeBtn", &ChestUsePanel::m_FreeBtn)
        .Field("m_BuyNumLb", &ChestUsePanel::m_BuyNumLb)
        .Field("m_ResetTimeLb", &ChestUsePanel::m_ResetTimeLb)
        .Field("m_EndTimeLb", &ChestUsePanel::m_EndTimeLb)
        .Field("m_NotPanel", &ChestUsePanel::m_NotPanel)
        .Field("m_ChestRoot", &ChestUsePanel::m_ChestRoot)
        .Field("m_AwardEffect", &ChestUsePanel::m_AwardEffect)
        .Field("m_OpenSound", &ChestUsePanel::m_OpenSound)
        .Field("m_GlobalMask", &ChestUsePanel::m_GlobalMask)
        .Field("m_SaleList", &ChestUsePanel::m_SaleList)
        .Handler("OnBtnClick", &ChestUsePanel::OnBtnClick)
        .Handler("OnFreeBtnClick", &ChestUsePanel::OnFreeBtnClick)
        .Handler("ShowChestInfo", &ChestUsePanel::ShowChestInfo);
}

// Both failure events lead straight to OnEffctOver, so a refused purchase or use frees the screen
// by the same path as a finished one.
void ChestUsePanel::OnCreate() {
    const auto items = ItemService::GetInstance();
    items->Listen(ItemService::ON_USE_ITEM_SUCCESS, {this, &ChestUsePanel::OnUseSuccess});
    items->Listen(ItemService::ON_USE_ITEM_FAIL, {this, &ChestUsePanel::OnEffctOver});
    const auto shop = ChestForSaleService::GetInstance();
    shop->Listen(ChestForSaleService::ON_BUYBOX_SUCCESS, {this, &ChestUsePanel::OnBought});
    shop->Listen(ChestForSaleService::ON_BUYBOX_FAIL, {this, &ChestUsePanel::OnEffctOver});
    m_BuyBtn->onClick().Add({this, &ChestUsePanel::OnBuyBtnClick});
    const auto selection = ItemSelectSession::GetInstance();
    if (!selection->IsInit()) selection->Initialize();
    selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &ChestUsePanel::OnSelectChange});
    m_SaleList->onSelectRenderHandler = {this, &ChestUsePanel::OnSaleSelected};
}

void ChestUsePanel::OnDestroy() {
    // The list holds a callback into this panel and must not call it once the panel is gone.
    if (m_SaleList) m_SaleList->onSelectRenderHandler = nullptr;
}

// Read from the parent view at each call, so it follows a change of list. Without a view the
// result is kNeither, which RefreshInfo and OnEffctOver treat like a held chest, since they test
// for kOnSale alone.
int ChestUsePanel::SelectIndex() const {
    const auto view = GetComponentInParent<TreasureChestView>();
    return view ? view->chestSelectIndex : TreasureChestView::kNeither;
}

void ChestUsePanel::OnSelectChange(const ItemChoice& choice) {
    // The null offer is what marks the chest as held; Select chooses between the use and buy
    // panels by it.
    if (choice.item) Select(choice.item, nullptr);
}

void ChestUsePanel::OnSaleSelected(Ref<Node> row) {
    const auto render = row ? row->GetComponent<ARender>() : nullptr;
    const Ptr<ChestForSaleVO> offer = render ? render->data().As<ChestForSaleVO>() : nullptr;
    if (!offer) return;
    Select(ItemConfProxy::GetInstance()->FindDataVO(offer->ItemID), offer);
}

// The order matters. isShowEmpty is cleared first, or Hide would return early and leave the panel
// hidden after an empty display. RefreshInfo reads the item and offer set just before it, and Hide
// plays the drop animation of the effect that ChooseChest has just made.
void ChestUsePanel::Select(const Ptr<ItemVO>& item, const Ptr<ChestForSaleVO>& offer) {
    if (!item) return;
    isShowEmpty = false;
    view_parts::Show(m_UsePanel, !offer);
    view_parts::Show(m_BuyPanel, bool(offer));
    view_parts::Show(m_ChestEffect, false);
    currentSelctItem = item;
    currentSelectSaleItem = offer;
    RefreshInfo();
    ChooseChest(item->ResID);
    Hide(false);
}

// Replaces the shown chest; a ResID of 2203, for example, asks for "eff_tex_ui_case_2203". openUI
// is null if the effect has no ChestOpenUI, and OnUseSuccess then goes to the awards without an
// animation.
void ChestUsePanel::ChooseChest(int nResID) {
    if (!m_ChestRoot) return;
    m_ChestRoot->DestroyChildren();
    m_ChestEffect = MakeEffect(kEffectPrefix + std::to_string(nResID), m_ChestRoot);
    openUI = m_ChestEffect ? m_ChestEffect->GetComponent<ChestOpenUI>() : nullptr;
}

// Shows a placeholder in the colour of the open list, or none for kNeither. The placeholder is not
// kept in m_ChestEffect, so later steps that work on the chosen chest do not touch it.
void ChestUsePanel::ShowEmptyChest() {
    isShowEmpty = true;
    openUI = nullptr;
    m_ChestEffect = nullptr;
    if (m_ChestRoot) {
        m_ChestRoot->DestroyChildren();
        const int index = SelectIndex();
        if (index == TreasureChestView::kHeld) MakeEffect("eff_tex_ui_case_default_blue", m_ChestRoot);
        if (index == TreasureChestView::kOnSale) MakeEffect("eff_tex_ui_case_default_yellow", m_ChestRoot);
    }
    const auto view = GetComponentInParent<TreasureChestView>();
    view_parts::Show(m_NotPanel, !(view && view->IsChestListHasData()));
    view_parts::Show(m_PanelChange, false);
    m_EndTimeLb->SetText("");
    view_parts::Show(m_EndTimeLb, false);
}

void ChestUsePanel::Hide(bool hide) {
    // ShowEmptyChest leaves currentSelctItem set, so the Mask task that ends an opening still
    // calls Hide(false). The flag uses up that one call, which would otherwise bring the panel
    // back over the empty display.
    if (isShowEmpty) {
        isShowEmpty = false;
        return;
    }
    view_parts::Show(m_PanelChange, !hide);
    view_parts::Show(m_NotPanel, hide);
    if (hide || !openUI) return;
    openUI->GetNode()->SetActive(true);
    openUI->PlayDropAni(true);
}

void ChestUsePanel::RefreshInfo() {
    if (currentSelctItem) m_NameLb->SetText(currentSelctItem->Name);
    // Both timers stop before anything else is decided, so a countdown for an earlier offer cannot
    // go on writing to the labels. They are started again below only where the current offer needs
    // them.
    m_EndCountdown.Stop();
    m_ResetCountdown.Stop();
    if (SelectIndex() != TreasureChestView::kOnSale) {
        view_parts::Show(m_EndTimeLb, false);
        view_parts::Show(m_ResetTimeLb, false);
        if (!currentSelctItem) return;
        const int held = ItemService::GetInstance()->GetUserItemCountByID(currentSelctItem->ID);
        if (held <= 0) return;
        m_UseNumLb->SetText(LM::GetText("com@LeftCount", LM::GetFormat(held)));
        m_OpenAllText->SetKey(held > kMostAtOnce ? "com@OpenTen" : "com@OpenAll");
        return;
    }
    const Ptr<ChestForSaleVO>& offer = currentSelectSaleItem;
    if (!offer) return;
    // A BuyCount of 0 means no limit, so RemainNum is not consulted then. With a BuyCount of 5 and
    // none remaining, neither button shows.
    const bool buyable = offer->RemainNum() > 0 || offer->BuyCount == 0;
    // A price below 1 counts as free: the free button replaces the priced one, which then gets no
    // new value.
    const bool free = offer->Price < 1;
    view_parts::Show(m_BuyBtn, !free && buyable);
    view_parts::Show(m_FreeBtn, free && buyable);
    if (!free) m_BuyBtn->SetValue(offer->Price);
    if (offer->IsSoldOut()) {
        m_BuyNumLb->SetLangID("com@ChestSellOut");
        m_BuyNumLb->SetFontColor(FontColor::RED);
        view_parts::Show(m_ResetTimeLb, offer->RefreshTime != 0);
        if (offer->RefreshTime != 0) m_ResetCountdown = StartTask(ResetCountdown());
    } else {
        view_parts::Show(m_ResetTimeLb, false);
        m_BuyNumLb->SetText(offer->BuyCount != 0 ? LM::GetText("com@ChestCanBuyBtn", LM::GetFormat(offer->RemainNum()))
                                                 : LM::GetText("com@ChestNonLimitTips"));
        m_BuyNumLb->SetFontColor(FontColor::LIGHTYELLOW);
    }
    // An EndTime of 0 is an offer without an end. An inactive or disabled panel starts no
    // countdown and hides the label instead.
    const bool counting = offer->EndTime != 0 && Now() < offer->EndTime && GetNode()->IsActive() && Enabled();
    view_parts::Show(m_EndTimeLb, counting);
    if (!counting) m_EndTimeLb->SetText("");
    if (counting) m_EndCountdown = StartTask(EndCountdown());
}

Task ChestUsePanel::EndCountdown() {
    // A copy of its own, so the offer removed at the end is the one that was timed, even if the
    // selection has changed.
    const Ptr<ChestForSaleVO> offer = currentSelectSaleItem;
    // The end second itself still counts: with an EndTime of 1000 and the time at 997, the
    // remaining seconds run 3, 2, 1, 0 and the loop leaves at 1001.
    while (Now() <= offer->EndTime) {
        m_EndTimeLb->SetText(TimeUtil::GetTimeString(offer->EndTime - Now()));
        co_await Wait::Seconds(1);
    }
    // The expired offer leaves the cached list before the view is told to refresh its sale list.
    // Without a cache there is nothing to remove, but the refresh still happens.
    if (const auto cached = ChestForSaleConfProxy::GetInstance()->CacheChestList()) {
        cached->Remove(cached->FindBy(&ChestForSaleVO::ID, offer->ID));
    }
    if (const auto view = GetComponentInParent<TreasureChestView>()) view->RefreshSaleList();
}

// Counts to the clear_time of the player's purchase record, not to the offer's RefreshTime, which
// only decides in RefreshInfo whether to start. Without a record it ends and writes no text. Once
// the time has passed, RefreshInfo works out the buttons and labels anew.
Task ChestUsePanel::ResetCountdown() {
    const Ptr<ChestForSaleVO> offer = currentSelectSaleItem;
    const Ptr<BoxInfo> record = ChestForSaleService::GetInstance()->GetBoxInfoBuyID(offer->ID);
    if (!record) co_return;
    while (Now() <= record->clear_time) {
        m_ResetTimeLb->SetText(LM::GetText("com@ChestForSaleResetTime") +
                               TimeUtil::GetTimeString(int64_t{record->clear_time} - Now()));
        co_await Wait::Seconds(1);
    }
    RefreshInfo();
}

void ChestUsePanel::OnBtnClick(int nAll) {
    if (!currentSelctItem || m_Opening) return;
    const int held = ItemService::GetInstance()->GetUserItemCountByID(currentSelctItem->ID);
    // For 0, with 25 held this gives 10, with 4 it gives 4, and with none it gives 0, which the
    // next line turns away.
    const int count = nAll == 0 ? std::min(held, kMostAtOnce) : 1;
    if (count <= 0) return;
    const uint32_t transaction = ItemService::GetInstance()->UseItem(currentSelctItem->ID, false, count);
    if (transaction == 0) return;
    ButtonLoading::Show(transaction, m_OpenBtn);
    ButtonLoading::Show(transaction, m_OpenAllBtn);
    // No button is passed because both open buttons already show the loading state.
    Wait(transaction, nullptr);
}

void ChestUsePanel::OnBuyBtnClick() {
    if (!currentSelectSaleItem || m_Opening) return;
    // Asks for one chest by the offer's ID and sends no price. The opening goes on in OnBought
    // when the reply comes.
    const uint32_t transaction = ChestForSaleService::GetInstance()->ReqBuyChest(currentSelectSaleItem->ID, 1);
    Wait(transaction, m_BuyBtn->button());
}

void ChestUsePanel::OnFreeBtnClick() {
    if (!currentSelectSaleItem || m_Opening) return;
    const uint32_t transaction = ChestForSaleService::GetInstance()->ReqBuyChest(currentSelectSaleItem->ID, 1);
    Wait(transaction, m_FreeBtn);
}

// Locks the panel for one request. A transaction of 0 counts as not sent and must return before
// the mask is raised, as no reply would come to lower it. m_Opening and m_Awaited are set before
// the watcher starts, because it compares both.
void ChestUsePanel::Wait(uint32_t transaction, const Ref<zen::Button>& button) {
    if (transaction == 0) return;
    if (button) ButtonLoading::Show(transaction, button);
    m_Opening = true;
    m_Awaited = transaction;
    ShowMask(true);
    StartTask(WatchReply(transaction));
}

Task ChestUsePanel::WatchReply(uint32_t transaction) {
    while (SocketWrapper::GetInTrans(transaction)) co_await Wait::NextFrame();
    // A reply that never came (the connection went) still ends the opening.
    co_await Wait::NextFrame();
    // Only an unanswered request still matches. OnUseSuccess sets m_Awaited to 0, and OnBought
    // replaces it: if the purchase was 7 and the use is 8, the watcher of 7 finds 8 and leaves the
    // opening alone.
    if (m_Opening && m_Awaited == transaction) OnEffctOver();
}

// The second half of a purchase: uses what the reply says was bought, in the number it gives.
// m_Opening and the mask stay up between the two requests, so this does not go through Wait but
// only moves m_Awaited on and starts a new watcher. Each early end after the first check goes
// through OnEffctOver to unlock the panel.
void ChestUsePanel::OnBought(const Ptr<DBItemInfo>& bought) {
    if (!m_Opening) return;
    if (!bought || bought->item_num <= 0) return OnEffctOver();
    const uint32_t transaction = ItemService::GetInstance()->UseItem(bought->item_id, false, bought->item_num);
    if (transaction == 0) return OnEffctOver();
    ButtonLoading::Show(transaction, m_BuyBtn->button());
    m_Awaited = transaction;
    StartTask(WatchReply(transaction));
}

void ChestUsePanel::OnUseSuccess(const Ptr<CmdRspUseItem>& reply) {
    if (!m_Opening) return;
    // Cleared before the animation starts, or WatchReply would take the request for a lost one and
    // end the opening while the chest is still playing.
    m_Awaited = 0;
    if (reply) {
        for (const Ptr<AwardInfo>& award : reply->award_list) awardArray.Add(New<AwardVO>(award));
    }
    RefreshInfo();
    SoundManager::PlaySound(m_OpenSound);
    // Without awards the opening ends here with no animation; with awards but no openUI, the
    // animation alone is skipped.
    if (awardArray.Empty()) return OnEffctOver();
    if (!openUI) return OnOpened();
    openUI->aniFinishBack = {this, &ChestUsePanel::OnOpened};
    openUI->PlayAni();
}

void ChestUsePanel::OnOpened() {
    if (openUI) openUI->aniFinishBack = nullptr;
    // Set before the effect starts, since its end is what unlocks the panel. The awards are
    // emptied afterwards so that the next opening does not show them again.
    m_AwardEffect->EffctOver = {this, &ChestUsePanel::OnEffctOver};
    m_AwardEffect->ShowAward(awardArray);
    awardArray.Clear();
    // The delayed call keeps the node that was opened. After 0.2 seconds m_ChestEffect may already
    // be another chest, which must stay visible, and the old node may be gone, hence the check.
    const Ref<Node> opened = m_ChestEffect;
    CallLater(kHideOpenedAfter, {this, [opened] {
                                     if (opened) opened->SetActive(false);
                                 }});
}

// Moves on only when the chest is used up: with 12 held and ten opened, 2 remain and the same
// chest stays chosen. An offer stays until it is sold out. The view chooses before
// ShowMask(false), whose task then shows the chosen chest.
void ChestUsePanel::OnEffctOver() {
    m_Opening = false;
    m_Awaited = 0;
    const auto view = GetComponentInParent<TreasureChestView>();
    if (SelectIndex() != TreasureChestView::kOnSale) {
        const bool left =
            currentSelctItem && ItemService::GetInstance()->GetUserItemCountByID(currentSelctItem->ID) > 0;
        if (!left && view) view->OnEffctOver();
    } else if (!currentSelectSaleItem || currentSelectSaleItem->IsSoldOut()) {
        if (view) view->OnEffctOver();
    }
    ShowMask(false);
}

void ChestUsePanel::ShowMask(bool raise) { StartTask(Mask(raise)); }

// Raising shows the mask before the wait, so it does not depend on the end of the frame. Lowering
// waits, then shows the panel and drops the chest again before the mask goes. The open buttons are
// at half alpha in between.
Task ChestUsePanel::Mask(bool raise) {
    if (raise) view_parts::Show(m_GlobalMask, true);
    co_await Wait::EndOfFrame();
    if (!raise) {
        if (currentSelctItem) Hide(false);
        view_parts::Show(m_GlobalMask, false);
    }
    for (const Ref<zen::Button>& button : {m_OpenBtn, m_OpenAllBtn}) {
        if (const auto fade = button ? button->GetComponent<FadeGroup>() : nullptr) {
            fade->SetAlpha(raise ? kWaitingAlpha : 1);
        }
    }
}

void ChestUsePanel::ShowChestInfo(int) {
    if (!currentSelctItem) return;
    const List<Ptr<AwardVO>> contents = DropConfProxy::GetInstance()->GetDropVoListByType(currentSelctItem->ID);
    // A chest without listed drops opens no window.
    if (!contents.Empty()) AwardInfoView::Creat()->InitView(contents, false);
}

} // namespace zen
