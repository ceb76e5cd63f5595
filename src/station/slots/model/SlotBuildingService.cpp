/*
 * Sends the player's requests about station cores and their modules, and writes the server's
 * replies into the player's record. Replies come in through OnSeverMsg, which hands each to a
 * handler that updates the record first and then raises an event, so that listeners read the new
 * state. The queries further down hold no data of their own: they read the same record on each
 * call and join it with the table rows. What a slot may take also depends on the current choice in
 * SlotBuildingSession.
 */
#include "station/slots/model/SlotBuildingService.h"

#include "core/LM.h"
#include "hud/feedback/GameHint.h"
#include "items/bag/ItemService.h"
#include "items/chests/TreasureChestView.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"

namespace zen {
namespace {

// The counterpart of statuses 1 and 3, which AdvancedModuleVO counts as installed.
bool IsFree(int status) { return status == 0 || status == 2; }

// A module without a row gets class 0, which the slot filter below treats as no class when it
// belongs to the selected slot.
int ClassOf(const AdvancedModuleVO& module) {
    const Ptr<ModuleVO> row = module.ModuleVO();
    return row ? row->ClassID : 0;
}

// A missing store or entry counts as 0, so a material owned for the first time shows up as a gain
// of its full amount.
int CountOf(const Ptr<DBModelMaterial>& store, int id) {
    const Ptr<ModelMaterial> entry = store ? store->model_materials.FindBy(&ModelMaterial::id, id) : nullptr;
    return entry ? entry->count : 0;
}

uint32_t Now() { return LoginService::GetInstance()->ServerTimeUInt32(); }

} // namespace

uint32_t SlotBuildingService::ReqInstallCore(int buildID, int coreID) {
    return Send(CmdReqActiveKernelCore{.build_id = buildID, .kernel_core_id = coreID});
}

uint32_t SlotBuildingService::ReqInstallModel(int coreID, const List<int>& mlist) {
    return Send(CmdReqEquipmentModel{.build_core_id = coreID, .build_model_ids = mlist});
}

uint32_t SlotBuildingService::ReqUpdateModule(int moduleInstID, bool updateFlag) {
    RequireInit();
    return Send(CmdReqUpdateModel{.inst_id = moduleInstID, .method = updateFlag ? 1 : 0});
}

uint32_t SlotBuildingService::ReqDismantleModule(int moduleInstID) {
    RequireInit();
    return Send(CmdReqDecomposeModel{.inst_id = moduleInstID});
}

uint32_t SlotBuildingService::ReqAddCoreBuff(int coreID, int k, int s) {
    return Send(CmdReqAddCoreBuff{.core_id = coreID, .k = k, .s = s});
}

// Runs its effects once per player: the step is added to the local list before the request goes
// out, so a second call returns early without waiting for a reply.
void SlotBuildingService::FinishTuto27() {
    const Ptr<DBBaseInfo> base = PlayerRecord(&CUserData::base_info);
    if (base->step_list.Contains(kSlotTutorial)) return;
    base->step_list.Add(kSlotTutorial);
    Send(CmdReqGuideSet{.guide_id = kSlotTutorial});
    if (const auto analytics = AnalyticsManager::Existing()) analytics->OnTutoEnd(kSlotTutorial);
}

void SlotBuildingService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspActiveCore: return Apply(pCsInfo, &SlotBuildingService::OnCoreInstalled);
    case CmdID::RspEquipmentModel: return Apply(pCsInfo, &SlotBuildingService::OnModulesSet);
    case CmdID::RspUpdateModel:
        // A refused upgrade has its own event, so a view waiting for the result can stop waiting.
        // It must be caught before Apply, which leads to the success path.
        if (pCsInfo->result != 0) return DispatchEvent(OnUpgradeFail);
        return Apply(pCsInfo, &SlotBuildingService::OnUpgraded);
    case CmdID::RspDecomposeModel: return Apply(pCsInfo, &SlotBuildingService::OnDismantled);
    case CmdID::RspChangeMode: return Apply(pCsInfo, &SlotBuildingService::OnModulesChanged);
    case CmdID::RspMaterialChange: return Apply(pCsInfo, &SlotBuildingService::OnMaterials);
    case CmdID::RspAddCoreBuff: return Apply(pCsInfo, &SlotBuildingService::OnSkillUsed);
    case CmdID::NoticeCoreBuffChange: return Apply(pCsInfo, &SlotBuildingService::OnCoreBuffs);
    case CmdID::RspStationHpShield: return Apply(pCsInfo, &SlotBuildingService::OnStationHP);
    default: return;
    }
}

// The same nine commands as the cases in OnSeverMsg. Keep the two in step when adding one.
const HeardBy<SlotBuildingService> kSlotBuildingServiceHears{
    CmdID::RspActiveCore,     CmdID::RspEquipmentModel,    CmdID::RspUpdateModel,
    CmdID::RspDecomposeModel, CmdID::RspChangeMode,        CmdID::RspMaterialChange,
    CmdID::RspAddCoreBuff,    CmdID::NoticeCoreBuffChange, CmdID::RspStationHpShield};

// The whole core state is swapped for the one in the reply, so a DBBuildCore taken earlier no
// longer belongs to the player's record. Fetch cores again on RSP_CORE_CHANGE.
void SlotBuildingService::OnCoreInstalled(const CmdRspActiveKernelCore& reply) {
    if (reply.build_core) LoginService::GetInstance()->Home()->db_new_build_core = reply.build_core;
    DispatchEvent(RSP_CORE_CHANGE);
}

// Edits the matching records in place, unlike OnCoreInstalled, so an AdvancedBuildingCoreVO that
// already holds one sees the new modules. Its buildingCoreVO was looked up earlier and does not
// follow a changed build_core_id.
void SlotBuildingService::OnModulesSet(const CmdRspEquipmentModel& reply) {
    for (const Ptr<DBBuildCore>& core : NewBuildCore()->build_cores) {
        if (core->build_id != reply.build_id) continue;
        core->build_core_id = reply.build_core_id;
        core->build_model_ids = reply.build_model_ids;
    }
    DispatchEvent(RSP_CORE_CHANGE);
}

// Cash, materials and progress are applied before the module is checked, so they take effect even
// when the reply carries no core_model.
void SlotBuildingService::OnUpgraded(const CmdRspUpdateModel& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    ReplaceMaterials(reply.model_material);
    ProgressService::GetInstance()->UpdateProgressInfo(reply.pro_info);
    if (!reply.core_model) return Log::Error("RspUpdateModel has no core_model");
    const Ptr<DBUserCoreModels> modules = UserCoreModels();
    List<Ptr<DBCoreModel>>& owned = modules->user_core_models;
    const int index = owned.FindIndex([&](const auto& module) { return module->inst_id == reply.core_model->inst_id; });
    // The record object is replaced, not edited: an AdvancedModuleVO made before the upgrade goes
    // on showing the old module.
    if (index >= 0) {
        owned[index] = reply.core_model;
    } else {
        owned.Add(reply.core_model);
    }
    // Raised for each upgraded module, after the list is up to date. One more event follows:
    // OnShowUpgradeSuccess with the record if the reply has progress info, otherwise
    // OnUpgradeCompelte with the model id.
    DispatchEvent(OnUpgradeSusccess, reply.core_model);
    if (reply.pro_info) return DispatchEvent(OnShowUpgradeSuccess, reply.core_model);
    DispatchEvent(OnUpgradeCompelte, reply.core_model->model_id);
}

void SlotBuildingService::OnDismantled(const CmdRspDecomposeModel& reply) {
    ReplaceMaterials(reply.model_material);
    const Ptr<DBUserCoreModels> modules = UserCoreModels();
    // The change notice is raised only if the module was still in the list, while
    // OnDismantleSuccess follows in either case, so a waiting view gets its answer. The local
    // pointer keeps the record alive through the removal.
    if (const auto gone = modules->user_core_models.FindBy(&DBCoreModel::inst_id, reply.model_inst_id)) {
        modules->user_core_models.Remove(gone);
        DispatchEvent(OnNoticeModuleChange);
    }
    DispatchEvent(OnDismantleSuccess);
}

// Merges the modules of the reply by inst_id: unknown ones are added, known ones replaced, and
// owned modules that the reply does not mention stay as they are. One OnNoticeModuleChange closes
// the whole batch.
void SlotBuildingService::OnModulesChanged(const CmdRspChangeMode& reply) {
    const Ptr<DBUserCoreModels> modules = UserCoreModels();
    List<Ptr<DBCoreModel>>& owned = modules->user_core_models;
    for (const Ptr<DBCoreModel>& module : reply.core_model) {
        const int index = owned.FindIndex([&](const auto& mine) { return mine->inst_id == module->inst_id; });
        if (index < 0) {
            owned.Add(module);
            continue;
        }
        // Must come before the replacement, which would make the two ids equal. If instance 7 goes
        // from model 101 to 102, OnUpgradeCompelte is raised with 102 while the list still holds
        // the old record.
        if (owned[index]->model_id != module->model_id) DispatchEvent(OnUpgradeCompelte, module->model_id);
        owned[index] = module;
    }
    DispatchEvent(OnNoticeModuleChange);
}

void SlotBuildingService::OnMaterials(const CmdRspMaterialChange& reply) { ReplaceMaterials(reply.model_material); }

void SlotBuildingService::OnSkillUsed(const CmdRspAddCoreBuff& reply) {
    // item_num is the new total, not the amount used.
    ItemService::GetInstance()->SetUserItemCount(reply.item_id, reply.item_num);
    const Ptr<BuildingCoreVO> core = BuildingCoreProxy::GetInstance()->FindDataVO(reply.core_id);
    if (core && core->BuffID == kGalaxyBuff) GameHint::Show(LM::GetText("com@SaFenSuccess"));
    DispatchEvent(ON_USE_CORE_BUFF_SUCCESS, reply.core_id);
}

// The buff list is replaced as a whole and the resource changes are run before the event, so a
// listener finds both up to date.
void SlotBuildingService::OnCoreBuffs(const CmdNoticeCoreBuffChange& notice) {
    NewBuildCore()->core_buff_list = notice.core_buff_list;
    HandleSourceChangeInfoCommand::Run(notice.source_change_info);
    DispatchEvent(ON_CORE_BUFF_CHANGE);
}

// Raises no event of its own; hp and shield are simply there for the next reader of the record.
void SlotBuildingService::OnStationHP(const CmdNoticeStationHPShield& notice) {
    const Ptr<DBBaseInfo> base = PlayerRecord(&CUserData::base_info);
    base->hp = notice.station_hp;
    base->shield = notice.station_shield;
}

// Lists increases only. Coins from 10 to 25 and one material from 2 to 6 give pieces for 15 and 4,
// while a material that fell from 5 to 3 is left out. Without an old store everything counts as
// gained. The result is empty when nothing grew, and a material whose row is missing is skipped.
std::string SlotBuildingService::MaterialGainText(const Ptr<DBModelMaterial>& pOld, const Ptr<DBModelMaterial>& pNew) {
    if (!pNew) return {};
    List<std::string> pieces;
    const int coins = pNew->decompose_black_coin - (pOld ? pOld->decompose_black_coin : 0);
    if (coins > 0) pieces.Add(LM::GetText("com@NewBlackCoin") + LM::GetText("com@NumValue", coins));
    for (const Ptr<ModelMaterial>& entry : pNew->model_materials) {
        const int gain = entry->count - CountOf(pOld, entry->id);
        if (gain < 1) continue;
        if (const auto row = ModuleResourceConfProxy::GetInstance()->FindDataVO(entry->id)) {
            pieces.Add(row->Name + LM::GetText("com@NumValue", gain));
        }
    }
    if (pieces.Empty()) return {};
    std::string joined = pieces.First();
    for (int i = 1; i < pieces.Count(); ++i) joined += "," + pieces[i];
    return LM::GetText("com@GetWithParam", joined);
}

void SlotBuildingService::ReplaceMaterials(const Ptr<DBModelMaterial>& pNew) {
    if (!pNew) return Log::Error("A module reply has no model_material");
    // The text compares the old store with the new one, so it has to be built before the record is
    // overwritten below.
    const std::string gained = MaterialGainText(LoginService::GetInstance()->Home()->db_model_material, pNew);
    // The chest view shows what the chests gave itself.
    if (!gained.empty() && !TreasureChestView::View()) GameHint::Show(gained);
    LoginService::GetInstance()->Home()->db_model_material = pNew;
    DispatchEvent(OnNoticeMatiralsChange);
}

Ptr<ProgressInfo> SlotBuildingService::ModelProgressInfo() const {
    RequireInit();
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::ModelProgress);
}

Ptr<DBCoreModel> SlotBuildingService::GetModelInfoByInsID(int instID) const {
    RequireInit();
    return UserCoreModels()->user_core_models.FindBy(&DBCoreModel::inst_id, instID);
}

Ptr<ModuleVO> SlotBuildingService::GetModuleVOByInstID(int instID) const {
    const Ptr<DBCoreModel> module = UserCoreModels()->user_core_models.FindBy(&DBCoreModel::inst_id, instID);
    return module ? SlotBuildingModuleConfProxy::GetInstance()->FindDataVO(module->model_id) : nullptr;
}

// Wraps the records in new objects on each call, so compare modules by inst_id and not by pointer.
List<Ptr<AdvancedModuleVO>> SlotBuildingService::GetAllAdvancedModuleVOList() const {
    return UserCoreModels()->user_core_models.Map(
        [](const Ptr<DBCoreModel>& module) { return New<AdvancedModuleVO>(module); });
}

// A module whose row the table lacks has no type and is left out.
List<Ptr<AdvancedModuleVO>> SlotBuildingService::GetOwnAdvancedModuleVOListByType(int ty) const {
    return GetAllAdvancedModuleVOList().Where([&](const Ptr<AdvancedModuleVO>& module) {
        const Ptr<ModuleVO> row = module->ModuleVO();
        return row && row->Type == ty;
    });
}

// Offers modules for the selected slot so that a core does not get two of one class. Say the core
// holds classes 1 and 2, and the slot in question has the class 2 module. That module itself is
// offered, as is a free one of class 2, since it would take its place, and a free one of class 3.
// A free one of class 1 is not, because another slot has that class.
List<Ptr<AdvancedModuleVO>> SlotBuildingService::GetOwnCanUseAdvancedModuleVOListByType(int ty) const {
    const auto session = SlotBuildingSession::GetInstance();
    const Ptr<AdvancedModuleVO>& inSlot = session->SelectedAdvancedModuleVO;
    const int slotClass = inSlot ? ClassOf(*inSlot) : 0;
    const List<Ptr<AdvancedModuleVO>> installed = GetAdvancedModuleVOListByDBBuildCore(session->CurrentDBBuildCore);
    const auto coreHolds = [&](int classID) {
        return installed.Any([&](const Ptr<AdvancedModuleVO>& module) { return ClassOf(*module) == classID; });
    };
    return GetOwnAdvancedModuleVOListByType(ty).Where([&](const Ptr<AdvancedModuleVO>& candidate) {
        // The module in the slot is not free, so it has to be let through before the status check.
        // It is matched by inst_id because the candidates are newly made objects.
        if (inSlot && inSlot->coreModel && candidate->coreModel->inst_id == inSlot->coreModel->inst_id) return true;
        if (!IsFree(candidate->coreModel->model_status)) return false;
        const int classID = ClassOf(*candidate);
        // An empty slot replaces nothing, so here each class the core already holds is ruled out.
        if (slotClass < 1) return !coreHolds(classID);
        return classID == slotClass || !coreHolds(classID);
    });
}

// Empty slots and instances the player does not own are dropped: {12, 0, 15} gives at most two
// modules. An index into the result is therefore not a slot number. A core with build_id 0 gives
// an empty list.
List<Ptr<AdvancedModuleVO>>
SlotBuildingService::GetAdvancedModuleVOListByDBBuildCore(const Ptr<DBBuildCore>& dbc) const {
    List<Ptr<AdvancedModuleVO>> modules;
    if (!dbc || dbc->build_id == 0) return modules;
    for (const int inst : dbc->build_model_ids) {
        if (inst < 1) continue;
        if (auto module = New<AdvancedModuleVO>(inst); module->coreModel) modules.Add(std::move(module));
    }
    return modules;
}

List<Ptr<AdvancedBuildingCoreVO>> SlotBuildingService::GetOwnAdvancedBuildingCoreVOList() const {
    return NewBuildCore()->build_cores.Map(
        [](const Ptr<DBBuildCore>& core) { return New<AdvancedBuildingCoreVO>(core); });
}

// Without a position row the filter rejects each core, so the list comes back empty and not
// unfiltered.
List<Ptr<AdvancedBuildingCoreVO>>
SlotBuildingService::GetCanUseAdvancedBuildingCoreVOListByBuildingCorePosVO(const Ptr<BuildingCorePosVO>& bcp) const {
    return GetOwnAdvancedBuildingCoreVOList().Where([&](const Ptr<AdvancedBuildingCoreVO>& core) {
        return bcp && bcp->CanUseType.Contains(core->dbBuildCore->type);
    });
}

Ptr<AdvancedBuildingCoreVO> SlotBuildingService::GetAdvancedBuildingCoreVOByType(int ct) const {
    const Ptr<DBBuildCore> core = GetDBBuildCoreByCoreType(ct);
    return core ? New<AdvancedBuildingCoreVO>(core) : nullptr;
}

Ptr<DBBuildCore> SlotBuildingService::GetDBBuildCoreByCoreType(int ct) const {
    return NewBuildCore()->build_cores.FindBy(&DBBuildCore::type, ct);
}

// Works in two steps, because a buff carries no core type: it gathers the ids of the running
// buffs, then looks for a core row of type ct with one of those ids. A buff counts as running
// until end_time, so one ending at 500 is over at 500. With func_id 0 the end time is not looked
// at.
bool SlotBuildingService::HaveCoreBuffByCoreType(int ct) const {
    const uint32_t now = Now();
    List<int> running;
    for (const Ptr<CoreBuff>& buff : NewBuildCore()->core_buff_list) {
        if (buff->end_time > now || buff->func_id == 0) running.Add(buff->buff_id);
    }
    return BuildingCoreProxy::GetInstance()->GetDataVOList().Any(
        [&](const Ptr<BuildingCoreVO>& row) { return running.Contains(row->BuffID) && row->CoreType == ct; });
}

// The core must be set in a building and have no slot at 0. The cooldown ends on its last second:
// with cool_down_time 500 the skill is ready at 500.
bool SlotBuildingService::SkillReady(int ct, bool checkCoolDown) const {
    const Ptr<DBBuildCore> core = GetDBBuildCoreByCoreType(ct);
    if (!core || core->build_id < 1 || core->build_model_ids.Contains(0)) return false;
    return !checkCoolDown || Now() >= core->cool_down_time;
}

bool SlotBuildingService::HaveCoreSkillAndCanUseByCoreType(int ct) const {
    if (ct == 0) {
        Log::Error("缺少对应核心类型");
        return false;
    }
    return SkillReady(ct, true);
}

// Answers for the core and its modules alone, so it stays true while the skill is cooling down.
bool SlotBuildingService::HaveCoreSkillAndCanUseByCoreTypeWithOutCD(int ct) const {
    if (ct == 0) Fail("缺少对应核心类型");
    return SkillReady(ct, false);
}

// Asked for on each use and not kept in a member, because OnCoreInstalled swaps the record for
// another.
Ptr<DBNewBuildCore> SlotBuildingService::NewBuildCore() const { return PlayerRecord(&CUserData::db_new_build_core); }

Ptr<DBUserCoreModels> SlotBuildingService::UserCoreModels() const {
    return PlayerRecord(&CUserData::db_user_core_models);
}

// The flag is not stored: either value raises the event, and listeners are not told which it was.
void SlotBuildingSession::SetReGetCoreBuffForQuickHint(bool) { DispatchEvent(ON_REGET_CORE_BUFF); }

} // namespace zen
