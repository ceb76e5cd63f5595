#pragma once

#include "core/TDataVO.h"

namespace zen {

class BuildingVO;
class FuncDescVO;
class PieceVO;

/// One level of one class of research. The levels of a class have consecutive ids.
///
/// The Gain and Fill methods look at the player's state anew on each call.
class ResearchVO : public TDataVO {
public:
    std::string Icon() const { return fmt::format("icon/research/{}", ResID); }
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    /// 0 for the first level.
    int PreviousResearchID() const { return Level < 2 ? 0 : ID - 1; }

    // After the player's bonuses.

    int64_t GainCostTime() const;
    List<int64_t> GainResourceCost() const;

    // The prerequisites that the player still lacks. It can be started when all three are empty.

    List<Ptr<BuildingVO>> FillPreBuilding() const;
    List<Ptr<ResearchVO>> FillPreResearch() const;
    Ptr<PieceVO> FillPrePiece() const;

    int ResID = 0;
    /// The tab of the tree, from 1.
    int Type = 0;
    /// The node of the tree.
    int Class = 0;
    /// With the level.
    std::string Name;
    std::string ShortName;
    std::string Desc;
    int Level = 0;
    int MaxLevel = 0;
    /// 0 for the last level.
    int NextResearchID = 0;
    List<int> PreBuilding;
    List<int> PreResearch;
    /// Any one of them will do.
    List<int> PrePiece;
    /// Energy, mineral, crystal and alloy.
    List<int64_t> ResourceCost;
    /// Seconds.
    int64_t CostTime = 0;
    int Power = 0;
    int TotalPower = 0;
    /// The whole bonus of the class at this level, if it has one; levels do not add up.
    Ptr<zen::FuncDescVO> FuncDescVO;
};

} // namespace zen
