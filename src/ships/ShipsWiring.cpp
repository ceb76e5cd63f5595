#include "core/NoticeRegistManager.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipyardService.h"

namespace zen {

void RegisterShipsWiring() {
    NoticeRegistManager::AddService<ShipyardService>(170);
    NoticeRegistManager::AddService<RepairShipSerivce>(360);
}

} // namespace zen
