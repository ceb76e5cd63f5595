/*
 * Shows the trader's shop, the rows of its list and the window for choosing how many to buy. The
 * shop takes the current visit from BlackHeartShopService and fills the list from it; a tap on a
 * row opens the choosing window, which sends the purchase and closes. The service's success or
 * failure event then makes the shop fetch the visit again and redraw. At most one shop is
 * remembered in g_View, and it closes itself when the visit is over.
 */
#include "items/trade/BlackHeartShopView.h"

#include "alliance/model/UnionShopService.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/views/PieceView.h"
#include "hud/feedback/GameHint.h"
#include "items/trade/BlackGoodsInfo.h"
#include "items/trade/BlackHeartShopService.h"
#include "login/LoginService.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SliderInputBindUtil.h"

namespace zen {
namespace {

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

int64_t Coins() { return ResourceUtil::GetValue(ResourceEnum::BlackCoin); }

} // namespace

void BlackHeartShopView::Describe(Type<BlackHeartShopView>& type) {
    type.Field("m_List", &BlackHeartShopView::m_List)
        .Field("m_Coins", &BlackHeartShopView::m_Coins)
        .Field("m_Timer", &BlackHeartShopView::m_Timer)
        .Handler("PieceBtnClickEvent", &BlackHeartShopView::PieceBtnClickEvent);
}

// Gives back the shop that is already open, if there is one, so a second call does not stack
// another on top.
Ref<BlackHeartShopView> BlackHeartShopView::Create() {
    if (!g_View) g_View = Instantiate<BlackHeartShopView>(kTemplate);
    return g_View;
}

// 0 stands for no visit; the choosing window sends no purchase for it.
uint64_t BlackHeartShopView::Npc_InstId() const { return m_History ? m_History->npc_inst_id : 0; }

void BlackHeartShopView::OnCreate() {
    BaseCanvas::OnCreate();
    g_View = this;
    m_TimerPrefix = LM::GetText("com@blackHeartShop_07");
    const auto shop = BlackHeartShopService::GetInstance();
    shop->Listen(BlackHeartShopService::CONST_EXCHANGE_SUCCESS, {this, &BlackHeartShopView::OnExchanged});
    shop->Listen(BlackHeartShopService::CONST_EXCHANGE_FAIL, {this, &BlackHeartShopView::OnFailed});
}

// The visit may have ended before the view starts, and then there is nothing to show.
void BlackHeartShopView::OnStart() {
    BaseCanvas::OnStart();
    m_History = BlackHeartShopService::GetInstance()->GetGameTradeHistory();
    if (!m_History) return DestroyCanvas();
    Refresh();
}

// The running Tick is cancelled before a new one is set up; otherwise each purchase would leave
// one more timer on the view.
void BlackHeartShopView::Refresh() {
    CancelCall(&BlackHeartShopView::Tick);
    if (!m_History) return DestroyCanvas();
    CallEvery(0, 1, &BlackHeartShopView::Tick);
    m_Coins->SetText(LM::GetFormat(Value(int64_t(Coins()))));
    m_List->SetDataProvider(BlackHeartShopService::GetInstance()->GetGoodsInfoByGameTradeHistory(m_History));
}

// The visit's last second still counts: with an end at 200, the view shows zero time left at 200
// and closes at 201.
void BlackHeartShopView::Tick() {
    if (!m_History || int64_t{m_History->end_time} < Now()) {
        CancelCall(&BlackHeartShopView::Tick);
        return DestroyCanvas();
    }
    m_Timer->SetText(m_TimerPrefix + TimeUtil::GetTimeString(int64_t{m_History->end_time} - Now()));
}

// The service puts a new object in the place of the old visit, so the one held here would still
// show the stock and purchases from before. If the visit has ended meanwhile, m_History becomes
// null and Refresh closes the view.
void BlackHeartShopView::OnExchanged() {
    m_History = BlackHeartShopService::GetInstance()->GetGameTradeHistory();
    Refresh();
}

// Redraws as after a success, since a refusal can mean that what is on screen is out of date.
void BlackHeartShopView::OnFailed() {
    OnExchanged();
    GameHint::Show(LM::GetText("com@blackHeartShop_06"));
}

void BlackHeartShopView::PieceBtnClickEvent() {
    PieceView::Create(1);
    DestroyCanvas();
}

// The global is cleared only if it still points here, so that a later shop is not forgotten when
// an older one goes.
void BlackHeartShopView::OnDestroy() {
    CancelCall(&BlackHeartShopView::Tick);
    if (g_View == this) g_View = nullptr;
    BaseCanvas::OnDestroy();
}

void BlackHeartShopItem::Describe(Type<BlackHeartShopItem>& type) {
    type.Field("m_Name", &BlackHeartShopItem::m_Name)
        .Field("m_QualityBg", &BlackHeartShopItem::m_QualityBg)
        .Field("m_Icon", &BlackHeartShopItem::m_Icon)
        .Field("m_Left", &BlackHeartShopItem::m_Left)
        .Field("m_QualityText", &BlackHeartShopItem::m_QualityText)
        .Field("m_Price", &BlackHeartShopItem::m_Price)
        .Field("m_Button", &BlackHeartShopItem::m_Button)
        .Handler("OnBuyClick", &BlackHeartShopItem::OnBuyClick);
}

// A row given no goods, or data of another type, stops here and keeps what it showed before.
void BlackHeartShopItem::OnSetData() {
    ARender::OnSetData();
    m_Goods = m_pData.As<BlackGoodsInfo>();
    if (!m_Goods) return;
    const int quality = m_Goods->Quality();
    m_Name->SetText(LMForConf::GetText(m_Goods->Name()));
    m_QualityBg->SetColor(BlackHeartShopConfigProxy::GetQualityColor(quality));
    m_Icon->SetPicture(TResources::LoadSprite(m_Goods->IconPath()));
    m_Left->SetText(std::to_string(m_Goods->CanBuyNum()));
    m_QualityText->SetText(LM::GetText("com@buleprint_rare") + std::to_string(quality));
    m_QualityText->SetColor(SourceConfig::getRankColorByRank(quality));
    m_Price->SetText(LM::GetFormat(Value(int64_t(m_Goods->Cost()))));
    // Asks for the price of a single unit; how many the player can afford is worked out in the
    // choosing window.
    m_Button->SetInteractable(m_Goods->CanBuyNum() >= 1 && Coins() >= m_Goods->Cost());
}

void BlackHeartShopItem::OnBuyClick() {
    if (m_Goods) BlackHeartShopChooseView::Create(m_Goods);
}

void BlackHeartShopChooseView::Describe(Type<BlackHeartShopChooseView>& type) {
    type.Field("m_Selector", &BlackHeartShopChooseView::m_Selector)
        .Field("m_Icon", &BlackHeartShopChooseView::m_Icon)
        .Field("m_Count", &BlackHeartShopChooseView::m_Count)
        .Field("m_Name", &BlackHeartShopChooseView::m_Name)
        .Field("m_Desc", &BlackHeartShopChooseView::m_Desc)
        .Field("m_BuyButton", &BlackHeartShopChooseView::m_BuyButton)
        .Field("m_PriceText", &BlackHeartShopChooseView::m_PriceText)
        .Handler("OnBuyClick", &BlackHeartShopChooseView::OnBuyClick);
}

// The goods and the trader are set only after Instantiate has returned, so code that may run
// earlier has to allow for a null m_Goods, as Refresh and OnValueChange do.
Ref<BlackHeartShopChooseView> BlackHeartShopChooseView::Create(const Ptr<BlackGoodsInfo>& goods) {
    const auto view = Instantiate<BlackHeartShopChooseView>(kTemplate);
    view->m_Goods = goods;
    // The trader is taken now: the shop may close while this is open, and the purchase is still its.
    const Ref<BlackHeartShopView> shop = BlackHeartShopView::View();
    view->m_Trader = shop ? shop->Npc_InstId() : 0;
    return view;
}

void BlackHeartShopChooseView::OnCreate() {
    BaseCanvas::OnCreate();
    UnionShopService::GetInstance()->Listen(UnionShopService::ON_ITEM_CHANGE,
                                            {this, &BlackHeartShopChooseView::Refresh});
    m_Selector->Init(0, 0, 0, {this, &BlackHeartShopChooseView::OnValueChange});
}

void BlackHeartShopChooseView::OnStart() {
    BaseCanvas::OnStart();
    Refresh();
}

// Sets the selector's range from the stock, the player's limit and the coins. With 350 coins, a
// price of 100 and 5 units left, 3.5 is cut to 3, so the player can choose 1 to 3. When nothing
// can be bought, the range is 0 to 0 and the button is off.
void BlackHeartShopChooseView::Refresh() {
    if (!m_Goods) return;
    m_Icon->SetPicture(TResources::LoadSprite(m_Goods->IconPath()));
    m_Name->SetText(LMForConf::GetText(m_Goods->Name()));
    m_Desc->SetText(m_Goods->Desc());
    m_Count->SetText("");
    const int cost = m_Goods->Cost();
    // A price of nothing would make the count unlimited: such goods are bought by the stock alone.
    const int64_t affordable =
        cost > 0 ? static_cast<int64_t>(static_cast<float>(Coins()) / static_cast<float>(cost)) : m_Goods->CanBuyNum();
    // The clamp turns a negative result into 0 and keeps the value within an int before the cast.
    const int most = static_cast<int>(
        std::clamp<int64_t>(std::min<int64_t>(m_Goods->CanBuyNum(), affordable), 0, std::numeric_limits<int>::max()));
    // The range is set before the selection, so that the selected value already lies within it.
    m_Selector->SetMaxValue(most >= 1 ? most : 0);
    m_Selector->SetMinValue(most > 0 ? 1 : 0);
    m_Selector->SetSelectValue(most > 0 ? 1 : 0);
    m_BuyButton->SetInteractable(most > 0);
}

// The count is widened before multiplying, as a total can pass the range of an int: 50,000 units
// at 50,000 make 2,500,000,000.
void BlackHeartShopChooseView::OnValueChange(int value) {
    if (m_Goods) m_PriceText->SetText(LM::GetFormat(int64_t{value} * m_Goods->Cost()));
}

// The window closes whether or not a request was sent. The answer is not awaited here: the shop
// view, if still open, hears of it through the service's events.
void BlackHeartShopChooseView::OnBuyClick() {
    const int count = m_Selector->SelectValue();
    if (m_Goods && count > 0 && m_Trader != 0) {
        BlackHeartShopService::GetInstance()->ReqExChange(m_Trader, m_Goods->InstId(), count);
    }
    DestroyCanvas();
}

} // namespace zen
