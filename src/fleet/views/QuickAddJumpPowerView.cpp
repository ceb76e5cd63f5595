/*
 * Shows the owned jump power against two limits and lists the items that can raise it. OnCreate
 * opens the item selection, subscribes to the changes and reads both limits; OnStart then enters
 * the quick purchase and fills the list once. Later events pass through OnItemChange, which
 * redraws the text and the bars but leaves the list alone. Two flags record what was opened, so
 * that OnDestroy closes just that.
 */
#include "fleet/views/QuickAddJumpPowerView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/ui/Slider.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuyData.h"
#include "items/quickbuy/QuickBuySession.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

List<Ptr<ItemVO>> JumpPowerItems() {
    return ItemConfProxy::GetInstance()->GetItemVOListByFuncID(
        ParamConfProxy::GetInstance()->GetParam<int>("func_add_res5"));
}

} // namespace

void QuickAddJumpPowerView::Describe(Type<QuickAddJumpPowerView>& type) {
    type.Field("m_pText", &QuickAddJumpPowerView::m_pText)
        .Field("m_pTotalProgressBar", &QuickAddJumpPowerView::m_pTotalProgressBar)
        .Field("m_pHalfProgressBar", &QuickAddJumpPowerView::m_pHalfProgressBar)
        .Field("m_pSlider", &QuickAddJumpPowerView::m_pSlider)
        .Field("m_pSimpleVList", &QuickAddJumpPowerView::m_pSimpleVList)
        .Field("m_pDescText", &QuickAddJumpPowerView::m_pDescText);
}

Ref<QuickAddJumpPowerView> QuickAddJumpPowerView::create() { return Instantiate<QuickAddJumpPowerView>(kTemplate); }

void QuickAddJumpPowerView::OnCreate() {
    BaseCanvas::OnCreate();
    // The result decides who cleans up: only when it is true does OnDestroy dispose of the
    // selection.
    m_OwnsSelection = ItemSelectSession::Begin();
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE,
                                             {this, &QuickAddJumpPowerView::OnSelectItem});
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, [this] { OnItemChange(); }});
    const auto bag = ItemService::GetInstance();
    bag->Listen(ItemService::ON_USER_PACK_CHANGE, {this, [this] { OnItemChange(); }});
    bag->Listen(ItemService::ON_BUY_ITEM_SUCCESS, {this, [this] { OnItemChange(); }});
    // Both limits have to be known before the first OnItemChange, which would otherwise divide by
    // nothing and show empty bars.
    MAX_POWER = ParamConfProxy::GetInstance()->GetParam<float>("base_max_power");
    CAN_MOVE_POWER = static_cast<float>(GalaxyService::GetInstance()->HowManyPowerCanReqMove());
    OnItemChange();
    // Places the slider at the need of one jump: 300 out of a maximum of 1000 gives 0.3.
    if (MAX_POWER > 0) m_pSlider->SetValue(CAN_MOVE_POWER / MAX_POWER);
}

void QuickAddJumpPowerView::OnStart() {
    BaseCanvas::OnStart();
    const List<Ptr<ItemVO>> items = JumpPowerItems();
    // With no items configured nothing is joined and the flag stays false, so OnDestroy does not
    // leave either.
    if (!items.Empty()) {
        m_JoinedPurchase = true;
        QuickBuySession::Join()->SetData(
            New<QuickBuyData>(Share(DBItemInfo{.item_id = items.First()->ID, .item_num = 1}), true));
    }
    OnItemChange();
    const auto& pack = ItemService::GetInstance()->GetUserPackDBItemList();
    List<Value> rows;
    for (const Ptr<ItemVO>& item : items) {
        // A row needs an item marked as a product or an entry for it in the bag. The purchase
        // above takes the first configured item even if this test drops it.
        if (item->IsProduct || pack.Any([&](const Ptr<DBItemInfo>& held) { return held->item_id == item->ID; }))
            rows.Add(item);
    }
    m_pSimpleVList->SetDataProvider(Share(std::move(rows)));
}

void QuickAddJumpPowerView::OnDestroy() {
    // The exchange clears the flag while reading it, so a repeated call would not dispose twice.
    if (std::exchange(m_OwnsSelection, false)) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    if (std::exchange(m_JoinedPurchase, false)) QuickBuySession::Leave();
    BaseCanvas::OnDestroy();
}

void QuickAddJumpPowerView::OnItemChange() {
    const auto owned = static_cast<float>(ResourceUtil::GetValue(ResourceEnum::Power));
    m_pText->SetText(LM::GetFormat(owned, 0) + " / " + LM::GetFormat(MAX_POWER, 0));
    m_pTotalProgressBar->SetValue(MAX_POWER > 0 ? owned / MAX_POWER : 0.f);
    // With 150 owned, a maximum of 1000 and 300 for a jump, the bars get 0.15 and 0.5. More than a
    // jump needs gives a value above 1.
    m_pHalfProgressBar->SetValue(CAN_MOVE_POWER > 0 ? owned / CAN_MOVE_POWER : 0.f);
}

void QuickAddJumpPowerView::OnSelectItem(const ItemChoice& choice) {
    m_pDescText->SetText(choice.item ? choice.item->Desc : LM::GetText("com@FreeAccDesc"));
}

} // namespace zen
