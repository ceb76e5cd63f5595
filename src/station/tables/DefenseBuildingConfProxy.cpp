/*
 * Reads the levels of the defence system from their table; HP is the full figure of a level, so
 * StationMaxHP adds it alone and leaves HPIncrement out.
 */
#include "station/tables/DefenseBuildingConfProxy.h"

namespace zen {

Ptr<DefenseBuildingVO> DefenseBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<DefenseBuildingVO>();
    level->ID = row.Int("defense_id");
    level->HP = row.Int("defense_hp");
    level->HPIncrement = row.Int("defense_hpp");
    level->HPR = row.Int("defense_hpr");
    level->HPRIncrement = row.Int("defense_hprp");
    level->Armor = row.Int("defense_ac");
    level->ArmorIncrement = row.Int("defense_acp");
    // The four lists from here on are split at commas.
    level->WeaponSlotList = row.Ints("defense_wslots", ',');
    level->PowerSlotList = row.Ints("defense_pslots", ',');
    level->WeaponList = row.Ints("defense_weapons", ',');
    level->PowerList = row.Ints("defense_parts", ',');
    return level;
}

} // namespace zen
