#pragma once

#include "engine/scene/Component.h"
#include "map/hex/Hex.h"

#include <map>
#include <optional>

namespace zen {

class Camera;

/// Where the camera's ray through a viewport point (0 to 1 from the bottom left) meets the ground plane y = 0;
/// nothing when the ray runs parallel to it or away from it.
std::optional<Vec3> ViewportGroundPoint(const Camera& camera, Vec2 viewport);

/// The hex field of the shown server's star cloud: every hex of its layout, built once when the component is made,
/// with the lookups that place things on the star cloud. Empty while no star cloud is shown (a negative K).
///
/// Hexes are shared: callers may keep them, and a hex never changes once the field is built.
class TileManager : public Component {
public:
    static void Describe(Type<TileManager>& type);

    /// The camera that looks at the field.
    Ref<Camera> cam;
    /// Columns and rows; the layout's own once the field is built.
    int qNum = 7;
    int rNum = 7;
    /// Hex radius along x and z.
    HexPoint size{0.5f, 0.5f};
    /// Where hex (0, 0, 0) lies.
    Vec3 originalPoint{0};
    hexgrid::Layout layout{hexgrid::Layout::flat, {0.5f, 0.5f}, {0, 0}};
    /// In creation order: by column, and down the column.
    List<Ptr<HexVO>> hexVOs;
    std::map<std::string, Ptr<HexVO>, std::less<>> hexDic;

    Ptr<HexVO> getHexVOByOffsetCoord(const OffsetCoord& coord) const { return getHexVOByOffsetCoord(coord.ToString()); }
    Ptr<HexVO> getHexVOByOffsetCoord(int col, int row) const { return getHexVOByOffsetCoord(OffsetCoord{col, row}); }
    /// By "<col>_<row>"; nothing outside the field.
    Ptr<HexVO> getHexVOByOffsetCoord(std::string_view name) const;

    /// The field's width along x and depth along z, in world units.
    float mapW() const { return float(qNum) * size.x * 2 - size.x * 0.5f * float(qNum - 1); }
    float mapH() const { return float(rNum) * size.y * 2 * 1.7320508f * 0.5f; }

    /// The field of the scene object tagged "World", or nothing outside a star cloud.
    static Ref<TileManager> OfWorld();

    /// Fills the field with the hexagon of that many columns and rows (its own layout; K is not read).
    void Build(int columns, int rows);

private:
    void OnCreate() override;
};

} // namespace zen
