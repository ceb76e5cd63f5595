/*
 * Registers the ground view and its helper components in a single call.
 */
#include "galaxy/menus/GalaxyGroundView.h"
#include "galaxy/menus/GalaxyMenuHelpers.h"

namespace zen {

void RegisterGalaxyMenuComponents() {
    RegisterComponents<GalaxyClickBtnShowWithRadar, GalaxyDistanceHelper, GalaxyUIBlock, GalaxyGroundView>();
}

} // namespace zen
