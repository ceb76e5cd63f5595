#pragma once

#include "core/TMonoInstance.h"
#include "core/TService.h"

namespace zen {

struct CmdUpdatePveOnceBuild;
struct CmdUpdatePveOncePlanet;
struct InstanceEventVO;
struct InstanceEventFleetVO;
struct InstanceEventStarVO;
struct InstanceEventBuildingVO;
struct InstanceEventResourceVO;

/// Keeps the objects of the player's instances as the server patches them, shows those of the instance galaxy on
/// screen through the galaxy map, and maps the shown objects to their scripted events.
class InstanceEventService : public TService<InstanceEventService> {
public:
    static constexpr Event<Ptr<CmdUpdatePveOncePlanet>> PVE_ONE_STAR_CHANGE = "PVE_ONE_STAR_CHANGE";
    static constexpr Event<> PVE_STAR_CHANGE = "PVE_STAR_CHANGE";
    /// The update of one building; empty when the whole list was replaced.
    static constexpr Event<Ptr<CmdUpdatePveOnceBuild>> PVE_BULIDING_CHANGE = "PVE_BULIDING_CHANGE";
    static constexpr Event<int> PVE_BULIDING_EFF_DEL = "PVE_BULIDING_EFF_DEL"; ///< the update's type
    static constexpr Event<> PVE_SOURCE_CHANGE = "PVE_SOURCE_CHANGE";
    static constexpr Event<std::string> ON_PVE_MONSTER_DEAD = "ON_PVE_MONSTER_DEAD";           ///< the fleet's index
    static constexpr Event<std::string> ON_PVE_MONSTER_DISAPPEAR = "ON_PVE_MONSTER_DISAPPEAR"; ///< the fleet's index
    static constexpr Event<> START_TUTO = "START_TUTO";
    static constexpr Event<int> ON_OPEN_UI = "ON_OPEN_UI"; ///< the interface's number

    /// Events that took themselves out; they never run again.
    List<int> RemoveEventID;
    OrderedMap<std::string, Ptr<InstanceEventFleetVO>> InstanceMonsterEventDic;
    OrderedMap<int, Ptr<InstanceEventStarVO>> InstanceStarEventDic;
    OrderedMap<std::string, Ptr<InstanceEventBuildingVO>> InstanceBuildingEventDic;
    OrderedMap<std::string, Ptr<InstanceEventResourceVO>> InstanceSourceEventDic;
    /// The events of the running missions of the current instance.
    OrderedMap<int, Ptr<InstanceEventVO>> SelfInstanceEventDic;
    /// Grows with each recall sent while an instance galaxy is shown.
    int ReqBackNum = 0;
    bool StartTuto27 = false;
    bool StartTuto28 = false;

    void UpdateMonster();
    void UpdateMonster(const CmdRspPveFleet& msg);
    void UpdateSource();
    void UpdateBuilding();
    void UpdateStar();
    /// Drops the current instance's buildings that no side holds any more.
    void CheckRemoveData();
    bool isArmyInGalaxy(const ArmyInfo& army) const;
    void SetReqBackNum(int ArmyInst);
    /// Whether a value moved far enough: `ValueType` 1 counts in units, otherwise in 1/10000 of `MaxValue`;
    /// `ChangeType` 0 a rise, 1 a fall, -1 a level reached.
    static bool ValueChangeToTarget(int ValueType, int64_t ChangeType, int64_t OldValue, int64_t CurValue,
                                    int64_t MaxValue, int64_t ParamValue);
    Ptr<PveMonsterFleet> GetPveMonsterFleetByShowInfoIndex(std::string_view index) const;
    Ptr<PvePlanet> GetPvePlanetBySAndIndex(int s, int ind) const;
    Ptr<InstanceEventStarVO> GetCurrentGalaxyInstanceEventStarVOByIndex(int ind) const;
    void OnOpenAUI(int uiid);

    /// Runs a fired event's results, unless its gates have closed since: the scene, its missions, its removal or its
    /// recorded step. `obj` is the map object whose watcher fired it, and `ID` that object's row, or 0.
    void OnEventResult(const Ptr<InstanceEventVO>& vo, const Ref<Node>& obj, int ID);
    /// The key of a mark or an effect: the kind, "_" and the object's number.
    static std::string GetKey(int64_t typeID, int64_t objID) { return fmt::format("{}_{}", typeID, objID); }
    /// The map object of the shown galaxy of that kind and row: 2 the player's fleet, 3 a star, 4 a building,
    /// 5 a scripted fleet, 6 a resource node.
    static Ref<Node> GetObjectByType(int type, int id);
    /// Brings the galaxy camera over a point of the map plane.
    static void OnZoom(const Vec3& point);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnSource(const CmdRspPveSource& msg);
    void OnFleet(const CmdRspPveFleet& msg);
    void OnBuildings(const CmdUpdatePveBuild& msg);
    void OnPlanets(const CmdUpdatePvePlanet& msg);
    void OnOnceBuild(const Ptr<CmdUpdatePveOnceBuild>& msg);
    void OnOncePlanet(const Ptr<CmdUpdatePveOncePlanet>& msg);
    /// Adds a fleet of the shown galaxy to `info`, and its row to the monster map while it has an open event.
    void AddMonster(const Ptr<PveMonsterFleet>& fleet, CmdRspArmyInfo& info);
    void RunResult(const InstanceEventVO& vo, int type, int64_t p0, int64_t p1, int64_t p2, const Ref<Node>& obj,
                   int ID);
    /// Result 10: 0 zooms out; otherwise moves over the target of that kind.
    static void MoveCamera(int mode, int target, int number, const Ref<Node>& obj, int ID);
};

/// Opens the views that scripted events ask for by number.
class InstanceEventManager : public TMonoInstance<InstanceEventManager> {
public:
    /// 1 the galaxy's input block, 2 a cutscene dialogue from line `param1`, 3 the star map's effect for `param1`
    /// seconds.
    void OnOpenSpecialInstanceEventView(int viewID, const Value& param1, const Value& param2);
};

} // namespace zen
