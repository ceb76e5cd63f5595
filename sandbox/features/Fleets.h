#pragma once

#include "sandbox/Player.h"

// The player's fleets, for the features that give them work of their own.
namespace zen::sandbox {

/// Sends the fleet's record, with its ships' looks, to the player.
void TellFleet(const Player& player, const Ptr<ArmyInfo>& fleet);

} // namespace zen::sandbox
