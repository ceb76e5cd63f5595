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

    const std::string endName = end->name();
    std::unordered_set<int> reached;
    std::deque<Ptr<StarNodeWrapper>> waiting{New<StarNodeWrapper>(start, nullptr)};
    while (!waiting.empty()) {
        const Ptr<StarNodeWrapper> current = waiting.front();
        waiting.pop_front();
        for (const Ptr<StarNode>& next : current->node->allNeighbors()) {
            if (reached.contains(next->index()) || !CanStep(*current->node, *next)) continue;
            const auto wrapper = New<StarNodeWrapper>(next, current);
            waiting.push_back(wrapper);
            openList.Add(wrapper);
            reached.insert(next->index());
            closeList.Add(next);
            if (next->name() != endName) continue;
            for (Ptr<StarNodeWrapper> at = wrapper; at; at = at->preNodeW) m_Result.Insert(0, at->node);
            return m_Result;
        }
    }
    Log::Warning("CANT FIND PATH !");
    return m_Result;
}

bool FindPath::CanStep(const StarNode& from, const StarNode& to) const {
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    if (!proxy) return true;
    const int startIndex = startNode->index();
    if (proxy->isPvPNode(startIndex) && proxy->getPvPNodeRing(startIndex) < proxy->getPvPNodeRing(endNode->index())) {
        return true;
    }
    const int toIndex = to.index();
    return !proxy->isPvPNode(toIndex) || proxy->IsPvpPointPass(from.index(), toIndex);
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
