#include "map/hex/Hex.h"

#include "base/Numbers.h"

#include <cmath>

namespace zen::hexgrid {

const Hex Hex::directions[6] = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
const Hex Hex::diagonals[6] = {{2, -1, -1}, {1, -2, 1}, {-1, -1, 2}, {-2, 1, 1}, {-1, 2, -1}, {1, 1, -2}};

const OffsetCoord OffsetCoord::offset_directions[2][6] = {
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}},
    {{1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}},
};

const Orientation Layout::pointy{1.7320508f, 0.8660254f, 0, 1.5f, 0.57735026f, -0.33333334f, 0, 0.6666667f, 0.5f};
const Orientation Layout::flat{1.5f, 0, 0.8660254f, 1.7320508f, 0.6666667f, 0, -0.33333334f, 0.57735026f, 0};

int Hex::Length(const Hex& h) { return (std::abs(h.q) + std::abs(h.r) + std::abs(h.s)) / 2; }

Hex FractionalHex::HexRound(const FractionalHex& h) {
    int q = RoundToInt(h.q);
    int r = RoundToInt(h.r);
    int s = RoundToInt(h.s);
    const float dq = std::abs(float(q) - h.q);
    const float dr = std::abs(float(r) - h.r);
    const float ds = std::abs(float(s) - h.s);
    if (dq > dr && dq > ds) {
        q = -r - s;
    } else if (dr > ds) {
        r = -q - s;
    } else {
        s = -q - r;
    }
    return {q, r, s};
}

FractionalHex FractionalHex::HexLerp(const Hex& a, const Hex& b, float t) {
    const float aq = float(a.q) + 0.000001f;
    const float ar = float(a.r) + 0.000001f;
    const float as = float(a.s) - 0.000064f;
    return {aq + (float(b.q) - aq) * t, ar + (float(b.r) - ar) * t, as + (float(b.s) - as) * t};
}

std::string OffsetCoord::ToString() const { return std::to_string(col) + "_" + std::to_string(row); }

OffsetCoord OffsetCoord::QoffsetFromCube(int offset, const Hex& h) {
    return {h.q, h.r + (h.q + offset * (h.q & 1)) / 2};
}

Hex OffsetCoord::QoffsetToCube(int offset, const OffsetCoord& o) {
    const int q = o.col;
    const int r = o.row - (o.col + offset * (o.col & 1)) / 2;
    return {q, r, -q - r};
}

OffsetCoord OffsetCoord::RoffsetFromCube(int offset, const Hex& h) {
    return {h.q + (h.r + offset * (h.r & 1)) / 2, h.r};
}

Hex OffsetCoord::RoffsetToCube(int offset, const OffsetCoord& o) {
    const int q = o.col - (o.row + offset * (o.row & 1)) / 2;
    const int r = o.row;
    return {q, r, -q - r};
}

OffsetCoord OffsetCoord::offsetFromCube(int offset, const Hex& h, int QorR) {
    return QorR == Q ? QoffsetFromCube(offset, h) : RoffsetFromCube(offset, h);
}

Hex OffsetCoord::offsetToCube(int offset, const OffsetCoord& o, int QorR) {
    return QorR == Q ? QoffsetToCube(offset, o) : RoffsetToCube(offset, o);
}

OffsetCoord OffsetCoord::getNeighbor(int direction) const {
    const OffsetCoord& step = offset_directions[col & 1][direction];
    return {col + step.col, row + step.row};
}

HexPoint Layout::HexToPixel(const Layout& layout, const Hex& h) {
    const Orientation& m = layout.orientation;
    const float x = (m.f0 * float(h.q) + m.f1 * float(h.r)) * layout.size.x;
    const float y = (m.f2 * float(h.q) + m.f3 * float(h.r)) * layout.size.y;
    return {x + layout.origin.x, y + layout.origin.y};
}

FractionalHex Layout::PixelToHex(const Layout& layout, HexPoint p) {
    const Orientation& m = layout.orientation;
    const float px = (p.x - layout.origin.x) / layout.size.x;
    const float py = (p.y - layout.origin.y) / layout.size.y;
    const float q = m.b0 * px + m.b1 * py;
    const float r = m.b2 * px + m.b3 * py;
    return {q, r, -q - r};
}

OffsetCoord Layout::PixelToOffset(const Layout& layout, HexPoint p, int QorR) {
    return OffsetCoord::offsetFromCube(OffsetCoord::ODD, FractionalHex::HexRound(PixelToHex(layout, p)), QorR);
}

HexPoint Layout::OffsetToPixel(const Layout& layout, const OffsetCoord& o, int QorR) {
    return HexToPixel(layout, OffsetCoord::offsetToCube(OffsetCoord::ODD, o, QorR));
}

HexPoint Layout::HexCornerOffset(const Layout& layout, int corner) {
    const float angle = 6.2831855f * (layout.orientation.start_angle + float(corner)) / 6;
    return {layout.size.x * std::cos(angle), layout.size.y * std::sin(angle)};
}

List<HexPoint> Layout::PolygonCorners(const Layout& layout, const Hex& h) {
    List<HexPoint> corners;
    const HexPoint center = HexToPixel(layout, h);
    for (int i = 0; i < 6; ++i) {
        const HexPoint offset = HexCornerOffset(layout, i);
        corners.Add({center.x + offset.x, center.y + offset.y});
    }
    return corners;
}

HexVO::HexVO(int q, int s, const Layout& layout)
    : hex{q, -q - s, s}, offsetCoord(OffsetCoord::QoffsetFromCube(OffsetCoord::ODD, hex)), layout(layout),
      name(offsetCoord.ToString()) {
    const HexPoint point = Layout::HexToPixel(layout, hex);
    position = {point.x, 0, point.y};
}

HexVO::HexVO(int q, int r, int s, const Layout& layout)
    : hex{q, r, s}, offsetCoord(OffsetCoord::QoffsetFromCube(OffsetCoord::ODD, hex)), layout(layout) {}

} // namespace zen::hexgrid
