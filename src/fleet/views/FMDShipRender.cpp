/*
 * Fills one ship row of the dock screen from either of two data types and passes taps on it to the
 * enclosing view. OnSetData casts the data and lets one of two fillers write the same icon and
 * texts; the dock filler also settles the damage flag and the repair animation. The selected look
 * is switched by OnSelect and OnDisSelect and dropped on the session's overview event. DoClick
 * updates the ship model and hands the data to the view, and a fleet row calls it without a tap
 * when its ship type is the one already chosen.
 */
#include "fleet/views/FMDShipRender.h"

#include "core/FontColor.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetPanel.h"
#include "fleet/views/MotherPortSession.h"
#include "fleet/views/ShipFigures.h"
#include "login/LoginService.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelCamera.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

Ptr<ShipDesignVO> DesignOf(int nInstID) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID); }

} // namespace

void FMDShipRender::Describe(Type<FMDShipRender>& type) {
    type.Field("RepairSpriteList", &FMDShipRender::RepairSpriteList)
        .Field("m_Icon", &FMDShipRender::m_Icon)
        .Field("m_Name", &FMDShipRender::m_Name)
        .Field("m_PressBG", &FMDShipRender::m_PressBG)
        .Field("m_RepairArea", &FMDShipRender::m_RepairArea)
        .Field("m_Flag", &FMDShipRender::m_Flag);
}

void FMDShipRender::OnCreate() {
    ARender::OnCreate();
    m_UpdateSelectRender = true;
    // The first lesson reads each stack's count by this path below its row.
    m_Num = TExtensionMethods::GetTUI<TText>(this, "Num");
    MotherPortSession::GetInstance()->Listen(MotherPortSession::FMD_CLICK_OVER_VIEW,
                                             {this, &FMDShipRender::OnOverViewClick});
}

void FMDShipRender::OnSetData() {
    ARender::OnSetData();
    // Data of neither type fills nothing here, and DoClick makes the same two casts before it
    // passes the data on.
    if (m_pData.As<FleetArmyVO>()) {
        ShowFleetRow();
    } else if (m_pData.As<ArmyDesc>()) {
        ShowDockRow();
    }
}

void FMDShipRender::ShowFleetRow() {
    const auto row = m_pData.As<FleetArmyVO>();
    const auto design = DesignOf(row->soldier_type());
    TResources::LoadSprite(m_Icon, design->iconStr(), "png");
    m_Name->SetText(design->nameStr());
    m_Num->SetText(ShipFigures::N0(row->fleetedNum()));
    Show(m_PressBG, false);
    Show(m_RepairArea, false);
    SetTextColor(false);
    // The view or its panel may be absent; each gap ends in a null choice, and the row then stays
    // unselected.
    const auto view = FleetManageInDockView::View();
    const auto panel = view ? view->GetFleetPanel() : Ref<FleetPanel>();
    const auto chosen = panel ? panel->clickedBottomFleetArmyVO() : Ptr<FleetArmyVO>();
    // The match is by ship type rather than by pointer, so a row with a new data object still
    // finds the choice. It must come after the reset above, which would otherwise wipe the
    // selected look, and DoClick then hands this row's own object to the panel.
    if (chosen && chosen->soldier_type() == row->soldier_type()) {
        OnSelect();
        DoClick();
    }
}

void FMDShipRender::ShowDockRow() {
    const auto stack = m_pData.As<ArmyDesc>();
    const auto design = DesignOf(stack->soldier_type);
    TResources::LoadSprite(m_Icon, design->iconStr(), "png");
    m_Name->SetText(design->nameStr());
    m_Num->SetText(ShipFigures::N0(stack->soldier_num));
    SetTextColor(false);
    const bool damaged = stack->full_soldier != stack->soldier_num;
    Show(m_RepairArea, damaged);
    // Both indexes below must exist, so with fewer than two sprites the flag keeps the picture it
    // has.
    if (damaged && RepairSpriteList.Count() >= 2) {
        // The share of the stack's whole hull that is left.
        const double whole = double(design->GainHP()) * double(stack->soldier_num);
        // With a hull of 200 and 10 ships the whole is 2000: 1000 left gives 0.5 and the worse
        // flag, 1001 gives the other one. A whole of 0 or less skips the division and counts as
        // badly damaged.
        const bool badly = whole <= 0 || double(stack->total_hp) / whole <= kBadlyDamaged;
        m_Flag->SetPicture(RepairSpriteList[badly ? 0 : 1]);
    }
    const auto job = ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss);
    const auto& repair = LoginService::GetInstance()->Home()->army_info->army_repair_info;
    // All four conditions are needed: a repair under another instance number or for another ship
    // type must not animate this row.
    const bool repairing =
        job && repair && repair->repair_army_inst == 0 && repair->repair_solider == stack->soldier_type;
    // This comes after the damage check on purpose: the area is shown during a repair even when
    // the two counts are equal.
    if (repairing) {
        Show(m_RepairArea, true);
        Show(m_Flag->GetNode(), false);
        // Setting the data again during one repair keeps the running animation instead of stacking
        // a second one.
        if (!m_RepairAni) m_RepairAni = Instantiate(kRepairFlagTemplate, m_RepairArea);
    } else {
        Show(m_Flag->GetNode(), true);
        if (m_RepairAni) m_RepairAni->Destroy();
        // Clearing the reference lets the next repair build a new animation.
        m_RepairAni = {};
    }
    Show(m_PressBG, false);
}

void FMDShipRender::SetTextColor(bool selected) {
    const FontColor color = selected ? FontColor::WHITE : FontColor::GRAY;
    m_Name->SetFontColor(color);
    m_Num->SetFontColor(color);
}

void FMDShipRender::OnSelect() {
    Show(m_PressBG, true);
    SetTextColor(true);
}

void FMDShipRender::OnDisSelect() {
    Show(m_PressBG, false);
    SetTextColor(false);
}

// Only the look changes here; the data and the panel's choice stay as they are.
void FMDShipRender::OnOverViewClick(bool pressed) {
    if (!pressed) return;
    Show(m_PressBG, false);
    SetTextColor(false);
}

void FMDShipRender::OnClickRender(const Vec3& /*position*/) { DoClick(); }

void FMDShipRender::DoClick() {
    const auto view = GetNode()->GetComponentInParent<FleetManageInDockView>();
    if (!view) return;
    view->ShowOrHideMaskBG(false);
    // The mask and the overview state are cleared before the data is checked, so a row without a
    // stack still ends the overview.
    MotherPortSession::GetInstance()->SetFMDIsOverView(false);
    if (!m_pData.As<FleetArmyVO>() && !m_pData.As<ArmyDesc>()) return;
    const auto row = m_pData.As<FleetArmyVO>();
    const int type = row ? row->soldier_type() : m_pData.As<ArmyDesc>()->soldier_type;
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(type);
    // A design with no start ship, or a missing viewer, leaves the model as it is, but the view is
    // still told of the tap.
    if (const auto viewer = ShipModelCamera::GetInstance();
        viewer && design && design->warShipPlanningInfo->start_ship_id > 0)
        viewer->loadModel(design->ShipModleID(), design->warShipPlanningInfo);
    view->OnRenderClick(m_pData);
}

} // namespace zen
