/*
 * Holds two lessons: one leads to the star cloud and marks galaxies near home outside radar cover,
 * the other supplies the target star for a fleet lesson. The first depends on order: a delayed
 * call collects the scene objects of nearby galaxies, and the step checks, asked from last to
 * first, point at them. Until that list has entries, step 2 cannot hold. The second takes its
 * steps from its base class and only says which star counts.
 */
#include "tutorial/scripts/DispatchTuto.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointData.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr float kReadNeighbours = 0.5f;

/// The star of the tutorial galaxy that the fleet is sent to.
constexpr int kTargetType = 2;
constexpr int kTargetId = 2;

} // namespace

// The star-cloud lesson.

void Tuto10::Describe(Type<Tuto10>&) {}

Tuto10::Tuto10() { tutoID = 10; }

void Tuto10::OnCreate() { CallLater(kReadNeighbours, &Tuto10::setNeighborObjList); }

// Goes from the player's position to the home star and on to the neighbours of its neighbours. Any
// missing link, such as no login or an unknown home node, leaves the list as it was.
void Tuto10::setNeighborObjList() {
    if (!InStarCloud()) return;
    const Ref<Node> world = Scene::FindWithTag(step12worldPath);
    const Ref<GalaxyManager> galaxies = world ? world->GetComponent<GalaxyManager>() : Ref<GalaxyManager>();
    const auto login = LoginService::Existing();
    if (!galaxies || !login || !login->IsLogined()) return;
    const Ptr<Position> home = login->UserPosition();
    const Ptr<NodeProxy> nodes = NodeProxy::getProxyByK(home->k);
    const std::optional<std::string> name = HexNameAndIndexUtil::getNameByIndex(home->s);
    const Ptr<StarNode> homeNode = nodes && name ? nodes->getNodeOrTaskNode(*name) : Ptr<StarNode>();
    if (!homeNode) return;
    const auto& objects = galaxies->dic();
    for (const Ptr<StarNode>& near : homeNode->neighbors) {
        for (const Ptr<StarNode>& next : near->neighbors) {
            // Home is itself a neighbour of its neighbours, so the walk comes back to it and must
            // leave it out.
            if (next->index() == homeNode->index()) continue;
            // Stars without an object in the scene are skipped, since there is nothing to attach a
            // pointer to.
            if (const auto found = objects.find(next->name()); found != objects.end()) {
                neighborObjList.Add(found->second);
            }
        }
    }
}

void Tuto10::checkStepStart() {
    if (checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto10::checkStep3() {
    if (!InStarCloud()) return false;
    return PointStep(3, Found(step3Path), {0, -30, 0});
}

bool Tuto10::checkStep2() {
    // Gives way once the scout button of step 3 is shown.
    if (!InStarCloud() || Found(step3Path) || neighborObjList.Empty()) return false;
    const auto influence = InfluenceService::Existing();
    const auto radar = RadarService::Existing();
    for (const Ref<Node>& galaxy : neighborObjList) {
        const auto point = galaxy ? galaxy->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
        if (!point || !point->data() || !point->data()->node || !influence || !radar) continue;
        const Ptr<MapSysInfo> info = influence->GetMapSysInfo(point->data()->node->name());
        // Several galaxies can carry a pointer at once, as the loop does not stop at the first one
        // outside radar cover.
        if (!radar->IsInRadar(info)) highLightObj(galaxy);
    }
    // The step holds even when every galaxy near home is covered already: its lines still open.
    SetcurrentStep(2);
    return true;
}

bool Tuto10::checkStep1() {
    if (InStarCloud()) return false;
    const Ref<Node> button = Found(step1Path);
    if (!button) return false;
    highLightObj(button, {}, 0, true, kMenuScale);
    SetcurrentStep(1);
    return true;
}

// The dispatch lesson.

void Tuto12::Describe(Type<Tuto12>& type) { type.Handler("closeThisTuto", &Tuto12::closeThisTuto); }

Tuto12::Tuto12() { tutoID = 12; }

// Both values must match: type 2 with id 2 is the target, type 2 with id 3 is not.
bool Tuto12::Marks(const StarVO& star) const { return star.type == kTargetType && star.id == kTargetId; }

} // namespace zen
