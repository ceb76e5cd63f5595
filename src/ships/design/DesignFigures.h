#pragma once

#include "ships/tables/ShipTypeCostAndUpkeepVO.h"

namespace zen {

class DesignSpecialPartVO;

/// A design's costs and combat figures as the design windows sum them from the table values, with none of the
/// player's bonuses. Power is what the reactors make less what the parts draw.
struct DesignFigures {
    ShipTypeCostAndUpkeepVO cost;
    int64_t power = 0;
    int64_t hp = 0;
    int64_t shield = 0;
    int64_t armour = 0;
    int64_t hit = 0;
    int64_t evade = 0;
    int64_t ftl = 0;
    int64_t sol = 0;
    int64_t damage = 0;

    /// Special parts come last: one's damage bonus is a share of the damage counted before it.
    void AddSpecialPart(const DesignSpecialPartVO& part);
};

} // namespace zen
