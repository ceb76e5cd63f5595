#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/interface/GalaxyGroundView.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"

namespace zen {

void RegisterGalaxyInterfaceComponents() {
    RegisterComponents<GalaxyClickBtnShowWithRadar, GalaxyDistanceHelper, GalaxyUIBlock, GalaxyGroundView,
                       GalaxyArmyView>();
}

} // namespace zen
