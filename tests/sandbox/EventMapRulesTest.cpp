/*
 * Checks who may send a fleet into the PvP zone and how the march begins. Both tests form a fleet
 * at home, take a galaxy from the client's own layout through Ring, and ask to join event 10000
 * with it. One follows an accepted join into the march; the other shows that a refused join leaves
 * the fleet at home.
 */
#include "map/hex/StarNode.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

/// The PvP zone as the client's layout of the home server lays it out.
class EventMapRulesTest : public GameTest {
protected:
    // Gives the index of the ring's first node, which the join request takes as s. Here ring 2 is
    // the outer ring and ring 1 the hubs.
    static int Ring(int ring) { return NodeProxy::getProxyByK(1)->GetPvpNodesByRing(ring)[0]->index(); }
    // Takes four ships of type 1, so the seeds must put at least that many in the dock; the reply
    // is used without a null check.
    static int FormFleet(SandboxPlayer& me) {
        return me
            .Ask<CmdRspCreateFleet>(CmdReqCreateFleet{
                .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 4})}, .fleet_name = "Lance"})
            ->new_inst_id;
    }
};

TEST_F(EventMapRulesTest, AFleetAtHomeSetsOutForAGalaxyOfTheZonesOuterRing) {
    SandboxPlayer me({"alliance", "pvp-zone", "ships 1 4 4"});
    const int fleet = FormFleet(me);
    const int s = Ring(2);
    const auto joined =
        me.Ask<CmdRspEventMapJoin>(CmdReqEventMapJoin{.event_id = 10000, .s = s, .army_inst_id = fleet});
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->s, s);
    EXPECT_EQ(joined->army_inst_id, fleet);
    const auto marching = me.Received<CmdRspArmyInfoChange>();
    ASSERT_TRUE(marching);
    EXPECT_EQ(marching->armyinfo_list->show_info->status, 1);
    EXPECT_EQ(marching->armyinfo_list->show_info->from->s, s) << "it enters at the galaxy's edge";
    EXPECT_EQ(marching->armyinfo_list->show_info->target->s, s);
    // Start and target are in the same galaxy, yet the flight still has to take time.
    EXPECT_GT(marching->armyinfo_list->show_info->total_time, 0);
    EXPECT_EQ(me.ResultOf(CmdReqEventMapJoin{.event_id = 10000, .s = s, .army_inst_id = fleet}), sandbox::Result::Busy)
        << "once out, the fleet is no longer at home";
}

// Each row breaks one condition of a join that would otherwise pass, so the result can be traced
// to that condition alone.
TEST_F(EventMapRulesTest, OnlyAnAllianceMemberJoinsAndOnlyTheOuterRingOfAZoneInItsFight) {
    struct Case {
        const char* what;
        List<std::string> seeds;
        int event;
        int ring;
        sandbox::Result refused;
    } cases[] = {
        {"another event", {"alliance", "pvp-zone", "ships 1 4 4"}, 9001, 2, sandbox::Result::NotFound},
        {"no zone", {"alliance", "ships 1 4 4"}, 10000, 2, sandbox::Result::NotReady},
        {"no alliance", {"pvp-zone", "ships 1 4 4"}, 10000, 2, sandbox::Result::NotAllowed},
        {"the hubs", {"alliance", "pvp-zone", "ships 1 4 4"}, 10000, 1, sandbox::Result::NotAllowed},
    };
    for (const Case& c : cases) {
        SandboxPlayer me(c.seeds);
        const int fleet = FormFleet(me);
        EXPECT_EQ(me.ResultOf(CmdReqEventMapJoin{.event_id = c.event, .s = Ring(c.ring), .army_inst_id = fleet}),
                  c.refused)
            << c.what;
        // Status 6 is a fleet at home, so the refusal has not sent it off.
        EXPECT_EQ(me.Data().army_info->out_army_list[0]->show_info->status, 6) << c.what;
    }
}

} // namespace
} // namespace zen
