/*
 * Registers two ship services with NoticeRegistManager and gives SpecialEventManager a function
 * that turns a design's inst_id into its ship type.
 */
#include "core/NoticeRegistManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"

namespace zen {

void RegisterShipsWiring() {
    NoticeRegistManager::AddService<ShipyardService>(170);
    NoticeRegistManager::AddService<RepairShipSerivce>(360);
    SpecialEventManager::SetShipClassLookup([](int design) -> std::optional<int> {
        const Ptr<ShipDesignService> designs = ShipDesignService::Existing();
        // The lookup gives no value, instead of a made-up type, while the service is absent or not
        // initialised, and also when no plan has that inst_id.
        if (!designs || !designs->IsInit()) return std::nullopt;
        const Ptr<WarShipPlanningInfo> plan =
            designs->GetPlanningInfoList().FindBy(&WarShipPlanningInfo::inst_id, design);
        if (!plan) return std::nullopt;
        return ShipDesignVO(plan).type;
    });
}

} // namespace zen
