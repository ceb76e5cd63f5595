/*
 * Runs the plan service through its requests, the server's replies and its queries, over the plans
 * held in Home().plan_info. A request only sends a command; the plans change when the reply
 * arrives through Receive, which also raises the events that the views listen to. TakeEvents hands
 * out the events since its last call, so each check sees only the steps just before it. The query
 * tests change the plan list or the buildings directly and then compare what the different lists
 * and lookups make of them.
 */
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignSession.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShipDesignServiceTest : public ShipsTest {
protected:
    /// A Design Bureau of that level.
    void DesignCenter(int level) { Put(kDesignCenterPos, 500 + level); }

    // Reduces the designs to their class numbers in list order, so one comparison checks both the
    // selection and the sorting.
    static std::vector<int> Types(const List<Ptr<ShipDesignVO>>& designs) {
        std::vector<int> types;
        for (const Ptr<ShipDesignVO>& design : designs) types.push_back(design->type);
        return types;
    }
};

TEST_F(ShipDesignServiceTest, RepliesPatchThePlansAndTellTheViews) {
    Plans()->ReqSaveDesign(OwnPlan(0, 2));
    // OwnPlan also adds its plan to Home, so the unsaved one with id 0 is taken out again. The
    // save reply below then has to bring the plan by itself.
    Home().plan_info->planing_info.RemoveLast();
    EXPECT_EQ(LastSent<CmdReqSaveShipPlan>()->plan_info->first_inst_id, 2);
    Receive(CmdRspSaveShipPlan{
        .plan_info = Share(WarShipPlanningInfo{.inst_id = 9, .name = "Own", .first_inst_id = 2, .start_ship_id = 2})});
    EXPECT_THAT(TakeEvents(), ElementsAre("SHIP_DESIGN_CHANGE"));
    EXPECT_EQ(Plans()->GetPlanningInfoByInstID(9)->first_inst_id, 2);
    EXPECT_EQ(Plans()->DIYDesignNum(), 1);

    Plans()->ReqDeleteDesign(9);
    Receive(CmdRspDelShipPlan{.inst_id = 9});
    // No plan has the id 77, yet this reply raises the change event too, hence two events for two
    // replies.
    Receive(CmdRspDelShipPlan{.inst_id = 77});
    EXPECT_THAT(TakeEvents(), ElementsAre("SHIP_DESIGN_CHANGE", "SHIP_DESIGN_CHANGE"));
    EXPECT_TRUE(Alert::HasInstance());
    // A lookup by an id that is gone throws instead of returning null, so callers must not keep
    // ids past a delete.
    EXPECT_THROW(Plans()->GetPlanningInfoByInstID(9), Error);

    // Old and new are the same plan here, and its mark must still be set at the end. Clearing the
    // old mark after setting the new one would leave the class without a default.
    Receive(CmdRspSetDefaultShip{.old_inst_id = 1, .new_inst_id = 1});
    EXPECT_EQ(Plans()->GetPlanningInfoByInstID(1)->default_build, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("SET_DEFAULT_DESIGN", "RSP_DEFAULT_SHIP_CHANGE"));
    EXPECT_EQ(ShipDesignSession::GetInstance()->NewDefault(), 1);

    // The number sent is the position of the next purchase and not an amount: with none bought so
    // far it is 1.
    Plans()->ReqAddDesignNum(Home().plan_info->gec_num + 1);
    EXPECT_EQ(LastSent<CmdReqExpandShipPlanNumber>()->buy_times, 1);
    Receive(CmdRspExpandShipPlanNumber{.gec_num = 1});
    EXPECT_EQ(Home().plan_info->gec_num, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("SHIP_DESIGN_LIMIT_CHANGE"));
}

TEST_F(ShipDesignServiceTest, RefusalsAndEmptyRepliesChangeNothing) {
    Refuse(CmdID::RspSaveShipPlan, 3);
    Refuse(CmdID::RspDelShipPlan, 3);
    Refuse(CmdID::RspSetDefaultShip, 3);
    const ExpectError empty("RspExpandShipPlanNumber");
    // Code 0 is no refusal, so this is an accepted reply without a body. It is reported as an
    // error, and like the refusals it raises no event.
    Refuse(CmdID::RspExpandShipPlanNumber, 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Home().plan_info->planing_info.Count(), 7);
}

TEST_F(ShipDesignServiceTest, ASaveAppendsWhatTheServerSentEvenTwice) {
    // Both replies carry inst_id 9 and both are appended, so the seven plans become nine. The list
    // may therefore hold an id twice, and code that walks it must not count on unique ids.
    const auto saved = Share(WarShipPlanningInfo{.inst_id = 9, .first_inst_id = 1, .start_ship_id = 1});
    Receive(CmdRspSaveShipPlan{.plan_info = saved});
    Receive(CmdRspSaveShipPlan{.plan_info = saved});
    EXPECT_EQ(Home().plan_info->planing_info.Count(), 9);
}

TEST_F(ShipDesignServiceTest, TheDesignBureauOpensTheClasses) {
    // With true the list also takes in type 11; with false, further down, it holds only the
    // numbered classes that the bureau has opened.
    EXPECT_EQ(Types(Plans()->GetAllDefaultShipDesignForShipyard(true)), (std::vector{1, 11}));
    EXPECT_EQ(Types(Plans()->GetShipDesignVOList()), (std::vector{1, 11}));
    // Class 1 is listed without a bureau, but this check still refuses it, so a listed class is
    // not the same as one that passes here.
    EXPECT_FALSE(Plans()->ThisShipTypeCanBuildByType(1));
    EXPECT_EQ(Plans()->DIYDesignLimit(), 0);

    DesignCenter(3);
    Home().plan_info->gec_num = 1;
    EXPECT_EQ(Types(Plans()->GetAllDefaultShipDesignForShipyard(false)), (std::vector{1, 2, 3}));
    EXPECT_EQ(Types(Plans()->GetShipDesignVOList()), (std::vector{1, 2, 3, 11}));
    EXPECT_TRUE(Plans()->ThisShipTypeCanBuildByType(3));
    EXPECT_FALSE(Plans()->ThisShipTypeCanBuildByType(4));
    EXPECT_TRUE(Plans()->ThisShipDesignCanUseByStartShipID(3));
    EXPECT_FALSE(Plans()->ThisShipDesignCanUseByStartShipID(4));

    OwnPlan(9, 1);
    OwnPlan(10, 2);
    OwnPlan(11, 3);
    EXPECT_EQ(Plans()->DIYDesignNumStr(), "3 / 8"); // 7 at level 3, 1 bought
    // The level 3 bureau leaves the list before the next one is put on the same place, so that
    // only the level 6 one can be found.
    Home().building_info->building_list.RemoveLast();
    DesignCenter(6);
    EXPECT_EQ(Types(Plans()->GetAllDefaultShipDesign()), (std::vector{1, 2, 3, 4, 5, 6}));
}

TEST_F(ShipDesignServiceTest, TheDefaultIsTheMarkedPlanOrTheFirst) {
    // Plan 9 is made from stock plan 2 and takes over the mark for class 2, while class 3 has no
    // marked plan and falls back to its first one.
    OwnPlan(9, 2)->default_build = 1;
    EXPECT_EQ(Plans()->GetDefaultShipDesignByShipType(2)->instID, 9);
    EXPECT_EQ(Plans()->GetDefaultShipDesignByShipType(3)->instID, 3);
    EXPECT_TRUE(Plans()->ThisInstIsDefault(9, 2));
    EXPECT_TRUE(Plans()->ThisInstIsDefault(9, 0));
    EXPECT_FALSE(Plans()->ThisInstIsDefault(2, 2));
    // ThisInstIsDefault has just said no for plan 2, and this query says yes. Plan 9, the marked
    // one, has first_inst_id 2, so the two checks cannot stand in for each other.
    EXPECT_TRUE(Plans()->ThisFirstInstIsDefault(2, 2));
    EXPECT_EQ(Plans()->GetDefaultShipDesignInstIDByShipTypeForSetDefault(2), 9);
    EXPECT_EQ(Plans()->GetBaseShipDesignVOByStartShipID(2)->instID, 2);
    // A hull without a base design gives null here, with no exception.
    EXPECT_FALSE(Plans()->GetBaseShipDesignVOByStartShipID(101));

    // The classes run from 1 to 6, so 0 and 7 lie just outside at either end. Each is reported
    // with its number, and the caller still gets the design of class 1 instead of null.
    for (const int type : {0, 7}) {
        const ExpectError wrong(fmt::format("传入类型错误 ： {}", type));
        EXPECT_EQ(Plans()->GetDefaultShipDesignByShipType(type)->type, 1);
    }

    // Plan 2 and plan 9 fall into one group, with the stock plan as its original and both as
    // entries.
    const auto groups = Plans()->GetShipPlanVOListByType(2);
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_TRUE(groups.First()->isDefault);
    EXPECT_EQ(groups.First()->OriginalPlan->inst_id, 2);
    EXPECT_EQ(groups.First()->dataList.Count(), 2);
}

TEST_F(ShipDesignServiceTest, AClassWithoutAUsablePlanHasNoDefault) {
    // With its only plan gone, class 5 gives null from the design lookup and 0 from the id lookup,
    // so callers need to check for both.
    Home().plan_info->planing_info.RemoveAll([](const auto& plan) { return plan->start_ship_id == 5; });
    EXPECT_FALSE(Plans()->GetDefaultShipDesignByShipType(5));
    EXPECT_EQ(Plans()->GetDefaultShipDesignInstIDByShipTypeForSetDefault(5), 0);
    EXPECT_FALSE(Plans()->ThisInstIsDefault(5, 5));
    // Six classes less the empty one, which is skipped and leaves no null in the list. No bureau
    // stands in this test, so this list is not cut by the bureau's level.
    EXPECT_EQ(Plans()->GetAllDefaultShipDesign().Count(), 5);
}

TEST_F(ShipDesignServiceTest, LicensedAndUnsavedPlansAreLeftOutWhereTheyMust) {
    const auto licensed = StockPlan(12, 1501);
    Home().plan_info->planing_info.Add(licensed);
    Home().plan_info->planing_info.Add(
        Share(WarShipPlanningInfo{.inst_id = 0, .first_inst_id = 1, .start_ship_id = 1}));
    EXPECT_FALSE(Plans()->CanUseDesignList().Contains(licensed));
    // Of nine plans only the licensed one is left out; the unsaved plan with id 0 still counts.
    // The next list drops that one as well and comes to seven.
    EXPECT_EQ(Plans()->CanUseDesignList().Count(), 8);
    EXPECT_EQ(Plans()->GetALLDesignVOList().Count(), 7);
    // Plan 1 and the unsaved plan share a hull, so the group of class 1 has two entries.
    EXPECT_EQ(Plans()->GetShipPlanVOListByType(1).First()->dataList.Count(), 2);
    EXPECT_EQ(Plans()->BaseDesignNum(), 7 - 3); // the three licensed hulls are not open
    EXPECT_TRUE(Plans()->judgmentIsCivilShipByInstID(kEngineeringPlan));
    EXPECT_FALSE(Plans()->judgmentIsCivilShipByInstID(1));
    EXPECT_THROW(Plans()->judgmentIsCivilShipByInstID(12), Error);
}

TEST_F(ShipDesignServiceTest, ANewPlanMayNotTakeAShownNameOrAKey) {
    // Names are compared as the player sees them: "Lancer" is what the key ship_class_name_1
    // shows. A name in the form of such a key is refused as well, since it would be looked up and
    // not shown as typed.
    EXPECT_FALSE(Plans()->DesignNameUnique("Lancer"));
    EXPECT_FALSE(Plans()->DesignNameUnique("ship_class_name_9"));
    EXPECT_TRUE(Plans()->DesignNameUnique("Nightjar"));
    OwnPlan(9, 1, "Nightjar");
    EXPECT_FALSE(Plans()->DesignNameUnique("Nightjar"));
    // The comparison minds upper and lower case, so this counts as a different name.
    EXPECT_TRUE(Plans()->DesignNameUnique("nightjar"));
}

TEST_F(ShipDesignServiceTest, CountsTheShipsOfAPlanWhereverTheyAre) {
    DBArmyDesc& army = *Home().army_info;
    army.army.Add(Share(ArmyDesc{.soldier_type = 2, .soldier_num = 5}));
    army.out_army_list.Add(Share(ArmyInfo{.army_desc = {Share(ArmyDesc{.soldier_type = 2, .soldier_num = 3})}}));
    army.army_hospital.Ensure().hos_army.Add(Share(ArmyDesc{.soldier_type = 2, .soldier_num = 1}));
    army.training_info.Add(Share(TrainingInfo{.ship_yard_id = 1014, .training_list = {2, 1, 2}}));
    // 5 at home, 3 in a fleet that is out, 1 in the hospital and 2 in training make 11. The
    // training list holds one plan id for each ship, so {2, 1, 2} adds two.
    EXPECT_EQ(Plans()->GetHowManyShipsUseThisDesignByInst(2), 11);
    EXPECT_EQ(Plans()->GetHowManyShipsUseThisDesignByInst(3), 0);

    // The civil types do not form one run of numbers: 13 lies between 8 and 14 and is not civil.
    for (const auto& [type, civil] :
         {std::pair{3, true}, {8, true}, {14, true}, {20, true}, {13, false}, {21, false}}) {
        EXPECT_EQ(ShipDesignService::judgmentIsCivilShipByArmyShowInfo(Share(ArmyShowInfo{.type = type})), civil);
    }
}

} // namespace
} // namespace zen
