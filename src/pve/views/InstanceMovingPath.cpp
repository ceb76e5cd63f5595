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
constexpr float kMiniRepeat = 500;
constexpr float kGalaxyRepeat = 150;
constexpr float kElsewhereRepeat = 166;
constexpr float kFixedRepeat = 300;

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
    const float distance = data ? glm::distance(data->startPos, data->targetPos) : 0;
    const float repeats = distance * sizeScale * sizeScaleModulus;
    Look look;
    if (mini) {
        look.repeat = repeats / kMiniRepeat;
        look.width = size * kMiniWidth * sizeModulus;
        return look;
    }
    look.repeat = repeats / (keepSize ? (isGalaxyScene ? kGalaxyRepeat : kElsewhereRepeat) : kFixedRepeat);
    look.width = size * kWidth * sizeModulus * (isGalaxyScene && near ? kNearShare : 1);
    return look;
}

void InstanceMovingPath::updateMiniScene() { draw(instanceLook(true, false)); }

void InstanceMovingPath::updateNoneMiniScene() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    draw(instanceLook(false, session && session->isNear()));
}

} // namespace zen
