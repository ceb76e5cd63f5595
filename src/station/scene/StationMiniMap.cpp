/*
 * Marks the ring and the building position in focus by switching child nodes on and off. The pages
 * are gathered once in OnCreate; after that the choice arrives as session events or through
 * SetPosition. The ring has to be set before the position, because a marker is looked up under the
 * page that OnSetLevel left current.
 */
#include "station/scene/StationMiniMap.h"

#include "core/TExtensionMethods.h"
#include "station/views/BuildingSelectSession.h"

namespace zen {

void StationMiniMap::Describe(Type<StationMiniMap>& type) {
    type.Handler("SetPosition", &StationMiniMap::SetPosition)
        .Handler("OnSetLevel", &StationMiniMap::OnSetLevel)
        .Handler("OnSetBuilding", &StationMiniMap::OnSetBuilding);
}

void StationMiniMap::OnCreate() {
    m_NoDataPanel = TExtensionMethods::GetTransform(this, "Panel_NoData");
    m_StationLevelArrary.Clear();
    // Page n sits at index n - 1. A page that is not found keeps its empty slot, so the numbering
    // holds.
    for (int level = 1; level <= kRings; ++level)
        m_StationLevelArrary.Add(TExtensionMethods::GetTransform(this, std::to_string(level)));
}

void StationMiniMap::OnStart() {
    if (!BuildingSelectSession::HasInstance()) return;
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, {this, &StationMiniMap::OnSetLevel});
    session->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING, {this, &StationMiniMap::OnSetBuilding});
    // A choice made before these listeners were in place will not be announced again, so the
    // session's current values are applied here, ring first.
    OnSetLevel(session->SelectStationLevel);
    OnSetBuilding(session->SelectBuildingPosition);
}

void StationMiniMap::SetPosition(int nPosition) {
    OnSetLevel(BuildingSelectSession::GetStationLevel(nPosition));
    OnSetBuilding(nPosition);
}

void StationMiniMap::OnSetLevel(int nLevel) {
    m_CurrentLevel = {};
    if (m_NoDataPanel) m_NoDataPanel->SetActive(nLevel < 1);
    for (int level = 1; level <= m_StationLevelArrary.Count(); ++level) {
        const Ref<Node>& page = m_StationLevelArrary[level - 1];
        if (!page) continue;
        page->SetActive(level == nLevel);
        if (level == nLevel) m_CurrentLevel = page;
    }
}

void StationMiniMap::OnSetBuilding(int nPosition) {
    if (!m_CurrentLevel) return;
    for (const Ptr<Node>& marker : m_CurrentLevel->Children()) marker->SetActive(false);
    if (nPosition < 1) return;
    if (const Ref<Node> marker = m_CurrentLevel->Find(std::to_string(nPosition))) marker->SetActive(true);
}

} // namespace zen
