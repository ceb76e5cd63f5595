#pragma once

#include "base/List.h"
#include "base/Ptr.h"

#include <string>

namespace zen {

struct GalaxyVO;

/// One galaxy of a star cloud: its hex, its place in the star-cloud scene, the galaxy layout shown there, and its
/// connections. Nodes are compared by identity; the same hex in two lists may be two nodes.
///
/// The layout that owns a node breaks the cycles of `neighbors` when it goes, so a node kept longer than its layout
/// loses its neighbours.
struct StarNode : Object {
    int col = 0;
    int row = 0;
    /// The star-cloud number of the PvP zone centred here, or 0.
    int pvpID = 0;
    /// The star-cloud number of the instance zone centred here, or 0.
    int instanceID = 0;
    /// 1 for a gate of a PvP or instance zone.
    int isPVPGate = 0;
    /// In the order of the layout file.
    List<Ptr<StarNode>> neighbors;
    /// The galaxy layout shown here.
    std::string sysName;
    float x = 0;
    float z = 0;

    StarNode() = default;
    StarNode(int col, int row) : col(col), row(row) {}
    StarNode(int col, int row, float x, float z) : col(col), row(row), x(x), z(z) {}
    StarNode(int col, int row, std::string sysName) : col(col), row(row), sysName(std::move(sysName)) {}
    StarNode(int col, int row, float x, float z, std::string sysName)
        : col(col), row(row), sysName(std::move(sysName)), x(x), z(z) {}

    /// "<col>_<row>".
    std::string name() const;
    /// The galaxy index of `name`; -1 outside the index.
    int index() const;
    bool walkable() const { return true; }
    bool isConnect(const Ptr<StarNode>& target) const { return neighbors.Contains(target); }
    /// Where a route may go from here: the neighbours that a PvP or instance zone gives this galaxy first (new
    /// nodes, one a hex), then its own that are not among them. With no zone here, `neighbors` itself.
    List<Ptr<StarNode>> allNeighbors() const;

    /// The galaxy layout shown here, reporting the current star cloud when a zone lays it there.
    Ptr<GalaxyVO> galaxyVO() const;
    /// The galaxy's display name.
    std::string sysNick() const;

    std::string ToString() const override { return name(); }
};

/// A node reached by a route search, and the one it was reached from.
struct StarNodeWrapper : Object {
    Ptr<StarNode> node;
    Ptr<StarNodeWrapper> preNodeW;

    StarNodeWrapper(Ptr<StarNode> node, Ptr<StarNodeWrapper> preNodeW)
        : node(std::move(node)), preNodeW(std::move(preNodeW)) {}
};

} // namespace zen
