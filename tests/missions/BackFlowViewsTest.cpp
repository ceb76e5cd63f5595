/*
 * Checks the views for a returning player: the large mission view, the typed guide with its gift,
 * and the manager that dims the ambient light. LogInOnDay builds the return record and enters the
 * main screen, and the view under test is created after that because it reads the record. Tests
 * then tap nodes or call handlers, answer as the server through Receive, and let time run with
 * Frame, Pass or Settle. Tests of the large view set the server type before logging in.
 */
#include "engine/render/Environment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "items/awards/ShowAwardListView.h"
#include "missions/model/BackFlowService.h"
#include "missions/tables/BackFlowConfProxy.h"
#include "missions/views/backflow/BackFlowGuidView.h"
#include "missions/views/backflow/BackFlowLargeView.h"
#include "startup/Configuration.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kMissions = "BackFlowLargeView(Clone)/Panel/Panel/Panel/Panel/Panel";

Ptr<DBMissionValueReward> Progress(int id, int value) {
    return Share(DBMissionValueReward{.mission_id = id, .mission_value = value});
}

class BackFlowViewsTest : public ViewTest {
protected:
    // Day 0 stands for a player without a running programme. The progress list holds a value for
    // each mission, claimed holds the ids whose reward was taken, and moved fills
    // have_change_cloud, which decides whether the move button shows. The service is fetched
    // before LogIn so that it exists when the record arrives.
    void LogInOnDay(int day, List<Ptr<DBMissionValueReward>> progress = {}, List<int> claimed = {}, int moved = 0) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = 3;
        player->home_user_data->player_return_mission =
            Share(DBPlayerReturnMissionInfo{.mission_day = day,
                                            .init_mission_day = kLoginTime,
                                            .take_prize_mission_ids = std::move(claimed),
                                            .player_return_mission_info = std::move(progress),
                                            .have_change_cloud = moved});
        BackFlowService::GetInstance();
        LogIn(player);
        EnterMainScreen();
    }
    static List<Ref<ARender>> Missions() { return At(kMissions)->GetComponent<SimpleVList>()->Rows(); }
    static int IdOf(const Ref<ARender>& row) { return row->data().As<BackFlowMissionVO>()->ID; }
    // The width tells an open row from a closed one: the open row has the view's OpenWidth, the
    // others kClosedWidth.
    static float WidthOf(const Ref<ARender>& row) { return row->GetComponent<LayoutItem>()->PreferredWidth(); }
};

TEST_F(BackFlowViewsTest, TheDayOpensWithTheWaitingRewardFirstAndOneMissionOpen) {
    Configuration::SetServerType(1);
    // Day 1: 101 is claimed, 103 is done and waits, 102 is not done.
    LogInOnDay(1, {Progress(101, 1), Progress(103, 1)}, {101});
    const Ref<BackFlowLargeView> view = BackFlowLargeView::Create();
    Settle();
    const List<Ref<ARender>> rows = Missions();
    ASSERT_EQ(rows.Count(), 3);
    // The order goes by state and not by id: a reward that waits comes first, then the unfinished
    // mission, then the claimed one.
    EXPECT_EQ(IdOf(rows[0]), 103);
    EXPECT_EQ(IdOf(rows[1]), 102);
    EXPECT_EQ(IdOf(rows[2]), 101);
    EXPECT_EQ(WidthOf(rows[0]), view->OpenWidth());
    EXPECT_EQ(WidthOf(rows[1]), BackFlowLargeView::kClosedWidth);
    const Ref<Node> waiting = rows[0]->GetNode();
    EXPECT_TRUE(waiting->Find("Panel_Info/Button_Get")->ActiveSelf());
    EXPECT_FALSE(waiting->Find("Panel_Info/Button_Goto")->ActiveSelf());
    EXPECT_EQ(waiting->Find("Panel_Info/Text_Progress")->GetComponent<Label>()->Text(), "Progress: 1/1");
    // The button shows because have_change_cloud is 0 here; a later test sets it to 1 and finds
    // the button hidden.
    EXPECT_TRUE(view->GetNode()->Find("Panel/Panel/Panel/Button_Move")->ActiveSelf());
    Shot("backflow-large");

    // Choosing another mission animates; a tap meanwhile is ignored.
    Tap(rows[1]->GetNode()->Find("Panel"));
    // The flag is asked of the class and not of a row, so one running animation blocks taps on the
    // other rows as well. The tap on 101 below is therefore lost, and 102 is still the selected
    // mission after Settle.
    EXPECT_TRUE(BackFlowLargeMissionRender::IsAnimating());
    Tap(rows[2]->GetNode()->Find("Panel"));
    Settle();
    EXPECT_EQ(view->SelectedMission()->ID, 102);
    EXPECT_EQ(WidthOf(rows[1]), view->OpenWidth());
    EXPECT_EQ(WidthOf(rows[0]), BackFlowLargeView::kClosedWidth);
    EXPECT_TRUE(rows[1]->GetNode()->Find("Panel_Info/Button_Goto")->ActiveSelf()); // today's, with a target

    // Claiming the day's last reward shows the done banner.
    Tap(rows[0]->GetNode()->Find("Panel"));
    Settle();
    // Row 103 was closed when 102 was chosen, so it had to be opened again before its button is
    // tapped.
    Tap(waiting->Find("Panel_Info/Button_Get"));
    ASSERT_TRUE(LastSent<CmdReqPlayerReturnReward>());
    EXPECT_EQ(LastSent<CmdReqPlayerReturnReward>()->mission_id, 103);
    Receive(CmdRspPlayReturnMissionReward{.mission_id = 103});
    Frame();
    EXPECT_FALSE(view->GetNode()->Find("Panel/Panel/Panel/Panel/Panel_DoneAward")->ActiveSelf()); // 102 is left
    EXPECT_EQ(waiting->Find("Panel_Info/Button_Get/Text")->GetComponent<Label>()->Text(), "Received");
    // Progress for 102 is written straight into the login record, since no message brings it in
    // this test. With the reply that follows, 101, 102 and 103 are all claimed, which is what
    // brings up the banner.
    Login()->Home()->player_return_mission->player_return_mission_info.Add(Progress(102, 1));
    Receive(CmdRspPlayReturnMissionReward{.mission_id = 102});
    Frame();
    EXPECT_TRUE(view->GetNode()->Find("Panel/Panel/Panel/Panel/Panel_DoneAward")->ActiveSelf());
    // A result of 1 without a body is a refusal, and the view answers it with an alert.
    Receive(MakeEnvelope(CmdID::RspPlayReturnMissionReward, 1));
    Settle();
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

TEST_F(BackFlowViewsTest, ARefusedClaimLeavesTheRowUsableWithOneAlert) {
    Configuration::SetServerType(1);
    LogInOnDay(1, {Progress(103, 1)});
    const Ref<BackFlowLargeView> view = BackFlowLargeView::Create();
    Settle();
    const Ref<Node> waiting = Missions()[0]->GetNode();
    // With 103 as the only mission that has progress, its reward waits and the row leads the list,
    // so the node taken above belongs to it.
    ASSERT_EQ(IdOf(Missions()[0]), 103);
    Tap(waiting->Find("Panel_Info/Button_Get"));
    Receive(MakeEnvelope(CmdID::RspPlayReturnMissionReward, 1));
    Settle();
    // The exact count matters: a second handler that also reported the refusal would show up as
    // two alerts.
    EXPECT_EQ(Scene::FindComponents<Alert>().Count(), 1);
    // The button has to work again after the refusal, or the player could not retry the claim.
    EXPECT_TRUE(waiting->Find("Panel_Info/Button_Get")->GetComponent<Button>()->Interactable());
}

TEST_F(BackFlowViewsTest, TheLastDayOffersNoNextDay) {
    Configuration::SetServerType(1);
    LogInOnDay(1);
    const Ref<BackFlowLargeView> view = BackFlowLargeView::Create();
    Settle();
    const Ref<Button> next = view->GetNode()->Find("Panel/Panel/Panel/Button_NextDay")->GetComponent<Button>();
    int days = 1;
    // The limit of 100 ends the loop even if the button never turns off; the check after the loop
    // would then fail instead of the test hanging.
    while (next->Interactable() && days < 100) {
        view->OnClickNextDayBtnClick();
        Frame();
        ++days;
    }
    // Proves that the button worked at least once, so the loop did not pass by being skipped.
    EXPECT_GT(days, 1);
    EXPECT_FALSE(next->Interactable());
    view->OnClickNextDayBtnClick(); // nothing to go to, and nothing raised
}

TEST_F(BackFlowViewsTest, WithoutAProgrammeNoDayShowsAndTheMoveStaysHidden) {
    Configuration::SetServerType(1);
    LogInOnDay(0, {}, {}, 0);
    const Ref<BackFlowLargeView> view = BackFlowLargeView::Create();
    Settle();
    // Day 0 matches no day, so the view holds a null day and an empty mission list.
    EXPECT_FALSE(view->ShownDay());
    EXPECT_TRUE(Missions().Empty());
    // The first view is destroyed and settled before the record changes, so that the next Create
    // builds a new view from the new values.
    view->GetNode()->Destroy();
    Settle();
    Login()->Home()->player_return_mission->mission_day = 2;
    Login()->Home()->player_return_mission->have_change_cloud = 1;
    const Ref<BackFlowLargeView> moved = BackFlowLargeView::Create();
    Settle();
    EXPECT_EQ(moved->ShownDay()->ID, 2);
    EXPECT_FALSE(moved->GetNode()->Find("Panel/Panel/Panel/Button_Move")->ActiveSelf());
    moved->OnClickNextDayBtnClick();
    Settle();
    // The view opened on day 2, the record's mission_day, and one step forward shows day 3.
    EXPECT_EQ(moved->ShownDay()->ID, 3);
}

TEST_F(BackFlowViewsTest, TheGuideTypesTwoLinesAndWaitsForTheGiftAfterTheLast) {
    LogInOnDay(0);
    const Ref<BackFlowGuidView> guide = BackFlowGuidView::Create();
    Frame();
    // TakeSent hands over all that was sent so far, so the check looks for the gift request among
    // other commands and does not expect it to be alone.
    const std::vector<CmdID> sent = TakeSent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), CmdID::ReqUserRefluxAward), sent.end());
    // The guide starts at step 0 while the first line is being typed. OnNext completes that line
    // and moves to step 1, where the guide waits for the player.
    EXPECT_EQ(guide->Step(), 0);
    EXPECT_FALSE(guide->CanOperation()); // typing
    guide->OnNext();                     // finishes the line at once
    EXPECT_EQ(guide->Step(), 1);
    EXPECT_TRUE(guide->CanOperation());
    EXPECT_EQ(guide->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text(),
              "Commander, you are back! The station has been running on reserve power while you were away.");
    Pass(1);
    EXPECT_TRUE(MainMenuView::IsHide());
    EXPECT_TRUE(QuickHintView::IsHide());
    Shot("backflow-guide");
    // The gift comes early and is held.
    Receive(CmdRspUserReflux{.award_info = {Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 30000})}});
    Frame();
    // The gift alone does not close the guide, because the second line has not been shown yet.
    EXPECT_TRUE(guide);
    Tap("BackFlowGuidView(Clone)/Tap"); // the light comes back
    EXPECT_FALSE(guide->CanOperation());
    guide->OnNext(); // no effect while the light fades in
    Pass(2.5);
    // Time alone brings the guide here: the OnNext during the fade changed nothing, and 2.5
    // seconds cover both the fade and the typing of the second line.
    EXPECT_EQ(guide->Step(), 3);
    guide->OnNext();
    Settle();
    // The last OnNext closes the guide only because the gift is already there; the award list
    // opens in its place and the main menu returns.
    EXPECT_FALSE(guide);
    EXPECT_TRUE(ShowAwardListView::HasInstance());
    EXPECT_TRUE(BackFlowService::GetInstance()->IsGuidOver());
    EXPECT_FALSE(MainMenuView::IsHide());
}

TEST_F(BackFlowViewsTest, ARefusedOrEmptyAnswerClosesTheGuideAtOnce) {
    LogInOnDay(0);
    // Result 1 is a refusal and 0 is success, but neither envelope has a body. Each pass must
    // close its guide, since the next one creates another.
    for (const int result : {1, 0}) {
        const Ref<BackFlowGuidView> guide = BackFlowGuidView::Create();
        Frame();
        Receive(MakeEnvelope(CmdID::RspUserRefluxAward, result)); // refused, or accepted without a body
        Settle();
        EXPECT_FALSE(guide) << result;
        EXPECT_FALSE(ShowAwardListView::HasInstance());
    }
}

TEST_F(BackFlowViewsTest, AGiftWithoutAwardsEndsTheGuideWithoutAList) {
    LogInOnDay(0);
    const Ref<BackFlowGuidView> guide = BackFlowGuidView::Create();
    Frame();
    // Unlike an answer without a body, this one has a body with an empty award list. The guide
    // then plays both lines to the end and merely skips the award list.
    Receive(CmdRspUserReflux{});
    guide->OnNext();
    Tap("BackFlowGuidView(Clone)/Tap");
    Pass(2.5);
    guide->OnNext();
    Settle();
    EXPECT_FALSE(guide);
    EXPECT_FALSE(ShowAwardListView::HasInstance());
    EXPECT_FALSE(MainMenuView::IsHide());
}

TEST_F(BackFlowViewsTest, TheLightGoesOffAndFadesBackIn) {
    LogInOnDay(0);
    const Ref<BackFlowManager> manager = Node::Create("Manager")->AddComponent<BackFlowManager>();
    // The colour is set before CloseLight because the fade must return to exactly this value at
    // the end.
    Environment::SetAmbient(Color(0.5f, 0.5f, 0.5f, 1));
    manager->CloseLight();
    EXPECT_EQ(Environment::Ambient(), manager->offEnvironmentColor);
    bool done = false;
    manager->ShowLight({[&done] { done = true; }});
    Pass(1);
    // The callback marks the end of the fade and not its start: it has not run after 1 second, but
    // it has after 2.2.
    EXPECT_FALSE(done);
    Pass(1.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Environment::Ambient(), Color(0.5f, 0.5f, 0.5f, 1));
}

} // namespace
} // namespace zen
