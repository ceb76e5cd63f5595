/*
 * Finds galaxies by name or index in a star cloud's layout, including those of the PvP and
 * instance zones set into it. getProxyByK builds one proxy for each K on first use, and SetData
 * then spreads every zone round its centre galaxy into two indexes keyed by world index. Zone
 * lookups make new nodes from those indexes, while other lookups hand out the layout's own nodes.
 * Edits change the layout in place and end in Changed; those that attach or remove a zone rebuild
 * its index first. SetK chooses the cloud on show and has InfluenceService ask for its state.
 */
#include "starcloud/model/NodeProxy.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "startup/LevelNameEnum.h"

#include "galaxy/scene/GalaxyCreator.h"
#include "starcloud/model/InfluenceService.h"
#include <cmath>
#include <map>

namespace zen {
namespace {

/// How far beyond its target galaxy a fleet arrives.
constexpr float kBornDistance = 25;

// One proxy for each K, shared by all callers, so an edit made through one is seen by the others.
std::map<int, Ptr<NodeProxy>> g_Proxies;
// Stays -1 until SetK is called; getProxyByK answers any negative K with none.
int g_K = -1;
// Zone layouts by zone id, kept outside the proxies so that several centres, or several clouds,
// with the same zone load it once.
std::map<int, Ptr<StartCloudVO>> g_PvpLayouts;
std::map<int, Ptr<StartCloudVO>> g_InstanceLayouts;

// These statics outlive any one proxy, so they have to be put back to their starting values by
// hand.
const Singletons::ResetHook kReset([] {
    g_Proxies.clear();
    g_K = -1;
    g_PvpLayouts.clear();
    g_InstanceLayouts.clear();
});

Ptr<StarNode> ByName(const List<Ptr<StarNode>>& nodes, std::string_view name) {
    return nodes.Find([&](const Ptr<StarNode>& node) { return node->name() == name; });
}

Ptr<StarNode> ByIndex(const List<Ptr<StarNode>>& nodes, int index) {
    return nodes.Find([&](const Ptr<StarNode>& node) { return node->index() == index; });
}

std::string HexName(int index) { return HexNameAndIndexUtil::getNameByIndex(index).value_or(""); }

// Keeps the centre's place and the offset within the zone apart. The x, z and neighbours are left
// for IndexZones to fill in.
Ptr<PVPLayoutVO> ZoneEntry(const StarNode& center, int zone, const StarNode& local) {
    const auto entry = New<PVPLayoutVO>();
    entry->worldCenterIndex = center.index();
    entry->pvpLayoutID = zone;
    entry->worldCenterQ = center.col;
    entry->worldCenterR = center.row;
    entry->localQ = local.col;
    entry->localR = local.row;
    entry->sysName = local.sysName;
    entry->isPVPGate = local.isPVPGate;
    entry->localIndex = local.index();
    return entry;
}

// Uses the world place, so the node's name and index are those of the cloud and not of the zone's
// own layout.
Ptr<StarNode> NodeOf(const PVPLayoutVO& entry) {
    const auto node = New<StarNode>(entry.worldQ(), entry.worldR(), entry.sysName);
    node->isPVPGate = entry.isPVPGate;
    return node;
}

} // namespace

int NodeProxy::K() { return g_K; }

void NodeProxy::SetK(int value) {
    if (value != g_K) {
        // HasInstance comes first so that choosing a cloud does not create the service. In the
        // editor's scene the server is not asked at all.
        if (InfluenceService::HasInstance() && InfluenceService::GetInstance()->IsInit() &&
            !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudSceneForEditor)) {
            // The reset has to precede the request, so that records of the old cloud are gone
            // before the new list comes.
            InfluenceService::GetInstance()->Reset();
            InfluenceService::GetInstance()->ReqStarCloud(value, 1);
        }
    }
    // Stored even when nothing was asked. UpdateStarCloud compares replies with this value, so it
    // must be in place before the answer is handled.
    g_K = value;
    Log::Info("Change K {}", value);
}

Ptr<NodeProxy> NodeProxy::getProxyByK(int k) {
    if (k < 0) return nullptr;
    if (const auto found = g_Proxies.find(k); found != g_Proxies.end()) return found->second;
    // Kept only once whole, so that a layout that failed to load is tried again.
    const auto proxy = New<NodeProxy>();
    // Reads the layout and builds both zone indexes, so a proxy in the map is ready for every
    // lookup.
    proxy->SetData(StartCloudVO::fromK(k));
    g_Proxies[k] = proxy;
    return proxy;
}

// K is untouched, so the next getProxyByK for it builds a new proxy; anyone still holding an old
// pointer keeps the old one.
void NodeProxy::clear() {
    g_Proxies.clear();
    g_PvpLayouts.clear();
}

void NodeProxy::SetData(const Ptr<StartCloudVO>& value) {
    // An empty layout stands in for none, so that lookups find nothing instead of reading a null.
    _data = value ? value : New<StartCloudVO>();
    refreshPvPNodesInfo();
    refreshInstanceNodesInfo();
}

// Rebuilds one of the two indexes from nothing, which also drops the entries of zones whose centre
// has been removed or given another zone.
void NodeProxy::IndexZones(bool instances) {
    OrderedMap<int, Ptr<PVPLayoutVO>>& index = instances ? instanceS2LayoutDic : pvpS2LayoutDic;
    std::map<int, Ptr<StartCloudVO>>& cache = instances ? g_InstanceLayouts : g_PvpLayouts;
    index.Clear();
    for (const Ptr<StarNode>& center : _data->nodes) {
        const int zone = instances ? center->instanceID : center->pvpID;
        // 0 marks a galaxy that is no zone's centre.
        if (zone == 0) continue;
        const auto cached = cache.find(zone);
        Ptr<StartCloudVO> layout = cached != cache.end() ? cached->second : nullptr;
        if (!layout) layout = cache[zone] = StartCloudVO::fromK(zone);
        for (const Ptr<StarNode>& local : layout->nodes) {
            const Ptr<PVPLayoutVO> entry = ZoneEntry(*center, zone, *local);
            // Neighbours go one level deep: these entries get no neighbours, x or z of their own,
            // which keeps zones with mutual links from recursing without end.
            for (const Ptr<StarNode>& neighbour : local->neighbors)
                entry->neighbors.Add(ZoneEntry(*center, zone, *neighbour));
            if (instances) {
                // An instance zone keeps the coordinates of its own layout and is not moved to its
                // centre.
                entry->x = local->x;
                entry->z = local->z;
            } else {
                // A PvP zone's own layout is laid out round its centre, which stands at the gate's place.
                entry->x = center->x + local->x;
                // With the centre at z 100, a local z of -20 ends up at 80.
                entry->z = center->z + local->z;
            }
            index.Set(entry->worldIndex(), entry);
        }
    }
}

void NodeProxy::refreshPvPNodesInfo() { IndexZones(false); }

void NodeProxy::refreshInstanceNodesInfo() { IndexZones(true); }

Ptr<StarNode> NodeProxy::getNode(std::string_view name) const { return ByName(_data->nodes, name); }

// The index becomes a name first, and that may come from a task node; the search that follows
// covers ordinary nodes only, so a task node's index usually gives none.
Ptr<StarNode> NodeProxy::getNode(int index) const {
    const std::optional<std::string> name = getNodeNameByIndex(index);
    return name ? getNode(*name) : nullptr;
}

// Ordinary nodes take precedence over task nodes with the same index.
std::optional<std::string> NodeProxy::getNodeNameByIndex(int index) const {
    Ptr<StarNode> node = ByIndex(_data->nodes, index);
    if (!node) node = ByIndex(_data->taskNodes, index);
    if (!node) return std::nullopt;
    return node->name();
}

// -1 when neither list knows the name.
int NodeProxy::getNodeIndexByName(std::string_view name) const {
    Ptr<StarNode> node = ByName(_data->nodes, name);
    if (!node) node = ByName(_data->taskNodes, name);
    return node ? node->index() : -1;
}

Ptr<StarNode> NodeProxy::getTaskNode(std::string_view name) const { return ByName(_data->taskNodes, name); }

bool NodeProxy::isTaskNode(int index) const { return bool(ByIndex(_data->taskNodes, index)); }

Ptr<StarNode> NodeProxy::getNodeOrTaskNode(std::string_view name) const {
    const Ptr<StarNode> node = getNode(name);
    return node ? node : getTaskNode(name);
}

Ptr<StarNode> NodeProxy::getNodeOrTaskNode(int index) const {
    const std::optional<std::string> name = getNodeNameByIndex(index);
    return name ? getNodeOrTaskNode(*name) : nullptr;
}

// A zone's centre is not returned itself: its name is looked up among the zone nodes, whose
// neighbours are those inside the zone. If no zone node bears the name, the result is none.
Ptr<StarNode> NodeProxy::getNodeOrPVPNode(std::string_view name) const {
    const Ptr<StarNode> node = getNode(name);
    if (node && node->pvpID == 0) return node;
    return ByName(getAllPvpNodes(-1), name);
}

Ptr<StarNode> NodeProxy::getNodeOrPVPNode(int index) const { return getNodeOrPVPNode(HexName(index)); }

// Works as getNodeOrPVPNode does, with the instance zones in place of the PvP ones.
Ptr<StarNode> NodeProxy::getNodeOrInstanceNode(std::string_view name) const {
    const Ptr<StarNode> node = getNode(name);
    if (node && node->instanceID == 0) return node;
    return ByName(getAllInstanceNodes(), name);
}

Ptr<StarNode> NodeProxy::getNodeOrInstanceNode(int index) const { return getNodeOrInstanceNode(HexName(index)); }

// Prefers the zone's version of a centre that is also the zone's gate, then the cloud's own node.
// Names not settled that way are tried among task nodes, PvP zones and instance zones, in that
// order.
Ptr<StarNode> NodeProxy::getNodeAnyWay(std::string_view name) const {
    if (const Ptr<StarNode> node = getNode(name)) {
        const int s = node->index();
        if (node->pvpID != 0 && isPvPGate(s)) {
            if (const Ptr<StarNode> zone = ByName(getAllPvpNodes(-1), name)) return zone;
        } else if (node->instanceID != 0 && isInstanceGate(s)) {
            if (const Ptr<StarNode> zone = ByName(getAllInstanceNodes(), name)) return zone;
        } else {
            return node;
        }
    }
    if (const Ptr<StarNode> task = getTaskNode(name)) return task;
    if (const Ptr<StarNode> pvp = ByName(getAllPvpNodes(-1), name)) return pvp;
    return ByName(getAllInstanceNodes(), name);
}

Ptr<StarNode> NodeProxy::getNodeAnyWay(int index) const { return getNodeAnyWay(HexName(index)); }

// A galaxy number says nothing about its server, so the position's k must be the home server or
// one of the PvP targets before the number is looked up.
bool NodeProxy::isPvPNode(const Position& position) const {
    const bool shown = position.k == LoginService::GetInstance()->BaseK() ||
                       (PvPService::HasInstance() && PvPService::GetInstance()->IsInTargetServerPVPK(position.k));
    return shown && isPvPNode(position.s);
}

// The flag is read from the zone's entry, not from the cloud's node, so a galaxy outside every PvP
// zone is no gate.
bool NodeProxy::isPvPGate(int s) const {
    const Ptr<PVPLayoutVO> entry = getPvPlayoutVO(s);
    return entry && entry->isPVPGate == 1;
}

bool NodeProxy::isInstanceGate(int s) const {
    const Ptr<PVPLayoutVO> entry = getInstanceLayoutVO(s);
    return entry && entry->isPVPGate == 1;
}

List<Ptr<StarNode>> NodeProxy::getAllPvpCenterNodes() const {
    return _data->nodes.Where([](const Ptr<StarNode>& node) { return node->pvpID != 0; });
}

List<Ptr<StarNode>> NodeProxy::getAllInstanceCenterNodes() const {
    return _data->nodes.Where([](const Ptr<StarNode>& node) { return node->instanceID != 0; });
}

// Builds new nodes on each call, so changing them does not alter the index, and a caller in a loop
// should keep the list. With onlyZone at -1 all zones are taken. Neighbours carry no links or x
// and z from the index.
List<Ptr<StarNode>> NodeProxy::ZoneNodes(bool instances, int onlyZone) const {
    List<Ptr<StarNode>> nodes;
    for (const auto& [s, entry] : instances ? instanceS2LayoutDic : pvpS2LayoutDic) {
        if (onlyZone != -1 && entry->pvpLayoutID != onlyZone) continue;
        const Ptr<StarNode> node = NodeOf(*entry);
        node->x = entry->x;
        node->z = entry->z;
        for (const Ptr<PVPLayoutVO>& neighbour : entry->neighbors) node->neighbors.Add(NodeOf(*neighbour));
        nodes.Add(node);
    }
    return nodes;
}

// The argument is compared with the PvP zone's id, despite its name.
List<Ptr<StarNode>> NodeProxy::getAllPvpNodes(int instanceID) const { return ZoneNodes(false, instanceID); }

List<Ptr<StarNode>> NodeProxy::getAllInstanceNodes() const { return ZoneNodes(true, -1); }

int NodeProxy::GetInstanceIDByS(int s) const {
    const Ptr<PVPLayoutVO> entry = getInstanceLayoutVO(s);
    return entry ? entry->pvpLayoutID : 0;
}

// 0 also when no galaxy is open, in which case GalaxyCreator::S is not asked.
int NodeProxy::InstanceID() const {
    return GalaxyCreator::currentStarNode() ? GetInstanceIDByS(GalaxyCreator::S()) : 0;
}

// Steps from the gate: 0 for the gate, 1 for a galaxy linked to it, 2 for everything further out,
// however far, and -1 outside the PvP zones.
int NodeProxy::getPvPNodeRing(int s) const {
    const Ptr<PVPLayoutVO> entry = getPvPlayoutVO(s);
    if (!entry) return -1;
    if (entry->isPVPGate == 1) return 0;
    const bool besideGate = entry->neighbors.Any([](const Ptr<PVPLayoutVO>& n) { return n->isPVPGate == 1; });
    return besideGate ? 1 : 2;
}

List<Ptr<StarNode>> NodeProxy::GetPvpNodesByRing(int ring) const {
    return getAllPvpNodes(-1).Where([&](const Ptr<StarNode>& node) { return getPvPNodeRing(node->index()) == ring; });
}

bool NodeProxy::isCentralPvPNodes(int s) const {
    const int ring = getPvPNodeRing(s);
    return ring == 0 || ring == 1;
}

bool NodeProxy::IsPvpPointPass(int start_s, int end_s) const {
    const int a = getPvPNodeRing(start_s);
    const int b = getPvPNodeRing(end_s);
    // An end in ring 2 lets the hop pass whatever the other end is.
    if (a == 2 || b == 2) return true;
    // Without a gate at either end the hop is barred, as between two galaxies of ring 1.
    if (a != 0 && b != 0) return false;
    // From ring 1 to ring 0 the gate is end_s and the other end start_s. If both are gates,
    // start_s is taken as the gate.
    const int gate = a != 0 ? end_s : start_s;
    const auto login = LoginService::GetInstance();
    const Ptr<DBArmyDesc>& army = login->Home()->army_info;
    if (army) {
        // A fleet of the player's already bound for the gate opens the way, with or without an
        // alliance.
        for (const Ptr<ArmyInfo>& fleet : army->out_army_list) {
            if (fleet->show_info && fleet->show_info->target && fleet->show_info->target->s == gate) return true;
        }
    }
    if (!login->HasUnion()) return false;
    const int other = a != 0 ? start_s : end_s;
    const Ptr<MapSysInfo> held =
        InfluenceService::HasInstance() ? InfluenceService::GetInstance()->GetMapSysInfo(other) : nullptr;
    const Ptr<DBUnionUserData>& member = login->Home()->union_user_info;
    // Otherwise the player's alliance must be the holder of the other end. The test for 0 keeps a
    // player without an alliance from matching a galaxy that nobody holds.
    return held && member && member->union_id != 0 && member->union_id == held->union_id;
}

// Carries the line on past the target: from (0, 0) to (100, 0) the angle is 0 and the result is x
// 125, z 0. If both nodes share one place, atan2 gives 0 and the point lies 25 along x.
Vec3 NodeProxy::getBornPos(const StarNode& fromNode, const StarNode& toNode) {
    const float angle = std::atan2(toNode.z - fromNode.z, toNode.x - fromNode.x);
    return {toNode.x + kBornDistance * std::cos(angle), 0, toNode.z + kBornDistance * std::sin(angle)};
}

void NodeProxy::Changed() const {
    if (onChangeHandler) onChangeHandler();
}

// The handler is called even if the node was already there.
void NodeProxy::addNode(const Ptr<StarNode>& n) {
    if (!_data->nodes.Contains(n)) _data->nodes.Add(n);
    Changed();
}

void NodeProxy::removeNode(const Ptr<StarNode>& n) {
    _data->nodes.Remove(n);
    // Links are kept on both sides, so the others must let go of the node or they would still lead
    // to it.
    for (const Ptr<StarNode>& node : _data->nodes) node->neighbors.Remove(n);
    // The index is rebuilt after the node has left the layout; done earlier, its zone would be
    // indexed again.
    if (n->pvpID != 0) refreshPvPNodesInfo();
    if (n->instanceID != 0) refreshInstanceNodesInfo();
    Changed();
}

// Each side is tested separately, so a link known to one end only is completed and none is
// doubled.
void NodeProxy::connectNodes(const Ptr<StarNode>& a, const Ptr<StarNode>& b) {
    if (!a->neighbors.Contains(b)) a->neighbors.Add(b);
    if (!b->neighbors.Contains(a)) b->neighbors.Add(a);
    Changed();
}

void NodeProxy::disConnectNodes(const Ptr<StarNode>& a, const Ptr<StarNode>& b) {
    a->neighbors.Remove(b);
    b->neighbors.Remove(a);
    Changed();
}

// Matches by index, not by object: another node object at the same place removes the task node
// instead of adding a second.
void NodeProxy::toogleTaskNode(const Ptr<StarNode>& node) {
    const int index = node->index();
    if (isTaskNode(index)) {
        _data->taskNodes.RemoveAll([&](const Ptr<StarNode>& task) { return task->index() == index; });
    } else {
        _data->taskNodes.Add(node);
    }
    Changed();
}

void NodeProxy::switchPVPGate(std::string_view nodeName) {
    const Ptr<StarNode> node = getNode(nodeName);
    if (!node) return;
    node->isPVPGate = node->isPVPGate == 1 ? 0 : 1;
    Changed();
}

void NodeProxy::setNodeSys(std::string_view nodeName, const std::string& sysName, const std::string&) {
    const Ptr<StarNode> node = getNode(nodeName);
    if (!node) return;
    node->sysName = sysName;
    Changed();
}

// The centre is marked as a gate along with its new zone, and the index is rebuilt before Changed
// so that listeners already find the zone's galaxies.
void NodeProxy::setNodePvPLayout(std::string_view nodeName, int pvpID) {
    const Ptr<StarNode> node = getNode(nodeName);
    if (!node) return;
    node->pvpID = pvpID;
    node->isPVPGate = 1;
    refreshPvPNodesInfo();
    Changed();
}

void NodeProxy::setNodeInstanceLayout(std::string_view nodeName, int insID) {
    const Ptr<StarNode> node = getNode(nodeName);
    if (!node) return;
    node->instanceID = insID;
    node->isPVPGate = 1;
    // Only the instance index depends on instanceID, so the PvP one is left alone.
    refreshInstanceNodesInfo();
    Changed();
}

} // namespace zen
