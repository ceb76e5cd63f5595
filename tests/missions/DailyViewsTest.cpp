/*
 * Drives the daily-task window, the sign-in window, the station's button column and the award ship
 * for a logged-in test player. LogInWith writes the player's record and logs in; the tests then
 * mostly open a screen, let it settle and read nodes by path. Taps are checked through the last
 * request sent, and server answers are fed in with Receive. Where a test edits the live login
 * record instead, it must send a message, call a refresh or let time pass before the screen
 * follows.
 */
#include "engine/render/Material.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/ShowAwardListView.h"
#include "items/gifts/SystemAwardService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/tables/DailyProxy.h"
#include "missions/views/daily/DailyActivityRewardRender.h"
#include "missions/views/daily/DailyAttendanceView.h"
#include "missions/views/daily/DailyStationCanvas.h"
#include "missions/views/daily/DailyTaskView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

constexpr std::string_view kWindow = "DailyTaskView(Clone)";
constexpr std::string_view kList = "DailyTaskView(Clone)/Panel/Panel/Panel/mask/list";
constexpr std::string_view kDayChests = "DailyTaskView(Clone)/Panel/DayPanel/PanelRight/mask/list";
constexpr std::string_view kButtons = "QuickHintView/SpecificPanel/StationPanel/Buttons/";
// Integer division drops the seconds past the last multiple of 86400: a login at 90000 would give
// 86400. Times five seconds to either side of the result therefore fall on different days.
constexpr uint32_t kDayStart = GameTest::kLoginTime / 86400 * 86400;
/// The step record that ends the new-player tutorial.
constexpr int kTutorialOver = 13;

// inst is the number that requests carry, id the row in the task table; the two are kept different
// so that a mix-up shows.
Ptr<AchieveInfo> Task(int inst, int id, int num, int gotFlag = 0) {
    return Share(AchieveInfo{.inst_id = inst, .id = id, .num = num, .got_flag = gotFlag, .type = 1});
}

class DailyViewsTest : public ViewTest {
protected:
    // The tutorial is recorded as over because the gift button stays hidden without it. The
    // services are fetched before LogIn so that they exist by the time the login data arrives.
    void LogInWith(List<Ptr<AchieveInfo>> tasks, int dayPoints = 0, int weekPoints = 0, bool signedToday = false) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = 4;
        player->home_user_data->base_info->step_list = {kTutorialOver};
        player->home_user_data->base_info->sign_time = signedToday ? kDayStart + 5 : kDayStart - 5;
        DBAchieveInfo& records = *player->home_user_data->db_achieve_info;
        records.day_mission_list = std::move(tasks);
        records.day_activity = Share(ActivityInfo{.point = dayPoints});
        records.week_activity = Share(ActivityInfo{.point = weekPoints});
        DailyService::GetInstance();
        AchieveService::GetInstance();
        SystemAwardService::GetInstance();
        LogIn(player);
    }

    /// The rows of the task list, by the task each shows.
    static std::map<int, Ref<Node>> Rows() {
        // Keyed by task id, so two rows for one task would collapse into one. Indexing a missing
        // id with [] adds an empty Ref, which is why the first test asserts the size before it
        // looks up rows.
        std::map<int, Ref<Node>> rows;
        for (const Ref<ARender>& row : At(kList)->GetComponent<SimpleVList>()->Rows())
            rows[row->data().As<AchieveVO>()->ID] = row->GetNode();
        return rows;
    }
    static std::string Shown(const Ref<Node>& row) {
        for (const char* button : {"Text_1", "Text_2", "Text_3", "Text_4"}) {
            if (row->Find(std::string("Panel/Panel_1_2/") + button)->IsActive()) return button;
        }
        return "none";
    }
    static std::string TextOf(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Label>()->Text();
    }
    /// A button of the station's column, shown or not.
    static Ref<Node> Button(std::string_view name) {
        return At("QuickHintView/SpecificPanel/StationPanel/Buttons")->Find(name);
    }
    // Cells without the chest component are passed over. The result is null when no chest has that
    // stage, so it needs a check before use.
    static Ref<DailyActivityRewardRender> DayChest(int stage) {
        for (const Ref<ARender>& cell : At(kDayChests)->GetComponent<SimpleVList>()->Rows()) {
            const auto chest = cell->GetComponent<DailyActivityRewardRender>();
            if (chest && chest->Chest()->stage == stage) return chest;
        }
        return nullptr;
    }
};

TEST_F(DailyViewsTest, EachTaskShowsItsProgressAndExactlyOneButton) {
    // 11 is the first step of a chain of two and claimed; 21 is done; 61 has no go-to and is open; 43 is open.
    LogInWith({Task(1, 11, 0, 1), Task(2, 21, 1), Task(3, 61, 1), Task(4, 43, 1)}, 30, 120);
    EnterMainScreen();
    DailyTaskView::create();
    Settle();
    std::map<int, Ref<Node>> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Shown(rows[11]), "Text_4");
    EXPECT_EQ(TextOf(rows[11], "Panel/Panel_1_1/Text"), "Progress: 1 / 1"); // claimed: the target, whatever the count
    EXPECT_EQ(Shown(rows[21]), "Text_1");                                   // done beats its go-to
    EXPECT_EQ(Shown(rows[61]), "Text_2");                                   // no go-to kind
    EXPECT_EQ(Shown(rows[43]), "Text_3");
    EXPECT_EQ(TextOf(rows[43], "Panel/Panel_1_1/Text"), "Progress: 1 / 3");
    EXPECT_EQ(TextOf(At(kWindow), "Panel/DayPanel/PanelLeft/PointText"), "30");
    // The slider holds raw points, 120 as in the record, not a fraction of a maximum.
    EXPECT_EQ(At(std::string(kWindow) + "/Panel/WeekPanel/PanelRight/Slider")->GetComponent<Slider>()->GetValue(), 120);
    // The rewards end with the activity points.
    const auto awards = rows[43]->Find("Panel/Panel_2")->GetComponent<SimpleVList>()->dataProvider();
    ASSERT_TRUE(awards);
    // The activity points sit behind the reward items as a plain int, so the last entry is read as
    // one; task 43 gives 20.
    EXPECT_EQ(awards->Last().As<int>(), 20);
    Shot("daily-tasks");

    Tap(rows[21]->Find("Panel/Panel_1_2/Text_1"));
    ASSERT_TRUE(LastSent<CmdReqGetDayMissionAward>());
    // The request names the record's instance, 2, not the table id 21.
    EXPECT_EQ(LastSent<CmdReqGetDayMissionAward>()->inst_id, 2);
    // The reply's point is a gain, not a total: 30 at login plus 10 gives the 40 shown below.
    Receive(CmdRspGetDayMissionAward{.inst_id = 2, .point = 10});
    Frame();
    EXPECT_EQ(TextOf(At(kWindow), "Panel/DayPanel/PanelLeft/PointText"), "40"); // the bars move at once
}

TEST_F(DailyViewsTest, AChainOpensOnATapAndClosesWhenAnotherRowIsChosen) {
    // Task 12 is the second step of the chain that starts with 11. The record has no entry for 11,
    // so the finished step listed below has to come from the table.
    LogInWith({Task(1, 12, 1), Task(2, 43, 1)});
    EnterMainScreen();
    DailyTaskView::create();
    Settle();
    std::map<int, Ref<Node>> rows = Rows();
    const Ref<Node> chain = rows[12];
    EXPECT_TRUE(chain->Find("Panel/ContentArrowPanel")->IsActive());
    EXPECT_FALSE(rows[43]->Find("Panel/ContentArrowPanel")->IsActive());
    EXPECT_FALSE(chain->Find("ContentPanel")->ActiveSelf());

    Tap(chain->Find("Panel/icon"));
    Settle();
    ASSERT_TRUE(chain->Find("ContentPanel")->IsActive());
    const List<Ref<ARender>> steps = chain->Find("ContentPanel")->GetComponent<SimpleVList>()->Rows();
    ASSERT_EQ(steps.Count(), 2);
    // The first step is behind the player, the current one is not claimed yet.
    EXPECT_TRUE(steps[0]->GetNode()->Find("Panel_1_2/Text_1")->IsActive());
    EXPECT_FALSE(steps[1]->GetNode()->Find("Panel_1_2/Text_1")->IsActive());
    EXPECT_FALSE(steps[0]->GetNode()->Find("line")->ActiveSelf());
    Shot("daily-chain");

    Tap(rows[43]->Find("Panel/icon"));
    Settle();
    EXPECT_FALSE(chain->Find("ContentPanel")->ActiveSelf());
    Tap(rows[43]->Find("Panel/icon")); // a task of one step has nothing to open
    EXPECT_FALSE(rows[43]->Find("ContentPanel")->ActiveSelf());
}

TEST_F(DailyViewsTest, AChestGlowsAtItsThresholdOpensOnATapAndOtherwiseShowsWhatItHolds) {
    LogInWith({}, 0);
    EnterMainScreen();
    DailyTaskView::create();
    Settle();
    Ref<DailyActivityRewardRender> first = DayChest(1);
    ASSERT_TRUE(first);
    // Read from the chest's own row, so the test survives a change of the table's numbers; one
    // point less is the nearest value that must stay shut.
    const int threshold = first->Chest()->Score;
    // The record changes here without a message to announce it, so OnRefreshPoint has to be called
    // by hand.
    Login()->Home()->db_achieve_info->day_activity->point = threshold - 1;
    first->OnRefreshPoint();
    EXPECT_FALSE(first->GetNode()->Find("ActivityGiftAni")->ActiveSelf());
    Tap(first->GetNode());
    Settle();
    EXPECT_TRUE(Scene::FindComponent<AwardInfoView>());
    EXPECT_FALSE(LastSent<CmdReqGetActivityAward>());
    Scene::FindComponent<AwardInfoView>()->GetNode()->Destroy();
    Settle();

    // Now the points arrive as a server message and the view must refresh by itself. Reaching the
    // threshold exactly is enough.
    Receive(CmdRefreshDayMission{.day_activity = Share(ActivityInfo{.point = threshold}),
                                 .week_activity = Share(ActivityInfo{.point = 0})});
    Settle();
    // Looked up again, so the checks don't rely on the old cell having survived the refresh.
    first = DayChest(1);
    EXPECT_TRUE(first->GetNode()->Find("ActivityGiftAni")->ActiveSelf());
    Shot("daily-chest-ready");
    Tap(first->GetNode());
    ASSERT_TRUE(LastSent<CmdReqGetActivityAward>());
    EXPECT_EQ(LastSent<CmdReqGetActivityAward>()->id, first->Chest()->ID);
    // Type 0 means the day's chests and 1 the week's. Their ids can coincide, so a reply has to
    // match in both type and id.
    EXPECT_EQ(LastSent<CmdReqGetActivityAward>()->type, 0);

    // Kept from before the claim, because a claimed chest is told by its image having another
    // material.
    const Ptr<Material> normal = first->GetNode()->Find("Image")->GetComponent<Image>()->GetMaterial();
    Receive(CmdRspGetActivityAward{.id = first->Chest()->ID, .type = 1}); // the week's chest of that id
    EXPECT_TRUE(first->GetNode()->Find("ActivityGiftAni")->ActiveSelf());
    Receive(CmdRspGetActivityAward{.id = first->Chest()->ID, .type = 0});
    Frame();
    EXPECT_FALSE(first->GetNode()->Find("ActivityGiftAni")->ActiveSelf());
    EXPECT_NE(first->GetNode()->Find("Image")->GetComponent<Image>()->GetMaterial(), normal);
}

TEST_F(DailyViewsTest, SignInGiftsAreNamedLineByLine) {
    // The lists run in parallel: entry i of types, ids and counts is one gift, and the icon
    // follows the first. In the first case type 1 id 1 gives "Energy x500", type 2 id 40 an empty
    // line and type 1 id 6 "Credits x20", hence two line breaks in a row. Gifts without a name
    // here get icon 1.
    struct Case {
        List<int> types, ids, counts;
        std::string icon, name;
    } cases[] = {
        {{1, 2, 1}, {1, 40, 6}, {500, 1, 20}, "icon/resource/1", "Energy x500\n\nCredits x20"},
        {{1}, {6}, {20}, "icon/resource/5", "Credits x20"},
        {{1}, {5}, {20}, "icon/resource/1", ""},
        {{1}, {3}, {7}, "icon/resource/3", "Crystal x7"},
        {{1}, {1}, {20000}, "icon/resource/1", "Energy x20,000"},
        {{2}, {3}, {7}, "icon/resource/1", ""},
    };
    LogInWith({});
    for (const Case& c : cases) {
        DailyAttendanceVO row;
        row.dropTypeList = c.types;
        row.dropIDList = c.ids;
        row.dropCountList = c.counts;
        EXPECT_EQ(row.iconStr(), c.icon);
        EXPECT_EQ(row.nameStr(), c.name);
    }
}

TEST_F(DailyViewsTest, TheSignInButtonSignsShowsTheGiftAndMakesWayForTheSupplyBox) {
    LogInWith({});
    // Two days are signed already, so the answer with id 3 must bring the count to 3 / 7.
    Login()->BaseInfo()->sign_in_list = {1, 2};
    EnterMainScreen();
    const std::string daily = std::string(kButtons) + "Button_Daily";
    ASSERT_TRUE(Button("Button_Daily")->IsActive());
    EXPECT_FALSE(Button("Button_PrizeBox")->ActiveSelf());
    Tap(daily);
    ASSERT_TRUE(LastSent<CmdReqSignIn>());
    // This reply sets off what is checked next: the gift window, the sign-in window and the swap
    // of the two buttons, since the new sign time falls on today.
    Receive(CmdRspSignIn{.id = 3, .sign_time = kLoginTime});
    Settle();
    EXPECT_TRUE(ShowAwardListView::HasInstance());
    const auto window = Scene::FindComponent<DailyAttendanceView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->PassedVOList().Count(), 3);
    EXPECT_FALSE(Button("Button_Daily")->ActiveSelf());
    EXPECT_TRUE(Button("Button_PrizeBox")->IsActive());
    EXPECT_EQ(DailyAttendanceView::create(), window); // the open one

    EXPECT_EQ(TextOf(window->GetNode(), "Panel/Panel/Panel/descPanel/Panel/ValueText"), "3 / 7");
    const Ref<Node> third = window->GetNode()->Find("Panel/Panel/Panel/Panel_3");
    const Ref<Node> fourth = window->GetNode()->Find("Panel/Panel/Panel/Panel_4");
    EXPECT_EQ(TextOf(third, "Panel/Text_3"), "Signed in");
    EXPECT_TRUE(third->Find("Panel/Image")->ActiveSelf());
    EXPECT_EQ(TextOf(fourth, "Panel/Text_2"), "???");
    EXPECT_EQ(TextOf(fourth, "Panel/Text_3"), "Not yet");
    EXPECT_FALSE(fourth->Find("Panel/Image")->ActiveSelf());
    // Removed so that an instance found after the empty answer could only be a new one.
    ShowAwardListView::GetInstance()->GetNode()->Destroy();
    Settle();
    Shot("daily-sign-in");

    // An answer without a day shows no gift, not the last one again.
    Receive(CmdRspSignIn{.id = 0, .sign_time = kLoginTime});
    Settle();
    EXPECT_FALSE(ShowAwardListView::HasInstance());
}

TEST_F(DailyViewsTest, TheSidePanelFollowsTheDayTheStoryAndTheGifts) {
    // Both tasks are done, so the badge shows 2: task 61 needs two, as the first test leaves it
    // open at one.
    LogInWith({Task(1, 21, 1), Task(2, 61, 2)}, 0, 0, true);
    List<Ptr<GiftInfo>> gifts;
    // More than the badge can show: 120 gifts must be capped at 99.
    for (int i = 0; i < 120; ++i) gifts.Add(Share(GiftInfo{}));
    Login()->Home()->gift = Share(DBGift{.gift_list = gifts});
    EnterMainScreen();
    EXPECT_FALSE(Button("Button_Daily")->ActiveSelf()); // signed today
    EXPECT_TRUE(Button("Button_PrizeBox")->IsActive());
    EXPECT_EQ(At(std::string(kButtons) + "Button_Task/NumPanel")->GetComponent<NumPanel>()->Value(), 2);
    const Ref<Node> gift = At(std::string(kButtons) + "Button_SystemAward");
    EXPECT_EQ(gift->Find("NumPanel")->GetComponent<NumPanel>()->Value(), 99);
    EXPECT_EQ(gift->Find("NumPanel/Text")->GetComponent<Label>()->Text(), "99");
    EXPECT_EQ(gift->GetComponent<FadeGroup>()->Alpha(), 1);
    Shot("daily-side-panel");

    Tap(std::string(kButtons) + "Button_Task");
    Settle();
    EXPECT_TRUE(Scene::Find(kWindow));

    // Before the tutorial ends the gifts wait, and during the story instance the sign-in stays hidden.
    Login()->BaseInfo()->step_list = {};
    Receive(CmdNoticeGiftAdd{});
    // The button is faded out rather than switched off, so the alpha is what tells.
    EXPECT_EQ(gift->GetComponent<FadeGroup>()->Alpha(), 0);
    EXPECT_EQ(gift->Find("NumPanel")->GetComponent<NumPanel>()->Value(), 0);
    Login()->BaseInfo()->step_list = {kTutorialOver};
    // Moves the last sign-in back to yesterday, so the story instance is the one reason left for
    // the button to stay hidden.
    Login()->BaseInfo()->sign_time = kDayStart - 5;
    Login()->Home()->instance_monster->instance_id = 1;
    // One second more than a minute, so that the panel's minute check has run with the new record.
    Pass(61);
    EXPECT_FALSE(Button("Button_Daily")->ActiveSelf());
    Login()->Home()->instance_monster->instance_id = 0;
    Pass(61); // the minute check brings it back
    EXPECT_TRUE(Button("Button_Daily")->ActiveSelf());
}

TEST_F(DailyViewsTest, TheAwardShipStandsBesideTheStationOfItsLevel) {
    LogInWith({});
    const Ref<DailyStationCanvas> ship = Node::Create("Ship")->AddComponent<DailyStationCanvas>();
    // Level 0 is given the place of level 1; the higher levels tried lie farther out and higher
    // up.
    struct Case {
        int level;
        Vec3 position;
    } cases[] = {{0, {0, 2.55f, 11.78f}}, {1, {0, 2.55f, 11.78f}}, {4, {0, 16.34f, 53.79f}}, {10, {0, 18, 70}}};
    for (const Case& c : cases) EXPECT_EQ(ship->PositionFor(c.level), c.position) << c.level;
}

} // namespace
} // namespace zen
