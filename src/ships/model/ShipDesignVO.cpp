/*
 * Turns a ship plan into the strength, speed, time, cost and upkeep figures of its design. The
 * constructor fetches the table rows that the plan names, and four summing steps add their raw
 * values into base fields. The Gain getters leave those fields alone and run them through
 * CalculateBuffUtil on each call, so buffs are applied to an unchanged base. The sums are not
 * redone if the plan is edited later, whereas the part id lists and the hit points of power parts
 * are read from the plan each time.
 */
#include "ships/model/ShipDesignVO.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignSkillProxy.h"

namespace zen {
namespace {

constexpr std::string_view kClassNameMarker = "ship_class_name_";

// The buff functions that the getters ask CalculateBuffUtil for. The enum is unscoped so that its
// values convert to the plain int ids that the configured lists also hold.
enum Func {
    kShipUpkeep = 13,
    kArmor = 20,
    kSublightSpeed = 21,
    kWarpSpeed = 22,
    kEvasion = 23,
    kShields = 24,
    kHullStrength = 26,
    kShipCost = 31,
    kFleetEvasion = 46,
    kFleetAccuracy = 47,
    kHitPoints = 57,
    kFleetUpkeep = 62,
};

// Passes the row through, or fails with the kind and id of what is missing, so callers can
// dereference the result at once.
template <class Row>
Ptr<Row> Required(Ptr<Row> row, std::string_view what, int id) {
    if (!row) Fail("The ship design lacks {} {}", what, id);
    return row;
}

ShipDesignProxy& Tables() { return *ShipDesignProxy::GetInstance(); }

List<int> ParamList(std::string_view key) { return ParamConfProxy::GetInstance()->GetListParam<int>(key); }

// Turns the conversion error into an empty result, so that a name typed by a player cannot make
// the caller throw.
std::optional<int> ReadWhole(std::string_view text) {
    try {
        return SplitToList::Convert<int>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

// Names holding the marker are configuration keys. "ship_class_name_7" gives the text of that key,
// "ship_class_name_0" an empty string, and "ship_class_name_x" comes back unchanged because the
// rest is not a number.
std::string PlanDisplayName(const std::string& strName) {
    if (strName.find(kClassNameMarker) == std::string::npos) return strName;
    const std::string rest = Replace(strName, kClassNameMarker, "");
    const std::optional<int> number = ReadWhole(rest);
    if (!number) return strName;
    return *number < 1 ? std::string() : LMForConf::GetText(fmt::format("{}{}", kClassNameMarker, rest));
}

// The plan must not be null. Missing rows throw, except for the armour type, which is stored
// without a check.
ShipDesignVO::ShipDesignVO(Ptr<WarShipPlanningInfo> wspInfo) : warShipPlanningInfo(std::move(wspInfo)) {
    const WarShipPlanningInfo& plan = *warShipPlanningInfo;
    instID = plan.inst_id;
    designInitialShipVO =
        Required(Tables().GetDesignInitialShipVOByID(plan.start_ship_id), "start ship", plan.start_ship_id);
    type = designInitialShipVO->ShipType;
    shipArmorTypeVO = ShipArmorTypeProxy::GetInstance()->GetDataVOByID(designInitialShipVO->ArmorTypeID);
    BaseShipVO = Required(Tables().getDesignBaseShipVOByShip_id(plan.start_ship_id), "hull", type);
    const int sections = plan.module_list.Count();
    // With another count the three slots keep their initial values. SumModules and ModuleHP
    // dereference all three, so an unused slot has to hold an object, not null.
    if (sections >= 1 && sections <= 3) {
        Ptr<DesignModVO>* const slots[] = {&modVO_1, &modVO_2, &modVO_3};
        for (int k = 0; k < sections; ++k) {
            const int id = plan.module_list[k]->module_id;
            *slots[k] = Required(Tables().getDesignModVOByid(id), "section", id);
        }
    }
    const Ptr<WarShipComponent> special = Required(plan.war_ship_component, "special parts", instID);
    FTLDriveID = special->super_engine;
    SOLDriveID = special->sub_engine;
    DetectorID = special->detector;
    BattleAIID = special->fight_ai;
    CargoHoldID = special->load_id;
    // SumWeapons must run before SumSpecialParts: it assigns the hit rate that the special parts
    // add to, and their damage bonus is a share of the weapons' total.
    SumModules();
    SumWeapons();
    SumPowerParts();
    SumSpecialParts();
}

void ShipDesignVO::SumModules() {
    for (const Ptr<DesignModVO>& module : {modVO_1, modVO_2, modVO_3}) {
        m_ArmorClassBase += module->_ac;
        m_EvadeBase += module->evade;
        m_CostUpkeepVO.Add(module->CostUpkeepVO);
    }
}

void ShipDesignVO::SumWeapons() {
    int hitRate = 0;
    int fitted = 0;
    for (const int id : allWeaponIDList()) {
        if (id == 0) continue;
        const Ptr<DesignWeaponVO> weapon = Required(Tables().getDesignWeaponVOByid(id), "weapon", id);
        // Damage counts per unit of fireSpeed: 300 at a fireSpeed of 3 adds 100. The check
        // prevents a division by zero; such a weapon still counts for hit rate and cost.
        if (weapon->fireSpeed > 0) {
            m_DamageBasc += weapon->_damage / weapon->fireSpeed;
            m_Damage += weapon->damage() / weapon->fireSpeed;
            m_DamageWitho32 += weapon->damageWithout32() / weapon->fireSpeed;
        }
        hitRate += weapon->ar();
        fitted += id > 0 ? 1 : 0;
        m_CostUpkeepVO.Add(weapon->CostUpkeepVO);
    }
    // The hit rate is averaged over the fitted weapons, not summed: 80 and 100 give 90. Empty
    // slots, with id 0, were skipped and do not lower it.
    m_AttackRateBase = Divide(hitRate, fitted);
}

// Ids are not filtered here, so each entry of the equip lists needs a row. The shield increment is
// kept apart from the base because GetGainShieldPoint adds it after the buffs.
void ShipDesignVO::SumPowerParts() {
    for (const int id : allPowerPartIDList()) {
        const Ptr<DesignPowerPartVO> part = Required(Tables().getDesignPowerPartVOByid(id), "power part", id);
        m_ShieldPointBase += part->_shield;
        m_ShieldPointIncrementForPP += part->ShieldIncrement();
        m_EvadeBase += part->_PartEvade;
        m_ArmorClassBase += part->_ac;
        m_CostUpkeepVO.Add(part->CostUpkeepVO);
    }
}

void ShipDesignVO::SumSpecialParts() {
    for (const int id : {FTLDriveID, SOLDriveID, DetectorID, BattleAIID, CargoHoldID}) {
        if (id < 1) continue;
        const Ptr<DesignSpecialPartVO> part = Required(Tables().getDesignSpecialPartVOByid(id), "special part", id);
        // The bonus is in ten-thousandths, so 1000 means a tenth. Bonuses compound: two such parts
        // take a damage of 1000 to 1100 and then to 1210. The division is done in float, as whole
        // numbers would drop the fraction.
        const float share = static_cast<float>(part->damage) / 10000.0f;
        m_DamageBasc = m_DamageBasc + m_DamageBasc * share;
        m_Damage = m_Damage + m_Damage * share;
        m_AttackRateBase += part->ar;
        m_EvadeBase += part->evade;
        m_SOLSpeed += part->SOLSpeed;
        m_FTLSpeed += part->FTLSpeed;
        m_FTLcd += part->FTLcd;
        m_CostUpkeepVO.Add(part->CostUpkeepVO);
    }
}

std::string ShipDesignVO::nameStr() const {
    return LM::GetText("com@ShipDesignName", PlanDisplayName(warShipPlanningInfo->name), BaseShipVO->name);
}

std::string ShipDesignVO::iconStr() const { return designInitialShipVO->IconStr(); }
std::string ShipDesignVO::iconMiniStr() const { return BaseShipVO->iconMiniStr(); }
int ShipDesignVO::ShipModleID() const { return designInitialShipVO->ModleID; }

bool ShipDesignVO::isCivilShip() const {
    const Ptr<DesignInitialShipVO> startShip = Tables().GetDesignInitialShipVOByID(warShipPlanningInfo->start_ship_id);
    return startShip && startShip->ShipType == DesignInitialShipVO::kCivilShipType;
}

// Joins the lists of all the plan's sections in order, keeping zeros for empty slots, so callers
// must skip those themselves.
List<int> ShipDesignVO::allWeaponIDList() const {
    List<int> ids;
    for (const Ptr<ModuleInfo>& module : warShipPlanningInfo->module_list) ids.AddRange(module->weapon_list);
    return ids;
}

List<int> ShipDesignVO::allPowerPartIDList() const {
    List<int> ids;
    for (const Ptr<ModuleInfo>& module : warShipPlanningInfo->module_list) ids.AddRange(module->equip_list);
    return ids;
}

int64_t ShipDesignVO::ModuleHP() const {
    int64_t sum = 0;
    for (const Ptr<DesignModVO>& module : {modVO_1, modVO_2, modVO_3}) {
        // Leaves out slots that no section of the plan has filled.
        if (module->id > 0) sum += module->_hp;
    }
    return sum;
}

// Looks the rows up again on each call, and throws like the constructor if one is missing.
int64_t ShipDesignVO::PowerPartHP() const {
    int64_t sum = 0;
    for (const int id : allPowerPartIDList())
        sum += Required(Tables().getDesignPowerPartVOByid(id), "power part", id)->_hp;
    return sum;
}

int64_t ShipDesignVO::HPBase() const { return ModuleHP() + PowerPartHP(); }

int64_t ShipDesignVO::GainHP() const { return GetGainHP({}); }

int64_t ShipDesignVO::GetGainHP(const HeroSkills& pHeroSkillVOList) const {
    using Buffs = CalculateBuffUtil;
    // Sections and power parts are buffed separately because hull strength applies to the sections
    // alone.
    return Buffs::GetIncreasingValue(ModuleHP(), pHeroSkillVOList, {kHitPoints, kHullStrength}, Filter()) +
           Buffs::GetIncreasingValue(PowerPartHP(), pHeroSkillVOList, {kHitPoints}, Filter());
}

int64_t ShipDesignVO::GainShieldPoint() const { return GetGainShieldPoint({}); }

int64_t ShipDesignVO::GetGainShieldPoint(const HeroSkills& pHeroSkillVOList) const {
    // Only the base is buffed. If buffs raise a base of 1000 to 1100 and the increment is 50, the
    // result is 1150.
    return CalculateBuffUtil::GetIncreasingValue(m_ShieldPointBase, pHeroSkillVOList, {kShields}, Filter()) +
           m_ShieldPointIncrementForPP;
}

int64_t ShipDesignVO::GainArmorClass() const { return GetGainArmorClass({}); }

int64_t ShipDesignVO::GetGainArmorClass(const HeroSkills& pHeroSkillVOList) const {
    return CalculateBuffUtil::GetIncreasingValue(m_ArmorClassBase, pHeroSkillVOList, {kArmor}, Filter());
}

// Narrowed to 32 bits, unlike the other figures.
int ShipDesignVO::AttackRate() const { return static_cast<int32_t>(GetGainAttackRate({})); }

int64_t ShipDesignVO::GetGainAttackRate(const HeroSkills& pHeroSkillVOList) const {
    return CalculateBuffUtil::GetIncreasingValue(m_AttackRateBase, pHeroSkillVOList, {kFleetAccuracy}, Filter());
}

int64_t ShipDesignVO::GainEvade() const {
    return CalculateBuffUtil::GetValue(m_EvadeBase, {kEvasion, kFleetEvasion}, Filter());
}

// The hero skills' part is worked out with an empty filter, as a difference from the base, and put
// on top of GainEvade. With a base of 100, an increased value of 120 and a GainEvade of 130, the
// result is 150.
int64_t ShipDesignVO::GetGainEvade(const HeroSkills& pHeroSkillVOList) const {
    const int64_t increased = CalculateBuffUtil::GetIncreasingValue(m_EvadeBase, pHeroSkillVOList,
                                                                    {kEvasion, kFleetEvasion}, CalculateBuffData{});
    return increased - m_EvadeBase + static_cast<int32_t>(GainEvade());
}

int64_t ShipDesignVO::GainSOLSpeed() const { return GetGainSOLSpeed({}); }

int64_t ShipDesignVO::GetGainSOLSpeed(const HeroSkills& pHeroSkillVOList) const {
    return CalculateBuffUtil::GetIncreasingValue(m_SOLSpeed, pHeroSkillVOList, {kSublightSpeed}, Filter());
}

int64_t ShipDesignVO::GainFTLSpeed() const { return GetGainFTLSpeed({}); }

int64_t ShipDesignVO::GetGainFTLSpeed(const HeroSkills& pHeroSkillVOList) const {
    return CalculateBuffUtil::GetIncreasingValue(m_FTLSpeed, pHeroSkillVOList, {kWarpSpeed}, Filter());
}

int64_t ShipDesignVO::GainBuildTime() const { return GetGainBuildTime(0); }

int64_t ShipDesignVO::GetGainBuildTime(int nInstID) const {
    CalculateBuffData filter = Filter();
    // Set on a local copy, so that buffs are looked up for this building; GainBuildTime passes 0.
    filter.BuildingInst = nInstID;
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.buildTime, ParamList("shipbuild_speed_buff"), filter);
}

int64_t ShipDesignVO::GainRepairTime() const {
    // Repair starts from the full build time and differs only in its list of buffs, which is
    // configured too.
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.buildTime, ParamList("shiprepair_speed_buff"), Filter());
}

// The four resource costs share one buff function, so a reduction of ship cost applies to each of
// them.
int64_t ShipDesignVO::GainPowerCost() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.powerCost, {kShipCost}, Filter());
}

int64_t ShipDesignVO::GainMineralCost() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.mineralCost, {kShipCost}, Filter());
}

int64_t ShipDesignVO::GainCrystalCost() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.crystalCost, {kShipCost}, Filter());
}

int64_t ShipDesignVO::GainAlloyCost() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.alloyCost, {kShipCost}, Filter());
}

int64_t ShipDesignVO::GainPowerUpkeep() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.powerUpkeep, {kShipUpkeep, kFleetUpkeep}, Filter());
}

int64_t ShipDesignVO::GainMineUpkeep() const {
    return CalculateBuffUtil::GetReducingValue(m_CostUpkeepVO.mineUpkeep, {kShipUpkeep, kFleetUpkeep}, Filter());
}

} // namespace zen
