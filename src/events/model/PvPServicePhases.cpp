// What the event screens ask of the event service: which phase each event is in, what may be claimed, and how long
// until the next fight begins.
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/ParamConfProxy.h"
#include "events/model/EventXMLManager.h"
#include "events/model/PvPService.h"
#include "events/model/PvPServiceShared.h"
#include "events/tables/EventProxy.h"
#include "map/route/FindPath.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"

namespace zen {
using namespace pvp;
namespace {

// Rank events count as open in this phase and the next one; every other status reads as closed.
constexpr int kRankRunning = 3;
constexpr int kRankClosing = 4;
/// Rank event types.
constexpr int kRanking = 1;
constexpr int kBossRanking = 2;
/// The last seconds of the reward period in which a held building no longer unlocks designs.
constexpr int64_t kDesignGrace = 5;

/// Whether a tier of that reward row, read for that kind of event, is reached and not claimed yet.
bool AnyTierToClaim(int giftId, int eventType) {
    // The kind is written on each tier before `IsCanGet` is asked, so the same reward row can
    // serve the war (0), the ranking (1) and the boss ranking (2). A missing row means nothing to
    // claim.
    const Ptr<CountryBattleAwardVO> row = CountryBattleAwardProxy::GetInstance()->FindDataVO(giftId);
    if (!row) return false;
    return row->GetAllKillAward().Any([&](const Ptr<CountryBattleAwardInfo>& tier) {
        tier->eventType = eventType;
        return tier->IsCanGet();
    });
}

bool IsOpenPhase(int status) { return status == kPrepare || status == kFight || status == kReward; }

// May be null, so callers check it before they ask for a ring.
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
// Gives -1 without a star cloud, which matches neither the core (0) nor the hub (1) in the checks
// below.
int RingOnShow(int s) {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud ? cloud->getPvPNodeRing(s) : -1;
}

} // namespace

// A server that has not answered yields an empty list, the same as one that answered with no
// systems. `FightEventStatus` therefore asks `m_CaptureSys` itself whether the home server's
// answer has come.
List<Ptr<CaptureSysInfo>> PvPService::CaptureSysList(int k) const {
    const auto found = m_CaptureSys.find(k);
    return found == m_CaptureSys.end() ? List<Ptr<CaptureSysInfo>>{} : found->second;
}

bool PvPService::isSelfPvPOpen() const { return m_PVPInstanceEventInfo && IsOpenPhase(m_PVPInstanceEventInfo->status); }

bool PvPService::isServerPvPOpen() const {
    return m_ServerPVPInstanceEventInfo && IsOpenPhase(m_ServerPVPInstanceEventInfo->status);
}

// The own server's record decides alone while it is held, even when its phase is closed; the
// shared zone is looked at only when there is no such record.
bool PvPService::isPvPOpen() const { return m_PVPInstanceEventInfo ? isSelfPvPOpen() : isServerPvPOpen(); }

bool PvPService::isPVPEventBeginFight() const {
    if (m_PVPInstanceEventInfo) return m_PVPInstanceEventInfo->status == kFight;
    return m_ServerPVPInstanceEventInfo && m_ServerPVPInstanceEventInfo->status == kFight;
}

// Unlike the PvP zones, the reward phase does not count here.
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

// Besides the time before the fight this is also true during it, since just 0, 1 and `kOver` are
// ruled out. The home server must also belong to one of the warring groups.
bool PvPService::IsSelfWillInFight() const {
    if (!m_FightEventInfo) return false;
    const int status = m_FightEventInfo->status;
    return status != 0 && status != 1 && status != kOver && GroupOf(m_FightEventInfo, HomeK());
}

bool PvPService::IsSelfInFight() const {
    return m_FightEventInfo && m_FightEventInfo->status == kFight && GroupOf(m_FightEventInfo, HomeK());
}

// The open check comes first because it also proves that `m_RankEventInfo` is held before its gift
// id is read. The boss ranking and the war below follow the same order.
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

// The login reply is checked step by step before the drop list is reached, and nothing is returned
// until it is there. Both ends are exclusive: a drop from 100 to 200 runs from 101 through 199.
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

// On a foreign star cloud the panel is offered only if the player's server takes part in the war
// or that cloud hosts the open shared zone. After that, at least one active, coming or unopened
// event is needed.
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

// Rings are read from the star cloud on show, not from the zone's own server, so the answer can
// change when the player looks at another cloud. Without an alliance it is false before any id is
// compared.
bool PvPService::isUnionOccupyShuNiu() const {
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return false;
    const int own = login->UnionID();
    const auto holdsHub = [&](const List<Ptr<HingeStatus>>& hinges) {
        return hinges.Any([&](const Ptr<HingeStatus>& hinge) {
            return hinge->union_id == own && hinge->pos && RingOnShow(hinge->pos->s) == 1;
        });
    };
    // The open check also guards the pointer: it is true only when the record is held. The same
    // holds for the shared zone in the next line.
    if (isSelfPvPOpen() && holdsHub(m_PVPInstanceEventInfo->hinge_status)) return true;
    return isServerPvPOpen() && holdsHub(m_ServerPVPInstanceEventInfo->hinge_status);
}

// The last match wins, and the shared zone is walked second. If the alliance holds the core (0) in
// the own zone and a hub (1) in the shared one, the result is 1. Hinges in other rings leave the
// value as it was.
int PvPService::getUnionOccupyPVPBuilding() const {
    int ring = -1;
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return ring;
    const int own = login->UnionID();
    const auto walk = [&](const List<Ptr<HingeStatus>>& hinges) {
        for (const Ptr<HingeStatus>& hinge : hinges) {
            if (!hinge || hinge->union_id != own || !hinge->pos) continue;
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

// When both records are held the shared zone's phase decides, whereas `isPVPEventBeginFight` goes
// by the own server's.
bool PvPService::CanSpyPVPBuilding() const {
    if (!m_PVPInstanceEventInfo && !m_ServerPVPInstanceEventInfo) return false;
    if (!m_ServerPVPInstanceEventInfo) return m_PVPInstanceEventInfo->status == kFight;
    return m_ServerPVPInstanceEventInfo->status == kFight;
}

bool PvPService::IsInTargetServerPVPK() const { return IsInTargetServerPVPK(NodeProxy::K()); }

bool PvPService::IsInTargetServerPVPK(int k) const {
    return isServerPvPOpen() && m_ServerPVPInstanceEventInfo->open_k == k;
}

// Servers without a configuration row are left out, so the list can be shorter than `k_list`.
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

// Takes the first server of the home group that is not the home server, so in a group of more than
// two the others are not reported. It is 0 when the home server is in no group.
int PvPService::GetEnemyBaseK() const {
    const int home = HomeK();
    const Ptr<EventFightServer> group = GroupOf(m_FightEventInfo, home);
    if (!group) return 0;
    return group->server_list.Find([&](int k) { return k != home; });
}

// Two servers are enemies only while the fight phase lasts and only if one group holds both;
// servers of different groups are not at war with each other.
bool PvPService::IsEnemyServer(int nServer) const {
    const int home = HomeK();
    if (nServer == home || !m_FightEventInfo || m_FightEventInfo->status != kFight) return false;
    return m_FightEventInfo->server_list.Any([&](const Ptr<EventFightServer>& group) {
        return group->server_list.Contains(home) && group->server_list.Contains(nServer);
    });
}

// A building whose row is missing is skipped, as its type cannot be known.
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

// A result exists only in the gathering phase and once the home server's captured systems have
// been received. A rival whose answer has not come counts as 0.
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
    // With 5 systems at home and rivals at 3 and 5 the result is 0, as a tie is never turned back
    // into a lead. A rival at 7 ends the loop at once with 2, whatever came before.
    for (const int k : group->server_list) {
        if (k == home) continue;
        const int64_t other = captured(k);
        if (other > own) return kTrails;
        if (other == own) result = kEven;
    }
    return result;
}

// With a begin time of 1000, 600 seconds of preparation, `timeago` 5 and the clock at 1200, this
// gives 1000 + 600 - 300 - 1200 = 100. Once that moment has passed the value is negative.
int64_t PvPService::GetHowManyTimeToBeginFight(int timeago) const {
    if (!m_PVPInstanceEventInfo && !m_ServerPVPInstanceEventInfo) return -1;
    const int64_t begin =
        m_PVPInstanceEventInfo ? m_PVPInstanceEventInfo->begin_time : m_ServerPVPInstanceEventInfo->begin_time;
    const int64_t prepare =
        m_PVPInstanceEventInfo ? m_PVPInstanceEventInfo->pre_time : m_ServerPVPInstanceEventInfo->pre_time;
    // `m_PVPEvent_K` is the server of the last event list received. The countdown is given only if
    // that is the home server or the host of the open shared zone.
    if (m_PVPEvent_K != HomeK() && !(isServerPvPOpen() && m_ServerPVPInstanceEventInfo->open_k == m_PVPEvent_K)) {
        return -1;
    }
    return begin + prepare - timeago * kSecondsPerMinute - Now();
}

// Counted only in the preparation phase. The length of that phase comes from the parameter table,
// not from the record.
int64_t PvPService::GetHowManyTimeToBeginUnionEvent(int timeago) const {
    if (!m_UnionEventInfo || m_UnionEventInfo->status != kPrepare) return -1;
    const int64_t ready = ParamConfProxy::GetInstance()->GetParam<int>("monster_rise_readytime");
    // Widening the begin time first makes the whole sum 64-bit, so a moment already past comes out
    // negative.
    return int64_t{m_UnionEventInfo->begin_time} + ready - timeago * kSecondsPerMinute - Now();
}

// The phase is not checked here, so the value goes negative once the war has begun.
int64_t PvPService::GetHowManyTimeToBeginCountryBattle(int timeago) const {
    if (!m_FightEventInfo) return -1;
    return int64_t{m_FightEventInfo->begin_time} + m_FightEventInfo->pre_interval - timeago * kSecondsPerMinute - Now();
}

// Callers must tell the two empty answers apart: an empty list means that the galaxy already lies
// in ring 2, no value means that there is no star cloud, no zone at that galaxy or no fitting
// entry.
std::optional<List<int>> PvPService::GetQuickPath(int s) const {
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (!cloud) return std::nullopt;
    const int ring = cloud->getPvPNodeRing(s);
    if (ring == 2) return List<int>{};
    if (ring != 0 && ring != 1) return std::nullopt;
    // The core lies one ring further in than a hub, so its path is one galaxy longer: 3 against 2.
    // The length must match exactly; an entry that reaches the goal by a detour is passed over and
    // the next one is tried.
    const int length = ring == 1 ? 2 : 3;
    FindPath search;
    for (const Ptr<PVPLayoutVO>& entry : cloud->pvpEntries()) {
        if (cloud->getPvPNodeRing(entry->worldCenterIndex) != 2) continue;
        List<int> path = search.getIntPath(NodeProxy::K(), entry->worldCenterIndex, s);
        if (path.Count() == length) return path;
    }
    return std::nullopt;
}

// The button shows for ring 2 galaxies as long as no fleet of the player already has a target in
// the zone. Fleets without a known target do not count, and without fleet data nothing stands
// against it.
bool PvPService::OnGalaxyCanShowSendFleetBtn(const Position& point) const {
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (!cloud || cloud->getPvPNodeRing(point.s) != 2 || m_InstanceEventList.Empty()) return false;
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()->army_info) return true;
    return !login->Home()->army_info->out_army_list.Any([&](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->target && cloud->isPvPNode(fleet->show_info->target->s);
    });
}

// A design is buildable in two ways: its own row is unlocked, or the player's alliance holds a
// galaxy whose zone grants it during the reward period. The own server's zone takes precedence
// over the shared one.
bool PvPService::ShipDesignCanBuildByStartShipID(int ssid) const {
    const Ptr<DesignInitialShipVO> ship = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ssid);
    const bool shared = !m_PVPInstanceEventInfo && m_ServerPVPInstanceEventInfo;
    if (m_PVPInstanceEventInfo || m_ServerPVPInstanceEventInfo) {
        const int status = shared ? m_ServerPVPInstanceEventInfo->status : m_PVPInstanceEventInfo->status;
        // The reward period ends after all four spans. With a begin time of 1000 and spans of 100,
        // 500 and 200 the end is 1800, and `kDesignGrace` stops the unlock at 1795.
        const int64_t end =
            shared ? int64_t{m_ServerPVPInstanceEventInfo->begin_time} + m_ServerPVPInstanceEventInfo->pre_time +
                         m_ServerPVPInstanceEventInfo->total_time + m_ServerPVPInstanceEventInfo->gift_time
                   : int64_t{m_PVPInstanceEventInfo->begin_time} + m_PVPInstanceEventInfo->pre_time +
                         m_PVPInstanceEventInfo->total_time + m_PVPInstanceEventInfo->gift_time;
        // The layout is read from the home server's star cloud, not from the one on show, so the
        // answer does not depend on where the player is looking.
        const Ptr<NodeProxy> home = NodeProxy::getProxyByK(HomeK());
        if (status == kReward && Now() < end - kDesignGrace && home) {
            const int own = LoginService::GetInstance()->UnionID();
            for (const Ptr<HingeStatus>& hinge : KeLaKenHingStatusList()) {
                if (!hinge || hinge->union_id != own || !hinge->pos) continue;
                const Ptr<PVPLayoutVO> galaxy = home->getPvPlayoutVO(hinge->pos->s);
                if (!galaxy) continue;
                const Ptr<EventVO> zone = EventProxy::GetInstance()->GetEventVOByStarNodeSysName(galaxy->sysName);
                // The shared zone grants designs from a list of its own. A hit returns before the
                // ship's row is looked at, so it overrides the lock.
                if (zone && (shared ? zone->ServerDesignList : zone->DesignList).Contains(ssid)) return true;
            }
        }
    }
    // A ship without a row cannot be built by this way.
    return ship && !ship->isLock;
}

} // namespace zen
