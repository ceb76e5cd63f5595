#pragma once

#include "engine/scene/Component.h"
#include "map/hex/Hex.h"

#include <map>

namespace zen {

class Camera;
class TileManager;

/// Shows a pooled tile on every hex under the camera while it is zoomed in close (a field of view of 11 degrees or
/// less), and gives the others back. Works only when the camera has moved or zoomed since the last frame.
class RefreshTileManager : public Component {
public:
    static void Describe(Type<RefreshTileManager>& type);

    static constexpr float kMaxTileFov = 11;

    /// Tiles are wanted at all; the layout editor's preview turns them off.
    bool needShowTilesGraphic = true;
    std::string tilePrefabName = "Tile";

    Ref<Node> getTile(std::string_view name) const;
    Ref<Node> getTile(const HexVO& hex) const { return getTile(hex.name); }
    Ref<Node> getTile(int col, int row) const { return getTile(OffsetCoord{col, row}.ToString()); }
    /// Passes the tap to the hex's tile, when it shows one.
    void onUserClickTile(const HexVO& hex);

    /// The hexes that have a tile, columns outer and rows inner.
    const List<Ptr<HexVO>>& visibleTiles() const { return _visibleTiles; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    List<Ptr<HexVO>> wantedHexes() const;
    void addTile(const Ptr<HexVO>& hex);
    void recycleTile(const std::string& name);

    Ref<Camera> _cam;
    Ref<TileManager> _tileManager;
    float _lastCamFov = 0;
    Vec3 _lastCamPos{-100, 0, -100};
    std::map<std::string, Ref<Node>, std::less<>> _dic;
    List<Ptr<HexVO>> _visibleTiles;
};

} // namespace zen
