/*
 * Covers the server war and the alliance event: the static rules for buff stacks, row states, rank
 * texts and countdowns, then the views that show them. The stage of a war or event reaches the
 * code under test through a received event list, so tests send that list before they ask a rule
 * that depends on the stage or open a war page. The page tests then play the server's part,
 * answering or refusing the page's requests and checking what it shows between the answers. Views
 * change over frames, hence the Settle calls between an action and its checks.
 */
#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/views/country/CountryBattleFightingContent.h"
#include "alliance/views/country/CountryBattlePersonalContent.h"
#include "alliance/views/fight/UnionFightEventView.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "social/model/RankingListService.h"
#include "support/game/GameTest.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

class CountryBattleTest : public GameTest {
protected:
    // The order matters: the base fixture comes first, then the login, then the service, which
    // must be ready before War sends it an event list.
    void SetUp() override {
        GameTest::SetUp();
        LogIn(NewPlayer());
        PvPService::GetInstance()->Initialize();
    }
    /// The war between servers 1 and 2, in that stage.
    void War(int status) {
        // Only the stage varies; the fight and its two servers stay the same, so a second call
        // moves the same war on instead of starting another.
        Receive(CmdRspGetEventList{
            .k = 1,
            .type = 4,
            .fight_event_info = {Share(FightEventInfo{.inst_id = 7,
                                                      .status = status,
                                                      .server_list = {Share(EventFightServer{.server_list = {1, 2}})},
                                                      .id = 9001,
                                                      .gift_id = 1})}});
    }
    // The time is when the capture completes, in server seconds; a time still ahead means that the
    // capture is running. The field has 32 bits, hence the cast.
    static Ptr<CaptureBuildInfo> Taken(int build, int64_t done) {
        return Share(CaptureBuildInfo{.build_id = build, .col_time = static_cast<uint32_t>(done)});
    }
    int64_t Now() const { return LoginService::GetInstance()->ServerTimeInt64(); }
};

TEST_F(CountryBattleTest, CompletedCapturesGiveDefenceStacksOnlyDuringTheBattle) {
    // Stacks per capture: 3 for an alliance base (kind 1), 1 for a defence platform (kind 2), none for a fortress.
    const List<Ptr<CaptureBuildInfo>> taken = {Taken(101, Now() - 60), Taken(201, Now() - 1), Taken(301, Now() - 60),
                                               Taken(102, Now() + 600)};
    War(3);
    // Building 101 gives 3, 201 gives 1 and 301 gives none; 102 is a base too, but it completes
    // only in 600 seconds and adds nothing yet. GetBuffNum receives no stage, so it depends on the
    // event list that War sent.
    EXPECT_EQ(CountryBattleFightingContent::GetBuffNum(taken), 4);
    War(4);
    EXPECT_EQ(CountryBattleFightingContent::GetBuffNum(taken), 0);
    // A row's state: running until its time, then taken; after the battle always taken.
    const CaptureBuildInfo running{.col_time = static_cast<uint32_t>(Now() + 10)};
    EXPECT_EQ(CountryBattleFightingRender::StatusNumber(running, 3, Now()), 1);
    // The completion second itself already counts as taken. Should the clock tick between these
    // lines, the time asked about only moves further past it, so the result holds.
    EXPECT_EQ(CountryBattleFightingRender::StatusNumber(running, 3, Now() + 10), 2);
    EXPECT_EQ(CountryBattleFightingRender::StatusNumber(running, 4, Now()), 2);
}

TEST_F(CountryBattleTest, RanksPastTheListReadAsBeyondIt) {
    EXPECT_EQ(CountryBattlePersonalRankRender::RankText(100), "100");
    // Rank 100 is the last one written as a number; from 101 on, the text names the limit instead
    // of the rank.
    EXPECT_EQ(CountryBattlePersonalRankRender::RankText(101), ">100");
}

TEST_F(CountryBattleTest, TheAllianceEventCountsDownItsStageAndBuffsTheirShare) {
    const UnionEventInfo preparing{.begin_time = 1000, .status = 2};
    const UnionEventInfo running{.begin_time = 1000, .status = 3};
    const UnionEventInfo closed{.begin_time = 1000, .status = 4};
    // The stages run one after the other from begin_time: preparing ends at 1000 + 600 = 1600, the
    // battle at 1600 + 3600 = 5200. A closed event has nothing to count down and gives 0.
    EXPECT_EQ(UnionFightEventView::StageEnd(preparing, 600, 3600), 1600);
    EXPECT_EQ(UnionFightEventView::StageEnd(running, 600, 3600), 5200);
    EXPECT_EQ(UnionFightEventView::StageEnd(closed, 600, 3600), 0);
    // A buff of an hour with 900 s left shows a quarter; one not begun or over shows none.
    EXPECT_FLOAT_EQ(*UnionFightEventRender::RemainingShare(10'000, 10'900, 3600), 0.25f);
    // The end here is one second in the past. In the next check the whole 3600 seconds are left,
    // which counts as not begun, so the share that is returned stays below 1. Callers must test
    // the optional before they read it.
    EXPECT_FALSE(UnionFightEventRender::RemainingShare(10'000, 9'999, 3600));
    EXPECT_FALSE(UnionFightEventRender::RemainingShare(10'000, 13'600, 3600));
}

class UnionFightEventViewTest : public ViewTest {};

TEST_F(UnionFightEventViewTest, TheViewFollowsTheCurrentRecordToItsEnd) {
    LogIn();
    // Each call delivers a newly made record, so a view that kept hold of its first one would
    // never see the later stages.
    const auto event = [&](int status) {
        Receive(CmdRspGetEventList{
            .k = 1,
            .type = 0,
            .union_event_list = {Share(UnionEventInfo{.begin_time = Login()->ServerTimeUInt32(), .status = status})}});
    };
    event(2);
    UnionFightEventView::create();
    Settle();
    ASSERT_TRUE(Scene::FindComponent<UnionFightEventView>());
    event(3); // a new record for the next stage
    Settle();
    EXPECT_TRUE(Scene::FindComponent<UnionFightEventView>());
    event(4); // and one for the end
    Settle();
    // The view closes by itself at status 4; nothing in the test closes it.
    EXPECT_FALSE(Scene::FindComponent<UnionFightEventView>());
}

class CountryBattlePersonalTest : public ViewTest {};

TEST_F(CountryBattlePersonalTest, AnAnswerWithoutTheFightsListEndsTheWaitWithTheEmptyTip) {
    LogIn();
    PvPService::GetInstance()->Initialize();
    if (!RankingListService::GetInstance()->IsInit()) RankingListService::GetInstance()->Initialize();
    // The fight must be known before the page opens. It names servers 1 and 2, so the page has two
    // answers to wait for.
    Receive(CmdRspGetEventList{
        .k = 1,
        .type = 4,
        .fight_event_info = {Share(FightEventInfo{.inst_id = 7,
                                                  .status = 3,
                                                  .server_list = {Share(EventFightServer{.server_list = {1, 2}})},
                                                  .id = 9001,
                                                  .gift_id = 1})}});
    const Ref<Node> page =
        Open("Personal", R"(<kit.View><Include template="ui/countryBattle/CountryBattlePersonalContent"/></kit.View>)");
    Settle();
    const Ref<Node> tips =
        page->GetComponentInChildren<CountryBattlePersonalContent>(Search::All)->GetNode()->Find("content/tips");
    ASSERT_TRUE(tips);
    // Checked before any answer arrives, so that the tip seen later can only come from the
    // answers.
    EXPECT_FALSE(tips->ActiveSelf()) << "waiting";
    // One server answers with no list at all, the other with another fight's.
    Receive(CmdRspRankInfo{.server_id = 1});
    Receive(CmdRspRankInfo{.alliance_rank_info = {Share(CmdAllianceRankInfo{.rank_id = 1234})}, .server_id = 2});
    Settle();
    EXPECT_TRUE(tips->ActiveSelf()) << "nobody of this fight is ranked";
}

class CountryBattleFightingTest : public ViewTest {};

TEST_F(CountryBattleFightingTest, TheCaptureTabStopsWaitingOnceBothRequestsAreAnsweredEvenByARefusal) {
    LogIn();
    PvPService::GetInstance()->Initialize();
    Receive(CmdRspGetEventList{
        .k = 1,
        .type = 4,
        .fight_event_info = {Share(FightEventInfo{.inst_id = 7,
                                                  .status = 3,
                                                  .server_list = {Share(EventFightServer{.server_list = {1, 2}})},
                                                  .id = 9001,
                                                  .gift_id = 1})}});
    // Read before the page opens, because opening it sends the requests and uses up the number.
    const uint32_t own = SocketWrapper::GetInstance()->NextTransaction(); // the tab asks for its own server first
    const Ref<Node> page =
        Open("Fighting", R"(<kit.View><Include template="ui/countryBattle/CountryBattleFightingContent"/></kit.View>)");
    Settle();
    const Ref<Node> loading = page->GetComponentInChildren<CountryBattleFightingContent>(Search::All)
                                  ->GetNode()
                                  ->Find("Content/LoadingPanel");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->ActiveSelf());
    // Confirms that the number taken above really belongs to a pending request; otherwise the
    // reply below would answer nothing.
    ASSERT_TRUE(SocketWrapper::GetInTrans(own));
    Receive(CmdRspGetCaptureInfo{.k = 1}, own);
    Settle();
    EXPECT_TRUE(loading->ActiveSelf()) << "the enemy's captures are still to come";
    // A refusal has to end the wait like an answer does, or the panel would stay up for good when
    // the server declines.
    Server().Refuse(CmdID::RspGetCaptureInfo, 1);
    Settle();
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(CountryBattlePersonalTest, ARowWhosePlayerIsNotKnownYetShowsNoName) {
    LogIn();
    const Ref<Node> page =
        Open("Row", R"(<kit.View><Include template="ui/countryBattle/CountryBattlePersonalRankRender"/></kit.View>)");
    const auto row = page->GetComponentInChildren<CountryBattlePersonalRankRender>(Search::All);
    // A null name leaves out the whole user record, which is the state of an entry whose player
    // has not been looked up yet.
    const auto entry = [](int player, const char* name) {
        const auto info = New<CBPersonalRankInfo>();
        info->rank = 1;
        info->K = 1;
        info->m_CmdAllianceInfo = Share(CmdAllianceInfo{.alliance_id = player, .alliance_value = 10});
        if (name) info->m_UserSimpleInfo = Share(UserSimpleInfo{.uin = player, .name = name});
        return info;
    };
    row->SetData(Value(entry(78, "Juno Reyes")));
    Settle();
    const auto name = row->GetNode()->Find("bg/name/Text")->GetComponent<TText>();
    ASSERT_EQ(name->Text(), "Juno Reyes");
    // The same row gets the second entry, as rows in a list are reused. Without clearing the text
    // it would still show the previous player's name.
    row->SetData(Value(entry(79, nullptr)));
    Settle();
    EXPECT_EQ(name->Text(), "");
}

} // namespace
} // namespace zen
