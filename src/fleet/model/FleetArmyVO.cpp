/*
 * Looks up the ship design that belongs to a stack, by its soldier_type.
 */
#include "fleet/model/FleetArmyVO.h"

#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {

Ptr<ShipDesignVO> FleetArmyVO::sdVO() const {
    if (soldier_type() < 1) return nullptr;
    return ShipDesignService::GetInstance()->GetDesignVOByInstID(soldier_type());
}

AdvancedArmyDescVO::AdvancedArmyDescVO(Ptr<zen::ArmyDesc> stack) : m_ArmyDesc(std::move(stack)) {
    // Reads the type through m_ArmyDesc because the parameter has already been moved from.
    m_ShipDesignVO =
        New<zen::ShipDesignVO>(ShipDesignService::GetInstance()->GetPlanningInfoByInstID(m_ArmyDesc->soldier_type));
}

} // namespace zen
