#pragma once

#include "sandbox/Player.h"

// A fight that never ends near the player's station, so that the galaxy map has one to show.
namespace zen::sandbox {

/// The two fleets of the skirmish and its fight area, as they stand now, into a map reply.
void AddSkirmishTo(const Player& player, const Position& station, CmdRspMapInfo& rsp);

} // namespace zen::sandbox
