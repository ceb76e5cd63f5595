#include "map/hex/StarNode.h"

#include "core/LM.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/galaxy/GalaxyUtil.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// The galaxy that new players start in.
constexpr int kNewbieCol = -1;
constexpr int kNewbieRow = -1;

} // namespace

std::string StarNode::name() const { return std::to_string(col) + "_" + std::to_string(row); }

int StarNode::index() const { return HexNameAndIndexUtil::getIndexByHex(col, row); }

List<Ptr<StarNode>> StarNode::allNeighbors() const {
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    const int s = index();
    Ptr<PVPLayoutVO> zone = proxy ? proxy->getPvPlayoutVO(s) : nullptr;
    if (!zone && proxy) zone = proxy->getInstanceLayoutVO(s);
    if (!zone) return neighbors;

    List<Ptr<StarNode>> result;
    for (const Ptr<PVPLayoutVO>& entry : zone->neighbors) {
        const int entryCol = entry->worldQ(), entryRow = entry->worldR();
        const bool known = result.Any([&](const Ptr<StarNode>& n) { return n->col == entryCol && n->row == entryRow; });
        if (!known) result.Add(New<StarNode>(entryCol, entryRow));
    }
    for (const Ptr<StarNode>& own : neighbors) {
        const int ownIndex = own->index();
        if (!result.Any([&](const Ptr<StarNode>& n) { return n->index() == ownIndex; })) result.Add(own);
    }
    return result;
}

Ptr<GalaxyVO> StarNode::galaxyVO() const {
    Ptr<GalaxyVO> galaxy = GalaxyDataParser(sysName, true).data();
    const int k = NodeProxy::K();
    if (k == -1 || !galaxy) return galaxy;
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(k);
    if (!proxy) return galaxy;
    if (proxy->getPvPlayoutVO(galaxy->s)) {
        galaxy = galaxy->clone();
        galaxy->k = k;
    }
    if (proxy->getInstanceLayoutVO(galaxy->s)) {
        galaxy = galaxy->clone();
        galaxy->k = k;
    }
    return galaxy;
}

std::string StarNode::sysNick() const {
    if (col == kNewbieCol && row == kNewbieRow) return LM::GetText("com@NewbeZone");
    const Ptr<GalaxyVO> galaxy = galaxyVO();
    return galaxy ? galaxy->sysName : std::string();
}

List<Ptr<StarNode>> GalaxyUtil::getNeighbors(int k, int s) {
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(k);
    if (!proxy) return {};
    const Ptr<StarNode> node = proxy->nodes().Find([&](const Ptr<StarNode>& n) { return n->index() == s; });
    return node ? node->neighbors : List<Ptr<StarNode>>{};
}

} // namespace zen
