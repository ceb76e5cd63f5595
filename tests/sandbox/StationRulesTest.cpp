/*
 * Sends building and research requests as a simulated player and compares the replies with the
 * data stored for that player. Strings passed to SandboxPlayer or to Seed prepare the starting
 * position. Ask is used where the reply itself is examined and ResultOf where the outcome code is
 * enough, while Pass moves the clock so that jobs can end. Prices and the free-finish limit are
 * read from the game tables, but slots and row ids are written out, so a change to the table rows
 * or to the new player's station can break these tests.
 */
#include "sandbox/features/Station.h"

#include "sandbox/features/Research.h"
#include "support/game/SandboxPlayer.h"

#include <gtest/gtest.h>

namespace zen::sandbox {
namespace {

// The tests depend on what a new player has in these slots: upgrading the building at 11 raises
// the base's level, and 24 has to be open and empty because the tests place their first building
// there.
constexpr int kCore = 11;
constexpr int kFreeSlot = 24;

// Gives null for an empty slot, which the tests use to show that a build left nothing behind.
// Callers that read inst or type must know that the slot is occupied.
Ptr<BuildingBaseInfo> At(const Player& player, int pos) {
    return Buildings(player).FindBy(&BuildingBaseInfo::pos, pos);
}

Cost CostOf(int building) { return Cost::FromList(Table::Named("build_c").At(building)["build_buildcost"]); }

// The ids do not follow the chain's order. Seeding 1035 still leaves 1013 out, although 1013 is
// the smaller number, so progress along the chain cannot be worked out by comparing ids.
TEST(SandboxStation, TheGoalOfAFurtherShipyardWantsASecondOneAndTheChainIsClaimedInItsOrder) {
    constexpr int kSecondShipyardGoal = 1035;
    SandboxPlayer me;
    me.Seed("missions-claimed 1011");
    // This reference is held across Pass and the second Seed, so both have to change the record in
    // place and not put a new one in its stead.
    const DBMissionData& record = *me.Data().mission_info;
    EXPECT_TRUE(record.base_got_mission.Contains(1012));
    EXPECT_FALSE(record.base_got_mission.Contains(kSecondShipyardGoal));
    EXPECT_FALSE(record.base_got_mission.Contains(1013)) << "the goal after the second shipyard is still ahead";

    me.Pass(1);
    EXPECT_FALSE(record.base_complete_mission.Contains(kSecondShipyardGoal)) << "the first shipyard counts once";
    const auto started = me.Ask<CmdRspBuild>(CmdReqBuild{.build_type = 4101, .pos = kFreeSlot});
    me.Pass(1);
    EXPECT_FALSE(record.base_complete_mission.Contains(kSecondShipyardGoal)) << "not while it is being built";
    // One second of the job has already gone by, so this ends two seconds past its due time.
    me.Pass(started->progress_info->totaltime + 1);
    EXPECT_TRUE(record.base_complete_mission.Contains(kSecondShipyardGoal));

    me.Seed("missions-claimed 1035");
    EXPECT_TRUE(record.base_got_mission.Contains(kSecondShipyardGoal));
    EXPECT_FALSE(record.base_got_mission.Contains(1013));
}

TEST(SandboxStation, ABuildingCostsItsPriceAndProducesOnceItIsFinished) {
    SandboxPlayer me;
    const Cost before = me.Stock();
    const int output = me.Data().city_count->energy_recover;

    const auto started = me.Ask<CmdRspBuild>(CmdReqBuild{.build_type = 201, .pos = kFreeSlot});
    // Status 2 belongs to a building with a job running; the list fetched after the wait shows 0
    // for the same building.
    EXPECT_EQ(started->building_info->status, 2);
    EXPECT_EQ(started->progress_info->param, "24");
    EXPECT_EQ(started->cash, before.cash);
    EXPECT_EQ(started->source_change_info->energy_recover, output);
    // Adding the price back gives the exact starting stock only because the clock has not moved
    // yet, so no production is mixed in.
    EXPECT_EQ(me.Stock() + CostOf(201), before);

    // The exact duration is enough: a job is over once the elapsed time equals totaltime.
    me.Pass(started->progress_info->totaltime);
    const auto finished = me.Ask<CmdRspGetBuildingList>(CmdReqGetBuildingList{.pos_list = {kFreeSlot}});
    EXPECT_EQ(finished->building_list[0]->status, 0);
    EXPECT_GT(finished->source_change_info->energy_recover, output);

    // The inst is read while the building still exists. In the reply, type 0 stands for the
    // emptied slot, and the output is back at its starting figure.
    const auto gone = me.Ask<CmdRspBuildCancel>(CmdReqBuildCancel{.inst_id = At(me, kFreeSlot)->inst});
    EXPECT_EQ(gone->building_info->type, 0);
    EXPECT_EQ(gone->source_change_info->energy_recover, output);
}

TEST(SandboxStation, RefusesWhatTheRulesForbid) {
    SandboxPlayer me;
    // Looking up the inst dereferences the building, so upgrade may be used only on occupied
    // slots, while build takes any slot number.
    const auto build = [&](int row, int pos) { return me.ResultOf(CmdReqBuild{.build_type = row, .pos = pos}); };
    const auto upgrade = [&](int pos) { return me.ResultOf(CmdReqBuildUpdate{.inst_id = At(me, pos)->inst}); };

    // Each line meets a different rule. Row 9999 is unknown, 205 would start a building at its
    // fifth level, slot 31 is not open yet, slot 21 is occupied, and no further 501 may be placed.
    EXPECT_EQ(build(9999, kFreeSlot), Result::NotFound);
    EXPECT_EQ(build(205, kFreeSlot), Result::NotAllowed);
    EXPECT_EQ(build(201, 31), Result::LevelTooLow);
    EXPECT_EQ(build(201, 21), Result::AlreadyDone);
    EXPECT_EQ(build(501, kFreeSlot), Result::LimitReached);
    EXPECT_EQ(upgrade(21), Result::LevelTooLow);
    EXPECT_EQ(me.ResultOf(CmdReqBuildCancel{.inst_id = At(me, kCore)->inst}), Result::NotAllowed);

    // The order matters: the upgrade at 12 has to be running before 13 is tried, or the queue
    // would be free and the answer would not be Busy.
    EXPECT_EQ(upgrade(12), Result::Ok);
    EXPECT_EQ(upgrade(13), Result::Busy);
    EXPECT_EQ(upgrade(kCore), Result::Ok) << "the core has a queue of its own";

    SandboxPlayer poor({"resources 0"});
    EXPECT_EQ(poor.ResultOf(CmdReqBuild{.build_type = 201, .pos = kFreeSlot}), Result::NotEnoughResources);
    EXPECT_FALSE(At(poor, kFreeSlot));

    // The same request is accepted from a player without this buff, so the refusal comes from the
    // buff alone.
    SandboxPlayer onStrike({"buff 701 600"});
    EXPECT_EQ(onStrike.ResultOf(CmdReqBuild{.build_type = 201, .pos = kFreeSlot}), Result::NotAllowed);
}

TEST(SandboxStation, OnlyTheEndOfABuildIsFreeAndTheThirdRingBringsAModule) {
    SandboxPlayer me;
    const auto job = me.Ask<CmdRspBuildUpdate>(CmdReqBuildUpdate{.inst_id = At(me, kCore)->inst})->progress_info;
    const CmdReqProgressSpeed finishFree{.progress_inst_id = job->progress_inst};
    EXPECT_EQ(me.ResultOf(finishFree), Result::NotReady);

    // Leaves exactly free_build_time to go, so the limit itself must already count as free. With a
    // job of 1000 seconds and a limit of 300, 700 pass and 300 remain.
    me.Pass(job->totaltime - Table::Param("free_build_time").Int());
    EXPECT_EQ(me.ResultOf(finishFree), Result::Ok);
    EXPECT_EQ(me.Base().level, 3);
    // Nobody asked for this list: the server pushes it because the new level has put a building at
    // slot 30.
    EXPECT_EQ(me.Received<CmdRspGetBuildingList>()->building_list[0]->pos, 30);
}

TEST(SandboxStation, StoppingAJobUndoesItAndRefundsHalf) {
    SandboxPlayer me;
    const Cost before = me.Stock();
    const auto job = me.Ask<CmdRspBuild>(CmdReqBuild{.build_type = 201, .pos = kFreeSlot})->progress_info;
    EXPECT_EQ(me.ResultOf(CmdReqProgressStop{.progress_inst_id = job->progress_inst}), Result::Ok);
    EXPECT_FALSE(At(me, kFreeSlot));
    // Half the price stays spent. From a stock of 1000 and a price of 100, 950 is left after the
    // refund, and 950 + 50 is 1000 again.
    EXPECT_EQ(me.Stock() + CostOf(201) / 2, before);

    me.ResultOf(CmdReqBuildUpdate{.inst_id = At(me, 12)->inst});
    EXPECT_EQ(me.Ask<CmdRspBuildingStop>(CmdReqBuildingStop{.pos = 12})->building->status, 0);
    // The wait shows that the job is really gone. Had it stayed queued and run out, the type would
    // have moved on from 203.
    me.Pass(kSecondsPerHour);
    EXPECT_EQ(At(me, 12)->type, 203);
}

TEST(SandboxStation, AlliesShortenAJobOnceAsked) {
    SandboxPlayer me;
    const int core = At(me, kCore)->inst;
    const int job = me.Ask<CmdRspBuildUpdate>(CmdReqBuildUpdate{.inst_id = core})->progress_info->progress_inst;
    // The plea names the building's inst, not the job's; the job id serves only to read the time
    // saved afterwards.
    const CmdReqUnionNeedSpeed plea{.type = 3, .id = core};
    EXPECT_EQ(me.ResultOf(plea), Result::NotAllowed);

    // Membership takes two records: the union id on the player and a member list with someone else
    // in it, since a player alone would have no ally to help.
    me.Data().union_user_info->union_id = 10001;
    me.Login().union_data.Ensure().user_list = {Share(DBUnionUser{me.Uin()}), Share(DBUnionUser{7})};
    EXPECT_EQ(me.Ask<CmdRspUnionNeedHelp>(plea)->progress_info->helpflag, 1);
    // Two steps give the ally a second opportunity, so help granted at every step would add up to
    // 120 instead of 60.
    me.Pass(10);
    me.Pass(10);
    EXPECT_EQ(me.Job(job)->speedtime, 60) << "the one ally helps once";
    EXPECT_EQ(me.ResultOf(plea), Result::AlreadyDone);
}

TEST(SandboxResearch, GoesLevelByLevelAndListsTheLatestLast) {
    SandboxPlayer me({"research 20101"});
    // use_time asks for research that runs on the clock and takes the queue. The later request
    // sets cash instead, completes at once and gets past the busy queue.
    const auto start = [&](int row) { return me.ResultOf(CmdReqReseach{.id = row, .use_time = 1}); };
    EXPECT_EQ(start(10102), Result::LevelTooLow);
    EXPECT_EQ(start(10201), Result::LevelTooLow);
    EXPECT_EQ(start(20101), Result::AlreadyDone);
    EXPECT_EQ(start(20102), Result::Ok);
    EXPECT_EQ(start(10101), Result::Busy);

    const int cash = me.Cash();
    const auto instant = me.Ask<CmdRspReseach>(CmdReqReseach{.id = 10101, .cash = 1});
    EXPECT_FALSE(instant->progress_info);
    EXPECT_LT(instant->cash, cash);

    me.Pass(kSecondsPerHour);
    const auto state = me.Ask<CmdRspReseachInfo>(CmdReqReseachInfo{})->reseach_info;
    // 20101 is missing because 20102 has replaced it. 10101 was finished at once and 20102 only
    // during the hour, so 20102 comes last.
    EXPECT_EQ(state->id_list.Map(&ReaeachClassInfo::id), (List<int>{10101, 20102}));
}

/// Plays the whole tree from the first day, so no prerequisite can be circular and no price beyond what can be stored.
TEST(SandboxStation, EverythingCanBeReached) {
    SandboxPlayer me({"fresh-station", "cash 100000000"});
    const auto attempt = [&](auto request) { return me.ResultOf(request) == Result::Ok; };
    const List<std::pair<int, int>> plan = {{14, 401}, {21, 501}, {22, 701}, {23, 801}, {24, 1101}, {31, 1001}};
    // The test holds itself back here: a row whose mineral price exceeds the store is skipped
    // until storage has grown. The capacity is read at each call because upgrades can raise it.
    const auto affordable = [&](const Cell& cost) {
        return Cost::FromList(cost).mineral <= static_cast<int64_t>(me.Data().city_count->mineral_max);
    };

    // std::exchange returns the old flag and clears it, so another round runs only if the last one
    // achieved something. Refusals are expected and simply tried again in the next round.
    for (bool moved = true; std::exchange(moved, false);) {
        for (const auto& [pos, row] : plan) {
            if (!At(me, pos)) moved |= attempt(CmdReqBuild{.build_type = row, .pos = pos, .quick = 1});
        }
        for (const int pos : Buildings(me).Map(&BuildingBaseInfo::pos)) {
            // The next level is the next row id, as 202 follows 201; no such row means that the
            // building is at its top level.
            const Row* next = Table::Named("build_c").Find(At(me, pos)->type + 1);
            if (!next || !affordable((*next)["build_buildcost"])) continue;
            moved |= attempt(CmdReqBuildUpdate{.inst_id = At(me, pos)->inst, .quick = 1});
        }
        for (const Row& row : Table::Named("tech_c").Rows()) {
            if (!HasResearch(me, row.Id()) && affordable(row["tech_costres"]))
                moved |= attempt(CmdReqReseach{.id = row.Id()});
        }
    }
    // Rows of lower levels are checked too, although a slot holds just the level reached last, so
    // HasBuilding has to count the levels below it as held.
    for (const Row& row : Table::Named("build_c").Rows()) EXPECT_TRUE(HasBuilding(me, row.Id())) << row.Id();
    for (const Row& row : Table::Named("tech_c").Rows()) EXPECT_TRUE(HasResearch(me, row.Id())) << row.Id();
}

TEST(SandboxStation, TheFullStationFillsEverySlotAndPaysItsWay) {
    SandboxPlayer me({"full-station"});
    const CityCount& city = *me.Data().city_count;
    EXPECT_EQ(me.Base().level, 6);
    // The expected counts come from the core's table row and the standing defences, so the seed
    // has to keep up when slots are added.
    EXPECT_EQ(Buildings(me).Count(), CoreRow(me)["ss_slotsall"].Int());
    EXPECT_EQ(me.Data().db_defence->defence_info.Count(), Standing(me, "defense_system").Count());
    EXPECT_GT(city.energy_recover, static_cast<int64_t>(city.upkeep));
}

} // namespace
} // namespace zen::sandbox
