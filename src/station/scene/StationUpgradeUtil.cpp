#include "station/scene/StationUpgradeUtil.h"

#include "engine/scene/Template.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/StationManager.h"
#include "station/views/BuildingSelectSession.h"

namespace zen {

void StationUpgradeUtil::Describe(Type<StationUpgradeUtil>& type) {
    type.Field("m_Level", &StationUpgradeUtil::m_Level).Field("m_UpgradeLevel", &StationUpgradeUtil::m_UpgradeLevel);
}

void StationUpgradeUtil::OnStart() {
    const EventHandlerFunction handler{this, &StationUpgradeUtil::OnEvent};
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &StationUpgradeUtil::OnBuildingChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, handler);
        session->Listen(BuildingSelectSession::ON_RESET, handler);
    }
    OnStationChange();
}

void StationUpgradeUtil::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    constexpr int kCorePosition = 11;
    if (record && record->pos == kCorePosition) OnStationChange();
}

void StationUpgradeUtil::OnEvent(const TEvent& event) {
    if (event.ID() == BuildingSelectSession::ON_CHOOSE_STATION.ID()) {
        m_nFocusedLevel = event.Data().As<int>();
    } else if (event.ID() == BuildingSelectSession::ON_RESET.ID()) {
        m_nFocusedLevel = 0;
    }
    OnStationChange();
}

void StationUpgradeUtil::OnStationChange() {
    if (!BuildingService::HasInstance()) return;
    const Ptr<AdvancedBuildingVO> core = BuildingService::GetInstance()->GetBuildingVOByPos(11);
    const bool upgrading = core && core->BuildingBaseInfo->status == 1 && core->BuildingVO() &&
                           core->BuildingVO()->Level + 1 == m_UpgradeLevel;
    SetShown(upgrading && (m_nFocusedLevel == 0 || m_nFocusedLevel >= m_Level));
}

void StationUpgradeUtil::SetShown(bool shown) {
    if (!shown) {
        GetNode()->DestroyChildren();
        return;
    }
    if (IsShown()) return;
    const auto effect = ABLoader::loadAsset<Template>(GetNode()->Name(), std::string(StationManager::STATION_UPGRADES));
    if (!effect) return;
    effect->Instantiate(GetNode())->SetLocalScale(1);
}

} // namespace zen
