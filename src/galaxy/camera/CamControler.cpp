/*
 * Moves the galaxy camera between a far and a near view, and glides or jumps it until the screen
 * centre meets a given point. OnCreate fixes the first pose, which zoomIn and progress use as
 * their measure and zoomOut as its fallback. Outside the flat scene, each zoom raises the zooming
 * flag, starts its tweens and lowers the flag again when the field-of-view tween completes. If
 * that completion never came, the pinch zoom and the boundary would stay off.
 */
#include "galaxy/camera/CamControler.h"

#include "alliance/views/legion/UnionLegionRoomPanelNew.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSlots.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kZoomSeconds = 0.5f;
/// The near view stands this share of the first pose's distance from the point it looks at.
constexpr float kNearShare = 0.2f;
/// World units a second of a glide, and its shortest and longest time.
constexpr float kGlideSpeed = 25;
constexpr float kShortestGlide = 0.12f;
constexpr float kLongestGlide = 0.5f;

bool Mini() { return GalaxySession::isMiniGalaxyScene(); }

} // namespace

Ref<CamControler> CamControler::Main() {
    // Empty when there is no main camera, and also when the main camera carries no such component.
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetNode()->GetComponent<CamControler>() : Ref<CamControler>();
}

void CamControler::Setzooming(bool value) {
    _zooming = value;
    // Either partner may be missing, before OnStart or in a scene without a World node; then only
    // the flag and the partner that exists change.
    if (_zoomControler) _zoomControler->enable = !value;
    if (_restrainBoundary) _restrainBoundary->SetEnabled(!value);
}

Vec3 CamControler::getOffset(bool isStar, bool isRuins) const {
    const Ref<Node> node = GetNode();
    if (!_myCam) return {};
    const float height = isRuins ? kRuinPlane : isStar ? kStarPlane : kGroundPlane;
    // Follows the ray through the screen centre to the plane and returns the camera's position
    // relative to the hit. A camera 100 above the ground, tilted 45 degrees down towards positive
    // z, gets (0, 100, -100). On the star plane at -110 the same view gives (0, 210, -210). A ray
    // that misses the plane gives zero.
    const Ray ray = _myCam->ViewportPointToRay({0.5f, 0.5f});
    const auto distance = ray.HitPlane({0, height, 0}, kUp);
    if (!distance) return {};
    return node->Position() - ray.At(*distance);
}

void CamControler::OnCreate() {
    _myCam = GetNode()->GetComponent<Camera>();
    if (!_myCam) return;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    if (cloud && cloud->isPvPNode(GalaxyCreator::S())) _myCam->SetFieldOfView(GalaxySession::fovMaxFarPvP);
    // Look at the galaxy centre on the star plane from the scene's height.
    const Vec3 offset = getOffset(true, false);
    GetNode()->SetPosition({offset.x, GetNode()->Position().y, offset.z});
    // Stored after the centring, because the length of this position is the yardstick for the near
    // view and for progress.
    orgPos = GetNode()->Position();
    orgQuaternion = GetNode()->Rotation();
}

void CamControler::OnStart() {
    if (const Ref<Node> world = Scene::FindWithTag("World")) {
        _zoomControler = world->GetComponent<ZoomControler>();
        _restrainBoundary = world->GetComponent<RestrainBoundaryForGalaxy>();
    }
}

void CamControler::zoomIn(const Vec3& point) {
    const Ref<Node> node = GetNode();
    if (Mini()) {
        // The flat scene only slides across; height, field of view and the zooming flag stay as
        // they are.
        Tween::Move(node, {point.x, node->Position().y, point.z}, kZoomSeconds);
        return;
    }
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (!session || !_myCam) return;
    // Only a zoom that leaves the far view remembers where to come back to.
    if (!session->isNear()) {
        farCamPos = node->Position();
        farCamFov = _myCam->FieldOfView();
        farCamRot = node->Rotation();
    }
    Setzooming(true);
    AniTime = kZoomSeconds;
    const Vec3 now = node->Euler();
    // The tilt comes from the first pose and the heading from the present one, so near views share
    // one tilt whichever way the camera faces.
    const Vec3 euler{ToEuler(orgQuaternion).x, now.y, now.z};
    const Vec3 direction = glm::normalize(FromEuler(euler) * kForward);
    // Steps back from the point along the line of sight. With a first distance of 500 the camera
    // ends 100 units before the point.
    const Vec3 target = point - direction * (kNearShare * glm::length(orgPos));
    Tween::Move(node, target, kZoomSeconds);
    Tween::Property(_myCam, &Camera::FieldOfView, &Camera::SetFieldOfView, session->fovMaxNear, AniTime)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &CamControler::zoomInComplete});
    // Aiming again on each update keeps the point in view while the move is still changing the
    // camera's position.
    Tween::Rotate(node, FromEuler(euler), AniTime).OnUpdate({this, [this, point] { GetNode()->LookAt(point); }});
    SoundManager::PlaySound(&SoundSlots::m_galaxy_zoom_in);
    // Has to follow the storing of the far pose above, which is skipped once the session counts as
    // near.
    session->SetisNear(true);
}

void CamControler::zoomInComplete() {
    Setzooming(false);
    ShowLegionTarget(false);
}

void CamControler::ShowLegionTarget(bool bShow) { LegionTarget::ShowAll(LegionTarget::MarkerRoot({}), bShow); }

void CamControler::zoomOut() {
    if (Mini()) return;
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (!session || !_myCam) return;
    // A glide still running would pull at the position together with the zoom's own move, so it is
    // ended first.
    _moveTween.Kill();
    _moveTween = {};
    if (const Ref<MoveToGalaxyObject> mover = MoveToGalaxyObject::instance()) mover->stop();
    // A field of view of 0 means that no zoom-in has stored a far pose; the first pose and the
    // session's far value then stand in.
    const bool remembered = farCamFov != 0;
    const Vec3 position = remembered ? farCamPos : orgPos;
    const Quat rotation = remembered ? farCamRot : orgQuaternion;
    const float fov = remembered ? farCamFov : session->fovMinFar;
    Setzooming(true);
    Tween::Property(_myCam, &Camera::FieldOfView, &Camera::SetFieldOfView, fov, kZoomSeconds)
        .SetEase(Ease::InSine)
        .OnComplete({this, &CamControler::zoomOutComplete});
    Tween::Move(GetNode(), position, kZoomSeconds);
    // The rotation is set at once, while position and field of view take half a second.
    GetNode()->SetRotation(rotation);
    SoundManager::PlaySound(&SoundSlots::m_galaxy_zoom_out);
    session->SetisNear(false);
}

void CamControler::zoomOutComplete() {
    Setzooming(false);
    ShowLegionTarget(true);
}

void CamControler::moveTo(const Vec3& point, const Action& callback, bool isStar, bool isRuins) {
    const Ref<Node> node = GetNode();
    const Vec3 offset = getOffset(isStar, isRuins);
    // Only x and z are shifted. The height is kept, and since the offset comes from the present
    // view, so are heading and tilt.
    const Vec3 destination{point.x + offset.x, node->Position().y, point.z + offset.z};
    // A glide of 10 units takes 0.4 seconds; 2 units would take 0.08 and are slowed to 0.12, and
    // 20 units are cut from 0.8 to 0.5.
    const float seconds =
        std::clamp(glm::distance(node->Position(), destination) / kGlideSpeed, kShortestGlide, kLongestGlide);
    // Kept so that zoomOut can end the glide early.
    _moveTween = Tween::Move(node, destination, seconds);
    if (callback) _moveTween.OnComplete(callback);
}

void CamControler::moveNow(const Vec3& point) {
    const Ref<Node> node = GetNode();
    const Vec3 offset = getOffset(false, false);
    node->SetPosition({point.x + offset.x, node->Position().y, point.z + offset.z});
}

float CamControler::progress() const {
    const float first = glm::length(orgPos);
    // A first distance of 0 reports 1 instead of dividing by it.
    return first == 0 ? 1 : glm::length(GetNode()->Position()) / first;
}

} // namespace zen
