/*
 * Registers two map services with NoticeRegistManager, and GalaxyService a second time for reset,
 * each with its own number.
 */
#include "core/NoticeRegistManager.h"
#include "map/model/GalaxyService.h"
#include "map/model/GalaxyStoryService.h"

namespace zen {

void RegisterMapWiring() {
    NoticeRegistManager::AddService<GalaxyService>(190);
    NoticeRegistManager::AddService<GalaxyStoryService>(280);
    NoticeRegistManager::AddServiceReset<GalaxyService>(100);
}

} // namespace zen
