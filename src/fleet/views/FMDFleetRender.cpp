/*
 * Draws one entry of the dock screen's fleet selector and turns a click on it into a change of
 * view. An entry with show_info is a real fleet, known by its inst_id; without it, hero_inst_id
 * holds a code for the dock, the add-fleet entry or a locked slot. The selected index lives in
 * MotherPortSession, and each row compares itself with it when the session announces a change.
 * Replies about an edited or recalled fleet reload the matching row and move the highlight to it.
 */
#include "fleet/views/FMDFleetRender.h"

#include "core/LM.h"
#include "engine/ui/Palette.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/MotherPortSession.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

} // namespace

void FMDFleetRender::Describe(Type<FMDFleetRender>& type) {
    type.Field("Nametext", &FMDFleetRender::Nametext)
        .Field("NormalObj", &FMDFleetRender::NormalObj)
        .Field("PressObj", &FMDFleetRender::PressObj)
        .Field("UnLockObj", &FMDFleetRender::UnLockObj)
        .Field("LockObj", &FMDFleetRender::LockObj);
}

// Every row listens for itself, so on a change of selection the old row drops its highlight and
// the new one takes it without either knowing the other.
void FMDFleetRender::OnCreate() {
    ARender::OnCreate();
    MotherPortSession::GetInstance()->Listen(MotherPortSession::FMD_TOP_RENDER_CHANGE,
                                             {this, [this] { SetSellectedBG(); }});
    FleetManageService::GetInstance()->Listen(FleetManageService::EDIT_FLEET, {this, &FMDFleetRender::OnFleetEdit});
    FleetManageService::GetInstance()->Listen(FleetManageService::ON_FLEET_HURT_BACK,
                                              {this, &FMDFleetRender::rspHurtBack});
}

void FMDFleetRender::OnSetData() {
    ARender::OnSetData();
    const auto fleet = Fleet();
    if (!fleet) return;
    for (const Ref<Node>& look : {NormalObj, PressObj, UnLockObj, LockObj}) Show(look, false);
    // A real fleet leaves here with the normal look. Its highlight comes from the session's change
    // event or from a server reply, not from this fill.
    if (fleet->show_info) {
        Show(NormalObj, true);
        Nametext->SetText(fleet->show_info->fleet_name);
        return;
    }
    switch (fleet->hero_inst_id) {
    case FleetManageInDockView::kNewFleet:
        Show(UnLockObj, true);
        Nametext->SetText(LM::GetText("com@AddFleet"));
        break;
    case FleetManageInDockView::kLocked: Show(LockObj, true); break;
    case FleetManageInDockView::kDock:
        Show(NormalObj, true);
        Nametext->SetText(LM::GetText("com@MotherPort"));
        break;
    default: Show(NormalObj, true); break;
    }
    // Must follow the switch, since selecting or deselecting replaces the look chosen there; a
    // locked slot keeps its own.
    SetSellectedBG();
}

// A locked slot only gets the larger font, keeping its look and text colour. A row without data
// counts as not locked.
void FMDFleetRender::OnSelect() {
    const auto fleet = Fleet();
    const bool locked = fleet && !fleet->show_info && fleet->hero_inst_id == FleetManageInDockView::kLocked;
    if (!locked) {
        Nametext->SetColor(Palette::kText);
        for (const Ref<Node>& look : {NormalObj, UnLockObj, LockObj}) Show(look, false);
        Show(PressObj, true);
    }
    Nametext->SetFontSize(kSelectedFontSize);
}

void FMDFleetRender::OnDisSelect() {
    const auto fleet = Fleet();
    const bool locked = fleet && !fleet->show_info && fleet->hero_inst_id == FleetManageInDockView::kLocked;
    if (!locked) {
        Nametext->SetColor(Palette::kMuted);
        // The add-fleet entry returns to its own look; other unlocked rows return to the normal
        // one.
        const bool adding = fleet && !fleet->show_info && fleet->hero_inst_id == FleetManageInDockView::kNewFleet;
        for (const Ref<Node>& look : {NormalObj, PressObj, UnLockObj, LockObj}) Show(look, false);
        Show(adding ? UnLockObj : NormalObj, true);
    }
    Nametext->SetFontSize(kFontSize);
}

// Real fleets open by inst_id, the add-fleet and dock entries by their codes. Nothing happens
// without data or an open dock view.
void FMDFleetRender::OnClickRender(const Vec3& /*position*/) {
    const auto fleet = Fleet();
    const auto view = FleetManageInDockView::View();
    if (!fleet || !view) return;
    if (fleet->show_info) return view->ChangeView(fleet->show_info->inst_id);
    const auto service = FleetManageService::GetInstance();
    switch (fleet->hero_inst_id) {
    case FleetManageInDockView::kNewFleet:
        if (FleetManageInDockView::CanAddFleet()) {
            view->ChangeView(FleetManageInDockView::kNewFleet);
        } else {
            view->SetFMDViewIndex();
        }
        break;
    case FleetManageInDockView::kLocked:
        // The alert appears only when the fleet limit is reached: with 5 fleets of 5 it shows,
        // with 3 of 5 the click has no effect.
        if (service->getFleetList().Count() >= service->TotalFleets()) {
            Alert::Show(nullptr, LM::GetText("com@FleetsCountMax"));
            view->SetFMDViewIndex();
        }
        break;
    case FleetManageInDockView::kDock: view->ChangeView(FleetManageInDockView::kDock); break;
    default: break;
    }
}

void FMDFleetRender::SetSellectedBG() {
    if (!Fleet()) return;
    const int index = MotherPortSession::GetInstance()->FMDViewIndex();
    const auto fleet = Fleet();
    // Fleet ids and entry codes share one index, so a code counts only when negative: index 7
    // selects the fleet with inst_id 7, never an entry whose hero_inst_id happens to be 7.
    const bool chosen =
        fleet->show_info ? fleet->show_info->inst_id == index : fleet->hero_inst_id < 0 && fleet->hero_inst_id == index;
    if (chosen) {
        OnSelect();
    } else {
        OnDisSelect();
    }
}

// Looks for the row by the old id, inst, and reloads it from id. If no fleet has that id, the row
// keeps its data but is still selected. Rows that do not match are deselected.
void FMDFleetRender::Follow(int inst, int id) {
    const auto fleet = Fleet();
    if (fleet && fleet->show_info && fleet->show_info->inst_id == inst) {
        if (const auto updated = FleetManageService::GetInstance()->getFleetByInstID(id)) SetData(updated);
        OnSelect();
    } else {
        OnDisSelect();
    }
}

// An edit may give the fleet a new id: a reply with inst_id 12 and new_inst_id 15 makes the row of
// 12 load fleet 15, while a new_inst_id of 0 reloads 12.
void FMDFleetRender::OnFleetEdit(const Ptr<CmdRspCreateFleet>& reply) {
    if (!reply) return;
    Follow(reply->inst_id, reply->new_inst_id > 0 ? reply->new_inst_id : reply->inst_id);
}

// The fleet keeps its id here, so the same one is used to find the row and to reload it.
void FMDFleetRender::rspHurtBack(const Ptr<CmdRspHurtBack>& reply) {
    if (!reply) return;
    Follow(reply->inst_id, reply->inst_id);
}

} // namespace zen
