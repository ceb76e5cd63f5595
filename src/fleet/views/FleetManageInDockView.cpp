/*
 * Runs the dock screen: a row of tabs above either the dock panel or the fleet panel, with a
 * repair panel and a ship model behind them. A caller makes the view with create and then picks
 * the tab with initView. ChangeView is the centre: it stores the instance number or tab code,
 * switches the panels, feeds the shown one and schedules the tab highlight through the session.
 * Fleet additions and deletions rebuild the tabs, and taps on ship rows come back through
 * OnRenderClick, which routes them to a panel by data type.
 */
#include "fleet/views/FleetManageInDockView.h"

#include "core/LM.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/DockPanel.h"
#include "fleet/views/FleetPanel.h"
#include "fleet/views/MotherPortSession.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ships/repair/RepairPanel.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/scripts/FormationGuide.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr float kDragAlpha = 0.4f;
constexpr float kDragFade = 0.3f;

// Hiding the inner "Panel" node leaves the component's own node active; a panel without such a
// child is hidden as a whole.
Ref<Node> ContentOf(const Component& panel) {
    const Ref<Node> content = panel.GetNode()->Find("Panel");
    return content ? content : panel.GetNode();
}

} // namespace

void FleetManageInDockView::Describe(Type<FleetManageInDockView>& type) {
    type.Field("TopSimpleVList", &FleetManageInDockView::TopSimpleVList)
        .Field("m_MaskBG", &FleetManageInDockView::m_MaskBG)
        .Field("m_MainContent", &FleetManageInDockView::m_MainContent)
        .Field("m_Title", &FleetManageInDockView::m_Title)
        .Field("m_TipsButton", &FleetManageInDockView::m_TipsButton)
        .Handler("OnTipsBtnClick", &FleetManageInDockView::OnTipsBtnClick)
        .Handler("OnAddNewFleet", &FleetManageInDockView::OnAddNewFleet)
        .Handler("ViewBGOnDrag", &FleetManageInDockView::ViewBGOnDrag)
        .Handler("ViewBGOnDragEnd", &FleetManageInDockView::ViewBGOnDragEnd);
}

Ref<FleetManageInDockView> FleetManageInDockView::create() {
    // Other popups are closed before the new view exists, so the command can't take this one down
    // with them.
    New<DestroyAllPopupViewsCommand>()->Excute();
    g_View = Instantiate<FleetManageInDockView>(kTemplate);
    return g_View;
}

void FleetManageInDockView::OnCreate() {
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->LoadMotherPortMod();
    if (SwitchZoomUI::isShow()) {
        SwitchZoomUI::HideBtn();
        // Remembers that this view hid the zoom button, so that OnDestroy brings it back only in
        // that case.
        needSetSwitchZoomUI = true;
    }
    HelpSystemManager::Announce(14);
    const auto fleets = FleetManageService::GetInstance();
    fleets->Listen(FleetManageService::DEL_FLEET, {this, [this] { OnFleetChange(); }});
    fleets->Listen(FleetManageService::ADD_NEW_FLEET, {this, [this] { OnFleetChange(); }});
    // Each of the three panels may be missing, so every later use tests its reference first.
    pFleetPanel = GetNode()->GetComponentInChildren<FleetPanel>(Search::All);
    pDockPanel = GetNode()->GetComponentInChildren<DockPanel>(Search::All);
    pRepairPanel = GetNode()->GetComponentInChildren<RepairPanel>(Search::All);
}

void FleetManageInDockView::OnStart() {
    m_Title->GetComponent<TText>()->SetText(LM::GetText("com@MotherPort"));
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->show();
    OnFleetChange();
}

void FleetManageInDockView::OnDestroy() {
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->hide();
    if (m_BGInstance) m_BGInstance->Destroy();
    HelpSystemManager::Withdraw();
    if (std::exchange(needSetSwitchZoomUI, false)) SwitchZoomUI::ShowBtn();
    // A newer view may already have taken the global reference; it is cleared only while it still
    // points to this one.
    if (g_View == this) g_View = {};
}

void FleetManageInDockView::initView(int inintFlag, const Ref<Node>& /*pPreView*/) {
    // The background is made once, so a repeated call only changes the tab.
    if (!m_BGInstance) m_BGInstance = ShipModelBGView::Create(GetNode(), ShipModelBGView::kDock);
    ChangeView(inintFlag);
}

void FleetManageInDockView::ShowPanels(bool fleet) {
    if (pDockPanel) Show(ContentOf(*pDockPanel), !fleet);
    if (pFleetPanel) Show(ContentOf(*pFleetPanel), fleet);
    Show(m_TipsButton, fleet);
}

void FleetManageInDockView::OnTipsBtnClick() {
    // The guide component is its own marker: while it is attached, another tap adds no second
    // guide.
    if (GetComponent<TutoFormation>()) return;
    IsTips = true;
    FleetManageService::GetInstance()->DispatchEvent(FleetManageService::START_GUIDE);
    GetNode()->AddComponent<TutoFormation>()->IsTuto = true;
}

// Shows the reason for a refusal itself, so callers only need the result. The army check comes
// before the count, and reaching the total already refuses: with 3 allowed, a third fleet blocks a
// fourth.
bool FleetManageInDockView::CanAddFleet() {
    if (LoginService::GetInstance()->Home()->army_info->city_army_fight_army != 0) {
        Alert::Show(nullptr, LM::GetText("com@CanNotGoToFleet"));
        return false;
    }
    const auto fleets = FleetManageService::GetInstance();
    if (fleets->getFleetList().Count() >= fleets->TotalFleets()) {
        Alert::Show(nullptr, LM::GetText("com@FleetsCountMax"));
        return false;
    }
    return true;
}

void FleetManageInDockView::ChangeView(int inst) {
    // Choosing the tab that is already open does nothing, so the panel is not fed again and keeps
    // its state.
    if (inst == m_ManageFleetInst) return;
    m_ManageFleetInst = inst;
    // Whatever led here, a tap on a tab or a button of a panel, the tab of what is shown lights up.
    SetFMDViewIndex();
    if (inst == kNewFleet) {
        ShowPanels(true);
        // Null data tells the fleet panel that there is no existing fleet to load.
        if (CanAddFleet() && pFleetPanel) pFleetPanel->OnSetData(nullptr);
    } else if (inst == kDock) {
        ShowPanels(false);
        if (pDockPanel) pDockPanel->OnSetData();
    } else if (inst > 0) {
        ShowPanels(true);
        if (pFleetPanel) pFleetPanel->OnSetData(FleetManageService::GetInstance()->getFleetByInstID(inst));
    }
}

Ptr<ArmyInfo> FleetManageInDockView::Placeholder(int code) { return Share(ArmyInfo{.hero_inst_id = code}); }

// Builds the tabs in a fixed order: dock, fleets, one tab for adding, then locked places up to
// kTabs. If kTabs were 6, two fleets out of three allowed would give the dock, two fleets, the add
// tab and two locked places.
void FleetManageInDockView::OnFleetChange() {
    const auto service = FleetManageService::GetInstance();
    const List<Ptr<ArmyInfo>> fleets = service->getFleetList();
    List<Ptr<ArmyInfo>> tabs{Placeholder(kDock)};
    tabs.AddRange(fleets);
    // The second condition keeps a place free for this tab, so adding it can't push the row beyond
    // kTabs.
    if (fleets.Count() < service->TotalFleets() && tabs.Count() <= kTabs - 1) tabs.Add(Placeholder(kNewFleet));
    while (tabs.Count() < kTabs) tabs.Add(Placeholder(kLocked));
    TopSimpleVList->SetDataProvider(tabs);
    // The tabs have just received new data, so the highlight has to be sent again.
    SetFMDViewIndex();
}

// The index goes out after a delay, and CopyIndex reads the member when it runs, so several
// changes during the wait end with the latest tab.
void FleetManageInDockView::SetFMDViewIndex() { Reschedule(kIndexDelay, &FleetManageInDockView::CopyIndex); }

void FleetManageInDockView::CopyIndex() { MotherPortSession::GetInstance()->SetFMDViewIndex(m_ManageFleetInst); }

void FleetManageInDockView::OnRenderClick(const Value& data) {
    if (const auto row = data.As<FleetArmyVO>()) {
        if (pFleetPanel) pFleetPanel->SetSingleShipData(row);
    } else if (const auto stack = data.As<ArmyDesc>()) {
        if (pDockPanel) pDockPanel->clickBottomArmyDesc(stack);
    }
}

void FleetManageInDockView::ShowOrHideMaskBG(bool show) { Show(m_MaskBG, show); }

void FleetManageInDockView::OnUpdate() { FitListsToRepairPanel(); }

void FleetManageInDockView::FitListsToRepairPanel() {
    // The repair panel's height and the gap above it.
    constexpr float kRepairRoom = 184;
    const bool room = pRepairPanel && pRepairPanel->IsShown();
    // This runs on every update, but the lists are laid out again only when the repair panel
    // appears or disappears.
    if (m_RepairRoom == room) return;
    m_RepairRoom = room;
    for (const Ref<Node>& owner :
         {pDockPanel ? pDockPanel->GetNode() : Ref<Node>(), pFleetPanel ? pFleetPanel->GetNode() : Ref<Node>()}) {
        const Ref<Node> list = owner ? owner->Find("Panel/ShipListPanel") : Ref<Node>();
        if (!list) continue;
        // The upper offsets are read first and passed back unchanged, as is the left one, so only
        // the bottom edge moves: up to 184 with the repair panel shown, down to 0 without it.
        const Vec2 top = list->OffsetMax();
        list->SetOffsets({list->OffsetMin().x, room ? kRepairRoom : 0}, top);
    }
}

void FleetManageInDockView::SetRepairPanelData(bool isdock, int shipinstid, bool isFOV) {
    if (pRepairPanel) pRepairPanel->OnSetData(isdock, shipinstid, isFOV);
}

void FleetManageInDockView::OnAddNewFleet() {
    // Checking before the switch keeps the current tab open when no fleet can be added; ChangeView
    // alone would switch first and check afterwards.
    if (CanAddFleet()) ChangeView(kNewFleet);
}

void FleetManageInDockView::ViewBGOnDrag() {
    if (const auto group = m_MainContent->GetComponent<FadeGroup>()) Tween::Fade(group, kDragAlpha, kDragFade);
    // Only a ship turns; the dock stays as it stands.
    if (const auto viewer = ShipModelCamera::GetInstance(); viewer && viewer->currentShipID() != 0)
        viewer->CameraMove()->SetCanMove(true);
}

void FleetManageInDockView::ViewBGOnDragEnd() {
    if (const auto group = m_MainContent->GetComponent<FadeGroup>()) Tween::Fade(group, 1, kDragFade);
    // Turning is switched off whether or not the drag had allowed it, so the camera can't stay
    // free after a change of model.
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->CameraMove()->SetCanMove(false);
}

} // namespace zen
