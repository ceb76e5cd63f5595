/*
 * Works out a camera's height and tilt from its field of view, and turns a second node along with
 * the main camera. Both components read their starting state in OnStart and work in OnLateUpdate.
 * The first one acts only while a zoom input goes on and sets height and angle afresh from orgY
 * each time, so its steps don't add up errors. The second adds each frame's camera movement to its
 * own rotation.
 */
#include "galaxy/camera/ChangeCamViewControler.h"

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {
namespace {

// The drift shrinks to 0.8 of itself a step, so a starting movement of 1 adds up to just under 5
// in offSet.
constexpr float kDriftDecay = 0.8f;
constexpr float kDriftTurn = 3;
// Compared with the squared length of the movement, so the drift stops growing at a length of
// about 0.03.
constexpr float kLeastDrift = 0.001f;

bool InGalaxyScene() { return Scene::ActiveName() == "GalaxyScene"; }

} // namespace

void ChangeCamViewControler::Describe(Type<ChangeCamViewControler>& type) {
    type.Field("scale", &ChangeCamViewControler::scale);
}

// With orgY 100, scale 5 and limits 20 to 60, a field of view of 30 gives 100 - 5 * 0.75 = 96.25.
// Equal limits would divide by zero, so they leave the height alone. The field of view is not
// clamped here.
float ChangeCamViewControler::HeightFor(float orgY, float scale, float fov, float minFov, float maxFov) {
    if (maxFov == minFov) return orgY;
    return orgY - scale * (1 - (fov - minFov) / (maxFov - minFov));
}

void ChangeCamViewControler::OnStart() {
    orgY = GetNode()->Position().y;
    myCam = GetComponent<Camera>();
    mouseWheel = Input::Wheel();
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControler>();
    const auto session = GalaxySession::GetInstance();
    // With neither source, both limits stay 0 and HeightFor keeps returning orgY.
    if (InGalaxyScene() && session) {
        minFov = GalaxySession::isPC() ? session->fovMinNearPC : session->fovMinNear;
        maxFov = session->fovMaxFar;
    } else if (_zoomControler) {
        minFov = _zoomControler->min;
        maxFov = _zoomControler->max;
    }
}

void ChangeCamViewControler::OnLateUpdate() {
    if (!_zoomControler || !_zoomControler->Enabled()) return;
    if (Input::Wheel() != mouseWheel) {
        zoom();
        mouseWheel = Input::Wheel();
    } else if (Input::TouchCount() == 2) {
        zoom();
    } else {
        isZooming = false;
    }
}

void ChangeCamViewControler::zoom() {
    const auto session = GalaxySession::GetInstance();
    if ((session && !session->isNear()) || !myCam) return;
    const Ref<Node> node = GetNode();
    // The point to look at is fixed at the first step of a gesture. Finding it again each step
    // would let it wander as the camera sinks and tilts.
    if (!isZooming) {
        isZooming = true;
        const Ray ahead{node->Position(), glm::normalize(node->Forward())};
        const std::optional<float> hit = ahead.HitPlane(Vec3(0), kUp);
        centerPos = hit ? ahead.At(*hit) : ahead.origin;
    }
    const Vec3 at = node->Position();
    node->SetPosition({at.x, HeightFor(orgY, scale, myCam->FieldOfView(), minFov, maxFov), at.z});
    node->LookAt(centerPos);
    const Vec3 euler = node->Euler();
    // LookAt may also turn the camera sideways; only its tilt is wanted.
    node->SetEuler({euler.x, 0, euler.z});
}

void MoveWithMainCam::Describe(Type<MoveWithMainCam>& type) {
    type.Field("speed", &MoveWithMainCam::speed).Field("movement", &MoveWithMainCam::movement);
}

void MoveWithMainCam::OnStart() {
    mainCam = Camera::Main();
    if (mainCam) orgPos = mainCam->GetNode()->Position();
}

void MoveWithMainCam::OnLateUpdate() {
    if (!mainCam) return;
    const Ref<Node> camera = mainCam->GetNode();
    const auto session = GalaxySession::GetInstance();
    if (session && !session->isNear() && !GalaxySession::isMiniGalaxyScene()) {
        GetNode()->SetRotation(camera->Rotation());
        return;
    }
    const Vec3 moved = camera->Position() - orgPos;
    if (glm::dot(movement, movement) > kLeastDrift) {
        offSet += movement;
        movement *= kDriftDecay;
    }
    // A pan of 100 along x at speed 0.005 turns the node by 0.5 about its y axis.
    const Vec3 turn{-(moved.z * speed - offSet.y * kDriftTurn), moved.x * speed + offSet.x * kDriftTurn, 0};
    GetNode()->SetRotation(GetNode()->Rotation() * FromEuler(turn));
    orgPos = camera->Position();
}

} // namespace zen
