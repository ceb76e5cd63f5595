/*
 * Checks how long a fleet travels and which engineering ships are picked for a target. The fixture
 * builds positions and stacks of ships, and the expected pace is worked out from the same design
 * records that the code under test can look up. The second test fills the player's own army data
 * step by step, so its checks depend on their order.
 */
#include "map/route/GetNearBoatUtil.h"
#include "map/route/MarchTimeUtil.h"
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {
namespace {

class MarchTimeTest : public ShipsTest {
protected:
    // Both ends of a march get the same k and s by default, so only x and y set the distance.
    static Ptr<Position> At(float x, float y, int s = 7) { return Share(Position{.k = 1, .s = s, .x = x, .y = y}); }
    static List<Ptr<ArmyDesc>> Ships(std::initializer_list<int> designs) {
        List<Ptr<ArmyDesc>> stacks;
        for (const int design : designs) stacks.Add(Share(ArmyDesc{.soldier_type = design, .soldier_num = 2}));
        return stacks;
    }
};

TEST_F(MarchTimeTest, TheSlowestShipSetsThePaceInAGalaxy) {
    const List<Ptr<ArmyDesc>> fleet = Ships({1, 6, 3});
    float slowest = INFINITY;
    int mostCd = 0;
    for (const Ptr<ArmyDesc>& stack : fleet) {
        const Ptr<ShipDesignVO> design = Plans()->GetDesignVOByInstID(stack->soldier_type);
        slowest = std::min(slowest, static_cast<float>(design->GainSOLSpeed()));
        mostCd = std::max(mostCd, design->FTLcd());
    }
    // The expected time below divides by this speed.
    ASSERT_GT(slowest, 0);
    EXPECT_EQ(MarchTimeUtil::getSlowestMatchSpeedInGalaxy(fleet), slowest);
    EXPECT_EQ(MarchTimeUtil::getMostCdTime(fleet), mostCd);
    EXPECT_EQ(fleet[0]->soldier_type, 1); // the caller's order stays

    // 12.345 units: whole hundredths, then by the minute.
    const int expected = static_cast<int>(1234.0f * 60.0f / slowest);
    // The distance is cut to 1234 hundredths and the quotient is cut again: at a speed of 600,
    // 1234 * 60 / 600 = 123.4 gives 123.
    EXPECT_EQ(MarchTimeUtil::getMarchTime(At(0, 0), At(12.345f, 0), fleet), expected);
    EXPECT_EQ(MarchTimeUtil::getMarchTime(At(3, 4), At(3, 4), fleet), 0);
    EXPECT_THROW(MarchTimeUtil::getSlowestMatchSpeedInGalaxy({}), std::exception);
}

TEST_F(MarchTimeTest, TheNearestEngineeringShipsAreSent) {
    Home().base_info->position = At(0, 0);
    EXPECT_FALSE(GetNearBoatUtil::getNearestArmy(At(10, 10)));

    Home().army_info->army.Add(Share(ArmyDesc{.soldier_type = kEngineeringPlan, .soldier_num = 20}));
    // A second candidate, far from the dock at (0, 0), so that the target decides between them.
    const auto parked =
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.target = At(95, 95), .inst_id = 4, .status = 6}),
                       .army_desc = {Share(ArmyDesc{.soldier_type = kEngineeringPlan, .soldier_num = 3})}});
    Home().army_info->out_army_list.Add(parked);

    const Ptr<ArmyPosVO> fromDock = GetNearBoatUtil::getNearestArmy(At(10, 10));
    ASSERT_TRUE(fromDock);
    EXPECT_EQ(fromDock->id, 0);
    ASSERT_EQ(fromDock->armys.Count(), 1);
    // The dock is about 14 away and the parked army about 120, so the dock wins with id 0. It
    // sends one ship, not its whole stack of 20. From (100, 100) the parked army is about 7 away
    // and its own id comes back.
    EXPECT_EQ(fromDock->armys[0]->soldier_num, 1);
    EXPECT_EQ(GetNearBoatUtil::getNearestArmy(At(100, 100))->id, 4);
}

} // namespace
} // namespace zen
