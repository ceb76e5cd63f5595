#pragma once

#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "support/game/ViewTest.h"

namespace zen {

/// A ViewTest of the design windows: a logged-in player with the stock plans 1 to 6, whose design hints are done.
class DesignViewTest : public ViewTest {
protected:
    static constexpr int kDesignCenterPos = 21;

    DesignViewTest() {
        LogIn();
        Home().base_info->level = 2;
        for (int type = 1; type <= ShipDesignService::kWarshipTypes; ++type) {
            const auto plan =
                ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(type)->shipDesignVO()->warShipPlanningInfo;
            plan->inst_id = plan->first_inst_id = type;
            plan->name = fmt::format("ship_class_name_{}", type);
            Home().plan_info->planing_info.Add(plan);
        }
        Preferences::SetInt("Design_Tuto", 1);
    }

    static CUserData& Home() { return *Login()->Home(); }
    static Ptr<ShipDesignService> Plans() { return ShipDesignService::GetInstance(); }
    /// A building of that row, at that place; its level is the row's last two digits.
    static void Put(int pos, int row) {
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = row, .level = row % 100}));
    }
    /// A Design Bureau of level 4.
    static void PutDesignCenter() { Put(kDesignCenterPos, 504); }
};

} // namespace zen
