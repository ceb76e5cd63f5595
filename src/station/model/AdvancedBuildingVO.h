#pragma once

#include "station/tables/BuildingVO.h"

namespace zen {

struct BuildingBaseInfo;

/// What the `status` of a BuildingBaseInfo means.
namespace BuildingStatus {
inline constexpr int kIdle = 0;
/// The record keeps its old row and level until the job is done.
inline constexpr int kUpgrading = 1;
inline constexpr int kUnderConstruction = 2;
inline constexpr int kDismantling = 3;

/// Whether a building in that state gives its bonus and meets prerequisites.
constexpr bool IsStanding(int status) { return status != kUnderConstruction && status != kDismantling; }
} // namespace BuildingStatus

/// A position on the station is its ring times 10 plus its slot. Slot 0 is kept for a module building.
namespace StationPosition {
inline constexpr int kCore = 11;

constexpr int RingOf(int position) { return position / 10; }
} // namespace StationPosition

/// One of the player's buildings together with its row. A reply replaces the record, so get a new one after a change.
class AdvancedBuildingVO : public Object {
public:
    explicit AdvancedBuildingVO(Ptr<zen::BuildingBaseInfo> pInfo) : BuildingBaseInfo(std::move(pInfo)) {}

    /// The row of its present level; empty if the table has none.
    Ptr<zen::BuildingVO> BuildingVO() const;

    /// The row that an upgrade leads to; empty at the last level.
    Ptr<zen::BuildingVO> NextBuildingVO() const;

    bool CanDestruct() const;
    bool IsMaxLevel() const;

    /// Whether there is a next level that may stand on its ring. Costs and prerequisites play no part.
    bool CanUpgrade() const;

    Ptr<zen::BuildingBaseInfo> BuildingBaseInfo;

private:
    mutable Ptr<zen::BuildingVO> m_BuildingVO;
};

/// A suggestion of what to build or upgrade next.
struct BuildingInfo {
    /// Build `_BuildingVO` at `pos`; otherwise upgrade `_AdvancedBuildingVO`.
    bool IsPos = false;
    int pos = 0;
    /// The ring.
    int stationLv = 0;
    /// The index among the ring's positions.
    int stationPos = 0;
    Ptr<AdvancedBuildingVO> _AdvancedBuildingVO;
    Ptr<BuildingVO> _BuildingVO;
};

} // namespace zen
