#pragma once

#include "core/TService.h"

namespace zen {

struct MissionVO;

/// The main mission chain: which goals are open, which wait for their reward, and the one that is tracked. The server
/// counts progress; the player's record lives in the login reply and is changed in place.
///
/// When a reward waits, nothing is tracked; otherwise the open goal with the lowest tracking order is, unless the
/// player has switched tracking off.
class MissionService : public TService<MissionService> {
public:
    static constexpr Event<> ON_MISSION_CHANGE = "ON_MISSION_CHANGE";
    static constexpr Event<List<int>> ON_MISSION_COMPLETE = "ON_MISSION_COMPLETE";
    static constexpr Event<Ptr<CmdRspMissionGift>> ON_MISSION_AWARD_SUCCESS = "ON_MISSION_AWARD_SUCCESS";
    static constexpr Event<int> ON_MISSION_AWARD_FAIL = "ON_MISSION_AWARD_FAIL";
    static constexpr Event<Ptr<CmdRspActiveMission>> ON_CURRENT_MISSION_CHANGE_SUCCESS =
        "ON_CURRENT_MISSION_CHANGE_SUCCESS";
    static constexpr Event<int> ON_CURRENT_MISSION_CHANGE_FAIL = "ON_CURRENT_MISSION_CHANGE_FAIL";
    /// What `active_mission` holds when the player has switched tracking off.
    static constexpr int kTrackingOff = -1;

    void GenerateMissionList();
    uint32_t ReqMissionGift(int nID);
    /// 0 tracks nothing, -1 switches tracking off. `bToggledByUser` comes back in the reply.
    uint32_t ReqActiveMission(int nID, bool bToggledByUser);

    /// The player's record; a new empty one, not kept, before there is one.
    Ptr<DBMissionData> MissionData() const;
    /// Open now, in table order.
    const List<Ptr<MissionVO>>& ActiveMissionList() const { return m_ActiveMissionVOList; }
    /// The active goal that automatic tracking chooses: the first in the order of the lessons.
    Ptr<MissionVO> FirstToTrack() const;
    /// Done, and waiting to be claimed.
    const List<Ptr<MissionVO>>& CompleteMissionList() const { return m_CompleteMissionVOList; }
    const Ptr<MissionVO>& CurrentMission() const { return m_CurrentMission; }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnReset() override;

private:
    void OnGift(const Ptr<CmdRspMissionGift>& reply);
    void OnCompleted(const CmdRspNoticeMissionComplete& notice);
    void OnTracked(const Ptr<CmdRspActiveMission>& reply);

    List<Ptr<MissionVO>> m_ActiveMissionVOList;
    List<Ptr<MissionVO>> m_CompleteMissionVOList;
    Ptr<MissionVO> m_CurrentMission;
    bool m_Generating = false;
};

} // namespace zen
