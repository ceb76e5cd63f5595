#include "sandbox/features/Fleets.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Commanders.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Items.h"
#include "sandbox/features/MapBuildings.h"
#include "sandbox/features/Ships.h"
#include "sandbox/features/Skirmish.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/TutorialGalaxy.h"

#include <cmath>
#include <span>

namespace zen::sandbox {
namespace {

using namespace FleetStatus;
using FleetOrder::kCollect;

constexpr int kEngineeringPlan = 7;
constexpr int kServerMoveItem = 1021;
/// Instance ids of fleets formed here start above the seeded ones.
constexpr int kFirstFormedFleet = 100;
constexpr int kMoveCoolDown = 300;
constexpr uint64_t kEngineeringHull = 400;

DBArmyDesc& Army(const Player& player) { return *player.Data().army_info; }

constexpr std::string_view kNodesKey = "fleets.nodes";
const Ptr<Position>& Station(const Player& player) { return player.Base().position; }

/// A fleet at work on a node is kept with its work, apart from the others, as the client keeps it.
List<Ptr<ArmyInfo>> AllFleets(const Player& player) {
    List<Ptr<ArmyInfo>> fleets = Army(player).out_army_list;
    for (const Ptr<OutArmySourceInfo>& work : Army(player).out_source_army_list) {
        if (work->army_info && work->army_info->show_info) fleets.Add(work->army_info);
    }
    return fleets;
}

Ptr<ArmyInfo> FleetOf(const Player& player, int inst) {
    return AllFleets(player).Find(
        [&](const Ptr<ArmyInfo>& fleet) { return fleet->show_info && fleet->show_info->inst_id == inst; });
}

/// What other features do with fleets that arrive, by order. Rules are code, the same for every sandbox.
std::map<int, FleetArrival>& Arrivals() {
    static std::map<int, FleetArrival> rules;
    return rules;
}

std::map<std::string, NodeKeeper>& Keepers() {
    static std::map<std::string, NodeKeeper> keepers;
    return keepers;
}

std::string IndexOf(const Player& player, int inst) { return fmt::format("{}_{}", player.Uin(), inst); }

/// Moves ships between the dock and a stack list, design by design: whole ones, and damaged ones with their share of
/// the damaged hull.
void Take(List<Ptr<ArmyDesc>>& from, List<Ptr<ArmyDesc>>& to, int design, int ships, int damaged = 0) {
    if (ships <= 0 && damaged <= 0) return;
    const Ptr<ArmyDesc> source = from.FindBy(&ArmyDesc::soldier_type, design);
    Require(source && source->full_soldier >= ships && source->soldier_num - source->full_soldier >= damaged,
            Result::NotEnoughResources);
    Ptr<ArmyDesc> target = to.FindBy(&ArmyDesc::soldier_type, design);
    if (!target) target = to.Add(Share(ArmyDesc{.soldier_type = design, .per_hp = source->per_hp}));
    const int sourceDamaged = source->soldier_num - source->full_soldier;
    const uint64_t damagedHull =
        sourceDamaged > 0 ? (source->total_hp - source->per_hp * source->full_soldier) * damaged / sourceDamaged : 0;
    const uint64_t hull = source->per_hp * ships + damagedHull;
    source->soldier_num -= ships + damaged;
    source->full_soldier -= ships;
    source->total_hp -= hull;
    target->soldier_num += ships + damaged;
    target->full_soldier += ships;
    target->total_hp += hull;
    from.RemoveAll([](const Ptr<ArmyDesc>& stack) { return stack->soldier_num <= 0; });
}

/// Everything of the fleet back into the dock, damaged ships too.
void Unload(Player& player, ArmyInfo& fleet) {
    List<Ptr<ArmyDesc>>& dock = Army(player).army;
    for (const Ptr<ArmyDesc>& stack : fleet.army_desc) {
        Ptr<ArmyDesc> home = dock.FindBy(&ArmyDesc::soldier_type, stack->soldier_type);
        if (!home) home = dock.Add(Share(ArmyDesc{.soldier_type = stack->soldier_type, .per_hp = stack->per_hp}));
        home->soldier_num += stack->soldier_num;
        home->full_soldier += stack->full_soldier;
        home->total_hp += stack->total_hp;
    }
    fleet.army_desc.Clear();
}

int64_t PowerOf(const List<Ptr<ArmyDesc>>& stacks) {
    int64_t power = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) power += int64_t{kPowerPerShip} * stack->soldier_num;
    return power;
}

void ShowHull(ArmyInfo& fleet);

void CreateFleet(const CmdReqCreateFleet& req, CmdRspCreateFleet& rsp, Player& player) {
    DBArmyDesc& army = Army(player);
    Require(army.city_army_fight_army == 0, Result::Busy);
    Ptr<ArmyInfo> fleet = req.inst_id != 0 ? FleetOf(player, req.inst_id) : nullptr;
    Require(req.inst_id == 0 || bool(fleet), Result::NotFound);
    if (fleet) {
        Require(fleet->show_info->status == kAtHome, Result::Busy);
        Unload(player, *fleet);
    } else {
        const int inst = kFirstFormedFleet + player.NextId("fleet");
        fleet = army.out_army_list.Add(
            Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = player.Uin(),
                                                           .from = New<Position>(*Station(player)),
                                                           .target = New<Position>(*Station(player)),
                                                           .inst_id = inst,
                                                           .index = IndexOf(player, inst),
                                                           .status = kAtHome,
                                                           .hp = 1}),
                           .create_time = player.Now()}));
        rsp.new_inst_id = inst;
    }
    int ships = 0;
    for (const Ptr<ArmyDesc>& stack : req.army_desc) {
        Require(stack->soldier_type != kEngineeringPlan, Result::NotAllowed);
        // A new fleet's stacks give only their ships; an edit's also say how many of them are whole.
        const int whole = req.inst_id != 0 ? stack->full_soldier : stack->soldier_num;
        Take(army.army, fleet->army_desc, stack->soldier_type, whole, stack->soldier_num - whole);
        ships += stack->soldier_num;
    }
    Require(ships > 0);
    fleet->hero_inst_id = req.hero_inst_id;
    fleet->show_info->fleet_name = req.fleet_name;
    fleet->show_info->power = PowerOf(fleet->army_desc);
    // Its card shows the hull of the ships it now holds.
    ShowHull(*fleet);
    rsp.inst_id = req.inst_id;
    rsp.out_army_list = army.out_army_list;
    rsp.army = army.army;
}

void DeleteFleet(const CmdReqDeleteFleet& req, CmdRspDeleteFleet& rsp, Player& player) {
    DBArmyDesc& army = Army(player);
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.inst_id);
    Require(bool(fleet), Result::NotFound);
    Require(fleet->show_info->status == kAtHome, Result::Busy);
    Unload(player, *fleet);
    army.out_army_list.Remove(fleet);
    rsp.out_army_list = army.out_army_list;
    rsp.army = army.army;
    rsp.hero_info = player.Data().hero_info;
}

void HurtBack(const CmdReqHurtBack& req, CmdRspHurtBack& rsp, Player& player) {
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.army_inst);
    Require(fleet && req.army_desc, Result::NotFound);
    Require(fleet->show_info->status == kAtHome, Result::Busy);
    const int design = req.army_desc->soldier_type;
    const Ptr<ArmyDesc> stack = fleet->army_desc.FindBy(&ArmyDesc::soldier_type, design);
    Require(stack && stack->soldier_num > stack->full_soldier, Result::NotFound);
    const int damaged = stack->soldier_num - stack->full_soldier;
    const uint64_t damagedHull = stack->total_hp - stack->per_hp * stack->full_soldier;
    List<Ptr<ArmyDesc>>& dock = Army(player).army;
    Ptr<ArmyDesc> home = dock.FindBy(&ArmyDesc::soldier_type, design);
    if (!home) home = dock.Add(Share(ArmyDesc{.soldier_type = design, .per_hp = stack->per_hp}));
    home->soldier_num += damaged;
    home->total_hp += damagedHull;
    stack->soldier_num = stack->full_soldier;
    stack->total_hp -= damagedHull;
    fleet->army_desc.RemoveAll([](const Ptr<ArmyDesc>& s) { return s->soldier_num <= 0; });
    fleet->show_info->power = PowerOf(fleet->army_desc);
    rsp.out_army_list = fleet;
    rsp.inst_id = req.army_inst;
    rsp.army = home;
}

/// The hull that a fleet's card shows: what it has now, what its ships would have were they repaired, and what
/// they set out with.
void ShowHull(ArmyInfo& fleet) {
    ArmyShowInfo& show = *fleet.show_info;
    uint64_t hull = 0;
    uint64_t whole = 0;
    uint64_t full = 0;
    for (const Ptr<ArmyDesc>& stack : fleet.army_desc) {
        hull += stack->total_hp;
        whole += stack->per_hp * static_cast<uint64_t>(stack->soldier_num);
        full += stack->per_hp * static_cast<uint64_t>(std::max(stack->full_soldier, stack->soldier_num));
    }
    // A fleet with no hull left keeps the mark it was given: none, if it is to leave the map.
    if (hull > 0) show.hp = static_cast<int64_t>(hull);
    show.total_hp = static_cast<int64_t>(std::max(whole, hull));
    show.begin_hp = std::max<uint64_t>(full, 1);
}

/// What the map and the fleet's card show of its ships: up to three models of each warship class, each with its
/// design's variant; its hull, and the name.
void ShowShips(const Player& player, ArmyInfo& fleet) {
    ArmyShowInfo& show = *fleet.show_info;
    ShowFleetModels(show, fleet.army_desc, [&](int plan) { return UnitOfPlan(player, plan); });
    if (show.name.empty()) show.name = show.fleet_name;
    ShowHull(fleet);
}

struct NodePlace {
    float dx, dy;
    int type;
};

/// The resource nodes about the first station, where they were found: an energy nebula, an ore field, a crystal vein
/// and a ruin; in the tutorial galaxy, a single ore field. A node keeps what was taken from it.
List<Ptr<MapSouceNode>>& Nodes(const Player& player) {
    constexpr int kReserve = 50000;
    constexpr NodePlace kAboutStation[] = {{-160, 90, 103}, {120, 140, 202}, {-60, -130, 305}, {210, -70, 501}};
    constexpr NodePlace kTutorialField[] = {{-160, 90, 201}};
    List<Ptr<MapSouceNode>>& nodes = player.Saved().Records<MapSouceNode>(kNodesKey);
    if (!nodes.Empty()) return nodes;
    const Ptr<Position>& station = Station(player);
    const std::span<const NodePlace> places =
        InTutorialGalaxy(*station) ? std::span<const NodePlace>(kTutorialField) : kAboutStation;
    for (const NodePlace& place : places) {
        nodes.Add(Share(
            MapSouceNode{.position = Share(Position{
                             .k = station->k, .s = station->s, .x = station->x + place.dx, .y = station->y + place.dy}),
                         .type = place.type,
                         .level = Table::Named("conf_res_c").At(place.type)["res_rank"].Int(),
                         .leftnum = kReserve,
                         .begintime = static_cast<int32_t>(player.Now())}));
    }
    return nodes;
}

/// The keeper of the node at that place, with the node; none for the nodes of the map's own galaxies.
std::pair<const NodeKeeper*, Ptr<MapSouceNode>> KeptNodeAt(const Player& player, const Position& at) {
    for (const auto& [name, keeper] : Keepers()) {
        if (Ptr<MapSouceNode> node = keeper.find(player, at)) return {&keeper, node};
    }
    return {nullptr, nullptr};
}

Ptr<MapSouceNode> NodeAt(const Player& player, const Position& at) {
    if (Ptr<MapSouceNode> kept = KeptNodeAt(player, at).second) return kept;
    return Nodes(player).Find([&](const Ptr<MapSouceNode>& node) {
        const Position& p = *node->position;
        return p.k == at.k && p.s == at.s && p.x == at.x && p.y == at.y;
    });
}

bool IsRuin(int type) { return Table::Named("conf_res_c").At(type)["res_ismineral"].Int() == 0; }

/// What the fleet's holds take: each ship carries what its plan's cargo hold does.
int CargoOf(const Player& player, const ArmyInfo& fleet) {
    const Ptr<DBShipPlanningInfo>& plans = player.Data().plan_info;
    int64_t cargo = 0;
    for (const Ptr<ArmyDesc>& stack : fleet.army_desc) {
        const Ptr<WarShipPlanningInfo> plan =
            plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, stack->soldier_type) : nullptr;
        if (!plan || !plan->war_ship_component || plan->war_ship_component->load_id < 1) continue;
        cargo += int64_t{stack->soldier_num} *
                 Table::Named("components_c").At(plan->war_ship_component->load_id)["components_load"].Int();
    }
    return static_cast<int>(std::min<int64_t>(cargo, INT32_MAX));
}

/// Tells the client what changed of a node; `leftnum` 0 takes it off the map.
void TellNode(const Player& player, const Ptr<MapSouceNode>& node) {
    const auto [keeper, kept] = KeptNodeAt(player, *node->position);
    if (keeper && kept == node) return keeper->tell(player, node);
    if (InTutorialGalaxy(*node->position)) return TellTutorialField(player, *node);
    player.Push(CmdRspMapInfo{.mapsoucenode_list = {node}});
}

Ptr<OutArmySourceInfo> WorkOf(const Player& player, int inst) {
    return Army(player).out_source_army_list.Find([&](const Ptr<OutArmySourceInfo>& work) {
        return work->army_info && work->army_info->show_info && work->army_info->show_info->inst_id == inst;
    });
}

/// How much the work has taken after so many seconds: the node's hourly rate, the whole of a ruin once its time is up,
/// never more than the holds or the node have.
int TakenBy(const OutArmySourceInfo& work, const MapSouceNode& node, int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    const int most = std::min(work.getnum, node.leftnum);
    if (IsRuin(node.type)) return seconds >= work.getspeed ? most : 0;
    const auto taken = static_cast<int64_t>(static_cast<float>(seconds * work.getspeed) / 3600.0f);
    return static_cast<int>(std::min<int64_t>(taken, most));
}

/// The resources that a load from that node brings home: a field's own resource, or a share of all four from a ruin.
List<Ptr<ArmySource>> LoadFrom(int nodeType, int amount) {
    if (amount <= 0) return {};
    const int resource = Table::Named("conf_res_c").At(nodeType)["res_restype"].Int();
    if (!IsRuin(nodeType)) return {Share(ArmySource{.type = resource, .num = amount})};
    List<Ptr<ArmySource>> load;
    for (int kind = 1; kind <= 4; ++kind) load.Add(Share(ArmySource{.type = kind, .num = amount / 4}));
    return load;
}

void Tell(const Player& player, const Ptr<ArmyInfo>& fleet) {
    ArmyShowInfo& show = *fleet->show_info;
    const bool gone = fleet->army_desc.Empty() && show.status != kAtHome;
    ShowShips(player, *fleet);
    if (gone) {
        show.type = FleetOrder::kHome;
        show.hp = 0;
    }
    if (const Ptr<OutArmySourceInfo> work = WorkOf(player, show.inst_id)) {
        work->army_info = fleet;
        player.Push(CmdRspOutSourceArmyChange{.user_id = player.Uin(), .out_source_army = work});
    } else {
        player.Push(CmdRspArmyInfoChange{.user_id = player.Uin(), .armyinfo_list = fleet});
    }
    // A docked fleet is not on the map: a record without hull takes it off.
    const Ptr<ArmyShowInfo> onMap = New<ArmyShowInfo>(show);
    if (show.status == kAtHome) onMap->hp = 0;
    player.Push(CmdRspArmyInfo{.armyinfo_list = {onMap}});
    if (gone) {
        Army(player).out_army_list.Remove(fleet);
        Army(player).out_source_army_list.RemoveAll(
            [&](const Ptr<OutArmySourceInfo>& work) { return work->army_info == fleet; });
    }
}

/// How fast a design's ships go: buffed sub-light and faster-than-light speed, and the cool-down after a jump.
struct Drive {
    float sol = 0;
    int ftl = 0;
    int coolDown = 0;
};

Drive DriveOf(const Player& player, int design) {
    constexpr int kSublightSpeed = 21;
    constexpr int kWarpSpeed = 22;
    const Ptr<DBShipPlanningInfo>& plans = player.Data().plan_info;
    const Ptr<WarShipPlanningInfo> plan =
        plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, design) : nullptr;
    Require(plan && plan->war_ship_component, Result::NotFound);
    const WarShipComponent& parts = *plan->war_ship_component;
    int64_t sol = 0;
    int64_t ftl = 0;
    int coolDown = 0;
    for (const int id : {parts.super_engine, parts.sub_engine, parts.detector, parts.fight_ai, parts.load_id}) {
        if (id < 1) continue;
        const Row& part = Table::Named("components_c").At(id);
        sol += part["components_sol"].Int();
        ftl += part["components_ftl"].Int();
        coolDown += part["components_ftlcd"].Int();
    }
    const About about{.shipType = Table::Named("startship_c").At(plan->start_ship_id)["startship_shiptype"].Int()};
    return {.sol = static_cast<float>(Raised(sol, Bonus(player, {kSublightSpeed}, about))),
            .ftl = static_cast<int32_t>(Raised(ftl, Bonus(player, {kWarpSpeed}, about))),
            .coolDown = coolDown};
}

/// The slowest speeds and the longest cool-down among the fleet's designs.
Drive SlowestOf(const Player& player, const List<Ptr<ArmyDesc>>& stacks) {
    Require(!stacks.Empty());
    Drive slowest = DriveOf(player, stacks[0]->soldier_type);
    for (const Ptr<ArmyDesc>& stack : stacks) {
        const Drive drive = DriveOf(player, stack->soldier_type);
        slowest.sol = std::min(slowest.sol, drive.sol);
        slowest.ftl = std::min(slowest.ftl, drive.ftl);
        slowest.coolDown = std::max(slowest.coolDown, drive.coolDown);
    }
    Require(slowest.sol > 0, Result::NotAllowed);
    return slowest;
}

float Distance(float x1, float z1, float x2, float z2) {
    const float dx = x2 - x1;
    const float dz = z2 - z1;
    return std::sqrt(dx * dx + dz * dz);
}

/// Seconds of a leg of that length within a galaxy.
int Leg(float distance, float speed) {
    const auto hundredths = static_cast<int>(distance * 100.0f);
    return static_cast<int>(static_cast<float>(hundredths) * 60.0f / speed);
}

/// Where a fleet coming from `from` appears in the galaxy `to`: just off its centre, on the side it comes from.
std::pair<float, float> Entry(const CloudNode& from, const CloudNode& to) {
    constexpr float kEntryDistance = 25;
    const float angle = std::atan2(to.z - from.z, to.x - from.x);
    return {to.x + kEntryDistance * std::cos(angle), to.z + kEntryDistance * std::sin(angle)};
}

/// The client's route when it joins the two galaxies, else the shortest.
List<int> RouteFor(const List<int>& asked, int from, int to, bool instance = false) {
    if (from == to) return {};
    if (asked.Count() >= 2 && asked.First() == from && asked.Last() == to) return asked;
    return RouteBetween(from, to, instance);
}

/// Seconds of a march, as the client reckons them: within a galaxy by the slowest sub-light speed; between galaxies
/// the way out of the first and into the last, a jump's worth of the slowest warp value for every hex of the route,
/// and the longest cool-down for every jump. `route` runs from the first galaxy to the last, each joined to the next.
int MarchSeconds(const Player& player, const Position& from, const Position& to, const List<Ptr<ArmyDesc>>& stacks,
                 const List<int>& route) {
    const Drive drive = SlowestOf(player, stacks);
    if (from.s == to.s) return Leg(Distance(from.x, from.y, to.x, to.y), drive.sol);
    // A fleet enters an instance galaxy at the instance's own starting point; within the instance it follows the
    // instance's own layout.
    const auto inInstance = [](int s) {
        return Table::Exists("galaxymap_c") && Table::Named("galaxymap_c").Find(s) != nullptr;
    };
    const bool instance = inInstance(to.s);
    const Ptr<DBPveInstance>& instances = player.Data().db_pve_instance;
    const Ptr<PveInstance> entered =
        instance && !inInstance(from.s) && instances
            ? instances->pve_ins_list.Find([](const Ptr<PveInstance>& each) { return bool(each->start_pos); })
            : nullptr;
    if (entered) return MarchSeconds(player, *entered->start_pos, to, stacks, {});
    // On the way out it crosses back to that point, from where it is home at once.
    const Ptr<PveInstance> leaving =
        !instance && inInstance(from.s) && instances
            ? instances->pve_ins_list.Find([](const Ptr<PveInstance>& each) { return bool(each->start_pos); })
            : nullptr;
    if (leaving) return MarchSeconds(player, from, *leaving->start_pos, stacks, {});
    const List<int> path = RouteFor(route, from.s, to.s, instance);
    Require(path.Count() >= 2 && path.First() == from.s && path.Last() == to.s);
    std::vector<const CloudNode*> nodes;
    int hexes = 0;
    for (const int s : path) {
        const CloudNode* node = CloudNodeOf(s, instance);
        Require(node != nullptr, Result::NotFound);
        if (!nodes.empty()) {
            const CloudNode& last = *nodes.back();
            Require(std::ranges::find(last.neighbours, s) != last.neighbours.end(), Result::NotAllowed);
            hexes += HexagonsUtil::Distance(last.col, last.row, node->col, node->row, OffsetCoord::Q);
        }
        nodes.push_back(node);
    }
    const CloudNode& first = *nodes.front();
    const CloudNode& last = *nodes.back();
    const auto [x1, z1] = Entry(*nodes[1], first);
    const auto [x2, z2] = Entry(*nodes[nodes.size() - 2], last);
    const float out = Distance(x1, z1, first.x, first.z);
    const float in = Distance(x2, z2, last.x, last.z);
    const int jumps = static_cast<int>(nodes.size()) - 1;
    return Leg(out + in, drive.sol) + hexes * drive.ftl + std::max(0, drive.coolDown * jumps);
}

/// Sets the fleet marching from where it stands along `route`, with its countdown.
void March(const Player& player, ArmyInfo& fleet, const Ptr<Position>& to, const List<int>& route) {
    ArmyShowInfo& show = *fleet.show_info;
    const Ptr<Position> from = show.status == kAtHome || !show.from ? Station(player) : show.from;
    show.from = New<Position>(*from);
    show.target = New<Position>(*to);
    show.begin_time = static_cast<int32_t>(player.Now());
    show.total_time = MarchSeconds(player, *from, *to, fleet.army_desc, route);
    show.end_begin_time = show.begin_time;
    show.end_time = show.total_time;
    show.status = kMarching;
    fleet.sys_id_list = route;
    fleet.true_from = show.from;
    fleet.true_target = show.target;
}

/// A fleet at a node that nobody works begins to take from it from the moment it arrived; elsewhere it halts.
void StartWork(Player& player, const Ptr<ArmyInfo>& fleet, int32_t arrived) {
    constexpr int kHourlyPerLevel = 6000;
    constexpr int kRuinSeconds = 900;
    ArmyShowInfo& show = *fleet->show_info;
    const Ptr<MapSouceNode> node = NodeAt(player, *show.target);
    const int cargo = CargoOf(player, *fleet);
    if (!node || node->leftnum <= 0 || node->id != 0 || cargo <= 0) {
        show.status = kHalted;
        return;
    }
    const int32_t now = arrived;
    const int speed = IsRuin(node->type) ? kRuinSeconds : kHourlyPerLevel * std::max(1, node->level);
    node->id = player.Uin();
    node->armyinst = show.inst_id;
    node->status = 1;
    node->begintime = now;
    node->getspeed = speed;
    node->getnum = cargo;
    const auto work = Share(OutArmySourceInfo{
        .army_info = fleet, .begintime = now, .getnum = cargo, .getspeed = speed, .param = node->type});
    // Without a countdown of its own, the client shows how full the holds are.
    show.status = kCollecting;
    show.refer_pos = New<Position>(*node->position);
    show.end_begin_time = 0;
    show.end_time = 0;
    // The fleet leaves the list of fleets for that of the fleets at work; an order of 0 takes it off the first.
    const auto leaving = New<ArmyInfo>(*fleet);
    leaving->show_info = New<ArmyShowInfo>(show);
    leaving->show_info->type = FleetOrder::kHome;
    player.Push(CmdRspArmyInfoChange{.user_id = player.Uin(), .armyinfo_list = leaving});
    Army(player).out_army_list.Remove(fleet);
    Army(player).out_source_army_list.Add(work);
    TellNode(player, node);
}

/// When the fleet's holds are full, or its node empty: now, if it has no work.
int64_t WorkDoneAt(const Player& player, const ArmyInfo& fleet) {
    const Ptr<OutArmySourceInfo> work = WorkOf(player, fleet.show_info->inst_id);
    const Ptr<MapSouceNode> node = fleet.show_info->target ? NodeAt(player, *fleet.show_info->target) : nullptr;
    if (!work || !node || work->getspeed <= 0) return player.Now();
    const int most = std::min(work->getnum, node->leftnum);
    int64_t seconds =
        IsRuin(node->type) ? work->getspeed : (int64_t{most} * 3600 + work->getspeed - 1) / work->getspeed;
    while (TakenBy(*work, *node, seconds) < most) ++seconds;
    return work->begintime + seconds;
}

/// Ends a fleet's work at its node: what it took goes into its holds, and the node is free again.
void EndWork(Player& player, const Ptr<ArmyInfo>& fleet) {
    ArmyShowInfo& show = *fleet->show_info;
    const Ptr<OutArmySourceInfo> work = WorkOf(player, show.inst_id);
    if (!work) return;
    const auto now = static_cast<int32_t>(player.Now());
    const Ptr<MapSouceNode> node = show.target ? NodeAt(player, *show.target) : nullptr;
    int taken = 0;
    if (node && node->id == player.Uin() && node->armyinst == show.inst_id) {
        taken = TakenBy(*work, *node, now - work->begintime);
        node->leftnum -= taken;
        node->id = 0;
        node->armyinst = 0;
        node->status = 0;
        node->getspeed = 0;
        node->getnum = 0;
        node->begintime = now;
        TellNode(player, node);
    }
    fleet->army_source = LoadFrom(work->param, taken);
    Army(player).out_source_army_list.Remove(work);
    Army(player).out_army_list.Add(fleet);
    show.end_begin_time = 0;
    show.end_time = 0;
    // The client drops a work record whose fleet has no order.
    const auto ended = New<OutArmySourceInfo>(*work);
    ended->army_info = New<ArmyInfo>(*fleet);
    ended->army_info->show_info = New<ArmyShowInfo>(show);
    ended->army_info->show_info->type = FleetOrder::kHome;
    ended->got = taken;
    player.Push(CmdRspOutSourceArmyChange{.user_id = player.Uin(), .out_source_army = ended});
}

/// Where the fleet is at this moment: along its leg while it marches within a galaxy, else where the leg began.
Ptr<Position> Here(const Player& player, const ArmyShowInfo& show) {
    if (show.status != kMarching || !show.target || show.total_time <= 0 || show.from->s != show.target->s)
        return New<Position>(*show.from);
    const float done = std::clamp(
        static_cast<float>(int64_t{player.Now()} - show.begin_time) / static_cast<float>(show.total_time), 0.0f, 1.0f);
    auto here = New<Position>(*show.from);
    here->x += (show.target->x - show.from->x) * done;
    here->y += (show.target->y - show.from->y) * done;
    return here;
}

/// A fleet that takes a new order leaves its work: the node it collects from, or the building it guards.
void Leave(Player& player, const Ptr<ArmyInfo>& fleet) {
    ArmyShowInfo& show = *fleet->show_info;
    if (show.status == kCollecting) EndWork(player, fleet);
    if (show.status == kGarrisoned && show.type == FleetOrder::kReinforce && show.target)
        GuardBuilding(player, *show.target, *fleet, false);
}

void Home(Player& player, const Ptr<ArmyInfo>& fleet) {
    ArmyShowInfo& show = *fleet->show_info;
    Leave(player, fleet);
    if (show.status != kAtHome) show.from = Here(player, show);
    const int from = show.status == kAtHome ? Station(player)->s : show.from->s;
    March(player, *fleet, Station(player), RouteFor({}, from, Station(player)->s));
    // On its way home a fleet moves; it docks when it arrives.
    show.type = FleetOrder::kMove;
    show.param = -1;
    Tell(player, fleet);
}

void Back(const CmdReqBack& req, Player& player) {
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.inst_id);
    Require(bool(fleet), Result::NotFound);
    Require(fleet->show_info->status != kAtHome && fleet->show_info->param != -1, Result::AlreadyDone);
    Home(player, fleet);
}

/// Unloads what the fleet carries into the store.
void UnloadCargo(Player& player, ArmyInfo& fleet) {
    for (const Ptr<ArmySource>& load : fleet.army_source) player.Gain(Cost::OfResource(load->type, load->num));
    fleet.army_source.Clear();
}

void ArmyAction(const CmdReqArmyAction& req, Player& player) {
    Require(req.army_info && req.army_info->show_info && req.taget_position);
    const ArmyShowInfo& order = *req.army_info->show_info;
    DBArmyDesc& army = Army(player);
    Ptr<ArmyInfo> fleet = order.inst_id != 0 ? FleetOf(player, order.inst_id) : nullptr;
    if (order.inst_id != 0) {
        Require(bool(fleet), Result::NotFound);
    } else {
        const int inst = kFirstFormedFleet + player.NextId("fleet");
        fleet = army.out_army_list.Add(Share(ArmyInfo{
            .show_info = Share(ArmyShowInfo{.id = player.Uin(), .inst_id = inst, .index = IndexOf(player, inst)}),
            .create_time = player.Now()}));
        // Ships taken from the dock set out as a new fleet from home.
        fleet->show_info->status = kAtHome;
        for (const Ptr<ArmyDesc>& stack : req.army_info->army_desc)
            Take(army.army, fleet->army_desc, stack->soldier_type, stack->soldier_num);
        Require(!fleet->army_desc.Empty());
        player.Push(CmdRspCityChange{.city_show_info = Share(CityShowInfo{.id = player.Uin(), .army = army.army}),
                                     .souce_change_info = player.Resources(),
                                     .city_army_fight_army = army.city_army_fight_army});
    }
    ArmyShowInfo& show = *fleet->show_info;
    // Fleets at home, standing still, on their way or guarding a building take new orders.
    const bool guarding = show.status == kGarrisoned && show.type == FleetOrder::kReinforce;
    Require(show.status == kAtHome || show.status == kHalted || show.status == kMarching || guarding, Result::Busy);
    Leave(player, fleet);
    if (show.status == kMarching) show.from = Here(player, show);
    show.type = order.type;
    show.param = order.param;
    show.target_army = order.target_army;
    show.refer_pos = order.refer_pos;
    show.dir = order.dir;
    show.power = PowerOf(fleet->army_desc);
    // Several orders name no captain; the fleet's own stays aboard, as the client keeps it.
    if (req.army_info->hero_inst_id != 0) fleet->hero_inst_id = req.army_info->hero_inst_id;
    OrderBuildingWork(req, player);
    if (req.move_flag == 1) {
        // A teleporting fleet is there at once.
        March(player, *fleet, req.taget_position, {});
        show.total_time = 0;
        show.end_time = 0;
    } else {
        const int from = show.status == kAtHome || !show.from ? Station(player)->s : show.from->s;
        March(player, *fleet, req.taget_position, RouteFor(req.army_info->sys_id_list, from, req.taget_position->s));
    }
    Tell(player, fleet);
    player.Did("fleet-order", order.type);
}

/// The status a fleet takes at the end of its march, by its order.
int ArrivedStatus(int order) {
    switch (order) {
    case kCollect: return kCollecting;
    case FleetOrder::kReinforce: return kGarrisoned;
    default: return kHalted;
    }
}

/// Fleets whose march is over arrive: at the station they dock and unload; elsewhere they settle as their order means,
/// and the order's own rule takes over. Fleets whose holds are full, or whose node is empty, head home.
void Arrive(Player& player) {
    for (const Ptr<ArmyInfo>& fleet : AllFleets(player)) {
        ArmyShowInfo& show = *fleet->show_info;
        if (show.status == kCollecting) {
            const int64_t done = WorkDoneAt(player, *fleet);
            if (done > player.Now()) continue;
            // It set off for home the moment its holds were full.
            Home(player, fleet);
            show.begin_time = static_cast<int32_t>(done);
            show.end_begin_time = show.begin_time;
            Tell(player, fleet);
            continue;
        }
        if (show.status != kMarching || !show.target) continue;
        if (int64_t{show.begin_time} + show.total_time > player.Now()) continue;
        const int32_t arrived = show.begin_time + show.total_time;
        show.from = New<Position>(*show.target);
        show.total_time = 0;
        show.end_begin_time = 0;
        show.end_time = 0;
        if (show.param == -1) {
            show.status = kAtHome;
            show.param = 0;
            UnloadCargo(player, *fleet);
        } else {
            show.status = ArrivedStatus(show.type);
            if (show.status == kCollecting) StartWork(player, fleet, arrived);
            if (show.type == FleetOrder::kReinforce) GuardBuilding(player, *show.target, *fleet, true);
            if (const auto rule = Arrivals().find(show.type); rule != Arrivals().end()) rule->second(player, fleet);
        }
        Tell(player, fleet);
    }
}

/// Cuts the rest of a march by the item's share, buying the item first when the player holds none.
void Speed(const CmdReqSpeed& req, CmdRspSpeed& rsp, Player& player) {
    constexpr int kWhole = 10000;
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.inst_id);
    Require(fleet && fleet->show_info->status == kMarching, Result::NotFound);
    Require(ItemDoes(req.item_id, "march_speedup"), Result::NotAllowed);
    const Ptr<DBItemInfo> left = SpendItem(player, req.item_id);
    ArmyShowInfo& show = *fleet->show_info;
    const int64_t remaining = std::max<int64_t>(0, int64_t{show.begin_time} + show.total_time - player.Now());
    const int64_t share = Table::Named("items_c").At(req.item_id)["item_param1"].Int();
    const auto cut = static_cast<int32_t>(remaining * std::clamp<int64_t>(share, 0, kWhole) / kWhole);
    show.total_time -= cut;
    show.end_time = show.total_time;
    show.end_begin_time = show.begin_time;
    rsp.item_id = req.item_id;
    rsp.item_num = left ? left->item_num : 0;
    rsp.svr_time = player.Now();
    Tell(player, fleet);
}

/// Model bytes of a squad whose every ship is of its class's stock design.
List<uint8_t> NoVariants() {
    List<uint8_t> bytes;
    bytes.Resize(72);
    return bytes;
}

/// Another commander's patrol crossing the player's galaxy.
void AddStrangers(const Player& player, const Position& station, CmdRspMapInfo& rsp) {
    constexpr int kOtherCommander = 3;
    constexpr int kPatrolSeconds = 600;
    const auto at = [&](float dx, float dy) {
        return Share(Position{.k = station.k, .s = station.s, .x = station.x + dx, .y = station.y + dy});
    };
    const int32_t now = static_cast<int32_t>(player.Now());
    // The patrol goes back and forth, one leg every ten minutes.
    const int32_t leg = now - now % kPatrolSeconds;
    const bool out = leg / kPatrolSeconds % 2 == 0;
    rsp.mapmonsternode_list.Add(Share(ArmyShowInfo{.id = kOtherCommander,
                                                   .name = "Kestrel Wing",
                                                   .type = 5,
                                                   .from = out ? at(-420, -260) : at(380, 240),
                                                   .target = out ? at(380, 240) : at(-420, -260),
                                                   .begin_time = leg,
                                                   .total_time = kPatrolSeconds,
                                                   .index = fmt::format("{}_1", kOtherCommander),
                                                   .status = kMarching,
                                                   .hp = 5400,
                                                   .power = 24000,
                                                   .total_hp = 5400,
                                                   .army_show = 0b111 | 0b11 << 6,
                                                   .begin_hp = 6000,
                                                   .total_shiled = 2000,
                                                   .shiled = 1500,
                                                   .army_model = NoVariants()}));
}

Ptr<MapCityNode> StationNode(const Player& player) {
    const Ptr<Position>& station = Station(player);
    return Share(MapCityNode{.position = station,
                             .id = player.Uin(),
                             .name = player.Base().user_name,
                             .level = player.Base().level,
                             .base_k = station->k,
                             .hp = static_cast<uint64_t>(player.Base().hp),
                             .hp_max = static_cast<uint64_t>(std::max(1, player.Base().hp))});
}

/// The player's galaxy: their station, three deposits and a field of ruins around it, and their fleets there.
void MapInfo(const CmdReqMapInfo& req, CmdRspMapInfo& rsp, Player& player) {
    rsp.client_push = 1;
    rsp.no_refresh_galaxy = req.no_refresh_galaxy;
    const Ptr<Position>& station = Station(player);
    AddCentreTo(player, req.k, req.s, rsp);
    for (const Ptr<ArmyInfo>& fleet : AllFleets(player)) {
        const Ptr<ArmyShowInfo>& show = fleet->show_info;
        if (!show || show->status == kAtHome || !show->from || !show->target) continue;
        if (show->from->s != req.s && show->target->s != req.s) continue;
        ShowShips(player, *fleet);
        rsp.mapmonsternode_list.Add(show);
    }
    AddFightsTo(player, req.s, rsp);
    if (req.s != station->s) return AddCommandersTo(player, req.s, rsp);
    rsp.mapcitynode_list.Add(StationNode(player));
    for (const Ptr<MapSouceNode>& node : Nodes(player)) {
        if (node->position->s == req.s && node->leftnum > 0) rsp.mapsoucenode_list.Add(node);
    }
    AddStrangers(player, *station, rsp);
    AddPiratesTo(player, rsp);
    AddSkirmishTo(player, *station, rsp);
    AddBuildingsTo(player, req.s, rsp);
    AddCommandersTo(player, req.s, rsp);
}

/// Fleets out in the tutorial galaxy when the station leaves it come home with it at once and unload, for that galaxy
/// is the player's alone. Its field goes with it, and new nodes lie about the station's new place.
void LeaveTutorialGalaxy(Player& player) {
    const auto inTutorial = [](const Ptr<Position>& at) { return at && InTutorialGalaxy(*at); };
    for (const Ptr<ArmyInfo>& fleet : AllFleets(player)) {
        ArmyShowInfo& show = *fleet->show_info;
        if (show.status == kAtHome || (!inTutorial(show.from) && !inTutorial(show.target))) continue;
        Leave(player, fleet);
        // Docked as one that has come home: a change without an order would take it off the player's list.
        show.status = kAtHome;
        show.type = FleetOrder::kMove;
        show.param = 0;
        show.from = New<Position>(*Station(player));
        show.target = New<Position>(*Station(player));
        show.refer_pos = nullptr;
        show.target_army.clear();
        show.begin_time = static_cast<int32_t>(player.Now());
        show.total_time = 0;
        show.end_begin_time = 0;
        show.end_time = 0;
        UnloadCargo(player, *fleet);
        Tell(player, fleet);
    }
    ForgetResourceNodes(player);
    ForgetTutorialGalaxy(player);
    // The star cloud learns of its new home galaxy, which the radar now covers.
    const Ptr<Position>& home = Station(player);
    player.Push(CmdRspCloudMap{.sys_list = {GalaxyRecord(player, home->s)}, .k = home->k});
}

void Move(const CmdReqMove& req, CmdRspMove& rsp, Player& player) {
    // A station in the tutorial galaxy asks for no place when it leaves: the server chooses one, and the move is free.
    const bool fromTutorial = InTutorialGalaxy(*Station(player));
    const bool placedByServer = fromTutorial && req.union_move_flag == 0 && req.item_id == 0 && req.target_position &&
                                req.target_position->s == 0;
    const Ptr<Position> target = placedByServer             ? FirstStationPlace()
                                 : req.union_move_flag == 1 ? TerritoryPlace(player)
                                                            : req.target_position;
    Require(bool(target) && target->s > 0);
    Require(Army(player).city_army_fight_army == 0, Result::Busy);
    DBBaseInfo& base = player.Base();
    Require(int64_t{base.move_time} + base.move_cool_down <= player.Now(), Result::NotReady);
    if (req.item_id == kServerMoveItem) {
        const Ptr<DBItemInfo> left = player.TakeItem(kServerMoveItem);
        rsp.item_id = kServerMoveItem;
        rsp.item_num = left ? left->item_num : 0;
        rsp.merge_flag = 0;
    } else if (!placedByServer) {
        player.Pay(Cost{.power = Table::Param("jump_power").Int()});
    }
    rsp.from_position = New<Position>(*Station(player));
    base.position = New<Position>(*target);
    if (fromTutorial && !InTutorialGalaxy(*target)) LeaveTutorialGalaxy(player);
    base.move_time = player.Now();
    base.move_cool_down = kMoveCoolDown;
    rsp.target_position = base.position;
    rsp.move_time = base.move_time;
    rsp.move_cool_down = base.move_cool_down;
    rsp.union_move_flag = req.union_move_flag;
    player.FillTotals(rsp);
    // The map shows the station at its new place, and an entry without owner clears the old one.
    player.Push(
        CmdRspMapInfo{.mapcitynode_list = {StationNode(player), Share(MapCityNode{.position = rsp.from_position})}});
    // Fleets in the dock go where the station goes.
    for (const Ptr<ArmyInfo>& fleet : Army(player).out_army_list) {
        if (fleet->show_info && fleet->show_info->status == kAtHome) {
            fleet->show_info->from = New<Position>(*base.position);
            fleet->show_info->target = New<Position>(*base.position);
        }
    }
}

/// Two fleets out on the map and engineering ships in the dock, as a player in the middle of a game has them.
void SendFleetsOut(Player& player) {
    DBArmyDesc& army = Army(player);
    const Ptr<Position>& station = Station(player);
    if (!army.army.FindBy(&ArmyDesc::soldier_type, kEngineeringPlan)) {
        army.army.Add(Share(ArmyDesc{.soldier_type = kEngineeringPlan,
                                     .soldier_num = 3,
                                     .total_hp = 3 * kEngineeringHull,
                                     .full_soldier = 3,
                                     .per_hp = kEngineeringHull}));
    }
    const struct {
        int inst, design, ships, type;
        float dx, dy;
        const char* name;
    } fleets[] = {{21, 1, 4, 5, 200, 60, "Scouts"}, {22, 2, 3, kCollect, -160, 90, "Haulers"}};
    for (const auto& f : fleets) {
        if (FleetOf(player, f.inst)) continue;
        const uint64_t hull = 900;
        const auto fleet =
            army.out_army_list.Add(Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = player.Uin(),
                                                                                  .type = f.type,
                                                                                  .inst_id = f.inst,
                                                                                  .index = IndexOf(player, f.inst),
                                                                                  .hp = 1,
                                                                                  .fleet_name = f.name,
                                                                                  .power = 10LL * f.ships}),
                                                  .army_desc = {Share(ArmyDesc{.soldier_type = f.design,
                                                                               .soldier_num = f.ships,
                                                                               .total_hp = hull * f.ships,
                                                                               .full_soldier = f.ships,
                                                                               .per_hp = hull})},
                                                  .create_time = player.Now()}));
        fleet->show_info->from = New<Position>(*station);
        March(player, *fleet,
              Share(Position{.k = station->k, .s = station->s, .x = station->x + f.dx, .y = station->y + f.dy}), {});
        ShowShips(player, *fleet);
    }
}

/// damaged-fleet: a fleet back in the dock from a fight, with half of its six ships damaged.
void SeedDamagedFleet(Player& player) {
    constexpr int kInst = 24;
    constexpr int kShips = 6;
    constexpr int kIntact = 3;
    constexpr uint64_t kHull = 900;
    if (FleetOf(player, kInst)) return;
    const auto fleet = Army(player).out_army_list.Add(
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = player.Uin(),
                                                       .inst_id = kInst,
                                                       .index = IndexOf(player, kInst),
                                                       .hp = 1,
                                                       .fleet_name = "Vanguard",
                                                       .power = 10LL * kIntact}),
                       .army_desc = {Share(ArmyDesc{.soldier_type = 1,
                                                    .soldier_num = kShips,
                                                    .total_hp = kHull * kIntact,
                                                    .full_soldier = kIntact,
                                                    .per_hp = kHull})},
                       .create_time = player.Now()}));
    fleet->show_info->status = kAtHome;
    fleet->show_info->from = New<Position>(*Station(player));
    fleet->show_info->target = New<Position>(*Station(player));
    ShowShips(player, *fleet);
}

/// fleet-to-galaxy COL_ROW: a fleet on its way from the station to that galaxy, a hop of the star cloud away.
void SendFleetToGalaxy(Player& player, const SeedArgs& args) {
    constexpr int kInst = 23;
    constexpr int kOrderMove = 5;
    DBArmyDesc& army = Army(player);
    const Ptr<Position>& station = Station(player);
    const int galaxy = HexNameAndIndexUtil::getIndexByName(args[0].Text());
    Require(galaxy >= 0, Result::NotFound);
    Ptr<ArmyInfo> fleet = FleetOf(player, kInst);
    if (!fleet) {
        fleet = army.out_army_list.Add(Share(
            ArmyInfo{.show_info = Share(ArmyShowInfo{.id = player.Uin(),
                                                     .name = "Pathfinders",
                                                     .type = kOrderMove,
                                                     .inst_id = kInst,
                                                     .index = IndexOf(player, kInst),
                                                     .hp = 1,
                                                     .fleet_name = "Pathfinders"}),
                     .army_desc = {Share(ArmyDesc{
                         .soldier_type = 1, .soldier_num = 2, .total_hp = 1800, .full_soldier = 2, .per_hp = 900})},
                     .create_time = player.Now()}));
    }
    fleet->show_info->from = New<Position>(*station);
    March(player, *fleet, Share(Position{.k = station->k, .s = galaxy}), {station->s, galaxy});
    ShowShips(player, *fleet);
    // It set off a while ago: a tenth of the way lies behind it.
    fleet->show_info->begin_time -= fleet->show_info->total_time / 10;
    fleet->show_info->end_begin_time = fleet->show_info->begin_time;
}

} // namespace

void OnFleetArrival(int order, FleetArrival rule) {
    if (rule) {
        Arrivals()[order] = std::move(rule);
    } else {
        Arrivals().erase(order);
    }
}

void KeepNodes(const std::string& name, NodeKeeper keeper) { Keepers()[name] = std::move(keeper); }

Ptr<ArmyInfo> FindFleet(const Player& player, int inst) { return FleetOf(player, inst); }

void ForgetResourceNodes(const Player& player) { player.Saved().Erase(std::string(kNodesKey)); }

List<Ptr<MapSouceNode>> ResourceNodesIn(const Player& player, int s) {
    List<Ptr<MapSouceNode>> found;
    for (const Ptr<MapSouceNode>& node : Nodes(player)) {
        if (node->position->s == s) found.Add(node);
    }
    return found;
}

void StartFleet(Player& player, const Ptr<ArmyInfo>& fleet, const Ptr<Position>& target, int order,
                const List<int>& route) {
    fleet->show_info->type = order;
    March(player, *fleet, target, route);
    Tell(player, fleet);
}

void SettleFleet(Player& player, const Ptr<ArmyInfo>& fleet, int status, int seconds) {
    ArmyShowInfo& show = *fleet->show_info;
    show.status = status;
    show.total_time = 0;
    show.end_begin_time = seconds > 0 ? static_cast<int32_t>(player.Now()) : 0;
    show.end_time = seconds;
    Tell(player, fleet);
}

void SendFleetHome(Player& player, const Ptr<ArmyInfo>& fleet) { Home(player, fleet); }

void TellFleet(const Player& player, const Ptr<ArmyInfo>& fleet) { Tell(player, fleet); }

void AddFleets(Rulebook& rules) {
    rules.On(CreateFleet);
    rules.On(DeleteFleet);
    rules.On(HurtBack);
    rules.On(ArmyAction, CmdID::RspArmyInfoChange);
    rules.On(Back, CmdID::RspArmyInfoChange);
    rules.On(Speed);
    rules.On(MapInfo);
    rules.On(Move);
    rules.OnTick(Arrive);
    rules.Seed("fleets-out", SendFleetsOut, Turn::Late);
    rules.Seed("fleet-to-galaxy", SendFleetToGalaxy, Turn::Late);
    rules.Seed("damaged-fleet", SeedDamagedFleet, Turn::Late);
}

} // namespace zen::sandbox
