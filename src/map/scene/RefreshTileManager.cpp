/*
 * Keeps the tile nodes in use matched to the hexes the camera sees. Each late frame compares the
 * camera with the last state handled; on a change, wantedHexes lists the hexes in view, tiles
 * outside that list go back to the pool and missing ones are taken from it. _dic, keyed by hex
 * name, holds the nodes in use, and lookups and taps go through it.
 */
#include "map/scene/RefreshTileManager.h"

#include "engine/render/Camera.h"
#include "map/scene/Tile.h"
#include "map/scene/TileManager.h"
#include "ui/pools/ObjectPool.h"

#include <set>

namespace zen {

void RefreshTileManager::Describe(Type<RefreshTileManager>& type) {
    type.Field("needShowTilesGraphic", &RefreshTileManager::needShowTilesGraphic)
        .Field("tilePrefabName", &RefreshTileManager::tilePrefabName);
}

void RefreshTileManager::OnStart() {
    _tileManager = GetComponent<TileManager>();
    if (_tileManager) _cam = _tileManager->cam;
}

void RefreshTileManager::OnLateUpdate() {
    if (!_cam || !_tileManager) return;
    const Vec3 position = _cam->GetNode()->Position();
    const float fov = _cam->FieldOfView();
    // A still camera ends the work here, so a change of needShowTilesGraphic takes effect at the
    // next move or zoom.
    if (fov == _lastCamFov && position == _lastCamPos) return;

    const List<Ptr<HexVO>> wanted = wantedHexes();
    std::set<std::string, std::less<>> keep;
    for (const Ptr<HexVO>& hex : wanted) keep.insert(hex->name);
    // Tiles go back before new ones are asked for, so the old and new sets are not held together.
    // The loop needs the previous _visibleTiles, which is replaced only afterwards.
    for (const Ptr<HexVO>& hex : _visibleTiles)
        if (!keep.contains(hex->name)) recycleTile(hex->name);
    // Tests _dic and not the previous list, so a hex for which the pool gave no tile is tried
    // again at the next camera change.
    for (const Ptr<HexVO>& hex : wanted)
        if (!_dic.contains(hex->name)) addTile(hex);
    _visibleTiles = wanted;
    _lastCamPos = position;
    _lastCamFov = fov;
}

// An empty list, when zoomed out, turned off or with a corner ray that misses the ground, makes
// OnLateUpdate give back every tile.
List<Ptr<HexVO>> RefreshTileManager::wantedHexes() const {
    List<Ptr<HexVO>> result;
    if (!needShowTilesGraphic || _cam->FieldOfView() > kMaxTileFov) return result;
    const auto bottomLeft = ViewportGroundPoint(*_cam, {0, 0});
    const auto topRight = ViewportGroundPoint(*_cam, {1, 1});
    const auto topLeft = ViewportGroundPoint(*_cam, {0, 1});
    if (!bottomLeft || !topRight || !topLeft) return result;
    const hexgrid::Layout& layout = _tileManager->layout;
    // Both x limits come from the top corners, since a tilted perspective camera sees more width
    // at the far edge.
    const OffsetCoord low = hexgrid::Layout::PixelToOffset(layout, HexPoint{topLeft->x, bottomLeft->z}, OffsetCoord::Q);
    const OffsetCoord high = hexgrid::Layout::PixelToOffset(layout, HexPoint{topRight->x, topRight->z}, OffsetCoord::Q);
    // One extra hex on each side covers those cut by the screen edge: columns 2 to 5 become 1 to
    // 6. Places outside the field give null and are skipped.
    for (int col = low.col - 1; col <= high.col + 1; ++col)
        for (int row = low.row - 1; row <= high.row + 1; ++row)
            if (const Ptr<HexVO> hex = _tileManager->getHexVOByOffsetCoord(col, row)) result.Add(hex);
    return result;
}

void RefreshTileManager::addTile(const Ptr<HexVO>& hex) {
    const auto pool = ObjectPool::Existing();
    const Ref<Node> object = pool ? pool->getObject(tilePrefabName) : Ref<Node>();
    if (!object) return;
    object->SetParent(GetNode(), Keep::Local);
    if (const Ref<Tile> tile = object->GetComponent<Tile>()) tile->SetVo(hex);
    object->SetActive(true);
    _dic[hex->name] = object;
}

void RefreshTileManager::recycleTile(const std::string& name) {
    const auto found = _dic.find(name);
    if (found == _dic.end()) return;
    if (const auto pool = ObjectPool::Existing(); pool && found->second) pool->recycleObject(found->second);
    _dic.erase(found);
}

Ref<Node> RefreshTileManager::getTile(std::string_view name) const {
    const auto found = _dic.find(name);
    return found != _dic.end() ? found->second : Ref<Node>();
}

void RefreshTileManager::onUserClickTile(const HexVO& hex) {
    if (!needShowTilesGraphic) return;
    if (const Ref<Node> object = getTile(hex.name))
        if (const Ref<Tile> tile = object->GetComponent<Tile>()) tile->onClick();
}

} // namespace zen
