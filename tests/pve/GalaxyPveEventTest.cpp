/*
 * Loads a scene with a GalaxyPveEvent node and checks which instance events fire for a player at
 * star 4665. Enter logs the player in with the given missions, picks the instance and star, then
 * loads the scene, after which the service's shared event dictionary is filled. The condition
 * tests empty that dictionary, plant hand-made events and dispatch fleet or map changes. A planted
 * event that fires sends a mission progress request, so counting those requests counts the runs.
 */
#include "pve/scene/GalaxyPveEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kZone = 30000;
constexpr int kGate = 4665;

class GalaxyPveEventTest : public GameTest {
protected:
    /// Enters the instance's first galaxy with these missions running.
    void Enter(List<int> running) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        List<Ptr<PveMission>> current;
        for (const int id : running) current.Add(Share(PveMission{.mission_id = id}));
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = kZone, .pve_current_mission = current})}});
        LogIn(player);
        ABLoader::UsePackedBundles();
        InstanceMission::SetInstanceID(kZone);
        // This value has to be set before the next line, which reads it back through
        // NodeProxy::K() to find the star node. Instance and star are both in place before the
        // scene loads, because the gate event is expected to fire in the first frames.
        NodeProxy::SetK(Login()->BaseK());
        GalaxyCreator::SetcurrentStarNode(NodeProxy::getProxyByK(NodeProxy::K())->getNodeOrInstanceNode(kGate));
        Scene::Define("GalaxyScene", New<Template>("GalaxyScene", std::string(R"(<Scene>
          <Node name="World" tag="World"/><Node name="Events"><GalaxyPveEvent/></Node></Scene>)")));
        Scene::Load("GalaxyScene");
        Frame();
        Frame();
    }
    static const OrderedMap<int, Ptr<InstanceEventVO>>& Set() {
        return InstanceEventService::GetInstance()->SelfInstanceEventDic;
    }
    static std::vector<int> SetIds() {
        std::vector<int> ids;
        for (const auto& [id, vo] : Set()) ids.push_back(id);
        return ids;
    }
    static Ptr<ArmyInfo> Fleet(int inst, int status, float tx, float ty, int soldier = 1) {
        const auto at = [](float x, float y) { return Share(Position{.k = 1, .s = kGate, .x = x, .y = y}); };
        return Share(ArmyInfo{
            .show_info = Share(ArmyShowInfo{
                .from = at(0, 0), .target = at(tx, ty), .inst_id = inst, .status = status, .hp = 100, .begin_hp = 100}),
            .army_desc = {Share(ArmyDesc{.soldier_type = soldier})}});
    }
    static void Change(const Ptr<ArmyInfo>& army) {
        ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_OUT_ARMY_CHANGE, army);
    }
    // Result 18 with 101 and 1 asks for progress on mission 101. The four result lists have one
    // entry each, because a result with a missing parameter does not run.
    static Ptr<InstanceEventVO> Plant(int id, int condition, int64_t p0, int64_t p1 = 0, int64_t p2 = 0) {
        const auto vo = New<InstanceEventVO>();
        vo->ID = id;
        vo->ConditionID = condition;
        vo->ConditionParam0 = p0;
        vo->ConditionParam1 = p1;
        vo->ConditionParam2 = p2;
        vo->ResultID = {18};
        vo->ResultParam0 = {101};
        vo->ResultParam1 = {1};
        vo->ResultParam2 = {0};
        InstanceEventService::GetInstance()->SelfInstanceEventDic.Set(id, vo);
        return vo;
    }
    // TakeSent empties the record of sent commands, so a call counts the runs since the record was
    // last taken.
    long Runs() { return std::ranges::count(TakeSent(), CmdID::ReqChangePveMissionProgress); }
};

TEST_F(GalaxyPveEventTest, TheEventSetHoldsTheRunningMissionsEventsOnceAndTheGateFiresAtTheStart) {
    Enter({101});
    EXPECT_EQ(GalaxyCreator::S(), kGate);
    // 1001 is still listed although it has removed itself: a removal is noted in RemoveEventID and
    // leaves the dictionary as it was.
    EXPECT_THAT(SetIds(), ElementsAre(1001, 1002));
    // Event 1001 waits for the galaxy of the gate while 101 runs; it removed itself once it ran.
    EXPECT_THAT(InstanceEventService::GetInstance()->RemoveEventID, ElementsAre(1001));

    InstanceMissionStepUtil::SetStep(5);
    // The edit lands on the row object that the rebuilt dictionary reads, so the last line of the
    // test sets it back to 0.
    InstanceEventProxy::GetInstance()->GetDataVOByID(1002)->TutoID = 5;
    GalaxyPveEvent::InitSelfEventDic();
    EXPECT_THAT(SetIds(), ElementsAre(1001)); // a recorded step leaves its event out
    InstanceEventProxy::GetInstance()->GetDataVOByID(1002)->TutoID = 0;
}

TEST_F(GalaxyPveEventTest, FleetConditionsTestTheChangedFleetOnly) {
    Enter({101});
    // The mission's own events go, and the requests sent while entering are thrown away, so later
    // counts come from planted events.
    InstanceEventService::GetInstance()->SelfInstanceEventDic = {};
    TakeSent();
    Plant(1, 39, 0);
    Change(Fleet(7, 1, 100, 100));
    Change(Fleet(7, 4, 150, 100)); // moved by exactly 50
    EXPECT_EQ(Runs(), 0);
    // The same pair of changes again, with the second target now 50.5 from the first: the distance
    // has to exceed 50, not just reach it.
    Change(Fleet(7, 1, 100, 100));
    Change(Fleet(7, 4, 150.5f, 100));
    EXPECT_EQ(Runs(), 1);

    InstanceEventService::GetInstance()->SelfInstanceEventDic = {};
    Plant(2, 0, 0);
    Change(Fleet(8, 1, 0, 0, 7)); // a scout tests nothing
    EXPECT_EQ(Runs(), 0);
    // Apart from the soldier type this is the same fleet, which shows that type 7 kept the event
    // from firing.
    Change(Fleet(8, 1, 0, 0));
    EXPECT_EQ(Runs(), 1);
}

TEST_F(GalaxyPveEventTest, EachLostFleetCountsOnceHoweverManyEventsWatchLosses) {
    Enter({101});
    InstanceEventService::GetInstance()->SelfInstanceEventDic = {};
    TakeSent();
    // Both events want two losses. If the count rose once per watching event, the first loss alone
    // would bring it to 2 and fire them.
    Plant(1, 33, 2);
    Plant(2, 33, 2);
    const auto lost = Fleet(9, 1, 0, 0);
    lost->show_info->hp = 0;
    Change(lost);
    Change(lost); // the same loss told again
    EXPECT_EQ(Runs(), 0);
    const auto second = Fleet(10, 1, 0, 0);
    second->show_info->hp = 0;
    Change(second);
    EXPECT_EQ(Runs(), 2); // both events see two fleets lost
}

TEST_F(GalaxyPveEventTest, FleetsNearANamedPointAreCountedOnMapChanges) {
    Enter({101});
    InstanceEventService::GetInstance()->SelfInstanceEventDic = {};
    TakeSent();
    Plant(1, 24, 2, 1, 0); // two fleets within 50 of point 1 at (120, 80)
    CmdRspArmyInfo info{.total_flag = 1};
    // Fleet a is 170 - 120 = 50 away from the point and fleet b is on it. Both must count to reach
    // the 2 that the event asks for.
    for (const auto& [index, x] : {std::pair{"a", 170.0f}, std::pair{"b", 120.0f}}) {
        info.armyinfo_list.Add(Share(ArmyShowInfo{.from = Share(Position{.k = 1, .s = kGate}),
                                                  .target = Share(Position{.k = 1, .s = kGate, .x = x, .y = 80}),
                                                  .index = index,
                                                  .hp = 100}));
    }
    GalaxyService::GetInstance()->updateArmyInfo(info);
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_MAP_INFO_CHANGE, List<std::string>{});
    EXPECT_EQ(Runs(), 1); // the fleet exactly 50 away counts
}

} // namespace
} // namespace zen
