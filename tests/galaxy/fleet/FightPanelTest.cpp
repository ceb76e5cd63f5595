/*
 * Checks on which side of a fight area a fleet or building stands, and whether the area involves
 * the player at all. The fixture's helpers store fleets, stations and alliance buildings in
 * GalaxyService and list them in one shared area record, which the tests then hand to FightUIUtil.
 * The order of helper calls matters: between strangers, the first alliance or owner listed in the
 * area decides who takes the left.
 */
#include "galaxy/fight/FightUIUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class FightSidesTest : public GameTest {
protected:
    FightSidesTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
        const Ptr<StarNode> plain = cloud->nodes().Find([&](const Ptr<StarNode>& n) {
            return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index());
        });
        GalaxyCreator::SetcurrentStarNode(plain);
        // At() reads s, so this has to come before area.pos is built, or the area would lie in
        // galaxy 0.
        s = plain->index();
        area.pos = At(50, 50);
    }
    // The current star node is static state that outlives the fixture, so it is cleared for
    // whatever test runs next.
    ~FightSidesTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    Ptr<Position> At(float x, float y) const { return Share(Position{.k = Login()->BaseK(), .s = s, .x = x, .y = y}); }

    // Sets the id in both the login and the home record, so the two never disagree about the
    // player's alliance.
    void JoinAlliance(int id) {
        Login()->LoginInfo()->union_data.Ensure().union_id = id;
        Login()->Home()->union_user_info.Ensure().union_id = id;
    }

    /// A fleet of `owner` known to the map, leading a new group of the area.
    Ptr<ArmyShowInfo> Group(int owner, int alliance, const std::string& index) {
        auto army = Share(ArmyShowInfo{
            .id = owner, .from = At(0, 0), .target = At(50, 50), .index = index, .union_id = alliance, .hp = 100});
        // The group below holds only the fleet's index, so its owner and alliance can be found
        // only through this stored record.
        GalaxyService::GetInstance()->updateArmyShowInfo(army, false);
        auto group = New<FightArmyListBase>();
        group->army_base_list.Add(Share(FightArmyInfo{.army_base = index}));
        area.army_list.Add(group);
        return army;
    }

    /// A station of `owner` on the map, fighting in the area.
    Ptr<GalaxyMapInfoVO> Station(int owner, int alliance, float x) {
        auto city = Share(MapCityNode{.position = At(x, 0), .id = owner, .union_id = alliance});
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.mapcitynode_list = {city}}, false);
        return AddBuilding(city->position);
    }

    // Each holder becomes the type of one city_status entry. Holders outrank the building's own
    // alliance: for a player in 300, a building of 300 held by {400} is not on the player's side,
    // while one held by {300} or by nobody is.
    Ptr<GalaxyMapInfoVO> AllianceBuilding(int alliance, float x, List<int> holders = {}) {
        auto node = Share(MapUnionBuildNode{.position = At(x, 0), .union_id = alliance, .build_id = 3});
        for (int holder : holders) node->city_status.Add(Share(MapCityStatus{.type = holder}));
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.union_build_list = {node}}, false);
        return AddBuilding(node->position);
    }

    // The map entry is looked up by the position's string, so buildings within a test need
    // different x values. The result is null if the map has no entry there.
    Ptr<GalaxyMapInfoVO> AddBuilding(const Ptr<Position>& at) {
        area.build_list.Add(Share(FightBuildListBase{.build_base_list = at}));
        return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(at), nullptr);
    }

    int s = 0;
    MapFightAreaNode area{.inst = 5};
};

TEST_F(FightSidesTest, ALoneGroupOrBuildingOfOthersStandsOnTheRight) {
    const auto raiders = Group(500, 0, "500_1");
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(raiders, area));

    area.army_list.Clear();
    const auto building = AllianceBuilding(300, 20);
    ASSERT_TRUE(building);
    // The raiders are still on the map, but their group has left the area and only the building of
    // 300 remains.
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(raiders, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(nullptr, area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(nullptr, area));
}

TEST_F(FightSidesTest, BetweenOthersTheFirstAllianceThenTheFirstOwnerTakesTheLeft) {
    const auto loner = Group(500, 0, "500_1");
    const auto allied = Group(600, 300, "600_1");
    const auto other = Group(700, 400, "700_1");
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 300);
    // Owner 500 leads the first group, yet its fleet stands on the right below, because an
    // alliance found anywhere among the groups goes before the first owner.
    EXPECT_EQ(FightUIUtil::getFirstArmy(area), 500);
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(allied, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(loner, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(other, area));

    // Without any fleet alliance, a building's alliance leads.
    allied->union_id = other->union_id = 0;
    const auto station = Station(800, 12000, 30);
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 12000);
    EXPECT_TRUE(FightUIUtil::isMyBuilding(station, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(loner, area));

    // With no alliance anywhere, the first group leader's owner does.
    area.build_list.Clear();
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 0);
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(loner, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(allied, area));
}

TEST_F(FightSidesTest, ThePlayersOwnAndAlliedForcesStandOnTheLeft) {
    JoinAlliance(300);
    const int me = Login()->UID();
    const auto enemy = Group(500, 0, "500_1");
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));

    // An own fleet index counts even before the map knows the fleet.
    auto group = New<FightArmyListBase>();
    group->army_base_list.Add(Share(FightArmyInfo{.army_base = fmt::format("{}_2", me)}));
    area.army_list.Add(group);
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    // Fleet 500 leads the first group, but that counts only between strangers; here the player is
    // involved.
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(enemy, area));
    // These two records are in neither the map nor the area, so their own id or alliance decides.
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(Share(ArmyShowInfo{.id = me}), area));
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(Share(ArmyShowInfo{.id = 900, .union_id = 300}), area));

    EXPECT_TRUE(FightUIUtil::isMyBuilding(Station(me, 0, 10), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(Station(501, 0, 11), area));
    EXPECT_TRUE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 12), area));
    EXPECT_TRUE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 13, {300}), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 14, {400}), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(AllianceBuilding(400, 15), area));
}

TEST_F(FightSidesTest, AnAlliedBuildingOrCentreInvolvesThePlayer) {
    JoinAlliance(300);
    Group(500, 0, "500_1");
    AllianceBuilding(300, 12);
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));

    // The building of 300 would keep the answer true, so it goes first and the centre's alliance
    // alone decides.
    area.build_list.Clear();
    area.center_node = Share(MapCenterNode{.position = At(0, 0), .union_id = 400});
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    area.center_node->union_id = 300;
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));
}

} // namespace
} // namespace zen
