#include "core/NoticeRegistManager.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"

namespace zen {

void RegisterStoreWiring() {
    NoticeRegistManager::AddService<PurchasingManager>(140);
    NoticeRegistManager::AddService<MonthCardService>(260);
}

} // namespace zen
