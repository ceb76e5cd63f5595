#include "starcloud/scene/StarCloudCamControl.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/MouseManager.h"

namespace zen {
namespace {

constexpr float kOpeningWait = 1.15f;
constexpr float kAfterMove = 0.85f;
constexpr float kMoveSeconds = 0.8f;

/// The name of the first galaxy of the shown layout where the player's station stands; empty when there is none.
std::string HomeNodeName() {
    const auto position = LoginService::GetInstance()->UserPosition();
    if (!position || NodeProxy::K() < 0) return {};
    const Ptr<NodeProxy> layout = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<StarNode> node = layout->nodes().Find([&](const Ptr<StarNode>& n) { return n->index() == position->s; });
    return node ? node->name() : std::string();
}

} // namespace

void StarCloudCamControl::Describe(Type<StarCloudCamControl>& type) {
    type.Field("cam", &StarCloudCamControl::cam).Field("mouseManager", &StarCloudCamControl::mouseManager);
}

void StarCloudCamControl::OnStart() { StartTask(Opening()); }

Task StarCloudCamControl::Opening() {
    if (mouseManager) mouseManager->SetEnabled(false);
    co_await Wait::Seconds(kOpeningWait);
    // The galaxy last shown, unless that was an instance galaxy; else the player's own.
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const bool instance = shown && cloud && cloud->isInstanceNode(shown->index());
    targetNodeName = shown && !instance ? shown->name() : HomeNodeName();
    // TODO(starcloud): on a PvP galaxy or with PvPService::isPvpDetailGoTo, SwitchFromPvPAndNormal::switchView()
    // TODO(tutorial): also skip the move while TutoManager::isHoldOn
    if (!targetNodeName.empty() && !GalaxyService::GetInstance()->CanZhuanfu()) {
        MoveToSelfPoint();
        co_await Wait::Seconds(kAfterMove);
    }
    if (mouseManager) mouseManager->SetEnabled(true);
}

void StarCloudCamControl::MoveToSelfPoint() {
    if (!cam || NodeProxy::K() < 0) return;
    // TODO(map): the position of TileManager::getHexVOByOffsetCoord(targetNodeName)
    const Ptr<StarNode> node = NodeProxy::getProxyByK(NodeProxy::K())->getNode(targetNodeName);
    if (!node) return;
    targetPos = Vec3(node->x, 0, node->z);
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
    if (std::abs(ray.direction.y) < 1e-6f) return;
    const Vec3 centre = ray.At(-ray.origin.y / ray.direction.y);
    const Ref<Node> camera = cam->GetNode();
    const Vec3 destination = camera->Position() + Vec3(targetPos.x - centre.x, 0, targetPos.z - centre.z);
    // TODO(galaxy): end at the near distance of ZoomControlerDis, looking at the target along the same direction
    Tween::Move(camera, destination, kMoveSeconds);
}

} // namespace zen
