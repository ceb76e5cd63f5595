/*
 * Runs the cores that sit in a player's buildings and the modules that fill the cores' slots:
 * placing, fitting, upgrading, dismantling and using a core's skill. A core must be placed by
 * InstallCore before SetModules or UseSkill accepts it. A fitted module is recorded on both sides,
 * in the core's slot list and in the module's own status and core_id, so the two must change
 * together. Rules and prices come from the named tables, while the player's data holds the cores,
 * modules, materials and buffs. A timed upgrade begins in Upgrade and ends in FinishUpgrade when
 * its job is done.
 */
#include "sandbox/Features.h"
#include "sandbox/features/Jobs.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kStarterCore = 101;
constexpr int kStarterModules[] = {11, 31, 51};
enum Status { kLoose = 0, kFitted = 1 };

const Table& Cores() { return Table::Named("buildingcore_c"); }
const Table& Modules() { return Table::Named("buildingrune_c"); }

// Gives the live state, not a copy, so changes through it are changes to the player's data. It
// must exist already, as nothing here creates it.
DBNewBuildCore& CoreState(const Player& player) { return *player.Data().db_new_build_core; }
List<Ptr<DBCoreModel>>& Owned(const Player& player) { return player.Data().db_user_core_models->user_core_models; }

// For requests, where an unknown module is an error. FinishUpgrade looks the module up itself
// because a missing one is no error there.
Ptr<DBCoreModel> ModuleWithInst(const Player& player, int inst) {
    const Ptr<DBCoreModel> module = Owned(player).FindBy(&DBCoreModel::inst_id, inst);
    Require(bool(module), Result::NotFound);
    return module;
}

// The row says what kind and level the module is and changes with upgrades; inst_id names this one
// module and stays, so slots and jobs refer to it.
Ptr<DBCoreModel> AddModule(const Player& player, int row) {
    return Owned(player).Add(Share(DBCoreModel{.model_id = row, .inst_id = player.NextId("module")}));
}

Ptr<DBBuildCore> CoreOfType(const Player& player, int type) {
    return CoreState(player).build_cores.FindBy(&DBBuildCore::type, type);
}

// Creates the store on first use. The pointer is to the live store, so handlers that may still
// fail work on a clone of it.
Ptr<DBModelMaterial> Materials(const Player& player) {
    Ptr<DBModelMaterial>& store = player.Data().db_model_material;
    if (!store) store = New<DBModelMaterial>();
    return store;
}

/// A new account gets the first harvest core and a module for each of its slots, to learn the slot buildings with.
void Welcome(Player& player) {
    // No building is given, so the core starts unplaced. Its type is copied from the table because
    // CoreOfType searches by it.
    CoreState(player).build_cores.Add(Share(DBBuildCore{
        .build_core_id = kStarterCore,
        .build_model_ids = {0, 0, 0},
        .type = Cores().At(kStarterCore)["bc_type"].Int(),
    }));
    for (const int row : kStarterModules) AddModule(player, row);
    Materials(player);
}

void InstallCore(const CmdReqActiveKernelCore& req, CmdRspActiveKernelCore& rsp, Player& player) {
    const Row& place = Table::Named("coreposition_c").At(req.build_id);
    Require(HasBuilding(player, req.build_id), Result::NotFound);
    const Row& core = Cores().At(req.kernel_core_id);
    const int type = core["bc_type"].Int();
    // The building's row lists the core types that it takes.
    Require(std::ranges::count(place["cp_coretype"].Ints(), type) != 0, Result::NotAllowed);
    Require(CoreState(player).last_change_core_time <= player.Now(), Result::Busy);
    // Cores are looked up by type, then the id must match too, so a core of another id is refused
    // even when the type is owned.
    const Ptr<DBBuildCore> record = CoreOfType(player, type);
    Require(record && record->build_core_id == req.kernel_core_id, Result::NotFound);
    for (const Ptr<DBBuildCore>& other : CoreState(player).build_cores) {
        // A building holds one core: any other core there is set to building 0, which means
        // unplaced, and keeps its modules.
        if (other != record && other->build_id == req.build_id) other->build_id = 0;
    }
    record->build_id = req.build_id;
    // One entry for each slot type of the core, so that SetModules can write by slot number.
    record->build_model_ids.Resize(static_cast<int>(core["bc_pslots"].Ints().size()));
    rsp.build_core = player.Data().db_new_build_core;
}

void SetModules(const CmdReqEquipmentModel& req, CmdRspEquipmentModel& rsp, Player& player) {
    const Ptr<DBBuildCore> core = CoreState(player).build_cores.FindBy(&DBBuildCore::build_core_id, req.build_core_id);
    Require(core && core->build_id != 0, Result::NotFound);
    const std::vector<int> slotTypes = Cores().At(core->build_core_id)["bc_pslots"].Ints();
    // The request names every slot in order, including those that stay as they are.
    Require(req.build_model_ids.Count() == static_cast<int>(slotTypes.size()));
    CmdRspChangeMode changed;
    for (int slot = 0; slot < req.build_model_ids.Count(); ++slot) {
        const int inst = req.build_model_ids[slot];
        // Zero leaves the slot untouched and does not empty it: in a request of {0, 7, 0} only the
        // middle slot changes.
        if (inst == 0) continue;
        const Ptr<DBCoreModel> module = ModuleWithInst(player, inst);
        Require(Modules().At(module->model_id)["br_type"].Int() == slotTypes[slot], Result::NotAllowed);
        // The old module is released before the new one is fitted. If the request names the module
        // already in the slot, both are the same record, and this order leaves it fitted.
        if (core->build_model_ids.HasIndex(slot) && core->build_model_ids[slot] != 0) {
            const Ptr<DBCoreModel> out = ModuleWithInst(player, core->build_model_ids[slot]);
            out->model_status = kLoose;
            out->core_id = 0;
            changed.core_model.Add(out);
        }
        module->model_status = kFitted;
        module->core_id = core->build_core_id;
        core->build_model_ids[slot] = inst;
        changed.core_model.Add(module);
    }
    // The modules' own records change with them.
    player.Push(changed);
    rsp.build_core_id = core->build_core_id;
    rsp.build_model_ids = core->build_model_ids;
    rsp.build_id = core->build_id;
}

void Upgrade(const CmdReqUpdateModel& req, CmdRspUpdateModel& rsp, Player& player) {
    const Ptr<DBCoreModel> module = ModuleWithInst(player, req.inst_id);
    const Row& row = Modules().At(module->model_id);
    Require(row["br_nextlevel"].Int() != 0, Result::NotAllowed);
    // One module upgrade at a time; a running one blocks the instant method too.
    Require(!player.FindJob(ProgressType::ModelProgress), Result::Busy);
    // Costs come off a clone that replaces the store only after payment, so a shortage in a later
    // material must not touch the real counts. This needs Clone to copy the material records too,
    // as they are changed through pointers.
    const Ptr<DBModelMaterial> store = Clone(*Materials(player));
    const std::vector<int> ids = row["br_updatecost"].Ints();
    const std::vector<int64_t> counts = row["br_updatecount"].Longs();
    Require(ids.size() == counts.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Ptr<ModelMaterial> held = store->model_materials.FindBy(&ModelMaterial::id, ids[i]);
        // Checked against what earlier entries left: with 5 held, a material listed twice at 3
        // passes once, then fails at 2.
        Require(held && held->count >= counts[i], Result::NotEnoughItems);
        held->count -= static_cast<int>(counts[i]);
    }
    const Cost price = Cost::FromList(row["br_rescount"]);
    const int64_t seconds = row["br_updatetime"].Long();
    // Method 1 pays a price that also covers the time and raises the module at once. Otherwise a
    // job carries the module's inst_id as text, for FinishUpgrade to find it. Materials are spent
    // either way.
    if (req.method == 1) {
        player.Pay(InstantPrice(player, price, seconds));
        module->model_id = row["br_nextlevel"].Int();
    } else {
        player.Pay(price);
        rsp.pro_info = player.StartJob(ProgressType::ModelProgress, std::to_string(module->inst_id), seconds);
    }
    player.Data().db_model_material = store;
    rsp.core_model = module;
    rsp.model_material = store;
    player.FillTotals(rsp);
}

void FinishUpgrade(Player& player, const ProgressInfo& job) {
    const Ptr<DBCoreModel> module = Owned(player).FindBy(&DBCoreModel::inst_id, SubjectOf(job));
    // A loose module can be dismantled while its upgrade runs, so it may be gone by now; the job
    // then ends without effect.
    if (!module) return;
    module->model_id = Modules().At(module->model_id)["br_nextlevel"].Int();
    player.Push(CmdRspChangeMode{.core_model = {module}});
}

void Dismantle(const CmdReqDecomposeModel& req, CmdRspDecomposeModel& rsp, Player& player) {
    const Ptr<DBCoreModel> module = ModuleWithInst(player, req.inst_id);
    // A fitted module must stay, or its core's slot would name a module that no longer exists.
    Require(module->model_status == kLoose, Result::NotAllowed);
    const Row& row = Modules().At(module->model_id);
    const Ptr<DBModelMaterial> store = Clone(*Materials(player));
    const std::vector<int> ids = row["br_dismantle"].Ints();
    const std::vector<int> counts = row["br_dcount"].Ints();
    // Stops at the shorter list, so a material without a count gives nothing.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        Ptr<ModelMaterial> held = store->model_materials.FindBy(&ModelMaterial::id, ids[i]);
        if (!held) held = store->model_materials.Add(Share(ModelMaterial{.id = ids[i]}));
        held->count += counts[i];
    }
    // The store keeps the running total, while the reply below carries only what this module gave.
    store->decompose_black_coin += row["br_scoin"].Int();
    Owned(player).Remove(module);
    player.Data().db_model_material = store;
    rsp.model_material = store;
    rsp.model_inst_id = req.inst_id;
    rsp.decompose_black_coin = row["br_scoin"].Int();
}

void UseSkill(const CmdReqAddCoreBuff& req, CmdRspAddCoreBuff& rsp, Player& player) {
    const Row& row = Cores().At(req.core_id);
    const Ptr<DBBuildCore> core = CoreOfType(player, row["bc_type"].Int());
    // The skill needs a placed core with a module in every slot; a single 0 among them refuses it.
    Require(core && core->build_id != 0 && !core->build_model_ids.Contains(0), Result::NotAllowed);
    Require(player.Now() >= core->cool_down_time, Result::Busy);
    const int item = row["bc_costid"].Int();
    const Ptr<DBItemInfo> left = player.TakeItem(item, row["bc_costcount"].Int());
    core->cool_down_time = player.Now() + row["bc_scolddown"].Int();
    List<Ptr<CoreBuff>>& buffs = CoreState(player).core_buff_list;
    // Using the skill again replaces the running buff of that id, so its end time starts anew
    // instead of a second one being added.
    buffs.RemoveAll([&](const Ptr<CoreBuff>& buff) { return buff->buff_id == row["bc_buffid"].Int(); });
    // The function and its parameter are the first entries of their lists, so both columns need at
    // least one value.
    buffs.Add(Share(CoreBuff{
        .buff_id = row["bc_buffid"].Int(),
        .func_id = row["bc_func"].Ints().front(),
        .param = row["bc_param0"].Ints().front(),
        .end_time = player.Now() + row["bc_bufftime"].Int(),
    }));
    rsp.core_id = req.core_id;
    rsp.item_id = item;
    rsp.item_num = left ? left->item_num : 0;
    // The cool-down travels only with the whole core state, so the skill's row learns of it from this.
    player.Push(CmdRspActiveKernelCore{.build_core = player.Data().db_new_build_core});
    player.Push(CmdNoticeCoreBuffChange{.core_buff_list = buffs, .source_change_info = player.Resources()});
}

/// materials ID COUNT
void SeedMaterials(Player& player, const SeedArgs& args) {
    const Ptr<DBModelMaterial> store = Materials(player);
    store->model_materials.Add(Share(ModelMaterial{.id = args[0].Int(), .count = args[1].Int()}));
    player.Push(CmdRspMaterialChange{.model_material = store});
}

/// module ROW: a loose module of that row.
void SeedModule(Player& player, const SeedArgs& args) {
    player.Push(CmdRspChangeMode{.core_model = {AddModule(player, args[0].Int())}});
}

} // namespace

void AddSlotBuildings(Rulebook& rules) {
    rules.OnNewPlayer(Welcome);
    rules.On(InstallCore);
    rules.On(SetModules);
    rules.On(Upgrade);
    // Must name the same job type that Upgrade starts, or timed upgrades would never take effect.
    rules.OnJobDone(ProgressType::ModelProgress, FinishUpgrade);
    rules.On(Dismantle);
    rules.On(UseSkill);
    rules.Seed("materials", SeedMaterials);
    rules.Seed("module", SeedModule);
}

} // namespace zen::sandbox
