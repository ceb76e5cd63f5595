/*
 * Checks how a battle award row turns a rank into an award and grade, and progress into personal
 * tiers. The rank test reads table rows alone, while the tier tests first plant event progress in
 * the player's login data and log in, since the tiers are asked without naming a player.
 */
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class CountryBattleAwardTest : public GameTest {
protected:
    static Ptr<CountryBattleAwardVO> Row(int id) { return CountryBattleAwardProxy::GetInstance()->GetDataVOByID(id); }
};

TEST_F(CountryBattleAwardTest, RanksFallIntoTheirIntervals) {
    const auto row = Row(1); // 1-1, 2-3, 4-10
    struct Case {
        int rank, id, grade;
    };
    // Rank 0 lies before the first interval and still reads as that interval: award 1, grade 0.
    for (const Case& c : {Case{1, 1, 0}, Case{3, 2, 1}, Case{10, 3, 2}, Case{0, 1, 0}}) {
        EXPECT_EQ(row->GetRankAward(c.rank)->Id, c.id) << c.rank;
        EXPECT_EQ(row->GetGrade(c.rank), c.grade) << c.rank;
    }
    // Past the last interval the award is null and the grade is -1, so a caller must test before
    // using either.
    EXPECT_FALSE(row->GetRankAward(11));
    EXPECT_EQ(row->GetGrade(11), -1);
    EXPECT_EQ(Row(2)->GetRankAward(3)->Id, 1); // in the gap between 1-1 and 5-6
    EXPECT_EQ(row->GetAllRankAward().Count(), 3);
}

TEST_F(CountryBattleAwardTest, PersonalTiersAreReachedByPointsAndClaimedOnce) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->game_event_info.Ensure().fight_event_info =
        Share(GameFightEventInfo{.point = 500, .gift_list = {1}});
    LogIn(player);
    const auto tiers = Row(1)->GetAllKillAward();
    ASSERT_EQ(tiers.Count(), 3);
    EXPECT_EQ(tiers[1]->minkill, 100);
    EXPECT_EQ(tiers[1]->maxkill, 500);
    std::vector<bool> reached, claimable;
    for (const auto& tier : tiers) {
        reached.push_back(tier->IsAchieve());
        claimable.push_back(tier->IsCanGet());
    }
    EXPECT_THAT(reached, ElementsAre(true, true, false));
    // The first tier is reached but its gift, 1, is already on the list; the third needs more than
    // 500 points.
    EXPECT_THAT(claimable, ElementsAre(false, true, false));
    EXPECT_EQ(tiers[2]->GetColor().ToHex(), Color::Parse("#FFB83D")->ToHex());
    EXPECT_FALSE(tiers[0]->PerAwardVO().Empty());
}

TEST_F(CountryBattleAwardTest, BossTiersCountTheHitPointsLeft) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->game_event_info.Ensure().rank_event_info =
        Share(GameRankEventInfo{.id = 4, .gift_id = 3, .rank_monster_info = Share(RankMonsterInfo{.des_hp = 100})});
    LogIn(player);
    const Ptr<GameRankEventInfo> rank = Login()->Home()->game_event_info->rank_event_info;
    auto tiers = Row(3)->GetAllKillAward();
    for (const auto& tier : tiers) tier->eventType = CountryBattleAwardInfo::BossRankEvent;
    EXPECT_TRUE(tiers[0]->IsAchieve());
    EXPECT_FALSE(tiers[1]->IsAchieve());
    // The tiers read the shared record at each question, so changing it in place is enough.
    rank->rank_monster_info->des_hp = 1000;
    EXPECT_TRUE(tiers[2]->IsAchieve());
    rank->rank_monster_info = nullptr;
    EXPECT_FALSE(tiers[0]->IsAchieve());
}

} // namespace
} // namespace zen
