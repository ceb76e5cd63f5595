/*
 * Builds a cost from two table lists and sums costs field by field.
 */
#include "ships/tables/ShipTypeCostAndUpkeepVO.h"

#include "base/Error.h"

namespace zen {

ShipTypeCostAndUpkeepVO::ShipTypeCostAndUpkeepVO(const List<int64_t>& costs, const List<int64_t>& upkeeps,
                                                 int64_t lBuildTime)
    : buildTime(lBuildTime) {
    // Checked before any indexing: three amounts with two upkeeps fail, five with three pass.
    if (costs.Count() < 4 || upkeeps.Count() < 2) {
        Fail("A ship cost needs four amounts and two upkeeps, not {} and {}", costs.Count(), upkeeps.Count());
    }
    powerCost = costs[0];
    mineralCost = costs[1];
    crystalCost = costs[2];
    alloyCost = costs[3];
    powerUpkeep = upkeeps[0];
    mineUpkeep = upkeeps[1];
}

// Changes this object in place, so call it on a separate total, not on a shared row's cost. A
// default-constructed total starts at zero.
void ShipTypeCostAndUpkeepVO::Add(const ShipTypeCostAndUpkeepVO& other) {
    buildTime += other.buildTime;
    powerCost += other.powerCost;
    mineralCost += other.mineralCost;
    crystalCost += other.crystalCost;
    alloyCost += other.alloyCost;
    powerUpkeep += other.powerUpkeep;
    mineUpkeep += other.mineUpkeep;
}

} // namespace zen
