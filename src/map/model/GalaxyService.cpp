#include "map/model/GalaxyService.h"

#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/PositionUtil.h"
#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"
#include "starcloud/model/NodeProxy.h"
#include "station/model/BuildingService.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace zen {
namespace {

/// Monsters come from 1 on; players' fleets and story fleets below.
constexpr int kFirstMonster = 1;
constexpr int kFirstPlayerAlliance = 10'000;
constexpr int kFirstServerFightAlliance = 10'001;
/// The galaxy that the galaxy scene shows.
int ShownGalaxy() {
    if (GalaxyCreator::currentStarNode()) return GalaxyCreator::S();
    return LoginService::GetInstance()->UserPosition()->s;
}

bool InServerFight() { return PvPService::HasInstance() && PvPService::GetInstance()->IsSelfInFight(); }

bool Alive(const ArmyShowInfo& info) { return info.from && info.target && info.hp > 0; }

/// How one kind of row in a map reply is merged into the cells. A row that holds something fills its cell's slot;
/// an empty one clears the cell.
template <class Node>
struct CellRows {
    /// False for a row that is left out, such as one of another galaxy.
    std::function<bool(const Ptr<Node>&)> keep;
    std::function<std::string(const Node&)> key;
    std::function<bool(const Node&)> holds;
    void (GalaxyMapInfoVO::*store)(const Ptr<Node>&);
    /// Announces the row while its cell still holds what it held; `fresh` when the cell was only made for it.
    std::function<void(const Ptr<Node>&, const GalaxyMapInfoVO& cell, bool fresh)> told = nullptr;
    /// Runs once the row is merged.
    std::function<void()> after = nullptr;
};

/// The station rows that make up its hit points: the core's, then every working defence system's.
struct StationHP {
    int64_t max = 0;
    int64_t regainPerMinute = 0;
};

StationHP StationRows() {
    StationHP hp;
    const auto core = StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO();
    hp.max = core->HP;
    hp.regainPerMinute = core->HPreg;
    const int defence = ParamConfProxy::GetInstance()->GetParam<int>("defense_system");
    for (const Ptr<BuildingBaseInfo>& building : BuildingService::GetInstance()->GetBuildingBaseInfoList()) {
        if (building->type != defence || (building->status != 0 && building->status != 1)) continue;
        if (const auto row = DefenseBuildingConfProxy::GetInstance()->FindDataVO(building->type)) {
            hp.max += row->HP;
            hp.regainPerMinute += row->HPR;
        }
    }
    return hp;
}

} // namespace

void GalaxyService::OnInitialize() {
    TService::OnInitialize();
    m_pArmyDictionary.Clear();
    m_pMonsterDictionary.Clear();
    m_pMapInfoDictionary.Clear();
    CellsChanged();
    m_IsInit = true;
}

void GalaxyService::OnReset() {
    ResetArmy();
    ResetMapObject();
}

uint32_t GalaxyService::reqMapInfo(int k, int s) {
    _myCityInited = false;
    return Send(CmdReqMapInfo{.k = k, .s = s}, k);
}

List<Ptr<ArmyShowInfo>> GalaxyService::armyInfoList() const {
    List<Ptr<ArmyShowInfo>> all;
    all.Reserve(m_pArmyDictionary.Count() + m_pMonsterDictionary.Count());
    EachArmy([&](const Ptr<ArmyShowInfo>& info) { all.Add(info); });
    return all;
}

Ptr<ArmyShowInfo> GalaxyService::getArmyInfoByIndex(const std::string& index) const {
    if (const auto* fleet = m_pArmyDictionary.Find(index)) return *fleet;
    return m_pMonsterDictionary.GetOr(index);
}

void GalaxyService::MakeCell(const std::string& key) {
    if (m_pMapInfoDictionary.Contains(key)) return;
    m_pMapInfoDictionary.Set(key, New<GalaxyMapInfoVO>());
    CellsChanged();
}

namespace {

/// Shared by every instance of the service, so that the revision of one is never that of another.
uint64_t g_LastCellsRevision = 0;

} // namespace

void GalaxyService::CellsChanged() { m_CellsRevision = ++g_LastCellsRevision; }

void GalaxyService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspMapInfo: return OnMapInfo(pCsInfo);
    case CmdID::RspArmyInfo:
        if (pCsInfo->result != 0) return;
        if (const auto body = BodyOf<CmdRspArmyInfo>(*pCsInfo)) return updateArmyInfo(*body);
        return Log::Error("RspArmyInfo 回包数据错误!");
    case CmdID::RspNoticeFight:
        if (pCsInfo->result != 0) return;
        if (const auto body = BodyOf<CmdRspNoticeFight>(*pCsInfo)) return updateFightInfo(body->fight_result);
        return Log::Error("RspNoticeFight 回包数据错误!");
    case CmdID::NoticeInstanceMonster:
        if (pCsInfo->result != 0) return;
        if (const auto body = BodyOf<CmdNoiticeInstanceMonster>(*pCsInfo)) return OnInstanceMonster(*body);
        return Log::Error("NoticeInstanceMonster 回包数据错误!");
    case CmdID::NoticeInstanceChange:
        if (pCsInfo->result != 0) return;
        if (const auto body = BodyOf<CmdNoticeInstanceChange>(*pCsInfo)) {
            LoginService::GetInstance()->Home()->instance_monster = body->instance_info;
            return DispatchEvent(ON_GALAXY_TASK_CHANGE);
        }
        return Log::Error("NoticeInstanceChange 回包数据错误!");
    case CmdID::RspArmyShiledChange: {
        if (pCsInfo->result != 0) return;
        const auto body = BodyOf<CmdRspArmyShiledChange>(*pCsInfo);
        if (!body || !body->armyinfo_list) return Log::Error("RspArmyShiledChange 回包数据错误!");
        return DispatchEvent(ON_SHIELD_CHANGE, body->armyinfo_list->show_info);
    }
    case CmdID::RspEventMapJoin:
        if (pCsInfo->result != 0) return;
        if (const auto body = BodyOf<CmdRspEventMapJoin>(*pCsInfo)) return OnEventMapJoin(body);
        return Log::Error("RspEventMapJoin 回包数据错误!");
    case CmdID::RspMove: return OnMove(pCsInfo);
    case CmdID::ReqBack:
        if (pCsInfo->result == 0) return;
        return DispatchEvent(ON_ARMY_BACK_FAIL, pCsInfo->result, SocketWrapper::HandlingTransaction());
    default: return;
    }
}

const HeardBy<GalaxyService> kGalaxyServiceHears{CmdID::RspMapInfo,
                                                 CmdID::RspArmyInfo,
                                                 CmdID::RspNoticeFight,
                                                 CmdID::NoticeInstanceMonster,
                                                 CmdID::NoticeInstanceChange,
                                                 CmdID::RspArmyShiledChange,
                                                 CmdID::RspEventMapJoin,
                                                 CmdID::RspMove,
                                                 CmdID::ReqBack};

void GalaxyService::OnMapInfo(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const auto reply = BodyOf<CmdRspMapInfo>(*pCsInfo);
    if (!reply) return Log::Error("RspMapInfo 回包数据错误!");
    if (reply->no_refresh_galaxy == 1) return;
    if (reply->client_push != 0) {
        m_pMapInfoDictionary.Clear();
        CellsChanged();
    }
    updateMapInfo(*reply, reply->client_push != 0);
}

void GalaxyService::updateMapInfo(const CmdRspMapInfo& info, bool isFullData) {
    const int S = ShownGalaxy();
    const int UID = LoginService::GetInstance()->UID();
    const auto inShown = [S](const auto& row) { return row->position && row->position->s == S; };
    const auto byPosition = [](const auto& row) { return PositionUtil::getStr(row.position); };
    List<std::string> touched;

    const auto merge = [&]<class Node>(const List<Ptr<Node>>& rows, const CellRows<Node>& kind) {
        for (const Ptr<Node>& row : rows) {
            if (!kind.keep(row)) continue;
            const std::string key = kind.key(*row);
            const bool fresh = !m_pMapInfoDictionary.Contains(key);
            MakeCell(key);
            if (kind.told) kind.told(row, *Ptr<GalaxyMapInfoVO>(m_pMapInfoDictionary.At(key)), fresh);
            if (kind.holds(*row)) {
                (*m_pMapInfoDictionary.At(key).*kind.store)(row);
            } else if (m_pMapInfoDictionary.Remove(key)) {
                CellsChanged();
            }
            touched.Add(key);
            if (kind.after) kind.after();
        }
    };

    const auto announceStation = [&](const Ptr<MapCityNode>& c, const GalaxyMapInfoVO& cell, bool) {
        const Ptr<MapCityNode> stored = cell.cityInfo();
        // Another player's station that stood elsewhere has moved here.
        if (c->id != 0 && stored && !PositionUtil::isTheSame(stored->position, c->position) && c->id != UID)
            DispatchEvent(ON_TELPORT_COME, c);
        // The player's own, except in the first whole reply after asking.
        if ((_myCityInited || !isFullData) && c->id == UID && c->fight_area == 0) DispatchEvent(ON_TELPORT_COME, c);
        if (c->id == UID) _myCityInited = true;
        if (c->id == 0 && stored && stored->fight_area == 0) DispatchEvent(ON_TELPORT_GO, stored);
    };
    merge(info.mapcitynode_list, CellRows<MapCityNode>{.keep = inShown,
                                                       .key = byPosition,
                                                       .holds = [](const MapCityNode& c) { return c.id != 0; },
                                                       .store = &GalaxyMapInfoVO::SetcityInfo,
                                                       .told = announceStation});

    merge(info.mapsoucenode_list, CellRows<MapSouceNode>{.keep = inShown,
                                                         .key = byPosition,
                                                         .holds = [](const MapSouceNode& n) { return n.leftnum != 0; },
                                                         .store = &GalaxyMapInfoVO::SetsourceInfo});

    List<std::string> monsters;
    for (const Ptr<ArmyShowInfo>& record : info.mapmonsternode_list) {
        if (record->from && record->target && record->from->s == record->target->s && record->from->s != S) continue;
        if (record->status == 5 && record->type == 4 && record->hp != 0) {
            Log::Warning("ignore pvp mosnters");
            continue;
        }
        updateArmyShowInfo(record, false);
        monsters.Add(record->index);
    }
    if (!monsters.Empty()) DispatchEvent(ON_BATTLE_OBJECT_ARMY_CHANGE, monsters);

    // Personal buildings are taken whatever galaxy they name.
    merge(info.build_list, CellRows<MapBuildNode>{.keep = [](const Ptr<MapBuildNode>&) { return true; },
                                                  .key = byPosition,
                                                  .holds = [](const MapBuildNode& n) { return n.id != 0; },
                                                  .store = &GalaxyMapInfoVO::SetpersonalBuildNode});

    // In a server fight the buffs are told to change, once a reply, when a fight alliance's building appears or one
    // whose status was empty gains one.
    bool buffTold = false;
    const bool inFight = InServerFight();
    const auto announceBuff = [&](const Ptr<MapUnionBuildNode>& u, const GalaxyMapInfoVO& cell, bool fresh) {
        if (buffTold || !inFight || u->union_id < kFirstServerFightAlliance || u->city_status.Empty()) return;
        const Ptr<MapUnionBuildNode>& stored = cell.unionBuildNode();
        if (!fresh && !(stored && stored->city_status.Empty())) return;
        DispatchEvent(ON_SERVER_FIGHT_BUFF_CHANGE);
        buffTold = true;
    };
    merge(info.union_build_list,
          CellRows<MapUnionBuildNode>{.keep = inShown,
                                      .key = byPosition,
                                      .holds = [](const MapUnionBuildNode& u) { return u.union_id != 0; },
                                      .store = &GalaxyMapInfoVO::SetunionBuildNode,
                                      .told = announceBuff});

    List<Ptr<MapCenterNode>> centre;
    if (info.mapcenternode) centre.Add(info.mapcenternode);
    merge(centre, CellRows<MapCenterNode>{.keep = inShown,
                                          .key = byPosition,
                                          .holds = [](const MapCenterNode&) { return true; },
                                          .store = &GalaxyMapInfoVO::SetmiracleNode});

    // Each fight area is told with every cell merged so far.
    const auto inShownArea = [&](const Ptr<MapFightAreaNode>& area) {
        const int areaS = area->pos ? area->pos->s : 0;
        if (areaS != S) Log::Warning("my S is {}  but get fightarea  from S {}", S, areaS);
        return areaS == S;
    };
    merge(info.map_fight_list,
          CellRows<MapFightAreaNode>{
              .keep = inShownArea,
              .key = [](const MapFightAreaNode& area) { return PositionUtil::getStrForFightArea(area.pos); },
              .holds = [](const MapFightAreaNode& area) { return area.inst != 0; },
              .store = &GalaxyMapInfoVO::SetmapFightAreaNode,
              .after = [&] { DispatchEvent(ON_FIGHT_NODE_CHANGE, touched); }});

    DispatchEvent(ON_MAP_INFO_CHANGE, touched);
}

void GalaxyService::updateArmyShowInfo(const Ptr<ArmyShowInfo>& info, bool dispatchevent) {
    const std::string& index = info->index;
    if (Alive(*info)) {
        // Where the record is held, found once: each loss of a fight hands a new record to a hundred fleets.
        Ptr<ArmyShowInfo>* held = m_pArmyDictionary.Find(index);
        if (!held) held = m_pMonsterDictionary.Find(index);
        if (held && *held) {
            *held = info;
        } else if (info->ani_param >= kFirstMonster) {
            m_pMonsterDictionary.Set(index, info);
        } else {
            m_pArmyDictionary.Set(index, info);
        }
        DispatchEvent(ON_ADD_ARMY_IN_BATTLEFILED, info);
    } else {
        if (getArmyInfoByIndex(index)) DispatchEvent(REMOVE_ARMY, info);
        removeArmyInfo(index);
    }
    if (dispatchevent) DispatchEvent(ON_BATTLE_OBJECT_ARMY_CHANGE, List<std::string>{index});
}

void GalaxyService::removeArmyInfo(const std::string& index) {
    if (!m_pArmyDictionary.Remove(index)) m_pMonsterDictionary.Remove(index);
}

void GalaxyService::updateArmy(const Ptr<ArmyShowInfo>& info) {
    if (m_pArmyDictionary.Contains(info->index)) {
        m_pArmyDictionary.Set(info->index, info);
    } else if (m_pMonsterDictionary.Contains(info->index)) {
        m_pMonsterDictionary.Set(info->index, info);
    }
}

void GalaxyService::updateArmyInfo(const CmdRspArmyInfo& info) {
    if (info.total_flag == 1) m_pArmyDictionary.Clear();
    List<std::string> changed;
    for (const Ptr<ArmyShowInfo>& record : info.armyinfo_list) {
        updateArmyShowInfo(record, false);
        changed.Add(record->index);
    }
    DispatchEvent(ON_BATTLE_OBJECT_ARMY_CHANGE, changed);
}

void GalaxyService::updateFightInfo(const Ptr<FightResult>& info) {
    DispatchEvent(ON_FIGHT_CHANGE, info);
    if (!info) return;
    // A galaxy shows hundreds of fleets and fifty fights, and a notice names two or three fleets of one fight.
    const auto eachNamed = [&](const auto& take) {
        for (const Ptr<FightArmyResult>& each : info->army_result) {
            if (each && each->show_info) take(each->show_info->index);
        }
        for (const Ptr<FightTargetInfo>& pair : info->target_info) {
            if (!pair) continue;
            if (const Ptr<FightNode>& defence = pair->defence_node) {
                take(defence->army_index);
                take(defence->monster_index);
            }
            if (pair->attack_node) take(pair->attack_node->army_index);
        }
    };
    const bool buildings = info->map_center_node || !info->map_union_build_node.Empty() || !info->map_city_node.Empty();

    // A notice of one fight reaches its bar and its two or three fleets: the lists take the room the last notice's
    // left (a notice that a handler's call brings in meanwhile finds none, and makes its own).
    std::vector<int64_t> bars = std::exchange(m_SpareBars, {});
    std::vector<int64_t> named = std::exchange(m_SpareNamed, {});
    bars.clear();
    named.clear();
    for (auto [at, end] = m_WatchedAreas.equal_range(info->fight_area); at != end; ++at) bars.push_back(at->second);
    eachNamed([&](const std::string& index) {
        for (auto [at, end] = m_FleetTickets.equal_range(index); at != end; ++at)
            (at->second.bar ? bars : named).push_back(at->second.ticket);
    });
    if (buildings) {
        for (const auto& [ticket, listener] : m_FightListeners) {
            if (listener.building || listener.bar) (listener.bar ? bars : named).push_back(ticket);
        }
    }
    TellFightListeners(bars, info);
    TellFightListeners(named, info);
    m_SpareBars = std::move(bars);
    m_SpareNamed = std::move(named);
}

void GalaxyService::TellFightListeners(std::vector<int64_t>& tickets, const Ptr<FightResult>& info) {
    std::ranges::sort(tickets);
    tickets.erase(std::ranges::unique(tickets).begin(), tickets.end());
    for (const int64_t ticket : tickets) {
        // A handler may end another's listening, or its own.
        const auto found = m_FightListeners.find(ticket);
        if (found == m_FightListeners.end()) continue;
        const FightHandler handler = found->second.handler;
        handler(info);
    }
}

namespace {

/// Shared by every instance of the service, so that a ticket of one never ends a listener of the next.
int64_t g_LastFightTicket = 0;

} // namespace

int64_t GalaxyService::ListenToFleetFights(const FightHandler& handler) {
    const int64_t ticket = ++g_LastFightTicket;
    m_FightListeners.emplace(ticket, FightListener{.handler = handler});
    return ticket;
}

int64_t GalaxyService::ListenToBuildingFights(const FightHandler& handler) {
    const int64_t ticket = ++g_LastFightTicket;
    m_FightListeners.emplace(ticket, FightListener{.handler = handler, .building = true});
    return ticket;
}

int64_t GalaxyService::ListenToAreaFights(const FightHandler& handler) {
    const int64_t ticket = ++g_LastFightTicket;
    m_FightListeners.emplace(ticket, FightListener{.handler = handler, .bar = true});
    return ticket;
}

namespace {

/// Erases the first entry under `key` that `is` picks.
template <class Map, class Key, class Pick>
void EraseFirst(Map& map, const Key& key, const Pick& is) {
    for (auto [at, end] = map.equal_range(key); at != end; ++at) {
        if (!is(at->second)) continue;
        map.erase(at);
        return;
    }
}

} // namespace

void GalaxyService::UnwatchFightArea(int64_t ticket, FightListener& bar) {
    EraseFirst(m_WatchedAreas, bar.area, [ticket](int64_t each) { return each == ticket; });
    for (const std::string& fleet : bar.fleets) {
        EraseFirst(m_FleetTickets, fleet,
                   [ticket](const FleetTicket& each) { return each.bar && each.ticket == ticket; });
    }
    bar.area = 0;
    bar.fleets.Clear();
}

void GalaxyService::SetFightAreaWatch(int64_t ticket, uint64_t area, const List<std::string>& fleets) {
    const auto found = m_FightListeners.find(ticket);
    if (found == m_FightListeners.end() || !found->second.bar) return;
    FightListener& bar = found->second;
    if (bar.area == area && bar.fleets == fleets) return;
    UnwatchFightArea(ticket, bar);
    bar.area = area;
    bar.fleets = fleets;
    m_WatchedAreas.emplace(area, ticket);
    for (const std::string& fleet : fleets) m_FleetTickets.emplace(fleet, FleetTicket{.ticket = ticket, .bar = true});
}

void GalaxyService::SetFightFleetIndex(int64_t ticket, const std::string* index) {
    const auto found = m_FightListeners.find(ticket);
    if (found == m_FightListeners.end()) return;
    std::optional<std::string>& fleet = found->second.fleet;
    if (index ? fleet == *index : !fleet) return;
    if (fleet) {
        EraseFirst(m_FleetTickets, *fleet,
                   [ticket](const FleetTicket& each) { return !each.bar && each.ticket == ticket; });
    }
    fleet.reset();
    if (!index) return;
    fleet = *index;
    m_FleetTickets.emplace(*index, FleetTicket{.ticket = ticket});
}

void GalaxyService::StopListeningToFights(int64_t ticket) {
    SetFightFleetIndex(ticket, nullptr);
    if (const auto found = m_FightListeners.find(ticket); found != m_FightListeners.end() && found->second.bar)
        UnwatchFightArea(ticket, found->second);
    m_FightListeners.erase(ticket);
}

void GalaxyService::OnInstanceMonster(const CmdNoiticeInstanceMonster& notice) {
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home->instance_monster) home->instance_monster = New<DBInstance>();
    List<Ptr<ArmyInfo>>& held = home->instance_monster->monster_node_list;
    CmdRspArmyInfo list;
    for (const Ptr<ArmyInfo>& monster : notice.monster_node_list) {
        const Ptr<ArmyShowInfo>& show = monster->show_info;
        if (!show) continue;
        const bool alive = Alive(*show);
        const int at =
            held.FindIndex([&](const Ptr<ArmyInfo>& m) { return m->show_info && m->show_info->index == show->index; });
        if (at >= 0) {
            if (alive) {
                held[at] = monster;
            } else {
                held.RemoveAt(at);
            }
        } else if (alive) {
            held.Add(monster);
        }
        list.armyinfo_list.Add(show);
    }
    updateArmyInfo(list);
    DispatchEvent(ON_TASK_MONSTER_CHANGE, New<CmdNoiticeInstanceMonster>(notice));
}

void GalaxyService::ResetArmy() {
    m_pArmyDictionary.Clear();
    m_pMonsterDictionary.Clear();
}

void GalaxyService::ResetMapObject() {
    m_pMapInfoDictionary.Clear();
    CellsChanged();
}

void GalaxyService::OnOtherPlayerTelport(const Ptr<MapCityNode>& info, bool isAppear) {
    Log::Info("{} transter {}", PositionUtil::getStr(info->position), isAppear);
    DispatchEvent(isAppear ? ON_TELPORT_COME : ON_TELPORT_GO, info);
}

int GalaxyService::GetUnionType(int nUnionID, int unionID) {
    if (nUnionID >= 9000 && nUnionID <= 9999) return 1;
    if (nUnionID == 8999) return unionID != 0 ? 2 : 0;
    if (nUnionID >= kFirstPlayerAlliance) return -1;
    return 0;
}

int64_t GalaxyService::CurrentSelfStationHP() const {
    const auto hp = static_cast<int64_t>(LoginService::GetInstance()->BaseInfo()->hp);
    if (m_RecoveredHP <= 0) return hp;
    return std::min(hp + m_RecoveredHP, std::max(hp, StationRows().max));
}

bool GalaxyService::GetCurrentLevelStationHPMax() const {
    return static_cast<int64_t>(LoginService::GetInstance()->BaseInfo()->hp) >= StationRows().max;
}

float GalaxyService::totalHpRegain() const { return static_cast<float>(StationRows().regainPerMinute) / 60.0f; }

} // namespace zen
