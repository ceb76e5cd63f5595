#include "core/NoticeRegistManager.h"
#include "station/model/BuildingService.h"
#include "station/model/DefenseBuildingService.h"
#include "station/model/PrisonService.h"
#include "station/research/model/ResearchService.h"
#include "station/slots/model/SlotBuildingService.h"

namespace zen {

void RegisterStationWiring() {
    NoticeRegistManager::AddService<BuildingService>(150);
    NoticeRegistManager::AddService<ResearchService>(160);
    NoticeRegistManager::AddService<PrisonService>(220);
    NoticeRegistManager::AddService<DefenseBuildingService>(240);
    NoticeRegistManager::AddService<SlotBuildingService>(460);
    NoticeRegistManager::AddServiceReset<ResearchService>(120);
}

} // namespace zen
