#pragma once

#include "sandbox/Player.h"

// The other commanders of the home server: players of the world with stations in the galaxies about the player's
// home, fleets that guard and patrol them, and an alliance open to all that one of them leads.
namespace zen::sandbox {

/// Their stations and fleets in galaxy `s`, as they stand now, into a map reply. They settle in on the first look.
void AddCommandersTo(const Player& player, int s, CmdRspMapInfo& rsp);

/// The commander whose station stands at that place, if any.
std::optional<Player> CommanderAt(const Player& player, const Position& place);

/// Another commander's station as the map shows it, in a fight or, with 0, out of one.
Ptr<MapCityNode> StationOnMap(const Player& owner, uint64_t fightArea, const std::string& fightArmy);

} // namespace zen::sandbox
