#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// What a level of the station core grants, under the ID of its BuildingVO, and the ring that comes with it.
/// Figures are before bonuses. An Increment is what the level adds to the one below.
class StationBuildingVO : public TDataVO {
public:
    int Fleets = 0;
    int FleetsIncrement = 0;
    int Engships = 0;
    int EngshipsIncrement = 0;
    /// From here to PlusModule: how many buildings of the class may stand.
    int DCenter = 0;
    int DCenterIncrement = 0;
    int RCenter = 0;
    int RCenterIncrement = 0;
    int School = 0;
    int SchoolIncrement = 0;
    int Prison = 0;
    int PrisonIncrement = 0;
    int Detector = 0;
    int DetectorIncrement = 0;
    int PlusModule = 0;
    int PlusModuleIncrement = 0;
    /// The ring has the slots 1 to Slots.
    int Slots = 0;
    int SlotsTotal = 0;
    /// If not 0, it also has slot 0 for a module building.
    int PlusModuleSlots = 0;
    int OutpostCount = 0;
    int HP = 0;
    int HPIncrement = 0;
    /// By the minute.
    int HPreg = 0;
    int Shield = 0;
    int ShieldIncrement = 0;
    /// By the minute.
    int Shieldreg = 0;
    /// The energy, mineral, crystal and alloy that cannot be lost.
    List<uint64_t> ResProtectMaxList;
    /// What the hospital holds, in leadership.
    int LeaderShip = 0;
};

class StationBuildingConfProxy : public TConfProxy<StationBuildingConfProxy, StationBuildingVO> {
public:
    StationBuildingConfProxy() : TConfProxy({"spacestation_c", "SpaceStation_Tab", "SpaceStation"}) {}

    /// The row of the player's core. Throws if there is no core.
    Ptr<StationBuildingVO> GetCurrentLevelStationInfoVO();

    /// With what has been regained since the server last told them; that can take them past the maximum.
    uint64_t StationHP();
    uint64_t StationSP();

    /// After bonuses.
    int64_t StationMaxHP();
    int64_t StationMaxSP();

protected:
    Ptr<StationBuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
