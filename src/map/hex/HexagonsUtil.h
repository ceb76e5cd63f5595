#pragma once

#include "map/hex/Hex.h"

namespace zen {

/// Ranges, rings, lines and distances on the hex grid.
class HexagonsUtil {
public:
    /// Every hex within N of the centre, the centre too: 3N(N + 1) + 1 of them; none for a negative N.
    static List<Hex> cube_range(const Hex& center, int N);
    /// The 6 x radius hexes at that distance, from the corner in direction 4 on; none for radius 0.
    static List<Hex> cube_ring(const Hex& center, int radius);
    /// Distance + 1 hexes, a first and b last.
    static List<Hex> HexLinedraw(const Hex& a, const Hex& b);
    static List<OffsetCoord> getInRangeTiles(int col, int row, int N, int offst, int QorR);
    /// The centre alone for N = 0.
    static List<OffsetCoord> getInRingTiles(int col, int row, int N, int offset, int QorR);
    /// Between two odd-offset coordinates.
    static int Distance(int aCol, int aRow, int bCol, int bRow, int QorR);
};

} // namespace zen
