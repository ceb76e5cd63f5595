/*
 * Turns a press and release that stays in place into a click on the nearest galaxy point whose
 * label is not built yet. OnUpdate tracks the pointer and hands a tap to Pick, which projects it
 * onto the ground, searches the points of GalaxyManager and removes the component when none is
 * left unbuilt.
 */
#include "starcloud/scene/GalaxyPointClickChecker.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/MouseManager.h"

namespace zen {
namespace {

constexpr float kArmDelay = 0.3f;
constexpr float kDragPixels = 11;
constexpr float kPickRadiusSquared = 1;

} // namespace

void GalaxyPointClickChecker::Describe(Type<GalaxyPointClickChecker>&) {}

void GalaxyPointClickChecker::OnStart() { _startTime = float(Time::Now()); }

void GalaxyPointClickChecker::OnUpdate() {
    if (float(Time::Now()) - _startTime < kArmDelay) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        _downPos = pointer;
        _isDown = true;
    }
    // Stays set until the release, so a pointer that wanders off and comes back is still a drag.
    if (_isDown && glm::distance(pointer, _downPos) > kDragPixels) _draging = true;
    if (Input::WasPointerReleased()) {
        if (!_draging) Pick(pointer);
        _isDown = false;
        _draging = false;
    }
}

void GalaxyPointClickChecker::Pick(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GalaxyManager> manager = GetComponent<GalaxyManager>();
    if (!camera || !manager) return;
    const std::optional<Vec3> ground = MouseManager::GroundPoint(*camera, screen);
    if (!ground) return;
    const Vec3 hit = *ground;

    bool anyUnbuilt = false;
    Ref<GalaxyPoint> nearest;
    // Distances are squared: points 0.6 and 0.8 away give 0.36 and 0.64, so the first wins.
    float best = kPickRadiusSquared;
    for (const auto& [name, object] : manager->dic()) {
        const Ref<GalaxyPoint> point = object ? object->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
        if (!point || point->viewInited()) continue;
        anyUnbuilt = true;
        const Vec3 at = object->Position();
        const float d = glm::dot(at - hit, at - hit);
        if (d <= best) {
            best = d;
            nearest = point;
        }
    }
    if (nearest) nearest->onClick();
    // Reached only by a tap that meets the ground, so the component outlives the last unbuilt
    // label until the next such tap.
    if (!anyUnbuilt) Remove();
}

} // namespace zen
