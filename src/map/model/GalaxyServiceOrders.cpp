// The galaxy service's orders: sending fleets out and back, joining event maps, and moving the station, with the
// replies to them.

#include "base/Log.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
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
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The merge_flag values that OnMove takes as a change of server, beside a reply that spends
// kServerMoveItem. OnMove also tells the two apart: 1 can set IsServerBoomJump, 2 marks the
// player's return mission.
constexpr int kServerMoves[] = {1, 2};

// Gives k:s:x:y for the log, so k 3, s 120, x 4, y -2 reads 3:120:4:-2. A null position is written
// as a word, so an order without a start or target can still be logged.
std::string KsXY(const Ptr<Position>& p) { return p ? fmt::format("{}:{}:{}:{}", p->k, p->s, p->x, p->y) : "null"; }

// Drops the event when there is no analytics manager, so reporting never creates one and callers
// need no check of their own.
void Analytics(std::string_view event, const AnalyticsParams& params = {}) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, params);
}

// Null when no proxy answers for the K on show, so callers test it before use.
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

/// The galaxy of a new station place becomes the one on show.
void ShowGalaxyOf(int k, int s) {
    // With no proxy for k, the galaxy on show stays as it was.
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
    if (cloud) GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(s));
}

} // namespace

// Fleet orders.

uint32_t GalaxyService::reqArmyAction(const List<Ptr<ArmyDesc>>& troops, int uid, const Ptr<Position>& from,
                                      const Ptr<Position>& to, int type, int heroInstID, const List<int>& sysList,
                                      const std::string& targetArmyIndex, int param, int armyInstID,
                                      const Ptr<Position>& referPos, bool bIsTeleport) {
    // The checks run from refusal to question: no ships and an alliance at war on the road end the
    // order, and only then is the player asked about monsters. Nothing is sent before all three
    // are passed.
    if (troops.Empty()) {
        Alert::Show(nullptr, LM::GetText("com@CantArmyActionWithoutShip"));
        return 0;
    }
    if (IsUnionBattleInRoad(sysList)) {
        Alert::Show(nullptr, LM::GetText("com@BattleUnionInRoadTips"));
        return 0;
    }
    if (IsMonsterInRoad(sysList)) {
        // The answer comes after this call has returned, so the lambda holds copies of the
        // arguments rather than the caller's references. The caller gets 0 at once, and the
        // transaction of an order confirmed later is not handed back to it.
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

// Builds the order and sends it without looking at the road or the ships. reqArmyAction makes
// those checks first, so a caller that comes straight here must have made them itself.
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
    // Type 1000 travels as 3 in the fleet's record, while the tests further down still see the
    // type as it was given.
    army->show_info = New<ArmyShowInfo>(ArmyShowInfo{.id = uid,
                                                     .type = type == kRuinCollect ? kCollect : type,
                                                     .from = from,
                                                     .target = to,
                                                     .inst_id = armyInstID,
                                                     .param = param,
                                                     .target_army = targetArmyIndex});
    if (referPos) army->show_info->refer_pos = referPos;
    // The heading is worked out from the route and the two true positions, so it has to come after
    // they are filled in.
    army->show_info->dir = getRotateY(*army);

    // Stays 0 when the fleet has no record yet. It goes into the analytics events only, not into
    // the order.
    int64_t myPower = 0;
    if (const auto own = ArmyService::GetInstance()->GetArmyShowInfo(armyInstID)) myPower = own->power;
    // An order with instance id 0 moves the home record's army_inst on by one at sending, without
    // waiting for the reply. The order itself still carries 0.
    if (armyInstID == 0) ++LoginService::GetInstance()->Home()->army_info->army_inst;
    Log::Info("Req army action {} {} {} {}", KsXY(from), KsXY(to), army->show_info->dir, targetArmyIndex);

    // There is a cell only where something stands, so null is normal here and just leaves out the
    // station and building events.
    const Ptr<GalaxyMapInfoVO> cell = m_pMapInfoDictionary.GetOr(PositionUtil::getStr(to));
    if (type == 2 && cell && cell->cityInfo()) {
        Analytics("attack_station", {{"enemeyLevel", cell->cityInfo()->level},
                                     {"enemeyPower", cell->cityInfo()->fight_power},
                                     {"myPower", myPower}});
    }
    if (type == 2 && cell && cell->unionBuildNode() && cell->unionBuildNode()->position) {
        const Ptr<MapUnionBuildNode>& building = cell->unionBuildNode();
        // A building at 0:0 within its galaxy is reported as the building itself, one at any other
        // place as its defences.
        const bool atCentre = building->position->x == 0 && building->position->y == 0;
        Analytics(atCentre ? "attack_building" : "attack_defends",
                  {{"myPower", myPower}, {"buildingID", building->build_id}});
    }
    // The index may name a fleet that is no longer held here. The order still goes out, and the
    // events report 0 for the target's power.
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

// Looks for a system on the route whose owner is in the alliance's fight list with type 1. The
// first system counts too, unlike in IsMonsterInRoad. A route of fewer than two systems has no
// road, and that check also makes route[0] valid below. Without influence data, or when the route
// starts in a PvP node, the answer is false.
bool GalaxyService::IsUnionBattleInRoad(const List<int>& route) const {
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (!login->HasUnion() || !alliance || route.Count() < 2) return false;
    const auto influence = InfluenceService::Existing();
    if (!influence || alliance->fight_list.Empty()) return false;
    if (const auto cloud = ShownCloud(); cloud && cloud->isPvPNode(route[0])) return false;
    for (const int s : route) {
        const Ptr<MapSysInfo> owner = influence->GetMapSysInfo(HexNameAndIndexUtil::getNameByIndex(s).value_or(""));
        // A system with no known owner record cannot match, so it is passed over rather than
        // ending the search.
        if (!owner) continue;
        if (alliance->fight_list.Any(
                [&](const Ptr<FightInfo>& f) { return f->type == 1 && f->union_id == owner->union_id; }))
            return true;
    }
    return false;
}

// True when a system after the first is owned by an id from 1 to 8998. If the player's own system
// is owned by an id from 1 to 9999, the answer is false whatever lies on the road. So with a home
// owner of 0, a route whose second system belongs to 8998 gives true, and one where it belongs to
// 8999 does not.
bool GalaxyService::IsMonsterInRoad(const List<int>& route) const {
    const auto influence = InfluenceService::Existing();
    if (route.Count() < 2 || !influence) return false;
    if (const auto home = influence->GetMapSysInfo(LoginService::GetInstance()->UserPosition()->s);
        home && home->union_id >= 1 && home->union_id <= 9999)
        return false;
    if (const auto cloud = ShownCloud(); cloud && cloud->isPvPNode(route[0])) return false;
    // Starts at 1 because the fleet already stands in the first system.
    for (int i = 1; i < route.Count(); ++i) {
        const Ptr<MapSysInfo> owner = influence->GetMapSysInfo(route[i]);
        if (owner && owner->union_id >= 1 && owner->union_id <= 8998) return true;
    }
    return false;
}

// With two or more systems on the route, the heading is that of the last leg, from the last system
// but one to the last. Otherwise it runs from the true start to the true target inside the galaxy.
// If a node of the last leg is not found, the result is 0; the positions are not tried instead.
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
    // The angle is measured from +z towards +x, hence dx comes first. dx 1, dz 0 gives 90; dx -1,
    // dz 0 gives -90, which becomes 270.
    double degrees = std::atan2(double{dx}, double{dz}) * 180.0 / std::numbers::pi;
    if (degrees < 0) degrees += 360;
    // The fraction is cut off. A tiny negative angle can round to exactly 360 once 360 is added,
    // and the remainder turns that into 0.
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
    // Outside both galaxy scenes the reply also takes the player to the event's galaxy, provided
    // its node is found. The node is set before the scene is loaded. The event is sent in every
    // case, even when no scene is loaded.
    const std::string& scene = LevelNameEnum::ActiveSceneName();
    if (scene != LevelNameEnum::_GalaxyScene && scene != LevelNameEnum::_GalaxySceneMini) {
        const auto cloud = ShownCloud();
        if (cloud && cloud->getNodeOrPVPNode(reply->s)) {
            GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(reply->s));
            ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
        }
    }
    DispatchEvent(ON_JOIN_EVENT_MAP, reply);
}

// Station moves.

uint32_t GalaxyService::reqTelport(const Ptr<Position>& target, int unionMoveFlag, bool isZhuanFu) {
    // The only refusal made here is for a station in combat. The power limits and the cooldown
    // offered further down are not tested, so callers ask for them beforehand.
    const auto login = LoginService::GetInstance();
    if (login->Home()->army_info->city_army_fight_army != 0) {
        Alert::Show(nullptr, LM::GetText("com@CantTeleportWhenInCombat"));
        return 0;
    }
    // The start is a copy, so the request does not share the login service's own position object.
    CmdReqMove request{.target_position = target,
                       .from_position = New<Position>(*login->UserPosition()),
                       .union_move_flag = unionMoveFlag,
                       .item_id = isZhuanFu ? kServerMoveItem : 0};
    // At most one event is sent, and the first case that fits wins: a server move, an alliance
    // move, a target with s 0, then the rest. The outer check spares the owner lookup when nobody
    // would receive the result.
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
                // An unowned system is tested for first, so it gives 0 even if the player's own
                // alliance id is 0 as well. The system judged is the one on show.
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

// Each path ends in ON_TELPORT_FAIL or ON_TELPORT_SUCESS. Success is sent last, so its handlers
// already find the new position, cooldown and home server in place.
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
    // The old place must be read before SetUserPosition below replaces it; the later steps compare
    // against it.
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
    // A move to another k that is not a server move clears rob_times, while a server move that
    // lands in the protected zone sets it to 3. Any other move leaves the count alone.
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
        // The call runs later, so it takes newK by value and looks the influence service up again,
        // as it may be gone by then.
        DelayCall::Call({this,
                         [newK](const Value&) {
                             if (const auto service = InfluenceService::Existing()) service->ReqStarCloud(newK, 1);
                             Log::Info("Retive starcloud data because of rspMove");
                         }},
                        1);
    }
    login->SetUserPosition(reply->target_position);
    if (reply->source_change_info) HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    // CityTransmissionFixedCDLeftTime counts the wait from these two values.
    login->BaseInfo()->move_time = reply->move_time;
    login->BaseInfo()->move_cool_down = reply->move_cool_down;
    if (reply->item_id != 0) ItemService::GetInstance()->SetUserItemCount(reply->item_id, reply->item_num);

    if (reply->union_move_flag == 3) {
        IsBeMovedBtnShow = false;
        ShowGalaxyOf(newK, newS);
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
        DispatchEvent(ON_BE_MOVE);
    }
    // The later call matters only if the station stood in the protected zone. Then, unless the
    // galaxy on show is within radar, the service is reset first and the two events follow with
    // empty lists, so their handlers run against the reset state.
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
        // A move out of the tutorial galaxy does not set the notice.
        if (reply->merge_flag == 1 && oldS != kNewPlayerGalaxy) IsServerBoomJump = true;
        if (reply->merge_flag == 2 && home->player_return_mission) home->player_return_mission->have_change_cloud = 1;
        // Reads BaseK back from the login service, so it has to follow SetBaseK above.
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
    // Uses Existing, so asking for the cooldown does not create the login service. Before login
    // the answer is 0.
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return 0;
    return login->BaseInfo()->move_cool_down;
}

int64_t GalaxyService::CityTransmissionFixedCDLeftTime() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return 0;
    // Counted against server time. A move at 1000 with a cooldown of 600 leaves 400 at 1200; at
    // 1700 the sum is -100, which is returned as 0.
    const int64_t left = int64_t{login->BaseInfo()->move_time} + CityTransmissionFixedCD() - login->ServerTimeInt64();
    return std::max<int64_t>(0, left);
}

// Open to a player of level 3 or lower without an alliance who holds the transport item, and only
// towards the server on show, which must accept newcomers and differ from the home server.
bool GalaxyService::CanZhuanfu() const {
    const auto login = LoginService::GetInstance();
    if (login->HasUnion() || login->BaseInfo()->level > 3) return false;
    const auto server = ServerConfProxy::GetInstance()->FindDataVO(NodeProxy::K());
    if (!server || !server->CanJumpIn) return false;
    const List<Ptr<ItemVO>> items = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(
        ParamConfProxy::GetInstance()->GetParam<int>("noob_transport"));
    // Only the first item listed for the function is counted, and the empty check has to come
    // before items[0] is read.
    if (items.Empty() || ItemService::GetInstance()->GetUserItemCountByID(items[0]->ID) < 1) return false;
    return NodeProxy::K() != login->BaseK();
}

} // namespace zen
