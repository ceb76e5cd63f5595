/*
 * Fills the alliance store's item cards, its purchase history and its score ranking. A card only
 * shows its entry and hands it on to the chooser or the detail view; the order itself is sent from
 * the chooser. The history asks the shop service on start and gets its answer through a success or
 * a failure event, after which the sorted entries go to the list and its rows look up the buyers'
 * names. Those names arrive by callback, so a row checks what it shows before it writes one. The
 * ranking sends no request from here: it sorts the member list that the member service hands out.
 */
#include "alliance/views/shop/UnionShopViews.h"

#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionShopService.h"
#include "alliance/views/workshop/UnionWorkShopChooseView.h"
#include "alliance/views/workshop/UnionWorkShopItemPanel.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;

// Takes 64 bits so that counts, prices and scores can share one formatter.
std::string Grouped(int64_t value) { return LM::GetFormat(Value(value)); }

} // namespace

// An item row.

void UnionShopItemRender::Describe(Type<UnionShopItemRender>& type) {
    using R = UnionShopItemRender;
    type.Field("m_NameText", &R::m_NameText)
        .Field("m_Icon", &R::m_Icon)
        .Field("m_CountText", &R::m_CountText)
        .Field("m_CostText", &R::m_CostText)
        .Handler("OnBuyBtnClick", &R::OnBuyBtnClick)
        .Handler("OnItemBtnClick", &R::OnItemBtnClick);
}

// Joins two sources: the store entry gives the item id and the number held, while the name, icon
// and price come from the item's table row.
void UnionShopItemRender::OnSetData() {
    ARender::OnSetData();
    const auto info = data().As<DBItemInfo>();
    if (!info) return;
    // Kept for the two button handlers, which do nothing until an entry has been set.
    itemInfo = info;
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(info->item_id);
    if (!item) return;
    // The whole name: the label ends it in an ellipsis only where the card has no more room.
    SetText(m_NameText, item->Name);
    SetText(m_CountText, LM::GetText("com@UnionWorkShopRemainCount", Grouped(info->item_num)));
    m_Icon->SetPicture(TResources::LoadSprite(item->Icon(), "png"));
    SetText(m_CostText, Grouped(item->UnionPrice));
}

void UnionShopItemRender::OnBuyBtnClick() {
    // The stock mode makes the chooser work out how many the player can take and charge alliance
    // score for them.
    if (itemInfo) UnionWorkShopChooseView::Create(Value(itemInfo), UnionWorkShopChooseView::kFromStock);
}

void UnionShopItemRender::OnItemBtnClick() {
    if (!itemInfo) return;
    UnionWorkItemView::Creat(Value(itemInfo), false);
    // Existing() can come back empty; the details then open without an event being logged.
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("alliance_shop_item_details", itemInfo->item_id);
}

// The history.

void UnionShopLogView::Describe(Type<UnionShopLogView>& type) {}

Ref<UnionShopLogView> UnionShopLogView::Create() { return Instantiate<UnionShopLogView>(kTemplate); }

// Finds its parts by their path inside the template, so these paths must follow a change of the
// node names. A part that is not found stays null, and the later uses test for that.
void UnionShopLogView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> list = GetNode()->Find("Panel/Panel/Scroll View/Viewport/Content");
    m_List = list ? list->GetComponent<SimpleVList>() : nullptr;
    m_LoadingPanel = GetNode()->Find("Panel/Panel/LoadingPanel");
    m_EmptyPanel = GetNode()->Find("Panel/Panel/EmptyPanel");
}

void UnionShopLogView::OnStart() {
    BaseCanvas::OnStart();
    const auto shop = UnionShopService::GetInstance();
    // Both listeners are in place before the request goes out, so neither outcome can be missed.
    shop->Listen(UnionShopService::ON_GET_SHOP_HISTORY_SUCCESS, {this, &UnionShopLogView::OnHistory});
    shop->Listen(UnionShopService::ON_GET_SHOP_HISTORY_FAIL, {this, &UnionShopLogView::OnHistoryFail});
    UnionShopService::GetInstance()->GetUnionShopHistory(LoginService::GetInstance()->UnionID());
    if (m_LoadingPanel) m_LoadingPanel->SetActive(true);
}

void UnionShopLogView::OnDestroy() {
    // The service may be gone by now, and then there is nothing to unregister from. Otherwise both
    // pairs must match those of OnStart, or the service would keep a callback to a destroyed view.
    if (const auto shop = UnionShopService::Existing()) {
        shop->RemoveEventListener(UnionShopService::ON_GET_SHOP_HISTORY_SUCCESS, {this, &UnionShopLogView::OnHistory});
        shop->RemoveEventListener(UnionShopService::ON_GET_SHOP_HISTORY_FAIL, {this, &UnionShopLogView::OnHistoryFail});
    }
    BaseCanvas::OnDestroy();
}

// An empty answer shows the empty panel and leaves the list untouched; otherwise the panel is
// hidden again and the list filled.
void UnionShopLogView::OnHistory(List<Ptr<UnionStoreHistory>> entries) {
    if (m_LoadingPanel) m_LoadingPanel->SetActive(false);
    const bool any = !entries.Empty();
    if (m_EmptyPanel) m_EmptyPanel->SetActive(!any);
    if (!any || !m_List) return;
    // The larger time goes first: purchases at 100, 300 and 200 are listed as 300, 200, 100.
    entries.Sort(
        [](const Ptr<UnionStoreHistory>& a, const Ptr<UnionStoreHistory>& b) { return a->buy_time > b->buy_time; });
    m_List->SetDataProvider(entries);
}

// There is nothing to show without an answer, so the view closes once the alert calls back. The
// loading panel is not hidden here and stays behind the alert until then.
void UnionShopLogView::OnHistoryFail() {
    Alert::Show({this, [this](const Value&) { DestroyCanvas(); }}, LM::GetText("com@UnionHistoryFail"));
}

void UnionShopLogRender::Describe(Type<UnionShopLogRender>& type) {
    using R = UnionShopLogRender;
    type.Field("m_Icon", &R::m_Icon)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_CountText", &R::m_CountText)
        .Field("m_ItemText", &R::m_ItemText)
        .Field("m_TimeText", &R::m_TimeText);
}

void UnionShopLogRender::OnSetData() {
    ARender::OnSetData();
    const auto entry = data().As<UnionStoreHistory>();
    // A row without a history entry has nothing to draw and gives itself back.
    if (!entry) return Recycle();
    std::string icon, name;
    // Type 0 means that item_id is looked up in the item table; with other types the same field is
    // the id of a ship design. If the lookup fails, both strings stay empty, so the label does not
    // keep the name of the entry shown before.
    if (entry->type == 0) {
        if (const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(entry->item_id)) {
            icon = item->Icon();
            name = item->Name;
        }
    } else if (const auto ship = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(entry->item_id)) {
        icon = ship->IconStr();
        if (const auto design = ship->shipDesignVO()) name = design->nameStr();
    }
    m_Icon->SetPicture(TResources::LoadSprite(icon, "png"));
    SetText(m_ItemText, name);
    SetText(m_CountText, Grouped(entry->item_num));
    // Passes the time elapsed, not the moment of purchase: with the server at 5000 and a purchase
    // at 4400 it is 600.
    SetText(m_TimeText,
            TimeUtil::GetTimeStringFromNow(LoginService::GetInstance()->ServerTimeInt64() - entry->buy_time));
    // Cleared first because the buyer's name comes through a callback; a reused row would
    // otherwise show the previous buyer until then.
    SetText(m_NameText, "");
    const int buyer = entry->user_id;
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(buyer, {this, [this, buyer](const Ptr<UserSimpleInfo>& info) {
                                                                     const auto shown = data().As<UnionStoreHistory>();
                                                                     // Reads data() again, since the row may have been
                                                                     // given another entry while the name was loading.
                                                                     // Comparing buyers is enough: if the new entry has
                                                                     // the same buyer, the name still fits. m_bDestroyed
                                                                     // follows OnEnable and OnDisable, so a row that is
                                                                     // merely disabled drops the answer too.
                                                                     if (m_bDestroyed || !info || !shown ||
                                                                         shown->user_id != buyer)
                                                                         return;
                                                                     SetText(m_NameText, info->name);
                                                                 }});
}

// The score ranking.

void UnionShopRankingView::Describe(Type<UnionShopRankingView>& type) {
    type.Field("m_List", &UnionShopRankingView::m_List);
}

Ref<UnionShopRankingView> UnionShopRankingView::Create() { return Instantiate<UnionShopRankingView>(kTemplate); }

void UnionShopRankingView::OnStart() {
    BaseCanvas::OnStart();
    List<Ptr<DBUnionUser>> members = UnionMemberService::GetInstance()->GetUnionUserList();
    // Highest earner first: 500, 900 and 700 become 900, 700, 500. The order is made once on
    // start, and the view listens for no later score changes.
    members.Sort(
        [](const Ptr<DBUnionUser>& a, const Ptr<DBUnionUser>& b) { return a->got_union_score > b->got_union_score; });
    if (m_List) m_List->SetDataProvider(members);
}

void UnionShopRankingRender::Describe(Type<UnionShopRankingRender>& type) {
    type.Field("m_GotText", &UnionShopRankingRender::m_GotText)
        .Field("m_UsedText", &UnionShopRankingRender::m_UsedText);
}

void UnionShopRankingRender::RefreshView() {
    // The base draws the common part of a member row first; the two scores are added to it.
    UnionMemberSimpleRender::RefreshView();
    const Ptr<DBUnionUser> member = Member();
    if (!member) return;
    SetText(m_GotText, Grouped(member->got_union_score));
    SetText(m_UsedText, Grouped(member->used_union_score));
}

} // namespace zen
