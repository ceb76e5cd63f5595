#pragma once

#include "core/TConfProxy.h"

namespace zen {

struct InstanceEventVO;

/// A map object of an instance galaxy that carries scripted events.
struct InstanceEventGalaxyObjectBaseVO : TDataVO {
    List<int> EventID;

    /// The rows of `EventID`, in its order. Throws for an id without a row.
    List<Ptr<InstanceEventVO>> InstanceEventVOList() const;
};

/// A star of an instance; its id is the server's planet id.
struct InstanceEventStarVO : InstanceEventGalaxyObjectBaseVO {
    int S = 0;
    /// The star's index inside its galaxy.
    int StarID = 0;
    int PveInstanceID = 0;

    /// The star's state in the current instance.
    Ptr<zen::PvePlanet> pvePlanet() const;
};

/// A scripted monster fleet.
struct InstanceEventFleetVO : InstanceEventGalaxyObjectBaseVO {
    int Camp = 0;
    int FightUIResID = 0;
    int MonsterID = 0;

    std::string FightUIIcon() const { return "icon/monster/class/" + std::to_string(FightUIResID); }
};

/// A resource node of an instance.
struct InstanceEventResourceVO : InstanceEventGalaxyObjectBaseVO {
    int ResourceID = 0;
    int OccupyMonsterID = 0;
};

/// A building of an instance, found in the server's list by where it was first placed.
struct InstanceEventBuildingVO : InstanceEventGalaxyObjectBaseVO {
    int BuildingID = 0;
    /// Galaxy index, x and y.
    List<int> InitPosList;
    int Camp = 0;

    /// Empty when the row does not give all three numbers.
    Ptr<Position> InitPosition() const;
    Ptr<PveBuild> pveBuilding() const;
};

/// A named point of an instance galaxy.
struct InstanceEventPosVO : TDataVO {
    int s = 0;
    int x = 0;
    int y = 0;

    Ptr<Position> pos() const;
};

class InstanceEventStarproxy : public TConfProxy<InstanceEventStarproxy, InstanceEventStarVO> {
public:
    InstanceEventStarproxy()
        : TConfProxy({"instancestar_c", "InstanceStar_Tab", "InstanceStar", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventStarVO> OnParserNode(const ConfRow& row) override;
};

class InstanceEventFleetProxy : public TConfProxy<InstanceEventFleetProxy, InstanceEventFleetVO> {
public:
    InstanceEventFleetProxy()
        : TConfProxy({"instancefleet_c", "InstanceFleet_Tab", "InstanceFleet", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventFleetVO> OnParserNode(const ConfRow& row) override;
};

class InstanceEventResourceProxy : public TConfProxy<InstanceEventResourceProxy, InstanceEventResourceVO> {
public:
    InstanceEventResourceProxy()
        : TConfProxy({"instancemine_c", "InstanceMine_Tab", "InstanceMine", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventResourceVO> OnParserNode(const ConfRow& row) override;
};

class InstanceEventBuildingProxy : public TConfProxy<InstanceEventBuildingProxy, InstanceEventBuildingVO> {
public:
    InstanceEventBuildingProxy()
        : TConfProxy({"instancebuild_c", "InstanceBuild_Tab", "InstanceBuild", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventBuildingVO> OnParserNode(const ConfRow& row) override;
};

class InstanceEventPosProxy : public TConfProxy<InstanceEventPosProxy, InstanceEventPosVO> {
public:
    InstanceEventPosProxy() : TConfProxy({"systempoint_c", "SystemPoint_Tab", "SystemPoint", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventPosVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
