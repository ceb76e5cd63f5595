/*
 * Tests the mission event window from its pure helpers up to the running view. The helpers split a
 * task chain into finished and open tasks and grade the finds of a draw. The view tests log in
 * with one event of a chosen age, open the window, then let time pass, tap nodes or feed server
 * replies and read labels and node states by path. The phase lengths below must agree with the
 * event's table row, because ages and expected countdowns are computed from them.
 */
#include "events/views/mission/MissionEventView.h"
#include "engine/ui/Label.h"
#include "events/model/MissionEventService.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/mission/MissionEventGetAwardPanel.h"
#include "events/views/mission/MissionEventMissionPanel.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

// Serves as both the eventId and the event_type of the player's record.
constexpr int kEvent = 1;
/// Row 1 of gradeevent_c: a week of tasks, a day to spend, 100 points a draw, explore grades at 5, 15 and 30.
constexpr int kTaskPhase = 604'800;
constexpr int kClosingPhase = 86'400;
constexpr std::string_view kView = "MissionEventView(Clone)";

// Every task made here shares Type 1, so a list of them forms a single chain. The default level of
// 1 keeps a task unlocked for the player levels used below.
Ptr<MissionEventTaskVO> Task(int id, int point, int level = 1) {
    const auto task = New<MissionEventTaskVO>();
    task->ID = id;
    task->Type = 1;
    task->Point = point;
    task->StartLevel = level;
    return task;
}

struct Split {
    std::vector<std::pair<int, int>> finished; ///< task, progress shown
    std::vector<std::pair<int, int>> open;
};

// Flattens both result lists into pairs of task id and shown progress, so a whole split can be
// compared at once.
Split SplitOf(const List<Ptr<MissionEventTaskVO>>& rows, int progress, int level) {
    List<Ptr<ReachMarkMissionRecord>> finished, open;
    MissionEventMissionPanel::SplitChain(rows, progress, level, finished, open);
    Split split;
    for (const auto& task : finished) split.finished.emplace_back(task->missionId, task->mission_value);
    for (const auto& task : open) split.open.emplace_back(task->missionId, task->mission_value);
    return split;
}

TEST(MissionEventTasks, AChainShowsItsReachedTasksAndAtMostOneOpenOne) {
    using Pairs = std::vector<std::pair<int, int>>;
    // The tasks are passed out of order, yet the result runs 1, 2, 3. With a progress of 20,
    // targets 10 and 20 are reached and show their own target, while task 3 shows the actual 20.
    const List<Ptr<MissionEventTaskVO>> chain{Task(3, 30), Task(1, 10), Task(2, 20)};
    Split split = SplitOf(chain, 20, 10);
    EXPECT_EQ(split.finished, (Pairs{{1, 10}, {2, 20}}));
    EXPECT_EQ(split.open, (Pairs{{3, 20}}));
    // Above the player's level: the first open task hides the rest of its chain...
    split = SplitOf({Task(1, 10, 9), Task(2, 20)}, 5, 5);
    EXPECT_TRUE(split.finished.empty() && split.open.empty());
    // ...while a reached task above it is left out and the later ones still count.
    split = SplitOf({Task(1, 10, 9), Task(2, 20), Task(3, 30)}, 25, 5);
    // A progress of 25 reaches tasks 1 and 2, but task 1 asks for level 9 and the player has 5, so
    // just task 2 is listed as finished.
    EXPECT_EQ(split.finished, (Pairs{{2, 20}}));
    EXPECT_EQ(split.open, (Pairs{{3, 25}}));
    // Meeting the last target exactly finishes the chain and leaves nothing open.
    split = SplitOf(chain, 30, 10);
    EXPECT_EQ(split.finished.size(), 3u);
    EXPECT_TRUE(split.open.empty());
}

TEST(MissionEventDrawResult, CountsRaiseTheRankAndShortenPastTenThousand) {
    // Each grade reached adds one to the row's quality: with quality 2, a count of 49 passes only
    // the 10 and gives 3, while 50 gives 4. Past the third grade the rank stays at 5.
    const auto row = New<MissionEventGetAwardVO>();
    row->Quality = 2;
    row->DropGrade1 = 10;
    row->DropGrade2 = 50;
    row->DropGrade3 = 100;
    const struct {
        int count;
        int rank;
    } cases[] = {{5, 2}, {10, 3}, {49, 3}, {50, 4}, {100, 5}, {5000, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(MissionEventGetAwardRender::GetRank(row, AwardInfo{.param = c.count}), c.rank) << c.count;
    // Without a row the rank is 1, however large the count.
    EXPECT_EQ(MissionEventGetAwardRender::GetRank(nullptr, AwardInfo{.param = 500}), 1);
    EXPECT_EQ(MissionEventGetAwardRender::GetAwardValue(9999), "x9,999");
    EXPECT_EQ(MissionEventGetAwardRender::GetAwardValue(10000), "x10.0K");
    // Rank 6 lies above the highest rank the grades give here and falls back to white.
    EXPECT_EQ(MissionEventGetAwardRender::GetCriticalColorByRank(6), Color::White());
}

/// The player holds one mission event that began `age` seconds before the login.
class MissionEventViewTest : public ViewTest {
protected:
    void LogInWithEvent(int64_t age, int points, int draws = 0) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_reach_mark = Share(DBReachMark{
            .reach_mark_record = {Share(CmdReachMarkRecord{.eventId = kEvent,
                                                           .begin_time = static_cast<uint32_t>(kLoginTime - age),
                                                           .accumulate = points,
                                                           .take_prize_times = draws,
                                                           .reset_time = kLoginTime,
                                                           .event_type = 1})}});
        LogIn(player);
    }
    Ref<MissionEventView> Open() {
        // The view is created from the record in the login data, so LogInWithEvent has to run
        // before this.
        const auto record = MissionEventService::GetInstance()->FindRecord(kEvent);
        const Ref<MissionEventView> view = MissionEventView::Creat(record);
        Settle();
        return view;
    }
    static std::string Text(std::string_view path) {
        return At(std::string(kView) + "/" + std::string(path))->GetComponent<Label>()->Text();
    }
    // A missing node and a hidden one both count as not shown, so a negative check also holds for
    // a path that matches nothing.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(std::string(kView) + "/" + std::string(path));
        return node && node->IsActive();
    }
};

TEST_F(MissionEventViewTest, ThePhaseCountdownMovesIntoTheClosingPhase) {
    // An age of exactly the task phase is its last second: the countdown reads zero and the task
    // button is still there. One second later 86,399 seconds of the closing phase remain, shown as
    // 23:59:59.
    LogInWithEvent(kTaskPhase, 0);
    Open();
    EXPECT_EQ(Text("despanel/timelb"), "Tasks open <size=24>00:00</size>");
    EXPECT_TRUE(Shown("panel/mainpanel/missionbtn"));
    Pass(1);
    EXPECT_EQ(Text("despanel/timelb"), "Explore phase <size=24>23:59:59</size>");
    EXPECT_FALSE(Shown("panel/mainpanel/missionbtn"));
}

TEST_F(MissionEventViewTest, TheViewClosesWhenTheClosingPhaseRunsOut) {
    // Two seconds of the closing phase are left, and the three that pass below carry the open view
    // beyond its end.
    LogInWithEvent(kTaskPhase + kClosingPhase - 2, 0);
    Open();
    EXPECT_TRUE(MissionEventView::View());
    Pass(3);
    EXPECT_FALSE(MissionEventView::View());
}

TEST_F(MissionEventViewTest, ExploringWithoutPointsSendsThePlayerToTheTasks) {
    // One point short of the price of 100. The button shows the price, not the balance, and four
    // draws stand against the first explore grade at 5.
    LogInWithEvent(3600, 99, 4);
    Open();
    EXPECT_EQ(Text("panel/mainpanel/explorebtn/pointnumlb"), "100");
    EXPECT_THAT(Text("panel/mainpanel/awardpanel/panel/awardinfopanel/gettipslb"), testing::HasSubstr(">(4/5)<"));
    Tap(std::string(kView) + "/panel/mainpanel/explorebtn");
    Settle();
    // The balance is checked before sending, so the server gets no request for a draw the player
    // cannot pay.
    EXPECT_FALSE(LastSent<CmdReqReachMarkTakePrize>());
    EXPECT_EQ(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<Label>()->Text(),
              "Not enough points to explore. Complete tasks to earn more.");
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_TRUE(Shown("panel/missionpanel"));
    EXPECT_FALSE(Shown("panel/mainpanel"));
}

TEST_F(MissionEventViewTest, ADrawShowsItsFindsAndALuckyOneStrikes) {
    LogInWithEvent(3600, 250, 4);
    Open();
    Tap(std::string(kView) + "/panel/mainpanel/explorebtn");
    ASSERT_TRUE(LastSent<CmdReqReachMarkTakePrize>());
    EXPECT_EQ(LastSent<CmdReqReachMarkTakePrize>()->event_id, kEvent);
    // The mask goes up with the request and stays until the finds have been closed.
    EXPECT_TRUE(Shown("panel/mainpanel/mask"));
    Server().Reply(
        CmdRspReachMarkTakePrize{.eventId = kEvent,
                                 .accumulate = 150,
                                 .award_info = {Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 3000})},
                                 .multiple = 3});
    // Gives the draw's animation time to finish before the cell is inspected.
    Pass(4);
    const std::string cell = "panel/mainpanel/getawardpanel/list/Window/Cells/MissionEventGetAwardRender(Clone)/";
    EXPECT_TRUE(Shown(cell + "Popup_window_baoji_ceshi_02"));
    // The multiple of 3 triggers the strike effect but does not scale the number: the 3000 of the
    // reply is shown as it came.
    EXPECT_EQ(Text(cell + "numlb"), "x3,000");
    EXPECT_EQ(Text("panel/mainpanel/pointpanel/tittlelb/numlb"), "150");
    Tap(std::string(kView) + "/panel/mainpanel/getawardpanel/list");
    Settle();
    EXPECT_FALSE(Shown("panel/mainpanel/getawardpanel"));
    EXPECT_FALSE(Shown("panel/mainpanel/mask"));
    EXPECT_TRUE(Shown("panel/mainpanel/awardpanel"));
}

TEST_F(MissionEventViewTest, OnlyTheDeletionOfItsOwnEventClosesTheView) {
    LogInWithEvent(3600, 0);
    Open();
    // The service announces deletions of other events too, so the view has to compare the id
    // itself.
    Receive(CmdRspReachMarkDeleteEvent{.event_id = kEvent + 1});
    Settle();
    EXPECT_TRUE(MissionEventView::View());
    Receive(CmdRspReachMarkDeleteEvent{.event_id = kEvent});
    Settle();
    EXPECT_FALSE(MissionEventView::View());
}

TEST_F(MissionEventViewTest, TheBadgeLightsWhileAnOpenEventCanDraw) {
    LogInWithEvent(3600, 100);
    // The qualifier is needed because the fixture's own Open hides the one inherited from
    // ViewTest. The dot starts inactive, so seeing it lit proves that the renderer switched it on.
    const Ref<Node> badge = ViewTest::Open(
        "Badge", R"(<Node><MissionEventEventPanelRender hotPoint="Dot"/><Node name="Dot" active="false"/></Node>)");
    Settle();
    EXPECT_TRUE(badge->Find("Dot")->ActiveSelf());
    // At 100 points the player can pay for one draw; the reply's balance of 99 must put the dot
    // out without reopening the view.
    Receive(CmdRspReachMarkTakePrize{.eventId = kEvent, .accumulate = 99});
    Settle();
    EXPECT_FALSE(badge->Find("Dot")->ActiveSelf());
}

} // namespace
} // namespace zen
