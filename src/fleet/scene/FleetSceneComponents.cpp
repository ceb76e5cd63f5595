/*
 * Registers DirectAddArmyForPvP as a component type through one RegisterComponents call.
 */
#include "fleet/scene/DirectAddArmyForPvP.h"

namespace zen {

void RegisterFleetSceneComponents() { RegisterComponents<DirectAddArmyForPvP>(); }

} // namespace zen
