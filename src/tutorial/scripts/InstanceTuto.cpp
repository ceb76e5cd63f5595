#include "tutorial/scripts/InstanceTuto.h"

#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

/// The scan button sits at the right edge under the mission list: the pointer comes from below.
constexpr Vec3 kScanOffset{0, -44, 0};
constexpr Vec3 kEnterOffset{0, 20.38f, 0};
/// Like the other menu buttons: the pointer stands over the button and points down at it.
constexpr Vec3 kMenuButtonOffset{0, -42.5f, 0};

} // namespace

void Tuto28::Describe(Type<Tuto28>& type) { type.Handler("closeThisTuto", &Tuto28::closeThisTuto); }

void Tuto28::OnCreate() {
    InstanceEventService::GetInstance()->AddEventListener(InstanceEventService::START_TUTO,
                                                          {this, &Tuto28::CheckStart});
}

void Tuto28::DoDestroy() {
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::START_TUTO, {this, &Tuto28::CheckStart});
    }
}

void Tuto28::onStatusChange() {
    if (InReturnRewards()) return;
    // Outside an instance the map scenes leave the lesson as it was, so that a lesson under way keeps its steps.
    if (InMapScene() && !ShowsInstanceGalaxy()) return;
    const auto events = InstanceEventService::Existing();
    const auto missions = InstanceMissionService::Existing();
    SetcanStart((events && events->StartTuto28) || (missions && missions->IsMissionInProgress(kOpeningMission)));
    if (canStart()) checkTutoFinish();
}

void Tuto28::checkTutoFinish() {
    if (isAleadyFinished()) onTutoFinish();
}

void Tuto28::checkStepStart() {
    if (checkStep4() || checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto28::checkStep4() {
    if (!InGalaxy() || Found(step2View)) return false;
    return PointStep(4, Found(step4Path), kScanOffset);
}

bool Tuto28::checkStep3() { return PointStep(3, Found(step3Path), kEnterOffset); }

bool Tuto28::checkStep2() {
    const Ref<Node> regions = Found(step2View) ? Found(step2Path_1) : Ref<Node>();
    if (!regions) return false;
    // The map draws its links among the regions: the gate is the first child that has an icon.
    Ref<Node> galaxy;
    for (const Ptr<Node>& region : regions->Children()) {
        const Ref<Node> icon = region->IsActive() ? region->Find(step2IconPath) : Ref<Node>();
        if (icon && icon->IsActive()) {
            galaxy = icon;
            break;
        }
    }
    if (!galaxy) return false;
    SetcurrentStep(2);
    highLightObj(galaxy);
    return true;
}

bool Tuto28::checkStep1() { return PointStep(1, Found(step1Path), kMenuButtonOffset); }

} // namespace zen
