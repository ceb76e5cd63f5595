/*
 * Delivers hand-made server messages to the mission service and checks three results: the instance
 * record inside the login data, the events raised and the requests sent back. The fixture tests
 * log a player in with a chosen record first, since the service reads and changes that record in
 * place. Table tests compare unlock rules, progress text and galaxy rows with the same login data.
 * The sandbox tests take the other side: they send client requests to a scripted player and check
 * the replies, the extra messages that follow and the stored state once time has passed.
 */
#include "pve/model/InstanceMissionService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/model/StartCloudVO.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The login records built by the fixture and the lookups in the tests share this id, which has to
// be a row of the instance table.
constexpr int kZone = 30000;

class InstanceMissionServiceTest : public GameTest {
protected:
    /// A player whose record of the campaign's zone holds these running and finished missions.
    void LogInWith(List<Ptr<PveMission>> current, List<int> finished = {}, int level = 1) {
        // The record is filled in before the login, because the service finds its missions through
        // the data that the login brings.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = level;
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = kZone,
                                                                   .pve_current_mission = std::move(current),
                                                                   .pve_finished_mission = std::move(finished)})}});
        LogIn(player);
        // Logging in raises events of its own. Dropping them here lets a test expect an exact list
        // of the events it causes itself.
        TakeEvents();
    }
    static Ptr<PveMission> Running(int id, int value = 0, uint32_t timing = 0) {
        return Share(PveMission{.mission_id = id, .mission_value = value, .timing = timing});
    }
    static Ptr<InstanceMissionService> Missions() { return InstanceMissionService::GetInstance(); }
    // CurrentIds and most checks dereference this result at once, so a test using them has to call
    // LogInWith first.
    static Ptr<PveInstance> Zone() { return Missions()->GetPveInstance(kZone); }
    static std::vector<int> CurrentIds() {
        std::vector<int> ids;
        for (const Ptr<PveMission>& m : Zone()->pve_current_mission) ids.push_back(m->mission_id);
        return ids;
    }
    // Empties the event queue on every call, so each result holds only what happened since the
    // last one. The prefix also lets ON_MISSIONP_PROGRESS through, while ON_TIMING_MISSION_FINISH
    // lacks it and is named separately.
    std::vector<std::string> MissionEvents() {
        std::vector<std::string> names;
        for (const std::string& name : TakeEvents()) {
            if (name.starts_with("ON_MISSION") || name == "ON_TIMING_MISSION_FINISH") names.push_back(name);
        }
        return names;
    }
};

TEST_F(InstanceMissionServiceTest, AMissionRunsFailsIsResetAndPaysOut) {
    LogInWith({});
    Receive(CmdRspPveMissionBegin{.pve_mission = Running(101)});
    Receive(CmdRspPveMissionBegin{.pve_mission = Running(101, 1)}); // replaced, not doubled
    EXPECT_THAT(CurrentIds(), ElementsAre(101));
    // Two begins give three events each. Replacing a running mission is announced exactly like
    // starting a new one.
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_CHANGE", "ON_MISSION_START", "ON_MISSION_CHANGE",
                                             "ON_MISSION_CHANGE", "ON_MISSION_START", "ON_MISSION_CHANGE"));
    // LastEvent still finds the event after MissionEvents has taken its name from the queue.
    EXPECT_EQ(LastEvent(InstanceMissionService::OnMissionStart).Data().As<int>(), 101);

    // A failed mission stays in the current list. Its status becomes 2 and its progress falls from
    // the 1 set by the second begin back to 0.
    Receive(CmdRspPveMissionFailed{.mission_id = 101});
    EXPECT_EQ(Zone()->pve_current_mission[0]->status, 2);
    EXPECT_EQ(Zone()->pve_current_mission[0]->mission_value, 0);
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_FAIL", "ON_MISSION_CHANGE"));

    // The test plays both sides: it checks the request that went out, then delivers the reply by
    // hand and expects status 2 to be 0 again.
    Missions()->ReqPveMissionReset(101);
    EXPECT_EQ(LastSent<CmdReqPveMissionReset>()->mission_id, 101);
    Receive(CmdRspPveMissionReset{.mission_id = 101});
    EXPECT_EQ(Zone()->pve_current_mission[0]->status, 0);
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_CHANGE"));

    // The award itself moves the id from the running to the finished list. No separate finish
    // message is needed.
    Receive(CmdRspPveMissionAward{.mission_id = 101, .cash = 77});
    EXPECT_THAT(CurrentIds(), IsEmpty());
    EXPECT_THAT(Zone()->pve_finished_mission, ElementsAre(101));
    EXPECT_EQ(Login()->BaseInfo()->credits, 77);
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_AWARD", "ON_MISSION_CHANGE"));
    EXPECT_TRUE(Missions()->IsMissionCompelte(101));
    EXPECT_FALSE(Missions()->IsMissionInProgress(101));
}

TEST_F(InstanceMissionServiceTest, AnAwardKeepsTheBalancesItDoesNotCarryAndCountsItsPremiumCurrencyOnce) {
    LogInWith({Running(101), Running(102)});
    // Both balances start above zero, so an award that wrote its absent fields as zeros would be
    // noticed.
    Login()->UpdateResource(ResourceEnum::Cash, 2000);
    Login()->UpdateResource(ResourceEnum::Energy, 700);

    Receive(CmdRspPveMissionAward{.mission_id = 101}); // neither a balance nor resource totals
    EXPECT_EQ(Login()->BaseInfo()->credits, 2000);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Energy), 700);

    // The balance already counts the 50 of the award list.
    const auto premium = Share(AwardInfo{.type = AwardType::AWARD_CASH, .param = 50});
    // Credits go from 2000 to 2050. Adding the list entry on top of the balance would give 2100.
    Receive(CmdRspPveMissionAward{.mission_id = 102, .award_info = {premium}, .cash = 2050});
    EXPECT_EQ(Login()->BaseInfo()->credits, 2050);
    EXPECT_THAT(Zone()->pve_finished_mission, ElementsAre(101, 102));
}

TEST_F(InstanceMissionServiceTest, MessagesForMissionsThatAreNotRunning) {
    // Progress starts at 1 so that the later update to 2 is a visible change.
    LogInWith({Running(102, 1, 500)});
    // A failure for a mission that is not running is dropped silently, unlike the progress message
    // that follows, which still raises events.
    Receive(CmdRspPveMissionFailed{.mission_id = 101});
    EXPECT_THAT(MissionEvents(), IsEmpty());
    Receive(CmdRspPveMissionProgress{.mission_progress = Running(101, 3)}); // told, but stored nowhere
    EXPECT_THAT(CurrentIds(), ElementsAre(102));
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSIONP_PROGRESS", "ON_MISSION_CHANGE"));
    Receive(CmdRspPveMissionProgress{.mission_progress = Running(102, 2)});
    EXPECT_EQ(Missions()->GetPveMission(kZone, 102)->mission_value, 2);
    // Drops the events of the progress update, so that the list checked below begins with the
    // reset.
    MissionEvents();

    Receive(CmdRspPveMissionReset{.mission_id = 103}); // a fresh running record
    EXPECT_THAT(CurrentIds(), ElementsAre(102, 103));
    Receive(CmdRSpPveMissionTimingFinish{.miss_id = 102});
    EXPECT_EQ(Missions()->GetPveMission(kZone, 102)->timing, 0u);
    Receive(CmdRspPveDeleteMission{.miss_id = 103});
    EXPECT_THAT(CurrentIds(), ElementsAre(102));
    // The change comes from the reset and the timing event from the timing message. The delete
    // comes last and adds no event of its own, so listeners are not told of it here.
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_CHANGE", "ON_TIMING_MISSION_FINISH"));

    Missions()->ReqFinishCurrentMission(102);
    EXPECT_EQ(LastSent<CmdReqFinishCurrentMission>()->mission_id, 102);
    // The finish reply and the award each append the id, so 102 stands in the finished list twice.
    // Code that counts this list must allow for duplicates.
    Receive(CmdRspFinishCurrentMission{.mission_id = 102});
    Receive(CmdRspPveMissionAward{.mission_id = 102});
    EXPECT_THAT(Zone()->pve_finished_mission, ElementsAre(102, 102));
    EXPECT_THAT(CurrentIds(), IsEmpty());

    // Mission 104 is not running, yet the request still goes out. The client leaves that decision
    // to the server.
    Missions()->ReqUpdateMissionProgress(104, 3);
    EXPECT_EQ(LastSent<CmdReqChangePveMissionProgress>()->mission_mount, 3);
}

TEST_F(InstanceMissionServiceTest, RefusalsAndMissingRecordsChangeNothing) {
    EXPECT_FALSE(Missions()->HasPveInstance()); // before any login
    EXPECT_FALSE(InstanceConfProxy::GetInstance()->GetDataVOByID(kZone)->IsUnLock());
    LogInWith({Running(101)});
    // A refusal, and an award envelope made from the command id alone, must both pass without
    // raising a mission event.
    Refuse(CmdID::RspPveMissionBegin);
    Receive(MakeEnvelope(CmdID::RspPveMissionAward));
    EXPECT_THAT(MissionEvents(), IsEmpty());

    const Ptr<CmdRspLogin> player = NewPlayer(); // no instance record at all
    LogIn(player);
    TakeEvents();
    // The record exists after this login but holds no instance, and that still counts as having
    // none.
    EXPECT_FALSE(Missions()->HasPveInstance());
    EXPECT_TRUE(Login()->Home()->db_pve_instance); // made and kept
    // Without an instance the whole award is ignored, including its balance, so the credits do not
    // become 999.
    Receive(CmdRspPveMissionAward{.mission_id = 101, .cash = 999});
    EXPECT_NE(Login()->BaseInfo()->credits, 999);
    // The begin has no instance to be stored in, yet its three events are raised as usual.
    // Listeners cannot take the event as proof of a stored mission.
    Receive(CmdRspPveMissionBegin{.pve_mission = Running(101)});
    EXPECT_THAT(MissionEvents(), ElementsAre("ON_MISSION_CHANGE", "ON_MISSION_START", "ON_MISSION_CHANGE"));
    EXPECT_THAT(Missions()->GetCurrentMissionListByInstanceID(kZone), IsEmpty());
    EXPECT_TRUE(InstanceConfProxy::GetInstance()->GetUnLockDataVOList().Empty());
}

TEST_F(InstanceMissionServiceTest, UnlockingFollowsLevelAndMissions) {
    const Ptr<InstanceVO> zone = InstanceConfProxy::GetInstance()->GetDataVOByID(kZone);
    EXPECT_EQ(zone->Icon(), "icon/instancemission/main/1");
    EXPECT_FALSE(InstanceConfProxy::GetInstance()->GetDataVOByID(99)); // a missing zone is nothing
    // Asking with no player record gives false instead of failing.
    EXPECT_FALSE(zone->IsUnLock(nullptr));

    // The conditions are set on a copy. The table row is shared, and the unlocked list at the end
    // of this test reads it unchanged.
    const auto gated = New<InstanceVO>(*zone);
    gated->Level = 3;
    gated->InstanceMission = {102};
    gated->PreInstanceMission = {101};
    // Mission 102 runs and 101 is finished, so both mission conditions hold and level 2 against
    // the required 3 is the one thing missing.
    LogInWith({Running(102)}, {101}, 2);
    EXPECT_FALSE(gated->IsUnLock()); // one level short
    LogInWith({Running(102)}, {101}, 3);
    EXPECT_TRUE(gated->IsUnLock());
    // InstanceMission asks for a running mission. Having finished 102 does not satisfy it,
    // although PreInstanceMission is satisfied by a finished 101.
    LogInWith({}, {101, 102}, 3); // finished rather than running
    EXPECT_FALSE(gated->IsUnLock());
    // With InstanceMission emptied, and level 3 and the finished 101 still in place, main mission
    // 1001 is the one condition left unmet.
    gated->MainMission = {1001};
    gated->InstanceMission = {};
    EXPECT_FALSE(gated->IsUnLock());

    const List<Ptr<AdvancedInstanceVO>> open = InstanceConfProxy::GetInstance()->GetUnLockDataVOList();
    ASSERT_EQ(open.Count(), 1);
    EXPECT_EQ(open[0]->InstanceVO->ID, kZone);
}

TEST_F(InstanceMissionServiceTest, TheProgressLineShowsRunningAndFinishedMissions) {
    // Covers the three cases of the line: 102 is running at 2, 104 is finished and 103 is neither.
    LogInWith({Running(102, 2)}, {104});
    const Ptr<InstanceMissionVO> nests = InstanceMissionConfProxy::GetInstance()->GetDataVOByID(102);
    EXPECT_EQ(nests->Param0, 3);
    EXPECT_EQ(nests->AwardList.Count(), 2);
    EXPECT_THAT(nests->PreMission, ElementsAre(101));
    // The running line takes 2 from the server record and 3 from Param0 of the table row.
    EXPECT_EQ(AdvancedInstanceMissionVO(102).MissionContent(), "Destroy the drone nests <color=#94b83d>(2/3)</color>");
    // A finished mission is known by its id alone, so the line shows a full count and turns grey
    // as a whole.
    EXPECT_EQ(AdvancedInstanceMissionVO(104).MissionContent(), "<color=#8c8c8c>Defeat the pirate lord (1/1)</color>");
    EXPECT_EQ(AdvancedInstanceMissionVO(103).MissionContent(), "");
    EXPECT_FALSE(AdvancedInstanceMissionVO(103).ServerVO);
    // An id without a table row throws, whereas a known mission that the player lacks gives an
    // empty line.
    EXPECT_THROW(AdvancedInstanceMissionVO(9999), std::exception);

    const List<Ptr<AdvancedInstanceMissionVO>> running = Missions()->GetCurrentMissionListByInstanceID(kZone);
    ASSERT_EQ(running.Count(), 1);
    EXPECT_EQ(running[0]->ConfVO->ID, 102);
}

TEST_F(InstanceMissionServiceTest, TheInstanceStarMapFindsItsGalaxiesByName) {
    LogInWith({});
    const Ptr<InstanceGalaxyData> second = InstanceGalaxyProxy::GetInstance()->GetNodeBySysName("30000_2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->OpenRadarMissionID, 101);
    EXPECT_THAT(second->premissionList, ElementsAre(101));
    EXPECT_FALSE(InstanceGalaxyProxy::GetInstance()->GetNodeBySysName("30000_9"));
    // Lookup by id throws on a miss, while lookup by name gives null, so callers must treat the
    // two differently.
    EXPECT_THROW(InstanceGalaxyProxy::GetInstance()->GetDataVOByID(-5), std::exception);
    EXPECT_FALSE(Missions()->GalaxyArrowCanShowByS(second->ID)); // not in the galaxy scene
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST_F(InstanceMissionServiceTest, EveryInstanceGalaxyOfTheHomeCloudHasItsStarMapRow) {
    LogInWith({});
    // K() on the next line reads this static value, so it has to be set from the player's base
    // first.
    NodeProxy::SetK(Login()->BaseK());
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    ASSERT_TRUE(cloud);
    const List<Ptr<PVPLayoutVO>> galaxies = cloud->instanceEntries();
    EXPECT_EQ(galaxies.Count(), 5);
    for (const Ptr<PVPLayoutVO>& galaxy : galaxies) {
        // FindDataVO may come back empty, which lets the loop report a missing row by name and go
        // on with the other galaxies.
        const Ptr<InstanceGalaxyData> row = InstanceGalaxyProxy::GetInstance()->FindDataVO(galaxy->worldIndex());
        EXPECT_TRUE(row) << galaxy->sysName << " " << galaxy->worldIndex();
        if (row) EXPECT_EQ(row->sysName, galaxy->sysName);
    }
    // Every galaxy that a mission names must resolve to an instance node of the home cloud, or the
    // mission would point at a place outside the instance.
    for (const Ptr<InstanceMissionVO>& mission : InstanceMissionConfProxy::GetInstance()->GetDataVOList()) {
        for (const std::string& name : mission->GalaxyList)
            EXPECT_TRUE(cloud->isInstanceNode(HexNameAndIndexUtil::getIndexByName(name))) << name;
    }
}

} // namespace
} // namespace zen

namespace zen {
namespace {

// The missions open in steps: 101 and 105 run from the start, finishing 101 opens 102 and 103, and
// finishing 102 opens 104.
TEST(SandboxInstances, TheChainOfMissionsAdvancesWithItsProgress) {
    SandboxPlayer me;
    // Looks the instance up again on each call, so every check sees the state after the latest
    // request.
    const auto zone = [&]() -> const PveInstance& { return *me.Data().db_pve_instance->pve_ins_list[0]; };
    ASSERT_EQ(me.Data().db_pve_instance->pve_ins_list.Count(), 1);
    EXPECT_EQ(zone().id, 30000);
    EXPECT_THAT(zone().pve_current_mission.Map(&PveMission::mission_id), ElementsAre(101, 105));
    EXPECT_EQ(zone().pve_planet_list.Count(), 2);
    EXPECT_EQ(zone().pve_army_info.Count(), 4);
    EXPECT_EQ(zone().pve_build_list[0]->build_id, 201);
    EXPECT_EQ(zone().pve_build_list[0]->pos->k, me.Base().base_k);

    // Mission 102 opens only after 101, so progress on it is refused at this point.
    EXPECT_EQ(me.ResultOf(CmdReqChangePveMissionProgress{.mission_id = 102, .mission_mount = 1}),
              sandbox::Result::NotReady);
    // Asks for 4 where the target is 1. Reaching the target also completes the mission, and the
    // award below arrives without another request.
    const auto done =
        me.Ask<CmdRspPveMissionProgress>(CmdReqChangePveMissionProgress{.mission_id = 101, .mission_mount = 4});
    ASSERT_TRUE(done);
    EXPECT_EQ(done->mission_progress->mission_value, 1); // capped at the target
    const auto award = me.Received<CmdRspPveMissionAward>();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->award_info.Count(), 1);
    // The award carries the new balance after the payment, which is why the client can store it
    // without adding anything.
    EXPECT_EQ(award->cash, me.Cash());
    EXPECT_THAT(zone().pve_finished_mission, ElementsAre(101));
    // The finished 101 leaves, 105 keeps its place and the two newly opened missions are appended.
    EXPECT_THAT(zone().pve_current_mission.Map(&PveMission::mission_id), ElementsAre(105, 102, 103));
    EXPECT_EQ(me.Received<CmdRspPveMissionBegin>()->pve_mission->mission_id, 103);

    EXPECT_EQ(me.Ask<CmdRspPveMissionReset>(CmdReqPveMissionReset{.mission_id = 102})->mission_id, 102);
    EXPECT_EQ(me.Ask<CmdRspFinishCurrentMission>(CmdReqFinishCurrentMission{.mission_id = 102})->mission_id, 102);
    EXPECT_EQ(me.Received<CmdRspPveMissionAward>()->mission_id, 102) << "a mission finished at once pays too";
    EXPECT_EQ(me.Received<CmdRspPveMissionBegin>()->pve_mission->mission_id, 104);
    // Mission 102 has left the running list, so finishing it again is refused and cannot pay
    // twice.
    EXPECT_EQ(me.ResultOf(CmdReqFinishCurrentMission{.mission_id = 102}), sandbox::Result::NotReady);

    // Step 9 is bit 1 of byte 1, since 9 / 8 = 1 and 9 % 8 = 1. That byte becomes 2 and byte 0
    // stays 0.
    EXPECT_THAT(me.Ask<CmdRspUpdateInsStep>(CmdReqUpdateInsStep{.ins_step = 9})->ins_step_list, ElementsAre(0, 2));
}

/// Sends a fleet of six whole ships of the first plan to a place of an instance galaxy, with a scripted fleet as its
/// target or none, and lets it get there.
Ptr<ArmyShowInfo> SendInto(SandboxPlayer& me, const Position& place, const std::string& target = "") {
    const auto formed = me.Ask<CmdRspCreateFleet>(
        CmdReqCreateFleet{.army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 6})}, .fleet_name = "Pike"});
    // The order is type 5 for a plain place and type 2 when a fleet is the target. The route runs
    // from the system of the base to that of the place.
    const auto order =
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = target.empty() ? 5 : 2, .inst_id = formed->new_inst_id}),
                       .sys_id_list = {me.Base().position->s, place.s}});
    order->show_info->target_army = target;
    const auto sent = me.Ask<CmdRspArmyInfoChange>(CmdReqArmyAction{
        .taget_position = Share(Position(place)), .from_position = me.Base().position, .army_info = order});
    // Waits exactly the travel time that the reply gives, so the fleet has arrived when it is read
    // below.
    me.Pass(sent->armyinfo_list->show_info->total_time);
    // Takes the newest fleet that is out. This needs the fleet to have survived, since a destroyed
    // one is removed from the list.
    return me.Data().army_info->out_army_list.Last()->show_info;
}

TEST(SandboxInstances, AFleetThatReachesAPlaceOfAnInstanceIsToldToItsMap) {
    SandboxPlayer me({"ships 1 6 6"});
    const Position beacon{.k = me.Base().base_k, .s = 4665, .x = 120, .y = 80};
    const Ptr<ArmyShowInfo> fleet = SendInto(me, beacon);
    EXPECT_EQ(fleet->status, 2);
    // On arrival the destination has become the fleet's starting place.
    EXPECT_EQ(fleet->from->s, 4665);
    const auto map = me.Received<CmdRspMapInfo>();
    ASSERT_TRUE(map) << "the point goals watch the map";
    EXPECT_EQ(map->client_push, 0) << "a change, not the whole map";
    ASSERT_EQ(map->mapmonsternode_list.Count(), 1);
    EXPECT_EQ(map->mapmonsternode_list[0]->index, fleet->index);
    EXPECT_EQ(map->mapmonsternode_list[0]->target->x, 120);
    // No scripted fleet took part, so the instance has no fleet change to tell.
    EXPECT_FALSE(me.Received<CmdRspPveFleet>());
}

TEST(SandboxInstances, AFleetSentAtAScriptedFleetFightsItOutAndTheInstanceHearsOfTheLoss) {
    SandboxPlayer me({"ships 1 6 6"});
    const Ptr<PveMonsterFleet> nest = me.Data().db_pve_instance->pve_ins_list[0]->pve_army_info[0];
    const Ptr<ArmyShowInfo> shown = nest->army_info->show_info;
    EXPECT_EQ(shown->hp, shown->total_hp);
    EXPECT_GT(shown->hp, 0);
    // Aims at the place where the scripted fleet stands and names it by its index, which makes
    // this an attack order.
    const Ptr<ArmyShowInfo> fleet = SendInto(me, *shown->target, shown->index);
    const auto told = me.Received<CmdRspPveFleet>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->instance_id, 30000);
    ASSERT_EQ(told->pve_monster_fleet.Count(), 1);
    EXPECT_EQ(told->pve_monster_fleet[0]->army_info->show_info->index, shown->index);
    EXPECT_EQ(told->pve_monster_fleet[0]->army_info->show_info->hp, 0) << "destroyed";
    EXPECT_GT(fleet->hp, 0) << "six ships beat a nest";
    int lost = 0;
    int rounds = 0;
    // Adds up the losses over all fight messages. Chat is skipped before decoding, other commands
    // give no fight body, and entry 1 of the result is the side of the scripted fleet.
    for (const sandbox::Outgoing& message : me.Messages()) {
        if (message.IsChat()) continue;
        const auto fight = BodyOf<CmdRspNoticeFight>(*Decode<CsInfo>(message.envelope));
        if (!fight) continue;
        ++rounds;
        for (const Ptr<FightArmyLose>& loss : fight->fight_result->army_result[1]->lose_info) lost += loss->lose;
    }
    EXPECT_GE(rounds, 1);
    // The sum is 2 over any number of rounds, so each message has to carry only its new losses.
    // Running totals would count a ship again.
    EXPECT_EQ(lost, 2) << "every ship of the nest is told lost once";
}

TEST(SandboxInstances, AFleetBeatenByAScriptedFleetIsLostAndTheScriptedFleetKeepsWhatItHasLeft) {
    SandboxPlayer me({"ships 1 1 1"});
    const Ptr<ArmyShowInfo> lord = me.Data().db_pve_instance->pve_ins_list[0]->pve_army_info[3]->army_info->show_info;
    // The full strength is copied before the fight, because lord points at the live record and its
    // hp falls with the damage.
    const int64_t full = lord->hp;
    // The order is written out here because SendInto ends by reading the last fleet that is out,
    // and this lone ship is lost on arrival.
    const auto formed = me.Ask<CmdRspCreateFleet>(
        CmdReqCreateFleet{.army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 1})}, .fleet_name = "Lone"});
    const auto order = Share(ArmyInfo{
        .show_info = Share(ArmyShowInfo{.type = 2, .inst_id = formed->new_inst_id, .target_army = lord->index}),
        .sys_id_list = {me.Base().position->s, lord->target->s}});
    const auto sent = me.Ask<CmdRspArmyInfoChange>(CmdReqArmyAction{
        .taget_position = Share(Position(*lord->target)), .from_position = me.Base().position, .army_info = order});
    me.Pass(sent->armyinfo_list->show_info->total_time);
    const auto gone = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    EXPECT_EQ(gone->hp, 0);
    EXPECT_EQ(gone->type, 0) << "the client drops a fleet of no order";
    EXPECT_TRUE(me.Data().army_info->out_army_list.Empty());
    const auto told = me.Received<CmdRspPveFleet>()->pve_monster_fleet[0]->army_info->show_info;
    EXPECT_GT(told->hp, 0);
    EXPECT_LT(told->hp, full);
    EXPECT_EQ(lord->hp, told->hp) << "the instance keeps the damage";
}

TEST(SandboxInstances, TheFirstInstanceOpensAtTheLoginAfterTheCoreLesson) {
    const auto held = [](SandboxPlayer& me) { return me.Data().db_pve_instance->pve_ins_list.Count(); };
    SandboxPlayer fresh({"tutorial new"});
    EXPECT_EQ(held(fresh), 0) << "an instance held before the core lesson would keep that lesson from starting";
    EXPECT_EQ(fresh.ResultOf(CmdReqGuideSet{.guide_id = 27}), sandbox::Result::Ok);
    EXPECT_EQ(held(fresh), 0) << "the client reads instances from the login reply alone";
    // The lesson was finished during the session, but the instance appears only with this next
    // login. A further login adds no second one.
    ASSERT_TRUE(fresh.LogIn());
    EXPECT_EQ(held(fresh), 1);
    ASSERT_TRUE(fresh.LogIn());
    EXPECT_EQ(held(fresh), 1) << "given once";

    // This option keeps the list empty even through a login, which otherwise would open the first
    // instance.
    SandboxPlayer withheld({"no-instance"});
    ASSERT_TRUE(withheld.LogIn());
    EXPECT_EQ(held(withheld), 0);
}

} // namespace
} // namespace zen
