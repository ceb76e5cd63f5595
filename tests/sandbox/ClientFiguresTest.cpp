/*
 * Checks that the price and time the client works out before an order are what the sandbox then
 * charges and schedules. Each Case supplies seeds, a function that reads the client's figures, a
 * function that places the order through the client's own service, and the kind of job to expect.
 * The parameterised test logs in with the seeds, takes the figures, places the order, and compares
 * them with the drop in stock and the length of the job. The Shown functions read the client's
 * service singletons, so they only make sense after the login.
 */
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "ships/repair/RepairView.h"
#include "ships/tables/ShipTypeCostAndUpkeepVO.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchVO.h"
#include "station/tables/BuildingVO.h"
#include "support/game/LinkedTest.h"

namespace zen {
namespace {

/// What the client shows before an order: the four resources and the seconds.
struct Figure {
    // Held as a sandbox::Cost so that it can be compared field by field with the difference
    // between two stock readings.
    sandbox::Cost price;
    int64_t seconds = 0;
};

// Holds functions instead of finished figures because the cases are built when the tests are
// registered, before any login has filled the client's services. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct Case {
    std::string name;
    List<std::string> seeds;
    std::function<Figure()> shown;
    std::function<uint32_t()> order;
    ProgressType job;
};

// Must match the position in the "building 14 403" seed, or ShipyardInst looks up the wrong
// building.
constexpr int kShipyardPos = 14;
constexpr int kPlan = 1;

// The price comes from one call for the whole dock, but the time has to be added up stack by
// stack. Use it only for an order that repairs the entire dock.
Figure ShownRepair() {
    Figure figure;
    const List<Ptr<ArmyDesc>>& dock = LoginService::GetInstance()->Home()->army_info->army;
    const ShipTypeCostAndUpkeepVO cost = FleetManageService::getThisArmyDescListRepairNeedHowMuchByArmyDesc(dock);
    figure.price = {
        .energy = cost.powerCost, .mineral = cost.mineralCost, .crystal = cost.crystalCost, .alloy = cost.alloyCost};
    for (const Ptr<ArmyDesc>& stack : dock)
        figure.seconds += FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*stack);
    return figure;
}

/// The repair bay's figures for recovering every wreck it holds.
Figure ShownRecovery() {
    constexpr int kRecoveryTimeEffect = 74;
    Figure figure;
    int64_t buildTime = 0;
    for (const Ptr<ArmyDesc>& wreck : LoginService::GetInstance()->Home()->army_info->army_hospital->hos_army) {
        // A wreck's soldier_type is the instance id of its design, which holds the costs of one
        // ship. RecoveryShare gets that cost together with the number of wrecks, so the share is
        // worked out per kind of wreck and then added up.
        const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(wreck->soldier_type);
        figure.price.mineral += RepairView::RecoveryShare(design->GainMineralCost(), wreck->soldier_num);
        figure.price.crystal += RepairView::RecoveryShare(design->GainCrystalCost(), wreck->soldier_num);
        figure.price.alloy += RepairView::RecoveryShare(design->GainAlloyCost(), wreck->soldier_num);
        buildTime += RepairView::RecoveryShare(design->CostUpkeepVO().buildTime, wreck->soldier_num);
    }
    // The time reduction is applied once to the sum of the build times; reducing each wreck's time
    // separately could round to a different total.
    figure.seconds = CalculateBuffUtil::GetReducingValue(buildTime, {kRecoveryTimeEffect});
    return figure;
}

int ShipyardInst() { return BuildingService::GetInstance()->GetBuildingVOByPos(kShipyardPos)->BuildingBaseInfo->inst; }

// The price depends on the design alone, but the time also depends on the shipyard that builds it,
// so the yard's instance id goes in.
Figure ShownShip() {
    const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(kPlan);
    return {.price = {.energy = design->GainPowerCost(),
                      .mineral = design->GainMineralCost(),
                      .crystal = design->GainCrystalCost(),
                      .alloy = design->GainAlloyCost()},
            .seconds = design->GetGainBuildTime(ShipyardInst())};
}

// The client sends its own figures along with the order. They are worked out again here from the
// same source as the expected ones, and narrowed to int because the request takes ints.
uint32_t OrderShip() {
    const Figure figure = ShownShip();
    return ShipyardService::GetInstance()->ReqTraining(
        kPlan, static_cast<int>(figure.price.energy), static_cast<int>(figure.price.mineral),
        static_cast<int>(figure.price.crystal), static_cast<int>(figure.price.alloy), static_cast<int>(figure.seconds),
        ShipyardInst(), 1, false);
}

// Price and time belong to the level being built, so they are read from the next level's object,
// not the current one. The building at pos must therefore have a next level. The cost list is
// ordered energy, mineral, crystal, alloy.
Figure ShownUpgrade(int pos) {
    const Ptr<BuildingVO> next = BuildingService::GetInstance()->GetBuildingVOByPos(pos)->NextBuildingVO();
    const List<int64_t> cost = next->GainResourceCost();
    return {.price = {.energy = cost[0], .mineral = cost[1], .crystal = cost[2], .alloy = cost[3]},
            .seconds = next->GainCostTime()};
}

// Shared by ShownResearch and the order of that case, so that both look at the same research.
constexpr int kFirstResearchClass = 101;

Figure ShownResearch() {
    const Ptr<ResearchVO> next = ResearchService::GetInstance()->GetTopResearchVO(kFirstResearchClass);
    const List<int64_t> cost = next->GainResourceCost();
    return {.price = {.energy = cost[0], .mineral = cost[1], .crystal = cost[2], .alloy = cost[3]},
            .seconds = next->GainCostTime()};
}

class ClientFiguresTest : public LinkedTest, public testing::WithParamInterface<Case> {};

// The figures are read before the order is placed, since the order changes the state they are
// worked out from.
TEST_P(ClientFiguresTest, TheSandboxTakesAndSchedulesWhatTheClientShows) {
    const Case& order = GetParam();
    m_Link.LogIn(order.seeds);
    const Figure shown = order.shown();
    const sandbox::Player player = m_Link.GetPlayer();
    const sandbox::Cost before = player.Stock();
    ASSERT_TRUE(Answer(order.order()));
    const Ptr<ProgressInfo> job = player.FindJob(order.job);
    ASSERT_TRUE(job) << "the order was refused";
    // A job lasts at least one second, so a shown time of 0 is expected as 1.
    EXPECT_EQ(job->totaltime, std::max<int64_t>(1, shown.seconds));
    const sandbox::Cost after = player.Stock();
    // The differences must match exactly, so nothing but the order may change the stock between
    // the two readings.
    EXPECT_EQ(before.energy - after.energy, shown.price.energy);
    EXPECT_EQ(before.mineral - after.mineral, shown.price.mineral);
    EXPECT_EQ(before.crystal - after.crystal, shown.price.crystal);
    EXPECT_EQ(before.alloy - after.alloy, shown.price.alloy);
}

// The second argument of ReqRepairShip picks what is repaired: 0 goes with the figures for the
// whole dock, 2 with those for the stack of soldier_type 2 alone.
INSTANTIATE_TEST_SUITE_P(
    Orders, ClientFiguresTest,
    testing::Values(
        Case{"RepairOfOneDamagedStack",
             {"resources 900000", "ships 1 6 2"},
             ShownRepair,
             [] { return RepairShipSerivce::GetInstance()->ReqRepairShip(0, 0); },
             ProgressType::RepairProgrss},
        Case{"RepairOfTwoStacksWithNoWholeShip",
             {"resources 900000", "ships 1 3", "ships 2 5"},
             ShownRepair,
             [] { return RepairShipSerivce::GetInstance()->ReqRepairShip(0, 0); },
             ProgressType::RepairProgrss},
        Case{"RepairOfOneStackOfTwo",
             {"resources 900000", "ships 1 4", "ships 2 2"},
             [] {
                 // ShownRepair would count the stack of type 1 as well, so this case prices only
                 // the stack that its order names.
                 const Ptr<ArmyDesc> stack =
                     LoginService::GetInstance()->Home()->army_info->army.FindBy(&ArmyDesc::soldier_type, 2);
                 const ShipTypeCostAndUpkeepVO cost =
                     FleetManageService::getThisArmyDescRepairNeedHowMuchByArmyDesc(*stack);
                 return Figure{.price = {.energy = cost.powerCost,
                                         .mineral = cost.mineralCost,
                                         .crystal = cost.crystalCost,
                                         .alloy = cost.alloyCost},
                               .seconds = FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*stack)};
             },
             [] { return RepairShipSerivce::GetInstance()->ReqRepairShip(0, 2); },
             ProgressType::RepairProgrss},
        Case{"RecoveryOfWrecksOfTwoPlans",
             {"resources 900000", "hospital 1 4", "hospital 2 3"},
             ShownRecovery,
             [] { return RepairShipSerivce::GetInstance()->reqRecycle(); },
             ProgressType::RepairProgrss},
        Case{"ShipInAShipyardOfTheThirdLevel",
             {"resources 900000", "building 14 403"},
             ShownShip,
             OrderShip,
             ProgressType::TraningProgrss},
        Case{"UpgradeOfTheCore",
             {"resources 900000"},
             [] { return ShownUpgrade(StationPosition::kCore); },
             [] {
                 // The request takes the building's instance id, not its position, so the id is
                 // looked up once the login has filled the service.
                 const int inst =
                     BuildingService::GetInstance()->GetBuildingVOByPos(StationPosition::kCore)->BuildingBaseInfo->inst;
                 return BuildingService::GetInstance()->ReqBuildUpdate(inst, false);
             },
             ProgressType::BuildProgress},
        Case{"FirstResearch",
             {"resources 900000"},
             ShownResearch,
             [] {
                 const Ptr<ResearchVO> next = ResearchService::GetInstance()->GetTopResearchVO(kFirstResearchClass);
                 // As with ships, the client sends its own time along with the order.
                 return ResearchService::GetInstance()->ReqReseach(next->ID, next->GainCostTime(), 0);
             },
             ProgressType::ReseacheProgress}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace zen
