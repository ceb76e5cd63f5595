#pragma once

#include "base/Object.h"

#include <string_view>

namespace zen {

/// One position in the building list of a ring: a row of the list shows whatever stands there.
class BuildingSlot : public Object {
public:
    BuildingSlot(int position, bool isSpecial) : Position(position), IsSpecial(isSpecial) {}
    /// The position as decimal text; anything else throws.
    BuildingSlot(std::string_view position, bool isSpecial);

    int Position = 0;
    /// Slot 0 of a ring, kept for a module building.
    bool IsSpecial = false;
};

} // namespace zen
