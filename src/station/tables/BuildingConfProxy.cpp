/*
 * Turns rows of the build table into BuildingVO objects and finds the one that suits a position
 * and a class. OnParserNode copies the figures as they stand, so costs, times and upkeep are those
 * before bonuses; BuildingVO applies the bonuses when asked. The lookup searches the parsed list
 * and ignores the player's state.
 */
#include "station/tables/BuildingConfProxy.h"

#include "rules/tables/FuncDescVO.h"

namespace zen {

BuildingConfProxy::BuildingConfProxy()
    : TConfProxy({.ConfName = "build_c", .TabName = "Build_Tab", .NodeName = "Build", .AllowGetNullDataVO = true}) {}

// Both arguments are plain ints, position first, so swapped ones still compile and match the wrong
// rows.
Ptr<BuildingVO> BuildingConfProxy::GetDataVOByID(int nPosition, int nType) {
    return GetDataVOList().Find([&](const Ptr<BuildingVO>& building) {
        return building->Type == nType && building->Minss.Contains(nPosition);
    });
}

Ptr<BuildingVO> BuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto building = New<BuildingVO>();
    building->ID = row.Int("build_id");
    building->ResID = row.Int("build_resid");
    building->Name = row.Lang("build_name");
    building->Type = row.Int("build_classid");
    building->ShortName = row.Lang("build_classname");
    building->Level = row.Int("build_level");
    building->MaxLevel = row.Int("build_maxlevel");
    building->CostTime = row.Long("build_buildtime");
    building->TotalCostTime = row.Long("build_allbuildtime");
    building->NextBuildingID = row.Int("build_nextlevel");
    building->PreBuilding = row.Ints("build_prebuild");
    building->PreResearch = row.Ints("build_pretech");
    building->PreMission = row.Ints("build_premission");
    building->ResourceCost = row.Split<int64_t>("build_buildcost");
    building->TotalResourceCost = row.Split<int64_t>("build_allbuildcost");
    building->ResourceConsume = row.Split<int64_t>("build_upkeep");
    // Only 1 allows it; any other number reads as false.
    building->CanDestruct = row.Int("build_unbuild") == 1;
    building->Desc = row.Lang("build_desc");
    building->ShortDesc = row.Lang("build_sdesc");
    // The two position lists name the comma themselves, while the prerequisite lists above rely on
    // the default separator of Ints.
    building->Minss = row.Ints("build_minss", ',');
    building->Maxss = row.Ints("build_maxss", ',');
    building->FuncDescVO = FuncDescVO::FromColumns(row, "build_buff", "build_param0", "build_param1");
    return building;
}

} // namespace zen
