/*
 * Looks up a building's table row on first use, keeps it, and answers questions about its level
 * from it.
 */
#include "station/model/AdvancedBuildingVO.h"

#include "station/tables/BuildingConfProxy.h"

namespace zen {

Ptr<BuildingVO> AdvancedBuildingVO::BuildingVO() const {
    if (!m_BuildingVO) m_BuildingVO = BuildingConfProxy::GetInstance()->GetDataVOByID(BuildingBaseInfo->type);
    return m_BuildingVO;
}

Ptr<BuildingVO> AdvancedBuildingVO::NextBuildingVO() const {
    return IsMaxLevel() ? nullptr : BuildingConfProxy::GetInstance()->GetDataVOByID(BuildingVO()->NextBuildingID);
}

bool AdvancedBuildingVO::CanDestruct() const {
    return BuildingVO() && BuildingVO()->CanDestruct && BuildingBaseInfo->status == BuildingStatus::kIdle;
}

bool AdvancedBuildingVO::IsMaxLevel() const { return !BuildingVO() || BuildingVO()->IsMaxLevel(); }

// Position 23 lies on ring 2, so the next row's Maxss must contain 2; without a next row the
// answer is false.
bool AdvancedBuildingVO::CanUpgrade() const {
    const auto next = NextBuildingVO();
    return next && next->Maxss.Contains(StationPosition::RingOf(BuildingBaseInfo->pos));
}

} // namespace zen
