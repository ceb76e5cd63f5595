#include "sandbox/features/Fleets.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/MapBuildings.h"
#include "sandbox/features/Ships.h"
#include "sandbox/features/Skirmish.h"

#include <cmath>

namespace zen::sandbox {
namespace {

constexpr int kEngineeringPlan = 7;
constexpr int kMarching = 1;
constexpr int kHalted = 2;
constexpr int kCollecting = 3;
constexpr int kAtHome = 6;
constexpr int kOrderCollect = 3;
constexpr int kServerMoveItem = 1021;
/// Instance ids of fleets formed here start above the seeded ones.
constexpr int kFirstFormedFleet = 100;
/// Seconds of a march: a fixed start, one unit of the galaxy plane a second, a minute for each galaxy crossed.
constexpr int kMarchStart = 20;
constexpr int kSecondsPerGalaxy = 60;
constexpr int kMoveCoolDown = 300;
constexpr uint64_t kEngineeringHull = 400;

DBArmyDesc& Army(const Player& player) { return *player.Data().army_info; }
const Ptr<Position>& Station(const Player& player) { return player.Base().position; }

Ptr<ArmyInfo> FleetOf(const Player& player, int inst) {
    return Army(player).out_army_list.Find(
        [&](const Ptr<ArmyInfo>& fleet) { return fleet->show_info && fleet->show_info->inst_id == inst; });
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

/// What the map shows of a fleet's ships: up to three models of each warship class, each with its design's variant,
/// and the hull and name.
void ShowShips(const Player& player, ArmyInfo& fleet) {
    constexpr int kPlacesPerClass = 3;
    constexpr int kClasses = 6;
    constexpr int kVariantBits = 4;
    ArmyShowInfo& show = *fleet.show_info;
    show.army_show = 0;
    show.army_model.Clear();
    show.army_model.Resize(kPlacesPerClass * kClasses * kVariantBits);
    uint64_t hull = 0;
    uint64_t full = 0;
    const Ptr<DBShipPlanningInfo>& plans = player.Data().plan_info;
    for (const Ptr<ArmyDesc>& stack : fleet.army_desc) {
        hull += stack->total_hp;
        full += stack->per_hp * static_cast<uint64_t>(std::max(stack->full_soldier, stack->soldier_num));
        const Ptr<WarShipPlanningInfo> plan =
            plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, stack->soldier_type) : nullptr;
        if (!plan) continue;
        const int shipClass = Table::Named("startship_c").At(plan->start_ship_id)["startship_shiptype"].Int();
        if (shipClass < 1 || shipClass > kClasses) continue;
        const int variant = plan->start_ship_id / 100;
        for (int n = 0; n < stack->soldier_num; ++n) {
            int place = (shipClass - 1) * kPlacesPerClass;
            while (place < shipClass * kPlacesPerClass && (show.army_show >> place & 1) != 0) ++place;
            if (place == shipClass * kPlacesPerClass) break;
            show.army_show |= 1 << place;
            for (int bit = 0; bit < kVariantBits; ++bit)
                show.army_model[place * kVariantBits + bit] = variant >> (kVariantBits - 1 - bit) & 1;
        }
    }
    if (show.name.empty()) show.name = show.fleet_name;
    show.total_hp = static_cast<int64_t>(hull);
    show.begin_hp = std::max<uint64_t>(full, 1);
}

void Tell(const Player& player, const Ptr<ArmyInfo>& fleet) {
    ShowShips(player, *fleet);
    player.Push(CmdRspArmyInfoChange{.user_id = player.Uin(), .armyinfo_list = fleet});
}

/// Sets the fleet marching from where it is now.
void March(const Player& player, ArmyInfo& fleet, const Ptr<Position>& to, int galaxies) {
    ArmyShowInfo& show = *fleet.show_info;
    const Ptr<Position> from = show.from ? show.from : Station(player);
    const float distance = from->s == to->s ? std::hypot(to->x - from->x, to->y - from->y) : 0;
    show.from = New<Position>(*from);
    show.target = New<Position>(*to);
    show.begin_time = static_cast<int32_t>(player.Now());
    show.total_time = kMarchStart + static_cast<int>(distance) + kSecondsPerGalaxy * std::max(0, galaxies - 1);
    show.status = kMarching;
    fleet.true_from = show.from;
    fleet.true_target = show.target;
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
    }
    Require(fleet->show_info->status == kAtHome || fleet->show_info->status == kHalted, Result::Busy);
    ArmyShowInfo& show = *fleet->show_info;
    show.type = order.type;
    show.param = order.param;
    show.target_army = order.target_army;
    show.refer_pos = order.refer_pos;
    show.dir = order.dir;
    show.hp = std::max<int64_t>(1, PowerOf(fleet->army_desc));
    show.power = PowerOf(fleet->army_desc);
    fleet->hero_inst_id = req.army_info->hero_inst_id;
    fleet->sys_id_list = req.army_info->sys_id_list;
    OrderBuildingWork(req, player);
    March(player, *fleet, req.taget_position, req.move_flag == 1 ? 1 : fleet->sys_id_list.Count());
    if (req.move_flag == 1) show.total_time = 0;
    Tell(player, fleet);
    player.Did("fleet-order", order.type);
}

void Back(const CmdReqBack& req, Player& player) {
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.inst_id);
    Require(bool(fleet), Result::NotFound);
    Require(fleet->show_info->status != kAtHome, Result::AlreadyDone);
    fleet->sys_id_list = req.sys_id_list;
    March(player, *fleet, Station(player), req.sys_id_list.Count());
    // On its way home a fleet moves; it docks when it arrives.
    fleet->show_info->type = 5;
    fleet->show_info->param = -1;
    Tell(player, fleet);
}

/// Fleets whose march is over arrive: at the station they dock, elsewhere they halt or start collecting.
void Arrive(Player& player) {
    for (const Ptr<ArmyInfo>& fleet : Army(player).out_army_list) {
        ArmyShowInfo& show = *fleet->show_info;
        if (show.status != kMarching || !show.target) continue;
        if (int64_t{show.begin_time} + show.total_time > player.Now()) continue;
        show.from = New<Position>(*show.target);
        show.total_time = 0;
        const bool home = show.param == -1;
        show.status = home ? kAtHome : show.type == kOrderCollect ? kCollecting : kHalted;
        if (home) show.param = 0;
        Tell(player, fleet);
    }
}

void Speed(const CmdReqSpeed& req, CmdRspSpeed& rsp, Player& player) {
    const Ptr<ArmyInfo> fleet = FleetOf(player, req.inst_id);
    Require(fleet && fleet->show_info->status == kMarching, Result::NotFound);
    const Ptr<DBItemInfo> left = player.TakeItem(req.item_id);
    ArmyShowInfo& show = *fleet->show_info;
    const int64_t remaining = std::max<int64_t>(0, int64_t{show.begin_time} + show.total_time - player.Now());
    show.total_time -= static_cast<int32_t>(remaining / 2);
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

constexpr int kFirstLesson = 1;
constexpr int kAttackLesson = 17;
constexpr int kFirstLessonPirates = 99999;
constexpr int kSecondLessonPirates = 99998;

/// Others about the player's station: a patrol of another commander crossing the galaxy, and two bands of pirates
/// lying in wait.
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
    const struct {
        int monster;
        const char* name;
        int show;
        float dx, dy;
        int64_t power;
    } bands[] = {{101, "galaxy@PirateBand", 0b11, 260, -180, 150},
                 {102, "galaxy@PirateBand", 0b1 | 0b1 << 9, 340, 260, 250}};
    // Until the first lesson is behind the player, the two bands are its pirates and carry its markers; the second
    // band keeps its marker until the attack lesson is behind the player too.
    const List<int>& lessons = player.Base().step_list;
    const bool marked[] = {!lessons.Contains(kFirstLesson), !lessons.Contains(kAttackLesson)};
    const int markers[] = {kFirstLessonPirates, kSecondLessonPirates};
    for (int i = 0; i < 2; ++i) {
        const auto& band = bands[i];
        rsp.mapmonsternode_list.Add(Share(ArmyShowInfo{.id = 0,
                                                       .name = band.name,
                                                       .from = at(band.dx, band.dy),
                                                       .target = at(band.dx, band.dy),
                                                       .index = fmt::format("0_{}", band.monster),
                                                       .status = kHalted,
                                                       .ani_param = marked[i] ? markers[i] : band.monster,
                                                       .hp = 3000,
                                                       .power = band.power,
                                                       .total_hp = 3000,
                                                       .army_show = band.show,
                                                       .begin_hp = 3000,
                                                       .army_model = NoVariants()}));
    }
}

/// The player's galaxy: their station, three deposits and a field of ruins around it, and their fleets there.
void MapInfo(const CmdReqMapInfo& req, CmdRspMapInfo& rsp, Player& player) {
    rsp.client_push = 1;
    rsp.no_refresh_galaxy = req.no_refresh_galaxy;
    const Ptr<Position>& station = Station(player);
    AddCentreTo(player, req.k, req.s, rsp);
    if (req.s != station->s) return;
    rsp.mapcitynode_list.Add(Share(MapCityNode{.position = station,
                                               .id = player.Uin(),
                                               .name = player.Base().user_name,
                                               .level = player.Base().level,
                                               .base_k = station->k,
                                               .hp = static_cast<uint64_t>(player.Base().hp),
                                               .hp_max = static_cast<uint64_t>(std::max(1, player.Base().hp))}));
    const struct {
        float dx, dy;
        int type;
    } nodes[] = {{-160, 90, 103}, {120, 140, 202}, {-60, -130, 305}, {210, -70, 501}};
    for (const auto& node : nodes) {
        rsp.mapsoucenode_list.Add(Share(MapSouceNode{
            .position =
                Share(Position{.k = station->k, .s = station->s, .x = station->x + node.dx, .y = station->y + node.dy}),
            .type = node.type,
            .level = 1,
            .leftnum = 5000,
            .begintime = static_cast<int32_t>(player.Now())}));
    }
    for (const Ptr<ArmyInfo>& fleet : Army(player).out_army_list) {
        const Ptr<ArmyShowInfo>& show = fleet->show_info;
        if (!show || show->status == kAtHome || !show->from || show->from->s != req.s) continue;
        ShowShips(player, *fleet);
        rsp.mapmonsternode_list.Add(show);
    }
    AddStrangers(player, *station, rsp);
    AddSkirmishTo(player, *station, rsp);
    AddBuildingsTo(player, req.s, rsp);
}

void Move(const CmdReqMove& req, CmdRspMove& rsp, Player& player) {
    const Ptr<Position> target = req.union_move_flag == 1 ? TerritoryPlace(player) : req.target_position;
    Require(bool(target) && target->s > 0);
    Require(Army(player).city_army_fight_army == 0, Result::Busy);
    DBBaseInfo& base = player.Base();
    Require(int64_t{base.move_time} + base.move_cool_down <= player.Now(), Result::NotReady);
    if (req.item_id == kServerMoveItem) {
        const Ptr<DBItemInfo> left = player.TakeItem(kServerMoveItem);
        rsp.item_id = kServerMoveItem;
        rsp.item_num = left ? left->item_num : 0;
        rsp.merge_flag = 0;
    } else {
        player.Pay(Cost{.power = Table::Param("jump_power").Int()});
    }
    rsp.from_position = New<Position>(*Station(player));
    base.position = New<Position>(*target);
    base.move_time = player.Now();
    base.move_cool_down = kMoveCoolDown;
    rsp.target_position = base.position;
    rsp.move_time = base.move_time;
    rsp.move_cool_down = base.move_cool_down;
    rsp.union_move_flag = req.union_move_flag;
    player.FillTotals(rsp);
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
    } fleets[] = {{21, 1, 4, 5, 200, 60, "Scouts"}, {22, 2, 3, kOrderCollect, -160, 90, "Haulers"}};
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
              Share(Position{.k = station->k, .s = station->s, .x = station->x + f.dx, .y = station->y + f.dy}), 1);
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
}

/// fleet-to-galaxy COL_ROW: a fleet sets off from the station for that galaxy, a hop of the star cloud away.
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
    March(player, *fleet, Share(Position{.k = station->k, .s = galaxy}), 2);
    fleet->sys_id_list = {station->s, galaxy};
}

} // namespace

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
