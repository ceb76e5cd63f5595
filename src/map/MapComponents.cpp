/*
 * Registers the map's scene and territory components in a single RegisterComponents call.
 */
#include "map/scene/CameraForTile.h"
#include "map/scene/ConnectLines.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "map/scene/RefreshGalaxyWithRadarController.h"
#include "map/scene/RefreshTileManager.h"
#include "map/scene/RestrainBoundary.h"
#include "map/scene/StarAndSourcePos.h"
#include "map/scene/Tile.h"
#include "map/scene/TileManager.h"
#include "map/territory/ColTimeCD.h"
#include "map/territory/HexMesh.h"
#include "map/territory/MeshGenerator.h"

namespace zen {

void RegisterMapComponents() {
    // The types are template arguments, so each one's header must be included above. A component
    // added to the map needs both its include and an entry in this list.
    RegisterComponents<RefreshGalaxyObjectManager, RefreshGalaxyWithRadarController, StarAndSourcePos, TileManager,
                       Tile, RefreshTileManager, CameraForTile, RestrainBoundary, MeshGenerator, HexMesh,
                       HexMeshViewontroler, ColTimeCD, ConnectLines>();
}

} // namespace zen
