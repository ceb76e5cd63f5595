/*
 * Takes the player to a position, a place named in chat or a fleet. The commands check the target
 * and, where needed, choose the star cloud and galaxy and load a scene; for coordinates the camera
 * move is left to `MoveToGalaxyObject`, which holds the target and retries every second until the
 * galaxy scene is ready. Cloud and node are set before a load starts, because the new scene reads
 * them. A separate component flies the camera in at the start of a scene, from a direction and
 * rotation kept in `MoveToTargetShipSession`.
 */
#include "galaxy/scene/HandleMoveToPosCommand.h"

#include "base/Log.h"
#include "core/LM.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/MoveCameraToTarget.h"
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"
#include "galaxy/camera/RotateCamManager.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "pve/scene/InstanceMission.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/TutoManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr float kStep = 1;
constexpr float kFlyInDistance = 5000;
constexpr float kFlyInSeconds = 0.8f;
/// A chat place leaves out what it does not name.
constexpr int kMissing = -1;

// Without a proxy for the shown cloud nothing counts as closed.
bool PvPClosed(int s) {
    const Ptr<NodeProxy> shown = NodeProxy::getProxyByK(NodeProxy::K());
    return shown && shown->isPvPNode(s) && !PvPService::GetInstance()->isPvPOpen();
}

void LoadGalaxyScene() { ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene()); }

/// A place from a link that another player wrote: its server, and its galaxy when it names one, must exist before
/// anything switches to them.
bool IsKnownPlace(int k, int s) {
    // The layout check comes first, so that a proxy is only asked for when the server is known.
    if (!ServerConfProxy::GetInstance()->HasLayout(k)) return false;
    if (s == kMissing) return true;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
    return cloud && (cloud->getNodeAnyWay(s) || cloud->getNodeOrTaskNode(s));
}

void RefuseUnknownPlace(int k, int s) {
    Log::Warning("no galaxy {} on server {} to go to", s, k);
    Alert::Show(nullptr, LM::GetText("com@UnknownMapPlace"));
}

} // namespace

// Accepts a `Position` or a `ChatPosition`; other payloads are ignored. A chat place is followed
// as far as it goes: server 7 alone opens that server's map, server 7 with galaxy 12 opens the
// star cloud scene, and coordinates as well send the camera there.
void HandleMoveToPosCommand::Excute(const Value& pParam) {
    if (!LoginService::HasInstance() || !TutoManager::IsTutoFinished())
        return GameHint::Show(LM::GetText("com@NoLevel2CantJump"));
    if (!pParam) return;
    if (const Ptr<Position> p = pParam.As<Position>()) {
        if (PvPClosed(p->s)) return void(Alert::Show(nullptr, LM::GetText("com@CantMoveToPvPPos")));
        // Server 0 with galaxy 0 means no place at all. It skips the check for unknown places and
        // is dropped below without that alert.
        const bool nowhere = p->k == 0 && p->s == 0;
        if (!nowhere && !IsKnownPlace(p->k, p->s)) return RefuseUnknownPlace(p->k, p->s);
        const Ptr<NodeProxy> own = NodeProxy::getProxyByK(p->k);
        const bool instance = own && own->isInstanceNode(p->s);
        // An instance galaxy can be entered only from within the star cloud that is shown now.
        if (instance && p->k != NodeProxy::K()) {
            return void(Alert::Show(nullptr, LM::GetText("com@CantGotoInstanceMission")));
        }
        // Instance galaxies are shown in 3D only.
        if (instance && GalaxySession::isMiniGalaxyScene()) GalaxySession::SetGalaxySceneType(0);
        if (nowhere) return;
        // Works out `IsOffSetPos`, which the mover later uses to pick the camera height.
        juStart(pParam);
        const Ref<MoveToGalaxyObject> mover = MoveToGalaxyObject::GetInstance();
        mover->IsOffSetPosmtgo = IsOffSetPos;
        mover->SetTargetPosition(p);
        return;
    }
    const Ptr<ChatPosition> c = pParam.As<ChatPosition>();
    if (!c) return;
    if (PvPClosed(c->s)) return void(Alert::Show(nullptr, LM::GetText("com@CantMoveToPvPPos")));
    // Without a server the galaxy and coordinates cannot be resolved.
    if (c->k == kMissing) return;
    if (!IsKnownPlace(c->k, c->s)) return RefuseUnknownPlace(c->k, c->s);
    juStart(pParam);
    MoveToGalaxyObject::GetInstance()->IsOffSetPosmtgo = IsOffSetPos;
    if (c->s == kMissing) return ServerMapMainView::Open(c->k);
    if (c->x == kMissing || c->y == kMissing) {
        NodeProxy::SetK(c->k);
        if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(c->k))
            GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(c->s));
        return ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    }
    MoveToGalaxyObject::GetInstance()->SetTargetPosition(
        New<Position>(Position{.k = c->k, .s = c->s, .x = c->x, .y = c->y}));
}

// Sets `IsOffSetPos` when the target lies exactly on a body of its galaxy. Map `y` is compared
// with the star's `z`: a star at x 120, z 40 matches a target at x 120, y 40, but not one at x
// 120.5. Rows of type 0 and belts, type 3, do not count. Without a layout the flag stays as it
// was.
void HandleMoveToPosCommand::juStart(const Value& pos) {
    int k = 0;
    int s = 0;
    float x = 0;
    float y = 0;
    if (const Ptr<Position> p = pos.As<Position>()) {
        k = p->k, s = p->s, x = p->x, y = p->y;
    } else if (const Ptr<ChatPosition> c = pos.As<ChatPosition>()) {
        k = c->k, s = c->s, x = c->x, y = c->y;
    } else {
        return;
    }
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
    const Ptr<StarNode> node = cloud ? cloud->getNodeOrTaskNode(s) : nullptr;
    const Ptr<GalaxyVO> layout = node && !node->sysName.empty() ? node->galaxyVO() : nullptr;
    if (!layout) return;
    for (const Ptr<StarVO>& star : layout->starList) {
        if (star->type == 0 || star->type == 3 || star->x != x || star->z != y) continue;
        IsOffSetPos = true;
        return;
    }
}

void HandleMoveToArmyCommand::Excute(const Value& pParam) {
    const Ptr<ArmyInfo> army = pParam.As<ArmyInfo>();
    if (!army || !army->show_info) return;
    const Ptr<ArmyShowInfo>& show = army->show_info;
    // Equal start and target mean that the fleet stands still; one on its way has no fixed place
    // to go to.
    if (!PositionUtil::isTheSame(show->from, show->target))
        return void(Alert::Show(nullptr, LM::GetText("com@ArmyMovingCantLocate")));
    if (const Ref<Node> world = Scene::FindWithTag("World")) {
        const auto fleets = world->GetComponent<RefreshGalaxyArmyManager>();
        const auto fleet = fleets ? fleets->getArmyObjectByDex(show->index) : nullptr;
        const Ref<Camera> main = Camera::Main();
        const auto glide = main ? main->GetComponent<MoveCameraToTarget>() : nullptr;
        if (fleet && glide) glide->moveTo(fleet->GetNode());
    }
    // The index is kept outside the scene so that it survives the load; `MoveToOwnCityWhenStart`
    // clears it when it is destroyed.
    MoveToTargetShipSession::GetInstance()->targetShipIndex = show->index;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    if (cloud && show->target) GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(show->target->s));
    LoadGalaxyScene();
}

void MoveToGalaxyObject::OnCreate() {
    g_Instance = this;
    // As a root node it has to survive the load that `SetTargetPosition` starts, or the waiting
    // target would be lost with the old scene.
    if (!GetNode()->Parent()) GetNode()->KeepAcrossScenes();
}

void MoveToGalaxyObject::OnDestroy() {
    if (g_Instance == this) g_Instance = {};
}

// Polls from the moment it is enabled, since a target can be set well before the session and
// camera of the new scene exist.
void MoveToGalaxyObject::OnEnable() {
    StartTask([](MoveToGalaxyObject* self) -> Task {
        for (;;) {
            self->step();
            co_await Wait::Seconds(kStep);
        }
    }(this));
}

// `target` must not be null. It is stored first; if its server and galaxy are already on screen in
// the galaxy scene, nothing is loaded and the next `step` moves the camera.
void MoveToGalaxyObject::SetTargetPosition(const Ptr<Position>& target) {
    m_pTargetPosition = target;
    const bool shown = NodeProxy::K() == target->k && GalaxyCreator::S() == target->s &&
                       Scene::ActiveName() == LevelNameEnum::GalaxyScene();
    if (shown) return;
    NodeProxy::SetK(target->k);
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(target->k)) {
        // An instance galaxy needs its own kind of node and also the instance id, both set before
        // the scene loads. Other galaxies are looked up among the ordinary and PvP nodes.
        if (cloud->getInstanceLayoutVO(target->s)) {
            GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrInstanceNode(target->s));
            InstanceMission::SetInstanceID(cloud->GetInstanceIDByS(target->s));
        } else {
            GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(target->s));
        }
    }
    LoadGalaxyScene();
}

// Drops a target that `step` has not used yet; a scene load already under way goes on.
void MoveToGalaxyObject::stop() { m_pTargetPosition = nullptr; }

void MoveToGalaxyObject::step() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    const Ref<CamControler> camera = CamControler::Main();
    // The target is kept while a loading screen is up or the session or camera is missing, and the
    // next step tries again.
    if (!session || !m_pTargetPosition || ThroughLoading::HasInstance() || !camera) return;
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    const Ptr<GalaxyVO> layout = shown ? shown->galaxyVO() : nullptr;
    const Ptr<Position> target = m_pTargetPosition;
    // A near view of the right galaxy only has to pan. From the far view or another galaxy the
    // camera zooms in, aiming at the height of the star plane when the target is a body.
    if (layout && layout->s == target->s && session->isNear()) {
        camera->moveTo({target->x, pos_y, target->y}, {}, true, false);
    } else {
        camera->zoomIn({target->x, IsOffSetPosmtgo ? CamControler::kStarPlane : pos_y, target->y});
    }
    // Each target is used once, so that later steps do not pull the camera back from where the
    // player moves it. The height returns to 0 for the next target.
    m_pTargetPosition = nullptr;
    pos_y = 0;
}

// Listens before the flight begins; the first change of the map info then makes the component
// remove itself.
void MoveToOwnCityWhenStart::OnStart() {
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &MoveToOwnCityWhenStart::onMapInfo});
    flyIn();
}

void MoveToOwnCityWhenStart::onMapInfo() { Remove(); }

void MoveToOwnCityWhenStart::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &MoveToOwnCityWhenStart::onMapInfo});
    }
    // Keeps a fleet chosen for this visit from being picked up by a later one.
    MoveToTargetShipSession::GetInstance()->targetShipIndex.clear();
}

// In the 2D scene the turning of the camera stays off after the flight.
bool MoveToOwnCityWhenStart::turnsAfter() const { return !GalaxySession::isMiniGalaxyScene(); }

void MoveToOwnCityWhenStart::flyIn() {
    const auto session = MoveToTargetShipSession::GetInstance();
    const Ref<Camera> main = Camera::Main();
    // A zero direction means that no flight was asked for, and normalizing it below would divide
    // by zero.
    if (session->fromGalaxtDir == Vec3(0) || !main) return;
    const Ref<RotateCamManager> turning = main->GetComponent<RotateCamManager>();
    // Turning and the boundary are both off during the flight, so that neither acts on the camera
    // while it is far outside; the completion handler brings them back.
    if (turning) turning->SetEnabled(false);
    const Ref<Node> world = Scene::FindWithTag("World");
    const Ref<RestrainBoundaryForGalaxy> boundary =
        world ? world->GetComponent<RestrainBoundaryForGalaxy>() : Ref<RestrainBoundaryForGalaxy>();
    if (boundary) boundary->SetEnabled(false);
    const Ref<Node> camera = main->GetNode();
    // Measured before the camera is moved, so that it settles at the distance the scene gave it.
    const float distance = glm::length(camera->Position());
    camera->SetRotation(session->fromCamRot);
    const Vec3 forward = glm::normalize(camera->Forward());
    // The resting place looks at the centre of the star plane. With forward (0, -0.6, 0.8) and
    // distance 1000 it is (0, 600, -800), plus the plane's height in `y`.
    const Vec3 settled = -forward * distance + Vec3(0, CamControler::kStarPlane, 0);
    const Vec3 side = glm::normalize(session->fromGalaxtDir);
    // Only `x` and `z` are shifted, so the flight stays level: side (1, 0, 0) starts it 5000 units
    // along `x` from the resting place.
    camera->SetPosition({settled.x + kFlyInDistance * side.x, settled.y, settled.z + kFlyInDistance * side.z});
    Tween::Move(camera, settled, kFlyInSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [boundary, turning, turnsBack = turnsAfter()] {
                         if (boundary) boundary->SetEnabled(true);
                         if (turning && turnsBack) turning->SetEnabled(true);
                     }});
    // The direction is used up, so a later start without a new one does not repeat the flight.
    session->fromGalaxtDir = Vec3(0);
}

} // namespace zen
