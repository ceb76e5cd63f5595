#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ResourceEnum.h"

#include <optional>

namespace zen {

class FuncDescVO;
class FuncVO;
class HeroSkillVO;

/// What a number is about. An effect that is narrowed to something counts only if this names the same thing.
struct CalculateBuffData {
    int ShipType = 0;
    zen::ResourceEnum ResourceEnum = zen::ResourceEnum::None;
    int MonsterType = 0;
    int WeaponType = 0;
    int PartType = 0;
    int SizeType = 0;
    /// Of all buildings, only this one counts; 0 for all.
    int BuildingInst = 0;
};

/// Applies the player's bonuses to a number:
///
///     GetReducingValue(buildTime, {kBuildSpeed}, CalculateBuffData{.ShipType = type})
///
/// All effects of the given kinds are summed, and the sum is applied once. Nothing is cached, and nobody has a bonus
/// before the login. The server works in single precision, in the same order, and both must agree to the unit.
class CalculateBuffUtil {
public:
    /// Rows of FuncConfProxy.
    using FuncIDs = List<int>;
    /// Without one, every effect counts whatever it is narrowed to.
    using Filter = std::optional<CalculateBuffData>;
    using HeroSkills = List<Ptr<HeroSkillVO>>;

    /// 100% in basis points.
    static constexpr float kWhole = 10000;

    /// For effects that add a plain amount.
    static int64_t GetValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs, const Filter& filter = {});

    static int64_t GetIncreasingValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetIncreasingValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs,
                                      const Filter& filter = {});

    static int64_t GetReducingValue(int64_t lValue, const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetReducingValue(int64_t lValue, const HeroSkills& skills, const FuncIDs& funcs,
                                    const Filter& filter = {});

    /// GetReducingValue for each of several amounts.
    static List<int64_t> GetReducingValues(const List<int64_t>& values, const FuncIDs& funcs);

    /// Multiplies by 1 + rate, or divides by 1 - rate if that is negative: -100% halves the value.
    static int64_t Increasing(int64_t lValue, int64_t lRate);
    /// The reverse of Increasing: 100% halves the value.
    static int64_t Reducing(int64_t lValue, int64_t lRate);

    /// The sum over all the sources below but the hero.
    static int64_t GetTotalBuff(const FuncIDs& funcs, const Filter& filter = {});

    static int64_t GetBuffByBuilding(const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetBuffByResearch(const FuncIDs& funcs, const Filter& filter = {});
    /// The alliance's event buffs.
    static int64_t GetBuffByEvent(const FuncIDs& funcs, const Filter& filter = {});
    /// Running items.
    static int64_t GetBuffByBuff(const FuncIDs& funcs);
    /// The war between servers, and the capture of the alliance's base.
    static int64_t GetBuffBySpecialBuff(const FuncIDs& funcs);
    static int64_t GetBuffByCard(const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetBuffByModule(const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetBuffByCoreBuff(const FuncIDs& funcs, const Filter& filter = {});
    static int64_t GetBuffByHero(const HeroSkills& skills, const FuncIDs& funcs, const Filter& filter = {});

    /// Whether the effect passes the filter.
    static bool IsFuncValidate(const FuncDescVO& effect, const Filter& filter);
    static bool IsFuncValidate(const FuncVO& func, int nParam, const Filter& filter);
};

} // namespace zen
