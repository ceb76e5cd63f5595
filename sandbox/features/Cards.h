#pragma once

#include "sandbox/Player.h"

namespace zen::sandbox {

inline constexpr int kMonthCard = 1;
inline constexpr int kLifetimeCard = 2;
inline constexpr int kPlatinumCard = 3;

/// Whether the player holds a card of that type that has not run out.
bool HasCard(const Player& player, int type);

/// Gives the card, or lets it run that much longer. The caller sends the client the new card list.
void ExtendCard(const Player& player, int type, int64_t seconds);

} // namespace zen::sandbox
