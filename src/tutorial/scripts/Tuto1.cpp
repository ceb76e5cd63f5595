/*
 * Drives the first lesson by working out, on each call of checkStepStart, which stage the player
 * is at. It tries a table of checks from the last stage back to the first; the first that returns
 * true has set the step and highlight, so the stage follows from the open views and the fleet, not
 * from the previous step. The opening stages also depend on taps: OnUpdate passes pointer releases
 * in the galaxy to OnTap, which flashes map objects and through delayed calls sets canShowArmy,
 * then canGoToStep1. The ship entries found by checkStep4 are kept between calls.
 */
#include "tutorial/scripts/Tuto1.h"

#include "core/DelayCall.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/views/FMDShipRender.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetPanel.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "heroes/views/CardRender.h"
#include "login/LoginService.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

/// The markers by which the game server tells the tutorial's pirate fleets apart.
constexpr int kFirstPirates = 99999;
constexpr int kSecondPirates = 99998;
/// The ship type that the lesson asks for first.
constexpr int kFirstShipType = 1;
constexpr float kGalaxyButtonScale = 1.5f;

// All three delays count from the tap, because OnTap schedules its calls together: the second
// flash at 0.25, the icons at 0.5, the next stage at 1.5.
constexpr float kSecondFlash = 0.25f;
constexpr float kShowIcons = 0.5f;
constexpr float kNextStep = 1.5f;

Ref<Node> FirstChild(const Ref<Node>& node) { return node && node->ChildCount() > 0 ? node->Child(0) : Ref<Node>(); }

// Gives an empty list when the world or its manager is not there, so callers can loop without a
// test of their own.
List<Ref<Node>> ArmyObjects() {
    const Ref<Node> world = World();
    const auto fleets = world ? world->GetComponent<RefreshGalaxyArmyManager>() : Ref<RefreshGalaxyArmyManager>();
    return fleets ? fleets->getArmyObjectList() : List<Ref<Node>>();
}

Ptr<ArmyShowInfo> ArmyData(const Ref<Node>& object) {
    const auto army = object ? object->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
    return army ? army->data() : nullptr;
}

Ref<FleetPanel> DockFleetPanel() {
    const Ref<FleetManageInDockView>& dock = FleetManageInDockView::View();
    return dock ? dock->GetFleetPanel() : Ref<FleetPanel>();
}

// The entry must not be null, unlike the object given to ArmyData; null comes back only when it
// has no renderer or the data is of another type.
Ptr<FleetArmyVO> ShipEntry(const Ref<Node>& entry) {
    const auto render = entry->GetComponent<FMDShipRender>();
    return render ? render->data().As<FleetArmyVO>() : nullptr;
}

} // namespace

void Tuto1::Describe(Type<Tuto1>& type) { type.Handler("closeThisTuto", &Tuto1::closeThisTuto); }

Tuto1::Tuto1() { tutoID = 1; }

void Tuto1::checkStepStart() {
    using Check = bool (Tuto1::*)();
    // Order matters: conditions of early stages stay true later on. checkStepShowCity, for one,
    // succeeds on every call in the galaxy, so a galaxy check placed after it would never be
    // reached there. The step numbers differ from the method names: checkStep1 sets 3 and
    // checkStep14 sets 16.
    static constexpr Check kChecks[] = {
        &Tuto1::checkAttackWarning, &Tuto1::checkStep14,        &Tuto1::checkStep13,    &Tuto1::checkStep12,
        &Tuto1::checkStep11,        &Tuto1::checkStep10,        &Tuto1::checkStep9Plus, &Tuto1::checkStep9,
        &Tuto1::checkStep8,         &Tuto1::checkStep7,         &Tuto1::checkStep6,     &Tuto1::checkStep4,
        &Tuto1::checkStep3,         &Tuto1::checkStep2,         &Tuto1::checkStep1,     &Tuto1::checkStepShowArmy,
        &Tuto1::checkStepShowCity,  &Tuto1::checkStepGoToGalaxy};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    // Reached only outside the galaxy, when checkStepGoToGalaxy fails as well.
    SetcurrentStep(0);
}

void Tuto1::checkTutoFinish() { FinishOnBoundMission(); }

bool Tuto1::HaveAllShipTypeInFleet() const { return AllShipTypesManned(Found(step4Path), step4TextPath); }

// Also false while the dock is closed or no type has been chosen, which checkStep6 takes as no
// ships yet.
bool Tuto1::HaveChoosedShipTypeInFleet() const {
    if (!Found(step10Path)) return false;
    const Ref<FleetPanel> panel = DockFleetPanel();
    return panel && panel->clickedBottomFleetArmyVO() && panel->clickedBottomFleetArmyVO()->fleetedNum() > 0;
}

bool Tuto1::checkAttackWarning() { return InGalaxy() && HasFleet() && AlertAsks(); }

bool Tuto1::checkStep14() {
    if (!InGalaxy() || !Found(step14Path) || !HasFleet()) return false;
    SetcurrentStep(16);
    const Ref<Node> content = Found(step14Path)->Find(step14CPath);
    if (!FirstChild(content)) return false;
    highLightObj(FirstChild(content));
    return true;
}

bool Tuto1::checkStep13() {
    if (!InGalaxy() || !Found(step13Path) || !HasFleet()) return false;
    SetcurrentStep(15);
    const Ref<Node> point = Found(step13Path)->Find(step13ATKPath);
    if (!point) return false;
    highLightObj(point);
    return true;
}

// Applies only with the dock closed. The player's own fleet, fleets without data and those with
// another marker are passed over, so the second pirate fleet is never pointed at here.
bool Tuto1::checkStep12() {
    if (!InGalaxy() || Found(step10Path) || !World() || !HasFleet()) return false;
    const int me = LoginService::GetInstance()->UID();
    for (const Ref<Node>& object : ArmyObjects()) {
        const Ptr<ArmyShowInfo> data = ArmyData(object);
        if (!data || data->id == me || data->ani_param != kFirstPirates) continue;
        const Ref<Node> squad = object->Find(step12SPath);
        if (!squad) continue;
        SetcurrentStep(14);
        highLightObj(squad);
        return true;
    }
    return false;
}

bool Tuto1::checkStep10() {
    if (!InGalaxy() || !Found(step10Path) || !HasFleet() || !HaveAllShipTypeInFleet()) return false;
    const Ref<FleetPanel> panel = DockFleetPanel();
    if (!panel || !panel->heroInfo() || panel->heroInfo()->hero_id <= 0) return false;
    SetcurrentStep(13);
    highLightObj(Found(step10Path)->Find(step10BackPath), {}, kFromBelow);
    return true;
}

bool Tuto1::checkStep9Plus() {
    if (!InGalaxy()) return false;
    const Ref<Node> send = Found(step9PlusPath);
    const auto& heroes = LoginService::GetInstance()->Home()->hero_info;
    // Only the first hero of the list counts: once its fleet_id is no longer 0, this stage gives
    // way to the checks after it.
    if (!send || !heroes || heroes->hero_list.Empty() || heroes->hero_list[0]->fleet_id != 0) return false;
    SetcurrentStep(12);
    highLightObj(send, {-80, 0, 0});
    return true;
}

bool Tuto1::checkStep9() {
    if (!InGalaxy()) return false;
    const Ref<Node> list = Found(step9Path);
    if (!list || list->ChildCount() == 0 || !HaveAllShipTypeInFleet()) return false;
    // The list scrolls: its entries are the hero cards below its viewport.
    for (const Ref<CardRender>& entry : list->GetComponentsInChildren<CardRender>()) {
        // Cards without the button are skipped, so the highlight goes to the first card that has
        // it, which need not be the first in the list.
        if (const Ref<Node> button = entry->GetNode()->Find(step9BtnPath)) {
            SetcurrentStep(11);
            highLightObj(button);
            return true;
        }
    }
    return false;
}

// Tried before checkStep7, so when the nodes of both stages are present, this one wins.
bool Tuto1::checkStep8() {
    if (!InGalaxy()) return false;
    const Ref<Node> hero = Found(step8Path);
    if (!hero || !Found(TotalDescPanelPath) || !HasFleet() || !HaveAllShipTypeInFleet()) return false;
    SetcurrentStep(10);
    highLightObj(hero, {106.05f, -138.55f, 0});
    return true;
}

bool Tuto1::checkStep7() {
    if (!InGalaxy()) return false;
    const Ref<Node> button = Found(step7Path);
    if (!button || !HasFleet() || !HaveAllShipTypeInFleet()) return false;
    SetcurrentStep(9);
    highLightObj(button, {-142.5f, -53, 0});
    return true;
}

bool Tuto1::checkStep6() {
    if (!InGalaxy()) return false;
    const Ref<Node> slider = Found(step6Path);
    // Once the chosen type has a ship in the fleet, this check fails and checkStep4 can point at
    // the next type.
    if (!slider || !Found(chooseNumPanelPath) || HaveChoosedShipTypeInFleet()) return false;
    SetcurrentStep(8);
    highLightObj(slider, {0, -20, 0}, 0, false);
    return true;
}

// Sorts the entries without ships into two slots: type 1 into the first, any other type into the
// second. A later match replaces an earlier one, so with types 1, 2 and 3 all at zero the slots
// hold 1 and 3.
void Tuto1::RememberShipEntries(const Ref<Node>& list) {
    for (const Ptr<Node>& entry : list->Children()) {
        const Ptr<FleetArmyVO> ships = ShipEntry(entry);
        if (!ships || ships->fleetedNum() != 0) continue;
        if (ships->soldier_type() == kFirstShipType) {
            renderObj0 = entry;
            renderObjFAVO0 = ships;
        } else {
            renderObj1 = entry;
            renderObjFAVO1 = ships;
        }
    }
}

bool Tuto1::checkStep4() {
    if (!InGalaxy()) return false;
    const Ref<Node> list = Found(step4Path);
    if (!list || list->ChildCount() == 0) return false;
    if (!Found(TotalDescPanelPath) && HaveAllShipTypeInFleet()) return false;
    // The search repeats on each call until both slots are filled. After that the same entries are
    // kept, even when they gain ships.
    if (!renderObj0 || !renderObj1) RememberShipEntries(list);
    // The dock gives an entry new data as the fleet changes; what counts is what the entry shows now.
    if (renderObj0) renderObjFAVO0 = ShipEntry(renderObj0) ? ShipEntry(renderObj0) : renderObjFAVO0;
    // An entry that shows no ship data keeps its last known data, so a filled slot has data to
    // read in the tests below.
    if (renderObj1) renderObjFAVO1 = ShipEntry(renderObj1) ? ShipEntry(renderObj1) : renderObjFAVO1;
    Ref<Node> chosen;
    if (renderObj0 && renderObjFAVO0->fleetedNum() == 0) {
        chosen = renderObj0;
    } else if (renderObj1 && renderObjFAVO1->fleetedNum() == 0) {
        chosen = renderObj1;
    } else {
        return false;
    }
    SetcurrentStep(6);
    highLightObj(chosen);
    return true;
}

bool Tuto1::checkStep3() {
    if (!InGalaxy()) return false;
    const Ref<Node> add = Found(step3Path);
    if (!add || !Found(step3ConditionPath) || HasFleet()) return false;
    SetcurrentStep(5);
    highLightObj(add, {0, 37, 0});
    return true;
}

// Shares the no-fleet condition with checkStep3, which runs first, so the tab is highlighted only
// while the add button or its panel is not found.
bool Tuto1::checkStep2() {
    if (!InGalaxy()) return false;
    const Ref<Node> tab = Found(step2Path);
    if (!tab || HasFleet()) return false;
    highLightObj(tab);
    SetcurrentStep(4);
    return true;
}

bool Tuto1::checkStep1() {
    if (!InGalaxy() || !canGoToStep1) return false;
    const Ref<Node> button = Found(step1Path);
    if (!button || HasFleet()) return false;
    // Removes the view that checkStepShowCity created; calls that find none skip this.
    if (const Ref<Node> block = Found(tutoBlockPath)) block->Destroy();
    SetcurrentStep(3);
    highLightObj(button, {-50, 0, 0}, 1);
    return true;
}

bool Tuto1::checkStepShowArmy() {
    if (!InGalaxy() || !canShowArmy) return false;
    SetcurrentStep(2);
    return true;
}

bool Tuto1::checkStepShowCity() {
    if (!InGalaxy()) return false;
    SetcurrentStep(1);
    // The check runs repeatedly while the stage lasts, so the view is created only if none is
    // found.
    if (!Found(tutoBlockPath)) Instantiate(tutoBlockprefabPath);
    return true;
}

bool Tuto1::checkStepGoToGalaxy() {
    if (InGalaxy()) return false;
    return PointStep(0, Found(GalaxyBtnPath), {}, 0, true, kGalaxyButtonScale);
}

void Tuto1::OnUpdate() {
    ATuto::OnUpdate();
    if (InGalaxy() && Input::WasPointerReleased()) OnTap();
}

// Handles two taps in turn. The first, at step 1, runs the lower branch and later sets
// canShowArmy, which lets checkStepShowArmy set step 2. A tap at step 2 then runs the upper branch
// and later sets canGoToStep1, which opens checkStep1. As the flags change only after the delay,
// another tap before then repeats the same branch.
void Tuto1::OnTap() {
    if (!canGoToStep1 && currentStep() == 2) {
        if (!World()) return;
        Ref<Node> first, second;
        for (const Ref<Node>& object : ArmyObjects()) {
            const Ptr<ArmyShowInfo> data = ArmyData(object);
            if (!data) continue;
            if (data->ani_param == kFirstPirates) first = object;
            if (data->ani_param == kSecondPirates) second = object;
        }
        if (first) EffObj(first);
        // Holds the fleet found at the time of the tap; it may be empty, hence the test inside.
        CallLater(kSecondFlash, [this, second] {
            if (second) EffObj(second);
        });
        CallLater(kShowIcons, [] { TutoSession::GetInstance()->SetsetGalaxyArmyFlag(true); });
        CallLater(kNextStep, [this] { canGoToStep1 = true; });
    }
    if (!canShowArmy) {
        const Ref<Node> world = World();
        if (!world) return;
        if (const auto objects = world->GetComponent<RefreshGalaxyObjectManager>()) {
            for (const Ref<Node>& object : objects->getMapObjectList()) EffObj(object);
        }
        CallLater(kShowIcons, [] { TutoSession::GetInstance()->SetsetGalaxyCityFlag(true); });
        CallLater(kNextStep, [this] { canShowArmy = true; });
    }
}

} // namespace zen
