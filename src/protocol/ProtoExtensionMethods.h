#pragma once

// Small operations on positions and fleets that the map, chat and fleet code share.

#include "protocol/Records.h"

namespace zen {

/// "k_s_x_y", the key of the map object at a place; "null" for an empty Ptr.
std::string GetString(const Position& position);
std::string GetString(const Ptr<Position>& position);

/// Reads "k_s_x_y" with four whole numbers. Any other count of parts gives all zeros; a bad number throws Error.
Ptr<Position> GetPosition(std::string_view text);

/// True for no place at all: absent, or without a server or a galaxy. Changes nothing, despite the name.
bool Invalidate(const Position& position);
bool Invalidate(const Ptr<Position>& position);
bool Invalidate(const Ptr<ChatPosition>& position);

/// Exact equality. Throws Error for an empty Ptr.
bool IsEquals(const Position& a, const Position& b);
bool IsEquals(const Ptr<Position>& a, const Ptr<Position>& b);

/// What GetStatus returns. Views show the text "ArmyShowInfo@Status" followed by the number.
namespace FleetDisplayState {
constexpr int kHalted = 2;
constexpr int kCollecting = 3;
constexpr int kFighting = 4;
constexpr int kStationed = 5;
constexpr int kAtHome = 6;
constexpr int kExploring = 7;
constexpr int kMovingInGalaxy = 8;
constexpr int kMovingBetweenGalaxies = 9;
constexpr int kHaltedWithTimer = 10;
constexpr int kReinforcing = 11;
constexpr int kFrozen = 99;
} // namespace FleetDisplayState

/// The fleet's display state, which refines its `status`. Throws Error for a moving fleet that lacks an end point.
int GetStatus(const ArmyShowInfo& fleet);
int GetStatus(const Ptr<ArmyShowInfo>& fleet);

/// Whether the fleet can take a new order.
bool IsOperational(const ArmyShowInfo& fleet);
bool IsOperational(const Ptr<ArmyShowInfo>& fleet);

} // namespace zen
