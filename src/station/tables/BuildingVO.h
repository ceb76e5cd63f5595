#pragma once

#include "core/TDataVO.h"

namespace zen {

class FuncDescVO;
struct MissionVO;
class ResearchVO;

/// One level of one class of station building.
///
/// Costs list energy, mineral, crystal and alloy; times are seconds. A "Total" prices this row as a new building, the
/// others price the upgrade to it. The Gain and Fill methods look at the player's state anew on each call.
class BuildingVO : public TDataVO {
public:
    std::string Icon() const { return fmt::format("icon/building/{}", ResID); }
    bool IsMaxLevel() const { return Level >= MaxLevel; }

    /// Whether it is of the class that this parameter names: `IsClass("shipyard")`.
    bool IsClass(std::string_view parameter) const;

    // After the player's bonuses.

    List<int64_t> GainResourceCost() const;
    List<int64_t> GainTotalResourceCost() const;
    List<int64_t> GainResourceConsume() const;
    int64_t GainCostTime() const;
    int64_t GainTotalCostTime() const;

    // The prerequisites that the player still lacks.

    List<Ptr<BuildingVO>> FillPreBuilding() const;
    List<Ptr<ResearchVO>> FillPreResearch() const;
    List<Ptr<MissionVO>> FillPreMission() const;

    /// Whether the player can pay for the upgrade.
    bool FillSource() const;
    /// Whether nothing at all is lacking.
    bool FillAll() const;

    /// Picks the icon and the model.
    int ResID = 0;
    /// With the level.
    std::string Name;
    /// The class.
    int Type = 0;
    std::string ShortName;
    int Level = 0;
    int MaxLevel = 0;
    int64_t CostTime = 0;
    int64_t TotalCostTime = 0;
    int NextBuildingID = 0;
    List<int> PreBuilding;
    List<int> PreResearch;
    List<int> PreMission;
    List<int64_t> ResourceCost;
    List<int64_t> TotalResourceCost;
    /// The upkeep.
    List<int64_t> ResourceConsume;
    bool CanDestruct = false;
    std::string Desc;
    std::string ShortDesc;
    /// The positions at which it can be built.
    List<int> Minss;
    /// The rings on which it may stand.
    List<int> Maxss;
    /// Its bonus, if it has one.
    Ptr<zen::FuncDescVO> FuncDescVO;
};

} // namespace zen
