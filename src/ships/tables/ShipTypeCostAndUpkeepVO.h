#pragma once

#include "base/List.h"

#include <cstdint>

namespace zen {

/// What a ship, a part of one or a repair costs: the build time in seconds, the four resources, and the hourly upkeep
/// of energy and mineral. Rows keep their own; whoever sums or reduces costs makes a new one.
struct ShipTypeCostAndUpkeepVO {
    ShipTypeCostAndUpkeepVO() = default;
    ShipTypeCostAndUpkeepVO(int32_t nBuildTime, int32_t nPower, int32_t nMineral, int32_t nCrystal, int32_t nAlloy,
                            int32_t nPowerUpkeep, int32_t nMineUpkeep)
        : buildTime(nBuildTime), powerCost(nPower), mineralCost(nMineral), crystalCost(nCrystal), alloyCost(nAlloy),
          powerUpkeep(nPowerUpkeep), mineUpkeep(nMineUpkeep) {}
    /// From a table's cells: energy, mineral, crystal and alloy, then energy and mineral upkeep; further entries are
    /// ignored. Throws if either list is too short.
    ShipTypeCostAndUpkeepVO(const List<int64_t>& costs, const List<int64_t>& upkeeps, int64_t lBuildTime);

    /// Adds every field of the other.
    void Add(const ShipTypeCostAndUpkeepVO& other);

    int64_t buildTime = 0;
    int64_t powerCost = 0;
    int64_t mineralCost = 0;
    int64_t crystalCost = 0;
    int64_t alloyCost = 0;
    int64_t powerUpkeep = 0;
    int64_t mineUpkeep = 0;
};

} // namespace zen
