#include "core/NoticeRegistManager.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/model/RankEventService.h"

namespace zen {

void RegisterEventsWiring() {
    NoticeRegistManager::AddService<PvPService>(370);
    NoticeRegistManager::AddService<MissionEventService>(420);
    NoticeRegistManager::AddService<RankEventService>(450);
}

} // namespace zen
