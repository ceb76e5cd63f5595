/*
 * Runs the rank event's view against a scripted server and checks what its pages show and send. A
 * test logs a player in with chosen points, creates the view, lets a frame pass and then plays the
 * server: first the ranking, then the summaries that give the ranked players their names. That
 * order matters, since the summaries answer a request the view makes after the ranking has come.
 * Loading ends when both are in, and also when either is refused or no ranking is sent.
 */
#include "events/views/rank/RankEventView.h"
#include "alliance/model/CBPersonalRankInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/views/rank/RankEventListPanel.h"
#include "events/views/rank/RankEventMainPanel.h"
#include "events/views/rank/RankEventMoveView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;

// In seconds, like the event's begin time and intervals.
constexpr int kHour = 3600;
constexpr int kDay = 86'400;
constexpr int kEvent = 5001;
// The view's root node; paths below it are joined on with a slash.
constexpr std::string_view kView = "RankEventView(Clone)";

/// A rank event on the award row 1: point tiers at 100, 500 and 2000; rank tiers 1, 2-3 and 4-10.
class RankEventViewTest : public ViewTest {
protected:
    // Sets up a running event that began an hour before login and lasts three days. The player's
    // points and claimed tiers travel in the login record, while the times travel in the event
    // list, so the two messages must name the same event and instance.
    void LogInWithPoints(uint64_t points, List<int> claimed = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->game_event_info->rank_event_info = Share(GameRankEventInfo{
            .inst_id = 501, .id = kEvent, .status = 3, .point = points, .gift_list = claimed, .gift_id = 1, .type = 1});
        LogIn(player);
        Receive(CmdRspGetEventList{.k = 1,
                                   .type = 0,
                                   .rank_event_info = {Share(RankEventInfo{.inst_id = 501,
                                                                           .id = kEvent,
                                                                           .begin_time = kLoginTime - kHour,
                                                                           .total_interval = 3 * kDay,
                                                                           .end_interval = kDay,
                                                                           .status = 3,
                                                                           .gift_id = 1,
                                                                           .type = 1})}});
    }
    /// The ranking answer: the players in order, best first; then their summaries.
    void AnswerRanking(const std::vector<std::pair<int, uint64_t>>& ranked) {
        const auto ranking = Share(CmdAllianceRankInfo{.rank_id = kEvent});
        for (const auto& [uin, points] : ranked) {
            // The count is read before the row is added, so the first player gets rank 1 and the
            // order of the list alone decides the places.
            ranking->alliance_info.Add(Share(CmdAllianceInfo{
                .alliance_id = uin, .alliance_value = points, .rank = ranking->alliance_info.Count() + 1}));
        }
        Server().Reply(CmdRspRankInfo{.alliance_rank_info = {ranking}, .server_id = 9999});
        const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with the loading unfinished.
        ASSERT_TRUE(asked);
        // The id is copied from the request because the view tells its own summaries from those of
        // other views by it.
        CmdRspGetUserSimpleInfo summaries{.trans_id = asked->trans_id};
        for (const int uin : asked->uin_list) {
            summaries.user_simplet_info_list.Add(
                Share(UserSimpleInfo{.uin = uin, .name = fmt::format("Commander {}", uin), .server = 1}));
        }
        Server().Reply(summaries);
        Pass(0.5);
    }
    static Ref<RankEventView> View() { return RankEventView::View(); }
    // Takes a path below the view's root, without a leading slash.
    static std::string Text(std::string_view path) {
        return At(std::string(kView) + "/" + std::string(path))->GetComponent<Label>()->Text();
    }
};

TEST_F(RankEventViewTest, TheMainPageShowsPointsTiersAndTheRankPreview) {
    LogInWithPoints(500, {1});
    RankEventView::Create();
    Frame();
    ASSERT_TRUE(LastSent<CmdReqRankInfo>());
    EXPECT_THAT(LastSent<CmdReqRankInfo>()->rank_id, ElementsAre(kEvent));
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->server_id, 9999);
    EXPECT_TRUE(At(std::string(kView) + "/LoadingPanel")->IsActive());
    // With 500 points the player comes third, the place that the preview's last entry and the
    // carousel checks below build on.
    AnswerRanking({{7, 3000}, {8, 2500}, {GameTest::kPlayerId, 500}});
    Settle();
    EXPECT_FALSE(Scene::Find(std::string(kView) + "/LoadingPanel"));
    EXPECT_EQ(Text("panelRoot/panelMain/panelLeft/tittle/pointlb"), "500");
    // Three days less the hour already gone make 2d 23:00:00, and the time that passes during the
    // loading brings the clock under that.
    EXPECT_EQ(Text("panelRoot/panelMain/panelCenter/tittlelb/timerlb"), "2d 22:59:59");

    const auto main = At(std::string(kView) + "/panelRoot/panelMain")->GetComponent<RankEventMainPanel>();
    ASSERT_EQ(main->AwardItems().Count(), 3);
    // Tier 1 is claimed, tier 2 is reached exactly and waits, tier 3 is ahead.
    const auto glows = [&](int i) { return main->AwardItems()[i]->GetNode()->Find("ActivityGiftAni")->IsActive(); };
    EXPECT_FALSE(glows(0));
    EXPECT_TRUE(glows(1));
    EXPECT_FALSE(glows(2));
    // The second slider has come up to its tier's 500 points, while the third, whose tier needs
    // 2000, has not left its start.
    EXPECT_FLOAT_EQ(main->PersonalSliders()[1]->GetValue(), 500);
    EXPECT_FLOAT_EQ(main->PersonalSliders()[2]->GetValue(), 500); // held at its lower end
    // Filled again, the point column keeps its height.
    const Ref<Node> column = main->GetNode()->Find("panelLeft/PointColumn/personAwardRoot");
    // Kept by value from before the panel goes off and on, so a refill that added to the old
    // height would show as a difference.
    const Vec2 height = column->SizeDelta();
    main->GetNode()->SetActive(false);
    main->GetNode()->SetActive(true);
    Settle();
    EXPECT_EQ(column->SizeDelta().y, height.y);

    // The preview: the first three tiers, then the player's own place, 3rd.
    const auto preview = At(std::string(kView) + "/panelRoot/panelMain/panelRight/rankList/Viewport/Content")
                             ->GetComponent<SimpleVList>();
    std::vector<std::string> entries;
    for (const Ref<ARender>& row : preview->Rows())
        entries.push_back(row->GetNode()->Find("ranklb")->GetComponent<Label>()->Text());
    // The two "03" entries mean different things: the first is the third tier, ranks 4 to 10, and
    // the second is the player's own rank.
    EXPECT_THAT(entries, ElementsAre("01", "02", "03", "03"));
    // The first tier is chosen: the carousel shows its award with the holder of rank 1.
    const auto carousel = At(std::string(kView) + "/panelRoot/panelMain")->GetComponent<RankEventMoveView>();
    Shot("rank-main");
    // One page for each of the three rank tiers.
    EXPECT_EQ(carousel->Pages(), 3);
    EXPECT_EQ(Text("panelRoot/panelMain/panelRight/awardList/Viewport/Content/RankEventAwardRender(Clone)/itemPanel/"
                   "bottombg/userName"),
              "Commander 7");

    // Touching the waiting tier claims it.
    Tap(main->AwardItems()[1]->GetNode());
    ASSERT_TRUE(LastSent<CmdReqGetFightAward>());
    // Messages count tiers from 1 and AwardItems counts from 0, so item 1 asks for id 2.
    EXPECT_EQ(LastSent<CmdReqGetFightAward>()->id, 2);
    EXPECT_EQ(LastSent<CmdReqGetFightAward>()->type, 1);
    // The reply gives the whole list of claimed tiers, the earlier one included, and not just the
    // new one.
    Server().Reply(CmdRspGetFightAward{.inst_id = 501, .gift_list = {1, 2}, .type = 1});
    Pass(0.5);
    EXPECT_FALSE(glows(1));
}

// The player has 40 points and no row in the ranking, so his own line must be put together from
// other data than the ranking.
TEST_F(RankEventViewTest, TheRankingPageListsTheTopAndPinsTheUnrankedPlayer) {
    LogInWithPoints(40);
    RankEventView::Create();
    Frame();
    AnswerRanking({{7, 3000}, {8, 2500}, {9, 900}, {10, 800}});
    ASSERT_EQ(View()->RankList().Count(), 4);
    EXPECT_EQ(View()->MyRankInfo()->rank, CBPersonalRankInfo::kUnranked);
    // AnswerRanking writes summaries just for the uins it was asked about, so the view has to ask
    // for the player as well, although the ranking does not hold him.
    EXPECT_EQ(View()->MyRankInfo()->m_UserSimpleInfo->name, fmt::format("Commander {}", GameTest::kPlayerId));

    Settle();
    Tap(std::string(kView) + "/rankBtn");
    Settle();
    EXPECT_FALSE(Scene::Find(std::string(kView) + "/panelRoot/panelMain"));
    const auto rows =
        At(std::string(kView) + "/panelRoot/panelRankList/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    ASSERT_EQ(rows->Rows().Count(), 4);
    const auto cell = [](const Ref<ARender>& row, std::string_view path) {
        return row->GetNode()->Find(path)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(cell(rows->Rows()[0], "ranklb"), "1");
    EXPECT_EQ(cell(rows->Rows()[0], "bg/pointlb/Text"), "3,000");
    EXPECT_EQ(cell(rows->Rows()[3], "bg/namelb/Text"), "Commander 10");
    const std::string pinned = std::string(kView) + "/panelRoot/panelRankList/Scroll View/RankItemRender/";
    EXPECT_EQ(At(pinned + "ranklb")->GetComponent<Label>()->Text(), ">100");
    // These are the 40 points of the login record; no ranking row carries them.
    EXPECT_EQ(At(pinned + "bg/pointlb/Text")->GetComponent<Label>()->Text(), "40");
    EXPECT_TRUE(At(pinned + "bg/award/namelb")->IsActive()); // beyond the last tier: no reward
    Shot("rank-list");

    // The second row's rewards: ranks 2 to 3, with the previous and next tiers at hand.
    Tap(rows->Rows()[1]->GetNode()->Find("bg/award/morebtn"));
    Settle();
    const auto awards = Scene::FindComponent<ShowRankAwardView>();
    ASSERT_TRUE(awards);
    // Rank 2 falls in the tier 2-3, which is index 1 counted from 0.
    EXPECT_EQ(awards->Index(), 1);
    EXPECT_EQ(At("ShowRankAwardView(Clone)/PanleInfo/content/frameBg/toppanel/tittleLb")->GetComponent<Label>()->Text(),
              "Rewards for rank 2 - 3");
    EXPECT_TRUE(At("ShowRankAwardView(Clone)/PanleInfo/content/lastbtn")->IsActive());
    Shot("rank-awards");
    // True steps forward, here from index 1 to 2. That is the last of the three tiers, so the next
    // button goes away and a further step leaves the index alone.
    awards->OnBtnClick(true);
    EXPECT_EQ(awards->Index(), 2);
    EXPECT_FALSE(Scene::Find("ShowRankAwardView(Clone)/PanleInfo/content/nextbtn"));
    awards->OnBtnClick(true);
    EXPECT_EQ(awards->Index(), 2);

    // A tap beside the pop-up closes it; the next one is the only one.
    awards->OnBgClick();
    Settle();
    EXPECT_FALSE(Scene::FindComponent<ShowRankAwardView>(Search::All));
    Tap(rows->Rows()[1]->GetNode()->Find("bg/award/morebtn"));
    Settle();
    // A pop-up left over from the first tap would make this two.
    EXPECT_EQ(Scene::FindComponents<ShowRankAwardView>(Search::All).Count(), 1);
}

TEST_F(RankEventViewTest, APlayerWhoDropsOutOfANewerRankingIsShownUnranked) {
    LogInWithPoints(500);
    RankEventView::Create();
    Frame();
    AnswerRanking({{7, 3000}, {GameTest::kPlayerId, 500}});
    ASSERT_TRUE(View()->MyRankInfo());
    ASSERT_TRUE(View()->MyRankInfo()->m_CmdAllianceInfo);
    EXPECT_EQ(View()->MyRankInfo()->m_CmdAllianceInfo->rank, 2);
    // The second answer goes to the same view and must replace the first one completely: a row
    // kept from before would still show the player as 2nd.
    AnswerRanking({{7, 3000}, {8, 2500}});
    ASSERT_TRUE(View()->MyRankInfo());
    EXPECT_FALSE(View()->MyRankInfo()->m_CmdAllianceInfo);
    EXPECT_EQ(View()->MyRankInfo()->rank, CBPersonalRankInfo::kUnranked);
}

TEST_F(RankEventViewTest, AViewOpenedWhileTheEventIsNotOpenClosesAndAFailedSummaryAlerts) {
    LogIn();
    RankEventView::Create();
    Settle();
    EXPECT_FALSE(Scene::FindComponent<RankEventView>());

    LogInWithPoints(10);
    RankEventView::Create();
    Frame();
    // The ranking is present but has no rows. The view still asks for summaries, and the id of
    // that request is needed for the next step.
    Server().Reply(
        CmdRspRankInfo{.alliance_rank_info = {Share(CmdAllianceRankInfo{.rank_id = kEvent})}, .server_id = 9999});
    // Another view's refused summaries leave this one waiting for its own.
    Refuse(CmdID::RspGetUserSimpleInfo, 1, LastSent<CmdReqGetUserSimpleInfo>()->trans_id + 1);
    Settle();
    EXPECT_FALSE(Scene::Find("Alert(Clone)"));
    // This time the view's own request is refused, which ends the loading and raises the alert.
    Server().Refuse(CmdID::RspGetUserSimpleInfo, 1);
    Settle();
    EXPECT_TRUE(View()->isLoad());
    ASSERT_TRUE(Scene::Find("Alert(Clone)"));
}

TEST_F(RankEventViewTest, ARefusedOrEmptyRankingEndsTheLoading) {
    LogInWithPoints(10);
    for (const bool refused : {true, false}) {
        RankEventView::Create();
        Frame();
        ASSERT_TRUE(View());
        // False while the view is still waiting. It turns true when the wait is over, whether or
        // not the answer was a success.
        EXPECT_FALSE(View()->isLoad());
        if (refused) {
            Server().Refuse(CmdID::RspRankInfo, 1);
        } else {
            // Unlike a ranking without rows, which still leads to a request for summaries, a reply
            // with no ranking at all ends the loading by itself.
            Server().Reply(CmdRspRankInfo{.server_id = 9999});
        }
        Settle();
        EXPECT_TRUE(View()->isLoad()) << refused;
        EXPECT_FALSE(Scene::Find(std::string(kView) + "/LoadingPanel"));
        // The view is removed and the scene settled so that the second pass starts with a view of
        // its own.
        View()->Destroy();
        Settle();
    }
}

} // namespace
} // namespace zen
