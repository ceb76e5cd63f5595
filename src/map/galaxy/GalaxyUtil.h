#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace zen {

struct StarNode;
struct StarVO;

/// Finds the neighbours of a galaxy, and its bodies that the player can still explore.
class GalaxyUtil {
public:
    /// The connections of galaxy s in the star cloud of server k; none when it has no node there.
    static List<Ptr<StarNode>> getNeighbors(int k, int s);
    /// The first body of galaxy s of star cloud k that is left to explore, skipping the first body; none without the
    /// galaxy's system record.
    static Ptr<StarVO> getCanExploreStar(int k, int s);
    /// The same among the bodies whose exploration kind (`param`) is `type`.
    static Ptr<StarVO> getCanExploreStarByType(int k, int s, int type);
    /// Whether the player has an exploration at the body's place that is not still on its way.
    static bool isDetected(int k, int s, const StarVO& star);

private:
    static Ptr<StarVO> find(int k, int s, const int* type);
};

} // namespace zen
