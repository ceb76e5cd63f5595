/*
 * Turns the rows of four configuration tables into typed objects, with one OnParserNode for each
 * table that reads the columns by name. A pirate's drops stay three parallel lists until
 * AwardVoList joins them, while the awards of a revenge level are built during parsing.
 */
#include "mail/tables/MonsterTables.h"

#include "items/awards/AwardVO.h"

namespace zen {

Ptr<MonsterVO> MonsterConfProxy::OnParserNode(const ConfRow& row) {
    const auto ship = New<MonsterVO>();
    ship->ID = row.Int("es_id");
    ship->ResID = row.Int("es_resid");
    ship->ShortName = row.Lang("es_sname");
    ship->Name = row.Lang("es_name");
    ship->Class = row.Int("es_class");
    ship->Type = row.Int("es_type");
    ship->Rank = row.Int("es_rank");
    ship->HP = row.Int("es_hp");
    ship->SP = row.Int("es_sp");
    ship->SPR = row.Int("es_spr");
    ship->AC = row.Int("es_ac");
    ship->ED = row.Int("es_ed");
    // This column names the comma as its separator; the other list columns rely on the default of
    // Ints.
    ship->WeaponList = row.Ints("es_weapon", ',');
    ship->Resource = row.Ints("es_resource");
    ship->Desc = row.Lang("es_desc");
    return ship;
}

List<Ptr<AwardVO>> PirateVO::AwardVoList() const {
    List<Ptr<AwardVO>> awards;
    for (int i = 0; i < dropIDList.Count(); ++i) {
        // Stops at the shortest list: three ids and three types with two counts give two awards.
        if (i >= dropTypeList.Count() || i >= DropCountList.Count()) break;
        awards.Add(New<AwardVO>(dropTypeList[i], dropIDList[i], DropCountList[i]));
    }
    return awards;
}

Ptr<PirateVO> PirateConfProxy::GetPirateByTypeAndGroup(int type, int group) {
    for (const Ptr<PirateVO>& pirate : GetDataVOList()) {
        // The first match in table order wins, so a row with an empty group hides a later row of
        // the same type that names the group. For type 1 and group 5, a row without groups placed
        // before one with group 5 is the one returned.
        if (pirate->Type == type && (pirate->Group.Empty() || pirate->Group.Contains(group))) return pirate;
    }
    // No row fits; callers have to expect null.
    return nullptr;
}

Ptr<PirateVO> PirateConfProxy::OnParserNode(const ConfRow& row) {
    const auto pirate = New<PirateVO>();
    pirate->ID = row.Int("pi_id");
    pirate->Type = row.Int("pi_type");
    pirate->Group = row.Ints("pi_group");
    pirate->ResID = row.Int("pi_resid");
    pirate->Content = row.Lang("pi_content");
    pirate->dropTypeList = row.Ints("pi_droptype");
    pirate->dropIDList = row.Ints("pi_dropid");
    pirate->DropCountList = row.Ints("pi_dropcount");
    return pirate;
}

Ptr<CreatureVO> CreatureConfProxy::OnParserNode(const ConfRow& row) {
    const auto creature = New<CreatureVO>();
    creature->ID = row.Int("vc_id");
    creature->Name = row.Lang("vc_sname");
    creature->Level = row.Int("vc_level");
    return creature;
}

Ptr<MonsterRevengeVO> MonsterRevengeConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<MonsterRevengeVO>();
    level->ID = row.Int("rp_id");
    level->Min = row.Int("rp_pointmin");
    level->Max = row.Int("rp_pointmax");
    level->Attenuation = row.Int("rp_attenuation");
    level->RevengePower = row.Ints("rp_power");
    // The three drop columns belong together by position, as in PirateVO.
    level->AwardVOList = AwardVO::Parse(row, "rp_droptype", "rp_dropid", "rp_dropcount");
    return level;
}

} // namespace zen
