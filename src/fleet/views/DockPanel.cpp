/*
 * Fills the dock panel from the player's ships and switches it between an overview and the figures
 * of one chosen stack. A refill through OnSetData rebuilds the stack list, the counts per class
 * and the upkeep totals, and ends on the overview. clickBottomArmyDesc swaps the overview for the
 * single stack, and OnOverViewBtnClick swaps it back. Both keep the enclosing dock screen's repair
 * panel and the shared ship model viewer in step with what is shown. Repair, recycle and progress
 * events trigger a refill while the screen is on the dock.
 */
#include "fleet/views/DockPanel.h"

#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/MotherPortSession.h"
#include "fleet/views/ShipFigures.h"
#include "login/LoginService.h"
#include "rules/model/ProgressService.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelCamera.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "ui/helpers/TRadarChart.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// A stack's soldier_type serves as the instance id of its ship design.
Ptr<ShipDesignVO> DesignOf(int nInstID) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID); }

// Gives 0 when the design has no planning info, so such stacks sort ahead of those with a positive
// start ship id.
int StartShipOf(const ArmyDesc& stack) {
    const auto plan = ShipDesignService::GetInstance()->GetPlanningInfoByInstID(stack.soldier_type);
    return plan ? plan->start_ship_id : 0;
}

// Searches the parents afresh on each call and may find nothing, which is why callers test the
// result before using it.
Ref<FleetManageInDockView> Screen(const Component& panel) {
    return panel.GetNode()->GetComponentInParent<FleetManageInDockView>();
}

} // namespace

// Registers the references and the button handler under string names. The strings are independent
// of the C++ identifiers, so renaming a member does not change the name it is registered under.
void DockPanel::Describe(Type<DockPanel>& type) {
    type.Field("DockShipSVList", &DockPanel::DockShipSVList)
        .Field("m_Empty", &DockPanel::m_Empty)
        .Field("m_OverView", &DockPanel::m_OverView)
        .Field("m_Single", &DockPanel::m_Single)
        .Field("m_OverViewBG", &DockPanel::m_OverViewBG)
        .Field("m_OverViewPressBG", &DockPanel::m_OverViewPressBG)
        .Field("m_ClassRows", &DockPanel::m_ClassRows)
        .Field("UpKeepEText", &DockPanel::UpKeepEText)
        .Field("UpKeepMText", &DockPanel::UpKeepMText)
        .Field("UpKeepSingleEText", &DockPanel::UpKeepSingleEText)
        .Field("UpKeepSingleMText", &DockPanel::UpKeepSingleMText)
        .Field("m_SingleName", &DockPanel::m_SingleName)
        .Field("newDescATKText", &DockPanel::newDescATKText)
        .Field("newDescHPText", &DockPanel::newDescHPText)
        .Field("newDescSPText", &DockPanel::newDescSPText)
        .Field("newDescSPRText", &DockPanel::newDescSPRText)
        .Field("newDescACText", &DockPanel::newDescACText)
        .Field("newDescEvdText", &DockPanel::newDescEvdText)
        .Field("newDescFTLText", &DockPanel::newDescFTLText)
        .Field("newDescSOLText", &DockPanel::newDescSOLText)
        .Field("radarDesc", &DockPanel::radarDesc)
        .Handler("OnOverViewBtnClick", &DockPanel::OnOverViewBtnClick);
}

void DockPanel::OnCreate() {
    // An empty stack stands in until the first click, so clickedArmyDesc() does not return null
    // before then.
    m_clickedArmyDesc = New<ArmyDesc>();
    MotherPortSession::GetInstance()->Listen(MotherPortSession::FMD_CLICK_OVER_VIEW,
                                             {this, &DockPanel::OnOverViewClick});
    RepairShipSerivce::GetInstance()->Listen(RepairShipSerivce::RSP_RECYCLE_HOSPITAL,
                                             {this, &DockPanel::rspRepairShip});
    RepairShipSerivce::GetInstance()->Listen(RepairShipSerivce::RSP_REPAIR_SHIP, {this, &DockPanel::rspRepairShip});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &DockPanel::rspRepairShip});
}

// Two sources feed the panel: the list shows the stacks FleetManageService reports as docked,
// while the class counts and upkeep are summed over the home army held by LoginService.
void DockPanel::OnSetData() {
    const auto screen = Screen(*this);
    if (screen) screen->SetRepairPanelData(true, 0, false);

    List<Ptr<ArmyDesc>> docked = FleetManageService::GetInstance()->GetDockShipArmyDescList();
    docked.Sort(&DockPanel::SortFleetArmy);
    // The old provider is dropped before the new one is set, so the list never passes directly
    // from one set of stacks to the next.
    DockShipSVList->SetDataProvider(Ptr<List<Value>>());
    DockShipSVList->SetDataProvider(docked);
    Show(m_Empty, docked.Empty());

    // One slot more than there are classes, so a design's type from 1 to 6 indexes directly and
    // slot 0 stays unused.
    std::array<int, kClasses + 1> counts{};
    int64_t energy = 0;
    int64_t mineral = 0;
    for (const Ptr<ArmyDesc>& stack : LoginService::GetInstance()->Home()->army_info->army) {
        const auto design = DesignOf(stack->soldier_type);
        // Civil ships and types outside 1 to 6 are left out of the counts but still cost upkeep:
        // 10 civil ships add ten times their design's upkeep below and nothing to any class.
        if (!design->isCivilShip() && design->type >= 1 && design->type <= kClasses)
            counts[design->type] += stack->soldier_num;
        energy += design->GainPowerUpkeep() * stack->soldier_num;
        mineral += design->GainMineUpkeep() * stack->soldier_num;
    }
    for (int n = 1; n <= kClasses; ++n) {
        const Ref<Node> row = m_ClassRows->Find(fmt::format("Panel_{}", n));
        if (!row) continue;
        // Written every time: an emptied class shows its 0, not the count it had.
        row->Find("valueText")->GetComponent<TText>()->SetText(ShipFigures::N0(counts[n]));
        // Each row holds two pairs of texts, and exactly one pair is visible: the plain names for
        // an open class, the "(1)" names for a locked one.
        const bool open = NeedShowShipNum(n, counts[n]);
        Show(row->Find("Text"), open);
        Show(row->Find("valueText"), open);
        Show(row->Find("Text (1)"), !open);
        Show(row->Find("valueText (1)"), !open);
    }
    UpKeepEText->SetText(ResourceUtil::GetShortFormated(energy));
    UpKeepMText->SetText(ResourceUtil::GetShortFormated(mineral));
    // Ends on the overview, so a refill also closes a single stack that was being viewed.
    OnOverViewBtnClick();
}

// Class 1 and any class with ships are open at once. Otherwise the first building of the
// configured design centre type decides: with no ships, class 4 opens at level 4 and stays locked
// at level 3. Without such a building it stays locked too.
bool DockPanel::NeedShowShipNum(int shipID, int num) {
    if (shipID == 1 || num > 0) return true;
    const int centre = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
    const auto centres = BuildingService::GetInstance()->GetBuildingListByType(centre);
    return !centres.Empty() && centres[0]->BuildingBaseInfo->level >= shipID;
}

// Serves both the button and the end of OnSetData. Passing 0 to the repair panel replaces the
// soldier_type that clickBottomArmyDesc put there.
void DockPanel::OnOverViewBtnClick() {
    const auto screen = Screen(*this);
    if (screen) screen->ShowOrHideMaskBG(true);
    Show(m_OverView, true);
    Show(m_Single, false);
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->LoadMotherPortMod();
    MotherPortSession::GetInstance()->SetFMDIsOverView(true);
    if (screen) screen->SetRepairPanelData(true, 0, false);
}

// The stack must not be null and its soldier_type must resolve to a design, as both are read
// without a check.
void DockPanel::clickBottomArmyDesc(const Ptr<ArmyDesc>& cad) {
    if (const auto screen = Screen(*this)) screen->SetRepairPanelData(true, cad->soldier_type, false);
    m_clickedArmyDesc = cad;
    const auto design = DesignOf(cad->soldier_type);
    // The radar takes shifted figures while the texts below show the unshifted ones: an armour
    // class of 0 enters as 1, an attack rate of 50 as 3 and a hull of 100 as 5.
    radarDesc->SetValues(ShipFigures::Radar({.damage = design->Damage(),
                                             .armour = double(design->GainArmorClass() + 1),
                                             .evasion = double(design->GainEvade() + 1),
                                             .shield = double(design->GainShieldPoint() + 1),
                                             .hitRate = double(design->AttackRate() - 47),
                                             .hull = double(design->GainHP() - 95)}));
    m_SingleName->SetText(design->nameStr());
    newDescATKText->SetText(ShipFigures::N0(design->Damage()));
    newDescHPText->SetText(ShipFigures::N0(double(design->GainHP())));
    newDescSPText->SetText(ShipFigures::N0(double(design->GainShieldPoint())));
    newDescSPRText->SetText(ShipFigures::N0(design->AttackRate()));
    newDescACText->SetText(ShipFigures::N0(double(design->GainArmorClass())));
    newDescEvdText->SetText(ShipFigures::N0(double(design->GainEvade())));
    newDescFTLText->SetText(ShipFigures::N0(double(design->GainFTLSpeed())));
    newDescSOLText->SetText(ShipFigures::N0(double(design->GainSOLSpeed())));
    // Upkeep is for the whole stack, not for one ship: 3 energy per ship and 20 ships give 60.
    UpKeepSingleEText->SetText(ResourceUtil::GetShortFormated(design->GainPowerUpkeep() * cad->soldier_num));
    UpKeepSingleMText->SetText(ResourceUtil::GetShortFormated(design->GainMineUpkeep() * cad->soldier_num));
    Show(m_OverView, false);
    Show(m_Single, true);
    // A design whose start ship id is below 1 requests no model load.
    if (const auto viewer = ShipModelCamera::GetInstance(); viewer && design->warShipPlanningInfo->start_ship_id >= 1)
        viewer->loadModel(design->ShipModleID(), design->warShipPlanningInfo);
}

// Compares start ships first and designs only on a tie: start ship 2 with design 9 comes before
// start ship 3 with design 1. Equal stacks give false both ways, as a sort's ordering needs.
bool DockPanel::SortFleetArmy(const Ptr<ArmyDesc>& a, const Ptr<ArmyDesc>& b) {
    const int sa = StartShipOf(*a);
    const int sb = StartShipOf(*b);
    if (sa != sb) return sa < sb;
    return a->soldier_type < b->soldier_type;
}

// Shared by the repair, recycle and progress events. It does nothing while the screen manages a
// fleet instead of the dock.
void DockPanel::rspRepairShip() {
    const auto screen = Screen(*this);
    if (screen && screen->ManageFleetInst() == FleetManageInDockView::kDock) OnSetData();
}

// Only swaps the button's two backgrounds; the change of view is left to OnOverViewBtnClick.
void DockPanel::OnOverViewClick(bool pressed) {
    Show(m_OverViewPressBG, pressed);
    Show(m_OverViewBG, !pressed);
}

} // namespace zen
