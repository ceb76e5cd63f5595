#pragma once

#include "sandbox/Player.h"

// What the player's radar sees of the star cloud of their home server. The server marks a galaxy within radar range by
// attaching its findings to the galaxy's record: the player's home galaxy, and every galaxy that the radar watches
// since it was scanned.
namespace zen::sandbox {

/// The record of one galaxy of the home server, with the radar's findings when the radar reaches it.
Ptr<MapSysInfo> GalaxyRecord(const Player& player, int s);

/// A galaxy of the home server's star cloud: its hex, its place in the star-cloud scene and the galaxies it joins.
struct CloudNode {
    int s = 0;
    int col = 0;
    int row = 0;
    float x = 0;
    float z = 0;
    bool inZone = false; ///< Of a PvP or instance zone.
    std::vector<int> neighbours;
};

/// The galaxy of the home server, or of the instance zone, with that index; or none.
const CloudNode* CloudNodeOf(int s, bool instance = false);

/// Where the game server puts a station that it places itself: the first galaxy of the home server.
Ptr<Position> FirstStationPlace();

/// The galaxies from `from` to `to`, both included, with the fewest jumps; empty when none joins them.
List<int> RouteBetween(int from, int to, bool instance = false);

/// The summary of the pirate clans, which hold strongholds of the home server like an alliance; none for other ids.
Ptr<UnionSimpleInfo> FactionSummary(int id);

} // namespace zen::sandbox
