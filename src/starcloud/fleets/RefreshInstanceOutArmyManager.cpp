/*
 * Adapts the star cloud's fleet managers to the star map of instance galaxies. The base classes
 * listen for changes, collect the fleets and time the updates; the overrides here decide which
 * hops are drawn and how a marker is made and removed. A hop passes when both its ends are found
 * among the shown server's instance nodes and neither is locked in the InstanceGalaxyView above
 * the manager. Markers are instantiated from the manager's own template and destroyed afterwards,
 * without the object pool.
 */
#include "starcloud/fleets/RefreshInstanceOutArmyManager.h"

#include "engine/scene/Template.h"
#include "map/hex/StarNode.h"
#include "pve/views/InstanceGalaxyView.h"
#include "starcloud/fleets/StarCloudObjectArmy.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// The open star-map galaxy of the shown server's instance zones with that index, or nothing.
bool IsOpenInstanceGalaxy(const List<Ptr<StarNode>>& nodes, int s, const Ref<InstanceGalaxyView>& view) {
    const Ptr<StarNode> node = nodes.Find([s](const Ptr<StarNode>& n) { return n->index() == s; });
    if (!node) return false;
    const Ref<Node> item = view ? view->GetItem(node->sysName) : Ref<Node>();
    const auto galaxy = item ? item->GetComponent<InstanceGalaxyViewItem>() : Ref<InstanceGalaxyViewItem>();
    // Only an item that says it is locked closes the galaxy. With no view, no item or no item
    // component the node counts as open.
    return !(galaxy && galaxy->isLock);
}

Ref<Node> MakeMarker(const Ptr<Template>& shape, const Ref<Node>& parent, const Ptr<ArmyInfo>& fleet) {
    // Without a template there is no marker; the base classes leave an empty result out of their
    // list.
    if (!shape) return {};
    const Ref<Node> object = shape->Instantiate(parent);
    object->SetActive(true);
    // Setdata only stores the fleet; the marker places itself at its next update, after the scale
    // below is set.
    if (const auto army = object->GetComponent<StarCloudObjectArmy>()) army->Setdata(fleet);
    object->SetLocalScale(1);
    return object;
}

void DestroyMarker(const Ref<Node>& object) {
    if (object) object->Destroy();
}

// Searched again on each call, so the manager keeps no reference to a view that might go away.
Ref<InstanceGalaxyView> StarMapOf(const Component& manager) {
    return manager.GetNode()->GetComponentInParent<InstanceGalaxyView>();
}

} // namespace

bool IsInstanceGalaxy(const ArmyShowInfo& hop, const Ref<InstanceGalaxyView>& view) {
    if (!hop.from || !hop.target) return false;
    // A negative K means that no server is shown, so no hop can match.
    const Ptr<NodeProxy> cloud = NodeProxy::K() >= 0 ? NodeProxy::getProxyByK(NodeProxy::K()) : nullptr;
    if (!cloud) return false;
    const List<Ptr<StarNode>> nodes = cloud->getAllInstanceNodes();
    return IsOpenInstanceGalaxy(nodes, hop.target->s, view) && IsOpenInstanceGalaxy(nodes, hop.from->s, view);
}

// Own fleets and radar reports.

void RefreshInstanceOutArmyManager::Describe(Type<RefreshInstanceOutArmyManager>& type) {
    type.Field("galaxyObjectArmy", &RefreshInstanceOutArmyManager::galaxyObjectArmy);
}

bool RefreshInstanceOutArmyManager::ShowsFleet(const ArmyInfo& fleet) const {
    return fleet.show_info && IsInstanceGalaxy(*fleet.show_info, StarMapOf(*this));
}

bool RefreshInstanceOutArmyManager::ShowsReport(const DBRadarInfo& report) const {
    // Judged by the current hop, unlike the base class, which tests the ends of the whole march.
    return report.army_show_info && IsInstanceGalaxy(*report.army_show_info, StarMapOf(*this));
}

Ref<Node> RefreshInstanceOutArmyManager::MakeFleet(const Ptr<ArmyInfo>& fleet) {
    return MakeMarker(galaxyObjectArmy, GetNode(), fleet);
}

void RefreshInstanceOutArmyManager::DropFleet(const Ref<Node>& object) { DestroyMarker(object); }

// Collecting fleets.

void RefreshInstanceSourceArmyManager::Describe(Type<RefreshInstanceSourceArmyManager>& type) {
    type.Field("galaxyObjectArmy", &RefreshInstanceSourceArmyManager::galaxyObjectArmy);
}

bool RefreshInstanceSourceArmyManager::ShowsFleet(const ArmyInfo& fleet) const {
    return fleet.show_info && IsInstanceGalaxy(*fleet.show_info, StarMapOf(*this));
}

Ref<Node> RefreshInstanceSourceArmyManager::MakeFleet(const Ptr<ArmyInfo>& fleet) {
    return MakeMarker(galaxyObjectArmy, GetNode(), fleet);
}

void RefreshInstanceSourceArmyManager::DropFleet(const Ref<Node>& object) { DestroyMarker(object); }

} // namespace zen
