/*
 * Plays through fleet orders as a client would: requests go in through a SandboxPlayer, and the
 * checks read the replies, the pushed messages and the stored player data. A typical test seeds
 * ships into the dock, forms a fleet or sends ships straight out, then moves the clock with Pass
 * to the arrival. Received looks at what the latest request or Pass sent, so it must be read
 * before the next step replaces those messages. Several checks rest on exact seconds, since a
 * march must end at its total_time and not a second earlier.
 */
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Items.h"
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
    // Forming a fleet moves ships out of the dock: five less three leaves two, which is why the
    // request for nine below is refused.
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

    // Passing exactly the announced seconds must already bring the arrival message, whose status
    // goes from 1 to 2.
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

/// Forms a fleet of `ships` ships from the dock and gives its instance id.
int FormFleet(SandboxPlayer& me, int ships) {
    ArmyDesc& dock = *me.Data().army_info->army[0];
    // Sets the full count and the hull to match the ships now in the dock, so the fleet is split
    // from undamaged ones.
    dock.full_soldier = dock.soldier_num;
    dock.total_hp = dock.per_hp * dock.soldier_num;
    const auto formed = me.Ask<CmdRspCreateFleet>(CmdReqCreateFleet{
        .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = ships})}, .fleet_name = "Blue"});
    // Zero stands for a refusal. Send reads zero as an order from the dock, so a caller should
    // check the id before passing it on.
    return formed ? formed->new_inst_id : 0;
}

// Shifts x alone and keeps k and s, so the distance from the station is dx itself.
Ptr<Position> NearStation(SandboxPlayer& me, float dx) {
    const Ptr<Position> station = me.Base().position;
    return Share(Position{.k = station->k, .s = station->s, .x = station->x + dx, .y = station->y});
}

/// Sends ships from the dock, or a fleet when `inst` is set, with that order.
Ptr<ArmyShowInfo> Send(SandboxPlayer& me, int order, const Ptr<Position>& to, int inst, int design = 1, int ships = 0) {
    const auto army = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = order, .inst_id = inst})});
    // A formed fleet already has its ships, so the list is filled for a dock order alone; design
    // and ships are ignored when inst is not zero.
    if (inst == 0) army->army_desc.Add(Share(ArmyDesc{.soldier_type = design, .soldier_num = ships}));
    const auto sent = me.Ask<CmdRspArmyInfoChange>(
        CmdReqArmyAction{.taget_position = to, .from_position = me.Base().position, .army_info = army});
    // Null tells of a refused order. Otherwise this is the fleet's record from the reply,
    // including the instance id given to ships sent from the dock.
    return sent ? sent->armyinfo_list->show_info : nullptr;
}

// Send leaves hero_inst_id unset, so this guards against an order overwriting the captain the
// fleet was formed with. The fleet is formed by hand here because FormFleet names no captain.
TEST(FleetRulesTest, AnOrderThatNamesNoCaptainLeavesTheFleetsCaptainAboard) {
    SandboxPlayer me({"ships 1 5", "captain 1"});
    const int captain = me.Data().hero_info->hero_list.First()->hero_inst_id;
    ArmyDesc& dock = *me.Data().army_info->army[0];
    dock.full_soldier = dock.soldier_num;
    dock.total_hp = dock.per_hp * dock.soldier_num;
    const auto formed = me.Ask<CmdRspCreateFleet>(CmdReqCreateFleet{
        .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3})}, .hero_inst_id = captain});
    ASSERT_TRUE(formed);
    ASSERT_TRUE(Send(me, 5, NearStation(me, 100), formed->new_inst_id));
    const Ptr<ArmyInfo> fleet = me.Data().army_info->out_army_list.Find(
        [&](const Ptr<ArmyInfo>& army) { return army->show_info->inst_id == formed->new_inst_id; });
    ASSERT_TRUE(fleet);
    EXPECT_EQ(fleet->hero_inst_id, captain);
}

TEST(FleetRulesTest, AFleetsRecordCarriesTheHullItHasAndTheHullOfItsShipsRepaired) {
    // The fleet's card reads hp against total_hp; the map's bars read both against begin_hp.
    SandboxPlayer me({"fleets-out", "damaged-fleet"});
    // Adds up the stacks independently of the record: hull is what the ships have left, whole is
    // what the same ships would have undamaged.
    for (const Ptr<ArmyInfo>& fleet : Army(me).out_army_list) {
        uint64_t hull = 0;
        uint64_t whole = 0;
        for (const Ptr<ArmyDesc>& stack : fleet->army_desc) {
            hull += stack->total_hp;
            whole += stack->per_hp * static_cast<uint64_t>(stack->soldier_num);
        }
        const ArmyShowInfo& show = *fleet->show_info;
        SCOPED_TRACE(show.fleet_name);
        EXPECT_EQ(show.hp, static_cast<int64_t>(hull));
        EXPECT_EQ(show.total_hp, static_cast<int64_t>(whole));
        // begin_hp is the whole hull and not the damaged one, so a wounded fleet draws as partly
        // empty; were it the current hp, the bar would look full.
        EXPECT_EQ(show.begin_hp, whole);
    }
    const Ptr<ArmyInfo> damaged = Army(me).out_army_list.Find(
        [](const Ptr<ArmyInfo>& fleet) { return fleet->show_info->fleet_name == "Vanguard"; });
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->show_info->hp * 2, damaged->show_info->total_hp) << "three of its six ships are wrecks";

    // An order keeps the hull, not the fleet's power, in its record.
    const int fleet = 21;
    const auto sent = Send(me, 5, NearStation(me, 50), fleet);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->hp, sent->total_hp);
    EXPECT_GT(sent->hp, sent->power);
}

TEST(FleetRulesTest, AnArrivingFleetSettlesByItsOrderOnTheMapAtOnce) {
    // Pairs each order with the status its fleet takes on arrival. A collecting fleet that finds
    // no node halts just like a moved one.
    const struct {
        int order;
        int status;
    } cases[] = {{sandbox::FleetOrder::kMove, sandbox::FleetStatus::kHalted},
                 {sandbox::FleetOrder::kReinforce, sandbox::FleetStatus::kGarrisoned},
                 // Nothing to collect from there.
                 {sandbox::FleetOrder::kCollect, sandbox::FleetStatus::kHalted}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        SandboxPlayer me({"ships 1 5"});
        const int fleet = FormFleet(me, 2);
        ASSERT_GT(fleet, 0);
        const auto sent = Send(me, c.order, NearStation(me, 80), fleet);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->status, sandbox::FleetStatus::kMarching);
        // The countdown is the march.
        EXPECT_GT(sent->total_time, 0);
        // end_begin_time and begin_time match on a fresh order, and end_time holds a length in
        // seconds here, not a point in time.
        EXPECT_EQ(sent->end_begin_time, sent->begin_time);
        EXPECT_EQ(sent->end_time, sent->total_time);
        const auto onMap = me.Received<CmdRspArmyInfo>();
        ASSERT_TRUE(onMap);
        // The map gets its own message for the same fleet; the two are tied together by index, and
        // a positive hp means that the fleet is to be shown. A departed fleet is sent with hp 0.
        ASSERT_EQ(onMap->armyinfo_list.Count(), 1);
        EXPECT_EQ(onMap->armyinfo_list[0]->index, sent->index);
        EXPECT_GT(onMap->armyinfo_list[0]->hp, 0);
        // Stops one second short to show that nothing arrives early, then lets the last second
        // bring the arrival.
        me.Pass(sent->total_time - 1);
        EXPECT_FALSE(me.Received<CmdRspArmyInfoChange>());
        me.Pass(1);
        ASSERT_TRUE(me.Received<CmdRspArmyInfoChange>());
        EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->status, c.status);
    }
}

TEST(FleetRulesTest, AMarchWithinAGalaxyTakesWhatTheClientReckons) {
    SandboxPlayer me({"ships 1 5"});
    const int fleet = FormFleet(me, 2);
    const auto sent = Send(me, sandbox::FleetOrder::kMove, NearStation(me, 12.345f), fleet);
    ASSERT_TRUE(sent);
    // The stock corvette's sub-light drive, without bonuses: hundredths of the distance times 60 over the speed.
    const int speed = sandbox::Table::Named("components_c").At(12)["components_sol"].Int();
    ASSERT_GT(speed, 0);
    // Both steps cut and do not round: 12.345 units count as 1234 hundredths, and the result is
    // whole seconds. With a speed of 100, for instance, 1234 * 60 / 100 = 740.4 gives 740.
    EXPECT_EQ(sent->total_time, static_cast<int>(1234.0f * 60.0f / static_cast<float>(speed)));
}

TEST(FleetRulesTest, AFleetSentToANodeHoldsItFillsItsHoldsAndUnloadsAtHome) {
    SandboxPlayer me({"ships 7 2 2"});
    const Ptr<Position> station = me.Base().position;
    const auto map = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
    ASSERT_TRUE(map);
    const Ptr<MapSouceNode> field = map->mapsoucenode_list.Find([](const auto& n) { return n->type == 103; });
    ASSERT_TRUE(field);
    const int reserve = field->leftnum;
    const auto sent = Send(me, sandbox::FleetOrder::kCollect, field->position, 0, 7, 2);
    ASSERT_TRUE(sent);
    me.Pass(sent->total_time);

    const auto work = me.Received<CmdRspOutSourceArmyChange>();
    ASSERT_TRUE(work);
    const int cargo = 2 * sandbox::Table::Named("components_c").At(115)["components_load"].Int();
    EXPECT_EQ(work->out_source_army->getnum, cargo);
    EXPECT_GT(work->out_source_army->getspeed, 0);
    EXPECT_EQ(work->out_source_army->param, 103);
    const auto held = me.Received<CmdRspMapInfo>();
    // The pushed map message holds the one changed node instead of the whole neighbourhood, unlike
    // the reply to a map request.
    ASSERT_TRUE(held && held->mapsoucenode_list.Count() == 1);
    EXPECT_EQ(held->mapsoucenode_list[0]->id, me.Uin());
    EXPECT_EQ(held->mapsoucenode_list[0]->armyinst, sent->inst_id);
    // The client keeps a fleet at work apart from the others: it leaves their list for that of the fleets at work.
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->type, 0);
    EXPECT_EQ(me.Data().army_info->out_source_army_list.Count(), 1);
    EXPECT_FALSE(me.Data().army_info->out_army_list.Any(
        [&](const Ptr<ArmyInfo>& f) { return f->show_info->inst_id == sent->inst_id; }));
    const auto collecting = work->out_source_army->army_info->show_info;
    EXPECT_EQ(collecting->status, sandbox::FleetStatus::kCollecting);
    // The client shows how full the holds are, not a countdown.
    EXPECT_EQ(collecting->end_time, 0);
    // getspeed is an amount per hour, hence the 3600: a cargo of 1000 at 600 an hour takes 6000
    // seconds. Integer division may drop a fraction of a second.
    const int seconds = cargo * 3600 / work->out_source_army->getspeed;
    // Another look at the map shows the node held.
    const auto again = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
    EXPECT_TRUE(again->mapsoucenode_list.Any([&](const auto& n) { return n->id == me.Uin(); }));

    // Checks a minute before the holds are full, then goes one second past the computed time,
    // which covers the fraction dropped above.
    me.Pass(seconds - 60);
    EXPECT_FALSE(me.Received<CmdRspOutSourceArmyChange>());
    me.Pass(61);
    const auto done = me.Received<CmdRspOutSourceArmyChange>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->out_source_army->army_info->show_info->type, 0);
    EXPECT_EQ(done->out_source_army->got, cargo);
    EXPECT_TRUE(me.Data().army_info->out_source_army_list.Empty());
    const auto freed = me.Received<CmdRspMapInfo>();
    ASSERT_TRUE(freed);
    // An id of 0 means that nobody holds the node. The reserve goes down by the cargo taken, so
    // the node keeps the rest.
    EXPECT_EQ(freed->mapsoucenode_list[0]->id, 0);
    EXPECT_EQ(freed->mapsoucenode_list[0]->leftnum, reserve - cargo);
    const auto homeward = me.Received<CmdRspArmyInfoChange>()->armyinfo_list;
    EXPECT_EQ(homeward->show_info->status, sandbox::FleetStatus::kMarching);
    ASSERT_EQ(homeward->army_source.Count(), 1);
    EXPECT_EQ(homeward->army_source[0]->num, cargo);

    // Raises the storage cap so that it cannot cut the unloaded cargo short.
    me.Data().city_count->energy_max = 10'000'000;
    const int64_t before = me.Stock().energy;
    me.Pass(homeward->show_info->total_time);
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->status, sandbox::FleetStatus::kAtHome);
    // At least, not exactly: the stock may also grow on its own during the flight home.
    EXPECT_GE(me.Stock().energy, before + cargo);
    ASSERT_TRUE(me.Received<CmdRspArmyInfo>());
    EXPECT_EQ(me.Received<CmdRspArmyInfo>()->armyinfo_list[0]->hp, 0);
}

TEST(FleetRulesTest, ARecallTurnsAFleetWhereverItIsAndBringsWhatItGathered) {
    SandboxPlayer me({"ships 7 2 2"});
    const Ptr<Position> station = me.Base().position;
    const auto map = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
    const Ptr<MapSouceNode> field = map->mapsoucenode_list.Find([](const auto& n) { return n->type == 202; });
    ASSERT_TRUE(field);
    const auto sent = Send(me, sandbox::FleetOrder::kCollect, field->position, 0, 7, 2);
    ASSERT_TRUE(sent);
    me.Pass(sent->total_time + 600);
    ASSERT_TRUE(me.Ask<CmdRspArmyInfoChange>(CmdReqBack{.inst_id = sent->inst_id}));
    const auto back = me.Received<CmdRspArmyInfoChange>()->armyinfo_list;
    ASSERT_EQ(back->army_source.Count(), 1);
    EXPECT_EQ(back->army_source[0]->type, 2);
    EXPECT_GT(back->army_source[0]->num, 0);
    EXPECT_EQ(me.Received<CmdRspMapInfo>()->mapsoucenode_list[0]->id, 0);
    EXPECT_EQ(me.ResultOf(CmdReqBack{.inst_id = sent->inst_id}), sandbox::Result::AlreadyDone);

    // Mid-march, a fleet turns where it is: halfway out, it is halfway home.
    me.Pass(back->show_info->total_time);
    const auto again = Send(me, sandbox::FleetOrder::kMove, NearStation(me, 400), sent->inst_id);
    ASSERT_TRUE(again);
    me.Pass(again->total_time / 2);
    ASSERT_TRUE(me.Ask<CmdRspArmyInfoChange>(CmdReqBack{.inst_id = sent->inst_id}));
    const auto turned = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    // At half of a 400-unit march the fleet is 200 units out, so it starts back from x + 200 and
    // needs about half the time. The margin of 2 absorbs the halving of an odd number of seconds.
    EXPECT_NEAR(turned->from->x, station->x + 200, 2);
    EXPECT_NEAR(turned->total_time, again->total_time / 2, 2);
}

TEST(FleetRulesTest, AFleetReinforcingTheAlliancesBaseStandsAmongItsGuardsUntilItLeaves) {
    SandboxPlayer me({"alliance", "alliance-buildings", "ships 1 5"});
    const int fleet = FormFleet(me, 2);
    // Fetches the building anew at each call, so the guards are read as they stand after the
    // latest step and not from an earlier state.
    const auto record = [&] {
        return sandbox::Alliances(me.GetWorld())
            .FindBy(&DBUnionData::union_id, me.Data().union_user_info->union_id)
            ->union_build_list[0];
    };
    const auto guards = [&] { return record()->union_protesct_army; };
    const Ptr<Position> base = New<Position>(*record()->pos);
    const auto sent = Send(me, sandbox::FleetOrder::kReinforce, base, fleet);
    ASSERT_TRUE(sent);
    // A fleet on its way does not count as a guard; it joins on arrival and leaves as soon as it
    // is recalled.
    EXPECT_TRUE(guards().Empty());
    me.Pass(sent->total_time);
    ASSERT_EQ(guards().Count(), 1);
    EXPECT_EQ(guards()[0]->army_inst, fleet);
    EXPECT_TRUE(me.Received<CmdRspNoticeCityStatusChange>());
    ASSERT_TRUE(me.Ask<CmdRspArmyInfoChange>(CmdReqBack{.inst_id = fleet}));
    EXPECT_TRUE(guards().Empty());
}

TEST(FleetRulesTest, AnItemOrPremiumCurrencyCutsTheRestOfAMarch) {
    SandboxPlayer me({"ships 1 5"});
    const int fleet = FormFleet(me, 2);
    const auto sent = Send(me, sandbox::FleetOrder::kMove, NearStation(me, 300), fleet);
    ASSERT_TRUE(sent);
    const int afterburner = 27;
    const int held = me.ItemCount(afterburner);
    ASSERT_GT(held, 0);
    const auto sped = me.Ask<CmdRspSpeed>(CmdReqSpeed{.inst_id = fleet, .item_id = afterburner});
    ASSERT_TRUE(sped);
    EXPECT_EQ(sped->item_num, held - 1);
    const auto quicker = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    // The item takes a quarter of the time left. No time has passed yet, so that is the whole
    // march, with the quarter rounded down: 101 seconds become 101 - 25 = 76.
    EXPECT_EQ(quicker->total_time, sent->total_time - sent->total_time / 4);
    EXPECT_EQ(quicker->end_time, quicker->total_time);

    // With none left, the item is bought at its price.
    me.TakeItem(afterburner, me.ItemCount(afterburner));
    const int cash = me.Cash();
    const int price = sandbox::PriceOfItem(me, afterburner);
    ASSERT_TRUE(me.Ask<CmdRspSpeed>(CmdReqSpeed{.inst_id = fleet, .item_id = afterburner}));
    EXPECT_EQ(me.Cash(), cash - price);
    EXPECT_TRUE(me.Received<CmdNoticeCashChange>());
    // An item of another kind speeds nothing up.
    EXPECT_EQ(me.ResultOf(CmdReqSpeed{.inst_id = fleet, .item_id = 17}), sandbox::Result::NotAllowed);
}

TEST(FleetRulesTest, AnOrdersArrivalRuleCanTakeEveryShipAndTheFleetLeavesTheMap) {
    // Following another fleet: an order that no feature gives a rule of its own.
    constexpr int kFollow = 22;
    SandboxPlayer me({"ships 1 5"});
    int ran = 0;
    // The arrival rules are kept by order and outside the player, so this one stays registered
    // until it is removed. It captures ran by reference, and taking away the ships is how it ends
    // the fleet.
    sandbox::OnFleetArrival(kFollow, [&](sandbox::Player&, const Ptr<ArmyInfo>& fleet) {
        ++ran;
        fleet->army_desc.Clear();
    });
    // The rule goes with the test, whatever happens in it.
    const std::unique_ptr<int, void (*)(int*)> unhook(&ran, [](int*) { sandbox::OnFleetArrival(kFollow, nullptr); });
    const int fleet = FormFleet(me, 2);
    ASSERT_TRUE(Send(me, kFollow, NearStation(me, 50), fleet));
    me.Pass(3600);
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(me.Received<CmdRspArmyInfo>());
    EXPECT_EQ(me.Received<CmdRspArmyInfo>()->armyinfo_list[0]->hp, 0);
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->type, 0);
    EXPECT_FALSE(sandbox::FindFleet(me, fleet));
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
    // The charge time is set together with the power, so that no earlier time counts as charging.
    me.Base().power = 0;
    me.Base().power_charge_time = me.Now();
    EXPECT_EQ(me.ResultOf(CmdReqMove{.target_position = there}), sandbox::Result::NotEnoughResources);
    me.Base().power = 1000000;
    me.Base().power_charge_time = me.Now();
    const auto moved = me.Ask<CmdRspMove>(CmdReqMove{.target_position = there});
    ASSERT_TRUE(moved);
    EXPECT_EQ(me.Base().position->s, there->s);
    EXPECT_GT(moved->move_cool_down, 0);
    // The map moves the station: there at its new place, and nothing left at the old one.
    const auto moves = me.Received<CmdRspMapInfo>();
    ASSERT_TRUE(moves);
    // Two entries describe one move: the first places the station under its owner's id, the second
    // clears the old spot with id 0.
    ASSERT_EQ(moves->mapcitynode_list.Count(), 2);
    EXPECT_EQ(moves->mapcitynode_list[0]->id, me.Uin());
    EXPECT_EQ(moves->mapcitynode_list[0]->position->s, there->s);
    EXPECT_EQ(moves->mapcitynode_list[1]->id, 0);
    EXPECT_EQ(moves->mapcitynode_list[1]->position->s, station->s);
    EXPECT_EQ(me.ResultOf(CmdReqMove{.target_position = station}), sandbox::Result::NotReady);
}

} // namespace
} // namespace zen
