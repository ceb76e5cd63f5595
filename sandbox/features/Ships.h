#pragma once

#include "sandbox/Player.h"

// The player's ship plans.
namespace zen::sandbox {

/// The combat power of one ship, whatever its plan: the server counts every ship alike.
constexpr int kPowerPerShip = 10;

/// A new stock plan of that start ship, such as a blueprint brings, added to the player's plans.
Ptr<WarShipPlanningInfo> AddStockPlan(const Player& player, int startShip);

} // namespace zen::sandbox
