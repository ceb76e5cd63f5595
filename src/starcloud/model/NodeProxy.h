#pragma once

#include "base/Multicast.h"
#include "base/OrderedMap.h"
#include "starcloud/model/StartCloudVO.h"

namespace zen {

struct Position;

/// The star cloud of one server in memory: its layout, its PvP and instance zones laid out by world galaxy index,
/// and the lookups of the scene, the map interface and route search. One proxy a server number, kept for the life of
/// the process; `K` is the star cloud that the player is looking at. Main thread only.
///
/// Galaxies are compared by name or index, never by object: the zone queries make new nodes at every call.
class NodeProxy : public Object {
public:
    static constexpr int kFirstPvP = 10'000;
    static constexpr int kFirstInstance = 30'000;

    static int K();
    /// A new value resets the influence service and asks for that star cloud.
    static void SetK(int value);
    /// None for a negative number. The first call for a number loads its layout and indexes its zones; an error
    /// there reaches the caller, and the proxy stays with an empty layout.
    static Ptr<NodeProxy> getProxyByK(int k);
    /// Forgets the proxies and the PvP zone layouts.
    static void clear();
    static bool isNormalCapital(int k) { return k < kFirstPvP; }
    static bool isPvPCapital(int k) { return k >= kFirstPvP && k < kFirstInstance; }
    static bool isInstanceCapital(int k) { return k >= kFirstInstance; }

    const Ptr<StartCloudVO>& data() const { return _data; }
    /// Indexes the zones anew.
    void SetData(const Ptr<StartCloudVO>& value);
    const List<Ptr<StarNode>>& nodes() const { return _data->nodes; }
    const List<Ptr<StarNode>>& taskNodes() const { return _data->taskNodes; }

    Ptr<StarNode> getNode(std::string_view name) const;
    Ptr<StarNode> getNode(int index) const;
    bool hasNode(std::string_view name) const { return bool(getNode(name)); }
    bool hasNode(int index) const { return bool(getNode(index)); }
    /// Among the nodes, then the task nodes.
    std::optional<std::string> getNodeNameByIndex(int index) const;
    int getNodeIndexByName(std::string_view name) const;
    Ptr<StarNode> getTaskNode(std::string_view name) const;
    bool isTaskNode(int index) const;
    Ptr<StarNode> getNodeOrTaskNode(std::string_view name) const;
    Ptr<StarNode> getNodeOrTaskNode(int index) const;
    /// A zone galaxy comes with the zone's neighbours.
    Ptr<StarNode> getNodeOrPVPNode(std::string_view name) const;
    Ptr<StarNode> getNodeOrPVPNode(int index) const;
    Ptr<StarNode> getNodeOrInstanceNode(std::string_view name) const;
    Ptr<StarNode> getNodeOrInstanceNode(int index) const;
    /// A node, a zone galaxy, or a task node: whatever the name is.
    Ptr<StarNode> getNodeAnyWay(std::string_view name) const;
    Ptr<StarNode> getNodeAnyWay(int index) const;

    Ptr<PVPLayoutVO> getPvPlayoutVO(int s) const { return pvpS2LayoutDic.GetOr(s); }
    Ptr<PVPLayoutVO> getInstanceLayoutVO(int s) const { return instanceS2LayoutDic.GetOr(s); }
    bool isPvPNode(int s) const { return pvpS2LayoutDic.Contains(s); }
    bool isInstanceNode(int s) const { return instanceS2LayoutDic.Contains(s); }
    /// On the player's home server, or the open target server of server PvP, and in a PvP zone.
    bool isPvPNode(const Position& position) const;
    bool isPvPGate(int s) const;
    bool isInstanceGate(int s) const;
    List<Ptr<StarNode>> getAllPvpCenterNodes() const;
    List<Ptr<StarNode>> getAllInstanceCenterNodes() const;
    /// New nodes of the PvP zone galaxies, of one zone or of all (-1), with their zone neighbours.
    List<Ptr<StarNode>> getAllPvpNodes(int instanceID = -1) const;
    List<Ptr<StarNode>> getAllInstanceNodes() const;
    /// Every zone galaxy in the order first indexed.
    List<Ptr<PVPLayoutVO>> pvpEntries() const { return pvpS2LayoutDic.Values(); }
    List<Ptr<PVPLayoutVO>> instanceEntries() const { return instanceS2LayoutDic.Values(); }
    /// The instance zone of galaxy s, or 0.
    int GetInstanceIDByS(int s) const;
    /// The instance zone of the galaxy that the galaxy scene shows, or 0.
    int InstanceID() const;

    /// -1 outside the PvP zone, 0 a gate, 1 beside a gate, 2 further in.
    int getPvPNodeRing(int s) const;
    List<Ptr<StarNode>> GetPvpNodesByRing(int ring) const;
    bool isCentralPvPNodes(int s) const;
    /// Whether a step between these galaxies of the PvP zone is open to the player.
    bool IsPvpPointPass(int start_s, int end_s) const;
    /// 25 units beyond `toNode` on the line from `fromNode`, where a fleet arrives.
    static Vec3 getBornPos(const StarNode& fromNode, const StarNode& toNode);

    // For the layout editor; each tells `onChangeHandler`.
    void addNode(const Ptr<StarNode>& n);
    void removeNode(const Ptr<StarNode>& n);
    void connectNodes(const Ptr<StarNode>& a, const Ptr<StarNode>& b);
    void disConnectNodes(const Ptr<StarNode>& a, const Ptr<StarNode>& b);
    void toogleTaskNode(const Ptr<StarNode>& node);
    void switchPVPGate(std::string_view nodeName);
    void setNodeSys(std::string_view nodeName, const std::string& sysName, const std::string& sysLabel);
    void setNodePvPLayout(std::string_view nodeName, int pvpID);
    void setNodeInstanceLayout(std::string_view nodeName, int insID);
    void refreshPvPNodesInfo();
    void refreshInstanceNodesInfo();

    Multicast<void()> onChangeHandler;

private:
    void IndexZones(bool instances);
    List<Ptr<StarNode>> ZoneNodes(bool instances, int onlyZone) const;
    void Changed() const;

    Ptr<StartCloudVO> _data = New<StartCloudVO>();
    OrderedMap<int, Ptr<PVPLayoutVO>> pvpS2LayoutDic;
    OrderedMap<int, Ptr<PVPLayoutVO>> instanceS2LayoutDic;
};

} // namespace zen
