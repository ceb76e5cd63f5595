#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kFirstInstance = 30000;
constexpr int kFailed = 2;
/// The core lesson. The first instance waits for it: the lesson does not start while the player holds an instance,
/// and once the Module Nexus stands every mission lesson waits for it in turn.
constexpr int kCoreLesson = 27;
constexpr std::string_view kWithheld = "instances.withheld";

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
    // Three drone nests round the beacon, and the pirate lord in the deep systems.
    const std::pair<int, int> fleets[] = {{1, 4780}, {2, 4780}, {3, 4780}, {4, 4897}};
    for (const auto& [row, s] : fleets) {
        const Ptr<Position> here = Spot(player, s, 60.0f * float(row), 100);
        instance.pve_army_info.Add(Share(PveMonsterFleet{
            .army_info = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.from = here,
                                                                        .target = Share(Position(*here)),
                                                                        .index = fmt::format("pve_{}", row),
                                                                        .status = 2,
                                                                        .ani_param = -1,
                                                                        .union_id = -1,
                                                                        .hp = 2000})}),
            .instance_fleet_id = row}));
    }
    for (const Row& mine : Table::Named("instancemine_c").Rows()) {
        instance.pve_resource.Add(Share(PveResource{
            .pve_source = Share(MapSouceNode{.position = Spot(player, 4780, 150, 40), .type = 201, .leftnum = 3000}),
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

/// An instance galaxy holds no fight areas until its fleets meet, so there is nothing to report.
void FightAreas(const CmdReqInsFightArea&, Player&) {}

} // namespace

void AddInstances(Rulebook& rules) {
    rules.OnLogin(GiveFirstInstance);
    rules.On(Reset);
    rules.On(FinishNow);
    rules.On(Progress);
    rules.On(RecordStep);
    rules.On(FightAreas);
    rules.Seed("no-instance", SeedNoInstance);
}

} // namespace zen::sandbox
