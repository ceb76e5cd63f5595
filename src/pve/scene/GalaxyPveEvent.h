#pragma once

#include "engine/scene/Component.h"

namespace zen {

class TEvent;
struct ArmyInfo;
struct CmdRspPveMissionAward;
struct PveMission;
struct InstanceEventVO;
struct StarVO;

/// Tests the conditions of the current missions' scripted events in an instance galaxy, on the fleet, map, fight,
/// mission and interface events that can meet them, and hands each met event to the result runner after its delay.
/// Outside an instance galaxy it does nothing.
class GalaxyPveEvent : public Component {
public:
    /// How near a point a fleet's target must lie, and how far a target must move to count as moved.
    static constexpr float kNear = 50;

    /// Rebuilds the event set of the current missions, leaving out the events whose step is recorded.
    static void InitSelfEventDic();
    /// Runs the event's results after its delay; the runner checks its gates then.
    static void OnEventResult(const Ptr<InstanceEventVO>& vo);

    void OnCreate() override;
    void OnStart() override;

    bool isInstanceNode = false;
    List<Ptr<StarVO>> StarVOList;
    int DeadFleetNum = 0;

private:
    void OnMissionProgressChange(const Ptr<PveMission>& progress);
    void OnMissionComplete(const Ptr<CmdRspPveMissionAward>& award);
    void OnMissionFail(int id);
    void OnMissionStart(int id);
    void OnTimingMissionFinish(int id);
    void OnMissionChange(int id);
    void OnUIOpen(int id);
    void OnMyArmyChange(const Ptr<ArmyInfo>& army);
    void OnMapInfoChange();
    void OnFightResult(const Ptr<CmdNoticeHeroResult>& result);

    /// Each event of the set with that condition, in stored order, fired when `holds` says so.
    template <class Test>
    void Each(int condition, Test holds);
    bool TestFleet(const InstanceEventVO& vo, const ArmyInfo& army);
    static int CountNear(const InstanceEventVO& vo);
    static bool OwnerMatches(int64_t rule, int unionID);
    bool DestinationMatches(const InstanceEventVO& vo, const ArmyInfo& army) const;
    int CountSetOut(const InstanceEventVO& vo) const;

    OrderedMap<int, Ptr<ArmyInfo>> OldArmyInfo_31;
    OrderedMap<int, Ptr<ArmyInfo>> OldArmyInfo_32;
    OrderedMap<int, Ptr<ArmyInfo>> OldArmyInfo_35;
    OrderedMap<int, Ptr<ArmyInfo>> OldArmyInfo_34;
    OrderedMap<int, Ptr<ArmyInfo>> OldArmyInfo_39;
    /// The fleets already counted in `DeadFleetNum`, so that a loss counts once however many events look at it.
    List<int> m_CountedLost;
};

} // namespace zen
