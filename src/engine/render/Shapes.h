#pragma once

#include "engine/render/Mesh.h"

namespace zen {

/// The stock meshes, each 1 across and centred on the origin.
enum class Shape : uint8_t {
    None,
    Quad,  ///< upright, seen from -z
    Plane, ///< flat, seen from above
    Cube,
    Sphere, ///< what the "Planet" and "Star" shaders are made for
};

/// Shared by all: do not change it. Empty for `None`.
const Ptr<Mesh>& StockMesh(Shape shape);

/// A flat belt of rocks round the y axis; `radius` is that of its middle.
Ptr<Mesh> MakeRockBelt(float radius, float width, int count, float rockSize, uint32_t seed);

/// Points on the unit sphere for a sky; a vertex's `glow` is the star's size in pixels on a screen 720 high.
Ptr<Mesh> MakeStarField(uint32_t seed);

} // namespace zen
