/*
 * Pulls the main camera back after it has moved, by clamping the ground point it looks at and
 * shifting the camera by the same amount.
 */
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"

#include "engine/render/Camera.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/galaxy/GalaxyDataParser.h"

namespace zen {

void RestrainBoundaryForGalaxy::OnStart() {
    _cam = Camera::Main();
    const std::string name = GalaxyCreator::currentGalaxyName();
    // Without a current galaxy there is no layout to read, and the radius is the margin alone.
    const float layout = name.empty() ? 0 : GalaxyDataParser(name, true).data()->maxRadius();
    radius = layout + kMargin;
}

// Needs _cam to be set, which OnLateUpdate checks first. With radius 1000, a screen centre at x
// 1500, z 0 is pulled to x 1000, so the camera moves back by 500.
Vec3 RestrainBoundaryForGalaxy::restrainedPosition() const {
    const Ref<Node> camera = _cam->GetNode();
    const Ray ray = _cam->ViewportPointToRay({0.5f, 0.5f});
    const auto distance = ray.HitPlane({0, CamControler::kStarPlane, 0}, kUp);
    if (!distance) return camera->Position();
    Vec3 centre = ray.At(*distance);
    const Vec3 offset = centre - camera->Position();
    if (glm::length(centre) >= radius) {
        const Vec3 flat{centre.x, 0, centre.z};
        centre = glm::length(flat) > 0 ? glm::normalize(flat) * radius : Vec3(0);
    }
    const Vec3 moved = centre - offset;
    // Pulling in sets the centre's height to 0, so moved.y can't be used for the camera.
    return {moved.x, camera->Position().y, moved.z};
}

void RestrainBoundaryForGalaxy::OnLateUpdate() {
    if (!_cam) return;
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (session && !session->isNear() && !GalaxySession::isMiniGalaxyScene()) return;
    _cam->GetNode()->SetPosition(restrainedPosition());
}

} // namespace zen
