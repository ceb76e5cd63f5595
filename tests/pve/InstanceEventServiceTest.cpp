/*
 * Feeds server replies and updates to the instance event service and checks how they change the
 * player's record of instance 30000 and which events they raise. Zone returns that record, and the
 * tests read it directly or through the service's lookups. One test checks what is held back
 * outside a galaxy scene, and the last calls the threshold comparison with plain numbers and needs
 * no login.
 */
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InstanceEventServiceTest : public GameTest {
protected:
    InstanceEventServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = 30000})}});
        LogIn(player);
        InstanceMission::SetInstanceID(30000);
        // Events raised so far are dropped, because the tests compare the whole list of events.
        TakeEvents();
    }
    static Ptr<InstanceEventService> Events() { return InstanceEventService::GetInstance(); }
    static Ptr<PveInstance> Zone() { return InstanceMissionService::GetInstance()->GetPveInstance(30000); }
    static Ptr<Position> At(int s, float x, float y, int k = 1) {
        return Share(Position{.k = k, .s = s, .x = x, .y = y});
    }
    static Ptr<PveMonsterFleet> Fleet(const std::string& index, int64_t hp, int fromK = 1, int row = 1) {
        return Share(PveMonsterFleet{
            .army_info = Share(
                ArmyInfo{.show_info = Share(ArmyShowInfo{
                             .from = At(4780, 0, 0, fromK), .target = At(4780, 5, 5), .index = index, .hp = hp})}),
            .instance_fleet_id = row});
    }
};

TEST_F(InstanceEventServiceTest, BuildingUpdatesAddReplaceAndDropByPlace) {
    Receive(CmdUpdatePveBuild{.pve_ins_id = 30000,
                              .pve_build_list = {Share(PveBuild{.pos = At(4780, 40, 60), .id = 1, .union_id = -1})}});
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_BULIDING_CHANGE"));

    // Type 0 adds a building without looking for one at the same place, so (40, 60) is now held
    // twice.
    Receive(CmdUpdatePveOnceBuild{
        .pve_ins_id = 30000, .pve_build = Share(PveBuild{.pos = At(4780, 40, 60), .id = 2}), .type = 0});
    EXPECT_EQ(Zone()->pve_build_list.Count(), 2); // the same place twice
    Receive(CmdUpdatePveOnceBuild{.pve_ins_id = 30000,
                                  .pve_build = Share(PveBuild{.pos = At(4780, 40, 60), .hp = 9, .union_id = -1}),
                                  .type = 1});
    EXPECT_EQ(Zone()->pve_build_list[0]->hp, 9);
    TakeEvents();

    Receive(CmdUpdatePveOnceBuild{.pve_ins_id = 30000, .pve_build = Share(PveBuild{.pos = At(4780, 1, 1)}), .type = 2});
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_BULIDING_CHANGE")); // nothing there to lose its owner
    // Type 2 keeps the building in the list and sets its union_id to 0, here from -1. The effect
    // event is raised when a building stands at the place, and it comes before the general change.
    Receive(
        CmdUpdatePveOnceBuild{.pve_ins_id = 30000, .pve_build = Share(PveBuild{.pos = At(4780, 40, 60)}), .type = 2});
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_BULIDING_EFF_DEL", "PVE_BULIDING_CHANGE"));
    EXPECT_EQ(LastEvent(InstanceEventService::PVE_BULIDING_EFF_DEL).Data().As<int>(), 2);
    EXPECT_EQ(Zone()->pve_build_list[0]->union_id, 0);

    Receive(CmdUpdatePveOnceBuild{.pve_ins_id = 999, .pve_build = Share(PveBuild{.pos = At(4780, 40, 60)}), .type = 0});
    EXPECT_EQ(Zone()->pve_build_list.Count(), 2); // another instance: nothing patched, still told
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_BULIDING_CHANGE"));
    Refuse(CmdID::UpdatePveBuild);
    {
        // The braces end the expected error with this one reply. Neither the refused reply above
        // nor the malformed one may raise an event.
        const ExpectError malformed("413");
        Receive(MakeEnvelope(CmdID::UpdatePvePlanet));
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(InstanceEventServiceTest, StarsAreReplacedWholeOrOneByOne) {
    Receive(CmdUpdatePvePlanet{.pve_ins_id = 30000,
                               .pve_planet_list = {Share(PvePlanet{.s = 4665, .index = 1, .id = 1}),
                                                   Share(PvePlanet{.s = 4780, .index = 2, .id = 2})}});
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_STAR_CHANGE"));
    // Stars match on s and index together. Type 1 replaces the match, so its status becomes 2.
    Receive(CmdUpdatePveOncePlanet{
        .pve_ins_id = 30000, .pve_planet = Share(PvePlanet{.s = 4780, .index = 2, .status = 2}), .type = 1});
    EXPECT_EQ(Events()->GetPvePlanetBySAndIndex(4780, 2)->status, 2);
    Receive(
        CmdUpdatePveOncePlanet{.pve_ins_id = 30000, .pve_planet = Share(PvePlanet{.s = 4665, .index = 1}), .type = 2});
    // No star has index 7, so nothing is removed here and the count falls from 2 to 1 through the
    // earlier removal alone. Unlike a building, a star given type 2 leaves the list.
    Receive(
        CmdUpdatePveOncePlanet{.pve_ins_id = 30000, .pve_planet = Share(PvePlanet{.s = 4665, .index = 7}), .type = 2});
    EXPECT_FALSE(Events()->GetPvePlanetBySAndIndex(4665, 1));
    EXPECT_EQ(Zone()->pve_planet_list.Count(), 1);
    Receive(
        CmdUpdatePveOncePlanet{.pve_ins_id = 30000, .pve_planet = Share(PvePlanet{.s = 4665, .index = 3}), .type = 0});
    EXPECT_EQ(Zone()->pve_planet_list.Count(), 2);
    // Four single updates raise two events each, the one-star event first, even for the removal
    // that matched nothing.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("PVE_ONE_STAR_CHANGE", "PVE_STAR_CHANGE", "PVE_ONE_STAR_CHANGE", "PVE_STAR_CHANGE",
                            "PVE_ONE_STAR_CHANGE", "PVE_STAR_CHANGE", "PVE_ONE_STAR_CHANGE", "PVE_STAR_CHANGE"));
}

TEST_F(InstanceEventServiceTest, FleetsAndResourceNodesMergeByIndexAndPlace) {
    // m_2 comes with hp 0 and a start whose k is 0, and the reply raises the death before the
    // disappearance. m_1, with hp 100, is just stored.
    Receive(CmdRspPveFleet{.pve_monster_fleet = {Fleet("m_1", 100), Fleet("m_2", 0, 0)}, .instance_id = 30000});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PVE_MONSTER_DEAD", "ON_PVE_MONSTER_DISAPPEAR"));
    EXPECT_EQ(LastEvent(InstanceEventService::ON_PVE_MONSTER_DISAPPEAR).Data().As<std::string>(), "m_2");
    // The same index replaces the stored fleet, so the count stays 2 while row and hp change to 4
    // and 40. No event follows, as the empty list checked further down shows.
    Receive(CmdRspPveFleet{.pve_monster_fleet = {Fleet("m_1", 40, 1, 4)}, .instance_id = 30000});
    EXPECT_EQ(Zone()->pve_army_info.Count(), 2);
    EXPECT_EQ(Events()->GetPveMonsterFleetByShowInfoIndex("m_1")->instance_fleet_id, 4);
    EXPECT_EQ(Events()->GetPveMonsterFleetByShowInfoIndex("m_1")->army_info->show_info->hp, 40);
    EXPECT_FALSE(Events()->GetPveMonsterFleetByShowInfoIndex("m_9"));
    Receive(CmdRspPveFleet{.pve_monster_fleet = {Fleet("m_3", 0)}, .instance_id = 12});
    EXPECT_THAT(TakeEvents(), IsEmpty()); // an instance the player lacks

    const auto node = [](float x, int type, int left) {
        return Share(
            PveResource{.pve_source = Share(MapSouceNode{.position = At(4780, x, 5, 7), .type = type, .leftnum = left}),
                        .instance_mine_id = 1});
    };
    Receive(CmdRspPveSource{.pve_resource = {node(10, 3, 500), node(20, 3, 500)}, .instance_id = 30000});
    // A node sent with type 0 is stored as empty: leftnum ends at 0, not at the 200 in the reply.
    // It is matched by place, so the count stays 2.
    Receive(CmdRspPveSource{.pve_resource = {node(10, 0, 200)}, .instance_id = 30000}); // found without its server
    EXPECT_EQ(Zone()->pve_resource.Count(), 2);
    EXPECT_EQ(Zone()->pve_resource[0]->pve_source->leftnum, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("PVE_SOURCE_CHANGE", "PVE_SOURCE_CHANGE"));
}

TEST_F(InstanceEventServiceTest, OutsideAnInstanceGalaxyNothingIsShownOrCounted) {
    Zone()->pve_build_list = {Share(PveBuild{.pos = At(4780, 1, 1), .union_id = 0})};
    Events()->UpdateBuilding();
    EXPECT_EQ(Zone()->pve_build_list.Count(), 1); // the refresh waits for the galaxy
    EXPECT_FALSE(Events()->isArmyInGalaxy(*Fleet("m_1", 10)->army_info));
    // Without a galaxy scene the number is not taken over and stays 0, while a request to open a
    // UI is still passed on as an event.
    Events()->SetReqBackNum(3);
    EXPECT_EQ(Events()->ReqBackNum, 0);
    EXPECT_FALSE(Events()->GetCurrentGalaxyInstanceEventStarVOByIndex(1));
    Events()->OnOpenAUI(1);
    EXPECT_EQ(LastEvent(InstanceEventService::ON_OPEN_UI).Data().As<int>(), 1);
}

TEST(InstanceEventValues, ThresholdsInUnitsAndInBasisPoints) {
    struct Case {
        int type;
        int64_t change, oldValue, cur, max, param;
        bool expected;
    };
    // Type 1 compares units, type 2 basis points of max. With change 1 the drop counts: 100 - 70 =
    // 30 meets 30, and (1000 - 800) / 1000 is 2000 points, while 801 gives 1990 and fails. With
    // change 0, type 1 takes the rise, 130 - 100 = 30. Change 5 fails whatever the values here,
    // and so does type 2 with a max of 0. One third is 3333.3 points, which meets 3333.
    const Case cases[] = {
        {1, 0, 100, 130, 0, 30, true},        {1, 0, 100, 129, 0, 30, false},    {1, -1, 0, 30, 0, 30, true},
        {1, 5, 0, 100, 0, 1, false},          {1, 1, 100, 70, 0, 30, true},      {2, 1, 1000, 800, 1000, 2000, true},
        {2, 1, 1000, 801, 1000, 2000, false}, {2, -1, 0, 500, 1000, 5000, true}, {2, -1, 0, 499, 1000, 5000, false},
        {2, -1, 0, 500, 0, 0, false},         {2, 5, 0, 500, 1000, 0, false},    {2, 0, 0, 1, 3, 3333, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstanceEventService::ValueChangeToTarget(c.type, c.change, c.oldValue, c.cur, c.max, c.param),
                  c.expected)
            << c.type << " " << c.change << " " << c.oldValue << " " << c.cur << " " << c.max << " " << c.param;
    }
}

} // namespace
} // namespace zen
