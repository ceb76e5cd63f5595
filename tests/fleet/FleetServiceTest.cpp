/*
 * Checks the two services that keep the player's fleets: one creates, lists, repairs and rates
 * them, the other follows them as they move. Most tests write stacks and fleets straight into the
 * army store of the home data, or let server messages fill it, and then compare answers, sent
 * requests and raised events. A stack is a number of ships of one design; those in the dock lie in
 * army, those in fleets in out_army_list. Events and requests are taken out as they are checked,
 * so each check sees what came since the last one.
 */
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignVO.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FleetServiceTest : public ShipsTest {
protected:
    static Ptr<FleetManageService> Fleets() { return FleetManageService::GetInstance(); }
    // A reference into the live home data: what a test writes here the services read, and what
    // replies change shows up here.
    static DBArmyDesc& Army() { return *Home().army_info; }

    // By default all ships of the stack are whole; a count of 0 or more for whole marks the others
    // as damaged.
    static Ptr<ArmyDesc> Stack(int design, int ships, int whole = -1) {
        return Share(ArmyDesc{.soldier_type = design, .soldier_num = ships, .full_soldier = whole < 0 ? ships : whole});
    }
    // Status 6 is a fleet at home. The tests use 1 for one that is out.
    static Ptr<ArmyInfo> Fleet(int inst, List<Ptr<ArmyDesc>> stacks, uint32_t created = 0, int status = 6) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = status}),
                              .army_desc = std::move(stacks),
                              .create_time = created});
    }
    static List<int> Insts(const List<Ptr<ArmyInfo>>& fleets) {
        return fleets.Map([](const Ptr<ArmyInfo>& f) { return f->show_info->inst_id; });
    }
};

TEST_F(FleetServiceTest, AFleetNeedsWarshipsAndAStationAtPeace) {
    struct Case {
        uint64_t fighting;
        List<Ptr<ArmyDesc>> stacks;
    };
    // Each case must be turned down before anything is sent, with 0 as the returned id. In the
    // last one, a single engineering ship spoils a fleet of five warships.
    const Case refused[] = {
        {1, {}},                         // fighting comes first
        {0, {}},                         // no stacks
        {0, {Stack(1, 0), Stack(2, 0)}}, // no ships
        {0, {Stack(1, 5), Stack(7, 1)}}, // an engineering ship
    };
    for (const Case& c : refused) {
        Army().city_army_fight_army = c.fighting;
        EXPECT_EQ(Fleets()->ReqChangeFleet(0, 0, "A", c.stacks), 0u);
    }
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_TRUE(Alert::HasInstance());

    Army().city_army_fight_army = 0;
    // An empty stack beside a filled one is accepted and sent along as it is, so the request still
    // has two stacks. The refusal above is for fleets with no ships in total.
    EXPECT_NE(Fleets()->ReqChangeFleet(3, 9, "Blue", {Stack(1, 5), Stack(2, 0)}), 0u);
    const Ptr<CmdReqCreateFleet> sent = LastSent<CmdReqCreateFleet>();
    EXPECT_EQ(sent->inst_id, 3);
    EXPECT_EQ(sent->hero_inst_id, 9);
    EXPECT_EQ(sent->fleet_name, "Blue");
    EXPECT_EQ(sent->army_desc.Count(), 2);
}

TEST_F(FleetServiceTest, RepliesRefillTheArmyStore) {
    Home().hero_info.Ensure().hero_list.Add(Share(HeroInfo{.hero_inst_id = 1}));
    // With inst_id 0 the reply means a new fleet, whose id is in new_inst_id and goes out with the
    // event. The next reply names fleet 4 in inst_id and so counts as an edit.
    Receive(CmdRspCreateFleet{.out_army_list = {Fleet(4, {Stack(1, 5)})}, .inst_id = 0, .new_inst_id = 4});
    EXPECT_THAT(TakeEvents(), ElementsAre("ADD_NEW_FLEET"));
    EXPECT_EQ(LastEvent(FleetManageService::ADD_NEW_FLEET).Data().As<int>(), 4);
    EXPECT_EQ(Army().army_inst, 1);
    EXPECT_EQ(Home().hero_info->hero_list.Count(), 1); // no heroes in the reply: none replaced

    Receive(CmdRspCreateFleet{.out_army_list = {Fleet(4, {Stack(1, 3)})}, .inst_id = 4, .army = {Stack(1, 2)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("EDIT_FLEET", "FLEET_CHANGE"));
    EXPECT_EQ(Army().army_inst, 1);
    EXPECT_EQ(Army().army.Count(), 1);

    // The reply has neither fleets nor heroes, and the two are treated differently: a missing
    // fleet list empties the store, while missing heroes leave the old ones in place.
    Receive(CmdRspDeleteFleet{.army = {Stack(1, 5)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("DEL_FLEET", "FLEET_CHANGE"));
    EXPECT_TRUE(Army().out_army_list.Empty());
    ASSERT_TRUE(Home().hero_info);
    EXPECT_EQ(Home().hero_info->hero_list.Count(), 1);

    Army().out_army_list = {Fleet(5, {Stack(2, 2)}), Fleet(6, {Stack(3, 2)})};
    Receive(CmdRspHurtBack{.out_army_list = Fleet(5, {Stack(2, 1)}), .inst_id = 5, .army = Stack(2, 1)});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_FLEET_HURT_BACK", "FLEET_CHANGE"));
    // The returning fleet is taken out and added again at the end, so 5, 6 becomes 6, 5.
    EXPECT_THAT(Insts(Army().out_army_list), ElementsAre(6, 5));
    EXPECT_EQ(Army().army.Count(), 2); // a design the dock lacked is appended

    // A refused reply raises no event.
    Refuse(CmdID::RspDeleteFleet);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(FleetServiceTest, TheFleetListLeavesOutCivilAndEmptyFleets) {
    Army().out_army_list = {Fleet(9, {Stack(1, 1)}, 100), Fleet(2, {Stack(1, 1)}, 100), Fleet(3, {}, 50),
                            Fleet(4, {Stack(kEngineeringPlan, 2)}, 10), Fleet(5, {Stack(1, 1)}, 60)};
    // Sorted by creation time, then by instance: 5 was created at 60, and 2 and 9 share 100, so
    // the lower id goes first. Fleet 3 has no stacks and fleet 4 is an engineering fleet, so both
    // drop out despite their early times.
    EXPECT_THAT(Insts(Fleets()->getFleetList()), ElementsAre(5, 2, 9));

    Army().out_army_list.Add(Fleet(7, {Stack(1, 1), Stack(6, 1), Stack(3, 1)}));
    const Ptr<ArmyInfo> found = Fleets()->getFleetByInstID(7);
    ASSERT_TRUE(found);
    const List<int> classes = found->army_desc.Map(
        [](const Ptr<ArmyDesc>& s) { return Plans()->GetDesignVOByInstID(s->soldier_type)->type; });
    // The stacks come back with the highest ship type first, not in the stored order 1, 6, 3.
    EXPECT_THAT(classes, ElementsAre(6, 3, 1));
    EXPECT_FALSE(Fleets()->getFleetByInstID(99));
}

TEST_F(FleetServiceTest, EngineeringShipsOverTheLimitAreNotIdle) {
    // Tops the limit up to exactly 4, whatever it was before.
    Bonus(11, 4 - Fleets()->TotalEngships());
    ASSERT_EQ(Fleets()->TotalEngships(), 4);
    Army().army = {Stack(kEngineeringPlan, 3)};
    Army().out_army_list = {Fleet(8, {Stack(kEngineeringPlan, 2)})};
    // Three in the dock and two in the fleet make five ships owned, but the limit of four caps the
    // idle ones.
    EXPECT_EQ(Fleets()->GetCivilShipNum(), 5);
    EXPECT_EQ(Fleets()->getIdleCivilShipNumInMotherPort(), 4);
    // 0 stands for the dock, which is used before any fleet.
    EXPECT_EQ(Fleets()->getAIdleCivilShipInstIDInMotherPort(), 0);

    // A stack of no ships in the dock sends none: the fleet at home goes.
    Army().army = {Stack(kEngineeringPlan, 0)};
    EXPECT_EQ(Fleets()->getAIdleCivilShipInstIDInMotherPort(), 8);
    Army().out_army_list[0]->show_info->status = 1;
    // The dock is empty and the one engineering fleet is out, so there is no ship to name. The
    // call throws; returning 0 would point to the dock.
    EXPECT_THROW(Fleets()->getAIdleCivilShipInstIDInMotherPort(), std::exception);
    EXPECT_TRUE(Fleets()->HaveFleetOrEngineeringShipOutSide());

    Army().out_army_list.Add(Fleet(0, {Stack(1, 1)}, 0, 1));
    Army().out_army_list[0]->show_info->status = 6;
    EXPECT_TRUE(Fleets()->isAllShipInDock()); // instance 0 is not looked at
    // Unlike isAllShipInDock, this check does count instance 0, so the two answers differ for the
    // same fleets.
    EXPECT_TRUE(Fleets()->HaveFleetOrEngineeringShipOutSide());
}

TEST_F(FleetServiceTest, RepairAndStrength) {
    const Ptr<ShipDesignVO> design = Plans()->GetDesignVOByInstID(1);
    const uint64_t hull = static_cast<uint64_t>(design->GainHP());
    ASSERT_GT(hull, 0u);
    // Ten ships with one ship's worth of hull lost.
    const auto damaged =
        Share(ArmyDesc{.soldier_type = 1, .soldier_num = 10, .total_hp = hull * 9, .full_soldier = 9, .per_hp = hull});
    const ShipTypeCostAndUpkeepVO cost = FleetManageService::getThisArmyDescRepairNeedHowMuchByArmyDesc(*damaged);
    // The cost goes by ships that are not whole: 10 - 9 = 1 ship, at half its mineral price.
    EXPECT_EQ(cost.mineralCost, design->CostUpkeepVO().mineralCost / 2); // "repair_minral_discount" is half
    EXPECT_EQ(cost.buildTime, 0);
    // The time goes by lost hull instead: ten hulls less the nine left is one hull, so one ship's
    // repair time.
    EXPECT_EQ(FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*damaged), design->GainRepairTime());
    EXPECT_EQ(FleetManageService::getThisArmyDescListRepairNeedHowMuchByArmyDesc({damaged, damaged}).mineralCost,
              2 * cost.mineralCost);

    damaged->full_soldier = 10; // whole ships cost nothing, but the lost hull still takes time
    EXPECT_EQ(FleetManageService::getThisArmyDescRepairNeedHowMuchByArmyDesc(*damaged).mineralCost, 0);
    EXPECT_GT(FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*damaged), 0);
    // More hull than ten ships can have counts as no loss, and the time stays at 0 instead of
    // going below it.
    damaged->total_hp = hull * 11;
    EXPECT_EQ(FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*damaged), 0);
    // Without a hull value per ship, no loss can be worked out, and the time is 0.
    damaged->per_hp = 0;
    EXPECT_EQ(FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*damaged), 0);

    const int64_t power = design->warShipPlanningInfo->power = 100;
    Army().army = {
        Share(ArmyDesc{.soldier_type = 1, .soldier_num = 2, .total_hp = hull, .full_soldier = 2, .per_hp = hull}),
        Share(ArmyDesc{.soldier_type = 1, .soldier_num = 2, .total_hp = 10, .per_hp = 0})};
    // Two ships at 100 power with one hull of two left give 200 / 2 = 100. The second stack has no
    // hull per ship and adds nothing.
    EXPECT_EQ(Fleets()->GetMotherPortZhanLi(), power); // two ships at half their hull
    EXPECT_EQ(Fleets()->GetSelfZhanLi(), static_cast<uint64_t>(power));
    EXPECT_TRUE(Fleets()->IsMotherPortNeedRepair()); // the second stack has no whole ship
    Army().out_army_list = {Fleet(3, {Stack(1, 1)})};
    Army().out_army_list[0]->show_info->power = 77;
    // A fleet adds the power stated in its show_info, 77 here, and not one worked out from its
    // stacks: 100 + 77 = 177.
    EXPECT_EQ(Fleets()->GetSelfZhanLi(), static_cast<uint64_t>(power) + 77);

    Army().army_repair_info.Ensure().repair_army_inst = 3;
    EXPECT_FALSE(Fleets()->getFleetIsRepairing(3)); // no repair job
}

TEST_F(FleetServiceTest, FleetRowsPairTheFleetWithTheDock) {
    // The fleet's side is an empty stack, so the design comes from the dock's side. The number in
    // port counts whole ships, 3 of the 4.
    const FleetArmyVO dockOnly(New<ArmyDesc>(),
                               Share(ArmyDesc{.soldier_type = 2, .soldier_num = 4, .full_soldier = 3}));
    EXPECT_FALSE(dockOnly.hasFleet());
    EXPECT_EQ(dockOnly.fleetedNum(), 0);
    EXPECT_EQ(dockOnly.soldier_type(), 2);
    EXPECT_EQ(dockOnly.inPortNum(), 3);
    EXPECT_EQ(dockOnly.sdVO()->type, 2);
    EXPECT_FALSE(FleetArmyVO().sdVO());
    EXPECT_EQ(AdvancedArmyDescVO(Stack(3, 1)).ShipDesignVO()->type, 3);
}

TEST_F(FleetServiceTest, MovingFleetsArePatchedIn) {
    const auto army = ArmyService::GetInstance();
    // A type of 0 tells that the fleet is gone; the 5 used below puts it into the player's list.
    const auto notice = [](int inst, int type) {
        const Ptr<ArmyInfo> fleet = Fleet(inst, {Stack(1, 1)}, 0, 1);
        fleet->show_info->type = type;
        return CmdRspArmyInfoChange{.armyinfo_list = fleet};
    };
    Receive(notice(4, 5));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MY_OUT_ARMY_CHANGE", "ON_ARMY_CHANGE"));
    ASSERT_TRUE(army->GetArmyInfo(4));
    Receive(notice(5, 5));
    Receive(notice(4, 0));
    EXPECT_FALSE(army->GetArmyShowInfo(4));
    // Throws away the events of the last two notices, so the next check sees its own alone.
    TakeEvents();
    Receive(notice(9, 0)); // nothing to remove, still told; and the map forgets it
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BATTLE_OBJECT_ARMY_CHANGE", "ON_MY_OUT_ARMY_CHANGE", "ON_ARMY_CHANGE"));

    Army().out_army_list.Add(Fleet(6, {}));
    Receive(CmdRspUpdateArmyInfo{.out_army_list = {Fleet(5, {}), Fleet(77, {})}});
    // The update replaces fleets already known and ignores others: 5 is swapped for its new record
    // at the end, and 77 is not taken in. No event is raised for it.
    EXPECT_THAT(Insts(Army().out_army_list), ElementsAre(6, 5));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // A collecting fleet arrives in a message of its own and is looked up through
    // GetOutArmySourceInfo.
    const auto collecting = Share(OutArmySourceInfo{.army_info = Fleet(8, {Stack(7, 1)}, 0, 3)});
    collecting->army_info->show_info->type = 3;
    Receive(CmdRspOutSourceArmyChange{.out_source_army = collecting});
    EXPECT_TRUE(army->GetOutArmySourceInfo(8));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MY_SOURCE_ARMY_CHANGE", "ON_ARMY_CHANGE"));

    army->ReqSpeed(5, 3001);
    EXPECT_EQ(LastSent<CmdReqSpeed>()->item_id, 3001);
    Refuse(CmdID::RspSpeed);
    // A successful speed-up also brings the server's time, and the client's clock is set to it.
    Receive(CmdRspSpeed{.svr_time = kLoginTime + 100});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_SPEED_FAIL", "ON_SPEED_SUCCESS"));
    EXPECT_EQ(Login()->ServerTimeInt64(), kLoginTime + 100);
}

} // namespace
} // namespace zen
