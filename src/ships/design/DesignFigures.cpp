/*
 * Adds one special part's costs and bonuses to a design's running sums.
 */
#include "ships/design/DesignFigures.h"

#include "ships/tables/ShipDesignRows.h"

namespace zen {

void DesignFigures::AddSpecialPart(const DesignSpecialPartVO& part) {
    constexpr float kBasisPoints = 10000;
    power += part.shipPowerCost;
    cost.Add(part.CostUpkeepVO);
    hit += part.ar;
    evade += part.evade;
    ftl += part.FTLSpeed;
    sol += part.SOLSpeed;
    // The bonus is in ten-thousandths: 2500 on a damage of 2000 adds 500, and a second such part
    // adds 625.
    damage += ToInt(static_cast<float>(damage) * (static_cast<float>(part.damage) / kBasisPoints));
}

} // namespace zen
