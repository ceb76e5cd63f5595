/*
 * Supplies the shared steps of the lessons that send a fleet to a star. The checks run from the
 * fleet chooser back to the main menu's button, so the most advanced open view decides. Derived
 * lessons steer them through FleetReady, MenuLeadsOn and Marks, without replacing the steps.
 */
#include "tutorial/scripts/StarFleetTuto.h"

#include "galaxy/objects/GalaxyObjectStar.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {

using namespace TutoSteps;

bool StarFleetTuto::haveIdleFleet() { return HaveIdleFleet(); }

void StarFleetTuto::checkStepStart() {
    if (checkStep4() || checkStep3() || checkStep2() || checkStepZoomOut() || checkStep1()) return;
    SetcurrentStep(0);
}

bool StarFleetTuto::checkStep4() {
    if (!InGalaxy() || !FleetReady()) return false;
    const Ref<Node> row = ChooserRow(Found(step4Path));
    if (!row) return false;
    SetcurrentStep(4);
    highLightObj(row);
    return true;
}

bool StarFleetTuto::checkStep3() {
    if (!InGalaxy()) return false;
    const Ref<Node> point = Found(step3Path);
    if (!point || !FleetReady() || !MenuLeadsOn()) return false;
    SetcurrentStep(3);
    highLightObj(point);
    return true;
}

bool StarFleetTuto::checkStep2() {
    const Ref<RefreshGalaxyObjectManager> objects = RefreshGalaxyObjectManager::GetInstance();
    // Only a plain false from Near() lets this step run; while zoomed in, checkStepZoomOut takes
    // over.
    if (!InGalaxy() || !objects || !FleetReady() || Near() != false) return false;
    bool marked = false;
    // Doesn't stop at the first match: each star that Marks accepts is highlighted, and one is
    // enough for the step to count.
    for (const Ref<Node>& object : objects->getStarObjectList()) {
        const auto star = object ? object->GetComponent<GalaxyObjectStar>() : Ref<GalaxyObjectStar>();
        const Ptr<StarVO> data = star ? star->getStarVO() : Ptr<StarVO>();
        if (!data || !Marks(*data)) continue;
        SetcurrentStep(2);
        highLightObj(object);
        marked = true;
    }
    return marked;
}

// Shares step number 2 with the marked stars and doesn't ask FleetReady, so the way out of the
// close view is offered even when no fleet is ready.
bool StarFleetTuto::checkStepZoomOut() {
    const Ref<Node> zoom = ZoomSwitchWhileNear(stepZoomOutPath, step3Path);
    if (!zoom) return false;
    SetcurrentStep(2);
    highLightObj(zoom, kZoomOffset);
    return true;
}

bool StarFleetTuto::checkStep1() {
    const Ref<Node> button = GalaxyButtonOutside(step1Path);
    if (!button || !FleetReady()) return false;
    SetcurrentStep(1);
    highLightObj(button, {}, 0, true, kMenuScale);
    return true;
}

} // namespace zen
