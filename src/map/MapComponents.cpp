#include "map/scene/RefreshGalaxyObjectManager.h"
#include "map/scene/RefreshGalaxyWithRadarController.h"
#include "map/scene/StarAndSourcePos.h"

namespace zen {

void RegisterMapComponents() {
    RegisterComponents<RefreshGalaxyObjectManager, RefreshGalaxyWithRadarController, StarAndSourcePos>();
}

} // namespace zen
