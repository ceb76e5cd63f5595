#pragma once

#include "social/tables/RoleTables.h"

namespace zen {

class SpaceBuildingVO;

/// The rows of a space building's figures list, in the order its windows show them: the weapon figures, the hull,
/// armour and shield, and the ranges; with `withInfluence` the influence the building spreads comes last.
List<Ptr<RoleTitleVO>> SpaceBuildingFigures(const SpaceBuildingVO& row, bool withInfluence);

} // namespace zen
