/*
 * Sums the player's effects of the requested kinds and adds the sum to a number or scales the
 * number by it. The public entry points go through GetTotalBuff, which asks one function for each
 * source, and the overloads with hero skills add those on top. Most sources pass their table rows
 * to a Tally, which checks kind and filter; running items, special buffs and core buffs compare
 * the kind themselves. The sources read the player's records afresh at each call, and one without
 * a record contributes 0.
 */
#include "rules/model/CalculateBuffUtil.h"

#include "base/Numbers.h"
#include "core/ResourceUtil.h"
#include "events/model/EventBuffVO.h"
#include "events/tables/EventBuffProxy.h"
#include "heroes/tables/HeroRows.h"
#include "items/bag/ItemVO.h"
#include "login/PlayerRecord.h"
#include "rules/model/BuffService.h"
#include "rules/tables/FuncDescVO.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/slots/model/AdvancedModuleVO.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/tables/BuildingConfProxy.h"
#include "store/model/MonthCardService.h"
#include "store/tables/ProductConfProxy.h"

namespace zen {
namespace {

constexpr float kWhole = CalculateBuffUtil::kWhole;

// The sign is dropped because Increasing and Reducing have already used it to choose the
// direction. Rates of 2500 and -2500 both give 12500. The result is at least 10000, so ScaleDown
// cannot divide by zero.
float FactorOf(int64_t rate) { return std::abs(static_cast<float>(rate)) + kWhole; }

// Multiplies before it divides; another order could round differently in single precision. A value
// of 1000 at a rate of 2500 becomes 1000 * 12500 / 10000 = 1250.
int64_t ScaleUp(int64_t value, int64_t rate) { return ToLong(static_cast<float>(value) * FactorOf(rate) / kWhole); }

// Divides by the factor instead of subtracting the rate, so the result approaches 0 but does not
// change sign. A value of 1000 at 2500 becomes 1000 * 10000 / 12500 = 800, not 750.
int64_t ScaleDown(int64_t value, int64_t rate) { return ToLong(static_cast<float>(value) * kWhole / FactorOf(rate)); }

/// Adds up the effects that are asked for, out of all that it is shown.
class Tally {
public:
    Tally(const CalculateBuffUtil::FuncIDs& funcs, const CalculateBuffUtil::Filter& filter)
        : m_Funcs(funcs), m_Filter(filter) {}

    // A null effect is skipped, so callers can pass a row's effect without testing it. The value
    // counts once per stack: 500 with three stacks adds 1500.
    void Add(const Ptr<FuncDescVO>& effect, int times = 1) {
        if (effect && m_Funcs.Contains(effect->ID) && CalculateBuffUtil::IsFuncValidate(*effect, m_Filter)) {
            m_Sum += effect->Value * times;
        }
    }

    int64_t Sum() const { return m_Sum; }

private:
    // These are references, so both arguments must outlive the Tally. It is meant as a local of
    // the function that received them.
    const CalculateBuffUtil::FuncIDs& m_Funcs;
    const CalculateBuffUtil::Filter& m_Filter;
    int64_t m_Sum = 0;
};

} // namespace

// The sum is added as it is, not as basis points: 100 with effects of 5 and 10 gives 115.
int64_t CalculateBuffUtil::GetValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter) {
    return lValue + GetTotalBuff(funcs, filter);
}

int64_t CalculateBuffUtil::GetValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs,
                                    const Filter& filter) {
    return lValue + GetTotalBuff(funcs, filter) + GetBuffByHero(skills, funcs, filter);
}

int64_t CalculateBuffUtil::GetIncreasingValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter) {
    return Increasing(lValue, GetTotalBuff(funcs, filter));
}

int64_t CalculateBuffUtil::GetIncreasingValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs,
                                              const Filter& filter) {
    // GetValue with a start of 0 yields the bare sum of all sources and the hero, which is then
    // applied once. For 10000 with 1000 from research and 1000 from the hero, the result is 12000;
    // applying them one after the other would give 12100.
    return Increasing(lValue, GetValue(0, skills, funcs, filter));
}

int64_t CalculateBuffUtil::GetReducingValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter) {
    return Reducing(lValue, GetTotalBuff(funcs, filter));
}

int64_t CalculateBuffUtil::GetReducingValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs,
                                            const Filter& filter) {
    return Reducing(lValue, GetValue(0, skills, funcs, filter));
}

List<int64_t> CalculateBuffUtil::GetReducingValues(const List<int64_t>& values, const FuncIDs& funcs) {
    // The sum is taken once for the whole list, which spares a walk through all sources per amount
    // and gives all amounts the same rate.
    const int64_t rate = GetTotalBuff(funcs);
    return values.Map([&](int64_t value) { return Reducing(value, rate); });
}

// A rate of 0 goes through ScaleUp and thus through single precision too, where whole numbers
// above 16777216 are not all exact.
int64_t CalculateBuffUtil::Increasing(int64_t lValue, int64_t lRate) {
    return lRate < 0 ? ScaleDown(lValue, lRate) : ScaleUp(lValue, lRate);
}

// Mirrors Increasing, so a negative rate makes the value grow: 1000 at -2500 becomes 1250.
int64_t CalculateBuffUtil::Reducing(int64_t lValue, int64_t lRate) {
    return lRate < 0 ? ScaleUp(lValue, lRate) : ScaleDown(lValue, lRate);
}

// Running items and special buffs take no filter, so their effects count here whatever the number
// is about. A new source must be added to this sum to reach the functions above.
int64_t CalculateBuffUtil::GetTotalBuff(const FuncIDs& funcs, const Filter& filter) {
    return GetBuffByBuilding(funcs, filter) + GetBuffByResearch(funcs, filter) + GetBuffByEvent(funcs, filter) +
           GetBuffByBuff(funcs) + GetBuffBySpecialBuff(funcs) + GetBuffByCard(funcs, filter) +
           GetBuffByModule(funcs, filter) + GetBuffByCoreBuff(funcs, filter);
}

int64_t CalculateBuffUtil::GetBuffByBuilding(const FuncIDs& funcs, const Filter& filter) {
    const Ptr<DBBuilding> station = FindPlayerRecord(&CUserData::building_info);
    if (!station) return 0;
    // The restriction to one building applies to this source alone; IsFuncValidate does not look
    // at BuildingInst. Without a filter the 0 lets all buildings through.
    const int onlyInst = filter ? filter->BuildingInst : 0;
    const auto table = BuildingConfProxy::GetInstance();
    Tally tally(funcs, filter);
    for (const Ptr<BuildingBaseInfo>& building : station->building_list) {
        // Buildings that are not standing give nothing, even when the filter names them.
        if (!BuildingStatus::IsStanding(building->status) || (onlyInst != 0 && onlyInst != building->inst)) continue;
        if (const Ptr<BuildingVO> row = table->FindDataVO(building->type)) tally.Add(row->FuncDescVO);
    }
    return tally.Sum();
}

int64_t CalculateBuffUtil::GetBuffByResearch(const FuncIDs& funcs, const Filter& filter) {
    const Ptr<DBBuilding> station = FindPlayerRecord(&CUserData::building_info);
    if (!station || !station->reseach_info) return 0;
    const auto table = ResearchConfProxy::GetInstance();
    Tally tally(funcs, filter);
    for (const Ptr<ReaeachClassInfo>& finished : station->reseach_info->id_list) {
        // A finished research whose ID has no row in the table is skipped, and the rest still
        // counts.
        if (const Ptr<ResearchVO> row = table->FindDataVO(finished->id)) tally.Add(row->FuncDescVO);
    }
    return tally.Sum();
}

int64_t CalculateBuffUtil::GetBuffByEvent(const FuncIDs& funcs, const Filter& filter) {
    // A player without an alliance gets 0 before the buff list is read.
    const auto login = LoginService::Existing();
    if (!login || !login->HasUnion()) return 0;
    Tally tally(funcs, filter);
    const auto table = EventBuffProxy::GetInstance();
    for (const Ptr<EventBuff>& buff : BuffService::GetInstance()->GetEventBuffList()) {
        if (const Ptr<EventBuffBaseVO> row = table->FindDataVO(buff->buff_id))
            tally.Add(row->FuncDescVO, buff->buff_num);
    }
    return tally.Sum();
}

// Takes the kind and amount straight from the item, without a Tally. Two running items of the same
// kind add up.
int64_t CalculateBuffUtil::GetBuffByBuff(const FuncIDs& funcs) {
    int64_t sum = 0;
    for (const Ptr<ItemVO>& item : BuffService::GetInstance()->GetRunningItems()) {
        if (funcs.Contains(item->Func)) sum += item->Param;
    }
    return sum;
}

int64_t CalculateBuffUtil::GetBuffBySpecialBuff(const FuncIDs& funcs) {
    int64_t sum = 0;
    const auto buffs = BuffService::GetInstance();
    // At most one group applies for the war, and its amount is added once here, not per stack.
    if (const Ptr<EventBuffGroupVO> fight = buffs->GetServerFightServerBuff(); fight && funcs.Contains(fight->FuncID)) {
        sum += ToLong(fight->ParamValue);
    }
    // The amount comes from the table, while BuffService decides whether the base is occupied.
    // Both special buffs can count at the same time.
    const Ptr<EventBuffBaseVO> occupied = EventBuffProxy::GetInstance()->FindDataVO(EventBuffBaseVO::kOccupy);
    if (occupied && funcs.Contains(occupied->FuncID) && buffs->HaveBeOccupyBuff()) {
        sum += ToLong(occupied->ParamValue);
    }
    return sum;
}

int64_t CalculateBuffUtil::GetBuffByCard(const FuncIDs& funcs, const Filter& filter) {
    Tally tally(funcs, filter);
    const auto login = LoginService::Existing();
    // The tally is still empty at this point, so this returns 0.
    if (!login || !login->IsLogined() || !MonthCardService::HasInstance()) return tally.Sum();
    const Ptr<MonthCardService> cards = MonthCardService::GetInstance();
    const std::pair<int, bool> held[] = {{MonthCardService::kMonthCardPack, cards->isInMonthCard()},
                                         {MonthCardService::kLifeCardPack, cards->isInLifeCard()},
                                         {MonthCardService::kPlatinumCardPack, cards->isInPlatinumCard()}};
    // The cards are independent: a player who holds two gets the effects of both.
    for (const auto& [pack, holds] : held) {
        if (!holds) continue;
        if (const Ptr<ProductVO> row = ProductConfProxy::GetInstance()->FindDataVO(pack)) {
            for (const Ptr<FuncDescVO>& effect : row->FuncDescVOList()) tally.Add(effect);
        }
    }
    return tally.Sum();
}

int64_t CalculateBuffUtil::GetBuffByModule(const FuncIDs& funcs, const Filter& filter) {
    const Ptr<DBUserCoreModels> modules = FindPlayerRecord(&CUserData::db_user_core_models);
    if (!modules) return 0;
    Tally tally(funcs, filter);
    const auto table = SlotBuildingModuleConfProxy::GetInstance();
    for (const Ptr<DBCoreModel>& record : modules->user_core_models) {
        const Ptr<ModuleVO> row = table->FindDataVO(record->model_id);
        // Owning a module is not enough. The row and the player's record together tell whether it
        // is equipped, and only then does its effect count.
        if (row && AdvancedModuleVO(row, record).IsModuleEquipment()) tally.Add(row->FuncDes());
    }
    return tally.Sum();
}

int64_t CalculateBuffUtil::GetBuffByCoreBuff(const FuncIDs& funcs, const Filter& filter) {
    const Ptr<DBNewBuildCore> cores = FindPlayerRecord(&CUserData::db_new_build_core);
    if (!cores) return 0;
    const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
    int64_t sum = 0;
    for (const Ptr<CoreBuff>& buff : cores->core_buff_list) {
        // An end time of 0 means that the buff does not expire. Otherwise it stops at the very
        // second: with an end time of 1000 it counts at 999 but not at 1000.
        if (!funcs.Contains(buff->func_id) || (buff->end_time != 0 && now >= buff->end_time)) continue;
        // The table says what sort of thing the parameter names; the parameter and the amount come
        // from the player's record. A kind without a row is left out.
        const Ptr<FuncVO> func = FuncConfProxy::GetInstance()->FindDataVO(buff->func_id);
        if (func && IsFuncValidate(*func, buff->func_param, filter)) sum += buff->param;
    }
    return sum;
}

// The caller chooses the skills, so this source is not part of GetTotalBuff. Null entries in the
// list are allowed.
int64_t CalculateBuffUtil::GetBuffByHero(const HeroSkills& skills, const FuncIDs& funcs, const Filter& filter) {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return 0;
    Tally tally(funcs, filter);
    for (const Ptr<HeroSkillVO>& skill : skills) {
        if (!skill) continue;
        for (const Ptr<FuncDescVO>& effect : skill->FuncDescVOList) tally.Add(effect);
    }
    return tally.Sum();
}

bool CalculateBuffUtil::IsFuncValidate(const FuncDescVO& effect, const Filter& filter) {
    return IsFuncValidate(effect, effect.Param, filter);
}

// A parameter of 0 means that the effect is not narrowed. A filter field left at its default does
// not act as a wildcard: an effect for ship type 3 passes with ShipType 3, but fails if the filter
// sets only WeaponType.
bool CalculateBuffUtil::IsFuncValidate(const FuncVO& func, int nParam, const Filter& filter) {
    if (nParam == 0 || !filter) return true;
    switch (func.ParamType) {
    case FuncParamType::None: return true;
    case FuncParamType::ShipType: return nParam == filter->ShipType;
    case FuncParamType::Resource: return nParam == ResourceUtil::GetResourcIndex(filter->ResourceEnum);
    case FuncParamType::MonsterType: return nParam == filter->MonsterType;
    case FuncParamType::WeaponType: return nParam == filter->WeaponType;
    case FuncParamType::PartType: return nParam == filter->PartType;
    case FuncParamType::SizeType: return nParam == filter->SizeType;
    // A narrowed effect of a sort not listed above is refused once there is a filter, so a new
    // sort needs its own case to count.
    default: return false;
    }
}

} // namespace zen
