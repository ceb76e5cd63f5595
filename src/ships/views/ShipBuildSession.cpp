/*
 * Holds what the player has chosen in a shipyard and turns it into training and cancel requests.
 * The design to build and the design picked in the queue are kept apart, with a flag and an index
 * for the latter. Changes go out as one event, after which the panels read the state back.
 */
#include "ships/views/ShipBuildSession.h"

#include "core/LM.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// A plan that can no longer be found is not an engineering ship.
bool IsCivil(int nInstID) {
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID);
    return design && design->isCivilShip();
}

bool IsCivilFleet(const Ptr<ArmyInfo>& fleet) {
    // A fleet counts when it consists of a single stack of a civil design; with a second stack
    // beside it, it does not.
    return fleet && fleet->army_desc.Count() == 1 && fleet->army_desc[0] && IsCivil(fleet->army_desc[0]->soldier_type);
}

} // namespace

void ShipBuildSession::OnInitialize() {
    EventDispatcher::OnInitialize();
    m_IsInit = true;
}

// Goes from the building's table row to the shipyard row with the same ID. The result is null
// without a building, which the queue's places treat as having no room.
Ptr<ShipyardBuildingVO> ShipBuildSession::ShipyardVO() const {
    const auto row = m_pAdvancedBuildingVO ? m_pAdvancedBuildingVO->BuildingVO() : nullptr;
    return row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
}

int ShipBuildSession::ShipyardInst() const {
    return m_pAdvancedBuildingVO && m_pAdvancedBuildingVO->BuildingBaseInfo
               ? m_pAdvancedBuildingVO->BuildingBaseInfo->inst
               : 0;
}

void ShipBuildSession::ChangeShipDesignVO(const Ptr<zen::ShipDesignVO>& pShipDesignVO, int nQueueIndex) {
    // An index of -1 means a design from outside the queue. Picking place 2 replaces the queue
    // design and leaves m_pShipDesignVO, the one Construct orders, as it was.
    m_bSelectQueue = nQueueIndex != -1;
    (m_bSelectQueue ? m_pQueueShipDesignVO : m_pShipDesignVO) = pShipDesignVO;
    m_nQueueIndex = nQueueIndex;
    // Sent last, since listeners read the flag, the index and the design back from the session.
    DispatchEvent(ON_CHANGE_DESIGN);
}

void ShipBuildSession::ChangeShipDesignVO(bool bShowDetail) {
    if (!m_pShipDesignVO) return;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_shipyard_info", m_pShipDesignVO->type);
    m_bShowDetail = bShowDetail;
    DispatchEvent(ON_CHANGE_DESIGN);
}

// Adds up three lists: each matching fleet in the two outer ones counts as one, while a stack in
// the army counts with its number. One fleet in each outer list and a stack of 3 make 5.
int ShipBuildSession::EngineeringShipCount() {
    const auto& home = LoginService::GetInstance()->Home();
    const Ptr<DBArmyDesc> army = home ? home->army_info : nullptr;
    if (!army) return 0;
    int count = 0;
    for (const auto& fleet : army->out_army_list) count += IsCivilFleet(fleet) ? 1 : 0;
    for (const auto& source : army->out_source_army_list) count += source && IsCivilFleet(source->army_info) ? 1 : 0;
    for (const auto& stack : army->army) {
        if (stack && IsCivil(stack->soldier_type)) count += stack->soldier_num;
    }
    return count;
}

uint32_t ShipBuildSession::Construct() {
    RequireInit();
    const Ptr<zen::ShipDesignVO>& design = m_pShipDesignVO;
    if (!design) return 0;
    // Reaching the limit already refuses: with a limit of 5, a count of 4 passes and 5 brings the
    // alert. The 0 returned tells that no request was made.
    if (design->isCivilShip() && EngineeringShipCount() >= FleetManageService::GetInstance()->TotalEngships()) {
        Alert::Show(nullptr, LM::GetText("com@EngshipsCountMax"));
        return 0;
    }
    if (const auto analytics = AnalyticsManager::Existing()) {
        const int startShip = design->warShipPlanningInfo ? design->warShipPlanningInfo->start_ship_id : 0;
        analytics->CustomEvent("req_training", {{"ship_type", design->type}, {"start_ship_id", startShip}});
    }
    const int inst = ShipyardInst();
    return ShipyardService::GetInstance()->ReqTraining(
        design->instID, static_cast<int32_t>(design->GainPowerCost()), static_cast<int32_t>(design->GainMineralCost()),
        static_cast<int32_t>(design->GainCrystalCost()), static_cast<int32_t>(design->GainAlloyCost()),
        static_cast<int32_t>(design->GetGainBuildTime(inst)), inst, 1, false);
}

uint32_t ShipBuildSession::Cancel() {
    RequireInit();
    const int design = m_pQueueShipDesignVO ? m_pQueueShipDesignVO->instID : 0;
    // The index goes along with the design, as the design alone could not tell two places with the
    // same ship apart.
    return ShipyardService::GetInstance()->ReqCancelTraining(design, m_nQueueIndex, ShipyardInst());
}

} // namespace zen
