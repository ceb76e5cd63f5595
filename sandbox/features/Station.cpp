/*
 * Keeps the buildings of a station, from building, upgrading and demolishing to the layouts for
 * new players and seeds. Build and Upgrade check their own conditions and hand over to Begin,
 * which either completes the work for an instant price or starts a job named by the position. A
 * finished job reaches FinishWork and a cancelled one AbandonWork, and both ask WorkOn for the
 * row, which it derives from the building's status and type. Finished buildings go through Place,
 * which also raises the station's level for the core and arms batteries.
 */
#include "sandbox/features/Station.h"

#include "sandbox/Features.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Jobs.h"
#include "sandbox/features/Research.h"

namespace zen::sandbox {
namespace {

enum Status { kIdle, kUpgrading, kUnderConstruction };

// A position is its ring times ten plus a slot, so 11 is slot 1 of ring 1 and 23 is slot 3 of ring
// 2.
constexpr int kCorePosition = 11;
constexpr int kCoreRows = 100;
constexpr int kPositionsPerRing = 10;
constexpr int kModuleRow = 901;
constexpr int kMostOfAClass = 32;
/// The rows of a class's levels are the class times this, plus the level.
constexpr int kRowsPerClass = 100;
constexpr int kBuildCostEffect = 69;
constexpr int kConstructionBan = 701;

/// A position and the row that stands there.
using Layout = std::initializer_list<std::pair<int, int>>;

/// Where the tutorial begins.
constexpr Layout kFreshStation = {{11, 101}, {12, 201}, {13, 301}, {15, 601}};

constexpr Layout kYoungStation = {{11, 102}, {12, 203}, {13, 303}, {14, 401},
                                  {15, 601}, {21, 501}, {22, 801}, {23, 1101}};

constexpr Layout kFullStation = {
    {11, 106},  {12, 212}, {13, 312},  {14, 406}, {15, 606},                                  //
    {21, 506},  {22, 806}, {23, 1106}, {24, 406}, {25, 212}, {26, 312},                       //
    {31, 1006}, {32, 706}, {33, 212},  {34, 312}, {35, 405}, {36, 706},                       //
    {41, 211},  {42, 311}, {43, 705},  {44, 210}, {45, 310}, {46, 404},                       //
    {51, 209},  {52, 309}, {53, 704},  {54, 208}, {55, 308}, {56, 703}, {57, 207}, {58, 307}, //
    {61, 206},  {62, 306}, {63, 702},  {64, 204}, {65, 304}, {66, 701}, {67, 203}, {68, 303},
};

/// The classes whose number the core's level limits, and the column that does.
constexpr std::pair<std::string_view, std::string_view> kLimits[] = {
    {"ship_design_center", "ss_dcenter"}, {"research_center", "ss_rcenter"}, {"navy_school", "ss_school"},
    {"plus_module", "ss_exbuild"},        {"prison", "ss_prison"},           {"detector", "ss_radar"},
};

const Row& RowOf(int id) { return Table::Named("build_c").At(id); }
int ClassOf(int rowId) { return RowOf(rowId)["build_classid"].Int(); }
bool IsClass(int rowId, std::string_view name) { return ClassOf(rowId) == Table::Param(name).Int(); }
bool Lists(const Cell& cell, int number) { return std::ranges::count(cell.Ints(','), number) != 0; }

Ptr<BuildingBaseInfo> BuildingAt(const Player& player, int pos) {
    return Buildings(player).FindBy(&BuildingBaseInfo::pos, pos);
}

void Tell(const Player& player, const List<Ptr<BuildingBaseInfo>>& buildings) {
    player.Push(CmdRspGetBuildingList{.building_list = buildings, .source_change_info = player.Resources()});
}

// Slots are numbered from 1 in list order: the ids 5,8 become id 5 at pos 1 and id 8 at pos 2.
List<Ptr<DefenceSlots>> Fittings(const Cell& ids) {
    List<Ptr<DefenceSlots>> slots;
    for (const int id : ids.Ints(',')) slots.Add(Share(DefenceSlots{.id = id, .pos = slots.Count() + 1}));
    return slots;
}

void Disarm(const Player& player, int inst) {
    player.Data().db_defence->defence_info.RemoveAll([&](const auto& defence) { return defence->inst_id == inst; });
}

void Arm(const Player& player, const BuildingBaseInfo& battery) {
    const Row& level = Table::Named("defense_c").At(battery.type);
    const auto defence = Share(DefenceInfo{
        .inst_id = battery.inst,
        .build_id = battery.type,
        .w_slot_list = Fittings(level["defense_weapons"]),
        .p_slot_list = Fittings(level["defense_parts"]),
    });
    // The old entry goes first, so an upgraded battery keeps a single entry, with the fittings of
    // its new row.
    Disarm(player, battery.inst);
    player.Data().db_defence->defence_info.Add(defence);
    player.Push(CmdRspGetDefenceInfo{.defence_info = defence});
}

// Place and Expand call each other. This ends after one round, because Expand places only at
// multiples of ten, which are never the core's position.
Ptr<BuildingBaseInfo> Place(const Player& player, int pos, int rowId);

/// Brings the station to the core's level, with the module buildings that come with its rings.
void Expand(const Player& player, int level) {
    DBBaseInfo& base = player.Base();
    // The level must be set before the CoreRow calls, which read it to choose the row for hp and
    // shield.
    base.level = level;
    base.hp = CoreRow(player)["ss_hp"].Int();
    base.shield = CoreRow(player)["ss_sp"].Int();
    // The walk covers the lower rings too, because a seed can raise the core by several levels at
    // once; a ring position already taken is left as it is.
    for (int ring = 1; ring <= level; ++ring) {
        const int pos = ring * kPositionsPerRing;
        if (Table::Named("spacestation_c").At(kCoreRows + ring)["ss_sslots"].Int() != 0 && !BuildingAt(player, pos)) {
            Tell(player, {Place(player, pos, kModuleRow)});
        }
    }
}

/// The record at a position, made if there is none, and set to that row.
Ptr<BuildingBaseInfo> Occupy(const Player& player, int pos, int rowId, Status status) {
    Ptr<BuildingBaseInfo> building = BuildingAt(player, pos);
    // An existing record keeps its inst, which defence entries and training jobs refer to.
    if (!building) building = Buildings(player).Add(Share(BuildingBaseInfo{player.NextId("building"), pos}));
    building->type = rowId;
    building->level = RowOf(rowId)["build_level"].Int();
    building->status = status;
    return building;
}

/// Puts a finished building at a position.
Ptr<BuildingBaseInfo> Place(const Player& player, int pos, int rowId) {
    // Occupy must run first: Expand takes the level, and Arm the row, from the record that it
    // fills in.
    const Ptr<BuildingBaseInfo> building = Occupy(player, pos, rowId, kIdle);
    if (pos == kCorePosition) Expand(player, building->level);
    if (IsClass(rowId, "defense_system")) Arm(player, *building);
    return building;
}

Ptr<BuildingBaseInfo> Complete(const Player& player, int pos, int rowId) {
    const Ptr<BuildingBaseInfo> building = Place(player, pos, rowId);
    player.Resources();
    // Only instant or finished work reports the deed; seeds and layouts call Place directly and so
    // do not count as building.
    player.Did("build", rowId);
    return building;
}

/// Leaves the record as the one that tells the client that the position is empty.
void Remove(const Player& player, const Ptr<BuildingBaseInfo>& building) {
    Buildings(player).Remove(building);
    Disarm(player, building->inst);
    *building = {.inst = building->inst, .pos = building->pos};
}

/// What it takes to reach a row, from an empty position or from the level below.
struct Work {
    const Row& row;
    // True when the work starts from an empty position: the build_all columns then apply,
    // otherwise those of the single step.
    bool isNew = false;

    int64_t Seconds() const { return row[isNew ? "build_allbuildtime" : "build_buildtime"].Long(); }

    Cost Price(const Player& player) const {
        const Cell& cost = row[isNew ? "build_allbuildcost" : "build_buildcost"];
        return Lowered(Cost::FromList(cost), Bonus(player, {kBuildCostEffect}));
    }
};

Work WorkOn(const BuildingBaseInfo& building) {
    // A building under construction already carries its target row, while an idle or upgrading one
    // still carries its present row, so its target is the next level. In that second case the row
    // must have a next level.
    if (building.status == kUnderConstruction) return {RowOf(building.type), true};
    return {RowOf(RowOf(building.type)["build_nextlevel"].Int())};
}

void RequirePrerequisites(const Player& player, const Row& row) {
    Require(!RunningBuff(player, kConstructionBan), Result::NotAllowed);
    for (const int id : row["build_prebuild"].Ints()) Require(HasBuilding(player, id), Result::LevelTooLow);
    for (const int id : row["build_pretech"].Ints()) Require(HasResearch(player, id), Result::LevelTooLow);
    for (const int id : row["build_premission"].Ints()) {
        Require(player.Data().mission_info->base_got_mission.Contains(id), Result::LevelTooLow);
    }
}

void RequireRoomFor(const Player& player, int rowId) {
    int limit = kMostOfAClass;
    for (const auto& [name, column] : kLimits) {
        if (IsClass(rowId, name)) limit = CoreRow(player)[column].Int();
    }
    // Sites under construction count too. The new building is not in the list yet, hence the
    // strict comparison: with a limit of 2, one existing building leaves room and two do not.
    const int count =
        Buildings(player).CountIf([&](const auto& other) { return ClassOf(other->type) == ClassOf(rowId); });
    Require(count < limit, Result::LimitReached);
}

/// The core has a queue to itself, and all other buildings share one.
bool IsQueueBusy(const Player& player, int pos) {
    return Buildings(player).Any([&](const Ptr<BuildingBaseInfo>& other) {
        // Both positions must agree on being the core or not: work at 23 blocks work at 34 but not
        // at 11.
        return other->status != kIdle && (other->pos == kCorePosition) == (pos == kCorePosition);
    });
}

template <class Reply>
void Begin(const Player& player, int pos, const Work& work, bool isInstant, Reply& rsp) {
    RequirePrerequisites(player, work.row);
    if (isInstant) {
        player.Pay(InstantPrice(player, work.Price(player), work.Seconds()));
        rsp.building_info = Complete(player, pos, work.row.Id());
    } else {
        Require(!IsQueueBusy(player, pos), Result::Busy);
        player.Pay(work.Price(player));
        const int64_t seconds = Lowered(work.Seconds(), Bonus(player, Table::Param("build_speed_buff").Ints()));
        rsp.progress_info = player.StartJob(ProgressType::BuildProgress, std::to_string(pos), seconds);
        // A new site takes the target row at once, whereas an upgrade keeps its old row until
        // FinishWork, so the building still counts at its old level meanwhile. WorkOn relies on
        // this difference.
        rsp.building_info = work.isNew ? Occupy(player, pos, work.row.Id(), kUnderConstruction)
                                       : Occupy(player, pos, BuildingAt(player, pos)->type, kUpgrading);
    }
    player.FillTotals(rsp);
}

void Build(const CmdReqBuild& req, CmdRspBuild& rsp, Player& player) {
    const Row& row = RowOf(req.build_type);
    // The build_minss column lists whole positions, unlike build_maxss in Upgrade, which lists
    // rings.
    Require(Lists(row["build_minss"], req.pos), Result::NotAllowed);
    Require(req.pos / kPositionsPerRing <= player.Base().level, Result::LevelTooLow);
    Require(!BuildingAt(player, req.pos), Result::AlreadyDone);
    RequireRoomFor(player, row.Id());
    Begin(player, req.pos, {row, true}, req.quick == 1, rsp);
}

void Upgrade(const CmdReqBuildUpdate& req, CmdRspBuildUpdate& rsp, Player& player) {
    const Ptr<BuildingBaseInfo> building = BuildingWithInst(player, req.inst_id);
    Require(building->status == kIdle, Result::Busy);
    // This must come before WorkOn, which would otherwise look up row 0.
    Require(RowOf(building->type)["build_nextlevel"].Int() != 0, Result::LimitReached);
    const Work work = WorkOn(*building);
    Require(Lists(work.row["build_maxss"], building->pos / kPositionsPerRing), Result::NotAllowed);
    Begin(player, building->pos, work, req.quick == 1, rsp);
}

void Demolish(const CmdReqBuildCancel& req, CmdRspBuildCancel& rsp, Player& player) {
    const Ptr<BuildingBaseInfo> building = BuildingWithInst(player, req.inst_id);
    Require(RowOf(building->type)["build_unbuild"].Int() == 1, Result::NotAllowed);
    // Training jobs are named by the building's inst, whereas building jobs are named by its
    // position.
    const bool isTraining = bool(player.FindJob(ProgressType::TraningProgrss, std::to_string(building->inst)));
    Require(building->status == kIdle && !isTraining, Result::Busy);
    Remove(player, building);
    rsp.building_info = building;
    player.FillTotals(rsp);
}

void ListBuildings(const CmdReqGetBuildingList& req, CmdRspGetBuildingList& rsp, Player& player) {
    rsp.building_list =
        Buildings(player).Where([&](const auto& building) { return req.pos_list.Contains(building->pos); });
    player.FillTotals(rsp);
}

void FinishWork(Player& player, const ProgressInfo& job) {
    const int pos = SubjectOf(job);
    // The row is worked out before Complete runs, since Place then changes the type and status
    // that WorkOn reads.
    Complete(player, pos, WorkOn(*BuildingAt(player, pos)).row.Id());
}

/// Half of the price comes back.
void AbandonWork(Player& player, int jobInst, int64_t) {
    const Ptr<ProgressInfo> job = player.Job(jobInst);
    // Other jobs may be named by something else than a position, as training is by inst, so they
    // are left alone.
    if (job->type != ProgressType::BuildProgress) return;
    const Ptr<BuildingBaseInfo> building = BuildingAt(player, SubjectOf(*job));
    // The price is worked out again with the bonuses of this moment, and before Remove, which
    // clears the type and status that it depends on.
    player.Gain(WorkOn(*building).Price(player) / 2);
    if (building->status == kUnderConstruction) Remove(player, building);
    building->status = kIdle;
    Tell(player, {building});
}

void StopWork(const CmdReqBuildingStop& req, CmdRspBuildingStop& rsp, Player& player) {
    const Ptr<ProgressInfo> job = player.FindJob(ProgressType::BuildProgress, std::to_string(req.pos));
    Require(bool(job), Result::NotFound);
    rsp.building = BuildingAt(player, req.pos);
    // AbandonWork finds the job by its inst, so the deed must be reported before CancelJob. The
    // building is fetched earlier still, as an abandoned new site leaves the list.
    player.Did(kJobCancelled, job->progress_inst);
    rsp.del_progress = player.CancelJob(job->progress_inst);
    player.FillTotals(rsp);
}

/// A seed's building takes the place of whatever was going on at its position.
void SeedAt(const Player& player, int pos, int rowId) {
    // The job is cancelled without reporting the deed, so nothing is refunded. Left running, it
    // would later move the seeded building on to its next level.
    if (const auto job = player.FindJob(ProgressType::BuildProgress, std::to_string(pos))) {
        player.Push(CmdRspProgressChange{.progress_list = {player.CancelJob(job->progress_inst)}});
    }
    Tell(player, {Place(player, pos, rowId)});
}

void LayOut(const Player& player, Layout layout) {
    for (const auto& [pos, rowId] : layout) SeedAt(player, pos, rowId);
}

} // namespace

/// Only before the login.
void SeedFreshStation(Player& player) {
    const auto isKept = [](int pos) { return std::ranges::count(kFreshStation, pos, &Layout::value_type::first) != 0; };
    for (const Ptr<BuildingBaseInfo>& building : Buildings(player)) {
        if (!isKept(building->pos)) Remove(player, building);
    }
    LayOut(player, kFreshStation);
}

namespace {

void SeedFullStation(Player& player) {
    LayOut(player, kFullStation);
    player.Gain({.energy = 1'200'000, .mineral = 1'200'000, .crystal = 300'000, .alloy = 200'000, .cash = 20'000});
    player.Push(CmdNoticeCashChange{.cash = player.Cash()});
}

/// building POSITION ROW
void SeedBuilding(Player& player, const SeedArgs& args) { SeedAt(player, args[0].Int(), args[1].Int()); }

} // namespace

Ptr<BuildingBaseInfo> BuildingWithInst(const Player& player, int inst) {
    const Ptr<BuildingBaseInfo> building = Buildings(player).FindBy(&BuildingBaseInfo::inst, inst);
    Require(bool(building), Result::NotFound);
    return building;
}

List<Ptr<BuildingBaseInfo>> Standing(const Player& player, std::string_view buildingClass) {
    return Buildings(player).Where([&](const Ptr<BuildingBaseInfo>& building) {
        // A building being upgraded still stands; only one not yet finished for the first time is
        // left out.
        return building->status != kUnderConstruction && IsClass(building->type, buildingClass);
    });
}

int LevelOf(const Player& player, std::string_view buildingClass) {
    int level = 0;
    for (const Ptr<BuildingBaseInfo>& building : Standing(player, buildingClass))
        level = std::max(level, building->level);
    return level;
}

int CountBuildings(const Player& player, int rowId) {
    return Buildings(player).CountIf([&](const Ptr<BuildingBaseInfo>& building) {
        // A higher level satisfies a lower row: if the row is class 2 at level 3, buildings of
        // class 2 count from level 3 up, and one at level 2 does not.
        return building->status != kUnderConstruction && ClassOf(building->type) == ClassOf(rowId) &&
               building->level >= RowOf(rowId)["build_level"].Int();
    });
}

bool HasBuilding(const Player& player, int rowId) { return CountBuildings(player, rowId) > 0; }

// Class 2 at level 3 is expected at row 203; a row with that class and level under another id
// gives true.
bool IsFurtherRow(int rowId) { return rowId != ClassOf(rowId) * kRowsPerClass + RowOf(rowId)["build_level"].Int(); }

const Row& CoreRow(const Player& player) {
    // Level 1 reads row 101, and so does a level of 0.
    return Table::Named("spacestation_c").At(kCoreRows + std::max(1, player.Base().level));
}

void AddStation(Rulebook& rules) {
    rules.On(Build);
    rules.On(Upgrade);
    rules.On(Demolish);
    rules.On(ListBuildings);
    rules.On(StopWork);
    rules.OnJobDone(ProgressType::BuildProgress, FinishWork);
    rules.OnDeed(std::string(kJobCancelled), AbandonWork);
    rules.OnNewPlayer(
        [](Player& player) {
            LayOut(player, player.GetWorld().NewPlayersKnowTheGame() ? kYoungStation : kFreshStation);
        },
        Turn::Early);
    // A layout that ran after the building seed would overwrite its building at a shared position,
    // so only the whole layouts ask for the early turn.
    rules.Seed("fresh-station", SeedFreshStation, Turn::Early);
    rules.Seed("full-station", SeedFullStation, Turn::Early);
    rules.Seed("building", SeedBuilding);
}

} // namespace zen::sandbox
