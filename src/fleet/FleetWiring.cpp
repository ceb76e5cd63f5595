/*
 * Connects the fleet services to the notice registry, the power calculation and the login
 * sequence.
 */
#include "core/CP.h"
#include "core/NoticeRegistManager.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"

namespace zen {

void RegisterFleetWiring() {
    NoticeRegistManager::AddService<FleetManageService>(310);
    // The power is computed at each call, and reads as 0 until the service exists.
    CP::SetFleetPowerSource([]() -> int64_t {
        return FleetManageService::HasInstance()
                   ? static_cast<int64_t>(FleetManageService::GetInstance()->GetSelfZhanLi())
                   : 0;
    });
    LoginService::AddLoginStep(40, "ArmyService", [] { ArmyService::Started(); });
}

} // namespace zen
