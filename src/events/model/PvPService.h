#pragma once

#include "core/TService.h"

namespace zen {

struct ServerVO;

/// The live state of the server-run timed events: the PvP zone of the own server and the shared one, the world story,
/// the alliance event, the war between servers and the rank event. It asks for the list at start, keeps the newest
/// record of each kind (replaced whole, never merged), patches the player's own numbers in the login reply, and
/// answers what the zone, war and event screens ask. The server decides everything; times are server seconds.
class PvPService : public TService<PvPService> {
public:
    static constexpr Event<> PVP_EVENT_STATUS_CHANGE = "PVP_EVENT_STATUS_CHANGE";
    static constexpr Event<> PVP_EVENT_CHANGE = "PVP_EVENT_CHANGE";
    static constexpr Event<Ptr<zen::WorldEventInfo>> ON_WORLD_EVENT_STATUS_CHANGE = "ON_WORLD_EVENT_STATUS_CHANGE";
    static constexpr Event<Ptr<zen::WorldEventInfo>> ON_WORLD_EVENT_CHANGE = "ON_WORLD_EVENT_CHANGE";
    static constexpr Event<> ON_WORLD_EVENT_POINT_CHANGE = "ON_WORLD_EVENT_POINT_CHANGE";
    /// Empty when the server refused or its reply could not be read.
    static constexpr Event<Ptr<CmdRspGetHistoryList>> ON_WORLD_EVENT_HISTORY = "ON_WORLD_EVENT_HISTORY";
    static constexpr Event<Ptr<CenterData>> RSP_GET_CENTER_DATA = "RSP_GET_CENTER_DATA";
    static constexpr Event<> ON_UNION_EVENT_INFO_STATUS_CHANGE = "ON_UNION_EVENT_INFO_STATUS_CHANGE";
    static constexpr Event<> ON_UNION_EVENT_INFO_CHANGE = "ON_UNION_EVENT_INFO_CHANGE";
    /// Empty when there is none.
    static constexpr Event<Ptr<zen::FightEventInfo>> ON_FIGHT_EVENT_INFO_STATUS_CHANGE =
        "ON_FIGHT_EVENT_INFO_STATUS_CHANGE";
    /// Empty when there is none.
    static constexpr Event<Ptr<zen::FightEventInfo>> ON_FIGHT_EVENT_INFO_CHANGE = "ON_FIGHT_EVENT_INFO_CHANGE";
    /// Empty when there is none.
    static constexpr Event<Ptr<zen::RankEventInfo>> ON_RANK_EVENT_INFO_STATUS_CHANGE =
        "ON_RANK_EVENT_INFO_STATUS_CHANGE";
    /// Empty when there is none.
    static constexpr Event<Ptr<zen::RankEventInfo>> ON_RANK_EVENT_INFO_CHANGE = "ON_RANK_EVENT_INFO_CHANGE";
    static constexpr Event<Ptr<CmdRspGetCaptureInfo>> ON_GET_CAPTURE_INFO = "ON_GET_CAPTURE_INFO";
    static constexpr Event<Ptr<CmdRspGetCaputreSys>> ON_GET_CAPTURE_SYS = "ON_GET_CAPTURE_SYS";
    /// The tier that the claim added, 0 if none.
    static constexpr Event<int> ON_GET_FIGHT_AWARD = "ON_GET_FIGHT_AWARD";
    static constexpr Event<int> ON_GET_RANK_AWARD = "ON_GET_RANK_AWARD";
    static constexpr Event<Ptr<CmdNoticeFightEvent>> ON_NOTICE_FIGHT_EVEVT = "ON_NOTICE_FIGHT_EVEVT";
    static constexpr Event<Ptr<CmdNoticeFightEvent>> ON_NOTICE_RANK_EVENT = "ON_NOTICE_RANK_EVENT";
    static constexpr Event<> ON_AVOIDWAR_SUCCESS = "ON_AVOIDWAR_SUCCESS";

    /// The own server's PvP zone is the instance event of this id.
    static constexpr int kPvPEventID = 10'000;
    /// Alliance ids below this hold nothing.
    static constexpr int kFirstUnionID = 10'000;

    uint32_t reqGetEventInfoList(int k, int type, int flag);
    /// Of the player's home server.
    uint32_t reqGetEventInfoList(int type);
    uint32_t reqGetRankEventList();
    uint32_t reqGetEventInfoByInstId(uint64_t instId, int type);
    uint32_t reqGetCenterData(int k, int s);
    uint32_t ReqGetHistoryList(int nServer);
    /// `type` 0 for the war between servers, 1 for a rank event.
    uint32_t ReqGetFightAward(uint64_t instId, int award_id, int type);
    uint32_t ReqGetCaptureInfo(int Basek);
    uint32_t ReqGetCaputreSys(int Basek);
    uint32_t ReqAvoidWAR(int unionID, int eventID);

    const Ptr<InstanceEventInfo>& PVPInstanceEventInfo() const { return m_PVPInstanceEventInfo; }
    const Ptr<InstanceFightEventInfo>& ServerPVPInstanceEventInfo() const { return m_ServerPVPInstanceEventInfo; }
    const Ptr<zen::WorldEventInfo>& WorldEInfo() const { return m_WorldEInfo; }
    const Ptr<zen::UnionEventInfo>& UnionEventInfo() const { return m_UnionEventInfo; }
    const Ptr<zen::FightEventInfo>& FightEventInfo() const { return m_FightEventInfo; }
    const Ptr<zen::RankEventInfo>& RankEventInfo() const { return m_RankEventInfo; }
    /// The whole own-server list of the last full reply.
    const List<Ptr<InstanceEventInfo>>& InstanceEventList() const { return m_InstanceEventList; }
    /// The last captured-systems answer of a server; empty if none came.
    List<Ptr<CaptureSysInfo>> CaptureSysList(int k) const;
    int PVPEvent_K() const { return m_PVPEvent_K; }
    /// The zone's core was suppressed, and the reward period runs from then.
    bool isRepressEnd() const { return m_isRepressEnd; }

    bool isSelfPvPOpen() const;
    bool isServerPvPOpen() const;
    bool isPvPOpen() const;
    bool isPVPEventBeginFight() const;
    bool IsPvpFight() const { return isPVPEventBeginFight(); }
    bool IsWorldEventOpen() const { return bool(m_WorldEInfo); }
    bool IsEventBuffOpen() const;
    bool IsRankEventOpen() const;
    bool IsBossRankEventOpen() const;
    bool IsSelfWillInFight() const;
    bool IsSelfInFight() const;
    bool IsRankEventCanGetAward() const;
    bool IsBossRankEventCanGetAward() const;
    bool IsFightEventCanGetAward() const;
    bool isConfEventType_1_Open() const { return bool(ConfEventType_1_Data()); }
    bool isConfEventType_2_Open() const { return bool(ConfEventType_2_Data()); }
    /// The first drop event of that type that runs now.
    Ptr<GameDropEvent> ConfEventType_1_Data() const;
    Ptr<GameDropEvent> ConfEventType_2_Data() const;
    bool QuickHintViewCanShowEventPanel() const;

    // The PvP zone and the war between servers.

    /// The hubs and core of the current zone: the own server's when it is held, else the shared one's.
    List<Ptr<HingeStatus>> KeLaKenHingStatusList() const;
    int KeLaKenID() const;
    bool isUnionOccupyShuNiu() const;
    /// 0 core, 1 hub: the ring of the last hinge on show that the player's alliance holds; -1 for none.
    int getUnionOccupyPVPBuilding() const;
    bool isUnionOccupyPVPBuilding() const;
    bool CanSpyPVPBuilding() const;
    /// The shared zone runs and is hosted by the star cloud on show; or by server k.
    bool IsInTargetServerPVPK() const;
    bool IsInTargetServerPVPK(int k) const;
    List<Ptr<ServerVO>> ServerPVPServerVOList() const;
    Ptr<zen::FightEventInfo> GetSelfFightEventInfo() const;
    int GetEnemyBaseK() const;
    bool IsEnemyServer(int nServer) const;
    List<Ptr<ExBuildingInfo>> GetSelfUnionPressSpaceBuildingVOList() const;
    /// -1 for no result; else 1 when the player's server has captured the most systems of its group, 0 when another
    /// server has as many, 2 when another has more.
    int FightEventStatus() const;
    /// Seconds from `timeago` minutes before a start; -1 when there is nothing to wait for.
    int64_t GetHowManyTimeToBeginFight(int timeago) const;
    int64_t GetHowManyTimeToBeginUnionEvent(int timeago) const;
    int64_t GetHowManyTimeToBeginCountryBattle(int timeago) const;
    /// The galaxies, from one further in, of the first entry of exactly the right length into the zone on show to
    /// galaxy s; empty for a galaxy further in; none outside the zone or without such an entry.
    std::optional<List<int>> GetQuickPath(int s) const;
    bool OnGalaxyCanShowSendFleetBtn(const Position& point) const;
    bool ShipDesignCanBuildByStartShipID(int ssid) const;

    /// Set by views that open the star cloud on the PvP zone; the star cloud's camera reads and clears it.
    bool isPvpDetailGoTo = false;
    /// Set by the star cloud's panel once it has asked about both warring servers.
    bool HasGetCaptureInfo = false;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnLogin(const CmdRspLogin& reply);
    void OnHomeMoved();
    /// Forgets the records of another account or home server, and asks again.
    void OnAccountChange(int uid, int k);
    void OnEventList(const CmdRspGetEventList& reply);
    void OnEventInfo(const CmdRspGetEventInfo& reply);
    void OnWorldNotice(const CmdNoticeWorldEvent& notice);
    void OnHistory(const Ptr<CsInfo>& pCsInfo);
    void OnCenterData(const CmdRspGetCenterData& reply);
    void OnFightAward(const CmdRspGetFightAward& reply);
    void OnCaptureInfo(const Ptr<CmdRspGetCaptureInfo>& reply);
    void OnCaptureSys(const Ptr<CmdRspGetCaputreSys>& reply);
    void OnFightNotice(const Ptr<CmdNoticeFightEvent>& notice);
    void OnAvoidWar(const Ptr<CsInfo>& pCsInfo);
    void OnDropEvent(const Ptr<CsInfo>& pCsInfo);

    void UpdateSelfPvP(const Ptr<InstanceEventInfo>& record);
    void UpdateServerPvP(const Ptr<InstanceFightEventInfo>& record);
    void UpdateWorld(const Ptr<zen::WorldEventInfo>& record);
    void UpdateUnion(const Ptr<zen::UnionEventInfo>& record);
    void UpdateFight(const Ptr<zen::FightEventInfo>& record);
    void UpdateRank(const Ptr<zen::RankEventInfo>& record);
    Ptr<GameDropEvent> RunningDropEvent(int type) const;

    Ptr<InstanceEventInfo> m_PVPInstanceEventInfo;
    Ptr<InstanceFightEventInfo> m_ServerPVPInstanceEventInfo;
    Ptr<zen::WorldEventInfo> m_WorldEInfo;
    Ptr<zen::UnionEventInfo> m_UnionEventInfo;
    Ptr<zen::FightEventInfo> m_FightEventInfo;
    Ptr<zen::RankEventInfo> m_RankEventInfo;
    List<Ptr<InstanceEventInfo>> m_InstanceEventList;
    std::map<int, List<Ptr<CaptureSysInfo>>> m_CaptureSys;
    int m_PVPEvent_K = 0;
    bool m_isRepressEnd = false;
    bool m_CaptureInfoAsked = false;
    /// The player and home server that the records belong to.
    std::pair<int, int> m_Account{-1, 0};
};

} // namespace zen
