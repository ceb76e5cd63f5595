/*
 * Registers the components of the ship model viewer with the engine in a single call, including
 * both background and area.
 */
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ships/models/ShipModelGameObject.h"

namespace zen {

void RegisterShipModelsComponents() {
    RegisterComponents<ShipModelCamera, ShipModelCameraMove, ShipModelGameObject, ShipModelBGView, ShipModelArea>();
}

} // namespace zen
