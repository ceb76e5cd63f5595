#include "map/route/FindPath.h"

#include "base/Log.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "starcloud/model/NodeProxy.h"

#include <vector>

namespace zen {

List<Ptr<StarNode>> FindPath::getPath(const List<Ptr<StarNode>>&, const Ptr<StarNode>& start,
                                      const Ptr<StarNode>& end) {
    m_Result.Clear();
    if (!start || !end || (start->col == end->col && start->row == end->row)) return m_Result;

    // The rules of the star cloud on show, looked up once for the whole search.
    m_Proxy = NodeProxy::getProxyByK(NodeProxy::K());
    const int startIndex = start->index();
    m_AllowAll = m_Proxy && m_Proxy->isPvPNode(startIndex) &&
                 m_Proxy->getPvPNodeRing(startIndex) < m_Proxy->getPvPNodeRing(end->index());
    // By galaxy index, and one flag for whatever lies outside the index.
    m_IsReached.assign(HexNameAndIndexUtil::kCount, false);
    bool reachedOutside = false;
    const auto isReached = [&](int index) { return index < 0 ? reachedOutside : bool(m_IsReached[index]); };
    const auto reach = [&](int index) {
        if (index < 0) {
            reachedOutside = true;
        } else {
            m_IsReached[index] = true;
        }
    };
    // The nodes in the order reached, which is also the order of expansion, each with the one it was reached from.
    m_Reached.clear();
    m_Reached.push_back({start, startIndex, -1});
    reach(startIndex);
    for (size_t head = 0; head < m_Reached.size(); ++head) {
        const Ptr<StarNode> current = m_Reached[head].node;
        const int currentIndex = m_Reached[head].index;
        // Only a zone galaxy has neighbours of its own making; the others are walked in place.
        const bool inZone = m_Proxy && (m_Proxy->isPvPNode(currentIndex) || m_Proxy->isInstanceNode(currentIndex));
        const List<Ptr<StarNode>> zoneNeighbors = inZone ? current->allNeighbors() : List<Ptr<StarNode>>{};
        for (const Ptr<StarNode>& next : inZone ? zoneNeighbors : current->neighbors) {
            const int nextIndex = next->index();
            if (isReached(nextIndex) || !CanStep(currentIndex, nextIndex)) continue;
            m_Reached.push_back({next, nextIndex, static_cast<int>(head)});
            reach(nextIndex);
            if (next->col != end->col || next->row != end->row) continue;
            for (int at = static_cast<int>(m_Reached.size()) - 1; at >= 0; at = m_Reached[at].from)
                m_Result.Insert(0, m_Reached[at].node);
            Finish();
            return m_Result;
        }
    }
    Finish();
    Log::Warning("CANT FIND PATH !");
    return m_Result;
}

void FindPath::Finish() {
    m_Proxy = nullptr;
    // Zone galaxies are made for the search; let them go, and keep the memory.
    m_Reached.clear();
}

bool FindPath::CanStep(int fromIndex, int toIndex) const {
    if (!m_Proxy || m_AllowAll) return true;
    return !m_Proxy->isPvPNode(toIndex) || m_Proxy->IsPvpPointPass(fromIndex, toIndex);
}

List<int> FindPath::getIntPath(const List<Ptr<StarNode>>& nodes, const Ptr<StarNode>& start, const Ptr<StarNode>& end) {
    return getPath(nodes, start, end).Map([](const Ptr<StarNode>& node) { return node->index(); });
}

List<int> FindPath::getIntPath(int nK, int nStartS, int nEndS) {
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(nK);
    if (!proxy) return {};
    return getIntPath(proxy->nodes(), proxy->getNodeAnyWay(nStartS), proxy->getNodeAnyWay(nEndS));
}

List<int> FindPath::getIntPath(const Position& pStartPosition, const Position& pEndPosition) {
    return getIntPath(pEndPosition.k, pStartPosition.s, pEndPosition.s);
}

int FindPath::getLoopsFromPath(const List<Ptr<StarNode>>& path) {
    int loops = 0;
    for (int i = 1; i < path.Count(); ++i) loops += getLoopBetweenNodes(*path[i - 1], *path[i]);
    return loops;
}

int FindPath::getLoopBetweenNodes(const StarNode& n1, const StarNode& n2) {
    return HexagonsUtil::Distance(n1.col, n1.row, n2.col, n2.row, OffsetCoord::Q);
}

} // namespace zen
