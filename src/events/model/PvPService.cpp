#include "events/model/PvPService.h"

#include "alliance/tables/CountryBattleAwardProxy.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "events/model/EventXMLManager.h"
#include "events/tables/EventProxy.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "map/route/FindPath.h"
#include "rules/model/BuffService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

/// Whether a tier of that reward row, read for that kind of event, is reached and not claimed yet.
bool AnyTierToClaim(int giftId, int eventType) {
    const Ptr<CountryBattleAwardVO> row = CountryBattleAwardProxy::GetInstance()->FindDataVO(giftId);
    if (!row) return false;
    return row->GetAllKillAward().Any([&](const Ptr<CountryBattleAwardInfo>& tier) {
        tier->eventType = eventType;
        return tier->IsCanGet();
    });
}

/// PvP zone phases.
constexpr int kPrepare = 2;
constexpr int kFight = 3;
constexpr int kReward = 4;
constexpr int kOver = 5;
/// The war between servers gathers its capture results in this phase.
constexpr int kGathering = 4;
constexpr int kRankRunning = 3;
constexpr int kRankClosing = 4;
/// Rank event types.
constexpr int kRanking = 1;
constexpr int kBossRanking = 2;
/// Event list kinds.
constexpr int kAll = 0;
constexpr int kSelfPvP = 1;
constexpr int kWorld = 2;
constexpr int kUnion = 3;
constexpr int kFightKind = 4;
constexpr int kRankKind = 5;
constexpr int kServerPvP = 8;
/// Fight notice types.
constexpr int kFightNotice = 0;
constexpr int kRankNotice = 1;
/// The last seconds of the reward period in which a held building no longer unlocks designs.
constexpr int64_t kDesignGrace = 5;

bool IsOpenPhase(int status) { return status == kPrepare || status == kFight || status == kReward; }

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }
int HomeK() { return LoginService::GetInstance()->BaseK(); }

Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
int RingOnShow(int s) {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud ? cloud->getPvPNodeRing(s) : -1;
}

Ptr<DBGameEventInfo> GameEvents() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    return login->Home()->game_event_info;
}
Ptr<GameRankEventInfo> OwnRank() {
    const Ptr<DBGameEventInfo> events = GameEvents();
    return events ? events->rank_event_info : nullptr;
}
Ptr<GameFightEventInfo> OwnFight() {
    const Ptr<DBGameEventInfo> events = GameEvents();
    return events ? events->fight_event_info : nullptr;
}
Ptr<DBUnionData> OwnUnion() {
    const auto login = LoginService::GetInstance();
    return login->LoginInfo() ? login->LoginInfo()->union_data : nullptr;
}

/// The first group of the war that holds the server, or none.
Ptr<EventFightServer> GroupOf(const Ptr<FightEventInfo>& fight, int k) {
    if (!fight) return nullptr;
    return fight->server_list.Find([&](const Ptr<EventFightServer>& group) { return group->server_list.Contains(k); });
}

template <class Record>
bool SameStatus(const Ptr<Record>& held, const Ptr<Record>& incoming) {
    return held && incoming && held->status == incoming->status;
}

} // namespace

void PvPService::OnInitialize() {
    TService::OnInitialize();
    m_IsInit = true;
    const auto login = LoginService::Existing();
    if (login && login->IsLogined()) {
        m_Account = {login->UID(), login->BaseK()};
        reqGetEventInfoList(login->BaseK(), kAll, 0);
    }
    if (login) login->AddEventListener(LoginService::ON_BASE_K_CHANGE, {this, &PvPService::OnHomeMoved});
    m_CaptureInfoAsked = false;
}

void PvPService::OnDispose() {
    if (const auto login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_BASE_K_CHANGE, {this, &PvPService::OnHomeMoved});
    }
    TService::OnDispose();
}

void PvPService::OnHomeMoved() {
    const auto login = LoginService::GetInstance();
    if (login->IsLogined()) OnAccountChange(login->UID(), login->BaseK());
}

void PvPService::OnLogin(const CmdRspLogin& reply) {
    if (reply.home_user_data && reply.home_user_data->base_info) {
        OnAccountChange(reply.home_user_data->base_info->uin, reply.home_user_data->base_info->base_k);
    }
}

void PvPService::OnAccountChange(int uid, int k) {
    const std::pair<int, int> account{uid, k};
    if (account == m_Account) return;
    m_Account = account;
    m_PVPInstanceEventInfo = nullptr;
    m_ServerPVPInstanceEventInfo = nullptr;
    m_WorldEInfo = nullptr;
    m_UnionEventInfo = nullptr;
    m_FightEventInfo = nullptr;
    m_RankEventInfo = nullptr;
    m_InstanceEventList.Clear();
    m_CaptureSys.clear();
    m_PVPEvent_K = 0;
    m_isRepressEnd = false;
    reqGetEventInfoList(account.second, kAll, 0);
}

uint32_t PvPService::reqGetEventInfoList(int k, int type, int flag) {
    return Send(CmdReqGetEventList{.k = k, .type = type, .flag = flag});
}

uint32_t PvPService::reqGetEventInfoList(int type) { return reqGetEventInfoList(HomeK(), type, 0); }

uint32_t PvPService::reqGetRankEventList() { return reqGetEventInfoList(HomeK(), kRankKind, 0); }

uint32_t PvPService::reqGetEventInfoByInstId(uint64_t instId, int type) {
    return Send(CmdReqGetEventInfo{.type = type, .inst_id = instId});
}

uint32_t PvPService::reqGetCenterData(int k, int s) { return Send(CmdReqGetCenterData{.k = k, .s = s}); }

uint32_t PvPService::ReqGetHistoryList(int nServer) { return Send(CmdReqGetHistoryList{.k = nServer}); }

uint32_t PvPService::ReqGetFightAward(uint64_t instId, int award_id, int type) {
    return Send(CmdReqGetFightAward{.inst_id = instId, .id = award_id, .type = type});
}

uint32_t PvPService::ReqGetCaptureInfo(int Basek) { return Send(CmdReqGetCaptureInfo{.k = Basek}); }

uint32_t PvPService::ReqGetCaputreSys(int Basek) { return Send(CmdReqGetCaputreSys{.k = Basek}); }

uint32_t PvPService::ReqAvoidWAR(int unionID, int eventID) {
    return Send(CmdReqAvoidWar{.union_id = unionID, .event_id = eventID});
}

void PvPService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspNewLogin: return Apply(pCsInfo, &PvPService::OnLogin);
    case CmdID::RspGetEventList: return Apply(pCsInfo, &PvPService::OnEventList);
    case CmdID::RspGetEventInfo: return Apply(pCsInfo, &PvPService::OnEventInfo);
    case CmdID::RspGetCenterData: return Apply(pCsInfo, &PvPService::OnCenterData);
    case CmdID::NoticeWorldEvent: return Apply(pCsInfo, &PvPService::OnWorldNotice);
    case CmdID::RspGetHistoryList: return OnHistory(pCsInfo);
    case CmdID::RspGetFightAward: return Apply(pCsInfo, &PvPService::OnFightAward);
    case CmdID::RspGetCaptureInfo: return Apply(pCsInfo, &PvPService::OnCaptureInfo);
    case CmdID::RspGetCaputreSys: return Apply(pCsInfo, &PvPService::OnCaptureSys);
    case CmdID::NoticeFightEvent: return Apply(pCsInfo, &PvPService::OnFightNotice);
    case CmdID::RspAvoidWar: return OnAvoidWar(pCsInfo);
    case CmdID::RspDropEvent: return OnDropEvent(pCsInfo);
    default: return;
    }
}

void PvPService::OnEventList(const CmdRspGetEventList& reply) {
    m_PVPEvent_K = reply.k;
    if (!reply.instanece_event_info.Empty()) m_isRepressEnd = reply.instanece_event_info.First()->flag == 1;
    if (!reply.instance_fight_event_list.Empty()) m_isRepressEnd = reply.instance_fight_event_list.First()->flag == 1;
    if (reply.k != HomeK()) return;

    const int type = reply.type;
    if ((type == kAll || type == kSelfPvP) && !reply.instanece_event_info.Empty()) {
        m_InstanceEventList = reply.instanece_event_info;
        for (const Ptr<InstanceEventInfo>& record : reply.instanece_event_info) {
            if (record->id == kPvPEventID) UpdateSelfPvP(record);
        }
    }
    if ((type == kAll || type == kServerPvP) && !reply.instance_fight_event_list.Empty()) {
        for (const Ptr<InstanceFightEventInfo>& record : reply.instance_fight_event_list) UpdateServerPvP(record);
    }
    if (type == kAll || type == kWorld) UpdateWorld(reply.world_event_list.GetOr(0));
    if ((type == kAll || type == kUnion) && !reply.union_event_list.Empty())
        UpdateUnion(reply.union_event_list.First());
    if (type == kAll || type == kFightKind) UpdateFight(reply.fight_event_info.GetOr(0));
    if (type == kAll || type == kRankKind) UpdateRank(reply.rank_event_info.GetOr(0));
}

void PvPService::OnEventInfo(const CmdRspGetEventInfo& reply) {
    if (reply.instance_event_list && reply.instance_event_list->id == kPvPEventID) {
        UpdateSelfPvP(reply.instance_event_list);
    }
    if (reply.instance_fight_event_list) UpdateServerPvP(reply.instance_fight_event_list);
    UpdateWorld(reply.world_event_info);
    UpdateUnion(reply.union_event_info);
    UpdateFight(reply.fight_event_info);
    UpdateRank(reply.rank_event_info);
}

void PvPService::UpdateSelfPvP(const Ptr<InstanceEventInfo>& record) {
    const bool same = SameStatus(m_PVPInstanceEventInfo, record);
    m_PVPInstanceEventInfo = record;
    if (!same) DispatchEvent(PVP_EVENT_STATUS_CHANGE, record);
    DispatchEvent(PVP_EVENT_CHANGE, record);
}

void PvPService::UpdateServerPvP(const Ptr<InstanceFightEventInfo>& record) {
    const bool same = SameStatus(m_ServerPVPInstanceEventInfo, record);
    m_ServerPVPInstanceEventInfo = record;
    if (!same) DispatchEvent(PVP_EVENT_STATUS_CHANGE, record);
    DispatchEvent(PVP_EVENT_CHANGE, record);
}

void PvPService::UpdateWorld(const Ptr<zen::WorldEventInfo>& record) {
    if (!record && !m_WorldEInfo) return;
    const bool same = record && m_WorldEInfo && record->main_id == m_WorldEInfo->main_id;
    m_WorldEInfo = record;
    if (!same) DispatchEvent(ON_WORLD_EVENT_STATUS_CHANGE, record);
    DispatchEvent(ON_WORLD_EVENT_CHANGE, record);
}

void PvPService::UpdateUnion(const Ptr<zen::UnionEventInfo>& record) {
    const bool same = SameStatus(m_UnionEventInfo, record);
    m_UnionEventInfo = record;
    if (!same) DispatchEvent(ON_UNION_EVENT_INFO_STATUS_CHANGE);
    DispatchEvent(ON_UNION_EVENT_INFO_CHANGE);
}

void PvPService::UpdateFight(const Ptr<zen::FightEventInfo>& record) {
    if (!record && !m_FightEventInfo) return;
    const bool changed = !SameStatus(m_FightEventInfo, record);
    if (changed && record && LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene) &&
        InfluenceService::HasInstance() && (record->status == kFight || record->status == kOver)) {
        const int shown = NodeProxy::K();
        for (const Ptr<EventFightServer>& group : record->server_list) {
            if (group->server_list.Contains(shown)) InfluenceService::GetInstance()->ReqStarCloud(shown, 1);
        }
    }
    if (record && record->status == kGathering) {
        if (const Ptr<EventFightServer> group = GroupOf(record, HomeK())) {
            for (const int k : group->server_list) ReqGetCaptureInfo(k);
        }
    }
    if (const Ptr<GameFightEventInfo> own = OwnFight(); own && (!record || own->id != record->id)) own->point = 0;
    m_FightEventInfo = record;
    if (IsSelfInFight() && !m_CaptureInfoAsked) {
        m_CaptureInfoAsked = true;
        ReqGetCaptureInfo(GetEnemyBaseK());
    }
    if (changed) DispatchEvent(ON_FIGHT_EVENT_INFO_STATUS_CHANGE, record);
    DispatchEvent(ON_FIGHT_EVENT_INFO_CHANGE, record);
}

void PvPService::UpdateRank(const Ptr<zen::RankEventInfo>& record) {
    if (!record && !m_RankEventInfo) return;
    if (const Ptr<GameRankEventInfo> own = OwnRank(); record && own && own->id != record->id) {
        *own = GameRankEventInfo{};
    }
    const bool same = SameStatus(m_RankEventInfo, record);
    m_RankEventInfo = record;
    if (!same) DispatchEvent(ON_RANK_EVENT_INFO_STATUS_CHANGE, record);
    DispatchEvent(ON_RANK_EVENT_INFO_CHANGE, record);
}

void PvPService::OnCenterData(const CmdRspGetCenterData& reply) {
    DispatchEvent(RSP_GET_CENTER_DATA, reply.center_data);
}

void PvPService::OnWorldNotice(const CmdNoticeWorldEvent& notice) {
    if (const Ptr<DBGameEventInfo> events = GameEvents()) events->world_event_info = notice.world_event_info;
    DispatchEvent(ON_WORLD_EVENT_POINT_CHANGE);
}

void PvPService::OnHistory(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_WORLD_EVENT_HISTORY);
    if (const Ptr<CmdRspGetHistoryList> reply = Body<CmdRspGetHistoryList>(pCsInfo)) {
        DispatchEvent(ON_WORLD_EVENT_HISTORY, reply);
    }
}

void PvPService::OnFightAward(const CmdRspGetFightAward& reply) {
    const bool rank = reply.type != 0;
    const Ptr<DBGameEventInfo> events = GameEvents();
    List<int> claimed;
    if (events && rank && events->rank_event_info) claimed = events->rank_event_info->gift_list;
    if (events && !rank && events->fight_event_info) claimed = events->fight_event_info->gift_list;
    int fresh = 0;
    for (const int id : reply.gift_list) {
        if (!claimed.Contains(id)) {
            fresh = id;
            break;
        }
    }
    if (events && rank && events->rank_event_info) events->rank_event_info->gift_list = reply.gift_list;
    if (events && !rank && events->fight_event_info) events->fight_event_info->gift_list = reply.gift_list;
    ShowAwardListView::Create(LM::GetText("com@Award"), reply.award_list);
    HandleAwardListCommand::Run(reply.award_list);
    DispatchEvent(rank ? ON_GET_RANK_AWARD : ON_GET_FIGHT_AWARD, fresh);
}

void PvPService::OnCaptureInfo(const Ptr<CmdRspGetCaptureInfo>& reply) {
    DispatchEvent(ON_GET_CAPTURE_INFO, reply);
    if (reply->k == GetEnemyBaseK() && BuffService::HasInstance()) {
        BuffService::GetInstance()->SetServerFightServerBuff(reply->cap_build_list);
    }
}

void PvPService::OnCaptureSys(const Ptr<CmdRspGetCaputreSys>& reply) {
    m_CaptureSys[reply->k] = reply->capture_sys_info;
    DispatchEvent(ON_GET_CAPTURE_SYS, reply);
}

void PvPService::OnFightNotice(const Ptr<CmdNoticeFightEvent>& notice) {
    const Ptr<DBGameEventInfo> events = GameEvents();
    if (notice->type == kRankNotice) {
        const Ptr<GameRankEventInfo>& incoming = notice->game_rank_event_info;
        if (events) {
            if (events->rank_event_info && incoming && events->rank_event_info->id == incoming->id) {
                events->rank_event_info->point = incoming->point;
            } else {
                events->rank_event_info = incoming;
            }
        }
        DispatchEvent(ON_NOTICE_RANK_EVENT, notice);
    } else if (notice->type == kFightNotice) {
        if (events) events->fight_event_info = notice->game_fight_event_info;
        DispatchEvent(ON_NOTICE_FIGHT_EVEVT, notice);
    }
}

void PvPService::OnAvoidWar(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspAvoidWar> reply = BodyOf<CmdRspAvoidWar>(*pCsInfo);
    // A reply without its body tells of nothing that happened.
    if (!reply) return;
    const Ptr<DBUnionData> alliance = OwnUnion();
    const Ptr<zen::FightEventInfo> fight = GetSelfFightEventInfo();
    if (alliance && alliance->avoid_war_info && (!fight || alliance->avoid_war_info->event_id != fight->id)) {
        alliance->avoid_war_info->avoid_war_end_time = static_cast<uint32_t>(reply->end_time);
    }
    DispatchEvent(ON_AVOIDWAR_SUCCESS);
}

void PvPService::OnDropEvent(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspDropEvent> reply = BodyOf<CmdRspDropEvent>(*pCsInfo);
    const auto login = LoginService::GetInstance();
    if (!reply || !login->LoginInfo() || !login->Home()->db_drop_event) return;
    List<Ptr<GameDropEvent>>& drops = login->Home()->db_drop_event->game_drop_event;
    drops.Clear();
    drops.AddRange(reply->drop_event_list);
}

List<Ptr<CaptureSysInfo>> PvPService::CaptureSysList(int k) const {
    const auto found = m_CaptureSys.find(k);
    return found == m_CaptureSys.end() ? List<Ptr<CaptureSysInfo>>{} : found->second;
}

bool PvPService::isSelfPvPOpen() const { return m_PVPInstanceEventInfo && IsOpenPhase(m_PVPInstanceEventInfo->status); }

bool PvPService::isServerPvPOpen() const {
    return m_ServerPVPInstanceEventInfo && IsOpenPhase(m_ServerPVPInstanceEventInfo->status);
}

bool PvPService::isPvPOpen() const { return m_PVPInstanceEventInfo ? isSelfPvPOpen() : isServerPvPOpen(); }

bool PvPService::isPVPEventBeginFight() const {
    if (m_PVPInstanceEventInfo) return m_PVPInstanceEventInfo->status == kFight;
    return m_ServerPVPInstanceEventInfo && m_ServerPVPInstanceEventInfo->status == kFight;
}

bool PvPService::IsEventBuffOpen() const {
    return m_UnionEventInfo && (m_UnionEventInfo->status == kPrepare || m_UnionEventInfo->status == kFight);
}

bool PvPService::IsRankEventOpen() const {
    return m_RankEventInfo && m_RankEventInfo->type == kRanking &&
           (m_RankEventInfo->status == kRankRunning || m_RankEventInfo->status == kRankClosing);
}

bool PvPService::IsBossRankEventOpen() const {
    return m_RankEventInfo && m_RankEventInfo->type == kBossRanking &&
           (m_RankEventInfo->status == kRankRunning || m_RankEventInfo->status == kRankClosing);
}

bool PvPService::IsSelfWillInFight() const {
    if (!m_FightEventInfo) return false;
    const int status = m_FightEventInfo->status;
    return status != 0 && status != 1 && status != kOver && GroupOf(m_FightEventInfo, HomeK());
}

bool PvPService::IsSelfInFight() const {
    return m_FightEventInfo && m_FightEventInfo->status == kFight && GroupOf(m_FightEventInfo, HomeK());
}

bool PvPService::IsRankEventCanGetAward() const {
    if (!IsRankEventOpen()) return false;
    return AnyTierToClaim(m_RankEventInfo->gift_id, 1);
}

bool PvPService::IsBossRankEventCanGetAward() const {
    if (!IsBossRankEventOpen()) return false;
    return AnyTierToClaim(m_RankEventInfo->gift_id, 2);
}

bool PvPService::IsFightEventCanGetAward() const {
    if (!IsSelfInFight()) return false;
    return AnyTierToClaim(m_FightEventInfo->gift_id, 0);
}

Ptr<GameDropEvent> PvPService::RunningDropEvent(int type) const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data || !login->Home()->db_drop_event) return nullptr;
    const int64_t now = Now();
    return login->Home()->db_drop_event->game_drop_event.Find([&](const Ptr<GameDropEvent>& drop) {
        return drop->type == type && int64_t{drop->begin_time} < now && now < int64_t{drop->end_time};
    });
}

Ptr<GameDropEvent> PvPService::ConfEventType_1_Data() const { return RunningDropEvent(1); }

Ptr<GameDropEvent> PvPService::ConfEventType_2_Data() const { return RunningDropEvent(2); }

bool PvPService::QuickHintViewCanShowEventPanel() const {
    if (NodeProxy::K() != HomeK() && !IsSelfWillInFight() && !IsInTargetServerPVPK()) return false;
    const Ref<EventXMLManager> list = EventXMLManager::Ready();
    return list && (list->hasActiveEvent() || list->hasComingEvent() || list->hasUnOpenEvent());
}

List<Ptr<HingeStatus>> PvPService::KeLaKenHingStatusList() const {
    if (m_PVPInstanceEventInfo) return m_PVPInstanceEventInfo->hinge_status;
    if (m_ServerPVPInstanceEventInfo) return m_ServerPVPInstanceEventInfo->hinge_status;
    return {};
}

int PvPService::KeLaKenID() const {
    if (m_PVPInstanceEventInfo) return m_PVPInstanceEventInfo->id;
    return m_ServerPVPInstanceEventInfo ? m_ServerPVPInstanceEventInfo->id : 0;
}

bool PvPService::isUnionOccupyShuNiu() const {
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return false;
    const int own = login->UnionID();
    const auto holdsHub = [&](const List<Ptr<HingeStatus>>& hinges) {
        return hinges.Any([&](const Ptr<HingeStatus>& hinge) {
            return hinge->union_id == own && hinge->pos && RingOnShow(hinge->pos->s) == 1;
        });
    };
    if (isSelfPvPOpen() && holdsHub(m_PVPInstanceEventInfo->hinge_status)) return true;
    return isServerPvPOpen() && holdsHub(m_ServerPVPInstanceEventInfo->hinge_status);
}

int PvPService::getUnionOccupyPVPBuilding() const {
    int ring = -1;
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return ring;
    const int own = login->UnionID();
    const auto walk = [&](const List<Ptr<HingeStatus>>& hinges) {
        for (const Ptr<HingeStatus>& hinge : hinges) {
            if (hinge->union_id != own || !hinge->pos) continue;
            const int at = RingOnShow(hinge->pos->s);
            if (at == 0 || at == 1) ring = at;
        }
    };
    if (isSelfPvPOpen()) walk(m_PVPInstanceEventInfo->hinge_status);
    if (isServerPvPOpen()) walk(m_ServerPVPInstanceEventInfo->hinge_status);
    return ring;
}

bool PvPService::isUnionOccupyPVPBuilding() const {
    const int ring = getUnionOccupyPVPBuilding();
    return ring == 0 || ring == 1;
}

bool PvPService::CanSpyPVPBuilding() const {
    if (!m_PVPInstanceEventInfo && !m_ServerPVPInstanceEventInfo) return false;
    if (!m_ServerPVPInstanceEventInfo) return m_PVPInstanceEventInfo->status == kFight;
    return m_ServerPVPInstanceEventInfo->status == kFight;
}

bool PvPService::IsInTargetServerPVPK() const { return IsInTargetServerPVPK(NodeProxy::K()); }

bool PvPService::IsInTargetServerPVPK(int k) const {
    return isServerPvPOpen() && m_ServerPVPInstanceEventInfo->open_k == k;
}

List<Ptr<ServerVO>> PvPService::ServerPVPServerVOList() const {
    List<Ptr<ServerVO>> servers;
    if (!isServerPvPOpen()) return servers;
    for (const int k : m_ServerPVPInstanceEventInfo->k_list) {
        if (const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(k)) servers.Add(server);
    }
    return servers;
}

Ptr<zen::FightEventInfo> PvPService::GetSelfFightEventInfo() const {
    return GroupOf(m_FightEventInfo, HomeK()) ? m_FightEventInfo : nullptr;
}

int PvPService::GetEnemyBaseK() const {
    const int home = HomeK();
    const Ptr<EventFightServer> group = GroupOf(m_FightEventInfo, home);
    if (!group) return 0;
    return group->server_list.Find([&](int k) { return k != home; });
}

bool PvPService::IsEnemyServer(int nServer) const {
    const int home = HomeK();
    if (nServer == home || !m_FightEventInfo || m_FightEventInfo->status != kFight) return false;
    return m_FightEventInfo->server_list.Any([&](const Ptr<EventFightServer>& group) {
        return group->server_list.Contains(home) && group->server_list.Contains(nServer);
    });
}

List<Ptr<ExBuildingInfo>> PvPService::GetSelfUnionPressSpaceBuildingVOList() const {
    List<Ptr<ExBuildingInfo>> buildings;
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) return buildings;
    const auto rows = SpaceBuildingConfProxy::GetInstance();
    for (const Ptr<ExBuildingInfo>& building : login->LoginInfo()->union_data->union_build_list) {
        const Ptr<SpaceBuildingVO> row = rows->FindDataVO(building->bulid_id);
        if (row && row->Type == 9) buildings.Add(building);
    }
    return buildings;
}

int PvPService::FightEventStatus() const {
    constexpr int kNone = -1;
    constexpr int kLeads = 1;
    constexpr int kEven = 0;
    constexpr int kTrails = 2;
    const int home = HomeK();
    if (!m_FightEventInfo || m_FightEventInfo->status != kGathering || !m_CaptureSys.contains(home)) return kNone;
    const Ptr<EventFightServer> group = GroupOf(m_FightEventInfo, home);
    if (!group) return kNone;
    const auto captured = [&](int k) {
        int64_t sum = 0;
        for (const Ptr<CaptureSysInfo>& info : CaptureSysList(k)) sum += info->col_num;
        return sum;
    };
    const int64_t own = captured(home);
    int result = kLeads;
    for (const int k : group->server_list) {
        if (k == home) continue;
        const int64_t other = captured(k);
        if (other > own) return kTrails;
        if (other == own) result = kEven;
    }
    return result;
}

int64_t PvPService::GetHowManyTimeToBeginFight(int timeago) const {
    if (!m_PVPInstanceEventInfo && !m_ServerPVPInstanceEventInfo) return -1;
    const int64_t begin =
        m_PVPInstanceEventInfo ? m_PVPInstanceEventInfo->begin_time : m_ServerPVPInstanceEventInfo->begin_time;
    const int64_t prepare =
        m_PVPInstanceEventInfo ? m_PVPInstanceEventInfo->pre_time : m_ServerPVPInstanceEventInfo->pre_time;
    if (m_PVPEvent_K != HomeK() && !(isServerPvPOpen() && m_ServerPVPInstanceEventInfo->open_k == m_PVPEvent_K)) {
        return -1;
    }
    return begin + prepare - timeago * kSecondsPerMinute - Now();
}

int64_t PvPService::GetHowManyTimeToBeginUnionEvent(int timeago) const {
    if (!m_UnionEventInfo || m_UnionEventInfo->status != kPrepare) return -1;
    const int64_t ready = ParamConfProxy::GetInstance()->GetParam<int>("monster_rise_readytime");
    return int64_t{m_UnionEventInfo->begin_time} + ready - timeago * kSecondsPerMinute - Now();
}

int64_t PvPService::GetHowManyTimeToBeginCountryBattle(int timeago) const {
    if (!m_FightEventInfo) return -1;
    return int64_t{m_FightEventInfo->begin_time} + m_FightEventInfo->pre_interval - timeago * kSecondsPerMinute - Now();
}

std::optional<List<int>> PvPService::GetQuickPath(int s) const {
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (!cloud) return std::nullopt;
    const int ring = cloud->getPvPNodeRing(s);
    if (ring == 2) return List<int>{};
    if (ring != 0 && ring != 1) return std::nullopt;
    const int length = ring == 1 ? 2 : 3;
    FindPath search;
    for (const Ptr<PVPLayoutVO>& entry : cloud->pvpEntries()) {
        if (cloud->getPvPNodeRing(entry->worldCenterIndex) != 2) continue;
        List<int> path = search.getIntPath(NodeProxy::K(), entry->worldCenterIndex, s);
        if (path.Count() == length) return path;
    }
    return std::nullopt;
}

bool PvPService::OnGalaxyCanShowSendFleetBtn(const Position& point) const {
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (!cloud || cloud->getPvPNodeRing(point.s) != 2 || m_InstanceEventList.Empty()) return false;
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()->army_info) return true;
    return !login->Home()->army_info->out_army_list.Any([&](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->target && cloud->isPvPNode(fleet->show_info->target->s);
    });
}

bool PvPService::ShipDesignCanBuildByStartShipID(int ssid) const {
    const Ptr<DesignInitialShipVO> ship = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ssid);
    const bool shared = !m_PVPInstanceEventInfo && m_ServerPVPInstanceEventInfo;
    if (m_PVPInstanceEventInfo || m_ServerPVPInstanceEventInfo) {
        const int status = shared ? m_ServerPVPInstanceEventInfo->status : m_PVPInstanceEventInfo->status;
        const int64_t end =
            shared ? int64_t{m_ServerPVPInstanceEventInfo->begin_time} + m_ServerPVPInstanceEventInfo->pre_time +
                         m_ServerPVPInstanceEventInfo->total_time + m_ServerPVPInstanceEventInfo->gift_time
                   : int64_t{m_PVPInstanceEventInfo->begin_time} + m_PVPInstanceEventInfo->pre_time +
                         m_PVPInstanceEventInfo->total_time + m_PVPInstanceEventInfo->gift_time;
        const Ptr<NodeProxy> home = NodeProxy::getProxyByK(HomeK());
        if (status == kReward && Now() < end - kDesignGrace && home) {
            const int own = LoginService::GetInstance()->UnionID();
            for (const Ptr<HingeStatus>& hinge : KeLaKenHingStatusList()) {
                if (hinge->union_id != own || !hinge->pos) continue;
                const Ptr<PVPLayoutVO> galaxy = home->getPvPlayoutVO(hinge->pos->s);
                if (!galaxy) continue;
                const Ptr<EventVO> zone = EventProxy::GetInstance()->GetEventVOByStarNodeSysName(galaxy->sysName);
                if ((shared ? zone->ServerDesignList : zone->DesignList).Contains(ssid)) return true;
            }
        }
    }
    return ship && !ship->isLock;
}

} // namespace zen
