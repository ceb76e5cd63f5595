/*
 * Redraws the new-fleet entry from the fleet count and two unlock conditions. OnStart draws it
 * once, and each FLEET_CHANGE runs OnEvent again. OnEvent asks UnlockingBuilding for a station
 * level that adds a place and checks the fleet research, then shows exactly one of three panels:
 * free, condition or no more. A free place wins over both conditions.
 */
#include "fleet/views/AddFleetConditions.h"

#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "fleet/model/FleetManageService.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

/// The building row of the next station level that adds a fleet place: one or two levels up.
std::string UnlockingBuilding() {
    const auto stations = StationBuildingConfProxy::GetInstance();
    const auto current = stations->GetCurrentLevelStationInfoVO();
    if (current->ID > AddFleetConditions::kLastUpgradeableStation) return {};
    // Two steps are tried because the next level may add no place. With 4 places at ID 101, 4 at
    // 102 and 5 at 103, step 1 fails and step 2 returns the name of building row 103.
    for (const int step : {1, 2}) {
        const auto next = stations->FindDataVO(current->ID + step);
        if (next && next->Fleets > current->Fleets) {
            const auto building = BuildingConfProxy::GetInstance()->FindDataVO(current->ID + step);
            return building ? building->Name : std::string();
        }
    }
    return {};
}

} // namespace

void AddFleetConditions::Describe(Type<AddFleetConditions>& type) {
    type.Field("m_ConditionsSpriteList", &AddFleetConditions::m_ConditionsSpriteList)
        .Field("m_FreePanel", &AddFleetConditions::m_FreePanel)
        .Field("m_ConditionPanel", &AddFleetConditions::m_ConditionPanel)
        .Field("m_ConditionText", &AddFleetConditions::m_ConditionText)
        .Field("m_ConditionIcon", &AddFleetConditions::m_ConditionIcon)
        .Field("m_NoMorePanel", &AddFleetConditions::m_NoMorePanel)
        .Field("m_Button", &AddFleetConditions::m_Button);
}

void AddFleetConditions::OnCreate() {
    FleetManageService::GetInstance()->Listen(FleetManageService::FLEET_CHANGE, {this, &AddFleetConditions::OnEvent});
}

void AddFleetConditions::OnStart() { OnEvent(); }

void AddFleetConditions::OnEvent() {
    const std::string building = UnlockingBuilding();
    std::string research;
    if (const auto row = ResearchConfProxy::GetInstance()->FindDataVO(kFleetResearch)) {
        if (!ResearchService::GetInstance()->IsResearchFinished(kFleetResearch)) research = row->ShortName;
    }
    // The building goes first; the research is named only when no station level helps. The
    // research text stays empty when its row is missing or it is finished.
    m_ConditionText->SetText(building.empty() && !research.empty() ? LM::GetText("com@NeedResearch", research)
                                                                   : building);
    if (const auto station = BuildingService::GetInstance()->StationBuildingVO()) {
        // Levels count from 1 and sprites from 0, so level 3 takes sprite 2; a level outside the
        // list keeps the present picture.
        const int index = station->BuildingBaseInfo->level - 1;
        if (index >= 0 && index < m_ConditionsSpriteList.Count())
            m_ConditionIcon->SetPicture(m_ConditionsSpriteList[index]);
    }
    const auto fleets = FleetManageService::GetInstance();
    if (fleets->getFleetList().Count() < fleets->TotalFleets()) {
        Show(m_FreePanel, true);
        Show(m_ConditionPanel, false);
        Show(m_NoMorePanel, false);
        m_Button->GetNode()->SetActive(true);
        m_Button->SetInteractable(true);
    } else if (building.empty() && research.empty()) {
        Show(m_FreePanel, false);
        Show(m_ConditionPanel, false);
        Show(m_NoMorePanel, true);
        if (const auto layout =
                GetNode()->Parent() ? GetNode()->Parent()->GetComponent<LayoutGroup>() : Ref<LayoutGroup>()) {
            // The padding is changed in a local copy, so it takes effect only through SetPadding
            // below.
            Padding padding = layout->GetPadding();
            padding.bottom = kNoMorePadding;
            layout->SetPadding(padding);
        }
        m_Button->GetNode()->SetActive(false);
    } else {
        Show(m_FreePanel, false);
        Show(m_ConditionPanel, true);
        Show(m_NoMorePanel, false);
        m_Button->GetNode()->SetActive(true);
        // The button stays in view but locked, unlike the branch above, which hides it.
        m_Button->SetInteractable(false);
    }
}

} // namespace zen
