#pragma once

#include "sandbox/Player.h"

// Buildings on the galaxy map: the alliance's and the player's own.
namespace zen::sandbox {

/// Takes the building work of a fleet order: raising, helping, upgrading or repairing a building. Other orders pass.
void OrderBuildingWork(const CmdReqArmyAction& req, Player& player);

/// The buildings of the player and the player's alliance that stand in galaxy s.
void AddBuildingsTo(const Player& player, int s, CmdRspMapInfo& rsp);

/// A fleet of the player takes up guard at the alliance building that stands there, or leaves it. Every member learns
/// of it; a place without such a building changes nothing.
void GuardBuilding(Player& player, const Position& at, const ArmyInfo& fleet, bool joins);

/// The player's alliance when its base stands complete in galaxy s, else 0: the galaxy is then the alliance's.
int BaseHolder(const Player& player, int s);

} // namespace zen::sandbox
