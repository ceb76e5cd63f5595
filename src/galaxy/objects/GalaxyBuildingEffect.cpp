#include "galaxy/objects/GalaxyBuildingEffect.h"

namespace zen {

std::string GalaxyBuildingEffect::GetDamageString(int64_t hp, int64_t maxHp, int nStatus) {
    if (nStatus == 0 || nStatus == 2 || nStatus == 5) return "";
    const double ratio = maxHp <= 0 ? 0 : double(hp) / double(maxHp);
    if (ratio < 0) return "";
    if (ratio < 0.25) return "25";
    if (ratio < 0.5) return "50";
    if (ratio < 0.75) return "75";
    return "";
}

} // namespace zen
