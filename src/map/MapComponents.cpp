#include "map/scene/RefreshGalaxyObjectManager.h"
#include "map/scene/RefreshGalaxyWithRadarController.h"

namespace zen {

void RegisterMapComponents() { RegisterComponents<RefreshGalaxyObjectManager, RefreshGalaxyWithRadarController>(); }

} // namespace zen
