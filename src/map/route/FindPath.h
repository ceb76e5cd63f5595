#pragma once

#include "map/hex/StarNode.h"

#include <vector>

namespace zen {

class NodeProxy;
struct Position;

/// The route of a fleet between two galaxies: the fewest jumps along the star cloud's connections that the PvP
/// zone's passage rules allow. Among equally short routes the first found wins, trying neighbours in their order.
/// The rules are those of the star cloud on show (`NodeProxy::K`). A search object may be used again.
class FindPath {
public:
    /// Start first, end last; empty when an end is missing, both are the same hex, or nothing joins them.
    List<Ptr<StarNode>> getPath(const List<Ptr<StarNode>>& nodes, const Ptr<StarNode>& start, const Ptr<StarNode>& end);
    /// The same as galaxy indexes.
    List<int> getIntPath(const List<Ptr<StarNode>>& nodes, const Ptr<StarNode>& start, const Ptr<StarNode>& end);
    /// Between two galaxies of server nK's star cloud, zone and task galaxies too.
    List<int> getIntPath(int nK, int nStartS, int nEndS);
    List<int> getIntPath(const Position& pStartPosition, const Position& pEndPosition);

    /// The length of a route in hexes.
    static int getLoopsFromPath(const List<Ptr<StarNode>>& path);
    static int getLoopBetweenNodes(const StarNode& n1, const StarNode& n2);

    const List<Ptr<StarNode>>& result() const { return m_Result; }

private:
    struct Reached {
        Ptr<StarNode> node;
        int index;
        /// Where in the list the node it was reached from is; -1 for the start.
        int from;
    };

    bool CanStep(int fromIndex, int toIndex) const;
    void Finish();

    List<Ptr<StarNode>> m_Result;
    // During a search: the star cloud whose rules apply, whether they let every step pass, and what is reached.
    Ptr<NodeProxy> m_Proxy;
    bool m_AllowAll = false;
    std::vector<Reached> m_Reached;
    std::vector<bool> m_IsReached;
};

} // namespace zen
