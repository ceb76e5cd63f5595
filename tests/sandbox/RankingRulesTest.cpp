/*
 * Asks for the same ranking per server and for all servers together, before and after one of the
 * ranked players is moved to another server. The lists are built from the players' current
 * servers, so the move shows in the next answer.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

constexpr int kPowerList = 16;
constexpr int kAllServers = 9999;

TEST(RankingRulesTest, AServersRankingHoldsOnlyItsOwnPlayersRankedAnew) {
    SandboxPlayer me({"alliance 3"});
    const auto ranking = [&](int server) {
        return me.Ask<CmdRspRankInfo>(CmdReqRankInfo{.server_id = server, .rank_id = {kPowerList}, .rank_num = 50})
            ->alliance_rank_info.First()
            ->alliance_info;
    };
    const int home = sandbox::World::kHomeServer;
    const int everyone = ranking(home).Count();
    ASSERT_GT(everyone, 2);
    me.GetWorld().FindPlayer(me.Uin() + 1)->Base().base_k = home + 1;

    const List<Ptr<CmdAllianceInfo>> own = ranking(home);
    EXPECT_EQ(own.Count(), everyone - 1);
    // Ranks run from 1 without a gap, although an entry has gone from the list.
    for (int i = 0; i < own.Count(); ++i) EXPECT_EQ(own[i]->rank, i + 1);
    const List<Ptr<CmdAllianceInfo>> other = ranking(home + 1);
    ASSERT_EQ(other.Count(), 1);
    EXPECT_EQ(other[0]->alliance_id, me.Uin() + 1);
    EXPECT_EQ(other[0]->rank, 1);
    // The move changes which server's list holds the entry, not the total: (everyone - 1) + 1.
    EXPECT_EQ(ranking(kAllServers).Count(), everyone);
}

} // namespace
} // namespace zen
