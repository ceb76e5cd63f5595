#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AdvancedModuleVO;
class FuncDescVO;

/// A module kind at one level ("buildingrune_c"): its type says which slots it fits, its class which others it may
/// not share a core with.
class ModuleVO : public TDataVO {
public:
    int ResID = 0;
    std::string Name;
    std::string SkillDes;
    /// 1 to 5.
    int Grade = 0;
    int Type = 0;
    int ClassID = 0;
    int Level = 0;
    /// Seconds from this level to the next, before bonuses.
    int64_t UpdateTime = 0;
    List<int> UpdateCostID;
    List<int64_t> UpdateCostCount;
    List<int> UpdateResCostID;
    /// Energy, mineral, crystal and alloy.
    List<int64_t> UpdateResCount;
    int NextLevelID = 0;
    int MaxLevel = 0;
    std::string GetAway;
    List<int> DismatleIDList;
    List<int> DismatleCountList;
    int DismatleBlackCoin = 0;
    int Func = 0;
    /// In basis points for a percentage.
    int Param0 = 0;
    int Param1 = 0;
    std::string LongName;

    std::string IconStr() const;
    std::string SmallRareIconStr() const;
    std::string BigRareIconStr() const;
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    /// Empty at the top level.
    Ptr<ModuleVO> NextLevelModule() const;
    /// Made on first use and kept.
    Ptr<FuncDescVO> FuncDes() const;
    /// The upgrade time with the player's bonuses.
    int64_t GainCostTime() const;

private:
    mutable Ptr<FuncDescVO> m_FuncDes;
};

class SlotBuildingModuleConfProxy : public TConfProxy<SlotBuildingModuleConfProxy, ModuleVO> {
public:
    SlotBuildingModuleConfProxy()
        : TConfProxy({"buildingrune_c", "BuildingRune_Tab", "BuildingRune", ConfBundle::kCommon}) {}

    /// The first levels of which the player owns no module of the same class and grade, highest class first.
    List<Ptr<ModuleVO>> GetRemainMinLevelModuleListByClass(const List<Ptr<AdvancedModuleVO>>& owned);
    /// Every row by its type, each list in table order.
    OrderedMap<int, List<Ptr<ModuleVO>>> GetMuduleDicByType();

private:
    Ptr<ModuleVO> OnParserNode(const ConfRow& row) override;
};

/// A material that module upgrades use ("updateres_c").
class ModuleResourceVO : public TDataVO {
public:
    int ResID = 0;
    int ItemType = 0;
    int Grade = 0;
    std::string Name;
    std::string DesStr;

    std::string IconStr() const;
    /// How many the player holds.
    int ServerRemainCount() const;
};

class ModuleResourceConfProxy : public TConfProxy<ModuleResourceConfProxy, ModuleResourceVO> {
public:
    ModuleResourceConfProxy() : TConfProxy({"updateres_c", "UpdateRes_Tab", "UpdateRes", ConfBundle::kCommon}) {}

private:
    Ptr<ModuleResourceVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
