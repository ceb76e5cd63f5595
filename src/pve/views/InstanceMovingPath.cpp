#include "pve/views/InstanceMovingPath.h"

#include "engine/render/Line.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {
namespace {

constexpr float kMiniWidth = 36;
constexpr float kWidth = 7;
constexpr float kNearShare = 0.2f;

} // namespace

void InstanceMovingPath::Describe(Type<InstanceMovingPath>& type) {
    type.Field("sizeModulus", &InstanceMovingPath::sizeModulus)
        .Field("sizeScaleModulus", &InstanceMovingPath::sizeScaleModulus);
}

void InstanceMovingPath::OnStart() {
    _startTime = Time::Now();
    isGalaxyScene = Scene::ActiveName() == "GalaxyScene";
    if (lineRender) lineRender->SetEnabled(false);
    OnLateUpdate();
    if (armyInfo && armyInfo->show_info && armyInfo->show_info->total_time < 1) GetNode()->SetActive(false);
}

MovingPath::Look InstanceMovingPath::instanceLook(bool mini, bool near) const {
    Look look;
    look.width =
        mini ? size * kMiniWidth * sizeModulus : size * kWidth * sizeModulus * (isGalaxyScene && near ? kNearShare : 1);
    // The map's units are the canvas's, not the star cloud's, so a count of arrows taken from the distance alone
    // could stretch one arrow past the whole line. Each arrow is as long as the line is wide instead.
    const float distance = data ? glm::distance(data->startPos, data->targetPos) : 0;
    look.repeat = look.width > 0 ? distance / look.width * sizeScaleModulus : 0;
    return look;
}

void InstanceMovingPath::updateMiniScene() { draw(instanceLook(true, false)); }

void InstanceMovingPath::updateNoneMiniScene() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    draw(instanceLook(false, session && session->isNear()));
}

} // namespace zen
