#pragma once

#include "base/Object.h"

namespace zen {

/// Builds an instance galaxy's scripted content from the player's instance record: it forgets the events that took
/// themselves out, hands the instance's fleets, resource nodes and buildings to the galaxy map as if the server had
/// sent them, and asks the server for the galaxy's fight areas. Made anew for each start-up.
class InitInstanceGalaxy : public Object {
public:
    /// Seconds from the start-up to the fight-area request.
    static constexpr float kFightAreaDelay = 0.8f;

    void init();
    /// The instance variant never adds the player's station.
    bool needCreateOwnCity() const { return false; }
    /// Asks for the fight areas of galaxy `s`; the answer comes as ordinary map data.
    static void reqFightArea(int s);
};

} // namespace zen
