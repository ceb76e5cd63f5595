/*
 * Checks the station's rule tables against each other and against the sandbox server. The figure
 * tables must cover exactly the rows of their building class, and research texts must read without
 * leftover markers. The last test logs the client in to a sandbox server, works out costs and
 * times from the client's tables, then sends the real orders and compares what was charged.
 */
#include "rules/model/CalculateCashUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/tables/ResearchTypeConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using StationTablesTest = GameTest;

// Walks the whole building table instead of one class, so the comparison works both ways: a row of
// the class without figures fails, and so does a figure row for a building of another class.
template <class Table>
void ExpectFiguresFor(std::string_view buildingClass) {
    for (const Ptr<BuildingVO>& building : BuildingConfProxy::GetInstance()->GetDataVOList()) {
        EXPECT_EQ(Table::GetInstance()->HasDataVO(building->ID), building->IsClass(buildingClass)) << building->ID;
    }
}

TEST_F(StationTablesTest, EveryLevelHasItsFigures) {
    ExpectFiguresFor<StationBuildingConfProxy>("space_station");
    ExpectFiguresFor<EStationBuildingConfProxy>("energy_station");
    ExpectFiguresFor<TStationBuildingConfProxy>("trading_station");
    ExpectFiguresFor<ShipyardBuildingConfProxy>("shipyard");
    ExpectFiguresFor<DCenterBuildingConfProxy>("ship_design_center");
    ExpectFiguresFor<RCenterBuildingConfProxy>("research_center");
    ExpectFiguresFor<DefenseBuildingConfProxy>("defense_system");
    ExpectFiguresFor<SchoolBuildingConfProxy>("navy_school");
    ExpectFiguresFor<PrisonBuildingConfProxy>("prison");
    ExpectFiguresFor<DetectorBuildingConfProxy>("detector");
}

TEST_F(StationTablesTest, EveryResearchReadsAsFinishedText) {
    for (const Ptr<ResearchVO>& research : ResearchConfProxy::GetInstance()->GetDataVOList()) {
        const std::string tab = ResearchTypeConfProxy::GetInstance()->GetDataVOByID(research->Type)->Name;
        const std::string text = tab + research->Name + research->FuncDescVO->GetDesc();
        // A single #, @ or { anywhere in the joined text is enough to fail.
        EXPECT_EQ(text.find_first_of("#@{"), std::string::npos) << text;
    }
}

/// What the client shows for an order is what the server takes, with all of a veteran's bonuses.
TEST_F(StationTablesTest, ClientAndSandboxAgreeOnCostsTimesAndPrices) {
    SandboxPlayer server({"full-station"});
    LogIn(server.LogIn());

    const auto plant = BuildingService::GetInstance()->GetBuildingVOByPos(41);
    const Ptr<BuildingVO> upgrade = plant->NextBuildingVO();
    // Read before the order, since the charge is only known as the drop in stock.
    const int64_t mineral = server.Stock().mineral;
    const auto timed = server.Ask<CmdRspBuildUpdate>(CmdReqBuildUpdate{.inst_id = plant->BuildingBaseInfo->inst});
    // Shows that a bonus shortens the time, so the next check cannot pass on the plain CostTime.
    EXPECT_LT(upgrade->GainCostTime(), upgrade->CostTime);
    EXPECT_EQ(timed->progress_info->totaltime, upgrade->GainCostTime());
    EXPECT_EQ(mineral - server.Stock().mineral, upgrade->GainResourceCost()[1]);

    server.Seed("resources 9000");
    LogIn(server.LogIn());
    const Ptr<ResearchVO> research = ResearchService::GetInstance()->GetTopResearchVO(106);
    // The cash price is built on the plain CostTime, not on the shortened GainCostTime.
    const int64_t price = CalculateCashUtil::GetCashByTime(research->CostTime) +
                          CalculateCashUtil::GetCashByResource(research->GainResourceCost());
    const int cash = server.Cash();
    EXPECT_EQ(cash - server.Ask<CmdRspReseach>(CmdReqReseach{.id = research->ID, .cash = 1})->cash, price);
}

} // namespace
} // namespace zen
