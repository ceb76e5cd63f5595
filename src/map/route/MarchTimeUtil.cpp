/*
 * Estimates march times from the designs of the ship stacks. Within one galaxy the time is a
 * single straight leg. Between galaxies FindPath supplies the route, and the time adds up the legs
 * at both ends, a share for each hex and a cool-down for each jump. The speed and cool-down
 * helpers sort the designs by their own key and read the value at one end.
 */
#include "map/route/MarchTimeUtil.h"

#include "base/Error.h"
#include "map/route/FindPath.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "starcloud/model/NodeProxy.h"

#include <glm/geometric.hpp>

namespace zen {
namespace {

/// The designs of the stacks, sorted by the key, smallest first; the caller's list keeps its order.
template <class Key>
List<Ptr<ShipDesignVO>> DesignsBy(const List<Ptr<ArmyDesc>>& armys, Key key) {
    // An empty list is refused, because the callers read the first or last design.
    if (armys.Empty()) Fail("a march needs at least one ship stack");
    List<Ptr<ShipDesignVO>> designs = armys.Map([](const Ptr<ArmyDesc>& stack) {
        return ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
    });
    designs.Sort([&](const Ptr<ShipDesignVO>& a, const Ptr<ShipDesignVO>& b) { return key(*a) < key(*b); });
    return designs;
}

/// Seconds for a leg of that length inside a galaxy.
int Leg(float distance, float speed) {
    // Both casts cut off fractions: a distance of 2.5 at speed 70 gives 250, then 250 * 60 / 70 =
    // 214.28, so 214 seconds.
    const auto hundredths = static_cast<int>(distance * 100.0f);
    return static_cast<int>(static_cast<float>(hundredths) * 60.0f / speed);
}

float Distance(float x1, float y1, float x2, float y2) { return glm::length(Vec3(x2 - x1, 0, y2 - y1)); }

} // namespace

float MarchTimeUtil::getSlowestMatchSpeedInGalaxy(const List<Ptr<ArmyDesc>>& armys) {
    return static_cast<float>(
        DesignsBy(armys, [](const ShipDesignVO& d) { return d.GainSOLSpeed(); }).First()->GainSOLSpeed());
}

int MarchTimeUtil::getSlowestMatchSpeedInStarCloud(const List<Ptr<ArmyDesc>>& armys) {
    return static_cast<int32_t>(
        DesignsBy(armys, [](const ShipDesignVO& d) { return d.GainFTLSpeed(); }).First()->GainFTLSpeed());
}

int MarchTimeUtil::getMostCdTime(const List<Ptr<ArmyDesc>>& armys) {
    return DesignsBy(armys, [](const ShipDesignVO& d) { return d.FTLcd(); }).Last()->FTLcd();
}

int MarchTimeUtil::getMarchTime(const Ptr<Position>& p1, const Ptr<Position>& p2, const List<Ptr<ArmyDesc>>& armys) {
    const float inGalaxy = getSlowestMatchSpeedInGalaxy(armys);
    if (p1->s == p2->s) return Leg(Distance(p1->x, p1->y, p2->x, p2->y), inGalaxy);

    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(p1->k);
    Ptr<StarNode> from = cloud ? cloud->getNodeAnyWay(p1->s) : nullptr;
    const Ptr<StarNode> to = cloud ? cloud->getNodeAnyWay(p2->s) : nullptr;
    if (from && to && !cloud->isInstanceNode(from->index()) && cloud->isInstanceNode(to->index())) {
        // A fleet enters an instance at the instance's own starting point.
        const Ptr<PveInstance> instance =
            InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
        const Ptr<Position> start = instance ? instance->start_pos : nullptr;
        if (const Ptr<StarNode> entry = start ? cloud->getNodeAnyWay(start->s) : nullptr) {
            from = entry;
            // When the instance starts in the target galaxy no jump is left: only the leg from the
            // starting point counts, and p1 plays no part.
            if (from->index() == p2->s) return Leg(Distance(start->x, start->y, p2->x, p2->y), inGalaxy);
        }
    }
    // A missing node at either end gives an empty path, which the check below treats as no route.
    const List<Ptr<StarNode>> path = FindPath().getPath({}, from, to);
    const int n = path.Count();
    // No route: the estimate only orders candidates, and this one comes last.
    if (n < 2) return INT32_MAX;
    const int loops = FindPath::getLoopsFromPath(path);
    const Vec3 b1 = NodeProxy::getBornPos(*path[1], *from);
    const Vec3 b2 = NodeProxy::getBornPos(*path[n - 2], *to);
    const float d1 = Distance(b1.x, b1.z, from->x, from->z);
    const float d2 = Distance(b2.x, b2.z, to->x, to->z);
    // The two end legs are summed before rounding. Hexes and jumps differ: a route of 3 nodes with
    // steps of 1 and 2 hexes has loops = 3 but pays n - 1 = 2 cool-downs.
    int time = Leg(d1 + d2, inGalaxy) + loops * getSlowestMatchSpeedInStarCloud(armys);
    const int coolDowns = getMostCdTime(armys) * (n - 1);
    // A negative product is left out, so it cannot shorten the march.
    if (coolDowns >= 0) time += coolDowns;
    return time;
}

} // namespace zen
