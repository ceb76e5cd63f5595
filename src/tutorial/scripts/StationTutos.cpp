/*
 * Drives the lessons that take place in the station: the first shipyard, the building upgrades,
 * the design centre and a further shipyard on the second ring. StationTuto gives them common
 * lookups for the station model, the building list and the info panel. Each lesson tries its steps
 * from the last to the first and stops at the first that fits, so the open views and the building
 * data decide where the pointer goes. Some lessons can end early, as soon as the wanted building
 * or player level exists; otherwise the bound mission ends them.
 */
#include "tutorial/scripts/StationTutos.h"

#include "core/ParamConfProxy.h"
#include "engine/ui/Control.h"
#include "login/LoginService.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/scene/BaseBuildingUtil.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationUtil.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/BuildingVO.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingRender.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingSlot.h"
#include "station/views/BuildingUpgradeView.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr float kMenuButtonScale = 1.5f;
/// The entry of an empty slot that the shipyard lesson offers.
constexpr int kShipyardEntry = 3;
constexpr int kSecondRing = 2;
/// The entries of the second ring that the design centre lesson considers.
constexpr int kFirstRingEntry = 1;
// A child index, like the one above, and included in the loop, so the list needs at least four
// children.
constexpr int kLastRingEntry = 3;
constexpr int kLevelAfterStationLesson = 2;
/// The first level of a further shipyard, and the core level whose slot count is the second ring's.
constexpr int kFurtherShipyardRow = 4101;
constexpr int kSecondRingCoreRow = 102;
/// Where the pointer stands beside the shipyard's entry of the construction list, lying on its side.
constexpr Vec3 kChoiceOffset = {95, -205, 0};
constexpr float kChoiceRotation = 90;
/// The side panel's hint button is at the left edge: the pointer comes from its right.
constexpr Vec3 kHintOffset = {-60, 0, 0};

/// Buildings of the class that the parameter names, in list order.
List<Ptr<AdvancedBuildingVO>> BuildingsOf(std::string_view param) {
    const auto buildings = BuildingService::Existing();
    if (!buildings) return {};
    return buildings->GetBuildingListByType(ParamConfProxy::GetInstance()->GetParam<int>(param));
}

/// The first of them that stands, is being upgraded or is being built.
bool AnyStandsOrRises(std::string_view param) {
    return BuildingsOf(param).Any([](const Ptr<AdvancedBuildingVO>& building) {
        // A status of 0, 1 or 2 counts. A status of -1 or 3 doesn't, nor does a building without
        // base info.
        const auto& info = building->BuildingBaseInfo;
        return info && info->status >= 0 && info->status <= 2;
    });
}

// Finding the button isn't enough: one that can't be pressed would leave the pointer on a dead
// end, so the control must be interactable.
bool BuildButtonReady(const Ref<Node>& button) {
    const auto control = button ? button->GetComponent<Control>() : Ref<Control>();
    return control && control->Interactable();
}

} // namespace

Ref<Node> StationTuto::StationModel() const {
    const Ref<Node> graphic = Found(step2Path);
    if (!graphic) return {};
    for (const Ptr<Node>& child : graphic->Children()) {
        // The zen:: prefix is needed, because inside this class the plain name means the method
        // itself.
        if (child->IsActive() && child->GetComponent<zen::StationModel>()) return child;
    }
    return {};
}

// A closed view gives an empty list, so callers can loop without a test. The search uses
// Search::All, and Tuto26::checkStep4 drops inactive entries itself.
List<Ref<Node>> StationTuto::ListEntries(std::string_view listPath) {
    const Ref<Node> list = Found(listPath);
    if (!list) return {};
    List<Ref<Node>> entries;
    for (const Ref<BuildingRender>& render : list->GetComponentsInChildren<BuildingRender>(Search::All)) {
        entries.Add(render->GetNode());
    }
    return entries;
}

Ptr<BuildingBaseInfo> StationTuto::EntryBuilding(const Ref<Node>& entry) {
    const auto render = entry->GetComponent<BuildingRender>();
    const Ptr<BuildingSlot> slot = render ? render->data().As<BuildingSlot>() : nullptr;
    // An entry that carries no slot is looked up at position 1; otherwise the slot's own position
    // is used.
    const int position = slot ? slot->Position : 1;
    const auto buildings = BuildingService::Existing();
    return buildings ? buildings->GetBuildingBaseInfoByPos(position) : nullptr;
}

// False for an entry without a BuildingRender: it counts as empty only when a render is there and
// has no building.
bool StationTuto::ShowsNoBuilding(const Ref<Node>& entry) {
    const auto render = entry->GetComponent<BuildingRender>();
    return render && !render->BuildingBaseInfo();
}

// Gives the type of the building in the info panel, or 0 when the panel, its component or the
// building is missing. A row range that starts above 0 therefore can't match a closed panel.
int StationTuto::InfoPanelRow() const {
    const Ref<Node> panel = Found(step4Path);
    const auto info = panel ? panel->GetComponent<BuildingInfoPanel>() : Ref<BuildingInfoPanel>();
    return info && info->BuildingBaseInfo() ? info->BuildingBaseInfo()->type : 0;
}

// With pointerFirst the highlight is requested while the former step is still current, and step 1
// is set afterwards. Without it the step is set before the highlight too. Inside the station there
// is nothing to do, so the check fails.
bool StationTuto::checkStationButton(bool pointerFirst) {
    if (InStation()) return false;
    const Ref<Node> button = Found(step1Path);
    if (!button) return false;
    if (!pointerFirst) SetcurrentStep(1);
    highLightObj(button, {}, 0, true, kMenuButtonScale);
    SetcurrentStep(1);
    return true;
}

// The shipyard.

void Tuto2::Describe(Type<Tuto2>& type) { type.Handler("closeThisTuto", &Tuto2::closeThisTuto); }

Tuto2::Tuto2() {
    tutoID = 2;
    // This lesson has one step fewer than the path names suggest: the button of step 5 is its step
    // 4.
    step4Path = step5Path;
}

void Tuto2::checkStepStart() {
    if (checkStep4() || checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto2::checkStep4() {
    const Ref<Node> button = Found(step4Path);
    if (!InStation() || !BuildButtonReady(button)) return false;
    SetcurrentStep(4);
    highLightObj(button);
    return true;
}

bool Tuto2::checkStep3() {
    const Ref<Node> list = Found(step3Path);
    // The entry is read by index 3, so a list of three children or fewer must be turned away
    // before Child is called.
    if (!InStation() || !list || list->ChildCount() <= kShipyardEntry) return false;
    const Ref<Node> entry = list->Child(kShipyardEntry);
    if (!ShowsNoBuilding(entry)) return false;
    SetcurrentStep(3);
    highLightObj(entry);
    return true;
}

// Points at the station only while the player has no shipyard in the building list and FinishStep2
// isn't set.
bool Tuto2::checkStep2() {
    if (!InStation() || !BuildingsOf("shipyard").Empty() || FinishStep2) return false;
    const Ref<Node> model = StationModel();
    if (!model) return false;
    highLightObj(model);
    SetcurrentStep(2);
    return true;
}

// The shipyard test comes first, so a player who already has one isn't sent back to the station.
bool Tuto2::checkStep1() { return BuildingsOf("shipyard").Empty() && checkStationButton(true); }

void Tuto2::checkTutoFinish() {
    // A shipyard that is standing, rising or being upgraded ends the lesson without waiting for
    // the mission. The flag is cleared before finishing, so this way out is taken at most once;
    // later calls go to the mission check.
    if (!isAleadyFinished() && needToCheckFinish && AnyStandsOrRises("shipyard")) {
        needToCheckFinish = false;
        return onTutoFinish();
    }
    FinishOnBoundMission();
}

// Upgrades.

UpgradeTuto::UpgradeTuto(int id, int firstRow, int lastRow) : m_FirstRow(firstRow), m_LastRow(lastRow) { tutoID = id; }

void UpgradeTuto::checkStepStart() {
    if (checkStep5() || checkStep4() || checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

// Doesn't look at which building is chosen: inside the station, the button's presence is enough.
bool UpgradeTuto::checkStep5() {
    const Ref<Node> button = Found(step5Path);
    if (!InStation() || !button) return false;
    highLightObj(button);
    SetcurrentStep(5);
    return true;
}

// Needs the panel to show a building of this lesson's range and the progress part below it to be
// active; another building in the panel leaves the choice to step 3.
bool UpgradeTuto::checkStep4() {
    const Ref<Node> panel = Found(step4Path);
    if (!InStation() || !panel || !InRange(InfoPanelRow())) return false;
    const Ref<Node> progress = panel->Find(step4CPath);
    if (!progress || !progress->IsActive()) return false;
    SetcurrentStep(4);
    highLightObj(progress);
    return true;
}

bool UpgradeTuto::checkStep3() {
    // Our building view keeps its info panel hidden until an entry is chosen; hidden, it shows no building either.
    if (!InStation() || !Found(step3Path) || InRange(InfoPanelRow())) return false;
    for (const Ref<Node>& entry : ListEntries(step3Path)) {
        // The first entry whose building falls in the range wins. Empty slots have no building and
        // are skipped.
        const Ptr<BuildingBaseInfo> building = EntryBuilding(entry);
        if (!building || !InRange(building->type)) continue;
        SetcurrentStep(3);
        highLightObj(entry);
        return true;
    }
    return false;
}

// Points at the station model, which is the fallback when none of the building view's steps fit.
bool UpgradeTuto::checkStep2() {
    const Ref<Node> model = StationModel();
    if (!InStation() || !model) return false;
    highLightObj(model);
    SetcurrentStep(2);
    return true;
}

void Tuto4::Describe(Type<Tuto4>& type) { type.Handler("closeThisTuto", &Tuto4::closeThisTuto); }
void Tuto5::Describe(Type<Tuto5>& type) { type.Handler("closeThisTuto", &Tuto5::closeThisTuto); }
void Tuto6::Describe(Type<Tuto6>& type) { type.Handler("closeThisTuto", &Tuto6::closeThisTuto); }
void Tuto7::Describe(Type<Tuto7>& type) { type.Handler("closeThisTuto", &Tuto7::closeThisTuto); }

// Replaces the search through the list with one fixed block, but keeps the rule that the step is
// over once the info panel shows a building of the range.
bool Tuto6::checkStep3() {
    const Ref<Node> block = Found(step3ClickPath);
    if (!InStation() || !block || InRange(InfoPanelRow())) return false;
    SetcurrentStep(3);
    highLightObj(block, {50, 0, 0});
    return true;
}

// Also uses a fixed block, but without asking the info panel, so the step holds for as long as the
// block is found and no later step fits.
bool Tuto8::checkStep3() {
    const Ref<Node> block = Found(step3ClickPath);
    if (!InStation() || !block) return false;
    SetcurrentStep(3);
    highLightObj(block, {-50, -50, 0});
    return true;
}

// Unlike the shared step 5, this one doesn't require the player to be in the station.
bool Tuto8::checkStep5() {
    const Ref<Node> button = Found(step5Path);
    if (!button) return false;
    highLightObj(button);
    SetcurrentStep(5);
    return true;
}

void Tuto8::checkTutoFinish() {
    // Reaching level 2 ends the lesson whatever the mission says; at level 1 the bound mission
    // still decides.
    if (LoginService::GetInstance()->BaseInfo()->level >= kLevelAfterStationLesson) return onTutoFinish();
    FinishOnBoundMission();
}

// The design centre.

Tuto11::Tuto11() {
    tutoID = 11;
    step3Path = "BuildingMainView(Clone)/Rings/Ring2";
    step4Path = "BuildingMainView(Clone)/BuildingPanel/List/Scroll View/Viewport/Content";
    step6Path = step5Path;
}

void Tuto11::checkStepStart() {
    if (checkStep6() || checkStep5() || checkStep4() || checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto11::checkStep6() {
    const Ref<Node> button = Found(step6Path);
    if (!InStation() || !button) return false;
    highLightObj(button);
    SetcurrentStep(6);
    return true;
}

// Works only once the second ring is selected. It goes through children 1 to 3 and points at the
// first without a building, so if 1 is taken and 2 is empty, 2 is highlighted. Child 0 is never
// offered.
bool Tuto11::checkStep4() {
    if (!BuildingMainView::HasInstance()) return false;
    if (BuildingSelectSession::GetInstance()->SelectStationLevel != kSecondRing) return false;
    const Ref<Node> list = Found(step4Path);
    if (!list || list->ChildCount() <= kLastRingEntry) return false;
    for (int index = kFirstRingEntry; index <= kLastRingEntry; ++index) {
        const Ref<Node> entry = list->Child(index);
        if (!ShowsNoBuilding(entry)) continue;
        highLightObj(entry);
        SetcurrentStep(4);
        return true;
    }
    return false;
}

// The counterpart of step 4: the building view is open on a ring other than the second, so the
// second ring's tab is highlighted.
bool Tuto11::checkStep3() {
    if (!BuildingMainView::HasInstance()) return false;
    if (BuildingSelectSession::GetInstance()->SelectStationLevel == kSecondRing) return false;
    const Ref<Node> tab = Found(step3Path);
    if (!tab) return false;
    highLightObj(tab);
    SetcurrentStep(3);
    return true;
}

// Only while the building view is closed; once it is open, the ring tab and the list take over.
bool Tuto11::checkStep2() {
    const Ref<Node> ring = Found(step2Path);
    if (!InStation() || BuildingMainView::HasInstance() || !ring) return false;
    highLightObj(ring);
    SetcurrentStep(2);
    return true;
}

// A design centre that stands or is under way ends the lesson at once, unless it is already
// finished; otherwise the bound mission decides.
void Tuto11::checkTutoFinish() {
    if (!isAleadyFinished() && AnyStandsOrRises("ship_design_center")) return onTutoFinish();
    FinishOnBoundMission();
}

// A further shipyard on the second ring.

Tuto26::Tuto26() {
    tutoID = 26;
    step2Path = "Station/StationLevel2/Graphic";
    step3Path = "BuildingMainView(Clone)/Rings/Ring2";
    step4Path = "BuildingMainView(Clone)/BuildingPanel/List/Scroll View/Viewport/Content";
    step5Path = "BuildingUpgradeView(Clone)/Panel/ListPanel";
    step6Path = "BuildingUpgradeView(Clone)/Panel/InfoPanel/Order/Buttons/BuildButton";
}

int Tuto26::ShipYardType() const { return ParamConfProxy::GetInstance()->GetParam<int>(shipyardPath); }

// Answers with a non-null object when the second ring can take no further shipyard, and with null
// when there is room. The object is a bare marker with nothing filled in. Outside the station it
// counts buildings against the ring's slot number; inside, it looks at the slots in the scene.
Ptr<BuildingBaseInfo> Tuto26::KongDi() const {
    auto full = New<BuildingBaseInfo>();
    const auto buildings = BuildingService::GetInstance();
    if (!InStation()) {
        const auto ring = StationBuildingConfProxy::GetInstance()->GetDataVOByID(kSecondRingCoreRow);
        // The ring is read from the first decimal digit of the position: 203 counts, 103 and 120
        // don't. With four slots and four such buildings the ring is full; with three the answer
        // is null. A missing table row also gives null.
        const int taken = buildings->GetBuildingBaseInfoList().CountIf(
            [](const Ptr<BuildingBaseInfo>& building) { return std::to_string(building->pos).starts_with('2'); });
        return ring && taken == ring->Slots ? full : nullptr;
    }
    const auto row = BuildingConfProxy::GetInstance()->GetDataVOByID(kFurtherShipyardRow);
    const bool allowed = row && row->Maxss.Contains(kSecondRing);
    const auto station = StationManager::GetInstance();
    // Without a station object, or when the building's row doesn't list the second ring, the
    // answer is full, so no room is claimed.
    if (!station || !allowed) return full;
    for (const Ref<BaseBuildingUtil>& slot :
         station->GetNode()->GetComponentsInChildren<BaseBuildingUtil>(Search::All)) {
        // Special slots and slots of other rings say nothing about room here. The first ordinary
        // slot of the second ring without a building settles the answer.
        if (slot->IsSpecial() || BuildingSelectSession::GetStationLevel(slot->PositionID()) != kSecondRing) continue;
        if (!buildings->GetBuildingBaseInfoByPos(slot->PositionID())) return nullptr;
    }
    return full;
}

// A missing table row counts as not enough; otherwise the row's own FillSource decides.
bool Tuto26::hasEnoughRes() const {
    const auto row = BuildingConfProxy::GetInstance()->GetDataVOByID(kFurtherShipyardRow);
    return row && row->FillSource();
}

void Tuto26::checkStepStart() {
    // From the free finish back to the station button. Steps 5 and 6 share the upgrade view, and
    // steps 3 and 4 the building view, with opposite conditions within each pair.
    if (checkStep7() || checkStep6() || checkStep5() || checkStep4() || checkStep3() || checkStep2() || checkStep1())
        return;
    SetcurrentStep(0);
}

bool Tuto26::checkStep7() {
    if (!InStation()) return false;
    // While this panel is open only its own button may be pointed at; if that is missing, the step
    // fails rather than turning to the side panel.
    if (Found(step7PanelPath)) {
        const Ref<Node> button = Found(step7Path);
        if (!button) return false;
        SetcurrentStep(7);
        highLightObj(button);
        return true;
    }
    // A slot tapped in the station builds without the building view: the side panel offers the free finish then.
    const Ref<Node> hint = Found(step7HintPath);
    // A missing hint button is passed on as an empty text node, and an open building view rules
    // the hint out.
    if (BuildingMainView::HasInstance() || !ReadsFreeFinish(hint ? hint->Find("Text_Info") : Ref<Node>())) return false;
    SetcurrentStep(7);
    highLightObj(hint, kHintOffset, 1);
    return true;
}

// The upgrade view must already show a building of the shipyard type. With another type chosen,
// step 5 leads to the shipyard's entry instead.
bool Tuto26::checkStep6() {
    const auto view = BuildingUpgradeView::GetInstance();
    if (!InStation() || !view || !view->BuildingVO() || view->BuildingVO()->Type != ShipYardType()) return false;
    return PointStep(6, Found(step6Path));
}

// Has three outcomes: nothing when the list isn't there, the entry whose building is of the
// shipyard type, or the list node itself when no entry matches. checkStep5 tells the last two
// apart by the render component.
Ref<Node> Tuto26::ShipyardChoice() const {
    const Ref<Node> list = Found(step5Path);
    if (!list) return {};
    for (const Ref<BuildingUpgradeRender>& render : list->GetComponentsInChildren<BuildingUpgradeRender>()) {
        const Ptr<List<Value>> entry = render->data().As<List<Value>>();
        // The entry's data is a list whose first value is the building row; an empty or missing
        // list must be caught before that value is read.
        const Ptr<BuildingVO> row = entry && !entry->Empty() ? (*entry)[0].As<BuildingVO>() : nullptr;
        if (row && row->Type == ShipYardType()) return render->GetNode();
    }
    return list;
}

bool Tuto26::checkStep5() {
    const auto view = BuildingUpgradeView::GetInstance();
    if (!InStation() || !view || !view->BuildingVO() || view->BuildingVO()->Type == ShipYardType()) return false;
    const Ref<Node> choice = ShipyardChoice();
    if (!choice) return false;
    SetcurrentStep(5);
    // Beside the entry when the list shows one; the list as a whole otherwise.
    if (choice->GetComponent<BuildingUpgradeRender>()) {
        highLightObj(choice);
    } else {
        highLightObj(choice, kChoiceOffset, kChoiceRotation, false);
    }
    return true;
}

// Finds the first entry that is active, ordinary and unoccupied in the list of the second ring.
// The selected ring is tested first, because the list may be showing another ring's slots.
bool Tuto26::checkStep4() {
    if (!BuildingMainView::HasInstance() || !Found(step4Path)) return false;
    if (BuildingSelectSession::GetInstance()->SelectStationLevel != kSecondRing) return false;
    const auto buildings = BuildingService::Existing();
    for (const Ref<Node>& entry : ListEntries(step4Path)) {
        const auto render = entry->GetComponent<BuildingRender>();
        const Ptr<BuildingSlot> slot = render ? render->data().As<BuildingSlot>() : nullptr;
        if (!entry->IsActive() || !slot || slot->IsSpecial) continue;
        if (buildings && buildings->GetBuildingBaseInfoByPos(slot->Position)) continue;
        SetcurrentStep(4);
        highLightObj(entry);
        return true;
    }
    return false;
}

// Applies while the building view shows another ring; selecting the second one makes this fail and
// opens the way to step 4.
bool Tuto26::checkStep3() {
    if (!BuildingMainView::HasInstance()) return false;
    if (BuildingSelectSession::GetInstance()->SelectStationLevel == kSecondRing) return false;
    return PointStep(3, Found(step3Path));
}

// Takes the first slot under the ring's node that is neither special nor built on. A full ring, or
// one that isn't in the scene, gives an empty node, and step 2 is then left out.
Ref<Node> Tuto26::FreeSlot() const {
    const Ref<Node> ring = Found(step2Path);
    if (!ring) return {};
    const auto buildings = BuildingService::GetInstance();
    for (const Ref<BaseBuildingUtil>& slot : ring->GetComponentsInChildren<BaseBuildingUtil>()) {
        if (!slot->IsSpecial() && !buildings->GetBuildingBaseInfoByPos(slot->PositionID())) return slot->GetNode();
    }
    return {};
}

bool Tuto26::checkStep2() {
    // The ring is as wide as the station: the pointer goes to a free slot of it, which opens the ring too.
    const Ref<Node> slot = FreeSlot();
    if (!InStation() || BuildingMainView::HasInstance() || !slot) return false;
    SetcurrentStep(2);
    highLightObj(slot);
    return true;
}

} // namespace zen
