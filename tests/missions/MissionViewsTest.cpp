/*
 * Exercises the mission panel on the main screen, the mission list and the details window, from
 * login record to tap, request and reply. The panel's button claims a waiting reward or else opens
 * the list, and claimed awards fly out from a few anchors while the rest queue. Replies are given
 * by hand through the test server, so a claim can be held open on purpose.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "missions/views/MissionPanel.h"
#include "missions/views/MissionView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPanel = "QuickHintView/SpecificPanel/StationPanel/Button_Mission";

class MissionViewsTest : public ViewTest {
protected:
    void LogInWith(int active, List<int> got = {}, List<int> done = {}) {
        // The mission lists are generated right after login, before a screen opens, because the
        // panel and the windows read them from the service.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->mission_info = Share(DBMissionData{
            .base_complete_mission = std::move(done), .base_got_mission = std::move(got), .active_mission = active});
        LogIn(player);
        MissionService::GetInstance()->GenerateMissionList();
    }

    static std::string Objective() {
        return At(std::string(kPanel) + "/Panel/UI_Newbie_Task_Prompt/UI_Newbie_Task_Prompt_text")
            ->GetComponent<Label>()
            ->Text();
    }
    static Ref<MissionPanel> Panel() { return At(kPanel)->GetComponent<MissionPanel>(); }
    static int Flying() {
        // Counts the children of the anchors, since an award in flight hangs below one of them.
        int live = 0;
        for (const Ptr<Node>& anchor : At(std::string(kPanel) + "/Anchors")->Children()) live += anchor->ChildCount();
        return live;
    }
};

TEST_F(MissionViewsTest, ThePanelShowsTheTrackedGoalAndOpensTheListWhenNothingWaits) {
    LogInWith(1001);
    EnterMainScreen();
    EXPECT_EQ(Objective(), "Build a Shipyard");
    Shot("mission-panel");
    Tap(std::string(kPanel) + "/Button");
    Settle();
    ASSERT_TRUE(Scene::FindComponent<MissionView>());
    Shot("mission-list");
}

TEST_F(MissionViewsTest, AWaitingRewardIsClaimedWithOneTouchAndFliesOutAnchorByAnchor) {
    // Goal 1001 is finished but unclaimed, so the button claims instead of opening the list.
    LogInWith(0, {}, {1001});
    EnterMainScreen();
    EXPECT_TRUE(At(std::string(kPanel) + "/Panel/UI_Newbie_Task_complete")->IsActive());
    Shot("mission-panel-ready");
    Tap(std::string(kPanel) + "/Button");
    ASSERT_TRUE(LastSent<CmdReqMissionGift>());
    EXPECT_EQ(LastSent<CmdReqMissionGift>()->inst_id, 1001);
    Tap(std::string(kPanel) + "/Button"); // the claim is still out
    // The server has not answered yet, so the second tap must not send the claim again.
    EXPECT_EQ(Server().All<CmdReqMissionGift>().Count(), 1);

    List<Ptr<AwardInfo>> awards;
    for (int i = 0; i < 6; ++i)
        awards.Add(Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 100 * (i + 1)}));
    Server().Reply(CmdRspMissionGift{.inst_id = 1001, .award_list = awards});
    Pass(0.5);
    // The six awards are split here: four in the air and two waiting for a free place.
    EXPECT_EQ(Flying(), 4);
    EXPECT_EQ(Panel()->WaitingAwards(), 2);
    Pass(2);
    EXPECT_EQ(Panel()->WaitingAwards(), 0);
    // Just an upper bound, as the last two may still be on their way or have landed.
    EXPECT_LE(Flying(), 2);
}

TEST_F(MissionViewsTest, RewardsLeftWhenThePanelWasSwitchedOffFlyOnWhenItReturns) {
    LogInWith(0, {}, {1001});
    EnterMainScreen();
    Tap(std::string(kPanel) + "/Button");
    List<Ptr<AwardInfo>> awards;
    for (int i = 0; i < 6; ++i) awards.Add(Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 100}));
    Server().Reply(CmdRspMissionGift{.inst_id = 1001, .award_list = awards});
    Pass(0.5);
    // The node is held on to, so it can be switched on again later. It goes off while awards still
    // wait, as the split after half a second in the test above shows.
    const Ref<Node> panel = At(kPanel);
    panel->SetActive(false);
    Pass(3);
    panel->SetActive(true);
    Pass(3);
    EXPECT_EQ(Panel()->WaitingAwards(), 0);
    // With the queue empty and nothing left to claim, the button must open the list again; a claim
    // left hanging would block it.
    Tap(std::string(kPanel) + "/Button");
    Settle();
    EXPECT_TRUE(Scene::FindComponent<MissionView>()) << "the button works again";
}

TEST_F(MissionViewsTest, WhileTrackingIsAskedThePanelShowsTheGoalItWillTrack) {
    // Two goals open at once, the lessons' order running against the table's.
    const List<Ptr<MissionVO>> rows = MissionConfProxy::GetInstance()->GetDataVOList();
    // These edits must precede LogInWith, which builds the lists from them. Without prerequisites
    // the second goal opens beside the first, and its lower TutoIndex, 1 against 2, puts it ahead
    // for tracking.
    rows[1]->PreMissionList.Clear();
    rows[0]->TutoIndex = 2;
    rows[1]->TutoIndex = 1;
    LogInWith(0);
    const auto missions = MissionService::GetInstance();
    ASSERT_GE(missions->ActiveMissionList().Count(), 2);
    // Guards the setup: if both orders gave the same goal, the last check could not tell which one
    // the panel follows.
    ASSERT_NE(missions->FirstToTrack(), missions->ActiveMissionList().First());
    EnterMainScreen();
    // No reply was given to the tracking request, so the text must come from FirstToTrack.
    EXPECT_EQ(Objective(), missions->FirstToTrack()->FuncDesc);
}

TEST_F(MissionViewsTest, TheListShowsOneRowOfEachKindWithTheClaimableOneFirst) {
    LogInWith(0, {1001, 1002}, {1003});
    MissionView::Create();
    Settle();
    const auto rows = At("MissionView(Clone)/Panel/Panel/Scroll View/Viewport/Content/Panel_Other")
                          ->GetComponent<SimpleVList>()
                          ->dataProvider();
    ASSERT_TRUE(rows);
    List<int> ids;
    for (const Value& row : *rows) ids.Add(row.As<MissionVO>()->ID);
    // 1003 and 1005 are both building goals: only the claimable one shows.
    EXPECT_EQ(ids.First(), 1003);
    EXPECT_FALSE(ids.Contains(1005));
    EXPECT_FALSE(Scene::Find("MissionView(Clone)/Panel/Panel/Panel_Empty"));
    // The first row is the claimable 1003, which the request further down confirms.
    Tap("Panel_Other/MissionRender(Clone)/Panel/Panel/Text_Name");
    Settle();
    ASSERT_TRUE(Scene::Find("MissionInfoView(Clone)"));
    EXPECT_TRUE(Scene::Find("MissionInfoView(Clone)/Panel/Panel/Button")); // the claim, as 1003 is done
    Tap("MissionInfoView(Clone)/Panel/Panel/Button");
    EXPECT_EQ(LastSent<CmdReqMissionGift>()->inst_id, 1003);
    Server().Reply(CmdRspMissionGift{.inst_id = 1003});
    Settle();
    EXPECT_FALSE(Scene::Find("MissionInfoView(Clone)"));
}

TEST_F(MissionViewsTest, TheDetailsOfTheTrackedGoalSwitchTrackingOff) {
    LogInWith(1001);
    MissionInfoView::Create(MissionService::GetInstance()->CurrentMission());
    Settle();
    const Ref<Toggle> toggle = At("MissionInfoView(Clone)/Panel/Panel/Panel_T/Toggle")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    // Setting the toggle to its first state must not count as a switch by the player, so no
    // request may go out on opening.
    EXPECT_FALSE(LastSent<CmdReqActiveMission>());
    Shot("mission-details");
    Tap("MissionInfoView(Clone)/Panel/Panel/Panel_T/Toggle");
    ASSERT_TRUE(LastSent<CmdReqActiveMission>());
    // Switching off sends -1 with revert 1, the pair the service keeps as "tracking off".
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->inst_id, -1);
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->revert, 1);
}

TEST(MissionPanelRules, LongObjectivesAreCutAndTheStageTintsTheLight) {
    // Twenty characters still fit; the twenty-first makes the text its first twenty plus three
    // dots.
    EXPECT_EQ(MissionPanelTextEffect::Shortened("12345678901234567890"), "12345678901234567890");
    EXPECT_EQ(MissionPanelTextEffect::Shortened("123456789012345678901"), "12345678901234567890...");
    // The tint runs evenly from stage 0 to 14. Stage 7 is halfway: green is 231 / 2 = 115.5, cut
    // to 115, and blue is 206 / 2 = 103.
    EXPECT_EQ(MissionPanel::StageColor(0), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(MissionPanel::StageColor(7), Color::FromBytes(255, 115, 103));
    EXPECT_EQ(MissionPanel::StageColor(14), Color::FromBytes(255, 231, 206));
}

} // namespace
} // namespace zen
