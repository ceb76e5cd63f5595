/*
 * Enters the station's services, tables and position helper in the lists that NoticeRegistManager
 * and Configuration keep. An entry carries a number for its own list, so the same type can differ
 * between them: StationBuildingConfProxy has 30 for parsing and 40 for disposal.
 */
#include "core/NoticeRegistManager.h"
#include "startup/Configuration.h"
#include "station/model/BuildingService.h"
#include "station/model/DefenseBuildingService.h"
#include "station/model/PrisonService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/scene/BuildingPositionUtil.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"

namespace zen {

void RegisterStationWiring() {
    NoticeRegistManager::AddService<BuildingService>(150);
    NoticeRegistManager::AddService<ResearchService>(160);
    NoticeRegistManager::AddService<PrisonService>(220);
    NoticeRegistManager::AddService<DefenseBuildingService>(240);
    NoticeRegistManager::AddService<SlotBuildingService>(460);
    // Besides its service entry, ResearchService has one for resetting: it keeps a list derived
    // from the player's record, which its OnReset empties.
    NoticeRegistManager::AddServiceReset<ResearchService>(120);
    Configuration::AddParseInBackground<BuildingConfProxy>(20);
    Configuration::AddParseInBackground<StationBuildingConfProxy>(30);
    Configuration::AddParseInBackground<ResearchConfProxy>(80);
    Configuration::AddCall(120, "BuildingPositionUtil", [] { BuildingPositionUtil::Started(); });
    Configuration::AddDisposable<BuildingConfProxy>(20);
    Configuration::AddDisposable<BuildingPositionUtil>(30);
    Configuration::AddDisposable<StationBuildingConfProxy>(40);
    Configuration::AddDisposable<ResearchConfProxy>(90);
}

} // namespace zen
