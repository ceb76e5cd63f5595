/*
 * Shows the player's modules by type, with the materials held, and draws each module with the
 * countdown of its upgrade. The panel sorts the player's records and groups them into
 * resultModulList, from which RefreshList takes the group of the current tab; a module notice
 * regroups and redraws, a tab change only redraws. Each renderer listens for progress and upgrade
 * notices itself and picks out those for its own instance id. The job it keeps in proInfo drives
 * the countdown and also decides what a click opens.
 */
#include "station/slots/views/ModulePanel.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "login/PlayerRecord.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/ModuleUpgradeView.h"
#include "station/slots/views/SlotViewParts.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "tutorial/help/HelpSystemView.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/widgets/SimpleTab.h"
#include "ui/widgets/TProgressBar.h"

#include <tuple>

namespace zen {

namespace {

/// The instance id that a module upgrade job names, if its parameter reads as one.
std::optional<int32_t> JobModule(const Ptr<ProgressInfo>& job) {
    // No job and a parameter that doesn't parse both give an empty result, so callers need a
    // single test.
    if (!job) return std::nullopt;
    return ParseInt(job->param);
}

using slotviews::SetText;

} // namespace

void ModulePanel::Describe(Type<ModulePanel>& type) {
    type.Field("moduleTab", &ModulePanel::moduleTab)
        .Field("moduleList", &ModulePanel::moduleList)
        .Field("matiralRoot", &ModulePanel::matiralRoot)
        .Field("m_BlackCoinText", &ModulePanel::m_BlackCoinText)
        .Field("m_EmptyNote", &ModulePanel::m_EmptyNote)
        .Handler("OnHelpBtnClick", &ModulePanel::OnHelpBtnClick)
        .Handler("OnExchangeAlert", &ModulePanel::OnExchangeAlert);
}

void ModulePanel::OnCreate() {
    const auto service = SlotBuildingService::GetInstance();
    service->Listen(SlotBuildingService::OnNoticeMatiralsChange, {this, &ModulePanel::RefreshMatirals});
    service->Listen(SlotBuildingService::OnNoticeModuleChange, {this, &ModulePanel::OnModulesChanged});
    moduleTab->OnTabChangeEvent.Add({this, &ModulePanel::OnTabChange});
}

void ModulePanel::OnStart() {
    const Ptr<ProgressInfo> job = SlotBuildingService::GetInstance()->ModelProgressInfo();
    if (const auto id = JobModule(job)) {
        const AdvancedModuleVO module(*id);
        // Opens the tab of the module being upgraded. Types count from 1 and tabs from 0, so a
        // module of Type 3 selects tab 2.
        if (const Ptr<ModuleVO> kind = module.ModuleVO(); kind) moduleTab->SetSelectedIndex(kind->Type - 1);
    }
    // The groups must be built before RefreshList, which only reads the map. Drawing after the tab
    // is chosen also covers a tab event raised while the map was still empty.
    GetAllModules();
    RefreshList();
    RefreshMatirals();
}

bool ModulePanel::ServerModelSort(const DBCoreModel& a, const DBCoreModel& b) {
    // Grade first, then class, then the instance id: none of them can outweigh the one before.
    const auto key = [](const DBCoreModel& model) {
        const Ptr<ModuleVO> row = SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(model.model_id);
        // Tuples compare from the left, so grade 4, class 1, instance 9 comes before grade 3,
        // class 8, instance 20.
        return std::tuple(row->Grade, row->ClassID, model.inst_id);
    };
    // Strictly greater, so a model never comes before itself, as a sort needs.
    return key(a) > key(b);
}

void ModulePanel::GetAllModules() {
    // Cleared before the early return, so a player without records gets empty tabs and not the
    // former modules.
    resultModulList = {};
    const Ptr<DBUserCoreModels> records = FindPlayerRecord(&CUserData::db_user_core_models);
    if (!records || records->user_core_models.Empty()) return;
    // Sorts the list inside the player's record and not a copy. Grouping afterwards keeps this
    // order within each type.
    records->user_core_models.Sort(
        [](const Ptr<DBCoreModel>& a, const Ptr<DBCoreModel>& b) { return ServerModelSort(*a, *b); });
    for (const Ptr<DBCoreModel>& record : records->user_core_models) {
        const auto module = New<AdvancedModuleVO>(record);
        const Ptr<ModuleVO> row = module->ModuleVO();
        if (!row) {
            SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(record->model_id);
            continue;
        }
        // The first module of a type creates its group, so the Find on the next line has something
        // to return.
        if (!resultModulList.Contains(row->Type)) resultModulList.Set(row->Type, {});
        resultModulList.Find(row->Type)->Add(module);
    }
}

// Tab 0 shows type 1. A type without modules has no group in the map and is given an empty list,
// which also clears what the former tab showed.
void ModulePanel::RefreshList() {
    const List<Ptr<AdvancedModuleVO>>* modules = resultModulList.Find(currentTabIndex + 1);
    moduleList->SetDataProvider(modules ? *modules : List<Ptr<AdvancedModuleVO>>());
    // Asked only after the new data is set, as the note depends on what the list now holds.
    m_EmptyNote->SetActive(!moduleList->hasData());
}

// Child i stands for the material with ID i + 1, so the order of the children under matiralRoot
// must follow the table: the first child shows ID 1. The table needs a row for each child, because
// the row is read without a check.
void ModulePanel::RefreshMatirals() {
    const Ptr<DBModelMaterial> held = FindPlayerRecord(&CUserData::db_model_material);
    for (int i = 0; i < matiralRoot->ChildCount(); ++i) {
        const Ref<Node> slot = matiralRoot->Child(i);
        const Ptr<ModuleResourceVO> row = ModuleResourceConfProxy::GetInstance()->GetDataVOByID(i + 1);
        if (const Ref<Node> icon = slot->Find("icon"))
            TResources::LoadSprite(icon->GetComponent<Image>(), row->IconStr(), "png");
        // A missing record and a missing entry both come out as null, and the slot then shows 0.
        const Ptr<ModelMaterial> entry = held ? held->model_materials.FindBy(&ModelMaterial::id, row->ID) : nullptr;
        if (const Ref<Node> text = slot->Find("Text"))
            text->GetComponent<TText>()->SetText(entry ? ResourceUtil::GetShortFormated(entry->count) : "0");
    }
    SetText(m_BlackCoinText, LM::GetFormat(held ? held->decompose_black_coin : 0));
}

void ModulePanel::OnTabChange(int index) {
    // Stored first, since both calls below read currentTabIndex and not the argument.
    currentTabIndex = index;
    RefreshList();
    ShowSelect();
}

// Switches the two marks of each tab so that they oppose each other. A tab that lacks one of them
// is passed over for that mark.
void ModulePanel::ShowSelect() {
    const Ref<Node> strip = moduleTab->GetNode();
    for (int i = 0; i < strip->ChildCount(); ++i) {
        const Ref<Node> tab = strip->Child(i);
        if (const Ref<Node> on = tab->Find("selecteffct")) on->SetActive(i == currentTabIndex);
        if (const Ref<Node> off = tab->Find("unselecteffct")) off->SetActive(i != currentTabIndex);
    }
}

// Regroups before redrawing and leaves currentTabIndex alone, so the player stays on the same tab.
void ModulePanel::OnModulesChanged() {
    GetAllModules();
    RefreshList();
}

void ModulePanel::OnHelpBtnClick() {
    HelpSystemSpecialView30::create()->initView(HelpSystemProxy::GetInstance()->GetDataVOByID(kHelpID));
}

void ModuleRender::Describe(Type<ModuleRender>& type) {
    type.Field("icon", &ModuleRender::icon)
        .Field("rareBG", &ModuleRender::rareBG)
        .Field("lvLb", &ModuleRender::lvLb)
        .Field("nameLb", &ModuleRender::nameLb)
        .Field("corenamelb", &ModuleRender::corenamelb)
        .Field("equipFlagObj", &ModuleRender::equipFlagObj)
        .Field("proPanel", &ModuleRender::proPanel)
        .Field("proSlider", &ModuleRender::proSlider)
        .Field("timerLb", &ModuleRender::timerLb)
        .Field("maskObj", &ModuleRender::maskObj)
        .Handler("OnRenderClick", &ModuleRender::OnRenderClick);
}

void ModuleRender::OnStart() {
    const auto progress = ProgressService::GetInstance();
    progress->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &ModuleRender::OnProgressChange});
    const auto service = SlotBuildingService::GetInstance();
    service->Listen(SlotBuildingService::OnUpgradeSusccess, {this, &ModuleRender::OnUpdateSuccess});
}

void ModuleRender::OnSetData() {
    ARender::OnSetData();
    modelVO = m_pData.As<AdvancedModuleVO>();
    if (!modelVO) return;
    const bool owned = bool(modelVO->coreModel);
    maskObj->SetActive(!owned);
    FillCommon();
    // Ownership is tested first, so the fitted state is asked only of a module that has a record.
    const bool fitted = owned && modelVO->IsModuleEquipment();
    equipFlagObj->SetActive(fitted);
    const Ptr<BuildingCoreVO> core = fitted ? modelVO->EuipmentCoreVO() : nullptr;
    // The name is hidden both for a module that isn't fitted and for one whose core isn't found,
    // so no former name stays visible.
    corenamelb->GetNode()->SetActive(bool(core));
    if (core) corenamelb->SetText(core->Name);
    // The renderer may now hold another module, so the job is matched again; otherwise the
    // countdown of the former one could stay.
    OnProgressChange();
}

void ModuleRender::FillCommon() {
    const Ptr<ModuleVO> row = modelVO->ModuleVO();
    if (!row) return;
    nameLb->SetText(row->Name);
    nameLb->SetColor(modelVO->TextRankColor());
    rareBG->SetColor(modelVO->BGRankColor());
    if (icon) icon->SetPicture(TResources::LoadSprite(row->IconStr(), "png"));
    SetText(lvLb, LM::GetText("com@LevelText", row->Level));
}

// Compares the instance id in the running job with this module's own, so of several modules of the
// same model only the one being upgraded shows progress. A module without a record never matches.
void ModuleRender::OnProgressChange() {
    const Ptr<ProgressInfo> job = SlotBuildingService::GetInstance()->ModelProgressInfo();
    const auto id = JobModule(job);
    const bool mine = modelVO && modelVO->coreModel && id && *id == modelVO->coreModel->inst_id;
    proInfo = mine ? job : nullptr;
    proPanel->SetActive(mine);
    // The former timer ends in either case, which keeps a renderer to one countdown however many
    // notices arrive.
    timer.Cancel();
    if (mine && GetNode()->IsActive()) timer = CallEvery(0, 1, &ModuleRender::Countdown);
}

void ModuleRender::Countdown() {
    if (!proInfo) return timer.Cancel();
    // Bar and time are computed anew from the job at each call, so a late call doesn't make the
    // display drift.
    proSlider->SetValue(ProgressUpdateManager::GetProgress(proInfo));
    SetText(timerLb, TimeUtil::GetTimeString(ProgressUpdateManager::GetLeftTime(proInfo)));
}

// The notice reaches the renderers that listen, so each first checks the instance id. The match
// wraps the new record in a fresh object, which brings its new level and row with it.
void ModuleRender::OnUpdateSuccess(const Ptr<DBCoreModel>& record) {
    if (!record || !modelVO || !modelVO->coreModel || record->inst_id != modelVO->coreModel->inst_id) return;
    SetData(New<AdvancedModuleVO>(record));
}

void ModuleRender::OnRenderClick() {
    if (!modelVO) return;
    // The zeros for a module without a record serve only the log line below.
    const int instance = modelVO->coreModel ? modelVO->coreModel->inst_id : 0;
    const int model = modelVO->coreModel ? modelVO->coreModel->model_id : 0;
    Log::Info("ModuleRender: row {} instance {} model {}", modelVO->ModuleVO() ? modelVO->ModuleVO()->ID : 0, instance,
              model);
    // While this module's upgrade runs, the click leads to the speed-up and returns, so the
    // upgrade window doesn't open as well.
    if (proInfo) {
        HandleProgressAccCommand().Excute(New<ProgressAccData>(proInfo, GetNode()->Root()));
        return;
    }
    ModuleUpgradeView::Creat()->InitView(modelVO);
}

} // namespace zen
