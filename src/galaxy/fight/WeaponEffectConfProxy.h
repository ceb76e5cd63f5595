#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// How a ship weapon fires on the map: volleys of `subFireNum` shots `subFireCD` apart, one volley every `cd`. Times
/// are in seconds. The id is the weapon's bit in a ship's weapon mask.
struct WeaponEffectVO : TDataVO {
    int type = 0;
    float subFireCD = 0;
    int subFireNum = 0;
    float cd = 0;
};

class WeaponEffectConfProxy : public TConfProxy<WeaponEffectConfProxy, WeaponEffectVO> {
public:
    WeaponEffectConfProxy() : TConfProxy({"weaponeffect_c", "WeaponEffect_Tab", "WeaponEffect"}) {}

private:
    Ptr<WeaponEffectVO> OnParserNode(const ConfRow& row) override;
};

/// The map's bullet budget, for the whole process: at most `maxBulletNum` bullets fly at once, and from half of
/// that on the gaps between shots stretch up to `maxCDScale` times.
struct BulletNumSetting {
    static inline int maxBulletNum = 80;
    static inline float maxCDScale = 3;
    /// How a developer tool sets the stretch: never below 1.
    static void SetmaxCDScale(float value) { maxCDScale = std::max(1.0f, value); }
};

} // namespace zen
