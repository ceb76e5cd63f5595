#include "core/NoticeRegistManager.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"

namespace zen {

void RegisterRadarWiring() {
    NoticeRegistManager::AddService<DetectService>(200);
    NoticeRegistManager::AddService<RadarService>(230);
    NoticeRegistManager::AddServiceReset<DetectService>(110);
}

} // namespace zen
