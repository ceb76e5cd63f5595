/*
 * Checks the boss event's prices, its main panel and its tips window against made-up server data.
 * The panel tests go through LogInWithBoss, which logs a player in, delivers the event list and
 * opens the view; they then read labels and buttons by path, tap, let time pass and look at the
 * requests sent. The prices are tested directly as functions, and the tips window is opened
 * without an event.
 */
#include "events/views/boss/BossRankEventView.h"
#include "engine/ui/Label.h"
#include "events/views/boss/BossRankMainPanel.h"
#include "events/views/boss/BossRankTipsView.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

// The player's own record and the event list both carry this id and must agree on it.
constexpr int kEvent = 5002;
// Ends in a slash, so that Text and Shown can append a path to it.
constexpr std::string_view kView = "BossRankEventView(Clone)/panel/mainpanel/";

TEST(BossRankPrices, MissionsAreFreeFirstAndLocatesRepeatTheirLastPrice) {
    const List<int64_t> missions{50, 100, 200};
    const struct {
        int taken;
        int64_t price;
    } cases[] = {{0, 0}, {1, 0}, {2, 50}, {3, 100}, {4, 200}, {9, 200}};
    // With two free missions the price is taken from place taken - 2 in the list: 2 gives 50 and 4
    // gives 200. Beyond the end the last price holds, so 9 gives 200 as well.
    for (const auto& c : cases) EXPECT_EQ(BossRankMainPanel::MissionPrice(c.taken, 2, missions), c.price) << c.taken;
    EXPECT_EQ(BossRankMainPanel::LocatePrice(0, {20, 40}), 20);
    // Place 5 is past the end of the list and repeats the last price. An empty list, as on the
    // next line, costs nothing.
    EXPECT_EQ(BossRankMainPanel::LocatePrice(5, {20, 40}), 40);
    EXPECT_EQ(BossRankMainPanel::LocatePrice(0, {}), 0);
}

/// A running boss hunt on award row 3: the boss has 1000 hit points, milestones at 900, 500 and 0 left.
class BossRankEventViewTest : public ViewTest {
protected:
    // destroyed counts the hit points already shot away, not those left. escapesIn is in seconds
    // from the login, and claimed lists the ids of awards already taken.
    void LogInWithBoss(uint64_t destroyed, uint32_t escapesIn, List<int> claimed = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->credits = 1000;
        // The player's progress has to be in place before the login, while the event itself
        // arrives in the list afterwards. Both name the same instance, award row and type.
        player->home_user_data->game_event_info->rank_event_info =
            Share(GameRankEventInfo{.inst_id = 502,
                                    .id = kEvent,
                                    .status = 3,
                                    .point = 700,
                                    .gift_list = claimed,
                                    .gift_id = 3,
                                    .type = 2,
                                    .get_times = 3,
                                    .rank_monster_info = Share(RankMonsterInfo{
                                        .end_time = kLoginTime + escapesIn, .check_times = 1, .des_hp = destroyed})});
        LogIn(player);
        Receive(CmdRspGetEventList{.k = 1,
                                   .type = 0,
                                   .rank_event_info = {Share(RankEventInfo{.inst_id = 502,
                                                                           .id = kEvent,
                                                                           .begin_time = kLoginTime - 3600,
                                                                           .total_interval = 86'400,
                                                                           .end_interval = 3600,
                                                                           .status = 3,
                                                                           .gift_id = 3,
                                                                           .type = 2})}});
        // Opened last, once login and list have been received, so the view has both when it is
        // built.
        BossRankEventView::Creat();
        Settle();
    }
    static std::string Text(std::string_view path) {
        // The label must exist. Shown below is the one to use for nodes that may be missing.
        return At(std::string(kView) + std::string(path))->GetComponent<Label>()->Text();
    }
    static bool Shown(std::string_view path) {
        // A missing node counts as not shown, so a false result doesn't prove that the path is
        // right.
        const Ref<Node> node = Scene::Find(std::string(kView) + std::string(path));
        return node && node->IsActive();
    }
};

TEST_F(BossRankEventViewTest, AHuntedBossShowsItsHullAndTheLocatePrice) {
    LogInWithBoss(250, 600);
    // 1000 - 250 leaves 750 hit points. That is below the milestone at 900 but above the one at
    // 500.
    EXPECT_EQ(Text("statupanel/hplb"), "75%");
    EXPECT_EQ(Text("pointlb/numlb"), "700");
    EXPECT_TRUE(Shown("btnpanel/locatebtn"));
    EXPECT_FALSE(Shown("btnpanel/getmissionbtn"));
    EXPECT_EQ(Text("btnpanel/locatebtn/Cost/Text"), "40");
    EXPECT_TRUE(Shown("missiontimelb"));
    // The milestone at 900 left is reached; the others are still ahead.
    const Ref<Node> first = At(std::string(kView) + "awardList/PersonAwardItem(Clone)");
    EXPECT_TRUE(first->Find("cangetpanel")->IsActive());
    // When the boss escapes, the mission button takes the locate button's place.
    Pass(601);
    EXPECT_FALSE(Shown("missiontimelb"));
    EXPECT_TRUE(Shown("btnpanel/getmissionbtn"));
    EXPECT_TRUE(Shown("btnpanel/getmissionbtn/cashlb"));
    EXPECT_FALSE(Shown("btnpanel/getmissionbtn/freelb"));
}

TEST_F(BossRankEventViewTest, ANewMissionWaitsUntilTheReachedMilestonesAreClaimed) {
    // All 1000 hit points are gone, so all three milestones are reached, and only the first is
    // claimed. The mission button shows although the boss's time hasn't run out.
    LogInWithBoss(1000, 600, {1});
    EXPECT_EQ(Text("statupanel/hplb"), "0%");
    EXPECT_TRUE(Shown("btnpanel/getmissionbtn"));
    Tap(std::string(kView) + "btnpanel/getmissionbtn");
    Settle();
    // The tap must bring up a question first and send no mission request.
    EXPECT_FALSE(LastSent<CmdReqGetRankMission>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    // Agreeing claims what is open, in order, and leaves out award 1, which was already taken.
    std::vector<int> claims;
    for (const auto& sent : Server().All<CmdReqGetFightAward>()) claims.push_back(sent->id);
    EXPECT_EQ(claims, (std::vector<int>{2, 3}));
}

TEST_F(BossRankEventViewTest, TheTipsOfAShareThatFitsNoStateShowTheAssistantAndCloseOnATap) {
    LogIn();
    // Without a position there is nowhere to go, so the window has no button. With a single text
    // the first tap closes it.
    BossRankTipsView::Show({""}, nullptr, false, BossRankTipsView::kNoState);
    Settle();
    EXPECT_TRUE(At("BossRankTipsView(Clone)/AIEffPanel")->IsActive());
    EXPECT_FALSE(Scene::Find("BossRankTipsView(Clone)/Panel/Button"));
    Tap("BossRankTipsView(Clone)/Pressable");
    Settle();
    EXPECT_FALSE(Scene::Find("BossRankTipsView(Clone)"));
    // Texts are shown one after another; a located boss shows the boss and the go-to button.
    BossRankTipsView::Show({"one", "two"}, Share(Position{.k = 1, .s = 2, .x = 3, .y = 4}), false,
                           BossRankTipsView::kNoState);
    Settle();
    EXPECT_EQ(At("BossRankTipsView(Clone)/Panel/Text")->GetComponent<Label>()->Text(), "one");
    EXPECT_TRUE(At("BossRankTipsView(Clone)/Panel/monstericon")->IsActive());
    EXPECT_TRUE(At("BossRankTipsView(Clone)/Panel/Button")->IsActive());
    // With a second text waiting, the tap moves on to it and the window stays open.
    Tap("BossRankTipsView(Clone)/Pressable");
    EXPECT_EQ(At("BossRankTipsView(Clone)/Panel/Text")->GetComponent<Label>()->Text(), "two");
}

} // namespace
} // namespace zen
