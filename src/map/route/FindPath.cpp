#include "map/route/FindPath.h"

#include "base/Log.h"
#include "map/hex/HexagonsUtil.h"
#include "starcloud/model/NodeProxy.h"

#include <deque>
#include <unordered_set>

namespace zen {

List<Ptr<StarNode>> FindPath::getPath(const List<Ptr<StarNode>>&, const Ptr<StarNode>& start,
                                      const Ptr<StarNode>& end) {
    m_Result.Clear();
    if (!start || !end || (start->col == end->col && start->row == end->row)) return m_Result;
    openList.Clear();
    closeList.Clear();
    startNode = start;
    endNode = end;

    // The rules of the star cloud on show, looked up once for the whole search.
    m_Proxy = NodeProxy::getProxyByK(NodeProxy::K());
    const int startIndex = start->index();
    m_AllowAll = m_Proxy && m_Proxy->isPvPNode(startIndex) &&
                 m_Proxy->getPvPNodeRing(startIndex) < m_Proxy->getPvPNodeRing(end->index());
    // A node object reached already needs no second look-up of its index.
    std::unordered_set<const StarNode*> reachedNodes{start.Get()};
    std::unordered_set<int> reached{startIndex};
    std::deque<std::pair<Ptr<StarNodeWrapper>, int>> waiting{{New<StarNodeWrapper>(start, nullptr), startIndex}};
    while (!waiting.empty()) {
        const auto [current, currentIndex] = waiting.front();
        waiting.pop_front();
        for (const Ptr<StarNode>& next : current->node->allNeighbors()) {
            if (reachedNodes.contains(next.Get())) continue;
            const int nextIndex = next->index();
            if (reached.contains(nextIndex) || !CanStep(currentIndex, nextIndex)) continue;
            const auto wrapper = New<StarNodeWrapper>(next, current);
            waiting.emplace_back(wrapper, nextIndex);
            openList.Add(wrapper);
            reached.insert(nextIndex);
            reachedNodes.insert(next.Get());
            closeList.Add(next);
            if (next->col != end->col || next->row != end->row) continue;
            for (Ptr<StarNodeWrapper> at = wrapper; at; at = at->preNodeW) m_Result.Insert(0, at->node);
            m_Proxy = nullptr;
            return m_Result;
        }
    }
    m_Proxy = nullptr;
    Log::Warning("CANT FIND PATH !");
    return m_Result;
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
