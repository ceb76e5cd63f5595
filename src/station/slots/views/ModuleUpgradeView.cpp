/*
 * Fills the window of one module and sends its upgrade or dismantle request. InitView stores the
 * module and then sets up the buttons and the cost lines, which read that stored module without
 * checking it. The red cost lines, the affordability test and the cash price each go through the
 * same cost lists of the table row, so a change to how an entry is read belongs in all three. A
 * request that was sent yields a transaction number, which ties the button's loading state to
 * closing the window.
 */
#include "station/slots/views/ModuleUpgradeView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "rules/model/CalculateCashUtil.h"
#include "station/slots/model/AdvancedModuleVO.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/SlotViewParts.h"
#include "ui/block/ButtonLoading.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {

namespace {

// These two arrays and UpdateResCount share one index: position 1 is Mineral, its line is panel_M,
// and its cost is UpdateResCount at 1. Reordering one alone would show or test the wrong resource.
constexpr std::array<ResourceEnum, 4> kResources = {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal,
                                                    ResourceEnum::Alloy};
constexpr std::array<const char*, 4> kResourceLines = {"panel_E", "panel_M", "panel_C", "panel_A"};

/// How many of a material the player holds; none without a record or an entry.
std::optional<int64_t> HeldMaterial(int id) {
    const Ptr<DBModelMaterial> held = FindPlayerRecord(&CUserData::db_model_material);
    if (!held) return std::nullopt;
    const Ptr<ModelMaterial> entry = held->model_materials.FindBy(&ModelMaterial::id, id);
    return entry ? std::optional<int64_t>(entry->count) : std::nullopt;
}

using slotviews::SetText;

} // namespace

void ModuleUpgradeView::Describe(Type<ModuleUpgradeView>& type) {
    type.Field("icon", &ModuleUpgradeView::icon)
        .Field("rareBg", &ModuleUpgradeView::rareBg)
        .Field("lvLb", &ModuleUpgradeView::lvLb)
        .Field("nameLb", &ModuleUpgradeView::nameLb)
        .Field("costTimeLb", &ModuleUpgradeView::costTimeLb)
        .Field("statuLb", &ModuleUpgradeView::statuLb)
        .Field("equipFlagObj", &ModuleUpgradeView::equipFlagObj)
        .Field("coreNameLb", &ModuleUpgradeView::coreNameLb)
        .Field("desLb", &ModuleUpgradeView::desLb)
        .Field("getAwayLb", &ModuleUpgradeView::getAwayLb)
        .Field("expendPanel", &ModuleUpgradeView::expendPanel)
        .Field("costContentRoot", &ModuleUpgradeView::costContentRoot)
        .Field("maxlevelPanel", &ModuleUpgradeView::maxlevelPanel)
        .Field("btnRoot", &ModuleUpgradeView::btnRoot)
        .Field("upgradeBtn", &ModuleUpgradeView::upgradeBtn)
        .Field("dismantleBtn", &ModuleUpgradeView::dismantleBtn)
        .Field("instanlyBtn", &ModuleUpgradeView::instanlyBtn)
        .Handler("OnUpdateBtnClick", &ModuleUpgradeView::OnUpdateBtnClick)
        .Handler("OnDismantleBtnClick", &ModuleUpgradeView::OnDismantleBtnClick)
        .Handler("Close", &ModuleUpgradeView::DestroyCanvas);
}

Ref<ModuleUpgradeView> ModuleUpgradeView::Creat() { return Instantiate<ModuleUpgradeView>(kTemplate); }

void ModuleUpgradeView::OnCreate() {
    BaseCanvas::OnCreate();
    // The instant button is wired here in code, whereas the upgrade and dismantle handlers are
    // registered by name in Describe.
    instanlyBtn->onClick().Add({this, &ModuleUpgradeView::OnInstantlyBtnClick});
}

// The row is checked before anything is stored or drawn, which is what lets InitButton and
// InitCost use it freely. They come last because they need aModuleVO.
void ModuleUpgradeView::InitView(const Ptr<AdvancedModuleVO>& module) {
    const Ptr<ModuleVO> row = module ? module->ModuleVO() : nullptr;
    if (!row) return Destroy();
    aModuleVO = module;
    icon->SetPicture(TResources::LoadSprite(row->IconStr(), "png"));
    rareBg->SetColor(module->BGRankColor());
    SetText(lvLb, LM::GetText("com@LevelText", row->Level));
    nameLb->SetText(row->Name);
    nameLb->SetColor(module->TextRankColor());
    // There is no next upgrade at the highest level, so the time is hidden; its text is still set
    // but not seen.
    costTimeLb->GetNode()->SetActive(row->Level < row->MaxLevel);
    costTimeLb->SetText(TimeUtil::GetTimeString(row->GainCostTime()));
    SetText(desLb, row->SkillDes);
    SetText(getAwayLb, row->GetAway);
    // Switched off first and on again only in the fitted branch, so filling the window a second
    // time leaves no old flag.
    equipFlagObj->SetActive(false);
    std::string status;
    // The order decides which status wins: a fitted module that is also being upgraded reads as
    // fitted. An owned module that is neither gets an empty text.
    if (!module->coreModel) {
        status = LM::GetText("com@ModuleStatu0");
    } else if (module->IsModuleEquipment()) {
        status = LM::GetText("com@ModuleStatu2");
        equipFlagObj->SetActive(true);
    } else if (module->IsModuleUpdate()) {
        status = LM::GetText("com@ModuleStatu1");
    }
    SetText(statuLb, status);
    const Ptr<BuildingCoreVO> core = module->IsModuleEquipment() ? module->EuipmentCoreVO() : nullptr;
    SetText(coreNameLb, core ? core->Name : "");
    InitButton();
    InitCost();
}

void ModuleUpgradeView::InitButton() {
    // A module not owned has nothing to upgrade or dismantle, so the whole button group is hidden
    // and the record is not read further down.
    if (!aModuleVO->coreModel) {
        btnRoot->SetActive(false);
        return;
    }
    const ModuleVO& row = *aModuleVO->ModuleVO();
    const bool below = row.Level < row.MaxLevel;
    btnRoot->SetActive(true);
    instanlyBtn->GetNode()->SetActive(false);
    if (below) instanlyBtn->SetValue(GetCash());
    // A running module upgrade hides the button even if the job belongs to another module.
    upgradeBtn->GetNode()->SetActive(below && !SlotBuildingService::GetInstance()->ModelProgressInfo());
    // A lack of materials or resources leaves the button in place but not clickable, unlike the
    // conditions above, which hide it.
    upgradeBtn->SetInteractable(isCanUpdate());
    const bool tutored = LoginService::GetInstance()->BaseInfo()->step_list.Contains(kDismantleStep);
    dismantleBtn->GetNode()->SetActive(tutored && aModuleVO->coreModel->model_status == 0);
}

void ModuleUpgradeView::InitCost() {
    const ModuleVO& row = *aModuleVO->ModuleVO();
    const bool top = row.Level >= row.MaxLevel;
    expendPanel->SetActive(!top);
    maxlevelPanel->SetActive(top);
    if (top || !costContentRoot) return;
    // All lines start hidden, so a cost that doesn't apply to this module can't remain from an
    // earlier fill.
    for (const Ptr<Node>& child : costContentRoot->Children()) child->SetActive(false);
    for (int i = 0; i < row.UpdateCostID.Count(); ++i) {
        const int id = row.UpdateCostID[i];
        const int64_t amount = row.UpdateCostCount.GetOr(i);
        // A skipped entry still uses up its position: IDs 4, 0 and 6 fill children 0 and 2, and
        // child 1 stays hidden.
        if (i >= costContentRoot->ChildCount() || id == 0 || amount == 0) continue;
        const Ref<Node> line = costContentRoot->Child(i);
        line->SetActive(true);
        const Ptr<ModuleResourceVO> material = ModuleResourceConfProxy::GetInstance()->GetDataVOByID(id);
        const auto text = line->GetComponent<TText>();
        text->SetText(ResourceUtil::GetShortFormated(amount));
        // Red needs strictly less than the cost: holding 30 of 30 is white, 29 is red.
        text->SetFontColor(material->ServerRemainCount() < amount ? FontColor::RED : FontColor::WHITE);
        if (const Ref<Node> picture = line->Find("icon"))
            TResources::LoadSprite(picture->GetComponent<Image>(), material->IconStr(), "png");
    }
    // Resource lines are found by name and not by position, so they don't depend on how many
    // material lines come before them.
    for (int k = 0; k < 4; ++k) {
        const int64_t amount = row.UpdateResCount.GetOr(k);
        if (amount <= 0) continue;
        const Ref<Node> line = costContentRoot->Find(kResourceLines[k]);
        if (!line) continue;
        line->SetActive(true);
        const auto text = line->GetComponent<TText>();
        text->SetText(ResourceUtil::GetShortFormated(amount));
        text->SetFontColor(ResourceUtil::GetValue(kResources[k]) < amount ? FontColor::RED : FontColor::WHITE);
    }
}

// Stops at the first cost that isn't covered. It must agree with the red marks of InitCost, or the
// button could be clickable beside a red line.
bool ModuleUpgradeView::isCanUpdate() const {
    const ModuleVO& row = *aModuleVO->ModuleVO();
    for (int i = 0; i < row.UpdateCostID.Count(); ++i) {
        // An entry of no material or no amount is no cost: the cost lines leave it out too.
        const int64_t amount = row.UpdateCostCount.GetOr(i);
        if (row.UpdateCostID[i] == 0 || amount == 0) continue;
        const std::optional<int64_t> held = HeldMaterial(row.UpdateCostID[i]);
        // An empty result counts as lacking, since entries without a cost were already passed
        // over.
        if (!held || *held < amount) return false;
    }
    for (int k = 0; k < 4; ++k) {
        // A cost of 0 passes with 0 held, because 0 is not less than 0; no separate skip is
        // needed.
        if (ResourceUtil::GetValue(kResources[k]) < row.UpdateResCount.GetOr(k)) return false;
    }
    return true;
}

// Adds up three parts: the lacking materials, the resources and the time. Only the materials are
// compared with what the player holds in this method.
int64_t ModuleUpgradeView::GetCash() const {
    const ModuleVO& row = *aModuleVO->ModuleVO();
    int64_t cash = 0;
    // Without a record of materials the player holds none of them, and pays for each whole.
    for (int i = 0; i < row.UpdateCostID.Count(); ++i) {
        const int id = row.UpdateCostID[i];
        const int64_t amount = row.UpdateCostCount.GetOr(i);
        if (id == 0 || amount == 0) continue;
        const std::optional<int64_t> held = HeldMaterial(id);
        if (held && *held >= amount) continue;
        // A material that falls short is charged for its whole amount and not for the gap: needing
        // 10, holding 4, at a parameter of 3 adds 30 and not 18. The parameter is looked up by the
        // material's ID, so each material needs its own.
        cash += amount * ParamConfProxy::GetInstance()->GetParam<int32_t>(fmt::format("gec_to_cornerstone_{}", id));
    }
    // The resource costs are passed on whole, without subtracting what the player has.
    cash += CalculateCashUtil::GetCashByResource(row.UpdateResCount);
    // Priced by UpdateTime of the row, while the time shown in the window comes from GainCostTime.
    cash += CalculateCashUtil::GetCashByTime(row.UpdateTime, 0);
    return cash;
}

// Serves both upgrade buttons, which differ in the flag and in the button that shows the loading
// state. Ownership and the level limit are tested again here, so a click on a module that can't be
// upgraded sends nothing.
void ModuleUpgradeView::SendUpgrade(bool bAtOnce, const Ref<Node>& button) {
    if (!aModuleVO || !aModuleVO->coreModel || aModuleVO->ModuleVO()->IsMaxLevel()) return;
    const uint32_t transaction =
        SlotBuildingService::GetInstance()->ReqUpdateModule(aModuleVO->coreModel->inst_id, bAtOnce);
    // Nothing sent: no spinner, which would turn for good, and the window stays usable.
    if (transaction != 0) ButtonLoading::Show(transaction, button, {this, [this] { Destroy(); }});
}

void ModuleUpgradeView::OnUpdateBtnClick() { SendUpgrade(false, upgradeBtn->GetNode()); }

void ModuleUpgradeView::OnInstantlyBtnClick() { SendUpgrade(true, instanlyBtn->GetNode()); }

void ModuleUpgradeView::OnDismantleBtnClick() {
    if (!aModuleVO || !aModuleVO->coreModel) return;
    // Nothing is sent yet: the request goes out only from OnDismantleConfirmed, once the player
    // agrees.
    Alert::Show(LM::GetText("com@ModuleDismantleAlert"), {this, &ModuleUpgradeView::OnDismantleConfirmed}, {});
}

void ModuleUpgradeView::OnDismantleConfirmed() {
    // The module is checked again because the confirmation comes some time after the click that
    // opened the alert.
    if (!aModuleVO || !aModuleVO->coreModel) return;
    const uint32_t transaction = SlotBuildingService::GetInstance()->ReqDismantleModule(aModuleVO->coreModel->inst_id);
    // A transaction of 0 means that nothing was sent, so there is no reply to wait for and the
    // window stays open.
    if (transaction == 0) return;
    ButtonLoading::Show(transaction, dismantleBtn->GetNode(), {this, [this] { Destroy(); }});
}

} // namespace zen
