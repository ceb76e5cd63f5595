/*
 * Turns one space building's table row into label and value pairs for a figures list, with the
 * numbers already formatted as text.
 */
#include "alliance/views/build/SpaceBuildingFigures.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/LM.h"

namespace zen {

List<Ptr<RoleTitleVO>> SpaceBuildingFigures(const SpaceBuildingVO& row, bool withInfluence) {
    // The key is looked up as a text key here, while the value must arrive formatted.
    const auto stat = [](std::string key, std::string value) { return Share(RoleTitleVO(LM::GetText(key), value)); };
    // Nothing is multiplied by 100, so the rate must already be in percent: 85 means 85 percent.
    const auto percent = [](float value) { return LM::GetPercentText(LM::GetFormat(value, 0)); };
    List<Ptr<RoleTitleVO>> figures{
        stat("com@Damage", LM::GetFormat(row.Damage(), 0)),
        stat("com@HitRate", percent(row.AttackRate())),
        stat("com@FiringRate", LM::GetFormat(row.FireSpeed(), 2)),
        stat("com@ArmorPenetrationRate", percent(row.ArmorPierce())),
        stat("com@ShieldPenetrationRate", percent(row.ShieldPierce())),
        stat("com@HP", LM::GetFormat(row.HP)),
        stat("com@Armor", LM::GetFormat(row.ArmorClass)),
        stat("com@Shield", LM::GetFormat(row.ShieldPoint)),
        stat("com@AttackRange", LM::GetFormat(row.AttackRange)),
        stat("com@TrapRange", LM::GetFormat(row.TrapRange)),
        stat("com@CoverRange", LM::GetFormat(row.CoverRange)),
    };
    // Appended last, so the other figures keep their positions with or without it.
    if (withInfluence) figures.Add(stat("com@Influenc", LM::GetFormat(row.Influenc)));
    return figures;
}

} // namespace zen
