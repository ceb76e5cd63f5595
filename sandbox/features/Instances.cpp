#include "sandbox/Features.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Fleets.h"

namespace zen::sandbox {
namespace {

constexpr int kFirstInstance = 30000;
constexpr int kFailed = 2;
constexpr int kMainMission = 1;
/// The core lesson. The first instance waits for it: the lesson does not start while the player holds an instance,
/// and once the Module Nexus stands every mission lesson waits for it in turn.
constexpr int kCoreLesson = 27;
constexpr std::string_view kWithheld = "instances.withheld";
/// Every scripted fleet of an instance flies this many ships of its row's kind.
constexpr int kMonsterShips = 2;
/// In an instance galaxy a side below 0 fights beside the player; the scripted fleets are the player's foes.
constexpr int kFoes = 0;
/// A fight in an instance galaxy that neither side has won by then is broken off.
constexpr int kMostRounds = 20;

DBPveInstance& Record(const Player& player) { return *player.Data().db_pve_instance; }

const Row& MissionRow(int id) {
    const Row* row = Table::Named("instancemission_c").Find(id);
    Require(row != nullptr, Result::NotFound);
    return *row;
}

PveInstance& InstanceOf(const Player& player, const Row& mission) {
    const Ptr<PveInstance> instance =
        Record(player).pve_ins_list.FindBy(&PveInstance::id, mission["im_instance"].Int());
    Require(bool(instance), Result::NotFound);
    return *instance;
}

/// The running record of a mission; refuses when it is not running.
Ptr<PveMission> Running(const Player& player, int id) {
    const Ptr<PveMission> mission =
        InstanceOf(player, MissionRow(id)).pve_current_mission.FindBy(&PveMission::mission_id, id);
    Require(bool(mission), Result::NotReady);
    return mission;
}

bool Opens(const PveInstance& instance, const Row& mission) {
    if (instance.pve_finished_mission.Contains(mission.Id())) return false;
    if (instance.pve_current_mission.Any([&](const Ptr<PveMission>& m) { return m->mission_id == mission.Id(); }))
        return false;
    for (const int before : mission["im_premission"].Ints()) {
        if (!instance.pve_finished_mission.Contains(before)) return false;
    }
    return true;
}

/// Starts the missions of the instance whose prerequisites are now all finished.
void StartOpened(const Player& player, PveInstance& instance, bool tell) {
    for (const Row& mission : Table::Named("instancemission_c").Rows()) {
        if (mission["im_instance"].Int() != instance.id || !Opens(instance, mission)) continue;
        const auto begun = Share(PveMission{.mission_id = mission.Id()});
        instance.pve_current_mission.Add(begun);
        if (tell) player.Push(CmdRspPveMissionBegin{.pve_mission = Share(PveMission(*begun))});
    }
}

void Finish(const Player& player, PveInstance& instance, int id) {
    instance.pve_current_mission.RemoveAt(
        instance.pve_current_mission.FindIndex([&](const Ptr<PveMission>& m) { return m->mission_id == id; }));
    instance.pve_finished_mission.Add(id);
}

/// The kind of ship that a scripted fleet flies: a row of the table of non-player ships.
int KindOf(int instanceFleet) { return Table::Named("instancefleet_c").At(instanceFleet)["ift_fleet"].Int(); }

/// The ships of a scripted fleet.
List<Ptr<ArmyDesc>> MonsterShips(int instanceFleet) {
    const int kind = KindOf(instanceFleet);
    const auto hull = static_cast<uint64_t>(Table::Named("enemy_c").At(kind)["es_hp"].Long());
    return {Share(ArmyDesc{.soldier_type = kind,
                           .soldier_num = kMonsterShips,
                           .total_hp = hull * kMonsterShips,
                           .full_soldier = kMonsterShips,
                           .per_hp = hull})};
}

/// A fleet's hull on the map follows its ships: what they have left, and what the survivors would have repaired.
void ShowStrength(ArmyShowInfo& show, const List<Ptr<ArmyDesc>>& stacks) {
    uint64_t hull = 0;
    uint64_t whole = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) {
        hull += stack->total_hp;
        whole += stack->per_hp * static_cast<uint64_t>(ShipsLeft(*stack));
    }
    show.hp = static_cast<int64_t>(hull);
    show.total_hp = static_cast<int64_t>(whole);
    show.power = 10LL * ShipsOf(stacks);
}

Ptr<Position> Spot(const Player& player, int s, float x, float y) {
    return Share(Position{.k = player.Base().base_k, .s = s, .x = x, .y = y});
}

/// The instance's stars, buildings, scripted fleets and resource nodes, from its tables.
void PlaceObjects(const Player& player, PveInstance& instance) {
    for (const Row& star : Table::Named("instancestar_c").Rows()) {
        if (star["is_instance"].Int() != instance.id) continue;
        instance.pve_planet_list.Add(Share(PvePlanet{
            .s = star["is_starsystem"].Int(), .index = star["is_starindex"].Int(), .id = star.Id(), .status = 1}));
    }
    for (const Row& building : Table::Named("instancebuild_c").Rows()) {
        const std::vector<int> place = building["ib_position"].Ints();
        if (place.size() < 3) continue;
        instance.pve_build_list.Add(Share(PveBuild{.pos = Spot(player, place[0], float(place[1]), float(place[2])),
                                                   .id = building.Id(),
                                                   .hp = 5000,
                                                   .union_id = building["ib_faction"].Int(),
                                                   .build_id = building["ib_build"].Int()}));
    }
    // Three drone nests spread about the beacon's neighbour system, and the pirate lord in the deep systems.
    const struct {
        int row, s;
        float x, y;
        const char* name;
    } fleets[] = {{1, 4780, -160, 120, "pve@DroneNest"},
                  {2, 4780, 60, -170, "pve@DroneNest"},
                  {3, 4780, 230, 160, "pve@DroneNest"},
                  {4, 4897, 0, 200, "pve@EmberFlagship"}};
    for (const auto& [row, s, x, y, name] : fleets) {
        const Ptr<Position> here = Spot(player, s, x, y);
        const auto monster = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.name = name,
                                                                            .from = here,
                                                                            .target = Share(Position(*here)),
                                                                            .index = fmt::format("pve_{}", row),
                                                                            .status = FleetStatus::kHalted,
                                                                            .ani_param = KindOf(row),
                                                                            .union_id = kFoes,
                                                                            .fleet_name = name}),
                                            .army_desc = MonsterShips(row)});
        ShowStrength(*monster->show_info, monster->army_desc);
        ShowFleetModels(*monster->show_info, monster->army_desc, UnitOfEnemyShip);
        monster->show_info->begin_hp = static_cast<uint64_t>(monster->show_info->total_hp);
        instance.pve_army_info.Add(Share(PveMonsterFleet{.army_info = monster, .instance_fleet_id = row}));
    }
    // The wrecks of the nests' system, free of the nests and their fire.
    constexpr int kWreckField = 201;
    for (const Row& mine : Table::Named("instancemine_c").Rows()) {
        instance.pve_resource.Add(Share(PveResource{
            .pve_source = Share(MapSouceNode{.position = Spot(player, 4780, -220, -90),
                                             .type = kWreckField,
                                             .level = Table::Named("conf_res_c").At(kWreckField)["res_rank"].Int(),
                                             .leftnum = 3000,
                                             .begintime = static_cast<int32_t>(player.Now())}),
            .instance_mine_id = mine.Id()}));
    }
    instance.start_pos = Spot(player, 4665, 0, 0);
}

/// The first instance opens at the first login after the core lesson is recorded. The client reads the instance
/// list from the login reply alone, so a player who finishes the lesson meets the instance on the next start.
void GiveFirstInstance(Player& player) {
    if (!Table::Exists("instancemission_c") || player.Saved().Number(kWithheld) != 0) return;
    if (!player.Base().step_list.Contains(kCoreLesson)) return;
    if (Record(player).pve_ins_list.Any([](const Ptr<PveInstance>& held) { return held->id == kFirstInstance; }))
        return;
    auto instance = Share(PveInstance{.id = kFirstInstance});
    PlaceObjects(player, *instance);
    StartOpened(player, *instance, false);
    Record(player).pve_ins_list.Add(instance);
}

void Reset(const CmdReqPveMissionReset& req, CmdRspPveMissionReset& rsp, Player& player) {
    const Ptr<PveMission> mission = Running(player, req.mission_id);
    *mission = PveMission{.mission_id = req.mission_id};
    rsp.mission_id = req.mission_id;
}

/// The mission's reward, told as the server tells it.
void Reward(Player& player, int id, const Row& row) {
    CmdRspPveMissionAward award{.mission_id = id};
    award.award_info = player.Grant(MakeAwards(row["im_droptype"], row["im_dropid"], row["im_dropcount"]));
    award.source_change_Info = player.Resources();
    player.FillTotals(award);
    player.Push(award);
}

void FinishNow(const CmdReqFinishCurrentMission& req, CmdRspFinishCurrentMission& rsp, Player& player) {
    Running(player, req.mission_id);
    const Row& row = MissionRow(req.mission_id);
    PveInstance& instance = InstanceOf(player, row);
    Finish(player, instance, req.mission_id);
    rsp.mission_id = req.mission_id;
    Reward(player, req.mission_id, row);
    StartOpened(player, instance, true);
}

void Progress(const CmdReqChangePveMissionProgress& req, CmdRspPveMissionProgress& rsp, Player& player) {
    const Ptr<PveMission> mission = Running(player, req.mission_id);
    Require(mission->status != kFailed, Result::NotReady);
    const Row& row = MissionRow(req.mission_id);
    const int target = row["im_param0"].Int();
    mission->mission_value = std::clamp(mission->mission_value + req.mission_mount, 0, target);
    rsp.mission_progress = Share(PveMission(*mission));
    if (mission->mission_value < target) return;

    PveInstance& instance = InstanceOf(player, row);
    Finish(player, instance, req.mission_id);
    Reward(player, req.mission_id, row);
    StartOpened(player, instance, true);
}

void RecordStep(const CmdReqUpdateInsStep& req, CmdRspUpdateInsStep& rsp, Player& player) {
    Require(req.ins_step > 0 && req.ins_step < 8 * 1024, Result::BadRequest);
    List<uint8_t>& steps = Record(player).ins_step_list;
    while (steps.Count() <= req.ins_step / 8) steps.Add(0);
    steps[req.ins_step / 8] = uint8_t(steps[req.ins_step / 8] | 1 << (req.ins_step % 8));
    rsp.ins_step_list = steps;
}

/// no-instance: the player holds no instance and is given none, even after the core lesson. Only before the login.
void SeedNoInstance(Player& player, const SeedArgs&) {
    Record(player).pve_ins_list.Clear();
    player.Saved().Number(kWithheld) = 1;
}

/// Fights in an instance galaxy are over the moment they begin, so none is ever left to report.
void FightAreas(const CmdReqInsFightArea&, Player&) {}

bool IsInstanceGalaxy(int s) { return Table::Exists("galaxymap_c") && Table::Named("galaxymap_c").Find(s) != nullptr; }

/// A scripted fleet and the instance it flies for.
struct Quarry {
    Ptr<PveInstance> instance;
    Ptr<PveMonsterFleet> monster;
};

/// The scripted fleet that the order names, when it still flies in the galaxy the order leads to.
std::optional<Quarry> QuarryOf(const Player& player, const ArmyShowInfo& order) {
    if (order.target_army.empty() || !order.target) return std::nullopt;
    for (const Ptr<PveInstance>& instance : Record(player).pve_ins_list) {
        const Ptr<PveMonsterFleet> monster = instance->pve_army_info.Find([&](const Ptr<PveMonsterFleet>& held) {
            const Ptr<ArmyShowInfo>& show = held->army_info ? held->army_info->show_info : nullptr;
            return show && show->index == order.target_army && show->hp > 0 && show->target &&
                   show->target->s == order.target->s;
        });
        if (monster) return Quarry{instance, monster};
    }
    return std::nullopt;
}

Ptr<FightNode> NodeOf(const ArmyShowInfo& show, bool monster) {
    return Share(FightNode{.pos = show.target ? Share(Position(*show.target)) : nullptr,
                           .army_index = monster ? "" : show.index,
                           .monster_index = monster ? show.index : ""});
}

/// A fleet beaten in an instance galaxy fails the main missions fought there: they lose their progress and wait until
/// the player enters them again.
void FailMissionsIn(const Player& player, PveInstance& instance, int s) {
    for (const Ptr<PveMission>& mission : instance.pve_current_mission) {
        const Row& row = MissionRow(mission->mission_id);
        if (row["im_type"].Int() != kMainMission || row["im_system"].Int() != s || mission->status == kFailed) continue;
        mission->status = kFailed;
        mission->mission_value = 0;
        player.Push(CmdRspPveMissionFailed{.mission_id = mission->mission_id});
    }
}

/// The fleet and the scripted fleet fight it out, round after round: the map hears the losses of every round, and
/// the instance the scripted fleet's new state, destroyed when it has no ship left.
void Fight(const Player& player, const Ptr<ArmyInfo>& fleet, const Quarry& quarry) {
    ArmyInfo& monster = *quarry.monster->army_info;
    const auto ownUnit = [&](int plan) { return UnitOfPlan(player, plan); };
    for (int round = 0; round < kMostRounds && ShipsOf(fleet->army_desc) > 0 && ShipsOf(monster.army_desc) > 0;
         ++round) {
        const RoundLosses losses = FightRound(fleet->army_desc, monster.army_desc);
        TakeIntoHospital(player, fleet->army_desc, losses.attacker);
        ShowStrength(*fleet->show_info, fleet->army_desc);
        ShowStrength(*monster.show_info, monster.army_desc);
        auto result = Share(FightResult{.begin_time = player.Now()});
        result->target_info.Add(Share(FightTargetInfo{.attack_node = NodeOf(*fleet->show_info, false),
                                                      .defence_node = NodeOf(*monster.show_info, true)}));
        result->army_result.Add(
            Share(FightArmyResult{.show_info = Share(ArmyShowInfo(*fleet->show_info)),
                                  .lose_info = LossesOf(losses.attacker, fleet->army_desc, ownUnit)}));
        result->army_result.Add(
            Share(FightArmyResult{.show_info = Share(ArmyShowInfo(*monster.show_info)),
                                  .lose_info = LossesOf(losses.defender, monster.army_desc, UnitOfEnemyShip)}));
        player.Push(CmdRspNoticeFight{.fight_result = result});
    }
    const auto gone = [](const Ptr<ArmyDesc>& stack) { return ShipsLeft(*stack) <= 0; };
    fleet->army_desc.RemoveAll(gone);
    monster.army_desc.RemoveAll(gone);
    player.Push(CmdRspPveFleet{.pve_monster_fleet = {Share(PveMonsterFleet(*quarry.monster))},
                               .instance_id = quarry.instance->id});
    if (fleet->army_desc.Empty()) FailMissionsIn(player, *quarry.instance, monster.show_info->target->s);
}

/// A fleet that reaches its place in an instance galaxy stops there and fights the scripted fleet its order names.
/// The galaxy's map hears of every arrival: that is what the goals of reaching a point watch.
void ArriveInInstances(Player& player) {
    for (const Ptr<ArmyInfo>& fleet : List(player.Data().army_info->out_army_list)) {
        ArmyShowInfo& show = *fleet->show_info;
        if (show.status != FleetStatus::kMarching || !show.target || !IsInstanceGalaxy(show.target->s)) continue;
        // A fleet sent to gather works its node by the rules of every galaxy.
        if (show.type == FleetOrder::kCollect) continue;
        if (int64_t{show.begin_time} + show.total_time > player.Now()) continue;
        show.from = New<Position>(*show.target);
        fleet->true_from = show.from;
        if (const std::optional<Quarry> quarry = QuarryOf(player, show)) Fight(player, fleet, *quarry);
        // A fleet that lost every ship is gone once it is told.
        const bool lost = fleet->army_desc.Empty();
        SettleFleet(player, fleet, FleetStatus::kHalted);
        if (lost) continue;
        CmdRspMapInfo map;
        map.mapmonsternode_list.Add(fleet->show_info);
        player.Push(map);
    }
}

/// The resource node of one of the player's instances at that place.
std::optional<std::pair<Ptr<PveInstance>, Ptr<PveResource>>> ResourceAt(const Player& player, const Position& at) {
    for (const Ptr<PveInstance>& instance : Record(player).pve_ins_list) {
        const Ptr<PveResource> found = instance->pve_resource.Find([&](const Ptr<PveResource>& held) {
            const Ptr<Position>& p = held->pve_source ? held->pve_source->position : nullptr;
            return p && p->k == at.k && p->s == at.s && p->x == at.x && p->y == at.y;
        });
        if (found) return std::pair{instance, found};
    }
    return std::nullopt;
}

/// An instance's nodes are told through the instance, which redraws them on its map.
NodeKeeper InstanceNodes() {
    return {.find = [](const Player& player, const Position& at) -> Ptr<MapSouceNode> {
                const auto found = ResourceAt(player, at);
                return found ? found->second->pve_source : nullptr;
            },
            .tell =
                [](const Player& player, const Ptr<MapSouceNode>& node) {
                    const auto found = ResourceAt(player, *node->position);
                    if (!found) return;
                    player.Push(CmdRspPveSource{.pve_resource = {Share(PveResource(*found->second))},
                                                .instance_id = found->first->id});
                }};
}

} // namespace

void AddInstances(Rulebook& rules) {
    KeepNodes("instances", InstanceNodes());
    rules.OnLogin(GiveFirstInstance);
    rules.OnTick(ArriveInInstances, Turn::Early);
    rules.On(Reset);
    rules.On(FinishNow);
    rules.On(Progress);
    rules.On(RecordStep);
    rules.On(FightAreas);
    rules.Seed("no-instance", SeedNoInstance);
}

} // namespace zen::sandbox
