/*
 * Opens the workshop's screens over a scripted server and checks what they show, which requests
 * they send and what they report to analytics. The fixture logs a player in, answers the login's
 * question for names and clears the record of sent messages; OpenWorkShop then brings up the tab
 * and answers its request. From there the tests tap nodes, push notices or let time pass, and read
 * the labels again. Settle has to follow a push or a tap before the views are read.
 */
#include "alliance/model/UnionWorkShopService.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/shop/UnionShopViews.h"
#include "alliance/views/workshop/UnionWorkShopChooseView.h"
#include "alliance/views/workshop/UnionWorkShopItemPanel.h"
#include "alliance/views/workshop/UnionWorkShopPanel.h"
#include "alliance/views/workshop/UnionWorkShopShipPanel.h"
#include "alliance/views/workshop/UnionWorkShopUtil.h"
#include "core/FontColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"
#include "ui/widgets/SliderInputBindUtil.h"

#include <limits>

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kUnion = 20001;
/// The workshop's tab of the alliance screen.
constexpr int kWorkShopTab = 5;
// Tap takes paths from the root of the scene, so this prefix names the panel in full. The paths
// given to Text, Shown and Clickable start at the node passed along with them.
constexpr std::string_view kPanel = "UnionFiveViewBG(Clone)/Panel/Panel/UnionWorkShopPanel(Clone)/";
constexpr std::string_view kShips = "rightpanel/shippanel/shiplist/Viewport/Content/";

/// A rank-3 officer of a level-2 alliance whose workshop holds ship 101 and builds ship 102 and item row 2.
class UnionWorkShopViewsTest : public ViewTest {
protected:
    UnionWorkShopViewsTest() {
        AnalyticsManager::GetInstance()->Initialize();
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data = Share(DBUnionData{
            .union_id = kUnion,
            .user_list = {Share(DBUnionUser{.user_id = kPlayerId, .user_level = 3})},
            .union_exp = 2500,
        });
        // The end times lie a few seconds after the login, so a test can outlast a build with a
        // short Pass. The item build ends one second before the ship build.
        player->union_data->union_work_shop =
            Share(DBUnionWorkShop{.ship_list = {Share(UnionShipInfo{.id = 101, .num = 8})},
                                  .ship_build_list = {Share(UnionShipBuild{.id = 102, .end_time = kNow + 5, .num = 5})},
                                  .item_list = {Item(2, 2), Item(3, 3), Item(1, 4)},
                                  .item_build_info = Share(UnionItemBuild{.id = 2, .end_time = kNow + 4})});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = kUnion, .union_score = 250});
        player->home_user_data->base_info->union_join_flag = 1;
        LogIn(player);
        // The countdown test expects that nothing is sent for three seconds, which a heartbeat
        // would spoil.
        Server().StopHeartbeat();
        Frame();
        if (const auto asked = LastSent<CmdReqGetUserSimpleInfo>()) {
            // The reply repeats the request's trans_id, which ties it to the question it answers.
            CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
            reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = kPlayerId, .name = "Tester"}));
            Server().Reply(reply);
            Frame();
        }
        // Drops the traffic of the login, so that LastSent finds only what the test itself causes.
        TakeSent();
    }
    static constexpr uint32_t kNow = kLoginTime;
    // The item_id of a workshop record is a row of the workshop's item table, not an item: rows 2
    // and 3 both mean item 18.
    static Ptr<UnionIteminfo> Item(int row, int count) {
        return Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = row, .item_num = count})});
    }
    static DBUnionWorkShop& Shop() { return *Login()->LoginInfo()->union_data->union_work_shop; }
    static std::string Text(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<TText>()->Text();
    }
    // A missing node counts as hidden, so a false result alone does not prove that the path
    // exists. Text and Clickable take the node for granted.
    static bool Shown(const Ref<Node>& root, std::string_view path) {
        const Ref<Node> node = root->Find(path);
        return node && node->IsActive();
    }
    static bool Clickable(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Button>()->Interactable();
    }
    /// Answers the last request for the workshop with what the player holds.
    void AnswerWorkShop() {
        // The reply carries a copy of the player's own workshop, so the answer leaves the stock
        // and the builds as the test set them up. If nothing was asked, only the frame runs.
        if (const auto asked = LastSent<CmdReqGetUnionWorkShop>())
            Server().Reply(CmdRspGetUnionWorkShop{.db_union_work_shop = Share(DBUnionWorkShop(Shop()))});
        Frame();
    }
    // The first Settle lets the tab open and send its request, and the second lets the answer
    // reach the rows.
    Ref<Node> OpenWorkShop() {
        UnionFiveViewBG::Create(kWorkShopTab);
        Settle();
        AnswerWorkShop();
        Settle();
        return Scene::FindComponent<UnionWorkShopPanel>()->GetNode();
    }
    // The rows run in the order of the ships: 0 is the stocked ship 101, 1 is ship 102 under
    // construction and 2 is one still locked.
    static Ref<Node> Row(const Ref<Node>& panel, int index) { return panel->Find(std::string(kShips))->Child(index); }
    static std::vector<std::string> Analytics() {
        const auto lines = AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine);
        return {lines.begin(), lines.end()};
    }
};

TEST_F(UnionWorkShopViewsTest, ShipRowsShowLocksStockBuildsAndTheFullStock) {
    const Ref<Node> panel = OpenWorkShop();
    // LastSent leaves the request in the record, so it can still be read after OpenWorkShop has
    // answered it.
    EXPECT_EQ(LastSent<CmdReqGetUnionWorkShop>()->union_id, kUnion);
    Shot("ships");
    const Ref<Node> stocked = Row(panel, 0);
    EXPECT_EQ(Text(stocked, "itempanel/remaincountlb"), "In store: 8");
    EXPECT_EQ(Text(stocked, "itempanel/costpanel/costlb"), "300");
    EXPECT_TRUE(Clickable(stocked, "Button"));
    EXPECT_FALSE(Shown(stocked, "itempanel/propanel"));

    const Ref<Node> building = Row(panel, 1);
    EXPECT_EQ(Text(building, "itempanel/statulb"), "Building");
    EXPECT_TRUE(Shown(building, "itempanel/propanel"));
    // None of ship 102 is in stock yet, so there is nothing to buy while it is being built.
    EXPECT_FALSE(Clickable(building, "Button"));

    const Ref<Node> locked = Row(panel, 2);
    EXPECT_EQ(Text(locked, "itempanel/statulb"), "Unlocks at alliance level 4");
    EXPECT_EQ(locked->Find("itempanel/statulb")->GetComponent<TText>()->fontColor(), FontColor::RED);
    EXPECT_TRUE(Shown(locked, "itempanel/icon/mask"));

    // A paused build hides its progress; a full stock says so even while a build runs.
    Server().Push(CmdNoticeUnionShipChange{
        .ship_list = Share(UnionShipInfo{.id = 102, .num = 40}),
        .ship_build_list = {Share(UnionShipBuild{.id = 101, .status = 1, .end_time = kNow + 60}),
                            Share(UnionShipBuild{.id = 102, .end_time = kNow + 60})}});
    // The row nodes found before the push are read again below, so an update has to refresh the
    // rows in place and not rebuild them.
    Settle();
    EXPECT_EQ(Text(stocked, "itempanel/statulb"), "Paused");
    EXPECT_FALSE(Shown(stocked, "itempanel/propanel"));
    EXPECT_EQ(Text(building, "itempanel/statulb"), "Stock full");
    EXPECT_TRUE(Shown(building, "itempanel/propanel"));
}

TEST_F(UnionWorkShopViewsTest, TheCountdownAsksForTheWorkshopOnceItsBuildIsOverdue) {
    const Ref<Node> panel = OpenWorkShop();
    // Removes the request that opening the tab sent; otherwise the check for silence would fail at
    // once.
    TakeSent();
    // The ship build ends 5 seconds after the login, so about 2 are left here and the row has no
    // reason to ask.
    Pass(3);
    EXPECT_TRUE(TakeSent().empty());
    Pass(4); // 0 left is still shown for a second; at -1 the row asks
    EXPECT_EQ(LastSent<CmdReqGetUnionWorkShop>()->union_id, kUnion);
}

TEST_F(UnionWorkShopViewsTest, TheChoiceIsBoundByStockScoreAndForQuickBuildsByResourceAndCash) {
    // The division rounds down: 250 / 100 gives 2. A price of 0 sets no limit, hence the largest
    // int.
    EXPECT_EQ(UnionWorkShopChooseView::Affordable(250, 100), 2);
    EXPECT_EQ(UnionWorkShopChooseView::Affordable(250, 0), std::numeric_limits<int>::max());
    // The quotient is worked out in 64 bits and then held within the range of int, at both ends.
    EXPECT_EQ(UnionWorkShopChooseView::Affordable(int64_t{1} << 40, 1), std::numeric_limits<int>::max()) << "clamped";
    EXPECT_EQ(UnionWorkShopChooseView::Affordable(-(int64_t{1} << 40), 1), std::numeric_limits<int>::min());
    // One short of the 20000 that a build costs gives 0, although the cash would pay for 20.
    EXPECT_EQ(UnionWorkShopChooseView::QuickBuildMax(19999, 20000, 1000, 50), 0);
    // The resource allows 100000 / 20000 = 5 and the cash 120 / 50 = 2; the smaller one wins.
    EXPECT_EQ(UnionWorkShopChooseView::QuickBuildMax(100000, 20000, 120, 50), 2);
    // Costs of 0 give 0 here, the opposite of Affordable, where a price of 0 lifts the limit.
    EXPECT_EQ(UnionWorkShopChooseView::QuickBuildMax(100000, 0, 120, 0), 0);

    const Ref<Node> panel = OpenWorkShop();
    Tap(Row(panel, 0)->Find("Button"));
    Settle();
    const auto choice = Scene::FindComponent<UnionWorkShopChooseView>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Maximum(), 0); // 250 score, 300 a ship
    EXPECT_FALSE(Clickable(choice->GetNode(), "Panel/Panel/Button"));
    // The score is written straight into the data without an event. The ship notice that follows
    // is what makes the open view work out its limit again.
    Login()->Home()->union_user_info->union_score = 700;
    Server().Push(CmdNoticeUnionShipChange{.ship_list = Share(UnionShipInfo{.id = 101, .num = 1})});
    Settle();
    EXPECT_EQ(choice->Maximum(), 1); // the stock of 1 limits the 2 that the score allows
    EXPECT_EQ(choice->Chosen(), 1);
    Shot("choice");
    PressBack();
    Settle();
    ASSERT_TRUE(Scene::FindComponent<UnionWorkShopChooseView>()); // the back key leaves it open
    Tap("UnionWorkShopChooseView(Clone)/Panel/Panel/Button");
    const auto sent = LastSent<CmdReqBuyUnionShip>();
    EXPECT_EQ(sent->id, 101);
    EXPECT_EQ(sent->num, 1);
    // Ships from the stock are paid for with score, so the request carries no cash.
    EXPECT_EQ(sent->cash, 0);
    EXPECT_THAT(Analytics(), Contains("alliance_shop_buy_ship{param_1: 101, param_2: 1}"));
}

TEST_F(UnionWorkShopViewsTest, OfficersBuildAtOnceFromTheDetail) {
    const Ref<Node> panel = OpenWorkShop();
    // A tap on the row itself opens the ship's detail, while the Button inside the row leads
    // straight to the choice.
    Tap(Row(panel, 0));
    Settle();
    ASSERT_TRUE(Scene::FindComponent<UnionWorkShipView>());
    Shot("ship-detail");
    Tap("UnionWorkShipView(Clone)/panel/contentpanel/quickbuildbtn");
    Settle();
    const auto choice = Scene::FindComponent<UnionWorkShopChooseView>();
    ASSERT_TRUE(choice);
    // The detail closes when the choice opens, so the two never stand on top of each other here.
    EXPECT_FALSE(Scene::FindComponent<UnionWorkShipView>());
    Shot("quick-build");
    // A quick build uses the same choice view as a purchase from the stock but swaps the button:
    // BuyButton takes the place of Button.
    EXPECT_FALSE(Shown(choice->GetNode(), "Panel/Panel/Button"));
    EXPECT_TRUE(Shown(choice->GetNode(), "Panel/Panel/BuyButton"));
}

TEST_F(UnionWorkShopViewsTest, ItemStockMergesRowsOfOneItemAndTheBuildCountsDown) {
    // The stock holds 2 of row 2, 3 of row 3 and 4 of row 1. Rows 2 and 3 add up to 5 of item 18,
    // which comes first because its row was met first.
    const List<Ptr<DBItemInfo>> stock = UnionWorkShopUtil::GetItemList();
    ASSERT_EQ(stock.Count(), 2);
    EXPECT_EQ(stock[0]->item_id, 18); // rows 2 and 3
    EXPECT_EQ(stock[0]->item_num, 5);
    EXPECT_EQ(stock[1]->item_id, 17);
    EXPECT_EQ(UnionWorkShopUtil::GetCount(18), 5);

    const Ref<Node> panel = OpenWorkShop();
    Tap(std::string(kPanel) + "leftpanel/tappanel/itembtn");
    Settle();
    EXPECT_THAT(Analytics(), Contains("btn_alliance_shop_tabs{param: 2}"));
    Shot("items");
    // A card shows its item's whole name, which its width has room for.
    const Ref<Node> card = Scene::FindComponent<UnionShopItemRender>()->GetNode();
    // ShortName would cut this name of 17 characters, as its limit is 12 units.
    EXPECT_EQ(Text(card, "Text_Name"), "5-Minute Speed-Up");
    // The layout is brought up to date first, so that the overflow is judged on the text the card
    // shows now.
    Layout::Flush();
    EXPECT_FALSE(card->Find("Text_Name")->GetComponent<Label>()->Arranged().Overflows());
    const Ref<Node> build = panel->Find("rightpanel/itempanel/itembuildpanel");
    EXPECT_EQ(Text(build, "icon/numlb"), "x5");
    EXPECT_EQ(Text(build, "namelb"), "5-Minute Speed-Up");
    EXPECT_EQ(build->Find("progresspanel/timelb")->GetComponent<TText>()->fontColor(), FontColor::GREEN);
    TakeSent();
    // The item build had 4 seconds, so it is overdue by now: the label stops at zero and does not
    // go negative, and the panel asks for the workshop again.
    Pass(6);
    EXPECT_EQ(Text(build, "progresspanel/timelb"), "00:00");
    EXPECT_EQ(LastSent<CmdReqGetUnionWorkShop>()->union_id, kUnion);

    // A status of 1 marks a paused build, for items as for ships. The notice names no item, so the
    // stock is left alone and the detail below still counts 5.
    Server().Push(CmdNoticeUnionItemChange{.item_build_info = Share(UnionItemBuild{.id = 2, .status = 1})});
    Settle();
    EXPECT_EQ(Text(build, "progresspanel/timelb"), "Paused");
    EXPECT_EQ(build->Find("progresspanel/timelb")->GetComponent<TText>()->fontColor(), FontColor::RED);

    Tap(std::string(kPanel) + "rightpanel/itempanel/itembuildpanel/icon");
    Settle();
    const Ref<Node> detail = Scene::Find("UnionWorkItemView(Clone)");
    ASSERT_TRUE(detail);
    EXPECT_EQ(Text(detail, "panel/contentpanel/bottompanel/rankbg/numlb"), "In store: 5");
    EXPECT_TRUE(Shown(detail, "panel/contentpanel/bottompanel/costpanel/costlb/iconmin"));
    Shot("item-detail");

    // The build is over: the panel shows none, not the finished one.
    Server().Push(CmdNoticeUnionItemChange{.item_build_info = Share(UnionItemBuild{.id = 0})});
    Settle();
    // A build with id 0 clears the panel, whereas a notice with no build at all keeps the old one.
    EXPECT_EQ(Text(build, "namelb"), "");
    EXPECT_EQ(Text(build, "progresspanel/timelb"), "");
}

TEST_F(UnionWorkShopViewsTest, TheLevelOverviewStopsAtBothEnds) {
    OpenWorkShop();
    const auto view = UnionWorkShopShowItemView::Creat();
    Settle();
    const Ref<Node> root = view->GetNode();
    // The view opens at the alliance's own level, and its index is that level.
    EXPECT_EQ(view->CurrentIndex(), 2);
    EXPECT_EQ(Text(root, "panel/content/tittle"), "Alliance level 2");
    Shot("levels");
    // One step left from level 2 reaches level 1, so the second click has to be ignored. Four
    // steps right from there reach level 5, the last.
    view->OnLeftBtnClick();
    view->OnLeftBtnClick();
    EXPECT_FALSE(Shown(root, "panel/content/leftbtn"));
    for (int i = 0; i < 4; ++i) view->OnRightBtnClick();
    EXPECT_FALSE(Shown(root, "panel/content/rightbtn"));
    EXPECT_TRUE(Shown(root, "panel/content/leftbtn"));
    EXPECT_EQ(UnionWorkShopShowItemRender::GetRank(static_cast<int>(AwardType::AWARD_ITEM), 20), 3);
    EXPECT_EQ(UnionWorkShopShowItemRender::GetRank(static_cast<int>(AwardType::AWARD_ITEM), 999999), 1);
}

TEST_F(UnionWorkShopViewsTest, TheTipsStripShowsWhileTheAllianceHoldsNoMoreThanTheProtectedAmount) {
    EXPECT_EQ(UnionWorkShopUtil::GetProtectResourceNum(), 50000); // no working base
    // Exactly the protected amount still shows the strip; the 50001 set further down hides it.
    Login()->LoginInfo()->union_data->mineral = 50000;
    const Ref<Node> panel = OpenWorkShop();
    EXPECT_TRUE(Shown(panel, "leftpanel/tipspanel/panel"));
    EXPECT_EQ(Text(panel, "leftpanel/tipspanel/panel/contentpanel/numlb"), "50.0K");
    Shot("tips");
    // The new amount goes both into the alliance's data and into the login's resources, and the
    // event is then sent by hand to tell the panel.
    Login()->LoginInfo()->union_data->mineral = 50001;
    Login()->UpdateResource(ResourceEnum::UnionMineral, 50001);
    Login()->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, ResourceEnum::UnionMineral);
    Login()->UpdateResource(ResourceEnum::UserUnionScore, 1320);
    Login()->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, ResourceEnum::UserUnionScore);
    // No frame runs between the events and these checks, so the panel has to update inside its
    // event handlers.
    EXPECT_EQ(Text(panel, "bottompanel/pointtittle/pointlb"), "1,320");
    EXPECT_FALSE(Shown(panel, "leftpanel/tipspanel/panel"));
}

TEST_F(UnionWorkShopViewsTest, HelpPagesHideTheirUnusedLinesAndStayUnderTheBackKey) {
    const Ref<Node> panel = OpenWorkShop();
    Tap(std::string(kPanel) + "leftpanel/buildhelp");
    Settle();
    EXPECT_THAT(Analytics(), Contains("btn_alliance_shop_help{param: 2}"));
    const Ref<Node> help = Scene::Find("UnionWorkShopShowHelpView(Clone)");
    ASSERT_TRUE(help);
    constexpr std::string_view lines = "panel/content/Scroll View/Viewport/Content/helppanel/";
    // This page has text for four lines; the fifth has none and must be hidden, not left blank.
    EXPECT_TRUE(Shown(help, std::string(lines) + "Text4"));
    EXPECT_FALSE(Shown(help, std::string(lines) + "Text5"));
    Shot("help");
    PressBack();
    Settle();
    EXPECT_TRUE(Scene::Find("UnionWorkShopShowHelpView(Clone)"));
}

} // namespace
} // namespace zen
