/*
 * Keeps the player's instance records in step with the server and feeds the shown instance galaxy
 * from them. A message passes from OnSeverMsg to its handler, which merges it into the stored
 * instance, and then an Update method rebuilds what the galaxy scene needs. Armies and cells go on
 * to GalaxyService after a short delay, while the event dictionaries keep the table rows whose
 * events may still fire. Handlers store first, refresh second and dispatch their change event
 * last, so listeners find the new state. The Update methods do nothing unless an instance galaxy
 * is on screen.
 */
#include "pve/model/InstanceEventService.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Log.h"
#include "core/DelayCall.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "net/HeardCommands.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/views/InstanceSpecialDialogView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

// Armies with this status are left out of the shown galaxy by isArmyInGalaxy.
constexpr int kRetreating = 6;
// An army with this status has its begin_time cleared before it is handed over.
constexpr int kWaiting = 10;
// A building with this status gets an extra city status entry in UpdateBuilding.
constexpr int kCaptured = 3;

/// The galaxy the galaxy scene shows, when it is an instance galaxy.
std::optional<int> ShownInstanceGalaxy() {
    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) return std::nullopt;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const int s = GalaxyCreator::S();
    if (GalaxyCreator::currentStarNode() && cloud && cloud->isInstanceNode(s)) return s;
    return std::nullopt;
}

// The instance the mission scene is on, or null before login or when the player has no record of
// it. Callers test for null.
Ptr<PveInstance> CurrentInstance() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return nullptr;
    return InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
}

// Looks among all the player's instances, not just the current one, so a message for another
// instance is still stored. An unknown id gives null, and the handlers then skip the merge.
Ptr<PveInstance> InstanceByID(int id) {
    return InstanceMissionService::GetInstance()->PveInstance()->pve_ins_list.FindBy(&PveInstance::id, id);
}

/// Whether any event of the object may still fire: it records no step, or its step is not yet recorded.
bool HasOpenEvent(const InstanceEventGalaxyObjectBaseVO& row) {
    return row.InstanceEventVOList().Any([](const Ptr<InstanceEventVO>& event) {
        return event->TutoID == 0 || !InstanceMissionStepUtil::HasStep(event->TutoID);
    });
}

// Two missing positions do not count as the same spot, so entries without a position are not
// merged with each other.
bool SameSpot(const Ptr<Position>& a, const Ptr<Position>& b) {
    return a && b && a->s == b->s && a->x == b->x && a->y == b->y;
}

// The lambda holds the message, which keeps it alive until the call comes. GalaxyService is looked
// up only then, since it may have gone in the meantime.
void HandArmiesOver(const Ptr<CmdRspArmyInfo>& info) {
    DelayCall::Call(
        [info](const Value&) {
            if (GalaxyService::HasInstance()) GalaxyService::GetInstance()->updateArmyInfo(*info);
        },
        0.1f);
}

// Waits longer than the armies do, 0.8 against 0.1, so of two lists queued together the armies are
// due first.
void HandCellsOver(const Ptr<CmdRspMapInfo>& info) {
    DelayCall::Call(
        [info](const Value&) {
            if (GalaxyService::HasInstance()) GalaxyService::GetInstance()->updateMapInfo(*info, false);
        },
        0.8f);
}

} // namespace

void InstanceEventService::OnInitialize() {
    TService::OnInitialize();
    InstanceEventManager::GetInstance();
    m_IsInit = true;
}

void InstanceEventService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // Does what all the commands have in common: a non-zero result is dropped, and a message
    // without a readable body is logged and dropped. The message type is given by hand, while Arg
    // follows from the handler. Handlers that take a reference get the message itself; the others
    // get the pointer, because they pass it on with their event.
    const auto handle = [&]<class Msg, class Arg>(void (InstanceEventService::*handler)(Arg)) {
        if (pCsInfo->result != 0) return;
        const Ptr<Msg> msg = BodyOf<Msg>(*pCsInfo);
        if (!msg) return Log::Error("InstanceEventService - {} 回包数据错误", int(pCsInfo->cmd));
        if constexpr (std::is_same_v<Arg, const Msg&>) {
            (this->*handler)(*msg);
        } else {
            (this->*handler)(msg);
        }
    };
    switch (pCsInfo->cmd) {
    case CmdID::RspPveSource: return handle.operator()<CmdRspPveSource>(&InstanceEventService::OnSource);
    case CmdID::RspPveFleet: return handle.operator()<CmdRspPveFleet>(&InstanceEventService::OnFleet);
    case CmdID::UpdatePveBuild: return handle.operator()<CmdUpdatePveBuild>(&InstanceEventService::OnBuildings);
    case CmdID::UpdatePvePlanet: return handle.operator()<CmdUpdatePvePlanet>(&InstanceEventService::OnPlanets);
    case CmdID::UpdatePveOnceBuild: return handle.operator()<CmdUpdatePveOnceBuild>(&InstanceEventService::OnOnceBuild);
    case CmdID::UpdatePveOncePlanet:
        return handle.operator()<CmdUpdatePveOncePlanet>(&InstanceEventService::OnOncePlanet);
    default: return;
    }
}

// Lists the same commands as the switch in OnSeverMsg; keep the two in step when one is added.
const HeardBy<InstanceEventService> kInstanceEventServiceHears{CmdID::RspPveSource,       CmdID::RspPveFleet,
                                                               CmdID::UpdatePveBuild,     CmdID::UpdatePvePlanet,
                                                               CmdID::UpdatePveOnceBuild, CmdID::UpdatePveOncePlanet};

// Merges by position: a resource at a known spot updates the stored entry, and one at a new spot
// is added. Entries that the message does not mention stay as they are.
void InstanceEventService::OnSource(const CmdRspPveSource& msg) {
    if (const Ptr<PveInstance> instance = InstanceByID(msg.instance_id)) {
        for (const Ptr<PveResource>& entry : msg.pve_resource) {
            const Ptr<Position> at = entry->pve_source ? entry->pve_source->position : nullptr;
            const Ptr<PveResource> stored = instance->pve_resource.Find([&](const Ptr<PveResource>& known) {
                return known->pve_source && SameSpot(known->pve_source->position, at);
            });
            if (!stored) {
                instance->pve_resource.Add(entry);
                continue;
            }
            // The stored entry is kept and only its fields change, so pointers to it elsewhere
            // stay valid.
            stored->instance_mine_id = entry->instance_mine_id;
            stored->pve_source = entry->pve_source;
            // A node that comes back with type 0 has nothing left to gather, whatever amount the
            // message carries.
            if (stored->pve_source && stored->pve_source->type == 0) stored->pve_source->leftnum = 0;
        }
    }
    UpdateSource();
    DispatchEvent(PVE_SOURCE_CHANGE);
}

// Merges fleets by the index of their show info, and reports deaths and disappearances along the
// way. Fleets without show info cannot be matched and are skipped.
void InstanceEventService::OnFleet(const CmdRspPveFleet& msg) {
    if (const Ptr<PveInstance> instance = InstanceByID(msg.instance_id)) {
        for (const Ptr<PveMonsterFleet>& entry : msg.pve_monster_fleet) {
            const Ptr<ArmyShowInfo> show = entry->army_info ? entry->army_info->show_info : nullptr;
            if (!show) continue;
            Log::Info("pve fleet {} hp {} row {}", show->index, show->hp, entry->instance_fleet_id);
            if (show->hp == 0) DispatchEvent(ON_PVE_MONSTER_DEAD, show->index);
            // Stands after the hp test, so a fleet that vanishes with hp left raises only the
            // disappear event, and one with hp 0 raises both. The hp is cleared before the entry
            // is stored, so the record and the army list both show it as gone.
            if (show->from && show->from->k == 0) {
                DispatchEvent(ON_PVE_MONSTER_DISAPPEAR, show->index);
                show->hp = 0;
            }
            const Ptr<PveMonsterFleet> known = instance->pve_army_info.Find([&](const Ptr<PveMonsterFleet>& fleet) {
                return fleet->army_info && fleet->army_info->show_info &&
                       fleet->army_info->show_info->index == show->index;
            });
            if (!known) {
                instance->pve_army_info.Add(entry);
            } else {
                // The row id is taken over too, as a later message may give the same fleet another
                // row.
                known->instance_fleet_id = entry->instance_fleet_id;
                known->army_info = entry->army_info;
            }
        }
    }
    // Passes the message on, so that only its fleets are refreshed and not the whole galaxy.
    UpdateMonster(msg);
}

void InstanceEventService::OnBuildings(const CmdUpdatePveBuild& msg) {
    if (const Ptr<PveInstance> instance = InstanceByID(msg.pve_ins_id)) instance->pve_build_list = msg.pve_build_list;
    UpdateBuilding();
    // The null message tells listeners that the whole list changed; OnOnceBuild sends its message
    // with the same event.
    DispatchEvent(PVE_BULIDING_CHANGE, Ptr<CmdUpdatePveOnceBuild>());
}

void InstanceEventService::OnPlanets(const CmdUpdatePvePlanet& msg) {
    if (const Ptr<PveInstance> instance = InstanceByID(msg.pve_ins_id)) {
        instance->pve_planet_list = msg.pve_planet_list;
        for (const Ptr<PvePlanet>& planet : msg.pve_planet_list)
            Log::Info("pve planet {} {} status {}", planet->s, planet->index, planet->status);
    }
    UpdateStar();
    DispatchEvent(PVE_STAR_CHANGE);
}

// Applies a change to one building, found by its position. Type 0 adds it, 1 replaces it and 2
// gives it up; types 1 and 2 do nothing when the position is unknown.
void InstanceEventService::OnOnceBuild(const Ptr<CmdUpdatePveOnceBuild>& msg) {
    const Ptr<PveInstance> instance = InstanceByID(msg->pve_ins_id);
    Log::Info("pve building update type {}", msg->type);
    if (instance && msg->pve_build) {
        const int at = instance->pve_build_list.FindIndex(
            [&](const Ptr<PveBuild>& known) { return IsEquals(known->pos, msg->pve_build->pos); });
        switch (msg->type) {
        case 0: instance->pve_build_list.Add(msg->pve_build); break;
        case 1:
            if (at >= 0) instance->pve_build_list[at] = msg->pve_build;
            break;
        case 2:
            // The building stays in the list with union_id 0 for now. UpdateBuilding can then
            // still send its cell once with no owner, after which CheckRemoveData drops it.
            // Removing it here would leave the map without word of the change.
            if (at >= 0) {
                DispatchEvent(PVE_BULIDING_EFF_DEL, msg->type);
                instance->pve_build_list[at]->union_id = 0;
            }
            break;
        default: break;
        }
    }
    UpdateBuilding();
    DispatchEvent(PVE_BULIDING_CHANGE, msg);
}

// Applies a change to one planet, found by galaxy and index. Unlike a building, a removed planet
// leaves the list at once, since UpdateStar sends no cells to the map.
void InstanceEventService::OnOncePlanet(const Ptr<CmdUpdatePveOncePlanet>& msg) {
    const Ptr<PveInstance> instance = InstanceByID(msg->pve_ins_id);
    Log::Info("pve planet update type {}", msg->type);
    if (instance && msg->pve_planet) {
        const int at = instance->pve_planet_list.FindIndex([&](const Ptr<PvePlanet>& known) {
            return known->s == msg->pve_planet->s && known->index == msg->pve_planet->index;
        });
        if (msg->type == 0) instance->pve_planet_list.Add(msg->pve_planet);
        if (msg->type == 1 && at >= 0) instance->pve_planet_list[at] = msg->pve_planet;
        if (msg->type == 2 && at >= 0) instance->pve_planet_list.RemoveAt(at);
    }
    UpdateStar();
    // The event for the single planet carries the message; the general one after it carries
    // nothing and is the same one that OnPlanets sends.
    DispatchEvent(PVE_ONE_STAR_CHANGE, msg);
    DispatchEvent(PVE_STAR_CHANGE);
}

// Adds one monster fleet to the outgoing list if it belongs in the shown galaxy, and notes its
// event row. Both versions of UpdateMonster go through here.
void InstanceEventService::AddMonster(const Ptr<PveMonsterFleet>& fleet, CmdRspArmyInfo& info) {
    if (!fleet->army_info || !isArmyInGalaxy(*fleet->army_info)) return;
    const Ptr<ArmyShowInfo>& show = fleet->army_info->show_info;
    // The outgoing list shares this show info with the stored fleet, so the stored begin_time is
    // cleared as well.
    if (show->status == kWaiting) show->begin_time = 0;
    info.armyinfo_list.Add(show);
    const Ptr<InstanceEventFleetVO> row =
        InstanceEventFleetProxy::GetInstance()->GetDataVOByID(fleet->instance_fleet_id);
    if (HasOpenEvent(*row)) InstanceMonsterEventDic.Set(show->index, row);
}

// Rebuilds the whole army list of the shown galaxy, monsters and the player's own armies alike,
// and sends it with total_flag 1. The own armies have to be in it because the list stands for
// everything in the galaxy.
void InstanceEventService::UpdateMonster() {
    if (!ShownInstanceGalaxy()) return;
    InstanceMonsterEventDic = {};
    const auto info = Share(CmdRspArmyInfo{.total_flag = 1});
    if (const Ptr<PveInstance> instance = CurrentInstance()) {
        for (const Ptr<PveMonsterFleet>& fleet : instance->pve_army_info) AddMonster(fleet, *info);
    }
    if (const Ptr<DBArmyDesc>& own = LoginService::GetInstance()->Home()->army_info) {
        const auto addOwn = [&](const Ptr<ArmyInfo>& army) {
            if (!army || !isArmyInGalaxy(*army)) return;
            if (army->show_info->status == kWaiting) army->show_info->begin_time = 0;
            info->armyinfo_list.Add(army->show_info);
        };
        for (const Ptr<ArmyInfo>& army : own->out_army_list) addOwn(army);
        // Gathering armies are kept in a list of their own, wrapped in a source record, and pass
        // the same filter.
        for (const Ptr<OutArmySourceInfo>& gathering : own->out_source_army_list) addOwn(gathering->army_info);
    }
    HandArmiesOver(info);
}

// Sends just the fleets of one message, with total_flag 0. The dictionary is not emptied here,
// since the fleets that the message leaves out keep their rows.
void InstanceEventService::UpdateMonster(const CmdRspPveFleet& msg) {
    if (msg.instance_id != InstanceMission::InstanceID() || !ShownInstanceGalaxy()) return;
    const auto info = Share(CmdRspArmyInfo{.total_flag = 0});
    for (const Ptr<PveMonsterFleet>& fleet : msg.pve_monster_fleet) AddMonster(fleet, *info);
    HandArmiesOver(info);
}

bool InstanceEventService::isArmyInGalaxy(const ArmyInfo& army) const {
    const Ptr<ArmyShowInfo>& show = army.show_info;
    const std::optional<int> shown = ShownInstanceGalaxy();
    if (!show || !show->from || !show->target || show->status == kRetreating || !shown) return false;
    // A fleet whose start has k 0 has vanished. It passes only if GalaxyService still lists it, so
    // that its last state can reach the map; a fleet the map does not know is not sent.
    if (show->from->k == 0) {
        return GalaxyService::HasInstance() &&
               GalaxyService::GetInstance()->armyInfoList().Any(
                   [&](const Ptr<ArmyShowInfo>& known) { return known->index == show->index; });
    }
    // The target decides, not the start. With galaxy 12 shown, a fleet going from 11 to 12 belongs
    // here, and one leaving 12 for 13 does not.
    if (show->target->k != NodeProxy::K() || show->target->s != *shown) return false;
    return true; // parked in the galaxy, or on its way in
}

// Builds the resource cells and their event rows for the shown galaxy. The dictionary is emptied
// before the instance is looked up, so no old rows remain when there is none.
void InstanceEventService::UpdateSource() {
    const std::optional<int> shown = ShownInstanceGalaxy();
    if (!shown) return;
    InstanceSourceEventDic = {};
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return;
    const auto info = New<CmdRspMapInfo>();
    for (const Ptr<PveResource>& resource : instance->pve_resource) {
        const Ptr<MapSouceNode>& node = resource->pve_source;
        if (!node || !node->position || node->position->s != *shown) continue;
        const Ptr<InstanceEventResourceVO> row =
            InstanceEventResourceProxy::GetInstance()->GetDataVOByID(resource->instance_mine_id);
        // The key is the position as text, so a reader must build it with PositionUtil::getStr as
        // well.
        if (HasOpenEvent(*row)) InstanceSourceEventDic.Set(PositionUtil::getStr(node->position), row);
        info->mapsoucenode_list.Add(Share(MapSouceNode{.position = node->position,
                                                       .type = node->type,
                                                       .status = node->status,
                                                       .id = node->id,
                                                       .armyinst = node->armyinst,
                                                       .leftnum = node->leftnum,
                                                       .begintime = node->begintime,
                                                       .getspeed = node->getspeed,
                                                       .from_monster_id = node->from_monster_id,
                                                       .union_id = node->union_id}));
    }
    HandCellsOver(info);
}

// Builds the building cells and event rows for the shown galaxy, then drops the buildings without
// an owner. That order matters: the cell of a building just given up has to be in the list before
// its record goes.
void InstanceEventService::UpdateBuilding() {
    const std::optional<int> shown = ShownInstanceGalaxy();
    if (!shown) return;
    InstanceBuildingEventDic = {};
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return;
    const auto info = New<CmdRspMapInfo>();
    for (const Ptr<PveBuild>& building : instance->pve_build_list) {
        if (!building->pos || building->pos->s != *shown) continue;
        // Two tables are in play: building->id names the event row, and build_id names the kind of
        // building, which supplies the maximum hp and shield below. A build_id of 0 has no event
        // row looked up.
        if (building->build_id != 0) {
            const Ptr<InstanceEventBuildingVO> row =
                InstanceEventBuildingProxy::GetInstance()->GetDataVOByID(building->id);
            if (HasOpenEvent(*row)) InstanceBuildingEventDic.Set(PositionUtil::getStr(building->pos), row);
        }
        const Ptr<SpaceBuildingVO> kind = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
        const auto node = Share(MapUnionBuildNode{.position = building->pos,
                                                  .union_id = building->union_id,
                                                  .status = building->status,
                                                  .hp = building->hp,
                                                  .max_hp = kind->HP,
                                                  .build_id = building->build_id,
                                                  .fight_area = int64_t(building->fight_area),
                                                  .shiled = building->shiled,
                                                  .max_shiled = kind->ShieldPoint});
        if (building->status == kCaptured) {
            // The cell has no field for these values here, so col_union travels as the type of a
            // city status and BaseK as its end time.
            node->city_status.Add(Share(MapCityStatus{.type = building->col_union,
                                                      .end_time = uint32_t(LoginService::GetInstance()->BaseK())}));
        }
        info->union_build_list.Add(node);
    }
    CheckRemoveData();
    HandCellsOver(info);
}

// Rebuilds only the event rows of the stars; unlike its siblings it hands nothing to
// GalaxyService.
void InstanceEventService::UpdateStar() {
    const std::optional<int> shown = ShownInstanceGalaxy();
    if (!shown) return;
    InstanceStarEventDic = {};
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return;
    for (const Ptr<PvePlanet>& planet : instance->pve_planet_list) {
        if (planet->s != *shown) continue;
        const Ptr<InstanceEventStarVO> row = InstanceEventStarproxy::GetInstance()->GetDataVOByID(planet->id);
        // The row is found by the planet's id but stored under its index. The index is enough as a
        // key, because planets of other galaxies were skipped above.
        if (HasOpenEvent(*row)) InstanceStarEventDic.Set(planet->index, row);
    }
}

// Keeps the buildings that have an owner. A union_id of 0 is what OnOnceBuild sets on a building
// that is given up.
void InstanceEventService::CheckRemoveData() {
    if (const Ptr<PveInstance> instance = CurrentInstance()) {
        instance->pve_build_list =
            instance->pve_build_list.Where([](const Ptr<PveBuild>& building) { return building->union_id != 0; });
    }
}

void InstanceEventService::SetReqBackNum(int) {
    const std::optional<int> shown = ShownInstanceGalaxy();
    if (!shown || !FleetManageService::HasInstance()) return;
    for (const Ptr<ArmyInfo>& fleet : FleetManageService::GetInstance()->getFleetList()) {
        const Ptr<ArmyShowInfo>& show = fleet ? fleet->show_info : nullptr;
        // Counts fleets that both start and end in the shown galaxy. With galaxy 12 shown, a fleet
        // going from 12 to 12 counts, and one from 11 to 12 does not.
        if (show && show->from && show->target && show->target->s == show->from->s && show->target->s == *shown)
            ++ReqBackNum;
    }
}

// Tells whether a value has reached an event's threshold. ChangeType picks the amount: 0 is the
// rise, 1 the fall and -1 the current value itself; others do not match. ValueType 1 compares that
// amount directly, and any other compares its share of MaxValue in ten-thousandths. A fall from
// 1000 to 700 with a maximum of 1000 gives 300 * 10000 / 1000 = 3000, which meets a ParamValue of
// 3000 but not 3001.
bool InstanceEventService::ValueChangeToTarget(int ValueType, int64_t ChangeType, int64_t OldValue, int64_t CurValue,
                                               int64_t MaxValue, int64_t ParamValue) {
    int64_t amount = 0;
    switch (ChangeType) {
    case 0: amount = CurValue - OldValue; break;
    case 1: amount = OldValue - CurValue; break;
    case -1: amount = CurValue; break;
    default: return false;
    }
    if (ValueType == 1) return amount >= ParamValue;
    // Without a maximum there is no share to compute, so the threshold counts as not reached.
    if (MaxValue == 0) return false;
    return double(amount) * 10000.0 / double(MaxValue) >= double(ParamValue);
}

// Searches the current instance only, and skips fleets without show info. Null means there is no
// instance or no such fleet.
Ptr<PveMonsterFleet> InstanceEventService::GetPveMonsterFleetByShowInfoIndex(std::string_view index) const {
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return nullptr;
    return instance->pve_army_info.Find([&](const Ptr<PveMonsterFleet>& fleet) {
        return fleet->army_info && fleet->army_info->show_info && fleet->army_info->show_info->index == index;
    });
}

Ptr<PvePlanet> InstanceEventService::GetPvePlanetBySAndIndex(int s, int ind) const {
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return nullptr;
    return instance->pve_planet_list.Find(
        [&](const Ptr<PvePlanet>& planet) { return planet->s == s && planet->index == ind; });
}

// Reads what the last UpdateStar left, so it finds only stars of that galaxy that had an event
// still open at the time.
Ptr<InstanceEventStarVO> InstanceEventService::GetCurrentGalaxyInstanceEventStarVOByIndex(int ind) const {
    return InstanceStarEventDic.GetOr(ind);
}

void InstanceEventService::OnOpenAUI(int uiid) { DispatchEvent(ON_OPEN_UI, uiid); }

// Opens the view that result 2 of an event asks for; an unknown id opens nothing. Views 2 and 3
// need param1 to hold an int64_t, and a value of another type, even a plain int, is ignored.
// RunResult therefore passes p1 on without narrowing it.
void InstanceEventManager::OnOpenSpecialInstanceEventView(int viewID, const Value& param1, const Value&) {
    switch (viewID) {
    case 1: GalaxyUIBlock::create(true); return;
    case 2:
        if (!param1.Is<int64_t>()) return;
        InstanceSpecialDialogView::Creat()->SetData(int(param1.As<int64_t>()));
        return;
    case 3:
        if (!param1.Is<int64_t>()) return;
        InstanceStarMapEffView::Creat(float(param1.As<int64_t>()));
        return;
    default: return;
    }
}

} // namespace zen
