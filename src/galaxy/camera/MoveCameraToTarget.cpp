/*
 * Glides a camera over the ground with a single tween that each new moveTo replaces. The wheel
 * reading stored when a glide begins is what OnUpdate compares against to notice that the player
 * has taken over.
 */
#include "galaxy/camera/MoveCameraToTarget.h"

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kShortest = 0.35f;
constexpr float kLongest = 1.5f;
constexpr float kUnitsASecond = 10;

} // namespace

// A distance of 3 would take 0.3 s and is raised to 0.35, 8 takes 0.8 s, and 40 is cut to 1.5.
float MoveCameraToTarget::GlideSeconds(float distance) {
    return std::clamp(distance / kUnitsASecond, kShortest, kLongest);
}

void MoveCameraToTarget::moveTo(const Ref<Node>& target) {
    if (target) moveTo(target->Position());
}

void MoveCameraToTarget::moveTo(const Vec3& target) {
    wheel = Input::Wheel();
    const Ref<Node> node = GetNode();
    Vec3 offset{0};
    if (const auto camera = GetComponent<Camera>()) {
        // Where the middle of the view meets the ground; a ray that never does counts as its own origin.
        const Ray middle = camera->ViewportPointToRay({0.5f, 0.5f});
        const std::optional<float> hit = middle.HitPlane(Vec3(0), kUp);
        offset = node->Position() - (hit ? middle.At(*hit) : middle.origin);
    }
    // Height and angle don't change, so the ground point shifts exactly as the camera does.
    const Vec3 goal{target.x + offset.x, node->Position().y, target.z + offset.z};
    _tween.Kill();
    _tween = Tween::Move(node, goal, GlideSeconds(glm::distance(node->Position(), goal)));
}

void MoveCameraToTarget::OnUpdate() {
    if (!_tween.IsActive()) return;
    if (Input::IsPointerHeld() || Input::Wheel() != wheel) _tween.Kill();
}

} // namespace zen
