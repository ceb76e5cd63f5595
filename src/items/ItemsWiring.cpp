#include "core/NoticeRegistManager.h"
#include "items/awards/NoticeAwardInfoService.h"
#include "items/chests/ChestForSaleService.h"
#include "items/gifts/SystemAwardService.h"
#include "items/trade/BlackHeartShopService.h"

namespace zen {

void RegisterItemsWiring() {
    NoticeRegistManager::AddService<NoticeAwardInfoService>(340);
    NoticeRegistManager::AddService<SystemAwardService>(350);
    NoticeRegistManager::AddService<BlackHeartShopService>(380);
    NoticeRegistManager::AddService<ChestForSaleService>(430);
}

} // namespace zen
