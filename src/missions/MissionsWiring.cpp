#include "core/NoticeRegistManager.h"
#include "missions/model/AchieveService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/DailyService.h"
#include "missions/model/MissionService.h"
#include "missions/model/SpecialMissionService.h"

namespace zen {

void RegisterMissionsWiring() {
    NoticeRegistManager::AddService<AchieveService>(250);
    NoticeRegistManager::AddService<DailyService>(270);
    NoticeRegistManager::AddService<MissionService>(300);
    NoticeRegistManager::AddService<SpecialMissionService>(400);
    NoticeRegistManager::AddService<BackFlowService>(410);
    NoticeRegistManager::AddServiceReset<MissionService>(130);
}

} // namespace zen
