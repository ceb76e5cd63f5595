/*
 * Checks the windows that hand out or sell things: gifts, supplies, the trader, the item list, the
 * reveal panel and explorations. Each window test builds its view, feeds it server messages or
 * stock changes, lets time pass, and then looks at what was sent and whether the view still
 * exists. A reference to a destroyed view turns false, which is how closing is seen. Two tests
 * need no window, as they call static text functions.
 */
#include "engine/ui/Label.h"
#include "items/awards/AwardShowUI.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemRender.h"
#include "items/bag/ItemService.h"
#include "items/gifts/SystemAwardService.h"
#include "items/gifts/SystemAwardView.h"
#include "items/quickbuy/QuickBuyDetectedView.h"
#include "items/quickbuy/QuickBuySession.h"
#include "items/supply/PrizeBox.h"
#include "items/trade/BlackGoodsInfo.h"
#include "items/trade/BlackHeartShopService.h"
#include "items/trade/BlackHeartShopView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;

Ptr<GiftInfo> Gift(int inst, std::string word, List<std::string> params) {
    return Share(GiftInfo{.word = std::move(word), .inst = inst, .gift_param = params.Map([](const std::string& p) {
                              return Share(GiftParam{.param = p});
                          })});
}

class RewardViewsTest : public ViewTest {
protected:
    RewardViewsTest() { LogIn(); }
};

TEST_F(RewardViewsTest, AGiftTextTakesItsParametersOnceEachAndNeverReadsThemAgain) {
    // Every occurrence of a placeholder is filled, and a parameter such as com@Cash is first
    // turned into its own text. A placeholder without a parameter stays as it is. Text that was
    // put in is not searched again: the parameters #1# and #0# come out unchanged instead of being
    // swapped into each other.
    const std::pair<Ptr<GiftInfo>, std::string> cases[] = {
        {Gift(1, "#0# and #1#, #0# again", {"500", "com@Cash"}), "500 and Credits, 500 again"},
        {Gift(2, "#0# and #1#", {"500"}), "500 and #1#"},
        {Gift(3, "#0# then #1#", {"#1#", "#0#"}), "#1# then #0#"},
        {Gift(4, "plain", {"x"}), "plain"},
    };
    for (const auto& [gift, text] : cases) EXPECT_EQ(SystemAwardView::DescWithGiftParam(*gift), text) << gift->word;
}

TEST_F(RewardViewsTest, TheGiftBoxShowsTheFirstGiftAndClosesWhenItIsEmpty) {
    Receive(CmdNoticeGiftAdd{.gift_add_list = {Gift(7, "gift_supplies_body", {}), Gift(8, "gift_welcome_body", {})}});
    SystemAwardService::Gifts()[0]->title = "gift_supplies_title";
    SystemAwardService::Gifts()[0]->award_list = {
        Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = 18, .param = 2})};
    const auto view = SystemAwardView::create();
    Settle();
    Shot("gift-box");
    ASSERT_TRUE(view->giftInfo());
    EXPECT_EQ(view->giftInfo()->inst, 7);
    Tap(view->GetNode()->Find("Panel/Panel/RightPanel/Button"));
    // The button beside the gift asks for that gift by its instance, while the other one sends 0,
    // which stands for all gifts.
    EXPECT_EQ(LastSent<CmdReqGift>()->gift_inst, 7);
    Tap(view->GetNode()->Find("Panel/Panel/Button"));
    EXPECT_EQ(LastSent<CmdReqGift>()->gift_inst, 0);
    // Drops the events so far, so that CHECK_OUT_SHOW can only come from the reply that empties
    // the box.
    TakeEvents();
    Server().Reply(CmdRspGift{.gift_inst_list = {7, 8}});
    Settle();
    EXPECT_FALSE(view);
    EXPECT_THAT(TakeEvents(), testing::Contains("CHECK_OUT_SHOW"));
}

TEST_F(RewardViewsTest, TheSupplyBoxShowsMinutesAndSeconds) {
    // Whole hours are left out: 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives
    // 02:05. Negative time counts as zero.
    const std::pair<int64_t, std::string> cases[] = {{3725, "02:05"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PrizeBox::TimeString(seconds), text);
}

TEST_F(RewardViewsTest, APurchaseKeepsItsTraderWhenTheShopHasClosed) {
    const uint32_t now = Login()->ServerTimeUInt32();
    const auto goods = Share(TradeHistoryInfo{.trade_info = Share(TradeInfo{.trade_item_id = 1, .trade_item_num = 5})});
    Login()->Home()->base_info->level = 5;
    Login()->Home()->base_info->black_coin = 100000;
    Receive(CmdRspTradeNpc{
        .trade_history = {Share(GameTradeHistory{
            .npc_inst_id = 42, .history_info = {goods}, .begin_time = now - 10, .end_time = now + 60})}});
    const auto shop = BlackHeartShopView::Create();
    Settle();
    Shot("trade-centre");
    const auto choose = BlackHeartShopChooseView::Create(New<BlackGoodsInfo>(goods));
    Settle();
    Shot("trade-choose");
    // The trader leaves 60 seconds after now, so after 62 the shop has closed itself. The window
    // for choosing the amount stays open and must still send trader 42, which it can no longer ask
    // the shop for.
    Pass(62);
    EXPECT_FALSE(shop);
    Tap(choose->GetNode()->Find("Panel/Panel/Button"));
    EXPECT_EQ(LastSent<CmdReqExChange>()->npc_inst_id, 42u);
    EXPECT_EQ(LastSent<CmdReqExChange>()->num, 1);
}

TEST_F(RewardViewsTest, AnItemIsUsedAfterItsPurchaseOnlyIfItWasBought) {
    Login()->UpdateResource(ResourceEnum::Cash, 1000);
    const Ptr<ItemVO> rename = ItemConfProxy::GetInstance()->GetDataVOByID(33);
    const Ref<Node> root = Open("Shop", R"(<kit.View><BaseCanvas/><kit.List row="ui/item/ItemRender"/></kit.View>)");
    const auto list = root->GetComponentInChildren<SimpleVList>();
    list->SetDataProvider(List<Ptr<ItemVO>>{rename});
    Settle();
    Tap(list->Rows().First()->GetNode()->Find("Button"));
    ASSERT_TRUE(LastSent<CmdReqBuyItem>());
    // With 1000 credits the purchase does get sent, and then the server refuses it. Using the item
    // hangs on the success of that reply, so neither a use request nor the rename window may
    // follow.
    Server().Refuse(CmdID::RspBuyItem, 3);
    Pass(1);
    EXPECT_FALSE(LastSent<CmdReqUseItem>());
    EXPECT_FALSE(Scene::Find("ChangeUserNameView(Clone)"));
}

TEST_F(RewardViewsTest, TheRevealPanelShowsItsQueueInTurnAndThenFolds) {
    const Ref<Node> root = Open("Reveal", R"(<kit.View><Node name="Panel" size="400 120"><AwardShowUI/>
        <kit.Text name="nameLb"/><kit.Text name="desLb"/><kit.Text name="quaLb"/><kit.Icon name="icon"/>
        <kit.Art name="maskbg"/></Node></kit.View>)");
    const auto panel = root->Find("Panel")->GetComponent<AwardShowUI>();
    for (const int item : {17, 18, 19}) panel->AddAward(New<AwardVO>(AwardType::AWARD_ITEM, item, 2));
    panel->StartShow();
    Pass(0.25);
    // A quarter of a second is enough to go through all three awards, and the name shown belongs
    // to the last one, item 19. That one stays longer: the panel is still there after 2.75 seconds
    // in all and has folded after 3.75.
    EXPECT_EQ(panel->Queued(), 0);
    EXPECT_EQ(root->Find("Panel/nameLb")->GetComponent<Label>()->Text(), "15-Minute Speed-Up");
    Pass(2.5);
    EXPECT_TRUE(root->Find("Panel")->ActiveSelf());
    Pass(1);
    EXPECT_FALSE(root->Find("Panel")->ActiveSelf());
    EXPECT_EQ(AwardShowUI::GetQuatilyColorByQua(5), Color::White());
    EXPECT_EQ(AwardShowUI::GetQuatilyColorByQua(0), Color::White());
}

TEST_F(RewardViewsTest, TheExplorationWindowGoesWithTheLastProbe) {
    ItemService::GetInstance()->SetUserItemCount(11, 1);
    const auto view = QuickBuyDetectedView::Creat({ItemConfProxy::GetInstance()->GetDataVOByID(11)});
    Settle();
    Shot("explorations");
    // Nobody closes the window here. The stock falling to zero has to do it, and the session must
    // be given up on that way out too.
    ItemService::GetInstance()->SetUserItemCount(11, 0);
    Settle();
    EXPECT_FALSE(view);
    EXPECT_FALSE(QuickBuySession::HasInstance());
}

} // namespace
} // namespace zen
