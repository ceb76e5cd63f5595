#pragma once

#include "core/TService.h"

namespace zen {

/// The player's mission events: timed task chains whose points buy explore draws. The records live in the login
/// reply and are patched in place; views read them there and look them up again by `eventId`. An event is open from
/// its begin time until its task and closing phases have run out.
class MissionEventService : public TService<MissionEventService> {
public:
    static constexpr Event<Ptr<CmdRspUpdateReachMarProgress>> ON_MISSION_UPDATE = "ON_MISSION_UPDATE";
    static constexpr Event<> ON_POINT_CHANGE = "ON_POINT_CHANGE";
    static constexpr Event<Ptr<CmdRspReachMarkMissionStatus>> ON_MISSION_FINISH = "ON_MISSION_FINISH";
    static constexpr Event<Ptr<CmdRspReachMarkTakePrize>> ON_GETAWARD_SUCCESS = "ON_GETAWARD_SUCCESS";
    static constexpr Event<> ON_EVENT_UPDATE = "ON_EVENT_UPDATE";
    static constexpr Event<int> ON_EVENT_DELETE = "ON_EVENT_DELETE"; ///< The event.
    static constexpr ReplyEvent<Ptr<CmdRspMapInfo>> CONST_GET_MAPINFO = "CONST_GET_MAPINFO";

    bool IsMissionEventOpen() const;
    /// The held records, in their order, that are open now.
    List<Ptr<CmdReachMarkRecord>> GetOpenMissionEventList() const;
    /// Whether the event holds the points for a draw.
    bool GetIsCanExploreByID(int nEventID) const;
    /// The held record of that event; none once it is deleted.
    Ptr<CmdReachMarkRecord> FindRecord(int nEventID) const { return Find(nEventID); }
    uint32_t ReqGetAward(int nEventID);
    /// Looks a galaxy up without refreshing the one on show.
    uint32_t reqMapInfo(int k, int s);
    /// "1,2,3".
    static std::string ListToString(const List<int>& list);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    List<Ptr<CmdReachMarkRecord>>* Records() const;
    Ptr<CmdReachMarkRecord> Find(int nEventID) const;

    void OnProgress(const Ptr<CmdRspUpdateReachMarProgress>& notice);
    void OnMissionDone(const Ptr<CmdRspReachMarkMissionStatus>& message);
    void OnPrize(const Ptr<CmdRspReachMarkTakePrize>& reply);
    void OnNewRecord(const Ptr<CmdReachMarkRecord>& record);
    void OnDeleted(const CmdRspReachMarkDeleteEvent& notice);
    void OnMapInfo(const Ptr<CmdRspMapInfo>& reply);
};

} // namespace zen
