/*
 * Finds the first body of a galaxy that can still be explored, of any exploration type or of a
 * given one. Both public lookups go through find, which gets the layout by the node's sysName and
 * tests its bodies in file order against the explored bits and the detection entries. A missing
 * cloud, node or system record gives null.
 */
#include "map/galaxy/GalaxyUtil.h"

#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "radar/model/DetectService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// Kinds of body that are never explored: none, belts and resource planets.
bool Unexplorable(int type) { return type == 0 || type == 3 || type == 4; }

} // namespace

Ptr<StarVO> GalaxyUtil::getCanExploreStar(int k, int s) { return find(k, s, nullptr); }

Ptr<StarVO> GalaxyUtil::getCanExploreStarByType(int k, int s, int type) { return find(k, s, &type); }

Ptr<StarVO> GalaxyUtil::find(int k, int s, const int* type) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
    const Ptr<StarNode> node = cloud ? cloud->getNodeOrTaskNode(s) : nullptr;
    if (!node || node->sysName.empty()) return nullptr;
    const Ptr<GalaxyVO> layout = GalaxyDataParser(node->sysName, true).data();
    const Ptr<MapSysInfo> system = InfluenceService::GetInstance()->GetMapSysInfo(s);
    if (!system) return nullptr;
    // Starts at 1, so the first body in the file is never offered.
    for (int index = 1; index < layout->starList.Count(); ++index) {
        const Ptr<StarVO>& star = layout->starList[index];
        if (Unexplorable(star->type) || (type && star->param != *type)) continue;
        // Index 1 uses bit 2 and index 31 wraps to bit 0. The remainder keeps the shift below 32,
        // as a 32-bit value requires.
        const uint32_t bit = uint32_t(index + 1) % 32;
        if ((uint32_t(system->explore_id) >> bit & 1) != 0) continue;
        if (isDetected(k, s, *star)) continue;
        return star;
    }
    return nullptr;
}

bool GalaxyUtil::isDetected(int k, int s, const StarVO& star) {
    // Until the detection service exists and is initialised, nothing counts as detected.
    if (!DetectService::HasInstance() || !DetectService::GetInstance()->IsInit()) return false;
    const Ptr<ExploreInfo> entry =
        DetectService::GetInstance()->GetExploreInfo(Share(Position{.k = k, .s = s, .x = star.x, .y = star.z}));
    return entry && entry->status != DetectService::kOpen;
}

} // namespace zen
