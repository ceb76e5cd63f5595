// The event service's answers to the server: replies and notices that replace the stored records.
#include "core/LM.h"
#include "events/model/PvPService.h"
#include "events/model/PvPServiceShared.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "rules/model/BuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"

namespace zen {
using namespace pvp;
namespace {

/// Fight notice types.
constexpr int kFightNotice = 0;
constexpr int kRankNotice = 1;

// The player's own numbers, kept apart from the server-wide record in `m_RankEventInfo`. Null when
// there is no event data.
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

// A missing record on either side counts as a difference, so the first arrival and the removal of
// a record are both changes. Two missing records differ as well, which is why some of the update
// methods return early when there is neither an old nor a new one.
template <class Record>
bool SameStatus(const Ptr<Record>& held, const Ptr<Record>& incoming) {
    return held && incoming && held->status == incoming->status;
}

} // namespace

// The server is noted before the check for the home server, because `GetHowManyTimeToBeginFight`
// needs to know whose list came last, even if it is a foreign one.
void PvPService::OnEventList(const CmdRspGetEventList& reply) {
    m_PVPEvent_K = reply.k;
    // Another server's list says nothing of the home server's repression.
    if (reply.k != HomeK()) return;
    if (!reply.instanece_event_info.Empty()) m_isRepressEnd = reply.instanece_event_info.First()->flag == 1;
    // Read second, so the shared zone's flag wins when the reply holds both kinds.
    if (!reply.instance_fight_event_list.Empty()) m_isRepressEnd = reply.instance_fight_event_list.First()->flag == 1;

    const int type = reply.type;
    if ((type == kAll || type == kSelfPvP) && !reply.instanece_event_info.Empty()) {
        // The whole list is kept for `InstanceEventList`, while only the entry with `kPvPEventID`
        // becomes the own server's zone.
        m_InstanceEventList = reply.instanece_event_info;
        for (const Ptr<InstanceEventInfo>& record : reply.instanece_event_info) {
            if (record->id == kPvPEventID) UpdateSelfPvP(record);
        }
    }
    if ((type == kAll || type == kServerPvP) && !reply.instance_fight_event_list.Empty()) {
        for (const Ptr<InstanceFightEventInfo>& record : reply.instance_fight_event_list) UpdateServerPvP(record);
    }
    // An empty world, war or rank list clears the held record. Empty zone and alliance lists are
    // skipped instead and leave the old record standing.
    if (type == kAll || type == kWorld) UpdateWorld(reply.world_event_list.GetOr(0));
    if ((type == kAll || type == kUnion) && !reply.union_event_list.Empty())
        UpdateUnion(reply.union_event_list.First());
    if (type == kAll || type == kFightKind) UpdateFight(reply.fight_event_info.GetOr(0));
    if (type == kAll || type == kRankKind) UpdateRank(reply.rank_event_info.GetOr(0));
}

void PvPService::OnEventInfo(const CmdRspGetEventInfo& reply) {
    // Other instance events are ignored, as the service holds just the one zone of the own server.
    if (reply.instance_event_list && reply.instance_event_list->id == kPvPEventID) {
        UpdateSelfPvP(reply.instance_event_list);
    }
    if (reply.instance_fight_event_list) UpdateServerPvP(reply.instance_fight_event_list);
    UpdateWorld(reply.world_event_info);
    UpdateUnion(reply.union_event_info);
    UpdateFight(reply.fight_event_info);
    UpdateRank(reply.rank_event_info);
}

// The status is compared before the old record is replaced, and the events go out after, so that
// listeners who read the getter find the new record. A change of phase raises both events, the
// status event first; the same phase raises the second one only. The other update methods keep
// this order.
void PvPService::UpdateSelfPvP(const Ptr<InstanceEventInfo>& record) {
    const bool same = SameStatus(m_PVPInstanceEventInfo, record);
    m_PVPInstanceEventInfo = record;
    if (!same) DispatchEvent(PVP_EVENT_STATUS_CHANGE);
    DispatchEvent(PVP_EVENT_CHANGE);
}

void PvPService::UpdateServerPvP(const Ptr<InstanceFightEventInfo>& record) {
    const bool same = SameStatus(m_ServerPVPInstanceEventInfo, record);
    m_ServerPVPInstanceEventInfo = record;
    if (!same) DispatchEvent(PVP_EVENT_STATUS_CHANGE);
    DispatchEvent(PVP_EVENT_CHANGE);
}

void PvPService::UpdateWorld(const Ptr<zen::WorldEventInfo>& record) {
    if (!record && !m_WorldEInfo) return;
    // The story is told apart by its main id, not by status: the status event means that another
    // story has begun or the last one is gone.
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

// Compares with the old record, sends the requests that depend on the new phase, stores the record
// and only then tells the listeners.
void PvPService::UpdateFight(const Ptr<zen::FightEventInfo>& record) {
    if (!record && !m_FightEventInfo) return;
    const bool changed = !SameStatus(m_FightEventInfo, record);
    // The star cloud is asked again only when the war has just entered the fight or ended, the
    // player is looking at it and the shown server takes part. A repeated record of the same phase
    // does not ask again.
    if (changed && record && LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene) &&
        InfluenceService::HasInstance() && (record->status == kFight || record->status == kOver)) {
        const int shown = NodeProxy::K();
        for (const Ptr<EventFightServer>& group : record->server_list) {
            if (group->server_list.Contains(shown)) InfluenceService::GetInstance()->ReqStarCloud(shown, 1);
        }
    }
    // Not tied to a change of phase: every record that arrives while the war is gathering asks
    // anew for each server of the home group.
    if (record && record->status == kGathering) {
        if (const Ptr<EventFightServer> group = GroupOf(record, HomeK())) {
            for (const int k : group->server_list) ReqGetCaptureInfo(k);
        }
    }
    // The player's points belong to one war, so they are zeroed when the war is gone or has
    // another id. A newer record of the same war keeps them.
    if (const Ptr<GameFightEventInfo> own = OwnFight(); own && (!record || own->id != record->id)) own->point = 0;
    m_FightEventInfo = record;
    // Must follow the assignment, because `IsSelfInFight` and `GetEnemyBaseK` read the stored
    // record. The flag keeps later records of the same fight from asking again.
    if (IsSelfInFight() && !m_CaptureInfoAsked) {
        m_CaptureInfoAsked = true;
        ReqGetCaptureInfo(GetEnemyBaseK());
    }
    if (changed) DispatchEvent(ON_FIGHT_EVENT_INFO_STATUS_CHANGE, record);
    DispatchEvent(ON_FIGHT_EVENT_INFO_CHANGE, record);
}

void PvPService::UpdateRank(const Ptr<zen::RankEventInfo>& record) {
    if (!record && !m_RankEventInfo) return;
    // Points and claimed tiers of another rank event must not carry over, so the whole record is
    // reset in place. Without a new record they stay.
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

// The new numbers are stored first, so a listener that reads them from the login reply sees the
// current ones.
void PvPService::OnWorldNotice(const CmdNoticeWorldEvent& notice) {
    if (const Ptr<DBGameEventInfo> events = GameEvents()) events->world_event_info = notice.world_event_info;
    DispatchEvent(ON_WORLD_EVENT_POINT_CHANGE);
}

void PvPService::OnHistory(const Ptr<CsInfo>& pCsInfo) {
    // A reply that cannot be read ends the wait as a refusal does.
    const Ptr<CmdRspGetHistoryList> reply = pCsInfo->result == 0 ? Body<CmdRspGetHistoryList>(pCsInfo) : nullptr;
    DispatchEvent(ON_WORLD_EVENT_HISTORY, reply);
}

// The reply carries the full list of claimed tiers, not the new one. The new tier is found by
// comparison with the held list, which must therefore be read before it is overwritten: with 1 and
// 2 held and 1, 2, 3 in the reply, the result is 3. If nothing is new, or no tier came, it stays
// 0.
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
    // Answers about the home server arrive here too, since the gathering phase asks for the whole
    // group. Only the enemy's buildings are handed on as the buff.
    if (reply->k == GetEnemyBaseK() && BuffService::HasInstance()) {
        BuffService::GetInstance()->SetServerFightServerBuff(reply->cap_build_list);
    }
}

// Replaces the last answer of that server alone; `FightEventStatus` adds up what is stored here.
void PvPService::OnCaptureSys(const Ptr<CmdRspGetCaputreSys>& reply) {
    m_CaptureSys[reply->k] = reply->capture_sys_info;
    DispatchEvent(ON_GET_CAPTURE_SYS, reply);
}

void PvPService::OnFightNotice(const Ptr<CmdNoticeFightEvent>& notice) {
    const Ptr<DBGameEventInfo> events = GameEvents();
    if (notice->type == kRankNotice) {
        const Ptr<GameRankEventInfo>& incoming = notice->game_rank_event_info;
        if (events) {
            // For the same rank event only the points are taken over, so the tiers already claimed
            // are kept. Another id, or a notice without a record, replaces the whole.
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

// A refusal changes nothing and raises no event. An accepted request raises the success event even
// if there is no alliance record to update.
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
    // The list in the login reply is emptied and refilled in place, and `RunningDropEvent` reads
    // it afresh on each call. No event is raised, so views see the change when they next ask.
    List<Ptr<GameDropEvent>>& drops = login->Home()->db_drop_event->game_drop_event;
    drops.Clear();
    drops.AddRange(reply->drop_event_list);
}

} // namespace zen
