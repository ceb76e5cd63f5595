/*
 * Works out what a building row costs this player and what still stands in its way. The Gain
 * methods pass the table's figures through the bonus calculation; the Fill methods compare the row
 * with the player's buildings, research, missions and resources, and FillAll joins those checks.
 * No result is stored, so each holds only for the moment of the call.
 */
#include "station/tables/BuildingVO.h"

#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "login/LoginService.h"
#include "missions/tables/MissionConfProxy.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"

namespace zen {
namespace {

constexpr int kUpkeepFunc = 14;
constexpr int kBuildCostFunc = 69;
constexpr int kCostEntries = 4;

// A list that does not have exactly four entries, such as an empty one, comes back without the
// discount.
List<int64_t> Discounted(const List<int64_t>& cost) {
    return cost.Count() == kCostEntries ? CalculateBuffUtil::GetReducingValues(cost, {kBuildCostFunc}) : cost;
}

int64_t Hastened(int64_t seconds) {
    return CalculateBuffUtil::GetReducingValue(seconds,
                                               ParamConfProxy::GetInstance()->GetListParam("build_speed_buff"));
}

} // namespace

bool BuildingVO::IsClass(std::string_view parameter) const {
    return Type == ParamConfProxy::GetInstance()->GetParam<int>(parameter);
}

List<int64_t> BuildingVO::GainResourceCost() const { return Discounted(ResourceCost); }

List<int64_t> BuildingVO::GainTotalResourceCost() const { return Discounted(TotalResourceCost); }

List<int64_t> BuildingVO::GainResourceConsume() const {
    return CalculateBuffUtil::GetReducingValues(ResourceConsume, {kUpkeepFunc});
}

int64_t BuildingVO::GainCostTime() const { return Hastened(CostTime); }

int64_t BuildingVO::GainTotalCostTime() const { return Hastened(TotalCostTime); }

List<Ptr<BuildingVO>> BuildingVO::FillPreBuilding() const {
    return BuildingService::GetInstance()->GetMissingBuildings(PreBuilding);
}

List<Ptr<ResearchVO>> BuildingVO::FillPreResearch() const {
    return ResearchService::GetInstance()->GetUnfinishedResearch(PreResearch);
}

List<Ptr<MissionVO>> BuildingVO::FillPreMission() const {
    List<Ptr<MissionVO>> missing;
    const auto login = LoginService::GetInstance();
    // Without login data or a home there is no record, and every known mission in the list then
    // counts as missing.
    const Ptr<DBMissionData> record = login->LoginInfo() && login->Home() ? login->Home()->mission_info : nullptr;
    for (const int id : PreMission) {
        if (record && record->base_got_mission.Contains(id)) continue;
        // An id that the mission table lacks is dropped, so it does not block the building.
        if (const Ptr<MissionVO> mission = MissionConfProxy::GetInstance()->FindDataVO(id)) missing.Add(mission);
    }
    return missing;
}

// Entry n of the discounted cost is held against resource n, counted from 1. For a cost of 100,
// 200, 0, 50 and a stock of 100 energy and 150 mineral, energy passes, since an equal amount is
// enough, and mineral returns false. An empty cost can be paid.
bool BuildingVO::FillSource() const {
    int resourceID = 0;
    for (const int64_t cost : GainResourceCost()) {
        if (ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(++resourceID)) < cost) return false;
    }
    return true;
}

bool BuildingVO::FillAll() const {
    return FillSource() && FillPreBuilding().Empty() && FillPreResearch().Empty() && FillPreMission().Empty();
}

} // namespace zen
