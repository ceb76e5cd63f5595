/*
 * Decides which cluster the server map shows and keeps slots, list, info view, camera and sky in
 * step with it. Replies of the map servers lead to OnGetServerMap, which collects the clusters
 * with an open server into groups and picks the player's own. SwitchCloud and GotoServer then move
 * currentGloupIndex, and RefreshView deals the cluster's servers out to the fixed serverPoints.
 * Control also comes back from the camera, which calls OnSelectServer when it flies to a point and
 * OnDeselect when it leaves one.
 */
#include "starcloud/servermap/ServerMapManager.h"

#include "engine/render/Environment.h"
#include "engine/scene/Template.h"
#include "login/LoginService.h"
#include "starcloud/servermap/ServerListPanel.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapPointNew.h"
#include "starcloud/servermap/ServerMapService.h"
#include "starcloud/servermap/ServerMapView.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {
namespace {

/// Replies from several map servers come close together; the map is rebuilt once they have stopped.
constexpr float kRebuildDelay = 0.15f;

bool IsEnabled(const Ptr<ServerVO>& server) {
    return server && ServerMapService::Started()->IsServerEnable(server->ID);
}

} // namespace

void ServerMapManager::Describe(Type<ServerMapManager>& type) {
    type.Field("mapView", &ServerMapManager::mapView)
        .Field("serverPoints", &ServerMapManager::serverPoints)
        .Field("lineRoot", &ServerMapManager::lineRoot)
        .Field("pointsRoot", &ServerMapManager::pointsRoot)
        .Field("selectEffct", &ServerMapManager::selectEffct)
        .Field("listPanel", &ServerMapManager::listPanel);
}

void ServerMapManager::OnCreate() {
    instance = this;
    ServerConfProxy::GetInstance();
    ServerGroupProxy::GetInstance();
    ServerMapService::Started()->Listen(
        ServerMapService::ON_GET_SERVER_MAP_SUCCESS,
        {this, [this] { Reschedule(kRebuildDelay, &ServerMapManager::OnGetServerMap); }});
}

void ServerMapManager::OnStart() {
    ServerMapService::Started()->ReqBigMap();
    for (const Ref<ServerMapPointNew>& slot : serverPoints) {
        if (!slot) continue;
        const Ref<Node> line = slot->GetNode()->Find("line");
        if (!line) continue;
        // Moved out of the slot, the line no longer follows the slot's active state, and lineRoot
        // can show all lines at once. The slot keeps a reference, as its own children no longer
        // include the line.
        line->SetParent(lineRoot, Keep::World);
        slot->SetLine(line);
    }
}

void ServerMapManager::OnDestroy() {
    // Leaves the instance alone if another manager has already taken its place.
    if (instance == this) instance = {};
}

// Each rebuild goes back to the player's own cluster, whichever one was being shown. The server of
// BaseK has to be in the table.
void ServerMapManager::OnGetServerMap() {
    const Ptr<ServerConfProxy> servers = ServerConfProxy::GetInstance();
    groups = ServerGroupProxy::GetInstance()->GetDataVOList().Where(
        [&](const Ptr<ServerCluster>& cluster) { return servers->GetServersByCluster(cluster->ID).Any(&IsEnabled); });
    const Ptr<ServerVO> own = servers->GetDataVOByID(LoginService::GetInstance()->BaseK());
    currentGloupIndex =
        std::max(0, groups.FindIndex([&](const Ptr<ServerCluster>& cluster) { return cluster->ID == own->Cluster; }));
    mapView->InitNameLb();
    RefreshView();
    JudgeIsNeedChangeSkyBox();
    // An earlier wait may still be running if the list was not ready by the last rebuild.
    m_ScrollList.Stop();
    m_ScrollList = StartTask(ScrollListWhenReady());
}

Task ServerMapManager::ScrollListWhenReady() {
    while (!listPanel->HasListRefreshDone()) co_await Wait::NextFrame();
    ScrollListToCluster();
}

void ServerMapManager::ScrollListToCluster() const {
    const Ptr<ServerCluster> cluster = CurrentCluster();
    if (!listPanel || !cluster) return;
    const List<Ptr<ServerVO>> members = ServerConfProxy::GetInstance()->GetServersByCluster(cluster->ID);
    // Passes false because picking a row would send the camera to that server.
    if (!members.Empty()) listPanel->ChooseRender(members[0], false);
}

Ptr<ServerCluster> ServerMapManager::CurrentCluster() const {
    if (currentGloupIndex < 0 || currentGloupIndex >= groups.Count()) return nullptr;
    return groups[currentGloupIndex];
}

// The place in this order is also the slot's index in RefreshView and decides which server is the
// previous one in isServerLineNeedShow.
List<Ptr<ServerVO>> ServerMapManager::SortedServers() const {
    const Ptr<ServerCluster> cluster = CurrentCluster();
    if (!cluster) return {};
    List<Ptr<ServerVO>> members = ServerConfProxy::GetInstance()->GetServersByCluster(cluster->ID);
    members.SortBy(&ServerVO::Order);
    return members;
}

std::string ServerMapManager::CurrentCloudName() const {
    const Ptr<ServerCluster> cluster = CurrentCluster();
    return cluster ? cluster->Name : std::string();
}

// Takes the first and last server in the proxy's order, closed ones included: 11, 12 and 13 give
// "11-13", a lone 11 gives "11".
std::string ServerMapManager::CurrentCloudAreaStr() const {
    const Ptr<ServerCluster> cluster = CurrentCluster();
    if (!cluster) return {};
    const List<Ptr<ServerVO>> members = ServerConfProxy::GetInstance()->GetServersByCluster(cluster->ID);
    if (members.Empty()) return {};
    if (members.Count() == 1) return std::to_string(members[0]->ID);
    return fmt::format("{}-{}", members[0]->ID, members[members.Count() - 1]->ID);
}

bool ServerMapManager::HaveNext() const { return !groups.Empty() && currentGloupIndex < groups.Count() - 1; }

// Last means the previous cluster here: of three groups, indices 1 and 2 have one.
bool ServerMapManager::HaveLast() const { return !groups.Empty() && currentGloupIndex > 0 && groups.Count() >= 2; }

bool ServerMapManager::IsCameraBusy() {
    // Counting a missing camera as busy lets callers use GetInstance without a check once this
    // returns false. A flight to a server does not count.
    if (!ServerMapCamera::HasInstance()) return true;
    const Ref<ServerMapCamera> camera = ServerMapCamera::GetInstance();
    return camera->IsSwitching() || camera->IsZooming();
}

void ServerMapManager::SwitchCloud(bool isNext) {
    if (IsCameraBusy()) return;
    const int before = currentGloupIndex;
    if (isNext && currentGloupIndex < groups.Count() - 1) ++currentGloupIndex;
    if (!isNext && currentGloupIndex > 0) --currentGloupIndex;
    // At either end the index stays put and nothing spins: with three groups, next at index 2
    // changes nothing. Otherwise the index must move before OnSwitchCloud, whose OnDeselect
    // refills the slots from it.
    if (currentGloupIndex != before) {
        RefreshView();
        ScrollListToCluster();
        ServerMapCamera::GetInstance()->OnSwitchCloud(isNext, {});
    }
    mapView->InitNameLb();
    JudgeIsNeedChangeSkyBox();
}

void ServerMapManager::GotoServer(const Ptr<ServerVO>& server) {
    if (!server || IsCameraBusy()) return;
    const Ref<ServerMapCamera> camera = ServerMapCamera::GetInstance();
    // A server of the shown cluster needs no spin, so the camera flies there directly.
    if (SortedServers().Any([&](const Ptr<ServerVO>& shown) { return shown->ID == server->ID; })) {
        const Ref<ServerMapPointNew> point = GetPointByServerID(server->ID);
        camera->ZoomIn(point ? point->GetNode() : nullptr);
        return;
    }
    const int found =
        groups.FindIndex([&](const Ptr<ServerCluster>& cluster) { return cluster->ID == server->Cluster; });
    if (found >= 0) {
        const int id = server->ID;
        // The direction compares the old index, so the index is set after this call. From 1 to 3
        // is one forward spin, not two. The action runs when the spin ends, with the slots already
        // refilled, and so looks the point up by ID only then.
        camera->OnSwitchCloud(currentGloupIndex < found,
                              {this,
                               [this, id] {
                                   const Ref<ServerMapPointNew> point = GetPointByServerID(id);
                                   if (ServerMapCamera::HasInstance())
                                       ServerMapCamera::GetInstance()->ZoomIn(point ? point->GetNode() : nullptr);
                               }});
        currentGloupIndex = found;
        JudgeIsNeedChangeSkyBox();
        // Needed after the index has changed, since OnDeselect inside OnSwitchCloud filled the
        // slots for the old cluster.
        RefreshView();
    }
    mapView->InitNameLb();
}

void ServerMapManager::HitSelect(const Ptr<ServerVO>& server) { listPanel->ChooseRender(server, true); }

void ServerMapManager::OnSelectServer(const Ptr<ServerVO>& server) {
    mapView->OnShowInfo(server);
    // A null server reaches the info view but leaves each slot's focus as it was.
    if (!server) return;
    for (const Ref<ServerMapPointNew>& slot : serverPoints) {
        if (!slot) continue;
        const bool focused = slot->ServerData() && slot->ServerData()->ID == server->ID;
        if (focused)
            slot->OnFocus();
        else
            slot->OnUnfocus();
    }
}

void ServerMapManager::OnDeselect() {
    // Slots get their servers first, so that OnGlobalView then acts on current data.
    RefreshView();
    lineRoot->SetActive(true);
    for (const Ref<ServerMapPointNew>& slot : serverPoints)
        if (slot) slot->OnGlobalView();
    mapView->OnShowInfo(nullptr);
    pointsRoot->SetActive(true);
}

Ref<ServerMapPointNew> ServerMapManager::GetPointByServerID(int id) const {
    return serverPoints.Find(
        [&](const Ref<ServerMapPointNew>& slot) { return slot && slot->ServerData() && slot->ServerData()->ID == id; });
}

Ref<Node> ServerMapManager::GetSelectEffct() const { return selectEffct ? selectEffct->Instantiate() : nullptr; }

// Tells whether the server before this one is open. The first in order has none before it and gets
// no line; the third depends on the second alone.
bool ServerMapManager::isServerLineNeedShow(const Ptr<ServerVO>& server) const {
    if (!server) return false;
    const List<Ptr<ServerVO>> members = SortedServers();
    const int at = members.FindIndex([&](const Ptr<ServerVO>& s) { return s->ID == server->ID; });
    if (at <= 0) return false;
    return IsEnabled(members[at - 1]);
}

void ServerMapManager::RefreshView() {
    if (!CurrentCluster()) return;
    const List<Ptr<ServerVO>> members = SortedServers();
    for (int i = 0; i < serverPoints.Count(); ++i) {
        const Ref<ServerMapPointNew>& slot = serverPoints[i];
        if (!slot) continue;
        // A closed server leaves its slot empty and the others do not move up. With ten slots and
        // seven servers, slots 7 to 9 are hidden; servers beyond the last slot are not shown.
        const bool shown = i < members.Count() && IsEnabled(members[i]);
        slot->GetNode()->SetActive(shown);
        if (shown) slot->OnInit(members[i]);
    }
}

void ServerMapManager::JudgeIsNeedChangeSkyBox() {
    const Ptr<ServerCluster> cluster = CurrentCluster();
    // With no current cluster the ordinary sky is used.
    const bool advanced = cluster && cluster->Type == ServerCluster::kAdvanced;
    Environment::SetSky((advanced ? SkyMaterial::kServerMapHigh : SkyMaterial::kServerMap).Load());
}

} // namespace zen
