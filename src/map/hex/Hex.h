#pragma once

#include "base/List.h"
#include "engine/math/Vec3.h"

#include <string>

/// The hex grid's geometry lives in `zen::hexgrid`, since the engine has a `Layout` and a `Line` of its own; the names
/// that clash with nothing are also brought into `zen`.
namespace zen::hexgrid {

/// A hex of the star-cloud grid in cube coordinates. A proper one has q + r + s = 0; nothing checks that.
struct Hex {
    int q = 0;
    int r = 0;
    int s = 0;

    static const Hex directions[6];
    static const Hex diagonals[6];

    bool operator==(const Hex&) const = default;

    static Hex Add(const Hex& a, const Hex& b) { return {a.q + b.q, a.r + b.r, a.s + b.s}; }
    static Hex Subtract(const Hex& a, const Hex& b) { return {a.q - b.q, a.r - b.r, a.s - b.s}; }
    static Hex Scale(const Hex& a, int k) { return {a.q * k, a.r * k, a.s * k}; }
    /// `d` is 0 to 5.
    static Hex Direction(int d) { return directions[d]; }
    static Hex Neighbor(const Hex& h, int d) { return Add(h, Direction(d)); }
    static Hex DiagonalNeighbor(const Hex& h, int d) { return Add(h, diagonals[d]); }
    static int Length(const Hex& h);
    static int Distance(const Hex& a, const Hex& b) { return Length(Subtract(a, b)); }
};

/// A point between hexes, in cube coordinates.
struct FractionalHex {
    float q = 0;
    float r = 0;
    float s = 0;

    /// The nearest hex; halves go to the even integer before the largest error is corrected.
    static Hex HexRound(const FractionalHex& h);
    /// From a (nudged off the grid lines, so that a line never runs along an edge) to b.
    static FractionalHex HexLerp(const Hex& a, const Hex& b, float t);
};

/// A point of the layout plane.
struct HexPoint {
    float x = 0;
    float y = 0;
};

/// Column and row of a hex, in the odd-q form the whole game uses. Its text is "<col>_<row>", the galaxy's hex name.
struct OffsetCoord {
    int col = 0;
    int row = 0;

    static constexpr int EVEN = 1;
    static constexpr int ODD = -1;
    /// Which axis is offset: Q is the column form; anything else the row form.
    static constexpr int Q = 1;
    static constexpr int R = 2;
    /// Steps to the six neighbours, by the column's parity and then the direction.
    static const OffsetCoord offset_directions[2][6];

    bool operator==(const OffsetCoord&) const = default;
    std::string ToString() const;

    static OffsetCoord QoffsetFromCube(int offset, const Hex& h);
    static Hex QoffsetToCube(int offset, const OffsetCoord& o);
    static OffsetCoord RoffsetFromCube(int offset, const Hex& h);
    static Hex RoffsetToCube(int offset, const OffsetCoord& o);
    static OffsetCoord offsetFromCube(int offset, const Hex& h, int QorR);
    static Hex offsetToCube(int offset, const OffsetCoord& o, int QorR);

    OffsetCoord getNeighbor(int direction) const;
};

/// The two matrices between hexes and the plane, and where the first corner lies, in sixths of a turn.
struct Orientation {
    float f0, f1, f2, f3;
    float b0, b1, b2, b3;
    float start_angle;
};

/// Places hexes of a size on the plane, hex (0, 0, 0) at `origin`. The game uses `flat` everywhere.
struct Layout {
    Orientation orientation;
    HexPoint size;
    HexPoint origin;

    static const Orientation pointy;
    static const Orientation flat;

    static HexPoint HexToPixel(const Layout& layout, const Hex& h);
    static FractionalHex PixelToHex(const Layout& layout, HexPoint p);
    static OffsetCoord PixelToOffset(const Layout& layout, HexPoint p, int QorR);
    /// Takes x and y of the point.
    static OffsetCoord PixelToOffset(const Layout& layout, const Vec3& p, int QorR) {
        return PixelToOffset(layout, HexPoint{p.x, p.y}, QorR);
    }
    static HexPoint OffsetToPixel(const Layout& layout, const OffsetCoord& o, int QorR);
    static HexPoint HexCornerOffset(const Layout& layout, int corner);
    /// Six corners, counter-clockwise from the first.
    static List<HexPoint> PolygonCorners(const Layout& layout, const Hex& h);
};

/// One hex of a concrete grid, with its name and its place in the scene: the layout's x and y become x and z.
struct HexVO {
    Hex hex;
    OffsetCoord offsetCoord;
    Layout layout;
    std::string name;
    Vec3 position{0};

    HexVO() = default;
    /// The hex (q, -q - s, s) with its name and position.
    HexVO(int q, int s, const Layout& layout);
    /// The hex and its column and row only.
    HexVO(int q, int r, int s, const Layout& layout);

    bool operator==(const HexVO& other) const { return offsetCoord == other.offsetCoord; }
    bool operator==(const OffsetCoord& other) const { return offsetCoord == other; }
};

/// One edge of a hex's outline, for the outlines of alliance territories.
struct Line {
    Vec3 p1{0};
    Vec3 p2{0};
    /// The hex that the edge belongs to.
    std::string nodeName;
    /// 0 to 5 within its hex.
    int order = 0;
    List<Vec3> smoothedPos;
};

} // namespace zen::hexgrid

namespace zen {
using hexgrid::FractionalHex;
using hexgrid::Hex;
using hexgrid::HexPoint;
using hexgrid::HexVO;
using hexgrid::OffsetCoord;
using hexgrid::Orientation;
} // namespace zen

template <>
struct std::hash<zen::OffsetCoord> {
    size_t operator()(const zen::OffsetCoord& o) const noexcept { return static_cast<size_t>(o.col ^ o.row); }
};
template <>
struct std::hash<zen::HexVO> {
    size_t operator()(const zen::HexVO& h) const noexcept { return std::hash<zen::OffsetCoord>()(h.offsetCoord); }
};
