#include "galaxy/interface/GalaxyGroundView.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"

namespace zen {

void RegisterGalaxyInterfaceComponents() {
    RegisterComponents<GalaxyClickBtnShowWithRadar, GalaxyDistanceHelper, GalaxyUIBlock, GalaxyGroundView>();
}

} // namespace zen
