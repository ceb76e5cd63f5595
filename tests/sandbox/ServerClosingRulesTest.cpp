/*
 * Covers the move off a server that is scheduled to close and the forced return that clears the
 * way for it. Each player is first put on the closing server by hand; the tests then set score,
 * fleets, alliance or station state and compare the result with both places where the server is
 * stored. A commander in an alliance or with a fleet on its way is refused the move, and the
 * forced return removes both obstacles, the fleets only after their flight home.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

/// The server that the content schedules to close.
constexpr int kClosing = 3;

void OnClosingServer(SandboxPlayer& me) {
    // The server is stored twice, in the base and in its position, and a move has to change both.
    me.Base().base_k = kClosing;
    me.Base().position->k = kClosing;
}

TEST(ServerClosingRulesTest, AMoveOffAClosingServerKeepsThePlaceAndChoosesTheServerByStrength) {
    struct Case {
        uint64_t score;
        int64_t fleetPower;
        // Server 1 takes a commander whose score and fleet power are both high. With either one at
        // 1000 the choice is server 5.
        int server;
    } cases[] = {{600000, 400000, 1}, {600000, 1000, 5}, {1000, 400000, 5}};
    for (const Case& c : cases) {
        SandboxPlayer me;
        OnClosingServer(me);
        me.Base().score = c.score;
        // A fleet in the out list with status 6 does not prevent the move, while one with status 1
        // does in the next test.
        me.Data().army_info->out_army_list.Add(
            Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = 9, .status = 6, .power = c.fleetPower})}));
        // A copy by value, because the move changes the player's own position.
        const Position before = *me.Base().position;
        const auto moved = me.Ask<CmdRspMove>(CmdReqAdvanceMove{});
        ASSERT_TRUE(moved) << c.score;
        EXPECT_EQ(moved->merge_flag, 1);
        EXPECT_EQ(moved->from_position->k, kClosing);
        EXPECT_EQ(moved->target_position->k, c.server) << c.score << " " << c.fleetPower;
        EXPECT_EQ(moved->target_position->s, before.s);
        EXPECT_EQ(moved->target_position->x, before.x);
        EXPECT_EQ(me.Base().base_k, c.server);
        EXPECT_EQ(me.Base().position->k, c.server);
    }
}

TEST(ServerClosingRulesTest, OnlyACommanderFreeToLeaveMovesAndOnlyOffAClosingServer) {
    struct Case {
        const char* what;
        std::function<void(SandboxPlayer&)> set;
        sandbox::Result refused;
    } cases[] = {
        {"open server", [](SandboxPlayer&) {}, sandbox::Result::NotAllowed},
        {"alliance",
         [](SandboxPlayer& me) {
             OnClosingServer(me);
             me.Data().union_user_info.Ensure().union_id = 10001;
         },
         sandbox::Result::NotAllowed},
        {"fleet out",
         [](SandboxPlayer& me) {
             OnClosingServer(me);
             me.Data().army_info->out_army_list.Add(
                 Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = 9, .status = 1})}));
         },
         sandbox::Result::NotAllowed},
        {"station fight",
         [](SandboxPlayer& me) {
             // A fight at the station gives Busy, unlike the other obstacles, which give
             // NotAllowed.
             OnClosingServer(me);
             me.Data().army_info->city_army_fight_army = 1;
         },
         sandbox::Result::Busy},
    };
    for (const Case& c : cases) {
        SandboxPlayer me;
        c.set(me);
        // Read after the case has been set up, so that the open server case is compared with its
        // own server and the others with the closing one.
        const int server = me.Base().base_k;
        EXPECT_EQ(me.ResultOf(CmdReqAdvanceMove{}), c.refused) << c.what;
        EXPECT_EQ(me.Base().base_k, server) << c.what;
        EXPECT_EQ(me.Base().position->k, server) << c.what;
    }
}

TEST(ServerClosingRulesTest, TheForcedReturnTakesTheCommanderOutOfTheAllianceAndCallsTheFleetsHome) {
    SandboxPlayer me({"alliance", "fleets-out"});
    OnClosingServer(me);
    me.Pass(600); // well on their way
    // Without an alliance at this point the check for 0 below would prove nothing.
    ASSERT_GT(me.Data().union_user_info->union_id, 0);
    EXPECT_EQ(me.ResultOf(CmdReqMergeForceBack{}), sandbox::Result::Ok);
    EXPECT_EQ(me.Data().union_user_info->union_id, 0);
    ASSERT_TRUE(me.Received<CmdRspQuitUnion>()) << "the client hears the leave";
    for (const Ptr<ArmyInfo>& fleet : me.Data().army_info->out_army_list) {
        // The return turns the fleets round but does not bring them home at once: they stay in the
        // out list with a param of -1 and the player's own system as their target.
        EXPECT_EQ(fleet->show_info->param, -1) << fleet->show_info->inst_id << " turns home";
        EXPECT_EQ(fleet->show_info->target->s, me.Base().position->s);
    }
    ASSERT_TRUE(me.Received<CmdRspArmyInfoChange>());
    EXPECT_EQ(me.ResultOf(CmdReqAdvanceMove{}), sandbox::Result::NotAllowed) << "the fleets are still on their way";
    // An hour is enough for the fleets to arrive. With the alliance left and no fleet out, a
    // second forced return finds nothing to do and the move goes through.
    me.Pass(3600);
    EXPECT_EQ(me.ResultOf(CmdReqMergeForceBack{}), sandbox::Result::AlreadyDone) << "nothing is left to put right";
    EXPECT_TRUE(me.Ask<CmdRspMove>(CmdReqAdvanceMove{}));

    SandboxPlayer open({"alliance"});
    EXPECT_EQ(open.ResultOf(CmdReqMergeForceBack{}), sandbox::Result::NotReady) << "only once the server has closed";
    // The refused request leaves the alliance as it was.
    EXPECT_GT(open.Data().union_user_info->union_id, 0);
}

} // namespace
} // namespace zen
