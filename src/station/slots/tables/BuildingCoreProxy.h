#pragma once

#include "core/TConfProxy.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace zen {

class AwardVO;
class SlotBuildingSlotVO;

/// A level of a core ("buildingcore_c"). A core has a set of slots, each for modules of one slot type; filling all of
/// them activates its skill, which grants a timed buff. The player's record of a core of this type is the one of the
/// same CoreType, whatever its level.
class BuildingCoreVO : public TDataVO {
public:
    static constexpr int kSlotTypes = 6;

    int ResID = 0;
    std::string Name;
    std::string Desc;
    int CoreType = 0;
    int CoreLevel = 0;
    List<int> CanBuildingID;
    /// The first is the effect of the buff that the skill grants.
    List<int> FuncID;
    List<int> Param0;
    List<int> Param1;
    std::string SkillName;
    std::string SkillDesc;
    int SkillCD = 0;
    int SkillCostID = 0;
    /// An award type.
    int SkillCostType = 0;
    int SkillCostCount = 0;
    int BGResID = 0;
    int BuffID = 0;
    int BuffTime = 0;
    float Color_R = 0;
    float Color_G = 0;
    float Color_B = 0;
    /// 0 at the top level.
    int NextCoreID = 0;
    /// One entry for each slot, in order, in each of these three.
    List<Vec2> SlotPosList;
    List<int> SlotTypeList;
    List<float> SlotScaleList;
    /// How many slots there are of each type 1 to 6.
    List<int> SlotNumTypeList = {0, 0, 0, 0, 0, 0};
    std::string GetWay;

    std::string IconStr() const;
    /// The icon of a core that is not active.
    std::string InactiveIconStr() const;
    Ptr<AwardVO> SkillCostAwardVO() const;
    List<Ptr<SlotBuildingSlotVO>> BSlotVOList() const;
    Color TypeLightColor() const;
    /// Empty at the top level. Throws if the table lacks it.
    Ptr<BuildingCoreVO> NextCoreVO() const;
    /// The player's core of this type: 0 not owned, 1 owned, 2 installed with a slot empty, 3 installed and full.
    int BuildingCoreStatu() const;

private:
    mutable Ptr<BuildingCoreVO> nextCoreVO;
};

class BuildingCoreProxy : public TConfProxy<BuildingCoreProxy, BuildingCoreVO> {
public:
    BuildingCoreProxy() : TConfProxy({"buildingcore_c", "BuildingCore_Tab", "BuildingCore", ConfBundle::kCommon}) {}

private:
    Ptr<BuildingCoreVO> OnParserNode(const ConfRow& row) override;
};

/// A kind of slot building, by its build_c row: where its core is drawn, and which core types it takes.
class BuildingCorePosVO : public TDataVO {
public:
    int ResID = 0;
    int pos_x = 0;
    int pos_y = 0;
    List<int> CanUseType;
    /// Where the titles of the six slot types go.
    List<Vec2> TypeTextPosList;

    Vec2 CorePos() const { return {static_cast<float>(pos_x), static_cast<float>(pos_y)}; }
};

class BuildingCorePosProxy : public TConfProxy<BuildingCorePosProxy, BuildingCorePosVO> {
public:
    BuildingCorePosProxy() : TConfProxy({"coreposition_c", "CorePosition_Tab", "CorePosition", ConfBundle::kCommon}) {}

private:
    Ptr<BuildingCorePosVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
