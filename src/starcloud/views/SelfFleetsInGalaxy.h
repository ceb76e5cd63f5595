#pragma once

namespace zen {

struct ArmyInfo;

/// Which of the player's fleets are in a galaxy of the star cloud, by where their map status says they are: a
/// marching fleet counts when its whole leg lies in the galaxy, a halted, collecting, fighting or garrisoned one when
/// its target does. The galaxy panel and the fleet summary of a galaxy point count alike.
class SelfFleetsInGalaxy {
public:
    /// The player's fleets out of the station and collecting fleets in galaxy `nIndex` of server `nK`.
    static int Count(int nIndex, int nK);
    /// One fleet out of the station (`out_army_list`).
    static bool OutFleetIsHere(const ArmyInfo& fleet, int nIndex, int nK);
    /// One collecting fleet (the `army_info` of an `out_source_army_list` entry).
    static bool SourceFleetIsHere(const ArmyInfo& fleet, int nIndex, int nK);
};

} // namespace zen
