#pragma once

#include "sandbox/Player.h"

// The player's buildings. A class is named by its parameter: "shipyard", "navy_school".
// Finishing one is the deed "build", whose subject is its row of "build_c".
namespace zen::sandbox {

inline List<Ptr<BuildingBaseInfo>>& Buildings(const Player& player) {
    return player.Data().building_info->building_list;
}

/// Refuses the request when there is no such building.
Ptr<BuildingBaseInfo> BuildingWithInst(const Player& player, int inst);

/// The buildings of a class that are at work, which those still under construction are not.
List<Ptr<BuildingBaseInfo>> Standing(const Player& player, std::string_view buildingClass);

/// The highest level among those; 0 if there is none.
int LevelOf(const Player& player, std::string_view buildingClass);

/// Whether a building of that row's class stands, at its level or above.
bool HasBuilding(const Player& player, int rowId);
/// How many such buildings stand.
int CountBuildings(const Player& player, int rowId);
/// A row numbered apart from its class's levels, as 4101 is for a further shipyard.
bool IsFurtherRow(int rowId);

/// Takes the station back to where the tutorial begins. Only before the login.
void SeedFreshStation(Player& player);

/// The row of "spacestation_c" for the player's level.
const Row& CoreRow(const Player& player);

} // namespace zen::sandbox
