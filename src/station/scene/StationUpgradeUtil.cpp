/*
 * Shows a construction effect while the core is being upgraded to the level this marker stands
 * for. Core changes and focus changes both lead to OnStationChange, which works the answer out
 * afresh from the core's record and the last focused ring; SetShown then adds or removes the
 * effect.
 */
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
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &StationUpgradeUtil::OnBuildingChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, {this, &StationUpgradeUtil::OnFocus});
        session->Listen(BuildingSelectSession::ON_RESET, {this, [this] { OnFocus(0); }});
    }
    // Covers an upgrade that began before the listeners were in place.
    OnStationChange();
}

void StationUpgradeUtil::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    constexpr int kCorePosition = 11;
    if (record && record->pos == kCorePosition) OnStationChange();
}

void StationUpgradeUtil::OnFocus(int nLevel) {
    m_nFocusedLevel = nLevel;
    OnStationChange();
}

void StationUpgradeUtil::OnStationChange() {
    if (!BuildingService::HasInstance()) return;
    const Ptr<AdvancedBuildingVO> core = BuildingService::GetInstance()->GetBuildingVOByPos(11);
    // A core at level 3 with status 1 lights the markers whose m_UpgradeLevel is 4.
    const bool upgrading = core && core->BuildingBaseInfo->status == 1 && core->BuildingVO() &&
                           core->BuildingVO()->Level + 1 == m_UpgradeLevel;
    // A marker with m_Level 4 stays for the overview and for a focus on ring 4 or higher, and goes
    // for rings 1 to 3.
    SetShown(upgrading && (m_nFocusedLevel == 0 || m_nFocusedLevel >= m_Level));
}

void StationUpgradeUtil::SetShown(bool shown) {
    if (!shown) {
        GetNode()->DestroyChildren();
        return;
    }
    // The child node is the only record of being shown, so this check keeps repeated changes from
    // stacking effects. After a failed load there is no child, and the next change tries again.
    if (IsShown()) return;
    const auto effect = ABLoader::loadAsset<Template>(GetNode()->Name(), std::string(StationManager::STATION_UPGRADES));
    if (!effect) return;
    effect->Instantiate(GetNode())->SetLocalScale(1);
}

} // namespace zen
