/*
 * Turns table rows into shared objects and computes icon paths, bonus-adjusted figures and, for a
 * start ship, a complete design from them. The readers at the end make one object per ConfRow and
 * store base numbers in fields such as _hp, _damage and _shield. The buffed getters leave those
 * fields untouched and ask CalculateBuffUtil again at each call, so the base value stays available
 * for working out the bonus alone. shipDesignVO depends on ReadStartShip having filled weaponDic
 * and partDic under keys 0 to 2, which are the positions it walks.
 */
#include "ships/tables/ShipDesignRows.h"

#include "core/ConfRow.h"
#include "core/LM.h"
#include "rules/model/CalculateBuffUtil.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {
namespace {

// The function ids that the getters below hand to CalculateBuffUtil to choose which bonuses count.
// The number 32 is the one that the two methods ending in Without32 leave out.
enum Func {
    kWeaponDamage = 15,
    kWeaponDamageBySize = 16,
    kAccuracy = 17,
    kAccuracyBySize = 18,
    kHullStrength = 26,
    kHullPlating = 27,
    kShieldGenerators = 28,
    kFleetDamage = 32,
    kTargeting = 63,
};

constexpr int kSpecialSlots = 5;
// ReadStartShip loops up to this count and shipDesignVO rejects more, so raising it to 4 would
// also make the reader ask for the columns startship_mw4 and startship_mp4.
constexpr int kMostSections = 3;

// The number is joined straight to the folder text, which may therefore end in the start of a file
// name: "shipdesign/size_" and 2 give "icon/shipdesign/size_2".
std::string Path(std::string_view folder, int number) { return fmt::format("icon/{}{}", folder, number); }

// The prefix picks the table's own columns: "modul" reads modul_buildcost, modul_upkeep and
// modul_buildtime. The cost constructor refuses short lists, so a row with only three build costs
// throws out of its reader.
ShipTypeCostAndUpkeepVO CostsOf(const ConfRow& row, std::string_view prefix) {
    const auto column = [&](std::string_view suffix) { return fmt::format("{}{}", prefix, suffix); };
    return {row.Split<int64_t>(column("_buildcost")), row.Split<int64_t>(column("_upkeep")),
            row.Int(column("_buildtime"))};
}

/// The skills of a part count only if the first is a real one.
List<int> SkillsOf(const ConfRow& row, std::string_view column) {
    // The empty check has to come before First(). A cell with 0 and 7 yields no skills at all,
    // while 7 and 0 is kept whole, zero included.
    List<int> skills = row.Ints(column);
    return !skills.Empty() && skills.First() > 0 ? skills : List<int>();
}

// Keeps the low 32 bits and does not clamp: 4294967301, which is 2^32 + 5, comes out as 5.
int32_t Low32(int64_t value) { return static_cast<int32_t>(value); }

} // namespace

std::string DesignBaseShipVO::iconStr() const { return Path("shipdesign/", resid); }
std::string DesignBaseShipVO::iconMiniStr() const { return Path("shipdesign/MiniIcon_", resid); }

std::string DesignModVO::iconStr() const { return Path("shipdesign/", resID); }

int DesignModVO::hp() const {
    return Low32(CalculateBuffUtil::GetIncreasingValue(_hp, {kHullStrength}, CalculateBuffData{.ShipType = shipType}));
}

int DesignModVO::ac() const {
    return Low32(CalculateBuffUtil::GetIncreasingValue(_ac, {kHullPlating}, CalculateBuffData{.ShipType = shipType}));
}

std::string DesignWeaponVO::iconStr() const { return Path("shipdesignweapon/", resID); }
std::string DesignWeaponVO::sizeIcon() const { return Path("shipdesign/size_", size); }

// Maps one to one, so text i still belongs to the same armour type as percentage i.
List<std::string> DesignWeaponVO::DamageToArmorPercentStrList() const {
    return DamageToArmorPercentList.Map([](int percent) { return LM::GetText(LM::comPercent, percent); });
}

namespace {

// Gives only the gain, by taking the base off the raised value: a base of 100 raised to 120 gives
// 20. The calculation runs on whole numbers, and the cast loses no fraction for rows from
// ReadWeapon, which fills _damage from an integer.
float BuffOnDamage(const DesignWeaponVO& weapon, const CalculateBuffUtil::FuncIDs& funcs) {
    const CalculateBuffData filter{.WeaponType = weapon.type, .PartType = weapon.classID, .SizeType = weapon.size};
    const auto whole = static_cast<int64_t>(weapon._damage);
    return static_cast<float>(CalculateBuffUtil::GetIncreasingValue(whole, funcs, filter)) - weapon._damage;
}

} // namespace

float DesignWeaponVO::totalBuffDamage() const {
    return BuffOnDamage(*this, {kWeaponDamage, kWeaponDamageBySize, kFleetDamage});
}

// Base plus gain gives back the raised value, so 100 with a gain of 20 shows 120.
float DesignWeaponVO::damage() const { return _damage + totalBuffDamage(); }

// Passes the same ids as totalBuffDamage except kFleetDamage; a new weapon damage id belongs in
// both lists, or the two figures drift apart by more than the fleet bonus.
float DesignWeaponVO::BuffDamageWithout32() const { return BuffOnDamage(*this, {kWeaponDamage, kWeaponDamageBySize}); }

float DesignWeaponVO::damageWithout32() const { return _damage + BuffDamageWithout32(); }

// A fire speed of 0 or less gives 0 instead of a division by zero; damage 30 at speed 2 gives 15.
float DesignWeaponVO::DPR() const { return fireSpeed > 0 ? _damage / fireSpeed : 0; }

int DesignWeaponVO::totalBuffAr() const {
    const CalculateBuffData filter{.WeaponType = type, .PartType = classID, .SizeType = size};
    // Both gains are measured from the bare _ar and then summed, so neither compounds the other.
    // With _ar 50, a GetValue result of 60 and a GetIncreasingValue result of 55, the gains are 10
    // and 5, and ar() returns 65.
    const int64_t added = CalculateBuffUtil::GetValue(_ar, {kTargeting}, filter) - _ar;
    const int64_t scaled = CalculateBuffUtil::GetIncreasingValue(_ar, {kAccuracy, kAccuracyBySize}, filter) - _ar;
    return Low32(added + scaled);
}

int DesignWeaponVO::ar() const { return _ar + totalBuffAr(); }

std::string DesignPowerPartVO::iconStr() const { return Path("shipdesignpowerpart/", resID); }
std::string DesignPowerPartVO::sizeIcon() const { return Path("shipdesign/size_", size); }

int DesignPowerPartVO::shield() const {
    const CalculateBuffData filter{.PartType = classID, .SizeType = size};
    return Low32(CalculateBuffUtil::GetIncreasingValue(_shield, {kShieldGenerators}, filter));
}

// The gain alone: a base of 200 that shield() raises to 230 gives 30.
int DesignPowerPartVO::ShieldIncrement() const { return shield() - _shield; }

std::string DesignSpecialPartVO::iconStr() const { return Path("shipdesign/", resID); }

std::string DesignInitialShipVO::IconStr() const { return Path("shipdesign/", resID); }

Ptr<ShipDesignVO> DesignInitialShipVO::shipDesignVO() const {
    // Must run before the fixed indexes below, which read entries 0 to 4. Further special parts
    // pass the check and are ignored; a fourth section is refused because the reader fills weapons
    // and parts for three positions only.
    if (specialList.Count() < kSpecialSlots || modIDList.Count() > kMostSections) {
        Fail("Start ship {} needs five special parts and at most three sections", ID);
    }
    const auto plan = New<WarShipPlanningInfo>();
    // The place in specialList alone decides the slot, so reordering the table cell would put a
    // part in the wrong one.
    plan->war_ship_component = Share(WarShipComponent{
        .super_engine = specialList[0],
        .sub_engine = specialList[1],
        .detector = specialList[2],
        .fight_ai = specialList[3],
        .load_id = specialList[4],
    });
    plan->start_ship_id = ID;
    plan->rare = Rare;
    plan->name = NameStr;
    // Position k links a section to its weapons and parts. With two sections, keys 0 and 1 are
    // used and whatever was read for key 2 is left out.
    for (int k = 0; k < modIDList.Count(); ++k) {
        plan->module_list.Add(Share(
            ModuleInfo{.module_id = modIDList[k], .weapon_list = weaponDic.GetOr(k), .equip_list = partDic.GetOr(k)}));
    }
    return New<ShipDesignVO>(plan);
}

namespace ShipDesignRows {

Ptr<DesignBaseShipVO> ReadHull(const ConfRow& row) {
    const auto hull = New<DesignBaseShipVO>();
    hull->id = row.Int("ship_id");
    hull->resid = row.Int("ship_resid");
    hull->buildingLv = row.Int("ship_rank");
    hull->type = row.Int("ship_type");
    hull->leadCost = row.Int("ship_cp");
    hull->modType_1 = row.Int("ship_mod1");
    hull->modType_2 = row.Int("ship_mod2");
    hull->modType_3 = row.Int("ship_mod3");
    hull->modType_4 = row.Int("ship_mod4");
    hull->ZhanLi = row.Int("ship_bpower");
    hull->name = row.Lang("ship_name");
    hull->specialPartType = row.Ints("ship_cslots", ',');
    return hull;
}

Ptr<DesignModVO> ReadModule(const ConfRow& row) {
    const auto module = New<DesignModVO>();
    module->id = row.Int("modul_id");
    module->resID = row.Int("modul_resid");
    module->shipType = row.Int("modul_shiptype");
    module->type = row.Int("modul_type");
    module->rank = row.Int("modul_rank");
    module->name = row.Lang("modul_name");
    // The comma is passed explicitly for both slot lists, unlike the damage percentages of a
    // weapon or the sections of a start ship, which use the default separator of Ints.
    module->weaponTypeSlotList = row.Ints("modul_wslots", ',');
    module->powerPartTypeSlotList = row.Ints("modul_pslots", ',');
    module->_hp = row.Int("modul_hp");
    module->_ac = row.Int("modul_ac");
    module->evade = row.Int("modul_evade");
    module->CostUpkeepVO = CostsOf(row, "modul");
    return module;
}

Ptr<DesignWeaponVO> ReadWeapon(const ConfRow& row) {
    const auto weapon = New<DesignWeaponVO>();
    weapon->id = row.Int("weapon_id");
    weapon->resID = row.Int("weapon_resid");
    weapon->ModResID = row.Int("weapon_model");
    weapon->size = row.Int("weapon_size");
    weapon->type = row.Int("weapon_type");
    weapon->rank = row.Int("weapon_rank");
    weapon->classID = row.Int("weapon_class");
    weapon->name = row.Lang("weapon_name");
    weapon->className = row.Lang("weapon_classname");
    // Held as a float so that DPR() divides without truncating; whole numbers up to 16777216
    // convert exactly.
    weapon->_damage = static_cast<float>(row.Int("weapon_dmg"));
    weapon->_ar = row.Int("weapon_ar");
    weapon->fireSpeed = static_cast<float>(row.Int("weapon_firespeed"));
    weapon->ap = row.Int("weapon_ap");
    weapon->sp = row.Int("weapon_sp");
    weapon->shipPowerCost = row.Int("weapon_power");
    // Only 1 counts as open; any other number leaves the weapon closed by default.
    weapon->IsDefaultOpen = row.Int("weapon_unlocked") == 1;
    weapon->SuitID = row.Int("weapon_suit");
    weapon->SkillIDList = SkillsOf(row, "weapon_skillid");
    weapon->IsUnique = row.Int("weapon_isunique") == 1;
    weapon->CostUpkeepVO = CostsOf(row, "weapon");
    weapon->DamageToArmorPercentList = row.Ints("weapon_dmr");
    return weapon;
}

Ptr<DesignPowerPartVO> ReadPowerPart(const ConfRow& row) {
    const auto part = New<DesignPowerPartVO>();
    part->id = row.Int("parts_id");
    part->resID = row.Int("parts_resid");
    part->size = row.Int("parts_size");
    part->type = row.Int("parts_type");
    part->rank = row.Int("parts_rank");
    part->classID = row.Int("parts_class");
    part->name = row.Lang("parts_name");
    part->className = row.Lang("parts_classname");
    part->_ac = row.Int("parts_ac");
    part->_hp = row.Int("parts_hp");
    part->hpRegain = row.Int("parts_hpr");
    part->_shield = row.Int("parts_shd");
    part->_PartEvade = row.Int("parts_ev");
    // Stored with its sign, since the sign tells supply from draw.
    part->shipPowerCostOrAdd = row.Int("parts_power");
    part->IsDefaultOpen = row.Int("parts_unlocked") == 1;
    part->SuitID = row.Int("parts_suit");
    part->SkillIDList = SkillsOf(row, "parts_skillid");
    part->IsUnique = row.Int("parts_isunique") == 1;
    part->CostUpkeepVO = CostsOf(row, "parts");
    return part;
}

Ptr<DesignSpecialPartVO> ReadSpecialPart(const ConfRow& row) {
    const auto part = New<DesignSpecialPartVO>();
    part->id = row.Int("components_id");
    part->resID = row.Int("components_resid");
    part->type = row.Int("components_type");
    part->rank = row.Int("components_rank");
    part->shipType = row.Int("components_shiptype");
    part->name = row.Lang("components_name");
    part->FTLSpeed = row.Int("components_ftl");
    part->FTLcd = row.Int("components_ftlcd");
    part->SOLSpeed = row.Int("components_sol");
    part->ar = row.Int("components_ar");
    part->evade = row.Int("components_evade");
    part->damage = row.Int("components_dmgm");
    part->load = row.Int("components_load");
    part->shipPowerCost = row.Int("components_power");
    part->CostUpkeepVO = CostsOf(row, "components");
    return part;
}

Ptr<DesignInitialShipVO> ReadStartShip(const ConfRow& row) {
    const auto ship = New<DesignInitialShipVO>();
    ship->ID = row.Int("startship_id");
    ship->ShipType = row.Int("startship_shiptype");
    ship->NameStr = row.Lang("startship_classname");
    ship->modIDList = row.Ints("startship_mconfig");
    ship->resID = row.Int("startship_resid");
    ship->IsShowWeapon = row.Int("startship_hasweapon") == 0;
    ship->IsNotShowInBaseDesign = row.Int("startship_isdefault") == 0;
    // Columns count from 1 but keys from 0, so startship_mw1 lands under key 0, matching the first
    // entry of modIDList. All three keys are set even when the ship has fewer sections.
    for (int position = 0; position < kMostSections; ++position) {
        ship->weaponDic.Set(position, row.Ints(fmt::format("startship_mw{}", position + 1)));
        ship->partDic.Set(position, row.Ints(fmt::format("startship_mp{}", position + 1)));
    }
    ship->specialList = row.Ints("startship_components");
    // Any value but 1 locks the design, whereas isTimeDesign and IsCanEdit need exactly 1 to be
    // true.
    ship->isLock = row.Int("startship_unlocked") != 1;
    ship->isTimeDesign = row.Int("startship_istimed") == 1;
    ship->isShowDesign = row.Int("startship_hide") == 0;
    ship->IsCanEdit = row.Int("startship_shipedit") == 1;
    ship->Rare = row.Int("startship_rare");
    ship->ArmorTypeID = row.Int("startship_armortype");
    ship->ModleID = row.Int("startship_model");
    ship->Description = row.Lang("startship_shipdesc");
    ship->CanselDesc = row.Lang("startship_tips");
    return ship;
}

} // namespace ShipDesignRows
} // namespace zen
