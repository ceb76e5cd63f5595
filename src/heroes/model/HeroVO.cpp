/*
 * Turns a captain's server record into what the views print: resource paths, name, leadership,
 * experience and combat bonuses. Both constructors that take a record go through Build, which
 * fetches the rows from DrawCardProxy once; the getters then work from those rows at each call.
 * Leadership and bonus figures take the level as a parameter, so a view can ask about a level
 * other than the captain's own. The defence figures also read the station's modules at the time of
 * the call, which the combat factor leaves out.
 */
#include "heroes/model/HeroVO.h"

#include "core/LM.h"
#include "heroes/tables/DrawCardProxy.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/ModuleVO.h"

namespace zen {
namespace {

constexpr int kLeadership = 12;
constexpr int kModuleDefence = 43;
// Bonuses are in basis points, so 10000 is the whole and 250 is the fraction 0.025.
constexpr float kWhole = 10000;

// The places must exist from the start, because Build assigns them by index instead of adding.
List<Ptr<HeroSkillVO>> BlankSkills() {
    List<Ptr<HeroSkillVO>> skills;
    for (int i = 0; i < HeroVO::kSkillPlaces; ++i) skills.Add(New<HeroSkillVO>());
    return skills;
}

} // namespace

HeroVO::HeroVO() : _skillVOList(BlankSkills()) {}

HeroVO::HeroVO(const Ptr<HeroInfo>& info, bool ForRecruit) : HeroVO() {
    isForRecruit = ForRecruit;
    if (info) Build(info, info->skill_id);
}

HeroVO::HeroVO(const Ptr<HeroInfo>& info, const List<int>& skills, bool ForRecruit) : HeroVO() {
    isForRecruit = ForRecruit;
    if (info) Build(info, skills);
}

void HeroVO::Build(const Ptr<HeroInfo>& info, const List<int>& skills) {
    const auto tables = DrawCardProxy::GetInstance();
    heroInfo = info;
    instID = info->hero_inst_id;
    level = info->hero_level;
    if (info->hero_inst_id > 0) _expVO = tables->getHeroEXPVOByLevel(info->hero_level);
    // Kind 0 is a row of its own, which fleetLimitByLv also falls back on, so this test lets 0
    // through where the others ask for more.
    if (info->hero_id >= 0) _baseVO = tables->getHeroBaseVOByID(info->hero_id);
    // All or nothing: if one of the three ids is not positive, both names and the portrait stay
    // blank.
    if (info->name_id > 0 && info->family_id > 0 && info->pic_id > 0) {
        _firstnameVO = tables->getHeroFirstnameVOByID(info->name_id);
        _familynameVO = tables->getHeroFamilynameVOByID(info->family_id);
        _iconVO = tables->getHeroIconVOByID(info->pic_id);
    }
    // This keeps the full count even when it exceeds the places: with five skills skillNum is 5,
    // but only the first three are looked up.
    skillNum = skills.Count();
    for (int i = 0; i < std::min(skillNum, kSkillPlaces); ++i) _skillVOList[i] = tables->getHeroSkillVOByID(skills[i]);
    _ZhanLiBuff = CombatFactor();
}

// With 100 damage and 50 defence for each level, level 20 gives 1.2 / 0.9, about 1.33. Defence
// times level must stay below 10000 to keep the divisor positive. Build calls this last, since it
// needs the kind's row.
float HeroVO::CombatFactor() const {
    const auto lv = static_cast<float>(heroInfo->hero_level);
    const float attack = 1 + static_cast<float>(_baseVO->DamageBuffPreLevel) * lv / kWhole;
    const float defence = 1 - static_cast<float>(_baseVO->DefenseBuffPreLevel) * lv / kWhole;
    return attack / defence;
}

std::string HeroVO::iconStr() const { return fmt::format("icon/heroicon/{}", resID()); }
std::string HeroVO::iconPortraitStr() const { return fmt::format("icon/heroPortrait/hero_{0}/hero_{0}", resID()); }

std::string HeroVO::iconPortraitForDrawCardStr() const {
    return fmt::format("icon/heroPortrait/hero_{0}/hero_No_A_{0}", resID());
}

std::string HeroVO::AlertRankStartIconStr() const { return fmt::format("icon/herobox/hero_Start_{}", rank()); }
std::string HeroVO::BGIconStr() const { return fmt::format("icon/herobox/bg_{}", rank()); }
std::string HeroVO::BoxIconStr() const { return fmt::format("icon/herobox/box_{}", rank()); }
std::string HeroVO::FMBoxIconStr() const { return fmt::format("icon/herobox/box_FM_{}", rank()); }

std::string HeroVO::nameStr() const { return _firstnameVO->firstname + " " + _familynameVO->familyname; }

int HeroVO::fleetLimitByLv(int lv) const {
    const Ptr<HeroBaseVO> base =
        _baseVO && _baseVO->id > 0 ? _baseVO : DrawCardProxy::GetInstance()->getHeroBaseVOByID(0);
    return base->baseLeaderShip + base->leaderShipEachLevel * lv;
}

// Takes the base off again to leave the bonus alone: if GetValue makes 840 of a base of 700, this
// gives 140.
int64_t HeroVO::fleetLimitWithBuffIncrementByLv(int lv) const {
    const int base = fleetLimitByLv(lv);
    return CalculateBuffUtil::GetValue(base, _skillVOList, {kLeadership}) - base;
}

int64_t HeroVO::fleetLimitTotalByLv(int lv) const { return fleetLimitByLv(lv) + fleetLimitWithBuffIncrementByLv(lv); }

// The record holds total experience and the row the total at which the level starts: 1300 with a
// start of 1000 gives 300.
int HeroVO::currentExp() const { return heroInfo->hero_exp - CumulativeExp(*_expVO); }

int HeroVO::nextLevelNeedExp() const {
    if (rank() < 1 || rank() > 5) return 0;
    // Must come before the lookup below, which throws if the table has no row for the level after
    // the top one.
    if (isMaxLevel()) return CumulativeExp(*_expVO);
    return CumulativeExp(*DrawCardProxy::GetInstance()->getHeroEXPVOByLevel(level + 1)) - CumulativeExp(*_expVO);
}

float HeroVO::currentExpValueForSlider() const {
    return static_cast<float>(currentExp()) / static_cast<float>(nextLevelNeedExp());
}

std::string HeroVO::currentExpStrForSlider() const { return LM::GetSlashText(currentExp(), nextLevelNeedExp()); }

int HeroVO::CurrentDamageBuffByLv(int lv) const { return lv * _baseVO->DamageBuffPreLevel; }

std::string HeroVO::CurrentDamageBuffPercentStrByLv(int lv) const {
    return LM::GetPercentText(static_cast<float>(CurrentDamageBuffByLv(lv)) / kWhole);
}

float HeroVO::ModuleDefence() const {
    float sum = 0;
    for (const Ptr<AdvancedModuleVO>& module : SlotBuildingService::GetInstance()->GetAllAdvancedModuleVOList()) {
        const Ptr<ModuleVO> row = module->ModuleVO();
        if (module->IsModuleEquipment() && row && row->Func == kModuleDefence) sum += static_cast<float>(row->Param0);
    }
    return sum;
}

int HeroVO::CurrentDefenseBuffByLv(int lv) const {
    return static_cast<int>(ModuleDefence() + static_cast<float>(lv * _baseVO->DefenseBuffPreLevel));
}

std::string HeroVO::CurrentDefenseBuffPercentStrByLv(int lv) const {
    // Stays in float up to the division, whereas CurrentDefenseBuffByLv cuts the sum to whole
    // basis points.
    return LM::GetPercentText((ModuleDefence() + static_cast<float>(lv * _baseVO->DefenseBuffPreLevel)) / kWhole);
}

// The field is 0 until Build sets it, so a blank captain has its factor worked out at each call.
float HeroVO::ZhanLiBuff() const { return _ZhanLiBuff != 0 ? _ZhanLiBuff : CombatFactor(); }

} // namespace zen
