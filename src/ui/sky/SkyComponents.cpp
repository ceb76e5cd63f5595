/*
 * Makes the sky components known to the engine, from scene skies to the ambient light.
 */
#include "ui/sky/ChangSkyBoxColor.h"
#include "ui/sky/SetSkyBox.h"

namespace zen {

void RegisterSkyComponents() {
    RegisterComponents<SetSkyBoxForStationScene, SetSkyBoxForStarCloudScene, SetSkyBoxForServerMap>();
    RegisterComponents<SetSkyBoxForGoldenShip, ChangSkyBoxColor, AmbientControler>();
}

} // namespace zen
