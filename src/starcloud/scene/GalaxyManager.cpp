/*
 * Fills the star-cloud scene with pooled galaxy points built from the layout in NodeProxy, and
 * passes service events on to the points they concern. The start and each layout change only raise
 * a flag, and the next update rebuilds the points: ordinary galaxies by distance from the galaxy
 * shown last, then the PvP zones, then the player's task galaxy if this star cloud has it. The
 * lookups and event handlers walk the map of live points and compare galaxies by index.
 */
#include "starcloud/scene/GalaxyManager.h"

#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/scene/TileManager.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointClickChecker.h"
#include "startup/LevelNameEnum.h"
#include "ui/pools/ObjectPool.h"

#include <cmath>

namespace zen {
namespace {

/// The galaxy of the player's station, or -1 before login.
int HomeGalaxy() {
    const auto login = LoginService::Existing();
    const Ptr<Position> position = login ? login->UserPosition() : nullptr;
    return position ? position->s : -1;
}

/// The galaxy that the galaxy scene showed last.
int LastShownGalaxy() { return GalaxyCreator::S(); }

} // namespace

void GalaxyManager::Describe(Type<GalaxyManager>&) {}

void GalaxyManager::OnStart() {
    // With no star cloud chosen the proxy stays null and the flag stays down, so OnUpdate never
    // reaches refreshView, which uses the proxy unchecked.
    if (NodeProxy::K() < 0) return;
    nodeProxy = NodeProxy::getProxyByK(NodeProxy::K());
    nodeProxy->onChangeHandler.Add({this, &GalaxyManager::onChange});
    _needRefreshView = true;
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &GalaxyManager::OnStarCloudChange});
    RadarService::GetInstance()->Listen(RadarService::RSP_SCOUT_SUCCESS, {this, &GalaxyManager::OnScout});
    PvPService::GetInstance()->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &GalaxyManager::OnPvPStatusChange});
    GetNode()->AddComponent<GalaxyPointClickChecker>();
}

// The proxy outlives the scene, so a handler left on it would be called on a destroyed component.
// It is null if OnStart returned early.
void GalaxyManager::OnDestroy() {
    if (nodeProxy) nodeProxy->onChangeHandler.Remove({this, &GalaxyManager::onChange});
}

void GalaxyManager::OnUpdate() {
    // However many changes arrive in one frame, they cost a single rebuild.
    if (_needRefreshView) refreshView();
}

void GalaxyManager::refreshView() {
    _needRefreshView = false;
    // The editor's scene gets no points from here. The flag is already down, so this is not tried
    // again every frame.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudSceneForEditor)) return;
    // The map is the record of which points are in use, so they go back to the pool before it is
    // cleared.
    if (const auto pool = ObjectPool::Existing()) {
        for (const auto& [name, point] : _dic)
            if (point) pool->recycleObject(point);
    }
    _dic.clear();

    List<Ptr<StarNode>> nodes = nodeProxy->nodes();
    const int last = LastShownGalaxy();
    // If the layout lacks the galaxy shown last, the layout's own order stays.
    if (const Ptr<StarNode> from = nodes.Find([last](const Ptr<StarNode>& n) { return n->index() == last; })) {
        const float x0 = from->x, z0 = from->z;
        nodes.Sort([x0, z0](const Ptr<StarNode>& a, const Ptr<StarNode>& b) {
            // The sum of both offsets is enough for a building order: seen from 0, 0, a galaxy at
            // 3, 4 counts 7 and comes after one at 6, 0.
            return std::abs(a->x - x0) + std::abs(a->z - z0) < std::abs(b->x - x0) + std::abs(b->z - z0);
        });
    }
    // Galaxies that stand for a zone are left out. The galaxies of the PvP zones follow in the
    // next loop; instance zones get no points.
    for (const Ptr<StarNode>& node : nodes)
        if (node->pvpID == 0 && node->instanceID == 0) createGalaxyPoint(node, -1);

    // PvP galaxies count from 0 on their own, so their labels do not wait behind those of the
    // ordinary galaxies.
    int order = 0;
    for (const Ptr<PVPLayoutVO>& entry : nodeProxy->pvpEntries()) {
        // The node carries the world column and row, so its index is the one that the services
        // use; it has no neighbours.
        const auto node = New<StarNode>(entry->worldQ(), entry->worldR(), entry->x, entry->z, entry->sysName);
        node->isPVPGate = entry->isPVPGate;
        createGalaxyPoint(node, order++);
    }

    const auto login = LoginService::Existing();
    const Ptr<CmdRspLogin> reply = login ? login->LoginInfo() : nullptr;
    if (!reply || !reply->home_user_data) return;
    const Ptr<DBInstance>& instance = reply->home_user_data->instance_monster;
    const Ptr<Position> position = login->UserPosition();
    for (const Ptr<StarNode>& task : nodeProxy->taskNodes()) {
        // The task galaxy needs a point only where the player's current instance lies, and only on
        // the star cloud of the player's own station.
        if (!instance || instance->col != task->col || instance->row != task->row) continue;
        if (!position || NodeProxy::K() != position->k) continue;
        // Base number 135 and instance 8 give "135_5_8". The name is written into the proxy's own
        // node and must be there before the point is made, because points are selected by sysName.
        task->sysName = fmt::format("{}_5_{}", login->BaseK(), instance->instance_id);
        createGalaxyPoint(task, -1);
    }
}

void GalaxyManager::createGalaxyPoint(const Ptr<StarNode>& node, int dex) {
    const auto pool = ObjectPool::Existing();
    const Ref<Node> object = pool ? pool->getObject("GalaxyPoint") : Ref<Node>();
    if (!object) return Log::Error("GalaxyManager - no GalaxyPoint in the pool");
    const Ref<GalaxyPoint> point = object->GetComponent<GalaxyPoint>();
    const Ref<TileManager> grid = GetComponent<TileManager>();
    const Ptr<HexVO> hex = grid ? grid->getHexVOByOffsetCoord(node->col, node->row) : nullptr;
    point->SetData(New<GalaxyPointData>(node, hex));
    // The running number moves on even when dex replaces it. The home galaxy and the one shown
    // last override both with 0, so their labels are built first.
    point->dex = _dex1++;
    if (dex != -1) point->dex = dex;
    const int index = node->index();
    if (index == HomeGalaxy() || index == LastShownGalaxy()) point->dex = 0;
    // Data and dex are set before the point is switched on, because a reused point places itself
    // by its data in OnEnable.
    object->SetActive(true);
    object->SetParent(GetNode(), Keep::Local);
    _dic[node->name()] = object;
}

// Null before login, and when the home galaxy is not among the layout's nodes; the two lookups
// below then come back empty.
Ptr<StarNode> GalaxyManager::homeNode() const {
    if (!nodeProxy) return nullptr;
    const int home = HomeGalaxy();
    Ptr<StarNode> found;
    for (const Ptr<StarNode>& node : NodeProxy::getProxyByK(NodeProxy::K())->nodes())
        if (node->index() == home) found = node;
    return found;
}

Ref<Node> GalaxyManager::getSelfGalaxyPoingObj() const {
    const Ptr<StarNode> home = homeNode();
    if (!home) return {};
    const int index = home->index();
    for (const auto& [name, point] : _dic) {
        const Ref<GalaxyPoint> galaxy = point ? point->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
        if (galaxy && galaxy->data() && galaxy->data()->node->index() == index) return point;
    }
    return {};
}

List<Ref<Node>> GalaxyManager::getMyStarNeibours() const {
    List<Ref<Node>> result;
    const Ptr<StarNode> home = homeNode();
    if (!home) return result;
    // The outer loop keeps the order of the neighbours. One without a point, such as a galaxy that
    // stands for a zone, is left out.
    for (const Ptr<StarNode>& neighbour : home->neighbors) {
        const int index = neighbour->index();
        for (const auto& [name, point] : _dic) {
            const Ref<GalaxyPoint> galaxy = point ? point->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
            if (galaxy && galaxy->data() && galaxy->data()->node->index() == index) result.Add(point);
        }
    }
    return result;
}

void GalaxyManager::OnStarCloudChange(const Ptr<InfluenceChangeData>& change) {
    // Changes come as indexes while the map is keyed by name, hence the walk over all points for
    // each change.
    for (const int index : change->changedSys) {
        for (const auto& [name, point] : _dic) {
            const Ref<GalaxyPoint> galaxy = point ? point->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
            if (galaxy && galaxy->data()->node->index() == index) galaxy->OnStarCloudChange();
        }
    }
}

void GalaxyManager::OnScout(const Ptr<CmdRspScout>& reply) {
    for (const auto& [name, point] : _dic) {
        const Ref<GalaxyPoint> galaxy = point ? point->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
        if (galaxy && galaxy->data()->node->index() == reply->id) galaxy->OnScout(reply);
    }
}

// Registered only after the proxy is set in OnStart, so the proxy needs no check here.
void GalaxyManager::OnPvPStatusChange() {
    for (const auto& [name, point] : _dic) {
        const Ref<GalaxyPoint> galaxy = point ? point->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
        if (galaxy && nodeProxy->isPvPNode(galaxy->data()->node->index())) galaxy->onPvPStatusChange();
    }
}

} // namespace zen
