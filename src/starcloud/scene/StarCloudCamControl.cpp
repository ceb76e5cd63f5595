#include "starcloud/scene/StarCloudCamControl.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/scene/TileManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "tutorial/TutoManager.h"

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

void StarCloudCamControl::OnStart() {
    zoonControler = GetComponent<ZoomControlerDis>();
    StartTask(Opening());
}

Task StarCloudCamControl::Opening() {
    if (zoonControler) zoonControler->SetEnabled(false);
    mouseManager->SetEnabled(false);
    co_await Wait::Seconds(kOpeningWait);
    // The galaxy last shown, unless that was an instance galaxy; else the player's own.
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const bool instance = shown && cloud && cloud->isInstanceNode(shown->index());
    targetNodeName = shown && !instance ? shown->name() : HomeNodeName();
    // Coming for the PvP zone, or back from one of its galaxies while it is open, the view switches there instead.
    const auto pvp = PvPService::GetInstance();
    const auto toPvP = [&] {
        targetNodeName.clear();
        if (const auto view = SwitchFromPvPAndNormal::instance) view->switchView();
    };
    if (pvp->isPvpDetailGoTo) {
        toPvP();
        pvp->isPvpDetailGoTo = false;
    } else if (shown && cloud && cloud->isPvPNode(shown->index())) {
        if (pvp->isPvPOpen())
            toPvP();
        else
            targetNodeName = HomeNodeName();
    }
    const bool jumpPrompt = TutoManager::Existing() && TutoManager::GetInstance()->isHoldOn;
    if (!targetNodeName.empty() && !GalaxyService::GetInstance()->CanZhuanfu() && !jumpPrompt) {
        MoveToSelfPoint();
        co_await Wait::Seconds(kAfterMove);
    }
    // A switch of the view gives the finger back when it lands; a refused one leaves it here.
    const auto view = SwitchFromPvPAndNormal::instance;
    if (!targetNodeName.empty() || !view || !view->switching()) {
        if (zoonControler) zoonControler->SetEnabled(true);
        mouseManager->SetEnabled(true);
    }
}

void StarCloudCamControl::MoveCamToSelfGalaxyPoint() {
    _overdayCor.Stop();
    _overdayCor = StartTask(RepeatMove());
}

Task StarCloudCamControl::RepeatMove() {
    constexpr float kZoomedIn = 0.5f;
    while (true) {
        // Asked for before the opening has named the galaxy, the move keeps trying until it has one to go to, even
        // when the camera is already zoomed in: ending on the zoom alone would leave the camera where it was.
        if (!GalaxyService::GetInstance()->CanZhuanfu() && !targetNodeName.empty()) {
            const bool done = zoonControler && zoonControler->progress() < kZoomedIn;
            MoveToSelfPoint();
            if (done) co_return;
        }
        co_await Wait::Seconds(1);
    }
}

void StarCloudCamControl::MoveToSelfPoint() {
    if (!cam || NodeProxy::K() < 0) return;
    const Ref<TileManager> grid = GetComponent<TileManager>();
    const Ptr<HexVO> hex = grid ? grid->getHexVOByOffsetCoord(targetNodeName) : nullptr;
    if (!hex) return;
    targetPos = hex->position;
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
    if (std::abs(ray.direction.y) < 1e-6f) return;
    const Vec3 centre = ray.At(-ray.origin.y / ray.direction.y);
    const Ref<Node> camera = cam->GetNode();
    const Vec3 from = camera->Position();
    Vec3 destination = from + Vec3(targetPos.x - centre.x, 0, targetPos.z - centre.z);
    // From there, fully zoomed in on the target along the same view direction.
    if (zoonControler && zoonControler->nearDis() > 0) {
        camera->SetPosition(destination);
        const Ray moved = cam->ViewportPointToRay({0.5f, 0.5f});
        if (std::abs(moved.direction.y) >= 1e-6f)
            destination = moved.At(-moved.origin.y / moved.direction.y) - camera->Forward() * zoonControler->nearDis();
        camera->SetPosition(from);
    }
    Tween::Move(camera, destination, kMoveSeconds);
}

} // namespace zen
