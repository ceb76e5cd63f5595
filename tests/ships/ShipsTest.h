#pragma once

#include "protocol/Codec.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "support/game/StationTest.h"

namespace zen {

/// A StationTest whose player has the stock plans: plan 1 to 6 of the warship classes, 7 the engineering ship.
class ShipsTest : public StationTest {
protected:
    static constexpr int kEngineeringPlan = 7;
    static constexpr int kDesignCenterPos = 21;

    ShipsTest() {
        for (int type = 1; type <= 6; ++type) Home().plan_info->planing_info.Add(StockPlan(type, type));
        Home().plan_info->planing_info.Add(StockPlan(kEngineeringPlan, 11));
        Plans(); // as when the views have asked it
    }

    static Ptr<ShipDesignProxy> Tables() { return ShipDesignProxy::GetInstance(); }
    static Ptr<ShipDesignService> Plans() { return ShipDesignService::GetInstance(); }

    /// The stock plan of a start ship, as a new account has it.
    static Ptr<WarShipPlanningInfo> StockPlan(int inst, int startShip) {
        const Ptr<WarShipPlanningInfo> plan =
            Tables()->GetDesignInitialShipVOByID(startShip)->shipDesignVO()->warShipPlanningInfo;
        plan->inst_id = plan->first_inst_id = inst;
        plan->name = fmt::format("ship_class_name_{}", startShip);
        return plan;
    }

    /// A variant of a stock plan, straight into the player's state.
    static Ptr<WarShipPlanningInfo> OwnPlan(int inst, int of, std::string name = "Own") {
        const Ptr<WarShipPlanningInfo> plan = Clone(*Plans()->GetPlanningInfoByInstID(of));
        plan->inst_id = inst;
        plan->default_build = 0;
        plan->name = std::move(name);
        Home().plan_info->planing_info.Add(plan);
        return plan;
    }

    /// A bonus of that effect from the core buffs, which take any effect.
    static void Bonus(int func, int value) {
        Home().db_new_build_core->core_buff_list.Add(Share(CoreBuff{.func_id = func, .param = value}));
    }
};

} // namespace zen
