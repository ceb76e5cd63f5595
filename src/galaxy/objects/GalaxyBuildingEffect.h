#pragma once

#include <cstdint>
#include <string>

namespace zen {

/// The look of a station or building that stands on the map: which damaged form of its model it shows.
class GalaxyBuildingEffect {
public:
    /// "25", "50" or "75" below that share of hit points, else empty; statuses 0, 2 and 5 always show the whole
    /// model.
    static std::string GetDamageString(int64_t hp, int64_t maxHp, int nStatus);
    static std::string GetDamageString(uint64_t hp, int64_t maxHp, int nStatus) {
        return GetDamageString(static_cast<int64_t>(hp), maxHp, nStatus);
    }
};

} // namespace zen
