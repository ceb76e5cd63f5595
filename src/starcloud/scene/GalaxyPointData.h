#pragma once

#include "map/hex/StarNode.h"

namespace zen {

/// What a galaxy point shows: its galaxy, and where the hex of the star-cloud grid under it lies (none when the grid
/// has no hex there).
struct GalaxyPointData : Object {
    Ptr<StarNode> node;
    std::optional<Vec3> hexPosition;

    GalaxyPointData(Ptr<StarNode> node, std::optional<Vec3> hexPosition)
        : node(std::move(node)), hexPosition(hexPosition) {}

    /// The hex's place, or else the galaxy's own place in the layout.
    Vec3 position() const { return hexPosition ? *hexPosition : Vec3(node->x, 0, node->z); }
};

} // namespace zen
