#include "map/hex/HexagonsUtil.h"

#include <algorithm>

namespace zen {
namespace {

List<OffsetCoord> ToOffsets(const List<Hex>& hexes, int offset, int QorR) {
    List<OffsetCoord> coords;
    coords.Reserve(hexes.Count());
    for (const Hex& h : hexes) coords.Add(OffsetCoord::offsetFromCube(offset, h, QorR));
    return coords;
}

} // namespace

List<Hex> HexagonsUtil::cube_range(const Hex& center, int N) {
    List<Hex> hexes;
    for (int dq = -N; dq <= N; ++dq) {
        for (int dr = std::max(-N, -dq - N); dr <= std::min(N, -dq + N); ++dr) {
            hexes.Add({center.q + dq, center.r + dr, center.s - dq - dr});
        }
    }
    return hexes;
}

List<Hex> HexagonsUtil::cube_ring(const Hex& center, int radius) {
    List<Hex> hexes;
    Hex at = Hex::Add(center, Hex::Scale(Hex::Direction(4), radius));
    for (int direction = 0; direction < 6; ++direction) {
        for (int step = 0; step < radius; ++step) {
            hexes.Add(at);
            at = Hex::Neighbor(at, direction);
        }
    }
    return hexes;
}

List<Hex> HexagonsUtil::HexLinedraw(const Hex& a, const Hex& b) {
    const int n = Hex::Distance(a, b);
    const float step = 1.0f / float(std::max(n, 1));
    List<Hex> hexes;
    for (int i = 0; i <= n; ++i) hexes.Add(FractionalHex::HexRound(FractionalHex::HexLerp(a, b, step * float(i))));
    return hexes;
}

List<OffsetCoord> HexagonsUtil::getInRangeTiles(int col, int row, int N, int offst, int QorR) {
    return ToOffsets(cube_range(OffsetCoord::offsetToCube(offst, {col, row}, QorR), N), offst, QorR);
}

List<OffsetCoord> HexagonsUtil::getInRingTiles(int col, int row, int N, int offset, int QorR) {
    if (N == 0) return {OffsetCoord{col, row}};
    return ToOffsets(cube_ring(OffsetCoord::offsetToCube(offset, {col, row}, QorR), N), offset, QorR);
}

int HexagonsUtil::Distance(int aCol, int aRow, int bCol, int bRow, int QorR) {
    const Hex a = OffsetCoord::offsetToCube(OffsetCoord::ODD, {aCol, aRow}, QorR);
    const Hex b = OffsetCoord::offsetToCube(OffsetCoord::ODD, {bCol, bRow}, QorR);
    return Hex::Distance(a, b);
}

} // namespace zen
