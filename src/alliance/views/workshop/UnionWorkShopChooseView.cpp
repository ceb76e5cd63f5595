/*
 * Lets the player choose how many of one ship or item to take, shows what that costs and sends the
 * order. In quick-build mode the number is limited by a build resource and by cash; otherwise by
 * the stock and the player's alliance score. Either way of filling leaves its limit in m_Max, from
 * which Fill sets the chooser's range and enables the buttons, and the chooser reports back to
 * OnValueChange for the price. Stock events fill the view again. An order goes to the workshop
 * service, and the view closes without waiting for the result.
 */
#include "alliance/views/workshop/UnionWorkShopChooseView.h"

#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "alliance/views/workshop/UnionWorkShopUtil.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "heroes/tables/PictorialBookProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/CashButton.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/text/TText.h"
#include "ui/widgets/SliderInputBindUtil.h"

#include <algorithm>
#include <limits>

namespace zen {

namespace {

/// What the filling found, before it is shown.
struct Goods {
    std::string icon;
    std::string name;
    std::string desc;
    // Left at 0 when the goods cannot be found, which makes the limit 0 and disables buying.
    int count = 0;
    // May be negative if the score is; Fill raises the resulting limit to 0.
    int affordable = 0;
};

int64_t Score() { return ResourceUtil::GetValue(ResourceEnum::UserUnionScore); }

// A ship without a book entry is described by its design name. Both pointers are used without a
// test, so the caller checks them first.
std::string ShipDescription(const Ptr<UnionShipVO>& ship, const Ptr<DesignInitialShipVO>& design) {
    const Ptr<PictorialBookVO> entry = UnionWorkShopUtil::ShipBookEntry(ship->ID);
    return entry ? LMForConf::GetText(entry->PropDescrib) : design->NameStr;
}

} // namespace

void UnionWorkShopChooseView::Describe(Type<UnionWorkShopChooseView>& type) {
    type.Field("m_CashButton", &UnionWorkShopChooseView::m_CashButton)
        .Field("m_Chooser", &UnionWorkShopChooseView::m_Chooser)
        .Field("m_Icon", &UnionWorkShopChooseView::m_Icon)
        .Field("m_Stock", &UnionWorkShopChooseView::m_Stock)
        .Field("m_Name", &UnionWorkShopChooseView::m_Name)
        .Field("m_Desc", &UnionWorkShopChooseView::m_Desc)
        .Field("m_BuyButton", &UnionWorkShopChooseView::m_BuyButton)
        .Field("m_PriceText", &UnionWorkShopChooseView::m_PriceText)
        .Handler("OnBuyButtonClick", &UnionWorkShopChooseView::OnBuyButtonClick);
}

// The data should hold a UnionShipVO or a DBItemInfo. It is set after the template is
// instantiated, which is why the filling waits for OnStart.
Ref<UnionWorkShopChooseView> UnionWorkShopChooseView::Create(const Value& data, int type) {
    const auto view = Instantiate<UnionWorkShopChooseView>(kTemplate);
    view->data = data;
    view->type = type;
    return view;
}

// Rounds toward zero: a score of 1000 at a price of 300 gives 3. Single precision holds whole
// numbers exactly up to 16,777,216, so a score of 16,777,217 at a price of 1 gives 16,777,216.
int UnionWorkShopChooseView::Affordable(int64_t score, int price) {
    // Free goods have no limit from the score, so the stock alone decides.
    if (price == 0) return std::numeric_limits<int>::max();
    // Single precision, as the server's own rule reads it; kept within what an int holds.
    const float count = static_cast<float>(score) / static_cast<float>(price);
    // Converting a float that does not fit an int is undefined, so both ends are caught first. The
    // int maximum becomes 2,147,483,648 as a float, so equality must be caught here as well.
    if (!(count < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    if (!(count > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    return static_cast<int>(count);
}

// The scarcer of the two decides: 1000 of the resource at 300 each allows 3, 50 cash at 20 each
// allows 2, so the result is 2.
int64_t UnionWorkShopChooseView::QuickBuildMax(int64_t resource, int buildCost, int64_t cash, int costGEC) {
    // A row without a cost in one of the two would allow any number; the other still limits it.
    const int64_t byResource = buildCost > 0 ? resource / buildCost : std::numeric_limits<int64_t>::max();
    const int64_t byCash = costGEC > 0 ? cash / costGEC : std::numeric_limits<int64_t>::max();
    const int64_t most = std::min(byResource, byCash);
    // With no cost in either column both limits are still at the maximum, and the answer is 0
    // rather than any number.
    return most == std::numeric_limits<int64_t>::max() ? 0 : most;
}

int UnionWorkShopChooseView::Chosen() const { return m_Chooser->SelectValue(); }

void UnionWorkShopChooseView::OnCreate() {
    // Not the base's step: this view stays out of the back-key list, so the back key and close-all leave it open.
    m_Canvas = GetComponent<Canvas>();
    // Both members have to be fetched here because the base's step is left out.
    m_CanvasGroup = GetComponent<FadeGroup>();
    const auto service = UnionWorkShopService::GetInstance();
    service->Listen(UnionWorkShopService::ON_UNIONITEM_CHANGE, {this, &UnionWorkShopChooseView::OnItemStockChange});
    service->Listen(UnionWorkShopService::ON_UNIONSHIP_CHANGE, {this, &UnionWorkShopChooseView::OnShipStockChange});
    m_CashButton->onClick().Add({this, &UnionWorkShopChooseView::OnCashButtonClick});
    // Starts with zeros; Fill sets the real range once the data and the mode are known.
    m_Chooser->Init(0, 0, 0, {this, &UnionWorkShopChooseView::OnValueChange});
}

void UnionWorkShopChooseView::OnStart() {
    BaseCanvas::OnStart();
    // ShowAgain in OnDestroy is the counterpart of this call; keep the two together.
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    Fill();
}

void UnionWorkShopChooseView::OnDestroy() {
    // Asks first, so that closing the view does not call for a service that is no longer there.
    if (UnionWorkShopService::HasInstance()) {
        const auto service = UnionWorkShopService::GetInstance();
        service->RemoveEventListener(UnionWorkShopService::ON_UNIONITEM_CHANGE,
                                     {this, &UnionWorkShopChooseView::OnItemStockChange});
        service->RemoveEventListener(UnionWorkShopService::ON_UNIONSHIP_CHANGE,
                                     {this, &UnionWorkShopChooseView::OnShipStockChange});
    }
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

// Quick building does not depend on the stock, and ships have their own event. A refill also puts
// the chosen number back to its starting value.
void UnionWorkShopChooseView::OnItemStockChange() {
    if (type == kFromStock && data.Is<DBItemInfo>()) Fill();
}

void UnionWorkShopChooseView::OnShipStockChange() {
    if (type == kFromStock && data.Is<UnionShipVO>()) Fill();
}

void UnionWorkShopChooseView::Fill() {
    if (type == kQuickBuild)
        FillQuickBuild();
    else
        FillFromStock();
    // A limit of 5 gives the range 1 to 5 with 1 selected; a limit of 0 or -2 gives 0 to 0 and
    // disabled buttons.
    const int most = std::max(m_Max, 0);
    // Going from an empty range to 1 to 5, setting the maximum first keeps the minimum from
    // passing it between the two calls.
    m_Chooser->SetMaxValue(most >= 1 ? most : 0);
    m_Chooser->SetMinValue(most > 0 ? 1 : 0);
    m_Chooser->SetSelectValue(most > 0 ? 1 : 0);
    m_BuyButton->SetInteractable(most > 0);
    if (m_CashButton->button()) m_CashButton->button()->SetInteractable(most > 0);
    // Called directly because the selected number may be the same as before the refill while the
    // price is not.
    OnValueChange(Chosen());
}

void UnionWorkShopChooseView::FillQuickBuild() {
    // Reset before the early return below, so data that is not a ship leaves nothing to order.
    m_Max = 0;
    const Ptr<UnionShipVO> ship = data.As<UnionShipVO>();
    m_Stock->SetText("");
    m_Desc->SetText(LM::GetText("com@UnionWorkShopQuickBuildShipDes"));
    m_BuyButton->GetNode()->SetActive(false);
    m_CashButton->GetNode()->SetActive(true);
    if (!ship) return;
    if (const auto design = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ship->ID)) {
        m_Name->SetText(design->NameStr);
        m_Icon->SetPicture(TResources::LoadSprite(design->IconStr(), "png"));
    }
    const int64_t most = QuickBuildMax(ResourceUtil::GetValue(UnionWorkShopUtil::BuildResource()), ship->BuildCost,
                                       ResourceUtil::GetValue(ResourceEnum::Cash), ship->CostGEC);
    // Clamped before narrowing: 3,000,000,000 becomes 2,147,483,647 instead of a wrapped number.
    m_Max = static_cast<int>(std::min<int64_t>(most, std::numeric_limits<int>::max()));
}

void UnionWorkShopChooseView::FillFromStock() {
    Goods goods;
    // Goods that are not found then show a price of 0, not the one from an earlier filling.
    price = 0;
    if (const Ptr<UnionShipVO> ship = data.As<UnionShipVO>()) {
        const auto design = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ship->ID);
        const Ptr<UnionShipInfo> stock = UnionWorkShopUtil::ShipStock(ship->ID);
        // Both the design and a stock entry are needed; without either the goods stay empty with a
        // count of 0.
        if (design && stock) {
            goods = {design->IconStr(), design->NameStr, ShipDescription(ship, design), stock->num, 0};
            price = ship->UnionPrice;
            goods.affordable = Affordable(Score(), price);
        }
    } else if (const Ptr<DBItemInfo> item = data.As<DBItemInfo>()) {
        // Takes the current stock, not the item_num of the entry the view was opened with, so a
        // refill after a stock event shows the new number.
        goods.count = UnionWorkShopUtil::GetCount(item->item_id);
        if (const Ptr<ItemVO> row = ItemConfProxy::GetInstance()->FindDataVO(item->item_id)) {
            goods.icon = row->Icon();
            goods.name = row->Name;
            goods.desc = row->Desc;
            price = row->UnionPrice;
            goods.affordable = Affordable(Score(), price);
        } else {
            // Without a table row nothing is affordable anyway; the zero count also keeps the
            // stock text blank.
            goods.count = 0;
        }
    }
    m_Name->SetText(goods.name);
    m_Stock->SetText(goods.count > 0 ? LM::GetText("com@NumValue", goods.count) : "");
    if (!goods.icon.empty()) m_Icon->SetPicture(TResources::LoadSprite(goods.icon, "png"));
    m_Desc->SetText(goods.desc);
    // With 8 in stock and score enough for 3, the limit is 3.
    m_Max = std::min(goods.count, goods.affordable);
    m_BuyButton->GetNode()->SetActive(true);
    m_CashButton->GetNode()->SetActive(false);
}

void UnionWorkShopChooseView::OnValueChange(int count) {
    if (type == kQuickBuild) {
        if (const Ptr<UnionShipVO> ship = data.As<UnionShipVO>(); ship)
            m_CashButton->SetValue(static_cast<int64_t>(count) * ship->CostGEC);
    } else {
        // Widened before multiplying: 50,000 pieces at 50,000 each make 2,500,000,000, more than
        // an int holds.
        m_PriceText->SetText(LM::GetFormat(static_cast<int64_t>(count) * price));
    }
}

void UnionWorkShopChooseView::OnCashButtonClick() {
    const Ptr<UnionShipVO> ship = data.As<UnionShipVO>();
    if (type != kQuickBuild || !ship) return;
    // Sends along the cash amount shown on the button, which OnValueChange set for the chosen
    // number.
    UnionWorkShopService::GetInstance()->ReqBuyUnionShip(ship->ID, Chosen(), m_CashButton->value());
    DestroyCanvas();
}

// Goes by the kind of data, not by the mode, and does not check the count: Fill disables the
// button when nothing can be taken.
void UnionWorkShopChooseView::OnBuyButtonClick() {
    const int count = Chosen();
    const auto analytics = AnalyticsManager::Existing();
    if (const Ptr<UnionShipVO> ship = data.As<UnionShipVO>()) {
        // The 0 stands where a quick build passes its cash amount.
        UnionWorkShopService::GetInstance()->ReqBuyUnionShip(ship->ID, count, 0);
        if (analytics) analytics->CustomEvent("alliance_shop_buy_ship", ship->ID, count);
    } else if (const Ptr<DBItemInfo> item = data.As<DBItemInfo>()) {
        UnionWorkShopService::GetInstance()->ReqBuyUnionItem(item->item_id, count, 0);
        if (analytics) analytics->CustomEvent("alliance_shop_buy_item", item->item_id, count);
    } else {
        // Data of neither kind sends nothing and leaves the view open.
        return;
    }
    DestroyCanvas();
}

} // namespace zen
