#include "core/NoticeRegistManager.h"
#include "fleet/model/FleetManageService.h"

namespace zen {

void RegisterFleetWiring() { NoticeRegistManager::AddService<FleetManageService>(310); }

} // namespace zen
