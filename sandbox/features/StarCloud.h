#pragma once

#include "sandbox/Player.h"

// What the player's radar sees of the star cloud of their home server. The server marks a galaxy within radar range by
// attaching its findings to the galaxy's record: the player's home galaxy, and every galaxy that the radar watches
// since it was scanned.
namespace zen::sandbox {

/// The record of one galaxy of the home server, with the radar's findings when the radar reaches it.
Ptr<MapSysInfo> GalaxyRecord(const Player& player, int s);

/// The summary of the pirate clans, which hold strongholds of the home server like an alliance; none for other ids.
Ptr<UnionSimpleInfo> FactionSummary(int id);

} // namespace zen::sandbox
