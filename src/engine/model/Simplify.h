#pragma once

#include "base/Ptr.h"
#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace zen::model {

/// A mesh with fewer triangles and how far, at most, the surface it was made from lies from its own.
struct SimplerMesh {
    Ptr<Mesh> mesh;
    float error = 0;
};

/// Merges corners along edges, those whose move changes the surface least first, into one mesh for each of `errors`
/// (in the mesh's units, smallest first) made while each move strays less than that, and keeps those that leave
/// out at least the share `saving` of the triangles of the one before. Corners keep their normals, colours and
/// glow, so hard edges stay hard; the lines between paints, glows and facings move no farther than the surface;
/// what glows and the open rim of a mesh stay where they were. Each mesh's `error` is measured afterwards: the
/// largest distance between the two surfaces either way, sampled at the corners, the middles of the edges and of
/// the triangles.
std::vector<SimplerMesh> Simplified(const Mesh& mesh, std::span<const float> errors, float saving = 0);

/// The largest distance, up to `limit`, of the points of `from` (its corners, the middles of its edges and
/// triangles) to the surface of `to`.
float FarthestFrom(const Mesh& from, const Mesh& to, float limit);

/// Gives the coarsest of the mesh's coarser meshes ones simplified from it that stray 1/400, 1/200 and 1/100 of its
/// length, each kept only where it leaves out an eighth of the triangles or more, with what each loses measured; a
/// mesh of more than a few thousand triangles gets none.
void AddSimplerMeshes(Mesh& mesh);

} // namespace zen::model
