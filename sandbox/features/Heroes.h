#pragma once

#include "sandbox/Player.h"

// The player's captains and pieces.
namespace zen::sandbox {

/// Adds experience to an owned captain and raises its level to match, up to its kind's highest. Refuses the request
/// for a captain that the player does not own, or one at its highest level.
Ptr<HeroInfo> GiveHeroExperience(const Player& player, int heroInst, int experience);

} // namespace zen::sandbox
