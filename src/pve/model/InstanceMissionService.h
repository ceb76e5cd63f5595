#pragma once

#include "core/TService.h"

namespace zen {

class AdvancedInstanceMissionVO;
struct CmdRspPveMissionAward;
struct PveMission;

/// The player's missions in the instances: which run, how far they are, which are done. The state is the server's,
/// the record `db_pve_instance` of the login reply, changed in place as the server reports.
class InstanceMissionService : public TService<InstanceMissionService> {
public:
    static constexpr Event<int> OnMissionStart = "ON_MISSION_START"; ///< the mission id
    static constexpr Event<int> OnMissionFail = "ON_MISSION_FAIL";   ///< the mission id
    static constexpr Event<Ptr<PveMission>> OnMissionProgress = "ON_MISSIONP_PROGRESS";
    static constexpr Event<Ptr<CmdRspPveMissionAward>> OnMissionAward = "ON_MISSION_AWARD";
    static constexpr Event<int> OnMissionChange = "ON_MISSION_CHANGE";                 ///< the mission id
    static constexpr Event<int> ON_TIMING_MISSION_FINISH = "ON_TIMING_MISSION_FINISH"; ///< the mission id

    /// The record of the login reply; an empty one is put there when it has none. Before login, an empty one that is
    /// not kept.
    Ptr<DBPveInstance> PveInstance() const;
    bool HasPveInstance() const;
    Ptr<zen::PveInstance> GetPveInstance(int nInstanceID) const;
    /// The record of the instance the mission belongs to. Throws for a mission without a row.
    Ptr<zen::PveInstance> GetInstanceByMissionID(int nMissionID) const;
    /// The running record of that mission in that instance.
    Ptr<PveMission> GetPveMission(int nInstanceID, int nMissionID) const;
    List<Ptr<AdvancedInstanceMissionVO>> GetCurrentMissionListByInstanceID(int nInstanceID) const;
    bool IsMissionInProgress(int nMissionID) const;
    bool IsMissionCompelte(int nMissionID) const;
    /// Whether the galaxy map may point the player at galaxy `s`.
    bool GalaxyArrowCanShowByS(int s) const;

    /// Restarts a failed mission.
    uint32_t ReqPveMissionReset(int nMissionID);
    uint32_t ReqFinishCurrentMission(int nMissionID);
    /// Adds `nIncrement` to the mission's progress.
    uint32_t ReqUpdateMissionProgress(int nMissionID, int nIncrement);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    /// Replaces the running record of the same mission or appends it; with `bRemove`, takes it away instead.
    void UpdatePveMission(const Ptr<PveMission>& mission, bool bRemove);
    void UpdatePveMissionByFinishTiming(int nMissionID);
    void OnBegin(const CmdRspPveMissionBegin& msg);
    void OnFailed(const CmdRspPveMissionFailed& msg);
    void OnProgress(const CmdRspPveMissionProgress& msg);
    void OnAward(const Ptr<CmdRspPveMissionAward>& msg);
    void OnResetReply(const Ptr<CmdRspPveMissionReset>& msg);
    void OnFinished(const Ptr<CmdRspFinishCurrentMission>& msg);
    void OnDeleted(const CmdRspPveDeleteMission& msg);
};

} // namespace zen
