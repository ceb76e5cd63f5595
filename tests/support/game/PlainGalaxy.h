#pragma once

#include "galaxy/scene/GalaxyCreator.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {

/// Shows the first galaxy of the player's own star cloud that is neither a PvP nor an instance galaxy, and gives its
/// index. The caller is logged in, and shows nothing again when it is done:
/// `GalaxyCreator::SetcurrentStarNode(nullptr)`.
inline int ShowPlainGalaxy(int k) {
    NodeProxy::SetK(k);
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<StarNode> plain = cloud->nodes().Find(
        [&](const Ptr<StarNode>& n) { return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()); });
    GalaxyCreator::SetcurrentStarNode(plain);
    return plain->index();
}

} // namespace zen
