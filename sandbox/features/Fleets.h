#pragma once

#include "sandbox/Player.h"

#include <functional>
#include <string>

// The player's fleets, for the features that give them work of their own.
//
// A fleet is an `ArmyInfo` of the player's `out_army_list`; while it works a resource node it is kept with that work,
// in `out_source_army_list`, as the client keeps it (`FindFleet` looks in both). It marches on server time; when its
// leg is over it stands at its target with the status its order means (collecting, garrisoned, halted), and then
// whatever rule was given for its order with `OnFleetArrival` runs. A rule may settle the fleet otherwise, start it on
// a new leg, send it home, or take ships from it; the fleet's record is told to the player after the rule returns.
namespace zen::sandbox {

/// What a fleet is doing: the values of `ArmyShowInfo::status`.
namespace FleetStatus {
constexpr int kMarching = 1;
constexpr int kHalted = 2;
constexpr int kCollecting = 3;
constexpr int kFighting = 4;
constexpr int kGarrisoned = 5;
constexpr int kAtHome = 6;
constexpr int kExploring = 7;
} // namespace FleetStatus

/// The orders a fleet carries out: the values of `ArmyShowInfo::type`.
namespace FleetOrder {
constexpr int kHome = 0;
constexpr int kAttack = 2;
constexpr int kCollect = 3;
constexpr int kReinforce = 4;
constexpr int kMove = 5;
constexpr int kHunt = 12;
constexpr int kExplore = 13;
} // namespace FleetOrder

/// Runs when a fleet of the player with this order ends its march away from home. One rule an order; giving another
/// replaces it, and an empty one takes it away.
using FleetArrival = std::function<void(Player& player, const Ptr<ArmyInfo>& fleet)>;
void OnFleetArrival(int order, FleetArrival rule);

/// Resource nodes that a feature keeps in records of its own, such as an instance's. `find` gives its node at that
/// place, or empty; `tell` tells the player of a change to one of them, in place of the map's own message. Fleets work
/// such a node as any other. One keeper a name; giving another replaces it.
struct NodeKeeper {
    std::function<Ptr<MapSouceNode>(const Player& player, const Position& at)> find;
    std::function<void(const Player& player, const Ptr<MapSouceNode>& node)> tell;
};
void KeepNodes(const std::string& name, NodeKeeper keeper);

/// The player's fleet with this instance id, or empty.
Ptr<ArmyInfo> FindFleet(const Player& player, int inst);

/// The resource nodes of galaxy `s` that the player's map shows, worked or not.
List<Ptr<MapSouceNode>> ResourceNodesIn(const Player& player, int s);

/// Forgets the resource nodes about the station; new ones are laid about where it stands when next asked for.
void ForgetResourceNodes(const Player& player);

/// Starts the fleet on a leg from where it stands to `target`, with this order, along `route` (the galaxy indexes
/// from its galaxy to the target's; empty within a galaxy). Sets its end times and tells the player.
void StartFleet(Player& player, const Ptr<ArmyInfo>& fleet, const Ptr<Position>& target, int order,
                const List<int>& route = {});

/// Lets the fleet stand where it is with this status; with `seconds`, the client counts them down from now.
void SettleFleet(Player& player, const Ptr<ArmyInfo>& fleet, int status, int seconds = 0);

/// Turns the fleet home from where it stands, with its cargo; it docks and unloads when it arrives.
void SendFleetHome(Player& player, const Ptr<ArmyInfo>& fleet);

/// Sends the fleet's record, with its ships' looks, to the player and to the map. A fleet left without ships is gone:
/// the map takes it off and the player's list drops it.
void TellFleet(const Player& player, const Ptr<ArmyInfo>& fleet);

} // namespace zen::sandbox
