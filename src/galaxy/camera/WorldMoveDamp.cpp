#include "galaxy/camera/WorldMoveDamp.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/camera/ZoomControlerForMini.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kDamping = 0.8f;
/// Below this squared speed the glide ends.
constexpr float kStill = 0.01f;
/// At the farthest 2D view a step covers a fifth of what it does at the nearest.
constexpr float kFarSlowing = 5;

} // namespace

void WorldMoveDamp::Describe(Type<WorldMoveDamp>& type) {
    type.Field("cam", &WorldMoveDamp::cam).Field("spdRatio", &WorldMoveDamp::spdRatio);
}

void WorldMoveDamp::OnCreate() { _zoomControler = GetNode()->GetComponent<ZoomControlerForMini>(); }

void WorldMoveDamp::OnFixedUpdate() {
    Vec3 step = spd * spdRatio;
    if (_zoomControler) step /= 1 + (kFarSlowing - 1) * std::clamp(_zoomControler->progress(), 0.0f, 1.0f);
    cam->GetNode()->SetPosition(cam->GetNode()->Position() + step);
    spd *= kDamping;
    if (glm::dot(spd, spd) <= kStill) SetEnabled(false);
}

void WorldMoveDamp::OnDisable() { spd = Vec3(0); }

} // namespace zen
