/*
 * Walks the player through repairing a damaged fleet, choosing the step afresh at each check from
 * the views that are open. onStatusChange uses the mission records to decide whether the lesson
 * may start, while checkStepStart first demands a fleet worth repairing and then tries the steps
 * from the last to the first. A step check that fits sets the step number and highlights one node;
 * one that doesn't fit returns false and changes nothing. No check reads the former step, so
 * closing a view drops the player back to whichever earlier step matches.
 */
#include "tutorial/scripts/RepairTuto.h"

#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetPanel.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "hud/sidepanel/QuickHintShipPanel.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/TutoSteps.h"
#include "tutorial/tables/TutoConfProxy.h"

namespace zen {
namespace {

// The fleet status that IsRepairFleet accepts; fleets with another status are passed over.
constexpr int kAtHome = 6;

// An empty view yields an empty node, so the steps can look inside a closed view without testing
// it first.
Ref<Node> Below(const Ref<Node>& view, std::string_view path) { return view ? view->Find(path) : Ref<Node>(); }

bool ActiveSelf(const Ref<Node>& node) { return node && node->ActiveSelf(); }

Ref<Node> InfoView() {
    const Ref<QuickHintInfoView> view = QuickHintInfoView::GetInstance();
    return view ? view->GetNode() : Ref<Node>();
}

Ref<Node> DockView() {
    const Ref<FleetManageInDockView>& dock = FleetManageInDockView::View();
    return dock ? dock->GetNode() : Ref<Node>();
}

} // namespace

void Tuto23::Describe(Type<Tuto23>& type) { type.Handler("closeThisTuto", &Tuto23::closeThisTuto); }

Tuto23::Tuto23() { tutoID = 23; }

void Tuto23::OnCreate() { g_Instance = this; }

// Clears the shared pointer only if it still names this object, so a newer instance that
// registered in OnCreate keeps its place when the older one goes.
void Tuto23::DoDestroy() {
    if (g_Instance == this) g_Instance = {};
}

void Tuto23::onStatusChange() {
    SetcanStart(commomStartCheck() && checkCanStart());
    if (canStart()) checkTutoFinish();
}

// The lesson's table entry is kept once found, and a failed lookup is tried again on the next
// call. The mission may stand in either list, so the lesson can still start after the mission has
// moved from completed to claimed. A mission ID below 1 never starts it.
bool Tuto23::checkCanStart() {
    if (!stVO) stVO = TutoConfProxy::GetInstance()->getSubTutoVO(tutoID, 1);
    if (!stVO || !MissionService::Existing() || stVO->MissionID < 1) return false;
    const auto& missions = LoginService::GetInstance()->Home()->mission_info;
    return missions && (missions->base_complete_mission.Contains(stVO->MissionID) ||
                        missions->base_got_mission.Contains(stVO->MissionID));
}

void Tuto23::checkTutoFinish() {
    if (isAleadyFinished()) onTutoFinish();
}

// Searches the fleets in list order and stops at the first damaged stack, which it leaves in
// armyDesc. A running repair job makes it false at once, and since checkStepStart asks here first,
// the pointer goes away as soon as a repair begins.
bool Tuto23::IsRepairFleet() {
    const auto login = LoginService::Existing();
    const auto jobs = ProgressService::Existing();
    if (!login || (jobs && jobs->GetProgressInfo(ProgressType::RepairProgrss))) return false;
    armyDesc = nullptr;
    const Ptr<DBArmyDesc>& army = login->Home()->army_info;
    if (!army) return false;
    const auto designs = ShipDesignService::GetInstance();
    for (const Ptr<ArmyInfo>& fleet : army->out_army_list) {
        if (!fleet->show_info || fleet->show_info->status != kAtHome) continue;
        // Only a fleet of exactly one stack can be passed over as a civil ship. In a larger fleet
        // a civil ship is tested like the others, and so is a lone stack whose design isn't found.
        if (fleet->army_desc.Count() == 1) {
            const Ptr<ShipDesignVO> design = designs->GetDesignVOByInstID(fleet->army_desc[0]->soldier_type);
            if (design && design->isCivilShip()) continue;
        }
        for (const Ptr<ArmyDesc>& stack : fleet->army_desc) {
            // With stacks of 10 out of 10 and 7 out of 10, the first is skipped and the second is
            // kept and ends the search.
            if (stack->soldier_num == stack->full_soldier) continue;
            armyDesc = stack;
            return true;
        }
    }
    return false;
}

// This lesson's own entry must not count as another. A live list of {23} or an empty list gives
// false, while {15} and {15, 23} give true.
bool Tuto23::IsOther() {
    const List<int>& live = TutoIndicator::currentTutoIDList();
    return live.Contains(23) ? live.Count() >= 2 : live.Count() >= 1;
}

bool Tuto23::DockInRepairMode() {
    const Ref<FleetManageInDockView>& dock = FleetManageInDockView::View();
    const Ref<FleetPanel> panel = dock ? dock->GetFleetPanel() : Ref<FleetPanel>();
    return panel && panel->IsRepair();
}

void Tuto23::checkStepStart() {
    if (!IsRepairFleet()) return SetcurrentStep(0);
    using Check = bool (Tuto23::*)();
    // Latest step first: the dock steps must be tried before those of the side panel, and the
    // first check that succeeds ends the search.
    static constexpr Check kChecks[] = {&Tuto23::checkStep5, &Tuto23::checkStep4, &Tuto23::checkStep3,
                                        &Tuto23::checkStep2, &Tuto23::checkStep1};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

// Steps 5 and 4 both need the dock in repair mode. The overview panel's own active flag tells them
// apart: on means the repair button, off means the ship list's button.
bool Tuto23::checkStep5() {
    if (IsOther() || !DockInRepairMode()) return false;
    const Ref<Node> button = Below(DockView(), FleetRepairBtnPath);
    if (!ActiveSelf(Below(DockView(), FleetTotalDescPanlePath)) || !button) return false;
    SetcurrentStep(5);
    highLightObj(button);
    return true;
}

bool Tuto23::checkStep4() {
    if (IsOther() || !DockInRepairMode()) return false;
    const Ref<Node> overview = Below(DockView(), FleetTotalDescPanlePath);
    const Ref<Node> press = Below(DockView(), FleetPressPath);
    if (!overview || overview->ActiveSelf() || !press) return false;
    SetcurrentStep(4);
    highLightObj(press);
    return true;
}

bool Tuto23::checkStep3() {
    if (IsOther() || !InfoView() || !ActiveSelf(Below(InfoView(), FleetPanlePath))) return false;
    const Ref<Node> fleets = Below(InfoView(), FleetContentPath);
    if (!fleets) return false;
    // Rows are taken in search order and the first one with a repair mark wins, so two damaged
    // fleets still give a single pointer.
    for (const Ref<QuickHintFleetRender>& row : fleets->GetComponentsInChildren<QuickHintFleetRender>()) {
        const Ref<Node> mark = row->GetIsRepairFleet();
        if (!mark) continue;
        SetcurrentStep(3);
        // A mark that its row keeps hidden would hide the pointer too; its button stands in for it.
        highLightObj(mark->ActiveSelf() ? mark : mark->Parent());
        return true;
    }
    return false;
}

// The counterpart of step 3: the info view is open but its fleet panel is switched off, so the tab
// that opens it is highlighted.
bool Tuto23::checkStep2() {
    if (IsOther() || !InfoView()) return false;
    const Ref<Node> panel = Below(InfoView(), FleetPanlePath);
    const Ref<Node> tab = Below(InfoView(), FleetBtnPath);
    if (!panel || panel->ActiveSelf() || !tab) return false;
    SetcurrentStep(2);
    highLightObj(tab);
    return true;
}

// Applies only while the info view is closed; once it opens, steps 2 and 3 take over.
bool Tuto23::checkStep1() {
    if (IsOther() || InfoView() || !QuickHintView::GetInstance()) return false;
    const Ref<Node> icon = TutoSteps::Found(Step1Path);
    if (!icon) return false;
    SetcurrentStep(1);
    highLightObj(icon);
    return true;
}

} // namespace zen
