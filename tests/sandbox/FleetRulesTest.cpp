#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

DBArmyDesc& Army(SandboxPlayer& me) { return *me.Data().army_info; }

TEST(FleetRulesTest, AFleetIsFormedFromTheDockMarchesAndComesHome) {
    SandboxPlayer me({"ships 1 5"});
    me.Data().army_info->army[0]->full_soldier = 5;
    me.Data().army_info->army[0]->total_hp = me.Data().army_info->army[0]->per_hp * 5;
    const auto formed = me.Ask<CmdRspCreateFleet>(
        CmdReqCreateFleet{.army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3})}, .fleet_name = "Blue"});
    ASSERT_TRUE(formed);
    const int fleet = formed->new_inst_id;
    EXPECT_GT(fleet, 0);
    EXPECT_EQ(Army(me).army[0]->soldier_num, 2);
    EXPECT_EQ(me.ResultOf(CmdReqCreateFleet{.army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 9})}}),
              sandbox::Result::NotEnoughResources);

    const Ptr<Position> station = me.Base().position;
    const auto target = Share(Position{.k = station->k, .s = station->s, .x = station->x + 100, .y = station->y});
    const auto order = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = 5, .inst_id = fleet})});
    const auto marching = me.Ask<CmdRspArmyInfoChange>(
        CmdReqArmyAction{.taget_position = target, .from_position = station, .army_info = order});
    ASSERT_TRUE(marching);
    EXPECT_EQ(marching->armyinfo_list->show_info->status, 1);
    const int seconds = marching->armyinfo_list->show_info->total_time;
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(me.ResultOf(CmdReqDeleteFleet{.inst_id = fleet}), sandbox::Result::Busy);

    me.Pass(seconds);
    ASSERT_TRUE(me.Received<CmdRspArmyInfoChange>());
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->status, 2);

    EXPECT_TRUE(me.Ask<CmdRspArmyInfoChange>(CmdReqBack{.inst_id = fleet}));
    me.Pass(3600);
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->status, 6);
    const auto disbanded = me.Ask<CmdRspDeleteFleet>(CmdReqDeleteFleet{.inst_id = fleet});
    ASSERT_TRUE(disbanded);
    EXPECT_EQ(Army(me).army[0]->soldier_num, 5);
}

TEST(FleetRulesTest, TheMapShowsTheStationAndAMoveCostsJumpPower) {
    SandboxPlayer me;
    const Ptr<Position> station = me.Base().position;
    const auto map = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
    ASSERT_TRUE(map);
    ASSERT_EQ(map->mapcitynode_list.Count(), 1);
    EXPECT_EQ(map->mapcitynode_list[0]->id, me.Uin());
    EXPECT_EQ(map->mapsoucenode_list.Count(), 4);

    const auto there = Share(Position{.k = station->k, .s = station->s + 1, .x = 10, .y = 10});
    me.Base().power = 0;
    me.Base().power_charge_time = me.Now();
    EXPECT_EQ(me.ResultOf(CmdReqMove{.target_position = there}), sandbox::Result::NotEnoughResources);
    me.Base().power = 1000000;
    me.Base().power_charge_time = me.Now();
    const auto moved = me.Ask<CmdRspMove>(CmdReqMove{.target_position = there});
    ASSERT_TRUE(moved);
    EXPECT_EQ(me.Base().position->s, there->s);
    EXPECT_GT(moved->move_cool_down, 0);
    EXPECT_EQ(me.ResultOf(CmdReqMove{.target_position = station}), sandbox::Result::NotReady);
}

} // namespace
} // namespace zen
