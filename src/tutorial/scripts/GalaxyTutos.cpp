/*
 * Picks what to point at in three lessons on the galaxy map: gathering, attacking a pirate band
 * and exploring a planet. Tuto14 and Tuto17 try their checks from the late steps back to the early
 * ones; the first that returns true ends the pass, and if none does the step becomes 0. The checks
 * look at what is on screen now, so the pointer follows when the player closes a view or goes
 * back. Some set their step and still return false, and a later check or the final 0 then replaces
 * it. Tuto18 supplies two conditions and leaves the rest to StarFleetTuto.
 */
#include "tutorial/scripts/GalaxyTutos.h"

#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "radar/model/DetectService.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

/// The pirate band that the attack lesson sends the player against.
constexpr int kLessonPirates = 99998;
/// Planets: the bodies that can be explored.
constexpr int kPlanet = 2;
/// The zoom switch's pointer in the attack lesson points the other way, at the map.
constexpr float kZoomTurned = 180;

/// The view at `viewPath` when shown, and its child at `childPath` whether shown or not.
struct ViewAndChild {
    // Both are empty when the view is not shown. A set view with an empty child means the view is
    // open but has nothing to point at, and callers treat the two cases differently.
    Ref<Node> view;
    Ref<Node> child;
};

ViewAndChild FindWithChild(std::string_view viewPath, std::string_view childPath) {
    const Ref<Node> view = Found(viewPath);
    return {view, view ? view->Find(childPath) : Ref<Node>()};
}

} // namespace

// Gathering.

void Tuto14::Describe(Type<Tuto14>& type) { type.Handler("closeThisTuto", &Tuto14::closeThisTuto); }

Tuto14::Tuto14() { tutoID = 14; }

void Tuto14::checkTutoFinish() {
    if (isAleadyFinished()) onTutoFinish();
}

// The menu is asked about before the map: a resource node may still be found while its menu is
// open, and step 2 would then take the pointer away from the gather button.
void Tuto14::checkStepStart() {
    if (checkStep3() || checkStep2() || checkStepZoomOut() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto14::checkStep3() {
    if (!InGalaxy()) return false;
    const auto [menu, point] = FindWithChild(step3Path, step3CPath);
    if (!menu) return false;
    SetcurrentStep(3);
    // An open menu without its point passes the turn on, so the 3 just set gives way to another
    // check's step or to 0.
    if (!point) return false;
    highLightObj(point);
    return true;
}

bool Tuto14::checkStep2() {
    // Goes on only when Near() equals false; while the map is zoomed in, the zoom check gets its
    // turn instead.
    if (!InGalaxy() || Near() != false) return false;
    return PointStep(2, Found(step2Path));
}

bool Tuto14::checkStepZoomOut() {
    const Ref<Node> zoom = ZoomSwitchWhileNear(stepZoomOutPath, step3Path);
    if (!zoom) return false;
    // The number is a label, not a place in the sequence: the zoom-out is tried between steps 2
    // and 1.
    SetcurrentStep(4);
    highLightObj(zoom, kZoomOffset);
    return true;
}

bool Tuto14::checkStep1() {
    const Ref<Node> button = GalaxyButtonOutside(step1Path);
    if (!button) return false;
    SetcurrentStep(1);
    highLightObj(button, {}, 0, true, kMenuScale);
    return true;
}

// The attack on the pirates.

void Tuto17::Describe(Type<Tuto17>& type) { type.Handler("closeThisTuto", &Tuto17::closeThisTuto); }

Tuto17::Tuto17() { tutoID = 17; }

bool Tuto17::HaveAllShipTypeInFleet() const { return AllShipTypesManned(Found(step4RenderPPath), step4TextPath); }

// The warning comes first because its true ends the pass before another check can set a step.
// Without a fleet the numbered steps 11 to 14 all decline, which leaves the zoom switch or 0.
void Tuto17::checkStepStart() {
    if (checkAttackWarning() || checkStep14() || checkStep13() || checkStep12() || checkStepZoomOut() || checkStep11())
        return;
    SetcurrentStep(0);
}

bool Tuto17::checkAttackWarning() { return InGalaxy() && HasFleet() && AlertAsks(); }

bool Tuto17::checkStep14() {
    if (!InGalaxy() || !HasFleet()) return false;
    const auto [chooser, list] = FindWithChild(step14Path, step14CPath);
    if (!chooser) return false;
    SetcurrentStep(14);
    // The first row will do, whichever fleet it holds. An empty list gives no row, and the step
    // passes on.
    const Ref<Node> row = list && list->ChildCount() > 0 ? list->Child(0) : Ref<Node>();
    if (!row) return false;
    highLightObj(row);
    return true;
}

bool Tuto17::checkStep13() {
    if (!InGalaxy() || !HasFleet()) return false;
    const auto [menu, point] = FindWithChild(step13Path, step13ATKPath);
    if (!menu) return false;
    SetcurrentStep(13);
    if (!point) return false;
    highLightObj(point);
    return true;
}

// Recognises the band by its data, not by a path: another player id than one's own and an
// ani_param of 99998. Several bands may match. If the first has no squad node and the second has
// one, the second gets the pointer and later ones are passed over. If none has one, the result is
// false and the 12 does not last.
bool Tuto17::checkStep12() {
    if (!InGalaxy() || !HasFleet() || Near() != false) return false;
    const Ref<Node> world = Scene::FindWithTag(step12worldPath);
    const auto fleets = world ? world->GetComponent<RefreshGalaxyArmyManager>() : Ref<RefreshGalaxyArmyManager>();
    if (!fleets || fleets->getArmyObjectList().Empty()) return false;
    const int me = LoginService::GetInstance()->UID();
    bool pointed = false;
    for (const Ref<Node>& object : fleets->getArmyObjectList()) {
        const auto army = object ? object->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
        const Ptr<ArmyShowInfo> data = army ? army->data() : nullptr;
        if (!data || data->id == me || data->ani_param != kLessonPirates) continue;
        SetcurrentStep(12);
        if (pointed) continue;
        if (const Ref<Node> squad = object->Find(step12SPath)) {
            highLightObj(squad);
            pointed = true;
        }
    }
    return pointed;
}

bool Tuto17::checkStepZoomOut() {
    const Ref<Node> zoom = ZoomSwitchWhileNear(stepZoomOutPath, step13Path);
    if (!zoom) return false;
    SetcurrentStep(2);
    highLightObj(zoom, kZoomOffset, kZoomTurned);
    return true;
}

bool Tuto17::checkStep11() {
    // The galaxy button gets no pointer while the view at step11QHIVPath is open.
    if (!HasFleet() || Found(step11QHIVPath)) return false;
    const Ref<Node> button = GalaxyButtonOutside(step11Path);
    if (!button) return false;
    SetcurrentStep(11);
    highLightObj(button, {}, 0, true, kMenuScale);
    return true;
}

// The exploration.

void Tuto18::Describe(Type<Tuto18>& type) { type.Handler("closeThisTuto", &Tuto18::closeThisTuto); }

Tuto18::Tuto18() { tutoID = 18; }

// With no star menu on screen the answer is false, so the instance must be tested before it is
// asked.
bool Tuto18::MenuLeadsOn() const {
    const Ref<GalaxyStarView> menu = GalaxyStarView::GetInstance();
    return menu && menu->thisStarCanDetectForTuto();
}

bool Tuto18::Marks(const StarVO& star) const {
    const auto detect = DetectService::Existing();
    if (star.type != kPlanet || !detect || detect->DetectCount() <= 0) return false;
    // The position lies in the map plane, so its y comes from the star's z. A star with k 3, x 120
    // and z 45, seen while S() gives 7, is looked up as k 3, s 7, x 120, y 45. No explore info for
    // that place means unexplored, and the planet is marked.
    const auto place = Share(Position{.k = star.k, .s = GalaxyCreator::S(), .x = star.x, .y = star.z});
    return !detect->GetExploreInfo(place);
}

} // namespace zen
