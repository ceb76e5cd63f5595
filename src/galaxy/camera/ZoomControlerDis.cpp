/*
 * Zooms by moving the camera along the direction it faced at start. OnStart turns farPos and
 * nearPos into two distances from the ground point in view, and OnZoom and progress then work with
 * those distances alone. Pinches still arrive through the base class's OnUpdate.
 */
#include "galaxy/camera/ZoomControlerDis.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {
namespace {

/// What a phone's pinch pixel is worth against a desktop's.
constexpr float kMobileScale = 0.02f;
/// How far below the nearest height the camera may dip before it is put back.
constexpr float kHeightSlack = 1;

} // namespace

void ZoomControlerDis::Describe(Type<ZoomControlerDis>& type) {
    type.Field("farPos", &ZoomControlerDis::farPos).Field("nearPos", &ZoomControlerDis::nearPos);
}

Vec3 ZoomControlerDis::centrePoint() const {
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
    const auto distance = ray.HitPlane({0, 0, 0}, kUp);
    return distance ? ray.At(*distance) : cam->GetNode()->Position();
}

void ZoomControlerDis::OnStart() {
    // The base start sets the time from which OnUpdate counts its settling delay.
    ZoomControler::OnStart();
    _zoomDir = cam->GetNode()->Forward();
    const Vec3 centre = centrePoint();
    _farDis = glm::distance(farPos, centre);
    _nearDis = glm::distance(nearPos, centre);
}

float ZoomControlerDis::progress() const {
    if (!cam || _farDis == _nearDis) return 0;
    return (glm::distance(cam->GetNode()->Position(), centrePoint()) - _nearDis) / (_farDis - _nearDis);
}

void ZoomControlerDis::OnZoom(float difference) {
    if (!enable || !cam) return;
    if (cam->Orthographic()) return ZoomControler::OnZoom(difference);
    const Ref<Node> node = cam->GetNode();
    // Taken before the move, so both limits are measured from the point that was in view.
    const Vec3 centre = centrePoint();
    if (!GalaxySession::isPC()) difference *= kMobileScale;
    // On a phone, a difference of 100 becomes 2, and at a speed of 0.5 moves the camera back by 1.
    node->SetPosition(node->Position() - _zoomDir * difference * perspectiveZoomSpeed);
    const float distance = glm::distance(node->Position(), centre);
    if (distance > _farDis) {
        node->SetPosition(centre - _zoomDir * _farDis);
    } else if (distance < _nearDis || node->Position().y < nearPos.y - kHeightSlack) {
        node->SetPosition(centre - _zoomDir * _nearDis);
    }
}

} // namespace zen
