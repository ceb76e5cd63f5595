#include "map/model/GalaxyService.h"

#include "base/Log.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "events/model/PvPService.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/PositionUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/InstanceEventService.h"
#include "radar/model/RadarService.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProtectZoneBuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/BuildingService.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

#include <cmath>
#include <numbers>

namespace zen {
namespace {

/// Monsters come from 1 on; players' fleets and story fleets below.
constexpr int kFirstMonster = 1;
constexpr int kFirstPlayerAlliance = 10'000;
constexpr int kFirstServerFightAlliance = 10'001;
constexpr int kServerMoves[] = {1, 2};

/// The galaxy that the galaxy scene shows.
int ShownGalaxy() {
    if (GalaxyCreator::currentStarNode()) return GalaxyCreator::S();
    return LoginService::GetInstance()->UserPosition()->s;
}

bool InServerFight() { return PvPService::HasInstance() && PvPService::GetInstance()->IsSelfInFight(); }

bool Alive(const ArmyShowInfo& info) { return info.from && info.target && info.hp > 0; }

std::string KsXY(const Ptr<Position>& p) { return p ? fmt::format("{}:{}:{}:{}", p->k, p->s, p->x, p->y) : "null"; }

void Analytics(std::string_view event, const AnalyticsParams& params = {}) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, params);
}

Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

/// The galaxy of a new station place becomes the one on show.
void ShowGalaxyOf(int k, int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
    if (cloud) GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(s));
}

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
    List<Ptr<ArmyShowInfo>> all = m_pArmyDictionary.Values();
    all.AddRange(m_pMonsterDictionary.Values());
    return all;
}

Ptr<ArmyShowInfo> GalaxyService::getArmyInfoByIndex(const std::string& index) const {
    if (const auto* fleet = m_pArmyDictionary.Find(index)) return *fleet;
    return m_pMonsterDictionary.GetOr(index);
}

void GalaxyService::MakeCell(const std::string& key) {
    if (!m_pMapInfoDictionary.Contains(key)) m_pMapInfoDictionary.Set(key, New<GalaxyMapInfoVO>());
}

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
    default: return;
    }
}

void GalaxyService::OnMapInfo(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const auto reply = BodyOf<CmdRspMapInfo>(*pCsInfo);
    if (!reply) return Log::Error("RspMapInfo 回包数据错误!");
    if (reply->no_refresh_galaxy == 1) return;
    if (reply->client_push != 0) m_pMapInfoDictionary.Clear();
    updateMapInfo(*reply, reply->client_push != 0);
}

void GalaxyService::updateMapInfo(const CmdRspMapInfo& info, bool isFullData) {
    const int S = ShownGalaxy();
    const int UID = LoginService::GetInstance()->UID();
    List<std::string> touched;

    for (const Ptr<MapCityNode>& c : info.mapcitynode_list) {
        if (!c->position || c->position->s != S) continue;
        const std::string key = PositionUtil::getStr(c->position);
        if (const Ptr<GalaxyMapInfoVO>* cell = m_pMapInfoDictionary.Find(key)) {
            const Ptr<MapCityNode>& stored = (*cell)->cityInfo();
            if (c->id != 0 && stored && !PositionUtil::isTheSame(stored->position, c->position) && c->id != UID)
                DispatchEvent(ON_TELPORT_COME, c);
        } else {
            MakeCell(key);
        }
        if ((_myCityInited || !isFullData) && c->id == UID && c->fight_area == 0) DispatchEvent(ON_TELPORT_COME, c);
        if (c->id == UID) _myCityInited = true;
        if (c->id != 0) {
            m_pMapInfoDictionary.At(key)->SetcityInfo(c);
        } else {
            const Ptr<MapCityNode> stored = m_pMapInfoDictionary.At(key)->cityInfo();
            if (stored && stored->fight_area == 0) DispatchEvent(ON_TELPORT_GO, stored);
            m_pMapInfoDictionary.Remove(key);
        }
        touched.Add(key);
    }

    for (const Ptr<MapSouceNode>& node : info.mapsoucenode_list) {
        if (!node->position || node->position->s != S) continue;
        const std::string key = PositionUtil::getStr(node->position);
        MakeCell(key);
        if (node->leftnum != 0) {
            m_pMapInfoDictionary.At(key)->SetsourceInfo(node);
        } else {
            m_pMapInfoDictionary.Remove(key);
        }
        touched.Add(key);
    }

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

    for (const Ptr<MapBuildNode>& node : info.build_list) {
        const std::string key = PositionUtil::getStr(node->position);
        MakeCell(key);
        if (node->id != 0) {
            m_pMapInfoDictionary.At(key)->SetpersonalBuildNode(node);
        } else {
            m_pMapInfoDictionary.Remove(key);
        }
        touched.Add(key);
    }

    bool buffTold = false;
    const bool inFight = InServerFight();
    for (const Ptr<MapUnionBuildNode>& u : info.union_build_list) {
        if (!u->position || u->position->s != S) continue;
        const std::string key = PositionUtil::getStr(u->position);
        const bool qualifies = inFight && u->union_id >= kFirstServerFightAlliance && !u->city_status.Empty();
        if (!m_pMapInfoDictionary.Contains(key)) {
            MakeCell(key);
            if (qualifies && !buffTold) {
                DispatchEvent(ON_SERVER_FIGHT_BUFF_CHANGE);
                buffTold = true;
            }
        }
        const Ptr<MapUnionBuildNode>& stored = m_pMapInfoDictionary.At(key)->unionBuildNode();
        if (qualifies && stored && stored->city_status.Empty() && !buffTold) {
            DispatchEvent(ON_SERVER_FIGHT_BUFF_CHANGE);
            buffTold = true;
        }
        if (u->union_id != 0) {
            m_pMapInfoDictionary.At(key)->SetunionBuildNode(u);
        } else {
            m_pMapInfoDictionary.Remove(key);
        }
        touched.Add(key);
    }

    if (const Ptr<MapCenterNode>& centre = info.mapcenternode; centre && centre->position && centre->position->s == S) {
        const std::string key = PositionUtil::getStr(centre->position);
        MakeCell(key);
        m_pMapInfoDictionary.At(key)->SetmiracleNode(centre);
        touched.Add(key);
    }

    for (const Ptr<MapFightAreaNode>& area : info.map_fight_list) {
        const int areaS = area->pos ? area->pos->s : 0;
        if (areaS != S) {
            Log::Warning("my S is {}  but get fightarea  from S {}", S, areaS);
            continue;
        }
        const std::string key = PositionUtil::getStrForFightArea(area->pos);
        MakeCell(key);
        if (area->inst != 0) {
            m_pMapInfoDictionary.At(key)->SetmapFightAreaNode(area);
        } else {
            m_pMapInfoDictionary.Remove(key);
        }
        touched.Add(key);
        DispatchEvent(ON_FIGHT_NODE_CHANGE, touched);
    }

    DispatchEvent(ON_MAP_INFO_CHANGE, touched);
}

void GalaxyService::updateArmyShowInfo(const Ptr<ArmyShowInfo>& info, bool dispatchevent) {
    const std::string& index = info->index;
    if (Alive(*info)) {
        if (getArmyInfoByIndex(index)) {
            updateArmy(info);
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

void GalaxyService::updateFightInfo(const Ptr<FightResult>& info) { DispatchEvent(ON_FIGHT_CHANGE, info); }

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

void GalaxyService::ResetMapObject() { m_pMapInfoDictionary.Clear(); }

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
    return static_cast<int64_t>(LoginService::GetInstance()->BaseInfo()->hp) + m_RecoveredHP;
}

bool GalaxyService::GetCurrentLevelStationHPMax() const {
    return static_cast<int64_t>(LoginService::GetInstance()->BaseInfo()->hp) >= StationRows().max;
}

float GalaxyService::totalHpRegain() const { return static_cast<float>(StationRows().regainPerMinute) / 60.0f; }

// Fleet orders.

uint32_t GalaxyService::reqArmyAction(const List<Ptr<ArmyDesc>>& troops, int uid, const Ptr<Position>& from,
                                      const Ptr<Position>& to, int type, int heroInstID, const List<int>& sysList,
                                      const std::string& targetArmyIndex, int param, int armyInstID,
                                      const Ptr<Position>& referPos, bool bIsTeleport) {
    if (troops.Empty()) {
        Alert::Show(nullptr, LM::GetText("com@CantArmyActionWithoutShip"));
        return 0;
    }
    if (IsUnionBattleInRoad(sysList)) {
        Alert::Show(nullptr, LM::GetText("com@BattleUnionInRoadTips"));
        return 0;
    }
    if (IsMonsterInRoad(sysList)) {
        Alert::Show(LM::GetText("com@monsterInRoad"),
                    {this,
                     [=, this](const Value&) {
                         confrimReqArmyAction(troops, uid, from, to, type, heroInstID, sysList, targetArmyIndex, param,
                                              armyInstID, referPos, false);
                     }},
                    nullptr);
        return 0;
    }
    return confrimReqArmyAction(troops, uid, from, to, type, heroInstID, sysList, targetArmyIndex, param, armyInstID,
                                referPos, bIsTeleport);
}

uint32_t GalaxyService::confrimReqArmyAction(const List<Ptr<ArmyDesc>>& troops, int uid, const Ptr<Position>& from,
                                             const Ptr<Position>& to, int type, int heroInstID,
                                             const List<int>& sysList, const std::string& targetArmyIndex, int param,
                                             int armyInstID, const Ptr<Position>& referPos, bool bIsTeleport) {
    constexpr int kRuinCollect = 1000;
    constexpr int kCollect = 3;
    const auto army = New<ArmyInfo>();
    army->army_desc = troops;
    army->sys_id_list = sysList;
    army->hero_inst_id = heroInstID;
    army->true_from = from;
    army->true_target = to;
    army->show_info = New<ArmyShowInfo>(ArmyShowInfo{.id = uid,
                                                     .type = type == kRuinCollect ? kCollect : type,
                                                     .from = from,
                                                     .target = to,
                                                     .inst_id = armyInstID,
                                                     .param = param,
                                                     .target_army = targetArmyIndex});
    if (referPos) army->show_info->refer_pos = referPos;
    army->show_info->dir = getRotateY(*army);

    int64_t myPower = 0;
    if (const auto own = ArmyService::GetInstance()->GetArmyShowInfo(armyInstID)) myPower = own->power;
    if (armyInstID == 0) ++LoginService::GetInstance()->Home()->army_info->army_inst;
    Log::Info("Req army action {} {} {} {}", KsXY(from), KsXY(to), army->show_info->dir, targetArmyIndex);

    const Ptr<GalaxyMapInfoVO> cell = m_pMapInfoDictionary.GetOr(PositionUtil::getStr(to));
    if (type == 2 && cell && cell->cityInfo()) {
        Analytics("attack_station", {{"enemeyLevel", cell->cityInfo()->level},
                                     {"enemeyPower", cell->cityInfo()->fight_power},
                                     {"myPower", myPower}});
    }
    if (type == 2 && cell && cell->unionBuildNode() && cell->unionBuildNode()->position) {
        const Ptr<MapUnionBuildNode>& building = cell->unionBuildNode();
        const bool atCentre = building->position->x == 0 && building->position->y == 0;
        Analytics(atCentre ? "attack_building" : "attack_defends",
                  {{"myPower", myPower}, {"buildingID", building->build_id}});
    }
    const Ptr<ArmyShowInfo> target = targetArmyIndex.empty() ? nullptr : getArmyInfoByIndex(targetArmyIndex);
    if (type == 12 && !targetArmyIndex.empty()) {
        Analytics("attack_monster", {{"enemeyPower", target ? target->power : 0},
                                     {"myPower", myPower},
                                     {"monsterID", target ? target->ani_param : 0}});
    }
    if (type == 2 && !targetArmyIndex.empty())
        Analytics("attack_fleet", {{"enemeyPower", target ? target->power : 0}, {"myPower", myPower}});
    if (type == 5) Analytics("move_fleet");

    switch (type) {
    case 3: SoundManager::PlaySound(&SoundManager::m_WorkShipCollect_Voice); break;
    case 12: SoundManager::PlaySound(&SoundManager::m_FleetAttack_Voice); break;
    case 13: SoundManager::PlaySound(&SoundManager::m_FleetScan_Voice); break;
    case 17:
    case 18: SoundManager::PlaySound(&SoundManager::m_WorkShipBuild_Voice); break;
    case 19: SoundManager::PlaySound(&SoundManager::m_WorkShipRepair_Voice); break;
    default: break;
    }
    return Send(CmdReqArmyAction{
        .taget_position = to, .from_position = from, .army_info = army, .move_flag = bIsTeleport ? 1 : 0});
}

bool GalaxyService::IsUnionBattleInRoad(const List<int>& route) const {
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (!login->HasUnion() || !alliance || route.Count() < 2) return false;
    const auto influence = InfluenceService::Existing();
    if (!influence || alliance->fight_list.Empty()) return false;
    if (const auto cloud = ShownCloud(); cloud && cloud->isPvPNode(route[0])) return false;
    for (const int s : route) {
        const Ptr<MapSysInfo> owner = influence->GetMapSysInfo(HexNameAndIndexUtil::getNameByIndex(s).value_or(""));
        if (!owner) continue;
        if (alliance->fight_list.Any(
                [&](const Ptr<FightInfo>& f) { return f->type == 1 && f->union_id == owner->union_id; }))
            return true;
    }
    return false;
}

bool GalaxyService::IsMonsterInRoad(const List<int>& route) const {
    const auto influence = InfluenceService::Existing();
    if (route.Count() < 2 || !influence) return false;
    if (const auto home = influence->GetMapSysInfo(LoginService::GetInstance()->UserPosition()->s);
        home && home->union_id >= 1 && home->union_id <= 9999)
        return false;
    if (const auto cloud = ShownCloud(); cloud && cloud->isPvPNode(route[0])) return false;
    for (int i = 1; i < route.Count(); ++i) {
        const Ptr<MapSysInfo> owner = influence->GetMapSysInfo(route[i]);
        if (owner && owner->union_id >= 1 && owner->union_id <= 8998) return true;
    }
    return false;
}

int GalaxyService::getRotateY(const ArmyInfo& info) {
    float dx = 0;
    float dz = 0;
    const auto cloud = ShownCloud();
    const List<int>& route = info.sys_id_list;
    if (route.Count() > 1 && cloud) {
        const Ptr<StarNode> a = cloud->getNodeAnyWay(route[route.Count() - 2]);
        const Ptr<StarNode> b = cloud->getNodeAnyWay(route.Last());
        if (a && b) {
            dx = b->x - a->x;
            dz = b->z - a->z;
        }
    } else if (info.true_from && info.true_target) {
        dx = info.true_target->x - info.true_from->x;
        dz = info.true_target->y - info.true_from->y;
    }
    if (dx == 0 && dz == 0) return 0;
    double degrees = std::atan2(double{dx}, double{dz}) * 180.0 / std::numbers::pi;
    if (degrees < 0) degrees += 360;
    return static_cast<int>(degrees) % 360;
}

uint32_t GalaxyService::reqArmyBack(int armyInst, const List<int>& route) {
    InstanceEventService::GetInstance()->SetReqBackNum(armyInst);
    return Send(CmdReqBack{.inst_id = armyInst, .sys_id_list = route});
}

uint32_t GalaxyService::reqEventMapJoin(int evID, int s, int instid) {
    Analytics("fracture_send_fleet");
    return Send(CmdReqEventMapJoin{.event_id = evID, .s = s, .army_inst_id = instid});
}

void GalaxyService::OnEventMapJoin(const Ptr<CmdRspEventMapJoin>& reply) {
    const std::string& scene = LevelNameEnum::ActiveSceneName();
    if (scene != LevelNameEnum::_GalaxyScene && scene != LevelNameEnum::_GalaxySceneMini) {
        const auto cloud = ShownCloud();
        if (cloud && cloud->getNodeOrPVPNode(reply->s)) {
            // TODO(startup): ThroughLoading preScene = "StarCloudScene"
            GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(reply->s));
            ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
        }
    }
    DispatchEvent(ON_JOIN_EVENT_MAP, reply);
}

// Station moves.

uint32_t GalaxyService::reqTelport(const Ptr<Position>& target, int unionMoveFlag, bool isZhuanFu) {
    const auto login = LoginService::GetInstance();
    if (login->Home()->army_info->city_army_fight_army != 0) {
        Alert::Show(nullptr, LM::GetText("com@CantTeleportWhenInCombat"));
        return 0;
    }
    CmdReqMove request{.target_position = target,
                       .from_position = New<Position>(*login->UserPosition()),
                       .union_move_flag = unionMoveFlag,
                       .item_id = isZhuanFu ? kServerMoveItem : 0};
    if (AnalyticsManager::HasInstance()) {
        if (isZhuanFu) {
            Analytics("jump_server", {{"param", target->k}});
        } else if (unionMoveFlag == 1) {
            Analytics("jump_alliance");
        } else if (target->s == 0) {
            Analytics("jump_newbie");
        } else if (const auto influence = InfluenceService::Existing()) {
            const Ptr<StarNode> node = GalaxyCreator::currentStarNode();
            if (const auto shown = node ? influence->GetMapSysInfo(node->name()) : nullptr) {
                const int owner = InfluenceService::GetMapUnionID(shown);
                const int code = owner == 0 ? 0 : owner == login->UnionID() ? 1 : 2;
                Analytics("jump_standard", {{"param", code}});
            }
        }
    }
    SoundManager::PlaySound(&SoundManager::m_StationJump_Voice);
    return Send(std::move(request));
}

uint32_t GalaxyService::ReqAdvanceMove() {
    RequireInit();
    return Send(CmdReqAdvanceMove{});
}

uint32_t GalaxyService::ReqMergeForceBack() { return Send(CmdReqMergeForceBack{}); }

void GalaxyService::OnMove(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) {
        Log::Warning("RspMove 回包数据错误!");
        // A refused move is a failed one: the menus that wait for it must hear so.
        return DispatchEvent(ON_TELPORT_FAIL);
    }
    const auto reply = BodyOf<CmdRspMove>(*pCsInfo);
    if (!reply || !reply->target_position) return DispatchEvent(ON_TELPORT_FAIL);
    const auto login = LoginService::GetInstance();
    const Ptr<CUserData>& home = login->Home();
    const int oldK = login->UserPosition()->k;
    const int oldS = login->UserPosition()->s;
    const int newK = reply->target_position->k;
    const int newS = reply->target_position->s;
    const bool serverMove = reply->merge_flag == kServerMoves[0] || reply->merge_flag == kServerMoves[1] ||
                            reply->item_id == kServerMoveItem;
    const auto influence = InfluenceService::Existing();
    const auto tellProtectZone = [] {
        if (const auto buffs = ProtectZoneBuffService::Existing()) buffs->ChangeServerSetTickit();
    };
    if (!serverMove && newK != oldK && home->protect_info) {
        home->protect_info->rob_times = 0;
        tellProtectZone();
    }
    if (serverMove && influence && influence->isInProtectZone(newS) && home->protect_info) {
        home->protect_info->rob_times = 3;
        tellProtectZone();
    }
    if (login->IsInTutoGalaxy()) DispatchEvent(ON_TUTO_JUMP);
    const bool leftProtectZone = influence && influence->isInProtectZone(oldS);
    if (leftProtectZone) {
        DelayCall::Call({this,
                         [newK](const Value&) {
                             if (const auto service = InfluenceService::Existing()) service->ReqStarCloud(newK, 1);
                             Log::Info("Retive starcloud data because of rspMove");
                         }},
                        1);
    }
    login->SetUserPosition(reply->target_position);
    if (reply->source_change_info) HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    login->BaseInfo()->move_time = reply->move_time;
    login->BaseInfo()->move_cool_down = reply->move_cool_down;
    if (reply->item_id != 0) ItemService::GetInstance()->SetUserItemCount(reply->item_id, reply->item_num);

    if (reply->union_move_flag == 3) {
        IsBeMovedBtnShow = false;
        ShowGalaxyOf(newK, newS);
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
        DispatchEvent(ON_BE_MOVE);
    }
    if (reply->union_move_flag == 2) {
        IsBeMovedBtnShow = true;
        DispatchEvent(ON_BE_MOVE);
        DelayCall::Call({this,
                         [this, leftProtectZone](const Value&) {
                             if (!leftProtectZone) return;
                             const auto shown = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
                             if (RadarService::GetInstance()->IsInRadar(shown)) return;
                             Reset();
                             DispatchEvent(ON_MAP_INFO_CHANGE, List<std::string>{});
                             DispatchEvent(ON_BATTLE_OBJECT_ARMY_CHANGE, List<std::string>{});
                         }},
                        1);
    }
    Log::Info("OnMove - {} Change BaseK : {}", newK, serverMove);
    if (serverMove) {
        // The event state asks for the new server's events itself once the home server has changed.
        login->SetBaseK(newK);
        Configuration::SetServer(newK);
        ShowGalaxyOf(newK, newS);
        if (reply->merge_flag == 1 && oldS != kNewPlayerGalaxy) IsServerBoomJump = true;
        if (reply->merge_flag == 2 && home->player_return_mission) home->player_return_mission->have_change_cloud = 1;
        NodeProxy::SetK(login->BaseK());
        ThroughLoading::LoadScene(newS == kNewPlayerGalaxy ? LevelNameEnum::StationScene
                                                           : LevelNameEnum::StarCloudScene);
    }
    DispatchEvent(ON_TELPORT_SUCESS);
}

int64_t GalaxyService::HowManyPowerCanReqMove() const {
    return ParamConfProxy::GetInstance()->GetParam<int64_t>("jump_power");
}

int64_t GalaxyService::HowManyPowerCanReqMoveOtherUnion() const {
    return ParamConfProxy::GetInstance()->GetParam<int64_t>("other_alliance_power");
}

int64_t GalaxyService::HowManyPowerCanReqMoveToPressZone() const {
    return ParamConfProxy::GetInstance()->GetParam<int64_t>("contested_zone_power");
}

int64_t GalaxyService::CityTransmissionFixedCD() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return 0;
    return login->BaseInfo()->move_cool_down;
}

int64_t GalaxyService::CityTransmissionFixedCDLeftTime() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return 0;
    const int64_t left = int64_t{login->BaseInfo()->move_time} + CityTransmissionFixedCD() - login->ServerTimeInt64();
    return std::max<int64_t>(0, left);
}

bool GalaxyService::CanZhuanfu() const {
    const auto login = LoginService::GetInstance();
    if (login->HasUnion() || login->BaseInfo()->level > 3) return false;
    const auto server = ServerConfProxy::GetInstance()->FindDataVO(NodeProxy::K());
    if (!server || !server->CanJumpIn) return false;
    const List<Ptr<ItemVO>> items = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(
        ParamConfProxy::GetInstance()->GetParam<int>("noob_transport"));
    if (items.Empty() || ItemService::GetInstance()->GetUserItemCountByID(items[0]->ID) < 1) return false;
    return NodeProxy::K() != login->BaseK();
}

} // namespace zen
