#pragma once

#include "sandbox/Player.h"

// Explorations of planets by the player's fleets.
namespace zen::sandbox {

/// The finds that a new player's first galaxy holds, open and not yet placed: the client places each on a planet near
/// the station. The player is told of each.
void GiveFirstFinds(const Player& player);

} // namespace zen::sandbox
