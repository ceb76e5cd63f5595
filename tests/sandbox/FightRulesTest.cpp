/*
 * Checks fights from a single round of fire up to complete attacks on pirate bands and on another
 * commander's station. The longer tests send an order, pass the travel time, then move the clock
 * on three seconds at a time and gather the round notices until the fight ends. Messages belong to
 * the last request or Pass only, so they must be read before anything else is asked, and the
 * helpers that ask for a map or the mail replace them. Afterwards the tests compare the map, the
 * fleet, the mail, the repair bay and the alliance logs with the outcome.
 */
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Station.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

// The army type of a march against a band on the map; the attacks on a station further down use
// type 2 instead.
constexpr int kHunt = 12;

// A left of 0 means undamaged, so Stack(1, 3, 300) gets 3 * 300 = 900 of hull. full_soldier starts
// at the full number of ships whatever left says.
Ptr<ArmyDesc> Stack(int type, int ships, uint64_t hull, uint64_t left = 0) {
    return Share(ArmyDesc{.soldier_type = type,
                          .soldier_num = ships,
                          .total_hp = left != 0 ? left : hull * ships,
                          .full_soldier = ships,
                          .per_hp = hull});
}

TEST(FightRulesTest, ARoundWearsDownTheStacksInOrderAndBothSidesFireAtOnce) {
    struct Case {
        const char* what;
        List<Ptr<ArmyDesc>> attacker;
        List<Ptr<ArmyDesc>> defender;
        int attackerShips;
        std::vector<int> defenderShips;
    };
    // In these numbers a side's fire is a twentieth of its total hull: 20 * 400 = 8,000 gives 400,
    // and 900 + 2,000 = 2,900 gives 145. In the last row 4,000 gives 200, twice what the lone ship
    // of 100 can take.
    Case cases[] = {
        // Twenty ships of 400 deal 400: the first stack of 300-hull ships loses one and has one damaged. Its 145 of
        // fire leaves the attacker a damaged ship but no loss.
        {"spread", {Stack(1, 20, 400)}, {Stack(1, 3, 300), Stack(2, 2, 1000)}, 20, {2, 2}},
        // 1,600 of fire wipes out the first stack and goes on into the second.
        {"overflow", {Stack(1, 80, 400)}, {Stack(1, 3, 300), Stack(2, 2, 1000)}, 80, {0, 2}},
        // A lone ship against a far bigger one is gone in one round.
        {"at once", {Stack(1, 1, 100)}, {Stack(1, 1, 4000)}, 0, {1}},
    };
    // FightRound changes the stacks it is given, so the cases are not const and each one is fought
    // only once.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox::FightRound(c.attacker, c.defender);
        EXPECT_EQ(sandbox::ShipsOf(c.attacker), c.attackerShips);
        // The attacker is checked by its total, but the defender stack by stack, since the order
        // in which stacks take damage is the point here.
        for (size_t i = 0; i < c.defenderShips.size(); ++i)
            EXPECT_EQ(sandbox::ShipsLeft(*c.defender[int(i)]), c.defenderShips[i]);
    }
    // A damaged ship still flies: 835 of hull in 300-hull ships is three ships, two of them whole.
    List<Ptr<ArmyDesc>> small{Stack(1, 1, 1300)};
    List<Ptr<ArmyDesc>> target{Stack(1, 3, 300, 900)};
    // The attacker's 1,300 of hull deals 65, which leaves 900 - 65 = 835. Divided by 300 that is
    // 2.78: rounded up for the ships left, rounded down for the whole ones.
    sandbox::FightRound(small, target);
    EXPECT_EQ(target[0]->total_hp, 835u);
    EXPECT_EQ(sandbox::ShipsLeft(*target[0]), 3);
    EXPECT_EQ(target[0]->full_soldier, 2);
}

// Looks only at the player's home galaxy. The result is null both when the band is not there and
// when the map request gets no answer. The request also replaces the messages that Received and
// AllOf read.
Ptr<ArmyShowInfo> BandOnMap(SandboxPlayer& me, const std::string& index) {
    const Ptr<Position> station = me.Base().position;
    const auto map = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
    return map ? map->mapmonsternode_list.Find([&](const Ptr<ArmyShowInfo>& each) { return each->index == index; })
               : nullptr;
}

/// Sends ships of the dock against the band, and lets them get there.
int Hunt(SandboxPlayer& me, const ArmyShowInfo& band, int ships) {
    const auto order = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = kHunt, .target_army = band.index}),
                                      .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = ships})}});
    // The result is not checked here; the march notice read next is what shows that the order was
    // taken.
    me.ResultOf(CmdReqArmyAction{.taget_position = band.from, .from_position = me.Base().position, .army_info = order});
    const Ptr<CmdRspArmyInfoChange> marching = me.Received<CmdRspArmyInfoChange>();
    EXPECT_TRUE(marching);
    // Without a march there is no fleet to name, so the caller gets 0 and the time stays where it
    // was.
    if (!marching) return 0;
    // Passing exactly the travel time leaves the messages of the arrival ready for the caller to
    // read.
    me.Pass(marching->armyinfo_list->show_info->total_time);
    return marching->armyinfo_list->show_info->inst_id;
}

/// Every body of that type that the last request or Pass sent.
template <class T>
List<Ptr<T>> AllOf(const SandboxPlayer& me) {
    List<Ptr<T>> found;
    for (const sandbox::Outgoing& message : me.Messages()) {
        // Only messages that are not chat are decoded as a CsInfo envelope.
        if (message.IsChat()) continue;
        if (const auto body = BodyOf<T>(*Decode<CsInfo>(message.envelope))) found.Add(body);
    }
    return found;
}

// Box 2 holds the fight and scout reports. In the tests below word_id 23 is a victory, 24 a defeat
// and 30 a scouting. No answer gives an empty list, so a search in it simply finds nothing.
List<Ptr<MailInfo>> Reports(SandboxPlayer& me) {
    const auto box = me.Ask<CmdRspGetMailSimpleInfo>(CmdReqGetMailSimpleInfo{.type = 2});
    return box ? box->maileInfo_list : List<Ptr<MailInfo>>();
}

TEST(FightRulesTest, AFleetThatReachesAPirateBandFightsItAndComesHomeWithThePlunder) {
    SandboxPlayer me({"ships 1 40 40"});
    const Ptr<ArmyShowInfo> band = BandOnMap(me, "0_101");
    ASSERT_TRUE(band);
    const int fleet = Hunt(me, *band, 40);

    // On arrival a fight area opens at the band, and both are in it.
    const auto begun = me.Received<CmdRspMapInfo>();
    ASSERT_TRUE(begun);
    ASSERT_EQ(begun->map_fight_list.Count(), 1);
    const Ptr<MapFightAreaNode> area = begun->map_fight_list[0];
    EXPECT_NE(area->inst, 0u);
    ASSERT_EQ(area->army_list.Count(), 2);
    EXPECT_EQ(area->army_list[1]->army_base_list[0]->army_base, "0_101");
    // Must be read before the BandOnMap call below, which replaces the messages of the arrival.
    // Status 4 marks a fleet or band that is fighting.
    const auto fighting = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    EXPECT_EQ(fighting->status, 4);
    EXPECT_EQ(fighting->fight_area, static_cast<int64_t>(area->inst));
    EXPECT_EQ(BandOnMap(me, "0_101")->status, 4);

    // Rounds follow until the band is gone from the map.
    List<Ptr<CmdRspNoticeFight>> rounds;
    Ptr<CmdRspMapInfo> ended;
    Ptr<ArmyShowInfo> homeward;
    // Waits at most 20 * 3 = 60 seconds. The first map message after the opening one marks the end
    // of the fight, and the fleet's new march is read from that same step, before the next Pass
    // would replace it.
    for (int i = 0; i < 20 && !ended; ++i) {
        me.Pass(3);
        rounds.AddRange(AllOf<CmdRspNoticeFight>(me));
        ended = me.Received<CmdRspMapInfo>();
        if (ended) homeward = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    }
    ASSERT_FALSE(rounds.Empty());
    EXPECT_TRUE(rounds.All([&](const Ptr<CmdRspNoticeFight>& n) { return n->fight_result->fight_area == area->inst; }));
    const Ptr<FightResult> last = rounds.Last()->fight_result;
    const Ptr<FightArmyResult> bandAtEnd =
        last->army_result.Find([](const Ptr<FightArmyResult>& each) { return each->show_info->index == "0_101"; });
    ASSERT_TRUE(bandAtEnd);
    EXPECT_EQ(bandAtEnd->show_info->hp, 0);
    // Each notice holds the losses of its own round only, so adding them up over the rounds must
    // give the 12 ships that the band loses in total.
    int bandLost = 0;
    for (const auto& notice : rounds) {
        for (const auto& side : notice->fight_result->army_result) {
            if (side->show_info->index != "0_101") continue;
            for (const auto& loss : side->lose_info) bandLost += loss->lose;
        }
    }
    EXPECT_EQ(bandLost, 12);
    ASSERT_TRUE(ended && ended->map_fight_list.Count() == 1);
    // An area whose inst is 0 tells the client that the fight there is over.
    EXPECT_EQ(ended->map_fight_list[0]->inst, 0u);

    // The fleet heads home, and the report is in the mail.
    EXPECT_FALSE(BandOnMap(me, "0_101"));
    EXPECT_EQ(homeward->status, 1);
    EXPECT_EQ(homeward->fight_area, 0);
    const List<Ptr<MailInfo>> reports = Reports(me);
    const Ptr<MailInfo> report = reports.FindBy(&MailInfo::word_id, 23);
    ASSERT_TRUE(report);
    const auto desc = me.Ask<CmdRspGetMailDesc>(CmdReqGetMailDesc{.index = report->index, .type = 2});
    ASSERT_TRUE(desc && desc->desc->fight_data);
    // The report lists the two sides separately, and the band is the second one. win_flag is 1 for
    // a victory, and rob_source1 is the energy taken, the same 2,000 found in the hold below.
    const FightData& fight = *desc->desc->fight_data;
    EXPECT_EQ(fight.win_flag, 1);
    EXPECT_EQ(fight.rob_source1, 2000);
    ASSERT_EQ(fight.fight_result.Count(), 2);
    EXPECT_EQ(fight.fight_result[1]->army_result[0]->armytotal, 7);
    EXPECT_EQ(fight.fight_result[1]->army_result[0]->armyleft, 0);

    // The plunder travels home in the hold, and goes into the store there.
    const Ptr<ArmyInfo> carrying = sandbox::FindFleet(me, fleet);
    ASSERT_TRUE(carrying);
    const Ptr<ArmySource> energy = carrying->army_source.FindBy(&ArmySource::type, 1);
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->num, 2000);
    // The plunder stays in the hold for the whole flight. Only at home, with status 6, is the hold
    // empty again.
    me.Pass(homeward->total_time);
    EXPECT_EQ(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->status, 6);
    EXPECT_TRUE(sandbox::FindFleet(me, fleet)->army_source.Empty());
    // Half an hour after the fleet's return the beaten band is back on the map under the same
    // index.
    me.Pass(1800);
    EXPECT_TRUE(BandOnMap(me, "0_101"));
}

// The damage is counted in thousandths of the hull: 550 is the 55% gone at the start and 1000 is
// the end. A hunt that brings it from 550 to 1000 earns 450 * 10 = 4,500 points.
TEST(FightRulesTest, TheHuntedDreadnoughtStandsBesideTheStationAndEveryRoundTellsItsDamageAndTheHuntsPoints) {
    struct Case {
        const char* what;
        int ships;
        bool beaten;
    };
    for (const Case& c : {Case{"ten ships beat it", 10, true}, Case{"one ship is lost to it", 1, false}}) {
        SCOPED_TRACE(c.what);
        SandboxPlayer me({"boss-hunt", fmt::format("ships 1 {} {}", c.ships, c.ships)});
        const Ptr<ArmyShowInfo> boss = BandOnMap(me, "0_103");
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->type, 27);
        EXPECT_EQ(boss->from->x, me.Base().position->x - 80);
        // 55% of its hull is gone already.
        EXPECT_EQ(boss->hp, 12000 * 45 / 100);
        // Read before the fleet leaves, so that points earned from the first round on count as a
        // gain.
        const uint64_t pointsBefore = me.Data().game_event_info->rank_event_info->point;
        const int fleet = Hunt(me, *boss, c.ships);

        List<Ptr<CmdNoticeMonsterInfo>> damage;
        List<Ptr<CmdNoticeFightEvent>> points;
        List<Ptr<CmdNoticeMonsterMove>> after;
        // Runs the full 90 seconds instead of stopping at the end of the fight, because the number
        // of move notices is checked below and a late one must be caught too.
        for (int i = 0; i < 30; ++i) {
            me.Pass(3);
            damage.AddRange(AllOf<CmdNoticeMonsterInfo>(me));
            points.AddRange(AllOf<CmdNoticeFightEvent>(me));
            after.AddRange(AllOf<CmdNoticeMonsterMove>(me));
        }
        ASSERT_FALSE(damage.Empty());
        // Each damage notice comes with one points notice, so the last entries of both lists
        // belong to the same round.
        ASSERT_EQ(points.Count(), damage.Count());
        EXPECT_GT(damage.First()->rank_event_info->des_hp, 550u);
        const uint64_t done = damage.Last()->rank_event_info->des_hp;
        // Each point of damage earns ten of the hunt's.
        EXPECT_EQ(points.Last()->type, 1);
        EXPECT_EQ(points.Last()->game_rank_event_info->point, pointsBefore + (done - 550) * 10);
        if (c.beaten) {
            // Its damage reaches its whole hull, which tells the end by itself, and it leaves the map.
            EXPECT_EQ(done, 1000u);
            EXPECT_TRUE(after.Empty());
            EXPECT_FALSE(BandOnMap(me, "0_103"));
        } else {
            // It flies on with what it lost, and the hunt's state follows the fight.
            EXPECT_LT(done, 1000u);
            EXPECT_FALSE(sandbox::FindFleet(me, fleet));
            // Exactly one move notice follows a lost hunt, and it repeats the damage of the last
            // round.
            ASSERT_EQ(after.Count(), 1);
            EXPECT_EQ(after[0]->rank_event_info->rank_monster_info->des_hp, done);
            const Ptr<ArmyShowInfo> left = BandOnMap(me, "0_103");
            ASSERT_TRUE(left);
            // What is left follows from the damage: at 600, for example, 12000 * 400 / 1000 =
            // 4,800 of hull remains.
            EXPECT_EQ(left->hp, static_cast<int64_t>(12000 * (1000 - done) / 1000));
        }
    }
}

// The bay is seeded full with wrecks of type 2, then three ships of type 1 are lost. Without the
// boost the count stays at room and no notice is sent; with it the count is room + 3.
TEST(FightRulesTest, LostShipsWaitInTheRepairBayWhileItHasRoom) {
    // The bay's size is read from the table row of a new player's core, so the test follows the
    // table if that value changes.
    const int room = sandbox::CoreRow(SandboxPlayer())["ss_saveship"].Int();
    for (const bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "with the repair boost" : "a full bay");
        List<std::string> seeds{"ships 1 3 3", fmt::format("hospital 2 {}", room)};
        // The rescue beacons make room for two hundred more.
        if (boosted) seeds.Add("buff 102 86400 211");
        SandboxPlayer me(seeds);
        // Without step 17 the band "0_102" still belongs to the attack lesson, and the fleet would
        // stop beside it instead of fighting.
        me.Base().step_list.Add(17);
        const Ptr<ArmyShowInfo> band = BandOnMap(me, "0_102");
        ASSERT_TRUE(band);
        const int fleet = Hunt(me, *band, 3);
        List<Ptr<CmdNoticeHospital>> told;
        for (int i = 0; i < 20 && sandbox::FindFleet(me, fleet); ++i) {
            me.Pass(3);
            told.AddRange(AllOf<CmdNoticeHospital>(me));
        }
        ASSERT_FALSE(sandbox::FindFleet(me, fleet));
        const ArmyHospital& bay = *me.Data().army_info->army_hospital;
        EXPECT_EQ(bay.leader_ship, boosted ? room + 3 : room);
        EXPECT_EQ(told.Empty(), !boosted);
        if (boosted) {
            // The seeded wrecks of type 2 keep the first place and the lost ships are added behind
            // them as a second kind.
            ASSERT_EQ(told.Last()->army_hospital_info->hos_army.Count(), 2);
            EXPECT_EQ(told.Last()->army_hospital_info->hos_army[1]->soldier_type, 1);
            EXPECT_EQ(told.Last()->army_hospital_info->hos_army[1]->soldier_num, 3);
        }
    }
}

TEST(FightRulesTest, AFleetTooWeakForTheBandIsLostAndTheReportTellsTheDefeat) {
    SandboxPlayer me({"ships 1 1 1"});
    // Past the attack lesson, the strong band is fair game.
    me.Base().step_list.Add(17);
    const Ptr<ArmyShowInfo> band = BandOnMap(me, "0_102");
    ASSERT_TRUE(band);
    const int fleet = Hunt(me, *band, 1);
    // The loop stops right after the Pass in which the fleet disappears, so the map message that
    // closes the fight area is still there to be read below.
    for (int i = 0; i < 20 && sandbox::FindFleet(me, fleet); ++i) me.Pass(3);
    EXPECT_FALSE(sandbox::FindFleet(me, fleet));
    EXPECT_EQ(me.Received<CmdRspMapInfo>()->map_fight_list[0]->inst, 0u);
    EXPECT_TRUE(Reports(me).FindBy(&MailInfo::word_id, 24));
    // The band stays, with what it lost.
    const Ptr<ArmyShowInfo> after = BandOnMap(me, "0_102");
    ASSERT_TRUE(after);
    // Status 2 with fight_area 0 shows the band standing still again, free of the fight.
    EXPECT_EQ(after->status, 2);
    EXPECT_EQ(after->fight_area, 0);
}

TEST(FightRulesTest, AHuntForABandThatIsGoneOrALessonsOwnEndsInAHalt) {
    SandboxPlayer me({"ships 1 4 4"});
    // A made-up band: no band has this index, but it has a position, so the fleet has somewhere to
    // fly to and finds nothing there.
    ArmyShowInfo nothing{.from = me.Base().position, .index = "0_999"};
    const int fleet = Hunt(me, nothing, 2);
    EXPECT_EQ(sandbox::FindFleet(me, fleet)->show_info->status, 2);
    // No map message on arrival means that no fight area was opened.
    EXPECT_FALSE(me.Received<CmdRspMapInfo>());

    // While the attack lesson is ahead, the strong band is that lesson's and carries its marker; a fleet sent then
    // stands beside it, even when the lesson is behind the player by the time the fleet gets there.
    me.Base().step_list.Remove(17);
    const Ptr<ArmyShowInfo> lessons = BandOnMap(me, "0_102");
    ASSERT_TRUE(lessons);
    EXPECT_EQ(lessons->ani_param, 99998);
    // Written out here instead of calling Hunt, because step 17 has to be added after the fleet is
    // sent and before it arrives, and Hunt does both in one go.
    const auto order = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = kHunt, .target_army = "0_102"}),
                                      .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 2})}});
    me.ResultOf(
        CmdReqArmyAction{.taget_position = lessons->from, .from_position = me.Base().position, .army_info = order});
    const auto sent = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    me.Base().step_list.Add(17);
    me.Pass(sent->total_time);
    // What counts is the state when the fleet was sent: the lesson is over by the arrival, yet the
    // fleet only halts.
    EXPECT_EQ(sandbox::FindFleet(me, sent->inst_id)->show_info->status, 2);
    EXPECT_FALSE(me.Received<CmdRspMapInfo>());
}

/// The station of the leader of the alliance open to all, in a galaxy beside home, as that galaxy's map shows it.
Ptr<MapCityNode> Neighbour(SandboxPlayer& me) {
    // Asks for the station's galaxy anew on each call, so the node shows the present state, and a
    // second call can check what a fight has changed. The result is null if the commander is not
    // in the world or the map gets no answer.
    const Ptr<Position> home = me.Base().position;
    me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = home->k, .s = home->s});
    for (const sandbox::Player& other : me.GetWorld().Players()) {
        if (other.Base().user_name != "Ilsa Rourke") continue;
        const Ptr<Position> station = other.Base().position;
        const auto map = me.Ask<CmdRspMapInfo>(CmdReqMapInfo{.k = station->k, .s = station->s});
        return map ? map->mapcitynode_list.FindBy(&MapCityNode::id, other.Uin()) : nullptr;
    }
    return nullptr;
}

TEST(FightRulesTest, ScoutingAnotherCommandersStationMailsWhatIsInItsDockAndOut) {
    SandboxPlayer me({"building 23 1102", "resources 5000"});
    const Ptr<MapCityNode> other = Neighbour(me);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->unionname, "FRC");
    // The station must stand where the request says, and be someone else's.
    EXPECT_EQ(me.ResultOf(CmdReqScout{.pos = me.Base().position, .type = 1, .id = other->id}),
              sandbox::Result::NotFound);
    EXPECT_EQ(me.ResultOf(CmdReqScout{.pos = me.Base().position, .type = 1, .id = me.Uin()}),
              sandbox::Result::NotFound);
    const int64_t energy = me.Stock().energy;
    const auto scouted = me.Ask<CmdRspScout>(CmdReqScout{.pos = other->position, .type = 1, .id = other->id});
    ASSERT_TRUE(scouted);
    EXPECT_EQ(scouted->type, 1);
    ASSERT_TRUE(scouted->progress_info);
    // At least 2,000 of the 5,000 seeded energy must be gone. The two refused requests came before
    // the first reading, so they do not count here.
    EXPECT_LE(me.Stock().energy, energy - 2000);
    EXPECT_EQ(me.ResultOf(CmdReqScout{.pos = other->position, .type = 1, .id = other->id}), sandbox::Result::Busy);

    // No time is passed in this test: the report is in the mail as soon as the scouting is
    // accepted, although its progress job keeps a second one Busy.
    const Ptr<MailInfo> report = Reports(me).FindBy(&MailInfo::word_id, 30);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->param[0], other->name);
    const auto desc = me.Ask<CmdRspGetMailDesc>(CmdReqGetMailDesc{.index = report->index, .type = 2});
    ASSERT_TRUE(desc && desc->desc->scout_info && desc->desc->scout_info->army_info.Count() == 1);
    const ScoutArmyInfo& seen = *desc->desc->scout_info->army_info[0];
    EXPECT_EQ(seen.user_name, other->name);
    // The dock and the patrol that is out: 12 and 4 ships.
    ASSERT_EQ(seen.army_info.Count(), 2);
    // An inst_id of 0 marks the ships in the dock; the fleets that are out follow behind it. The
    // total covers both, 12 + 4 = 16.
    EXPECT_EQ(seen.army_info[0]->inst_id, 0);
    EXPECT_EQ(seen.army_info[0]->army_desc[0]->num, 12);
    EXPECT_EQ(seen.army_info[1]->fleet_name, "Rourke Couriers");
    EXPECT_EQ(seen.total, 16);
}

TEST(FightRulesTest, AnAttackOnAnotherCommandersStationFightsItsDockAndPlundersItsStore) {
    SandboxPlayer me({"ships 1 40 40"});
    const Ptr<MapCityNode> other = Neighbour(me);
    ASSERT_TRUE(other);
    // Unlike a hunt, an attack on a station names no target_army; the station is given by its
    // position, both in refer_pos and as the target of the request.
    const auto order = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = 2, .refer_pos = other->position}),
                                      .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 40})}});
    me.ResultOf(
        CmdReqArmyAction{.taget_position = other->position, .from_position = me.Base().position, .army_info = order});
    const auto marching = me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info;
    me.Pass(marching->total_time);
    const auto begun = me.Received<CmdRspMapInfo>();
    ASSERT_TRUE(begun && begun->mapcitynode_list.Count() == 1);
    // The station's own node carries the fight area, so a value other than 0 marks it as under
    // attack, and 0 at the end releases it.
    EXPECT_NE(begun->mapcitynode_list[0]->fight_area, 0);
    EXPECT_EQ(begun->map_fight_list[0]->build_list.Count(), 1);
    // Looked at again, the map shows the station in the fight.
    EXPECT_EQ(Neighbour(me)->fight_area, begun->mapcitynode_list[0]->fight_area);

    Ptr<CmdRspMapInfo> ended;
    List<Ptr<CmdRspNoticeFight>> rounds;
    // A station may hold out longer than a band, so the wait is up to 45 * 3 = 135 seconds.
    for (int i = 0; i < 45 && !ended; ++i) {
        me.Pass(3);
        rounds.AddRange(AllOf<CmdRspNoticeFight>(me));
        ended = me.Received<CmdRspMapInfo>();
    }
    ASSERT_TRUE(ended);
    ASSERT_FALSE(rounds.Empty());
    EXPECT_TRUE(rounds[0]->fight_result->map_city_node.Count() == 1);
    EXPECT_EQ(ended->mapcitynode_list[0]->fight_area, 0);
    const Ptr<MailInfo> report = Reports(me).FindBy(&MailInfo::word_id, 23);
    ASSERT_TRUE(report);
    const auto desc = me.Ask<CmdRspGetMailDesc>(CmdReqGetMailDesc{.index = report->index, .type = 2});
    EXPECT_GT(desc->desc->fight_data->rob_source1, 0);
    // The other commander hears of it too, and lost the ships of the dock.
    const std::optional<sandbox::Player> owner = me.GetWorld().FindPlayer(other->id);
    ASSERT_TRUE(owner);
    EXPECT_EQ(sandbox::ShipsOf(owner->Data().army_info->army), 0);
    // The owner's box is read straight from the saved records, under a key made of the player's id
    // and the box number 2, the same box that Reports asks for. One fight must leave exactly one
    // report.
    EXPECT_EQ(owner->GetWorld().Saved().Records<MailInfo>(fmt::format("mail.{}.2", other->id)).Count(), 1);
}

TEST(FightRulesTest, AFightBetweenCommandersGoesIntoTheLogOfEachSidesAlliance) {
    SandboxPlayer me({"alliance 1", "ships 1 40 40"});
    const int ours = me.Login().union_data->union_id;
    // Taken before the attack, since the new entry must get the number that directly follows the
    // last one.
    const int seen = me.Login().union_data->log_total_inst;
    const Ptr<MapCityNode> other = Neighbour(me);
    ASSERT_TRUE(other);
    const auto order = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = 2, .refer_pos = other->position}),
                                      .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 40})}});
    me.ResultOf(
        CmdReqArmyAction{.taget_position = other->position, .from_position = me.Base().position, .army_info = order});
    me.Pass(me.Received<CmdRspArmyInfoChange>()->armyinfo_list->show_info->total_time);
    Ptr<CmdNoticeUnionLog> told;
    for (int i = 0; i < 45 && !told; ++i) {
        me.Pass(3);
        // The notice is looked up for this player by id and ends the wait; it carries only the
        // entry's number, which is then used to find the entry in the log.
        told = me.ReceivedBy<CmdNoticeUnionLog>(me.Uin());
    }
    ASSERT_TRUE(told) << "the members hear of the new entry";
    EXPECT_EQ(told->inst, seen + 1);
    EXPECT_EQ(me.LogIn()->union_data->log_total_inst, seen + 1);
    const auto log = me.Ask<CmdRspGetUnionLog>(CmdReqGetUnionLog{.union_id = ours});
    ASSERT_TRUE(log);
    const Ptr<UnionLog> entry = log->union_log_list.FindBy(&UnionLog::inst, told->inst);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, 101) << "our side attacked";
    const std::optional<sandbox::Player> owner = me.GetWorld().FindPlayer(other->id);
    ASSERT_TRUE(owner);
    const int theirs = owner->Data().union_user_info->union_id;
    ASSERT_NE(theirs, 0);
    // The first parameter is the name of the other alliance and the third is the result as text,
    // "1" for a win and "0" for a loss.
    ASSERT_EQ(entry->param.Count(), 3);
    EXPECT_EQ(entry->param[0], sandbox::Alliances(me.GetWorld()).FindBy(&DBUnionData::union_id, theirs)->union_name);
    // The result is taken from the player's own report, so the checks on the logs hold whichever
    // side wins.
    const bool won = Reports(me).FindBy(&MailInfo::word_id, 23) != nullptr;
    EXPECT_EQ(entry->param[2], won ? "1" : "0");
    ASSERT_EQ(entry->user.Count(), 2);
    // Each log puts its own commander first. The power destroyed by one side must equal what the
    // other side lost: its total less what it has left.
    EXPECT_EQ(entry->user[0]->id, me.Uin());
    EXPECT_GT(entry->user[0]->total_fight_power, 0u);
    EXPECT_EQ(entry->user[0]->destory_fight_power,
              entry->user[1]->total_fight_power - entry->user[1]->left_fight_power);
    // The other alliance tells it as an attack on it, with the opposite result.
    const auto& their = me.GetWorld().Saved().Records<UnionLog>(fmt::format("alliance.log.{}", theirs));
    ASSERT_FALSE(their.Empty());
    // The same fight has type 101 in the attacker's log and 102 in the defender's.
    EXPECT_EQ(their.Last()->type, 102);
    EXPECT_EQ(their.Last()->param[2], won ? "0" : "1");
    EXPECT_EQ(their.Last()->user[0]->id, other->id);
}

} // namespace
} // namespace zen
