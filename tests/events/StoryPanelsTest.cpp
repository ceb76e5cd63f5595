/*
 * Checks the story event's text page, its ranking page and the book of past chapters, along with
 * the two pure helpers behind them, the text preview and the bracket search. The view tests start
 * from Open, which logs in, starts analytics, delivers the event list and creates the story view.
 * From there they tap nodes or call panel methods, answer as the server, and read labels and
 * recorded analytics lines. The book is created on top of that and waits for its history, a wait
 * that must end for any outcome, even when no request could be sent.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/model/PvPService.h"
#include "events/tables/StoryConfProxies.h"
#include "events/views/StoryView.h"
#include "events/views/story/PokedexView.h"
#include "events/views/story/StoryAwardPanel.h"
#include "events/views/story/StoryMainPanel.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::HasSubstr;

/// Chapter 1001 has the sections 101, 102 and 103, chapter brackets 1, 2-10 and 11-100, section brackets 1 and 2-50.
constexpr int kChapter = 1001;
// The section that Open reports as current; its ranking is the one the ranking page shows first.
constexpr int kSection = 102;
// Both bases end in a slash, so In can join them to a path by plain addition.
constexpr std::string_view kMain = "StoryView(Clone)/Panel/Panel/StoryMainPanel/";
constexpr std::string_view kRanking = "StoryView(Clone)/Panel/Panel/StoryAwardPanel/";

TEST(StoryText, APreviewCutsLongTextsAndKeepsShortOnesWhole) {
    EXPECT_EQ(StoryMainPanel::PreviewLength(1), 50);
    EXPECT_EQ(StoryMainPanel::PreviewLength(2), 100);
    // A text exactly as long as the limit stays whole; one character more and it is cut to the
    // limit, with six dots added.
    EXPECT_EQ(StoryMainPanel::Preview("abcde", 5), "abcde");
    EXPECT_EQ(StoryMainPanel::Preview("abcdef", 5), "abcde......");
    // The limit counts characters and not bytes. Each of these takes three bytes in UTF-8, so a
    // limit of 3 bytes would keep one character instead of three.
    EXPECT_EQ(StoryMainPanel::Preview("星云风暴来临", 3), "星云风......");
}

// Brackets include both their ends: ranks 2 and 10 both give index 1. A rank outside all of them,
// such as 101 or 0, gives -1.
TEST(StoryRanking, TheFirstBracketThatHoldsARankWins) {
    const List<List<int>> brackets{{1, 1}, {2, 10}, {11, 100}};
    const struct {
        int rank;
        int bracket;
    } cases[] = {{1, 0}, {2, 1}, {10, 1}, {11, 2}, {100, 2}, {101, -1}, {0, -1}};
    for (const auto& c : cases) EXPECT_EQ(StoryAwardPanel::BracketOf(brackets, c.rank), c.bracket) << c.rank;
    // Rank 4 lies in 1-5 and in 3-8 alike, and the earlier bracket is taken.
    EXPECT_EQ(StoryAwardPanel::BracketOf({{1, 5}, {3, 8}}, 4), 0);
}

class StoryPanelsTest : public ViewTest {
protected:
    // The player's event record must be filled in before LogIn hands it over. The chapter points
    // given here are the player's own total, which the ranking page shows later.
    void Open(uint64_t chapterPoints = 4200) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->game_event_info->world_event_info =
            Share(GameWorldEventInfo{.point = chapterPoints, .id = kChapter, .main_point = 1300});
        // This finished side story is the one that the book test counts at its end.
        player->home_user_data->game_event_info->sub_event_list = {5};
        LogIn(player);
        FirebaseManager::GetInstance()->Initialize();
        AnalyticsManager::GetInstance()->Initialize();
        // Emptied after login and start-up, so that Reported holds what the views send from here
        // on.
        AnalyticsRecorder::Shared().Clear();
        const auto record = Share(WorldEventInfo{.id = kChapter, .main_id = kSection, .main_point = 83'000});
        Receive(CmdRspGetEventList{.k = 1, .world_event_list = {record}, .type = 0});
        StoryView::Create(record);
        Settle();
    }
    static std::string Text(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    // False covers both a hidden node and one that does not exist, so a path used to expect false
    // must be spelled with care. Text, by contrast, needs its node to be there.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    static std::string In(std::string_view base, std::string_view path) {
        return std::string(base) + std::string(path);
    }
    static List<std::string> Reported() { return AnalyticsRecorder::Shared().Lines(AnalyticsService::Primary); }
};

TEST_F(StoryPanelsTest, ReadingTheWholeTextToItsEndIsReportedOnce) {
    Open();
    EXPECT_EQ(Text(In(kMain, "Panel_Title/Text")), "Through the Storm");
    EXPECT_FALSE(Shown(In(kMain, "Scroll View/Viewport/Content/Button")));
    // Read on during the typing: the whole text at once, and the button does not come back.
    const auto panel = At(std::string(kMain).substr(0, std::string(kMain).size() - 1))->GetComponent<StoryMainPanel>();
    panel->OnScroll({0, 0}); // not yet read: never reported
    panel->OnButtonClick();
    EXPECT_THAT(Text(In(kMain, "Scroll View/Viewport/Content/Text")), HasSubstr("must hold together."));
    // Long enough for the typing to have run out, had the click not ended it.
    Pass(10);
    EXPECT_FALSE(Shown(In(kMain, "Scroll View/Viewport/Content/Button")));
    // Halfway down does not count as read; 0 is the end of the text. The three arrivals at the end
    // that follow, with pauses of 0.1 and 0.5 seconds between them, must make one report together.
    panel->OnScroll({0, 0.5f});
    panel->OnScroll({0, 0});
    Pass(0.1);
    panel->OnScroll({0, 0});
    Pass(0.5);
    panel->OnScroll({0, 0});
    Pass(0.5);
    int reports = 0;
    // Other events may be recorded as well, so the lines are searched and not simply counted.
    for (const std::string& line : Reported()) reports += line.find("story_read") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

TEST_F(StoryPanelsTest, TheOwnLineShowsTheRankAndRewardEvenBeyondTheListedRows) {
    Open();
    Tap("StoryView(Clone)/Panel/Panel/ContentTabs/Tab_Ranking");
    Settle();
    ASSERT_TRUE(LastSent<CmdReqRankInfo>());
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->rank_num, 500);
    // Chapter: the player is 100th, still in the last bracket but not listed beyond the first 100 rows... and the
    // section ranking does not hold him at all.
    auto chapter = Share(CmdAllianceRankInfo{.rank_id = kChapter});
    for (int rank = 1; rank <= 100; ++rank) {
        // The player takes the last place, and the others get the uins 9001 to 9099. 9001 also
        // leads the section ranking.
        const int uin = rank == 100 ? GameTest::kPlayerId : 9000 + rank;
        chapter->alliance_info.Add(
            Share(CmdAllianceInfo{.alliance_id = uin, .alliance_value = 100u - rank, .rank = rank}));
    }
    const auto section = Share(CmdAllianceRankInfo{
        .rank_id = kSection, .alliance_info = {Share(CmdAllianceInfo{.alliance_id = 9001, .rank = 1})}});
    Server().Reply(CmdRspRankInfo{.alliance_rank_info = {chapter, section}});
    Settle();
    // The section brackets end at 50, and a player missing from that ranking is shown as beyond
    // them, without an award.
    EXPECT_EQ(Text(In(kRanking, "Panel/Panel_Self/Text_Rank")), ">50");
    EXPECT_FALSE(Shown(In(kRanking, "Panel/Panel_Self/Panel/Panel_Award")));
    EXPECT_TRUE(Shown(In(kRanking, "Panel/Panel_Self/Panel/Text_NoAward")));
    EXPECT_FALSE(Shown(In(kRanking, "Panel/Panel_Self/Panel/Panel_Title")));

    Tap(In(kRanking, "SimpleTab/Tab_Chapter"));
    Settle();
    // Rank 100 is the upper end of the bracket 11-100 and still earns its award.
    EXPECT_EQ(Text(In(kRanking, "Panel/Panel_Self/Text_Rank")), "100");
    // The points are those given to Open. The player's ranking row holds 100 - 100 = 0, so a label
    // filled from it would not read 4,200.
    EXPECT_EQ(Text(In(kRanking, "Panel/Panel_Self/Text_Point")), "4,200");
    EXPECT_TRUE(Shown(In(kRanking, "Panel/Panel_Self/Panel/Panel_Award")));
    EXPECT_FALSE(Shown(In(kRanking, "Panel/Panel_Self/Panel/Panel_Title"))); // somebody else leads
    const auto rows = At(In(kRanking, "Panel/Scroll View/Viewport/Content"))->GetComponent<SimpleVList>();
    EXPECT_EQ(rows->dataProvider()->Count(), 100);
    EXPECT_EQ((*rows->dataProvider())[0].To<List<Value>>().Count(), 3); // the leader's row carries the title
}

TEST_F(StoryPanelsTest, TheBookUnlocksTheReachedChaptersOnly) {
    Open();
    PokedexView::Create();
    Settle();
    ASSERT_TRUE(LastSent<CmdReqGetHistoryList>());
    EXPECT_TRUE(At("PokedexView(Clone)/Panel_Loading")->IsActive());
    // Only the second chapter was reached: nothing is chosen, and the first stays locked.
    Server().Reply(
        CmdRspGetHistoryList{.k = 1, .histroy_info = {Share(WorldHistoryInfo{.id = 1002, .main_id_list = {201}})}});
    Settle();
    EXPECT_FALSE(Shown("PokedexView(Clone)/Panel_Loading"));
    EXPECT_FALSE(PokedexView::GetInstance()->CurrentStoryChapterVO());
    const auto chapters =
        At("PokedexView(Clone)/Panel_List/Scroll View/Viewport/Content")->GetComponent<SimpleVList>()->Rows();
    // Both chapters are listed, locked or not; the lock text tells them apart.
    ASSERT_EQ(chapters.Count(), 2);
    EXPECT_TRUE(chapters[0]->GetNode()->Find("BG/Text_Lock")->IsActive());
    EXPECT_FALSE(chapters[1]->GetNode()->Find("BG/Text_Lock")->IsActive());
    Tap(chapters[1]->GetNode());
    Settle();
    // Tapping an unlocked chapter chooses it and sends the analytics event checked next.
    EXPECT_EQ(PokedexView::GetInstance()->CurrentStoryChapterVO()->ID, 1002);
    EXPECT_THAT(Reported(), testing::Contains(HasSubstr("btn_story_change")));
    // The side stories of a chapter are those the player finished.
    EXPECT_EQ(PokedexView::FinishedBranches(*StoryChapterConfProxy::GetInstance()->GetDataVOByID(kChapter)).Count(), 1);
}

TEST_F(StoryPanelsTest, ARefusedHistoryLeavesEveryChapterLocked) {
    Open();
    PokedexView::Create();
    Settle();
    // A result other than 0 is a refusal. The book must stop waiting and choose no chapter.
    Server().Reply(CmdRspGetHistoryList{}, /*result=*/1);
    Settle();
    EXPECT_FALSE(Shown("PokedexView(Clone)/Panel_Loading"));
    EXPECT_FALSE(PokedexView::GetInstance()->CurrentStoryChapterVO());
}

TEST_F(StoryPanelsTest, AHistoryThatCannotBeReadOrAskedForEndsTheWaitAsARefusal) {
    Open();
    PokedexView::Create();
    Settle();
    {
        // The block keeps the expected error to this one reply. Settle belongs inside it, so that
        // an error raised while the reply is handled still counts.
        const ExpectError unreadable("RspGetHistoryList");
        Server().Refuse(CmdID::RspGetHistoryList, 0); // success without its body
        Settle();
    }
    EXPECT_FALSE(Shown("PokedexView(Clone)/Panel_Loading"));
    EXPECT_FALSE(PokedexView::GetInstance()->CurrentStoryChapterVO());
    // The first book has to be gone before another is created, or the checks below could look at
    // the old one.
    PokedexView::GetInstance()->DestroyCanvas();
    Settle();

    // Before the events service has started, no request goes out.
    PvPService::GetInstance()->Dispose();
    // Forgets the first book's request, which Last would otherwise find and take for a new one.
    Server().Forget();
    PokedexView::Create();
    Settle();
    EXPECT_FALSE(Server().Last<CmdReqGetHistoryList>());
    // With no request sent, no reply can end the wait, so the book has to end it itself. It stays
    // open all the same.
    EXPECT_FALSE(Shown("PokedexView(Clone)/Panel_Loading"));
    EXPECT_TRUE(Scene::Find("PokedexView(Clone)"));
}

} // namespace
} // namespace zen
