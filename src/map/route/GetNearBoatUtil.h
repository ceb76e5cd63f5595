#pragma once

#include "map/model/GalaxyService.h"

namespace zen {

/// Which engineering ships reach a place first: one from the dock, or a parked fleet of them.
class GetNearBoatUtil {
public:
    /// None when the player has no idle engineering ship.
    static Ptr<ArmyPosVO> getNearestArmy(const Ptr<Position>& position);
    /// By the march time to the place being searched for.
    static int sortByTime(const ArmyPosVO& a, const ArmyPosVO& b);

private:
    static inline Ptr<Position> s_Target;
};

} // namespace zen
