/*
 * Fills one small object per table row for each kind of special building. The parsers work alike:
 * make a new object, take the ID it shares with its BuildingVO, copy the figures. A column that
 * repeats another's name with a p added holds the increment. Increments are read, not worked out
 * from the level below, so a changed total needs a changed increment in the table too: a prison
 * going from 3 captives to 5 has prison_count 5 and prison_countp 2.
 */
#include "station/tables/BuildingLevelTables.h"

namespace zen {

Ptr<TStationBuildingVO> TStationBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<TStationBuildingVO>();
    level->ID = row.Int("ts_id");
    level->Mineral = row.Int("ts_mregain");
    level->MineralIncrement = row.Int("ts_mregainp");
    level->Crystal = row.Int("ts_crregain");
    level->CrystalIncrement = row.Int("ts_crregainp");
    level->Alloy = row.Int("ts_alregain");
    level->AlloyIncrement = row.Int("ts_alregainp");
    return level;
}

Ptr<EStationBuildingVO> EStationBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<EStationBuildingVO>();
    level->ID = row.Int("ps_id");
    level->Energy = row.Int("ps_eregain");
    level->EnergyIncrement = row.Int("ps_eregainp");
    return level;
}

Ptr<ShipyardBuildingVO> ShipyardBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<ShipyardBuildingVO>();
    level->ID = row.Int("shipyard_id");
    // The column says index, yet the number is how many orders fit.
    level->Queue = row.Int("shipyard_index");
    level->Speed = row.Int("shipyard_speed");
    level->QueueIncrement = row.Int("shipyard_indexp");
    level->SpeedIncrement = row.Int("shipyard_speedp");
    return level;
}

Ptr<DetectorBuildingVO> DetectorBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<DetectorBuildingVO>();
    level->ID = row.Int("radar_id");
    // Of the radar's figures only the lifetime has an increment; Count and CD stand alone.
    level->Count = row.Int("radar_count");
    level->CD = row.Int("radar_cd");
    level->Duration = row.Int("radar_lifetime");
    level->DurationIncrement = row.Int("radar_lifetimep");
    return level;
}

Ptr<DCenterBuildingVO> DCenterBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<DCenterBuildingVO>();
    level->ID = row.Int("dc_id");
    // This name ends in p, yet it holds a ship class and not an increment.
    level->ShipType = row.Int("dc_ship");
    level->Design = row.Int("dc_paper");
    level->DesignIncrement = row.Int("dc_paperp");
    return level;
}

Ptr<RCenterBuildingVO> RCenterBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<RCenterBuildingVO>();
    level->ID = row.Int("rc_id");
    // The single p is part of this name; the increment is the next column, with two.
    level->Speed = row.Int("rc_speedup");
    level->SpeedIncrement = row.Int("rc_speedupp");
    return level;
}

Ptr<SchoolBuildingVO> SchoolBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<SchoolBuildingVO>();
    level->ID = row.Int("school_id");
    level->Captain = row.Int("school_captain");
    level->CaptainIncrement = row.Int("school_captainp");
    // The five figures from here on have no increment columns.
    level->Common = row.Int("school_common");
    level->Better = row.Int("school_better");
    level->Eelite = row.Int("school_elite");
    level->Genius = row.Int("school_genius");
    level->Legend = row.Int("school_legend");
    return level;
}

Ptr<PrisonBuildingVO> PrisonBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<PrisonBuildingVO>();
    level->ID = row.Int("prison_id");
    level->Count = row.Int("prison_count");
    level->CountIncrement = row.Int("prison_countp");
    return level;
}

} // namespace zen
