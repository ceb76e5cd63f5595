#include "core/NoticeRegistManager.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProtectZoneBuffService.h"

namespace zen {

void RegisterRulesWiring() {
    NoticeRegistManager::AddService<ProgressService>(120);
    NoticeRegistManager::AddService<BuffService>(320);
    NoticeRegistManager::AddService<ProtectZoneBuffService>(390);
}

} // namespace zen
