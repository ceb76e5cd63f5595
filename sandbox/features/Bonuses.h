#pragma once

#include "sandbox/Player.h"

#include <optional>

// The player's bonuses as the server reckons them. They agree with the client's to the unit.
namespace zen::sandbox {

/// What a number is about. An effect that is narrowed to something counts only if this names the same thing.
struct About {
    int shipType = 0;
    int resource = 0; ///< 1 energy, 2 mineral, 3 crystal, 4 alloy, 5 cash.
    int monsterType = 0;
    int weaponType = 0;
    int partType = 0;
    int sizeType = 0;
    int buildingInst = 0; ///< Of all buildings, only this one counts; 0 for all.
};

/// Rows of "func_c".
using Effects = std::vector<int>;

/// The sum of those effects from buildings, research, items, alliance events, cards, modules and cores.
int64_t Bonus(const Player& player, const Effects& effects, const std::optional<About>& about = {});

/// Apply a bonus in basis points: `Lowered(seconds, Bonus(player, {kBuildSpeed}))`.
int64_t Raised(int64_t value, int64_t bonus);
int64_t Lowered(int64_t value, int64_t bonus);
Cost Lowered(Cost cost, int64_t bonus);

/// The player's record of that row of "buffset_c" while it runs; otherwise empty.
Ptr<ItemBuff> RunningBuff(const Player& player, int buffId);

/// Replaces the player's record of that buff and tells the client. An end time of 0 ends it.
void SetBuff(const Player& player, const ItemBuff& buff);

} // namespace zen::sandbox
