/*
 * Runs the lesson that fills a station core's slots and then shows that core in the galaxy's side
 * panel. The START_TUTO event and status changes share one start test, and checkStepStart picks
 * the step by asking its checks from the last step to the first. HasCoreActive divides them: steps
 * 1 to 8 need an inactive core, steps 10 to 14 an active one, and step 9 does not ask. The checks
 * store no progress of their own, so the step follows the open scene, the shown views and the
 * services' state.
 */
#include "tutorial/scripts/CoreTuto.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/MissionService.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/model/SlotBuildingSlotVO.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/views/CoreHandleBookPanel.h"
#include "station/slots/views/SlotBuildingView.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingRender.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingSlot.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/RewardTuto.h"
#include "tutorial/scripts/SideTutos.h"
#include "tutorial/scripts/TutoSteps.h"
#include "ui/buttons/TButton.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr std::string_view kEffectBundle = "bundle_ui";
constexpr std::string_view kRingEffect = "UI_eff_BuildingUnlock_lv3";
constexpr std::string_view kModuleEffect = "UI_eff_BuildingUnlock_Modular";
constexpr std::string_view kBuildingView = "BuildingMainView(Clone)";
constexpr std::string_view kSlotView = "SlotBuildingView(Clone)";
/// The ring and the slot of the Module Nexus.
constexpr int kNexusRing = 3;
constexpr int kNexusPosition = 30;
/// The list shows a ring's entries once it has more than this many.
constexpr int kRingEntries = 5;

/// The slot view's back button sits in the screen's corner: the pointer lies on its side and comes from the right.
constexpr Vec3 kCloseOffset{30, 0, 0};
constexpr float kFromTheRight = -90;
constexpr Vec3 kHintOffset{-50, 0, 0};
constexpr Vec3 kTabOffset{-30, 0, 0};
constexpr Vec3 kChooseOffset{0, 24.305f, 0};
/// The side panel's pointers lie on their side.
constexpr float kSideways = 1;

bool NoOpenViews() { return ViewManager::GetInstance()->ViewCount() == 0; }

// Passes a missing node on as a missing button, so callers can chain it to Found and test once.
Ref<TButton> ButtonOf(const Ref<Node>& node) { return node ? node->GetComponent<TButton>() : Ref<TButton>(); }

/// Found, with a button that takes taps.
Ref<Node> FoundInteractable(std::string_view path) {
    const Ref<Node> node = Found(path);
    const Ref<TButton> button = ButtonOf(node);
    return button && button->Interactable() ? node : Ref<Node>();
}

template <class Script>
Ref<Script> RunningScript(std::string_view name) {
    // The lessons are looked up by node name in the scene; a node that is absent or lacks the
    // script gives an empty reference, which the callers read as "not active".
    const Ref<Node> node = Scene::Find(name);
    return node ? node->GetComponent<Script>() : Ref<Script>();
}

} // namespace

void Tuto27::Describe(Type<Tuto27>& type) { type.Handler("closeThisTuto", &Tuto27::closeThisTuto); }

void Tuto27::OnCreate() {
    InstanceEventService::GetInstance()->AddEventListener(InstanceEventService::START_TUTO,
                                                          {this, &Tuto27::CheckStart});
    SlotBuildingService::GetInstance()->AddEventListener(SlotBuildingService::RSP_CORE_CHANGE,
                                                         {this, &Tuto27::OnCoreChange});
}

// Takes back both registrations of OnCreate with the same object and method pairs. A service that
// no longer exists is skipped, so the order in which lesson and services go does not matter here.
void Tuto27::DoDestroy() {
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::START_TUTO, {this, &Tuto27::CheckStart});
    }
    if (const auto slots = SlotBuildingService::Existing()) {
        slots->RemoveEventListener(SlotBuildingService::RSP_CORE_CHANGE, {this, &Tuto27::OnCoreChange});
    }
}

bool Tuto27::HasCoreActive() const {
    // A missing service, a missing core and an inactive core all read as false, which keeps the
    // lesson on its filling steps.
    const auto slots = SlotBuildingService::Existing();
    const Ptr<AdvancedBuildingCoreVO> core = slots ? slots->GetAdvancedBuildingCoreVOByType(kCoreType) : nullptr;
    return core && core->IsActive();
}

std::string Tuto27::level() const { return std::to_string(LoginService::GetInstance()->BaseInfo()->level); }

bool Tuto27::HaveMissionCanGet() const {
    const auto missions = MissionService::Existing();
    return missions && !missions->CompleteMissionList().Empty();
}

bool Tuto27::Tuto15Active() const {
    const Ref<Tuto15> lesson = RunningScript<Tuto15>(Tuto15Path);
    // Unlike the other two side lessons, this one blocks only while a completed mission also waits
    // to be claimed; being active is not enough.
    return lesson && lesson->TutoIsActive && lesson->HaveMissionCanGet();
}

bool Tuto27::Tuto16Active() const {
    const Ref<Tuto16> lesson = RunningScript<Tuto16>(Tuto16Path);
    return lesson && lesson->TutoIsActive;
}

bool Tuto27::Tuto19Active() const {
    const Ref<Tuto19> lesson = RunningScript<Tuto19>(Tuto19Path);
    return lesson && lesson->TutoIsActive;
}

void Tuto27::OnCoreChange() {
    if (!HasCoreActive()) return;
    const Ref<Node> node = Scene::Find(kSlotView);
    const Ref<SlotBuildingView> view = node ? node->GetComponent<SlotBuildingView>() : Ref<SlotBuildingView>();
    // The flag is cleared only when the slot view has a view beneath it; without a core change to
    // active, or without the view, nothing is touched.
    if (view && view->preView()) view->SetIsBack(false);
}

void Tuto27::onStatusChange() {
    // Each early return leaves the start flag as it was, neither granting nor withdrawing it. Only
    // when no reward scene, instance, claimable mission or side lesson is in the way is the flag
    // worked out anew.
    if (InReturnRewards() || !InMapScene()) return;
    const auto instances = InstanceMissionService::Existing();
    if (instances && instances->HasPveInstance()) return;
    if (HaveMissionCanGet() || !PreTuto()) return;
    const auto buildings = BuildingService::Existing();
    // Outside the tutorial galaxy the flag follows the building at position 30: it turns true once
    // that building's base info exists and false again if the lookup finds none.
    SetcanStart(!LoginService::GetInstance()->IsInTutoGalaxy() && buildings &&
                buildings->GetBuildingBaseInfoByPos(kNexusPosition));
    if (canStart()) checkTutoFinish();
}

void Tuto27::checkTutoFinish() {
    // Reaching the last step does not end the lesson by itself: it ends here once it is recorded
    // as finished, or through closeThisTuto.
    if (isAleadyFinished()) onTutoFinish();
}

void Tuto27::checkStepStart() {
    using Check = bool (Tuto27::*)();
    // The order matters because earlier screens can stay shown under later ones. With the module
    // chooser open over the slot view, steps 9, 8, 7 and 6 may all find their targets; asking from
    // the top makes 9 win. A check returns true only after it has set its step, so the loop stops
    // at the first hit.
    static constexpr Check kChecks[] = {
        &Tuto27::checkStep14, &Tuto27::checkStep13, &Tuto27::checkStep12, &Tuto27::checkStep11, &Tuto27::checkStep10,
        &Tuto27::checkStep9,  &Tuto27::checkStep8,  &Tuto27::checkStep7,  &Tuto27::checkStep6,  &Tuto27::checkStep5,
        &Tuto27::checkStep4,  &Tuto27::checkStep3,  &Tuto27::checkStep2,  &Tuto27::checkStep1};
    if (PreTuto()) {
        for (const Check check : kChecks) {
            if ((this->*check)()) return;
        }
    }
    // Reached when no check fits, and also whenever a side lesson is showing a step, so this
    // lesson then drops back to step 0.
    SetcurrentStep(0);
}

// Adds a new instance on every call, so callers first look for an existing one by its "(Clone)"
// name; otherwise each pass would stack another effect. Without a parent or a loaded template
// nothing happens.
void Tuto27::PlaceEffect(const Ref<Node>& parent, std::string_view effect) {
    if (!parent) return;
    const Ptr<Template> asset = ABLoader::loadAsset<Template>(effect, std::string(kEffectBundle));
    if (asset) asset->Instantiate(parent);
}

// The core is active: the galaxy's side panel and its core tab.

bool Tuto27::checkStep14() {
    if (!InGalaxy() || !QuickHintInfoView::HasInstance() || !HasCoreActive()) return false;
    const Ref<Node> list = Found(step14Path);
    if (!list) return false;
    for (const Ptr<Node>& child : list->Children()) {
        const Ref<CoreSkillRender> row = child->GetComponent<CoreSkillRender>();
        const Ptr<AdvancedBuildingCoreVO> core = row ? row->data().As<AdvancedBuildingCoreVO>() : nullptr;
        // Rows without core data are passed over, and the first one whose core type is 1 takes the
        // pointer. If none matches, the step fails and step 13 can point at the tab instead.
        if (!core || !core->buildingCoreVO || core->buildingCoreVO->CoreType != kCoreType) continue;
        highLightObj(child, {}, kSideways);
        SetcurrentStep(14);
        return true;
    }
    return false;
}

bool Tuto27::checkStep13() {
    // Tried after step 14, so the tab is pointed at only while the core's row cannot be found in
    // the open side panel.
    if (!InGalaxy() || !QuickHintInfoView::HasInstance() || !HasCoreActive()) return false;
    const Ref<Node> tab = FoundInteractable(step13Path);
    if (!tab) return false;
    highLightObj(tab, kTabOffset, kSideways);
    SetcurrentStep(13);
    return true;
}

bool Tuto27::checkStep12() {
    // The closed panel is what separates this step from 13 and 14: once the panel has an instance,
    // this check gives way to them.
    if (!InGalaxy() || QuickHintInfoView::HasInstance() || !HasCoreActive()) return false;
    return PointStep(12, Found(step12Path), kHintOffset, kSideways);
}

bool Tuto27::checkStep11() {
    // Waits until no view is open, so the way to the galaxy is shown only after step 10 has led
    // the player out of the slot view.
    if (InGalaxy() || !NoOpenViews() || !HasCoreActive()) return false;
    return PointStep(11, Found(step11Path));
}

bool Tuto27::checkStep10() {
    if (!HasCoreActive()) return false;
    return PointStep(10, Found(step10Path), kCloseOffset, kFromTheRight);
}

// The module chooser shows whatever the core's state.

bool Tuto27::checkStep9() {
    const Ref<Node> node = Found(step9Path);
    const Ref<TButton> button = ButtonOf(node);
    // Asks for more than FoundInteractable does: the button must also be active and enabled, not
    // merely accept taps.
    if (!button || !button->IsActiveAndEnabled() || !button->Interactable()) return false;
    highLightObj(node, kChooseOffset);
    SetcurrentStep(9);
    return true;
}

// The core is not active yet: into the slot building view and its slots.

bool Tuto27::checkStep8() {
    if (HasCoreActive()) return false;
    const Ref<Node> list = Found(step8Path);
    const Ptr<DBBuildCore>& core = SlotBuildingSession::GetInstance()->CurrentDBBuildCore;
    // Only the whole list of the core's slots: one still being laid out points nowhere yet.
    if (!list || !core || list->ChildCount() != core->build_model_ids.Count()) return false;
    Ref<Node> empty;
    for (const Ptr<Node>& child : list->Children()) {
        const Ref<SlotPanel> panel = child->GetComponent<SlotPanel>();
        const Ptr<AdvancedSlotBuildingSlotVO> slot = panel ? panel->data().As<AdvancedSlotBuildingSlotVO>() : nullptr;
        if (!slot) continue;
        // A filled slot gets its effect once, as the search for the instance under that slot comes
        // first. This happens even on passes where the step itself then fails.
        if (slot->advancedModuleVO && slot->advancedModuleVO->ModuleVO()) {
            if (!child->Find(step8Effect)) PlaceEffect(child, kModuleEffect);
        } else {
            // A later empty slot replaces an earlier one, so the last is pointed at: with slots 1
            // and 2 filled and 3 and 4 empty, the pointer goes to slot 4.
            empty = child;
        }
    }
    // With every slot filled but the core not yet active there is nothing to point at, and the
    // earlier steps are tried.
    if (!empty) return false;
    highLightObj(empty);
    SetcurrentStep(8);
    return true;
}

bool Tuto27::checkStep7() {
    // Comes after step 8, so the building is pointed at only while the slot list gives no empty
    // slot to fill.
    if (HasCoreActive()) return false;
    const Ref<Node> building = FoundInteractable(step7Path);
    if (!building) return false;
    highLightObj(building);
    SetcurrentStep(7);
    return true;
}

bool Tuto27::checkStep6() {
    if (HasCoreActive()) return false;
    const Ref<Node> tab = FoundInteractable(step6Path);
    if (!tab) return false;
    highLightObj(tab);
    SetcurrentStep(6);
    return true;
}

bool Tuto27::checkStep5() {
    if (!BuildingMainView::HasInstance() || HasCoreActive()) return false;
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    // Both the ring and the position must be selected, here ring 3 and position 30; with another
    // position on that ring the step is left to step 4.
    if (session->SelectStationLevel != kNexusRing || session->SelectBuildingPosition != kNexusPosition) return false;
    // The effect is placed before the button is looked for, so it appears even on a pass where the
    // step fails. The search by name keeps it to one instance.
    if (!Found(step5Effect)) PlaceEffect(Found(kBuildingView), kRingEffect);
    const Ref<Node> button = Found(step5Path);
    // A shown slots tab means the slot view lies on top, so the button beneath it must not be
    // pointed at.
    if (Found(step6Path) || !button) return false;
    highLightObj(button);
    SetcurrentStep(5);
    return true;
}

bool Tuto27::checkStep4() {
    if (!BuildingMainView::HasInstance() || HasCoreActive()) return false;
    if (BuildingSelectSession::GetInstance()->SelectStationLevel != kNexusRing) return false;
    // Our building screen stays shown under the slot building view: its list counts only while nothing covers it.
    const Ref<Node> list = Found(step6Path) ? Ref<Node>() : Found(step4Path);
    if (!list) return false;
    const List<Ref<BuildingRender>> entries = list->GetComponentsInChildren<BuildingRender>(Search::All);
    // With 5 entries or fewer the ring's list is not taken as ready; the sixth lets the search go
    // on.
    if (entries.Count() <= kRingEntries) return false;
    Ref<Node> nexus;
    for (const Ref<BuildingRender>& entry : entries) {
        const Ptr<BuildingSlot> slot = entry->data().As<BuildingSlot>();
        // The Nexus is recognised by having base info and a slot marked special, not by its place
        // in the list.
        if (entry->BuildingBaseInfo() && slot && slot->IsSpecial) {
            nexus = entry->GetNode();
        } else if (const Ref<TutoIndicator> pointer = entry->GetNode()->GetComponent<TutoIndicator>()) {
            // A pointer left on any other entry is removed, so that the list does not show two at
            // once.
            pointer->Remove();
        }
    }
    if (!nexus) return false;
    // The list clips what rises above its first entry, so this pointer lies on its side.
    highLightObj(nexus, {}, kFromTheRight);
    SetcurrentStep(4);
    return true;
}

bool Tuto27::checkStep3() {
    if (!BuildingMainView::HasInstance() || HasCoreActive()) return false;
    // Applies to every selected ring but the third; once ring 3 is selected, steps 4 and 5 take
    // over.
    if (BuildingSelectSession::GetInstance()->SelectStationLevel == kNexusRing) return false;
    const Ref<Node> tab = Found(step3Path);
    if (!tab) return false;
    highLightObj(tab);
    SetcurrentStep(3);
    return true;
}

bool Tuto27::checkStep2() {
    if (!InStation() || !NoOpenViews() || HasCoreActive()) return false;
    // The player's level is part of the path: at level 7 it reads "Station/StationLevel7/Graphic".
    return PointStep(2, Found(step2Path_1 + level() + step2Path_2));
}

bool Tuto27::checkStep1() {
    // Does not ask for the scene; inside the station, step 2 is tried first and wins when it finds
    // the ring graphic.
    if (!NoOpenViews() || HasCoreActive()) return false;
    return PointStep(1, Found(step1Path));
}

} // namespace zen
