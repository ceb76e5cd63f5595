/*
 * Checks the rows of the space building table and the rules that decide whether an alliance may
 * put one up. The first test compares values derived from a row with the weapon rows it carries.
 * The second logs a player in and changes the alliance's building list between checks, so the same
 * row gives different answers.
 */
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "station/model/BuildingService.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class SpaceBuildingTest : public GameTest {
protected:
    static Ptr<SpaceBuildingVO> Row(int id) { return SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(id); }
};

TEST_F(SpaceBuildingTest, WeaponsCountAsOftenAsTheyAreCarried) {
    const auto platform = Row(201); // two of weapon 11, one of 13
    const auto weapons = ShipDesignProxy::GetInstance();
    ASSERT_EQ(platform->WeaponList().Count(), 3);
    const float damage = 2 * weapons->getDesignWeaponVOByid(11)->damageWithout32() +
                         weapons->getDesignWeaponVOByid(13)->damageWithout32();
    // The float sum is truncated to an int, so the expected value is cast the same way.
    EXPECT_EQ(platform->Damage(), static_cast<int>(damage));
    // The mean is weighted by copies: three weapons are carried, so the sum is divided by 3 and
    // not by the two kinds.
    EXPECT_FLOAT_EQ(
        platform->FireSpeed(),
        (2 * weapons->getDesignWeaponVOByid(11)->fireSpeed + weapons->getDesignWeaponVOByid(13)->fireSpeed) / 3);
    EXPECT_EQ(Row(101)->Damage(), 0);
    EXPECT_EQ(Row(101)->AttackRate(), 0);
    EXPECT_TRUE(Row(101)->UnionBaseControldLevel); // the column holds 0
    EXPECT_FALSE(Row(201)->UnionBaseControldLevel);
    EXPECT_EQ(Row(101)->Icon(), "icon/spacebuilding/101");
    // Arguments 9 and 0 still give a row: the first ends at row 6, the second at row 1.
    EXPECT_EQ(SpaceBuildingConfProxy::GetInstance()->GetStationVO(9)->ID, 6);
    EXPECT_EQ(SpaceBuildingConfProxy::GetInstance()->GetStationVO(0)->ID, 1);
}

TEST_F(SpaceBuildingTest, AnAllianceBuildingNeedsItsPredecessorStanding) {
    EXPECT_FALSE(Row(201)->FillPreBuilding()); // no alliance
    EXPECT_TRUE(Row(101)->FillPreBuilding());  // needs nothing
    const Ptr<CmdRspLogin> player = NewPlayer();
    const auto at = [](int id, int status) {
        return Share(ExBuildingInfo{.status = status, .bulid_id = id, .pos = Share(Position{.k = 1, .s = 3})});
    };
    player->union_data = Share(DBUnionData{.union_id = 20001, .union_build_list = {at(101, 5)}});
    player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
    LogIn(player);
    EXPECT_FALSE(Row(201)->FillPreBuilding()); // a first level still going up does not count
    // Status 5 again, but on row 102: an upgrade under way satisfies row 201, where row 101 in
    // that status did not.
    Login()->LoginInfo()->union_data->union_build_list = {at(102, 5)};
    EXPECT_TRUE(Row(201)->FillPreBuilding());
    EXPECT_EQ(BuildingService::GetInstance()->GetSpaceBuildingListByType(1).Count(), 1);
    EXPECT_EQ(BuildingService::GetInstance()->GetTotalSpaceBuildingCount(1), 1); // level 1 of the alliance
}

} // namespace
} // namespace zen
