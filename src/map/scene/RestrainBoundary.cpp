/*
 * Clamps the point the camera looks at, not the camera itself, to a rectangle given by _centerPos,
 * mapW and mapH. OnStart sets the normal rectangle, initForNormal and initForPvP exchange it
 * later, and each late frame moves the camera to what getRestrainedPos returns.
 */
#include "map/scene/RestrainBoundary.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "map/scene/TileManager.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kPvPWidthShare = 6;
constexpr float kPvPDepthShare = 9;

} // namespace

void RestrainBoundary::Describe(Type<RestrainBoundary>&) {}

Ref<RestrainBoundary> RestrainBoundary::OfWorld() {
    const Ref<Node> world = Scene::FindWithTag("World");
    return world ? world->GetComponent<RestrainBoundary>() : Ref<RestrainBoundary>();
}

void RestrainBoundary::OnStart() {
    _tileManager = GetComponent<TileManager>();
    initForNormal();
    if (_tileManager) _cam = _tileManager->cam;
}

void RestrainBoundary::initForNormal() {
    if (!_tileManager) return;
    _centerPos = Vec3(0);
    mapW = _tileManager->mapW() - 2 * _tileManager->size.x;
    mapH = _tileManager->mapH() - 2 * _tileManager->size.y;
    Report();
}

void RestrainBoundary::initForPvP() {
    if (!_tileManager) return;
    // The box is centred on the view at the moment of the call, so the camera must already look at
    // the arena. Without a ground point the former centre stays.
    if (_cam)
        if (const auto centre = ViewportGroundPoint(*_cam, {0.5f, 0.5f})) _centerPos = *centre;
    mapW = (_tileManager->mapW() - 2 * _tileManager->size.x) / kPvPWidthShare;
    mapH = (_tileManager->mapH() - 2 * _tileManager->size.y) / kPvPDepthShare;
    Report();
}

void RestrainBoundary::Report() const { Log::Info("{}   {}", mapW, mapH); }

void RestrainBoundary::OnLateUpdate() {
    if (_cam) _cam->GetNode()->SetPosition(getRestrainedPos(*_cam));
}

Vec3 RestrainBoundary::getRestrainedPos(const Camera& camera) const {
    const Vec3 position = camera.GetNode()->Position();
    const std::optional<Vec3> ground = ViewportGroundPoint(camera, {0.5f, 0.5f});
    if (!ground) return position;
    const Vec3 offset = *ground - position;
    Vec3 clamped = *ground;
    // std::clamp needs low not above high, so mapW and mapH must not be negative. With centre 0
    // and mapW 4.5, a ground x of 3 becomes 2.25 and the camera slides by -0.75; y is left alone,
    // which keeps the height.
    clamped.x = std::clamp(clamped.x, _centerPos.x - mapW / 2, _centerPos.x + mapW / 2);
    clamped.z = std::clamp(clamped.z, _centerPos.z - mapH / 2, _centerPos.z + mapH / 2);
    return clamped - offset;
}

} // namespace zen
