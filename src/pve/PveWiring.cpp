/*
 * Registers both instance services with NoticeRegistManager, the event service under 480, the
 * mission service under 490.
 */
#include "core/NoticeRegistManager.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"

namespace zen {

void RegisterPveWiring() {
    NoticeRegistManager::AddService<InstanceEventService>(480);
    NoticeRegistManager::AddService<InstanceMissionService>(490);
}

} // namespace zen
