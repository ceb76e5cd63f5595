/*
 * Checks the instance event tables and how their rows lead to other rows and to the player's
 * server records. Event rows are read with their parallel result lists, and fleet, star and
 * building rows are asked for their events, positions or live state. The live lookups go through
 * the current instance and the player's record of it, so the fixture logs in with instance 30000
 * and selects it.
 */
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InstanceEventTablesTest : public GameTest {
protected:
    InstanceEventTablesTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = 30000})}});
        LogIn(player);
        InstanceMission::SetInstanceID(30000);
    }
    static Ptr<PveInstance> Zone() { return InstanceMissionService::GetInstance()->GetPveInstance(30000); }
};

TEST_F(InstanceEventTablesTest, EventsReadTheirListsAndEveryMissionsEventsExist) {
    const Ptr<InstanceEventVO> event = InstanceEventProxy::GetInstance()->GetDataVOByID(1007);
    EXPECT_THAT(event->ResultID, ElementsAre(1, 18));
    EXPECT_THAT(event->ResultParam0, ElementsAre(3004, 104));
    EXPECT_THAT(event->CurrentMissionID, ElementsAre(104));
    EXPECT_EQ(event->DelayTime, 1);
    EXPECT_TRUE(event->HasResult(1));
    EXPECT_FALSE(event->HasResult(2));

    // The row is copied first, so shortening the list leaves the table's own row as it was. With
    // one entry in ResultParam2, index 0 is complete and index 1 is not, and a negative index
    // gives false.
    InstanceEventVO ragged = *event; // a shorter parameter list leaves its result out
    ragged.ResultParam2 = {0};
    EXPECT_TRUE(ragged.HasResult(0));
    EXPECT_FALSE(ragged.HasResult(1));
    EXPECT_FALSE(ragged.HasResult(-1));

    for (const Ptr<InstanceMissionVO>& mission : InstanceMissionConfProxy::GetInstance()->GetDataVOList()) {
        for (const int id : mission->Event) EXPECT_TRUE(InstanceEventProxy::GetInstance()->HasDataVO(id)) << id;
    }
    EXPECT_THROW(InstanceEventProxy::GetInstance()->GetDataVOByID(1), std::exception);
}

TEST_F(InstanceEventTablesTest, ObjectsListTheirEventsAndFindTheirServerState) {
    EXPECT_THAT(
        InstanceEventFleetProxy::GetInstance()->GetDataVOByID(4)->InstanceEventVOList().Map(&InstanceEventVO::ID),
        ElementsAre(1007));
    EXPECT_EQ(InstanceEventFleetProxy::GetInstance()->GetDataVOByID(4)->FightUIIcon(), "icon/monster/class/2");
    const Ptr<InstanceEventStarVO> star = InstanceEventStarproxy::GetInstance()->GetDataVOByID(2);
    EXPECT_THAT(star->InstanceEventVOList(), IsEmpty());

    const Ptr<InstanceEventBuildingVO> building = InstanceEventBuildingProxy::GetInstance()->GetDataVOByID(1);
    const int k = Login()->BaseK();
    EXPECT_EQ(building->InitPosition()->k, k);
    EXPECT_EQ(building->InitPosition()->y, 60.0f);
    const Ptr<Position> point = InstanceEventPosProxy::GetInstance()->GetDataVOByID(1)->pos();
    EXPECT_EQ(point->s, 4665);
    EXPECT_EQ(point->x, 120.0f);

    // Both buildings stand at (40, 60) in star 4780 and differ in k. The second is expected, so a
    // match on star and coordinates alone could return 9.
    Zone()->pve_build_list = {Share(PveBuild{.pos = Share(Position{.k = k + 1, .s = 4780, .x = 40, .y = 60}), .id = 9}),
                              Share(PveBuild{.pos = Share(Position{.k = k, .s = 4780, .x = 40, .y = 60}), .id = 7})};
    Zone()->pve_planet_list = {Share(PvePlanet{.s = 4780, .index = 1}),
                               Share(PvePlanet{.s = 4780, .index = 2, .id = 2})};
    EXPECT_EQ(building->pveBuilding()->id, 7); // by its place, the home server's
    EXPECT_EQ(star->pvePlanet()->id, 2);

    InstanceEventBuildingVO unplaced = *building;
    // Two numbers are too few for a star and two coordinates, so there is no position and no
    // building can be looked up by it.
    unplaced.InitPosList = {4780, 40};
    EXPECT_FALSE(unplaced.InitPosition());
    EXPECT_FALSE(unplaced.pveBuilding());
    // The player has no instance 12, so the same rows now find no state, though the records of
    // 30000 are still there.
    InstanceMission::SetInstanceID(12);
    EXPECT_FALSE(building->pveBuilding());
    EXPECT_FALSE(star->pvePlanet());
}

} // namespace
} // namespace zen
