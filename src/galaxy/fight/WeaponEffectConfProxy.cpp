/*
 * Turns one weapon row into a WeaponEffectVO, dividing its millisecond times into seconds.
 */
#include "galaxy/fight/WeaponEffectConfProxy.h"

namespace zen {

Ptr<WeaponEffectVO> WeaponEffectConfProxy::OnParserNode(const ConfRow& row) {
    constexpr float kMilliseconds = 1000;
    constexpr float kShortestRound = 1;
    const auto vo = New<WeaponEffectVO>();
    vo->ID = row.Int("we_id");
    vo->type = row.Int("we_type");
    vo->subFireCD = row.Get<float>("we_shotcd") / kMilliseconds;
    vo->subFireNum = row.Int("we_shotcount");
    // Held to at least one second: 400 ms gives 1, 2500 ms gives 2.5.
    vo->cd = std::max(kShortestRound, row.Get<float>("we_roundcd") / kMilliseconds);
    return vo;
}

} // namespace zen
