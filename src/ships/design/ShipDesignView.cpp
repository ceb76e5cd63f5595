/*
 * Shows the plans of one ship type, sums the table values of the chosen plan into costs and
 * figures, and sends requests to delete it or make it the default. The session's
 * SET_CURRENT_DESIGN event supplies the chosen design, which goes through SetshipDesignVO to
 * refreshShipDesc and Sum; the service's SHIP_DESIGN_CHANGE event refills the list. initView has
 * to run before OnStart, because the type and the shipyard flag it stores decide what OnStart
 * loads and shows. The same flag tells OnDestroy how much of the scene to put back.
 */
#include "ships/design/ShipDesignView.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/design/DesignFigures.h"
#include "ships/design/ShipArmorPanel.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/design/ShipDesignWeaponAlert.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/views/ShipBuildSession.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/effects/UIEffect.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/ViewParts.h"

namespace zen {
namespace {

/// The cost and figure lines of the description, in the template's order.
constexpr int kCostTexts = 7;
// Must match the length of the figures array in refreshShipDesc, which is indexed up to this
// count; kCostTexts is tied to the costs array in the same way.
constexpr int kBaseTexts = 9;

// A plan is a variant when it is not the first of its line: with first_inst_id 10, the plan with
// inst_id 14 is a variant and the plan with inst_id 10 is the original.
bool IsVariant(const WarShipPlanningInfo& plan) { return plan.first_inst_id != plan.inst_id; }

// Adds up modules, power parts, weapons and special parts in turn. An id without a table row is
// skipped, so it lowers the sums instead of stopping them.
DesignFigures Sum(const ShipDesignVO& design) {
    const auto tables = ShipDesignProxy::GetInstance();
    DesignFigures sum;
    for (const Ptr<ModuleInfo>& module : design.warShipPlanningInfo->module_list) {
        const auto row = tables->getDesignModVOByid(module->module_id);
        if (!row) continue;
        sum.hp += row->hp();
        sum.armour += row->ac();
        sum.evade += row->evade;
        sum.cost.Add(row->CostUpkeepVO);
    }
    for (const int id : design.allPowerPartIDList()) {
        const auto part = tables->getDesignPowerPartVOByid(id);
        if (!part) continue;
        sum.cost.Add(part->CostUpkeepVO);
        sum.power += part->shipPowerCostOrAdd;
        sum.hp += part->_hp;
        sum.shield += part->_shield;
        sum.armour += part->_ac;
        sum.evade += part->_PartEvade;
    }
    // rating collects the hit rating of the weapons and rated counts those with a rating above
    // zero, so weapons without one don't pull the average down.
    int64_t rating = 0;
    int rated = 0;
    for (const int id : design.allWeaponIDList()) {
        // Id 0 marks an empty weapon place and is not looked up.
        const auto weapon = id != 0 ? tables->getDesignWeaponVOByid(id) : nullptr;
        if (!weapon) continue;
        sum.cost.Add(weapon->CostUpkeepVO);
        sum.power += weapon->shipPowerCost;
        rating += weapon->_ar;
        if (weapon->_ar > 0) ++rated;
        // Damage divided by fireSpeed, converted for each weapon before it is added: 90 damage at
        // a fireSpeed of 3 adds 30. The test also keeps a zero fireSpeed out of the division.
        if (weapon->fireSpeed > 0) sum.damage += ToInt(weapon->_damage / weapon->fireSpeed);
    }
    // Integer division over the rated weapons: ratings 80, 75 and 0 give 155 / 2 = 77. With no
    // rated weapon the result is 0 and nothing is divided.
    sum.hit = rated > 0 ? rating / rated : 0;
    // The five special places hold one id each; an id below 1 means nothing is fitted there.
    for (const int id :
         {design.FTLDriveID, design.SOLDriveID, design.DetectorID, design.BattleAIID, design.CargoHoldID}) {
        if (const auto part = id >= 1 ? tables->getDesignSpecialPartVOByid(id) : nullptr) sum.AddSpecialPart(*part);
    }
    return sum;
}

} // namespace

void ShipDesignView::Describe(Type<ShipDesignView>& type) {
    type.Field("BGGameObject", &ShipDesignView::BGGameObject)
        .Field("designSVList", &ShipDesignView::designSVList)
        .Field("maskPanel", &ShipDesignView::maskPanel)
        .Field("shipNameText", &ShipDesignView::shipNameText)
        .Field("descCost", &ShipDesignView::descCost)
        .Field("descBase", &ShipDesignView::descBase)
        .Field("pShipArmorPanel", &ShipDesignView::pShipArmorPanel)
        .Field("m_DeleteButton", &ShipDesignView::m_DeleteButton)
        .Field("m_TutoPanel", &ShipDesignView::m_TutoPanel)
        .Field("m_Effect", &ShipDesignView::m_Effect)
        .Handler("editDesign", &ShipDesignView::editDesign)
        .Handler("deleteDesign", &ShipDesignView::deleteDesign)
        .Handler("SetDesignToDefault", &ShipDesignView::SetDesignToDefault)
        .Handler("closeView", &ShipDesignView::closeView);
}

Ref<ShipDesignView> ShipDesignView::create() { return Instantiate<ShipDesignView>(kTemplate); }

void ShipDesignView::OnCreate() {
    BaseCanvas::OnCreate();
    // The building model is hidden only if it was showing, and the flag records that, so that
    // OnDestroy doesn't bring up a model this window never hid.
    if (const auto model = ShowBuildingModelUtil::GetInstance(); model && model->IsShow()) {
        model->GetNode()->SetActive(false);
        m_bHidBuildingModel = true;
    }
    maskPanel->SetActive(false);
    HelpSystemManager::Announce(20);
    // Listening starts before initView and OnStart. A changed plan list, a clicked part and a
    // newly chosen design then each reach their own method below.
    ShipDesignService::GetInstance()->Listen(ShipDesignService::SHIP_DESIGN_CHANGE,
                                             {this, &ShipDesignView::changeShipDesignList});
    const auto session = ShipDesignSession::GetInstance();
    session->Listen(ShipDesignSession::CLICK_SHIP_PART_VO, {this, &ShipDesignView::clickPartVO});
    session->Listen(ShipDesignSession::SET_CURRENT_DESIGN, {this, &ShipDesignView::changeCurrentDesign});
}

// Stores what the later steps read: the type selects the list in ShowList, and isShipBuild decides
// in OnStart and OnDestroy whether this window handles the model viewer.
void ShipDesignView::initView(int ChoosedType, const Ref<Node>& preView, bool isShipBuild) {
    m_isInByShipBuild = isShipBuild;
    m_OnChoosedType = ChoosedType;
    SetPreView(preView, true);
    if (!isShipBuild && BGGameObject) {
        // The node is kept so that OnDestroy can remove this background together with the window.
        NeedDestoryBGGameObject = BGGameObject->Instantiate();
        ShipModelBGView::Attach(GetNode(), NeedDestoryBGGameObject, ShipModelBGView::kDesign);
    }
}

void ShipDesignView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ref<ViewTopUI> top = GetNode()->GetComponentInChildren<ViewTopUI>())
        top->SetTitle(LM::GetText("com@ShipDesignCenter"));
    // Opened from the shipyard, the viewer is left as it is; otherwise this window shows it here
    // and hides it in OnDestroy.
    if (!m_isInByShipBuild) {
        if (const auto viewer = ShipModelCamera::GetInstance()) viewer->show();
    }
    refreshView();
}

// Undoes what OnCreate, initView and OnStart set up. The shipyard flag separates the two cases:
// with it set, the viewer stays visible and the building model stays hidden.
void ShipDesignView::OnDestroy() {
    if (!m_isInByShipBuild) {
        // The background is found by its instance name, so renaming the ShipDesignBG template
        // would leave it in the scene.
        if (const Ref<Node> background = Scene::Find("ShipDesignBG(Clone)")) background->Destroy();
    }
    const auto viewer = ShipModelCamera::GetInstance();
    const auto building = ShipBuildSession::Existing();
    // If the shipyard window is open and has a design, its model is loaded into the viewer again,
    // since the viewer is shared and may hold another model by now.
    if (Scene::Find("ShipBuildView(Clone)") && viewer && building && building->ShipDesignVO()) {
        const auto design = building->ShipDesignVO();
        viewer->loadModel(design->ShipModleID(), design->warShipPlanningInfo);
    }
    if (!m_isInByShipBuild && viewer) viewer->hide();
    if (NeedDestoryBGGameObject) NeedDestoryBGGameObject->Destroy();
    // Both conditions matter: the model comes back only if this window hid it and was not opened
    // from the shipyard.
    if (!m_isInByShipBuild && m_bHidBuildingModel) {
        if (const auto model = ShowBuildingModelUtil::GetInstance()) model->GetNode()->SetActive(true);
    }
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

// Reads the list from the service on each call, so a caller needs only to call this after the
// service's data has changed.
void ShipDesignView::ShowList() {
    designSVList->SetDataProvider(ShipDesignService::GetInstance()->GetShipPlanVOListByType(m_OnChoosedType));
}

void ShipDesignView::refreshView() {
    // The tutorial panel shows while the stored Design_Tuto value is 0.
    m_TutoPanel->SetActive(Preferences::GetInt("Design_Tuto") == 0);
    ShowList();
}

// Answers the service's change event: the rows are refilled first, then the mask that may cover
// the window is lifted.
void ShipDesignView::changeShipDesignList() {
    ShowList();
    maskPanel->SetActive(false);
}

void ShipDesignView::changeCurrentDesign(const Ptr<ShipDesignVO>& design) { SetshipDesignVO(design); }

// Null is accepted as the chosen design. refreshShipDesc then returns early and the old texts
// stay, while edit, delete and set default do nothing.
void ShipDesignView::SetshipDesignVO(const Ptr<ShipDesignVO>& value) {
    m_shipDesignVO = value;
    refreshShipDesc();
}

void ShipDesignView::clickPartVO(const Value& part) {
    const auto alert = ShipDesignWeaponAlert::create();
    // Size 0 asks the alert for the first variant of the class. It has to be set before
    // showWeaponAlert, which reads it while filling the table.
    alert->ShowSize = 0;
    alert->showWeaponAlert(part);
}

void ShipDesignView::refreshShipDesc() {
    if (!m_shipDesignVO) return;
    const auto& plan = *m_shipDesignVO->warShipPlanningInfo;
    // The original plan can't be deleted, so its button is hidden; deleteDesign tests for the
    // original again.
    m_DeleteButton->SetActive(IsVariant(plan));
    if (!m_Effect->isShow) m_Effect->show();
    const DesignFigures sum = Sum(*m_shipDesignVO);
    pShipArmorPanel->SetData(m_shipDesignVO);
    shipNameText->SetText(PlanDisplayName(plan.name));
    // The order is that of the cost texts in the template. The fifth entry is a zero that holds
    // the place of the build time, which is a duration and not a grouped number.
    const int64_t costs[] = {sum.cost.powerCost,   sum.cost.mineralCost, sum.cost.crystalCost, sum.cost.alloyCost, 0,
                             sum.cost.powerUpkeep, sum.cost.mineUpkeep};
    for (int n = 0; n < kCostTexts; ++n) descCost[n]->SetText(FormatGrouped(costs[n]));
    // Has to follow the loop, which writes the placeholder zero into the same text.
    descCost[4]->SetText(TimeUtil::GetTimeString(sum.cost.buildTime));
    // Figures in the order of the template's base texts; moving an entry would put its value
    // beside another label.
    const int64_t figures[] = {sum.power, sum.hp,  sum.shield, sum.armour, sum.hit,
                               sum.evade, sum.ftl, sum.sol,    sum.damage};
    for (int n = 0; n < kBaseTexts; ++n) descBase[n]->SetText(FormatGrouped(figures[n]));
}

void ShipDesignView::editDesign() {
    if (!m_shipDesignVO) return;
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("btn_sdc_edit", m_shipDesignVO->type,
                               m_shipDesignVO->warShipPlanningInfo->default_build == 1);
    }
    ShipDesignSubStepView::create()->initView(m_shipDesignVO, GetNode(), false);
}

// Runs its refusals in order and shows the first that applies: the original plan, a plan that at
// least one ship still uses, then the default plan. A plan that passes all three is deleted only
// after the player confirms.
void ShipDesignView::deleteDesign() {
    if (!m_shipDesignVO) return;
    const auto& plan = *m_shipDesignVO->warShipPlanningInfo;
    const auto refuse = [](std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); };
    if (m_shipDesignVO->instID == plan.first_inst_id) return refuse("com@CantDelOriginalPaper");
    if (ShipDesignService::GetInstance()->GetHowManyShipsUseThisDesignByInst(m_shipDesignVO->instID) >= 1)
        return refuse("com@StillUseThisDesignCantDel");
    if (plan.default_build == 1) return refuse("com@CantDelDefaultPaper");
    Alert::Show(LM::GetText("com@ConfirmToDel"), Callback<Value>(this, &ShipDesignView::deleteConfirmFunc), nullptr);
}

// Reads the chosen design afresh at confirmation, so the null and variant tests are made again
// before the request goes out.
void ShipDesignView::deleteConfirmFunc(const Value&) {
    if (m_shipDesignVO && IsVariant(*m_shipDesignVO->warShipPlanningInfo))
        ShipDesignService::GetInstance()->ReqDeleteDesign(m_shipDesignVO->instID);
}

void ShipDesignView::SetDesignToDefault() {
    // This window's own design: the editor's current one may be of another ship type.
    const auto design = m_shipDesignVO;
    if (!design) return;
    const auto plans = ShipDesignService::GetInstance();
    // The service names the present default of this ship type. If that is plan 12 and plan 15 is
    // chosen, the request carries 12 and 15; if 12 itself is chosen, an alert is shown and nothing
    // is sent.
    const int old = plans->GetDefaultShipDesignInstIDByShipTypeForSetDefault(design->type);
    if (old != design->instID)
        plans->ReqSetDefaultShip(old, design->instID);
    else
        Alert::Show(nullptr, LM::GetText("com@ShipDesignCantSetDefaultAgain"));
}

void ShipDesignView::closeView() { Destroy(); }

// Hides the panel without touching the stored value, so refreshView shows it again while
// Design_Tuto is still 0.
void ShipDesignView::closeDesignTuto() { m_TutoPanel->SetActive(false); }

Ref<ShipDesignBG> ShipDesignBG::create() { return Instantiate<ShipDesignBG>(kTemplate); }

} // namespace zen
