/*
 * Links a place in the scene to the player's building by position id, and handles a tap on a
 * ring's special position by reporting it and sending the camera there. The building is looked up
 * anew on each call, while the table row is read once at start.
 */
#include "station/scene/BaseBuildingUtil.h"

#include "platform/analytics/AnalyticsManager.h"
#include "station/model/BuildingService.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"

namespace zen {

void BaseBuildingUtil::Describe(Type<BaseBuildingUtil>& type) {
    type.Field("m_PositionID", &BaseBuildingUtil::m_PositionID)
        .Field("m_CameraPosition", &BaseBuildingUtil::m_CameraPosition)
        .Field("m_CameraRotation", &BaseBuildingUtil::m_CameraRotation)
        .Field("m_DotValue", &BaseBuildingUtil::m_DotValue);
}

Ptr<BuildingBaseInfo> BaseBuildingUtil::BuildingBaseInfo() const {
    // Without the service the answer is empty, so HasBuilding is false.
    if (!BuildingService::HasInstance()) return {};
    return BuildingService::GetInstance()->GetBuildingBaseInfoByPos(m_PositionID);
}

void SpecialBuildingUtil::Describe(Type<SpecialBuildingUtil>& type) {
    type.Field("m_BuildingID", &SpecialBuildingUtil::m_BuildingID);
}

void SpecialBuildingUtil::OnStart() { m_BuildingVO = BuildingConfProxy::GetInstance()->GetDataVOByID(m_BuildingID); }

void SpecialBuildingUtil::OnClick() {
    const int ring = BuildingSelectSession::GetStationLevel(m_PositionID);
    if (AnalyticsManager::HasInstance()) {
        // The type is sent when a building stands here and its row was found; otherwise the event
        // carries the ring alone. Missing analytics does not hold up the camera move below.
        if (HasBuilding() && m_BuildingVO) {
            AnalyticsManager::GetInstance()->CustomEvent("station_open", ring, m_BuildingVO->Type);
        } else {
            AnalyticsManager::GetInstance()->CustomEvent("station_open", ring);
        }
    }
    if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToTarget(this);
}

} // namespace zen
