#pragma once

#include "protocol/Records.h"

namespace zen {

/// The versions of one plan: the stock plan and every variant saved from it, which share its first_inst_id.
struct ShipPlanVO {
    int first_ID = 0;
    /// Whether one of the versions is the default of its class.
    bool isDefault = false;
    /// The version whose inst_id is first_ID; a blank plan if there is none.
    Ptr<WarShipPlanningInfo> OriginalPlan = New<WarShipPlanningInfo>();
    Ptr<WarShipPlanningInfo> defaultPlan = New<WarShipPlanningInfo>();
    /// Every version in the player's order, the stock plan among them.
    List<Ptr<WarShipPlanningInfo>> dataList;
};

} // namespace zen
