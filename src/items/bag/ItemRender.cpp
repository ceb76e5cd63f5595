/*
 * Drives one row of the item shop, from showing an item to buying or using it. OnSetData binds the
 * item and stores the payable price, and RefreshCount picks the button's label from the held count
 * and the item's flags. A click goes to ActOnHeld or ActOnMissing, which send a request and pass
 * its transaction number to the row's ItemEffect. Rows can be given another item while a question
 * or reply is outstanding, so the delayed callbacks compare the item before acting.
 */
#include "items/bag/ItemRender.h"

#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "items/bag/HandleUseItemCommand.h"
#include "items/bag/ItemEffect.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/QualityFrame.h"
#include "items/bag/UseItemData.h"
#include "items/quickbuy/CashCheck.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "rules/model/BuffService.h"
#include "ui/view/BaseCanvas.h"

namespace zen {
namespace {

constexpr int kRenameItem = 33;
constexpr int kRenameLesson = 20;

// Finds the node of the enclosing view, which serves as the place for follow-up dialogs; outside a
// BaseCanvas the topmost node takes its role.
Ref<Node> ViewOf(const Ref<Node>& node) {
    const auto view = node->GetComponentInParent<BaseCanvas>();
    return view ? view->GetNode() : node->Root();
}

} // namespace

void ItemRender::Describe(Type<ItemRender>& type) {
    ItemPrice::Describe<ItemRender, &ItemRender::m_Prices>(type);
    type.Field("m_SelectButton", &ItemRender::m_SelectButton)
        .Field("m_IconImage", &ItemRender::m_IconImage)
        .Field("m_NameText", &ItemRender::m_NameText)
        .Field("m_PricePanel", &ItemRender::m_PricePanel)
        .Field("m_CountText", &ItemRender::m_CountText)
        .Field("m_ItemEffect", &ItemRender::m_ItemEffect)
        .Field("m_Button", &ItemRender::m_Button)
        .Field("m_BtnText", &ItemRender::m_BtnText)
        .Handler("OnRenderClick", &ItemRender::OnRenderClick)
        .Handler("OnBtnClick", &ItemRender::OnBtnClick);
}

void ItemRender::OnCreate() {
    ARender::OnCreate();
    const auto items = ItemService::GetInstance();
    items->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &ItemRender::OnPackChange});
    // A list can be hosted without a selection session; its rows then never show as chosen.
    if (const auto selection = ItemSelectSession::Existing()) {
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &ItemRender::OnSelectItem});
    }
}

void ItemRender::OnEnable() {
    m_Count = 0;
    m_SelectButton->SetInteractable(true);
}

void ItemRender::OnSetData() {
    ARender::OnSetData();
    m_ItemVO = m_pData.As<ItemVO>();
    // Data that is not an ItemVO leaves nothing to show, so the row removes itself.
    if (!m_ItemVO) return GetNode()->Destroy();
    // Setting the data repeatedly queues a single check. OnCheckMission tests the item ID again,
    // because the row may hold another item by the time it runs.
    if (m_ItemVO->ID == kRenameItem && !IsCallPending(&ItemRender::OnCheckMission)) {
        CallLater(BaseCanvas::REFRESH_VIEW_DELAY, &ItemRender::OnCheckMission);
    }
    ShowInQualityFrame(m_IconImage, m_ItemVO->Icon(), m_ItemVO->Quality);
    m_NameText->SetText(m_ItemVO->Name);
    // CanPay later tests this same amount, so the check agrees with the price on display.
    m_Price = m_Prices.Show(*m_ItemVO);
    RefreshCount();
}

// Chooses the button from three facts. Holding 2 of a usable item gives Use, and holding 2 of an
// unusable but sold one gives Buy. Holding 0 of a sold item gives BuyAndUse if it is usable,
// otherwise Buy. In the remaining cases the label is empty and the button disappears. The price
// panel follows the sold flag alone, so it stays visible beside Use.
void ItemRender::RefreshCount() {
    if (!m_ItemVO) return;
    m_Count = ItemService::GetInstance()->GetUserItemCountByID(m_ItemVO->ID);
    const bool usable = m_ItemVO->InventoryUse;
    const bool sold = m_ItemVO->IsProduct;
    std::string_view label;
    if (m_Count > 0)
        label = usable ? "com@Use" : sold ? "com@Buy" : "";
    else
        label = !sold ? "" : usable ? "com@BuyAndUse" : "com@Buy";
    m_CountText->SetText(m_Count > 0 ? LM::GetText("com@HaveCount", LM::GetFormat(m_Count)) : "");
    m_Button->SetInteractable(!label.empty());
    m_Button->GetNode()->SetActive(!label.empty());
    if (!label.empty()) m_BtnText->SetKey(label);
    m_PricePanel->SetActive(sold);
}

void ItemRender::OnPackChange(const Ptr<DBItemInfo>& entry) {
    // An entry that has just been removed from the bag still carries its ID with a count of 0, so
    // the row learns that the last one is gone. A null entry means that no stored count changed.
    if (entry && m_ItemVO && entry->item_id == m_ItemVO->ID) RefreshCount();
}

void ItemRender::OnSelectItem(const ItemChoice& choice) {
    const Ptr<ItemVO>& chosen = choice.item;
    // The chosen row's select button is disabled to mark it, and the others are enabled. A product
    // choice or a cleared selection carries no item, which enables them all.
    m_SelectButton->SetInteractable(!(chosen && m_ItemVO && chosen->ID == m_ItemVO->ID));
}

void ItemRender::OnRenderClick() {
    const auto selection = ItemSelectSession::Existing();
    if (selection && selection->IsInit() && m_ItemVO) selection->SelectItem(m_ItemVO);
}

void ItemRender::OnCheckMission() {
    // The rename lesson points at this row, so the list scrolls to bring it in view. The rows run down the list
    // here, so it moves only as far as the whole row needs.
    const auto missions = MissionService::Existing();
    const Ptr<MissionVO> mission = missions ? missions->CurrentMission() : nullptr;
    if (!mission || mission->TutoID != kRenameLesson || !m_ItemVO || m_ItemVO->ID != kRenameItem) return;
    const Ref<Node> parent = GetNode()->Parent();
    const auto scroll = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    if (!scroll) return;
    scroll->StopMovement();
    scroll->Reveal(*GetNode());
}

void ItemRender::OnBtnClick() {
    if (!m_ItemVO) return;
    // The branch depends on the bag as it is at the click, not on the count read when the row was
    // last drawn.
    m_Count = ItemService::GetInstance()->GetUserItemCountByID(m_ItemVO->ID);
    m_Count > 0 ? ActOnHeld() : ActOnMissing();
}

void ItemRender::ActOnHeld() {
    // A held item that cannot be used from the bag has Buy on its button, so the click purchases
    // another.
    if (!m_ItemVO->InventoryUse) {
        if (CanPay()) Buy();
        return;
    }
    // ShowBuffAlert returning true means that the question is open and its callback will carry on;
    // going further here would use the item before the player has answered.
    if (HandleUseItemCommand::IsBuffFunc(m_ItemVO->ItemFunc) &&
        BuffService::GetInstance()->ShowBuffAlert(m_ItemVO, {this, [this](const Ptr<ItemVO>& item) {
                                                                 if (m_ItemVO == item) Dispatch();
                                                             }})) {
        return;
    }
    const uint32_t transaction = Dispatch();
    // Transaction 0 means that there is no request to wait for, so no effect is played.
    if (transaction != 0) m_ItemEffect->Show(transaction, nullptr);
}

// Payment is checked before any of the paths. Unusable items are just bought. Items with a special
// function, and buff items, are bought first and used by a separate step, while the rest go out as
// a single buy-and-use request.
void ItemRender::ActOnMissing() {
    if (!CanPay()) return;
    const int function = m_ItemVO->ItemFunc;
    if (!m_ItemVO->InventoryUse) return Buy();
    // This test comes before the buff test, so a function that counts as both skips the buff
    // question.
    if (HandleUseItemCommand::HasSpecialFunc(function)) return BuyThenUse();
    if (!HandleUseItemCommand::IsBuffFunc(function)) {
        const uint32_t transaction = ItemService::GetInstance()->UseItem(m_ItemVO->ID, true, 1);
        if (transaction != 0) m_ItemEffect->Show(transaction, nullptr);
        return;
    }
    // A row that shows another item by the time the question is answered leaves the answer alone.
    if (BuffService::GetInstance()->ShowBuffAlert(m_ItemVO, {this, [this](const Ptr<ItemVO>& item) {
                                                                 if (m_ItemVO == item) BuyThenUse();
                                                             }})) {
        return;
    }
    BuyThenUse();
}

void ItemRender::BuyThenUse() {
    // The item is captured because the callback runs after the reply and the animation, when
    // m_ItemVO may already be a different one.
    const Ptr<ItemVO> item = m_ItemVO;
    Buy({this, [this, item] {
             // After a refused purchase there is nothing to use.
             if (m_ItemVO == item && ItemService::GetInstance()->GetUserItemCountByID(item->ID) > 0) Dispatch();
         }});
}

// Runs the use command on one already held item, with the enclosing view as its place on screen,
// and returns the transaction number, or 0.
uint32_t ItemRender::Dispatch() {
    return New<HandleUseItemCommand>()->Run(New<UseItemData>(m_ItemVO, false, ViewOf(GetNode())));
}

bool ItemRender::CanPay() { return HasCashOrOfferShop(m_Price, ViewOf(GetNode())); }

void ItemRender::Buy(const Callback<>& then) {
    const uint32_t transaction = ItemService::GetInstance()->BuyItem(m_ItemVO, 1);
    // With no request sent, the effect never starts and the follow-up is dropped with it.
    if (transaction == 0) return;
    // The uint32_t argument selects the Show overload that waits for the reply, so the follow-up
    // sees the updated bag.
    m_ItemEffect->Show(transaction, then);
}

} // namespace zen
