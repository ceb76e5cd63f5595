#pragma once

#include "protocol/Records.h"

namespace zen {

/// How long ship stacks need from one place to another: at the slowest stack's sub-light speed inside a galaxy, and
/// along the route with the slowest jump and the longest cool-down between galaxies.
class MarchTimeUtil {
public:
    /// Seconds.
    static int getMarchTime(const Ptr<Position>& p1, const Ptr<Position>& p2, const List<Ptr<ArmyDesc>>& armys);
    // Each needs at least one stack.
    static float getSlowestMatchSpeedInGalaxy(const List<Ptr<ArmyDesc>>& armys);
    static int getSlowestMatchSpeedInStarCloud(const List<Ptr<ArmyDesc>>& armys);
    static int getMostCdTime(const List<Ptr<ArmyDesc>>& armys);
};

} // namespace zen
