#pragma once

#include "sandbox/Player.h"

// The private galaxy where a new player's station starts. It is a task galaxy of the home server, and no map of it is
// served: what stands in it (the pirate bands and the resource field about the station) reaches the client in the
// player's task-galaxy record of the login state, and each change in a notice of that record. The station leaves it
// once, for a place that the server chooses in the home server's star cloud, and the record is emptied then.
namespace zen::sandbox {

/// The galaxy index of the task galaxy's hex.
constexpr int kTutorialGalaxy = 5734;

bool InTutorialGalaxy(const Position& at);
bool InTutorialGalaxy(const Player& player);

/// Puts the player's station in the tutorial galaxy and gives them its record. Before the login.
void StartInTutorialGalaxy(Player& player);

/// Tells the player of a resource node of the tutorial galaxy that changed, and keeps the record up to date.
void TellTutorialField(const Player& player, const MapSouceNode& node);

/// Tells the player of the bands of the tutorial galaxy as they stand now, while the station is there.
void TellTutorialPirates(const Player& player);

/// The station has left the tutorial galaxy: the record is emptied, the first finds come, and the player is told.
void ForgetTutorialGalaxy(const Player& player);

} // namespace zen::sandbox
