#pragma once

#include "sandbox/Player.h"

#include <optional>
#include <string>

// The timed events that the server runs; here what other features' answers need of them.
namespace zen::sandbox {

/// While the PvP zone runs, the contested centre of galaxy s of server k, when s is the zone's gate or a hub beside
/// it: its building, its holder and its hull and shield as last measured.
void AddCentreTo(Player& player, int k, int s, CmdRspMapInfo& rsp);

/// The player's dreadnought of the boss hunt while it is out and not beaten: the index that names it on the map, the
/// damage done to it so far and the damage that beats it.
/// How far along the x axis from the station the dreadnought stands.
constexpr int kHuntedBossOffset = -80;

struct HuntedBoss {
    std::string index;
    uint64_t damage = 0;
    uint64_t beaten = 0;
};
std::optional<HuntedBoss> BossOf(const Player& player);

/// The dreadnought has taken damage up to `damage` in a round of a fight: the player hears of its new damage and of
/// the hunt's points that the round earned. With `escaped`, the fight is over and the dreadnought still flies: the
/// player hears where the hunt stands.
void DamageBoss(const Player& player, uint64_t damage, bool escaped);

} // namespace zen::sandbox
