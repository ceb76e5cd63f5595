#pragma once

#include "sandbox/Player.h"

// The player's captains and pieces.
namespace zen::sandbox {

/// Adds experience to an owned captain and raises its level to match, up to its kind's highest. Refuses the request
/// for a captain that the player does not own, or one at its highest level.
Ptr<HeroInfo> GiveHeroExperience(const Player& player, int heroInst, int experience);

/// Whether the player owns that captain and it can still rise.
bool CanGainExperience(const Player& player, int heroInst);

/// A new account's first captain, for the first fleet that the tutorial forms long before the academy stands. Only
/// for a player who has no captain.
void GiveFirstCaptain(const Player& player);

/// The academy's refresh item: new candidates, drawn as a paid refresh draws them, and sent as a refresh's answer.
void DrawCandidatesForItem(const Player& player);

} // namespace zen::sandbox
