#pragma once

#include "map/hex/Hex.h"
#include "map/hex/StarNode.h"

namespace zen {

/// What a galaxy point shows: its galaxy, and the hex of the star-cloud grid under it (none when the grid has no hex
/// there).
struct GalaxyPointData : Object {
    Ptr<StarNode> node;
    Ptr<HexVO> hexVO;

    GalaxyPointData(Ptr<StarNode> node, Ptr<HexVO> hexVO) : node(std::move(node)), hexVO(std::move(hexVO)) {}

    /// The hex's place, or else the galaxy's own place in the layout.
    Vec3 position() const { return hexVO ? hexVO->position : Vec3(node->x, 0, node->z); }
};

} // namespace zen
