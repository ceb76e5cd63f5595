#pragma once

#include "core/TConfProxy.h"

// The figures of each level of the special buildings, one small table for each class. A row has the ID of its
// BuildingVO. An Increment is what the level adds to the figure of the one below.
namespace zen {

/// A level of the trading station. Output is by the hour.
class TStationBuildingVO : public TDataVO {
public:
    int Mineral = 0;
    int MineralIncrement = 0;
    int Crystal = 0;
    int CrystalIncrement = 0;
    int Alloy = 0;
    int AlloyIncrement = 0;
};

class TStationBuildingConfProxy : public TConfProxy<TStationBuildingConfProxy, TStationBuildingVO> {
public:
    TStationBuildingConfProxy() : TConfProxy({"tradestation_c", "TradeStation_Tab", "TradeStation"}) {}

protected:
    Ptr<TStationBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the energy station. Output is by the hour.
class EStationBuildingVO : public TDataVO {
public:
    int Energy = 0;
    int EnergyIncrement = 0;
};

class EStationBuildingConfProxy : public TConfProxy<EStationBuildingConfProxy, EStationBuildingVO> {
public:
    EStationBuildingConfProxy() : TConfProxy({"powerstation_c", "PowerStation_Tab", "PowerStation"}) {}

protected:
    Ptr<EStationBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the shipyard.
class ShipyardBuildingVO : public TDataVO {
public:
    /// How many orders it holds.
    int Queue = 0;
    /// In basis points, and only for show: the bonus itself is that of the BuildingVO.
    int Speed = 0;
    int QueueIncrement = 0;
    int SpeedIncrement = 0;
};

class ShipyardBuildingConfProxy : public TConfProxy<ShipyardBuildingConfProxy, ShipyardBuildingVO> {
public:
    ShipyardBuildingConfProxy() : TConfProxy({"shipyard_c", "Shipyard_Tab", "Shipyard"}) {}

protected:
    Ptr<ShipyardBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the radar.
class DetectorBuildingVO : public TDataVO {
public:
    /// How many scans it can keep up.
    int Count = 0;
    int CD = 0;
    int Duration = 0;
    int DurationIncrement = 0;
};

class DetectorBuildingConfProxy : public TConfProxy<DetectorBuildingConfProxy, DetectorBuildingVO> {
public:
    DetectorBuildingConfProxy() : TConfProxy({"radar_c", "Radar_Tab", "Radar"}) {}

protected:
    Ptr<DetectorBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the design centre.
class DCenterBuildingVO : public TDataVO {
public:
    /// The largest ship class that it opens.
    int ShipType = 0;
    /// How many plans of the player's own it holds.
    int Design = 0;
    int DesignIncrement = 0;
};

class DCenterBuildingConfProxy : public TConfProxy<DCenterBuildingConfProxy, DCenterBuildingVO> {
public:
    DCenterBuildingConfProxy() : TConfProxy({"designcenter_c", "DesignCenter_Tab", "DesignCenter"}) {}

protected:
    Ptr<DCenterBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the research centre.
class RCenterBuildingVO : public TDataVO {
public:
    /// In basis points, and only for show: the bonus itself is that of the BuildingVO.
    int Speed = 0;
    int SpeedIncrement = 0;
};

class RCenterBuildingConfProxy : public TConfProxy<RCenterBuildingConfProxy, RCenterBuildingVO> {
public:
    RCenterBuildingConfProxy() : TConfProxy({"researchcenter_c", "RCenter_Tab", "RCenter"}) {}

protected:
    Ptr<RCenterBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the naval school.
class SchoolBuildingVO : public TDataVO {
public:
    /// How many heroes it houses.
    int Captain = 0;
    int CaptainIncrement = 0;
    int Common = 0;
    int Better = 0;
    int Eelite = 0;
    int Genius = 0;
    int Legend = 0;
};

class SchoolBuildingConfProxy : public TConfProxy<SchoolBuildingConfProxy, SchoolBuildingVO> {
public:
    SchoolBuildingConfProxy() : TConfProxy({"school_c", "School_Tab", "School"}) {}

protected:
    Ptr<SchoolBuildingVO> OnParserNode(const ConfRow& row) override;
};

/// A level of the prison.
class PrisonBuildingVO : public TDataVO {
public:
    /// How many captives it holds.
    int Count = 0;
    int CountIncrement = 0;
};

class PrisonBuildingConfProxy : public TConfProxy<PrisonBuildingConfProxy, PrisonBuildingVO> {
public:
    PrisonBuildingConfProxy() : TConfProxy({"prison_c", "Prison_Tab", "Prison"}) {}

protected:
    Ptr<PrisonBuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
