#pragma once

#include "sandbox/Player.h"

// The timed events that the server runs; here what other features' answers need of them.
namespace zen::sandbox {

/// While the PvP zone runs, the contested centre of galaxy s of server k, when s is the zone's gate or a hub beside
/// it: its building, its holder and its hull and shield as last measured.
void AddCentreTo(Player& player, int k, int s, CmdRspMapInfo& rsp);

} // namespace zen::sandbox
