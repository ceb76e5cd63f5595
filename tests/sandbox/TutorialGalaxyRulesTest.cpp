/*
 * Follows a new player through the tutorial galaxy: the state at first login, the jump that leaves
 * it, and work on its resource field. The galaxy lives in the player's own instance_monster
 * record, which holds the bands and the field, and changes to it reach the client as pushed
 * notices that the tests read with Received. A move request with an empty position ends the stay:
 * the server chooses the place, the fleets are brought home and the record is cleared. Several
 * checks compare the pushed message with the stored data, since both have to change together.
 */
#include "sandbox/features/Fleets.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/TutorialGalaxy.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

constexpr int kTutorialGalaxy = 5734;

// A find can carry a position that exists but has s at 0; that counts as having no place, just
// like a missing position.
bool Unplaced(const Ptr<ExploreInfo>& find) { return !find->pos || find->pos->s == 0; }

TEST(TutorialGalaxyRulesTest, ANewcomerStartsInThePrivateGalaxyWithItsBandsAndField) {
    SandboxPlayer me({"tutorial new"});
    const Ptr<CmdRspLogin> login = me.LogIn();
    ASSERT_TRUE(login);
    const CUserData& data = *login->home_user_data;
    EXPECT_EQ(data.base_info->position->s, kTutorialGalaxy);
    EXPECT_EQ(data.base_info->position->k, sandbox::World::kHomeServer);

    const DBInstance& record = *data.instance_monster;
    // These are the values of a galaxy in use: col and row at -1 and instance_id at 1. After the
    // jump, col and instance_id are both 0.
    EXPECT_EQ(record.col, -1);
    EXPECT_EQ(record.row, -1);
    EXPECT_EQ(record.instance_id, 1);
    ASSERT_EQ(record.monster_node_list.Count(), 2);
    List<int> markers;
    for (const Ptr<ArmyInfo>& band : record.monster_node_list) {
        const ArmyShowInfo& show = *band->show_info;
        markers.Add(show.ani_param);
        EXPECT_EQ(show.from->s, kTutorialGalaxy);
        EXPECT_EQ(show.target->s, kTutorialGalaxy);
        EXPECT_GT(show.hp, 0);
    }
    // The order counts as well as the values, because the guide step below takes the mark off the
    // band at index 0 and must leave the other alone.
    EXPECT_EQ(markers, (List<int>{99999, 99998}));
    ASSERT_EQ(record.source_info.Count(), 1);
    EXPECT_EQ(record.source_info[0]->pos->s, kTutorialGalaxy);
    EXPECT_GT(record.source_info[0]->left_num, 0);
    // The client can place a find only on a planet of the star cloud.
    EXPECT_FALSE(data.explore_info->explore_list.Any(Unplaced));

    // The first lesson recorded takes its mark off the first band, and the galaxy's record hears of it.
    ASSERT_TRUE(me.Ask<CmdRspGuideSet>(CmdReqGuideSet{.guide_id = 1}));
    const auto bands = me.Received<CmdNoiticeInstanceMonster>();
    ASSERT_TRUE(bands);
    ASSERT_EQ(bands->monster_node_list.Count(), 2);
    EXPECT_NE(bands->monster_node_list[0]->show_info->ani_param, 99999);
    EXPECT_EQ(bands->monster_node_list[1]->show_info->ani_param, 99998);
    // The stored band has to match the pushed one, or the mark would be back at the next login.
    EXPECT_EQ(me.Data().instance_monster->monster_node_list[0]->show_info->ani_param,
              bands->monster_node_list[0]->show_info->ani_param);
}

TEST(TutorialGalaxyRulesTest, TheLeavingJumpIsPlacedByTheServerFreeAndBringsTheFleetsHome) {
    SandboxPlayer me({"tutorial new", "ships 1 5"});
    // Makes the docked stack whole, with full_soldier and total_hp brought into line with
    // soldier_num, so that three undamaged ships are there for the fleet.
    ArmyDesc& dock = *me.Data().army_info->army[0];
    dock.full_soldier = dock.soldier_num;
    dock.total_hp = dock.per_hp * dock.soldier_num;
    const auto formed = me.Ask<CmdRspCreateFleet>(
        CmdReqCreateFleet{.army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3})}, .fleet_name = "Blue"});
    ASSERT_TRUE(formed);
    const Ptr<Position> station = me.Base().position;
    // A point 120 away along x in the same galaxy, so the fleet is really away from the station
    // when the jump comes.
    const auto out = Share(Position{.k = station->k, .s = station->s, .x = station->x + 120, .y = station->y});
    // The fleet is named by its inst_id alone, as its ships were assigned when it was formed. The
    // collecting order in the next test has no fleet yet and lists the ships instead.
    ASSERT_TRUE(me.Ask<CmdRspArmyInfoChange>(CmdReqArmyAction{
        .taget_position = out,
        .from_position = station,
        .army_info = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = 5, .inst_id = formed->new_inst_id})})}));
    me.Pass(3600);
    // The pointer is kept so that the checks after the jump look at this very object: the fleet
    // has to be changed in place and stay on the list.
    const Ptr<ArmyInfo> fleet = me.Data().army_info->out_army_list.Find(
        [&](const Ptr<ArmyInfo>& each) { return each->show_info->inst_id == formed->new_inst_id; });
    ASSERT_TRUE(fleet);
    EXPECT_EQ(fleet->show_info->status, 2);

    // The prompt asks for no place, and the player has no power for an ordinary jump.
    me.Base().power = 0;
    // The charge time is moved to now as well; otherwise the hour that has passed could be
    // credited as recharged power.
    me.Base().power_charge_time = me.Now();
    const auto moved = me.Ask<CmdRspMove>(CmdReqMove{.target_position = New<Position>()});
    ASSERT_TRUE(moved);
    // The expected place is asked for after the jump, so FirstStationPlace must give the same
    // answer once a player has settled there.
    const Ptr<Position> chosen = sandbox::FirstStationPlace();
    EXPECT_EQ(moved->target_position->k, chosen->k);
    EXPECT_EQ(moved->target_position->s, chosen->s);
    EXPECT_NE(chosen->s, kTutorialGalaxy);
    EXPECT_EQ(me.Base().position->s, moved->target_position->s);
    EXPECT_EQ(moved->from_position->s, kTutorialGalaxy);

    // The fleet left out there is docked at the new place, on the player's list.
    EXPECT_EQ(fleet->show_info->status, 6);
    EXPECT_NE(fleet->show_info->type, 0);
    EXPECT_EQ(fleet->show_info->from->s, moved->target_position->s);
    EXPECT_TRUE(me.Data().army_info->out_army_list.Contains(fleet));
    // The private galaxy is gone from the record, and the first finds have come to be placed.
    const auto record = me.Received<CmdNoticeInstanceChange>();
    ASSERT_TRUE(record && record->instance_info);
    EXPECT_EQ(record->instance_info->instance_id, 0);
    EXPECT_EQ(me.Data().instance_monster->col, 0);
    EXPECT_EQ(me.Data().explore_info->explore_list.Count(), 3);
    EXPECT_TRUE(me.Received<CmdNoticeExploreInfo>());

    // Outside the tutorial galaxy the server chooses no place.
    me.Pass(3600);
    // The same empty request that succeeded in the tutorial galaxy must now be refused and leave
    // the station where it is.
    EXPECT_NE(me.ResultOf(CmdReqMove{.target_position = New<Position>()}), sandbox::Result::Ok);
    EXPECT_EQ(me.Base().position->s, moved->target_position->s);
}

TEST(TutorialGalaxyRulesTest, TheFieldIsWorkedThroughTheGalaxysRecordAndTheJumpBringsItsLoadHome) {
    SandboxPlayer me({"tutorial new", "ships 7 2 2"});
    ASSERT_EQ(me.Data().instance_monster->source_info.Count(), 1);
    // Copies the position, so the order has an object of its own and later changes to the field's
    // record cannot move the target or the value compared below.
    const Ptr<Position> field = New<Position>(*me.Data().instance_monster->source_info[0]->pos);
    const auto sent = me.Ask<CmdRspArmyInfoChange>(CmdReqArmyAction{
        .taget_position = field,
        .from_position = me.Base().position,
        .army_info = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = sandbox::FleetOrder::kCollect}),
                                    .army_desc = {Share(ArmyDesc{.soldier_type = 7, .soldier_num = 2})}})});
    ASSERT_TRUE(sent);
    // Passes exactly the flight time from the reply, so the fleet has just arrived and the field's
    // getspeed must already be set.
    me.Pass(sent->armyinfo_list->show_info->total_time);

    // No map of the galaxy is served: the field's change comes as a change of the galaxy's record.
    const auto worked = me.Received<CmdNoticeInstanceSrcChange>();
    ASSERT_TRUE(worked && worked->instance_src_info);
    EXPECT_GT(worked->instance_src_info->getspeed, 0);
    EXPECT_EQ(worked->instance_src_info->pos->x, field->x);
    EXPECT_FALSE(me.Received<CmdRspMapInfo>());
    EXPECT_GT(me.Data().instance_monster->source_info[0]->getspeed, 0);
    // A collecting fleet is kept on a list apart from the other fleets. The jump has to move it to
    // out_army_list, and both lists are counted below so that it is neither lost nor doubled.
    ASSERT_EQ(me.Data().army_info->out_source_army_list.Count(), 1);

    // Lets the fleet load something before the stock is noted. No time passes between that reading
    // and the jump, so the gain in minerals is the load.
    me.Pass(600);
    const int64_t minerals = me.Stock().mineral;
    ASSERT_TRUE(me.Ask<CmdRspMove>(CmdReqMove{.target_position = New<Position>()}));
    EXPECT_TRUE(me.Data().army_info->out_source_army_list.Empty());
    ASSERT_EQ(me.Data().army_info->out_army_list.Count(), 1);
    EXPECT_EQ(me.Data().army_info->out_army_list[0]->show_info->status, sandbox::FleetStatus::kAtHome);
    EXPECT_GT(me.Stock().mineral, minerals);
}

} // namespace
} // namespace zen
