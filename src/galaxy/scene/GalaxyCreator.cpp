/*
 * Builds the bodies of the shown galaxy when the component starts, from the layout that the shown
 * star node names. That node is static and outlives the scene, so it has to be set before the
 * start; the galaxy index, the instance check and the layout name are all read from it. Once the
 * bodies stand, the legion target marker is placed, and a listener follows legion changes until
 * the component is destroyed.
 */
#include "galaxy/scene/GalaxyCreator.h"

#include "alliance/model/UnionLegionService.h"
#include "alliance/views/legion/UnionLegionRoomPanelNew.h"
#include "base/Log.h"
#include "core/Singletons.h"
#include "core/TEvent.h"
#include "engine/scene/Template.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"

#include <chrono>

namespace zen {
namespace {

/// The shown galaxy belongs to the session: a new one starts with none.
const Singletons::ResetHook kReset([] { GalaxyCreator::SetcurrentStarNode(nullptr); });

} // namespace

int GalaxyCreator::S() { return _currentStarNode ? _currentStarNode->index() : -1; }

bool GalaxyCreator::InInstanceGalaxy() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isInstanceNode(S());
}

// A node with a `sysName` uses it as it is. Otherwise the name is built from the server of the
// player's position and the instance at their home: server 7 and instance 3 give "7_5_3", and a
// node named "-1_-1" gives "7_5_1". An unknown position or a home without an instance puts 0 in
// its place.
std::string GalaxyCreator::currentGalaxyName() {
    if (!_currentStarNode) return "";
    if (!_currentStarNode->sysName.empty()) return _currentStarNode->sysName;
    const auto login = LoginService::GetInstance();
    const int k = login->UserPosition() ? login->UserPosition()->k : 0;
    if (_currentStarNode->name() == "-1_-1") return fmt::format("{}_5_1", k);
    const auto& home = login->Home();
    const int instance = home && home->instance_monster ? home->instance_monster->instance_id : 0;
    return fmt::format("{}_5_{}", k, instance);
}

// A node that is already set is left alone. If the cloud or the player's position is not there,
// the node stays unset.
void GalaxyCreator::showPlayersGalaxyIfNone() {
    if (_currentStarNode) return;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const auto position = LoginService::GetInstance()->UserPosition();
    if (cloud && position) _currentStarNode = cloud->getNodeOrTaskNode(position->s);
}

void GalaxyCreator::OnStart() {
    const std::string name = currentGalaxyName();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // Without a shown node there is no layout to build. The player's galaxy becomes the shown one
    // for later readers, but this start makes no bodies and adds no listener.
    if (name.empty()) return showPlayersGalaxyIfNone();
    const auto began = std::chrono::steady_clock::now();
    Log::Info("create galaxy {}", name);
    const Ptr<GalaxyVO> layout = GalaxyDataParser(name, true).data();
    // The shown node, not the layout: a zone's layout belongs to the zone's own star cloud and does not know which
    // galaxy of this one shows it.
    const int s = S();
    // A zone's galaxy is laid out in its own file, yet is shown as part of the current star cloud.
    const bool zone = cloud && (cloud->isPvPNode(s) || cloud->isInstanceNode(s));
    // Without a cloud the ring is -1, which `CreateStar` treats like any galaxy that shows its
    // bodies.
    const int ring = cloud ? cloud->getPvPNodeRing(s) : -1;
    stars.Clear();
    starObjects.Clear();
    for (const Ptr<StarVO>& star : layout->starList) {
        if (star->type == 0) continue;
        // Has to happen before `CreateStar`, which hands this same row to the new object.
        if (zone) star->k = NodeProxy::K();
        CreateStar(star, layout, ring);
    }
    LegionTarget::Place(LegionTarget::MarkerRoot(GetNode()), s);
    UnionLegionService::GetInstance()->Listen(UnionLegionService::ON_UNION_LEGION_CHANGE,
                                              {this, &GalaxyCreator::OnLegionChange});
    // `OnStart` can return before it listens, so `OnDestroy` needs to know whether there is a
    // listener to take off.
    m_ListensToLegions = true;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    Log::Warning("create star cost time: {}", seconds);
}

void GalaxyCreator::OnDestroy() {
    if (const auto legions = UnionLegionService::Existing(); legions && m_ListensToLegions)
        legions->RemoveEventListener(UnionLegionService::ON_UNION_LEGION_CHANGE,
                                     {this, &GalaxyCreator::OnLegionChange});
}

void GalaxyCreator::OnLegionChange(const Ptr<UnionGroupInfo>& changed) {
    const Ref<Node> root = LegionTarget::MarkerRoot(GetNode());
    LegionTarget::RemoveAll(root);
    const Ptr<UnionGroupInfo> own = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    // Without a changed legion, or without one of the player's own, the marker removed above stays
    // off.
    if (changed && own && LoginService::HasInstance() && changed->inst_id == own->inst_id)
        LegionTarget::Place(root, S());
}

// The row joins `stars` even if no object follows, so `stars` can be longer than `starObjects` and
// the two must not be matched by index.
void GalaxyCreator::CreateStar(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& layout, int ring) {
    stars.Add(star);
    // The gate and the galaxies round it show no bodies of their own.
    if (ring == 0 || ring == 1) return;
    const bool mini = GalaxySession::isMiniGalaxyScene();
    // The asset name also yields the bundle name. A belt, type 3, in the 2D scene is
    // "GalaxyObjectStarBeltMini" in bundle "galaxy/bundle_galaxy_others_galaxyobjectstarbeltmini";
    // only the bundle name is put in lower case.
    std::string name = star->type == 3 ? "GalaxyObjectStarBelt" : "GalaxyObjectStar";
    if (mini) name += "Mini";
    std::string bundle = "galaxy/bundle_galaxy_others_" + name;
    if (mini && star->type != 3) bundle = "galaxy/bundle_galaxy_others_GalaxyObjectStarmini";
    std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto model = ABLoader::loadAsset<Template>(name, bundle);
    // A model that does not load costs only this one body; the caller goes on with the next star.
    if (!model) return;
    const Ref<Node> object = model->Instantiate(GetNode());
    if (const auto body = object->GetComponent<GalaxyObjectStar>()) body->setData(star, layout);
    starObjects.Add(object);
}

} // namespace zen
