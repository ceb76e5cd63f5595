/*
 * Works out what a research level costs this player and which prerequisites are still missing. The
 * row's own figures and ids stay as they were read; the bonus rules and the services supply the
 * player's side.
 */
#include "station/research/tables/ResearchVO.h"

#include "heroes/model/PieceService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"

namespace zen {
namespace {

constexpr int kResearchSpeedFunc = 5;
constexpr int kResearchCostFunc = 70;
constexpr int kLaboratorySpeedFunc = 73;
constexpr int kCostEntries = 4;

} // namespace

int64_t ResearchVO::GainCostTime() const {
    return CalculateBuffUtil::GetReducingValue(CostTime, {kResearchSpeedFunc, kLaboratorySpeedFunc});
}

List<int64_t> ResearchVO::GainResourceCost() const {
    // A list without exactly four amounts is returned as it stands, with no bonus applied.
    if (ResourceCost.Count() != kCostEntries) return ResourceCost;
    return CalculateBuffUtil::GetReducingValues(ResourceCost, {kResearchCostFunc});
}

List<Ptr<BuildingVO>> ResearchVO::FillPreBuilding() const {
    return BuildingService::GetInstance()->GetMissingBuildings(PreBuilding);
}

List<Ptr<ResearchVO>> ResearchVO::FillPreResearch() const {
    if (PreResearch.Empty()) return {};
    List<int> required = PreResearch;
    // The level below goes in first, into a copy of the list.
    if (PreviousResearchID() != 0) required.Insert(0, PreviousResearchID());
    return ResearchService::GetInstance()->GetUnfinishedResearch(required);
}

Ptr<PieceVO> ResearchVO::FillPrePiece() const {
    if (PrePiece.Empty()) return nullptr;
    const auto pieces = PieceService::GetInstance();
    // One unlocked piece is enough; with none, the first of the list is reported.
    if (PrePiece.Any([&](int id) { return pieces->ThisPieceIDHaveUnlocked(id); })) return nullptr;
    return PieceProxy::GetInstance()->FindDataVO(PrePiece.First());
}

} // namespace zen
