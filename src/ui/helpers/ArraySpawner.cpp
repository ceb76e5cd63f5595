/*
 * Waits until a template is set, then places one copy of it for each cell of the grid as a child
 * of this node, with z running fastest.
 */
#include "ui/helpers/ArraySpawner.h"

namespace zen {

void ArraySpawner::Describe(Type<ArraySpawner>& type) {
    type.Field("original", &ArraySpawner::original)
        .Field("xCount", &ArraySpawner::xCount)
        .Field("yCount", &ArraySpawner::yCount)
        .Field("zCount", &ArraySpawner::zCount)
        .Field("spacing", &ArraySpawner::spacing)
        .Field("centered", &ArraySpawner::centered)
        .Field("spawnAtOnce", &ArraySpawner::spawnAtOnce);
}

Task ArraySpawner::Spawn() {
    co_await Wait::Until([this] { return bool(original); });
    // With centred on, an xCount of 4 and a spacing of 1, the x offsets run from -2 to 1.
    const Vec3 origin = centered ? Vec3(xCount, yCount, zCount) / 2 : Vec3();
    for (int x = 0; x < xCount; ++x) {
        for (int y = 0; y < yCount; ++y) {
            for (int z = 0; z < zCount; ++z) {
                // The wait precedes each copy, the first included, so a 2 x 3 x 1 grid takes six
                // frame ends.
                if (!spawnAtOnce) co_await Wait::EndOfFrame();
                original->Instantiate(GetNode()->Position() + spacing * (Vec3(x, y, z) - origin))->SetParent(GetNode());
            }
        }
    }
}

} // namespace zen
