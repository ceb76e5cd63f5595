#include "tutorial/scripts/QuickHintTutos.h"

#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchRender.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr Vec3 kSideButtonOffset{-50, 0, 0};
constexpr Vec3 kTabOffset{-30, 0, 0};
constexpr Vec3 kGotoOffset{47.5f, 0, 0};
/// The side panel's pointers lean a degree, to tell them from the station's.
constexpr float kSideTilt = 1;

} // namespace

void Tuto9::Describe(Type<Tuto9>& type) { type.Handler("closeThisTuto", &Tuto9::closeThisTuto); }

Tuto9::Tuto9() { tutoID = 9; }

void Tuto9::checkStepStart() {
    using Check = bool (Tuto9::*)();
    static constexpr Check kChecks[] = {&Tuto9::checkStep6, &Tuto9::checkStep5, &Tuto9::checkStep4,
                                        &Tuto9::checkStep3, &Tuto9::checkStep2, &Tuto9::checkStep1};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

bool Tuto9::checkStep6() {
    const Ref<Node> button = Found(step6Path);
    if (!button) return false;
    highLightObj(button);
    SetcurrentStep(6);
    return true;
}

bool Tuto9::checkStep5() {
    const Ref<Node> tree = Found(step5Path);
    if (!tree) return false;
    for (const Ref<ResearchRender>& row : tree->GetComponentsInChildren<ResearchRender>(Search::All)) {
        if (!row->ResearchVO() || row->ResearchVO()->ID != kResearch) continue;
        highLightObj(row->GetNode());
        SetcurrentStep(5);
    }
    return true;
}

bool Tuto9::checkStep4() {
    const Ref<Node> tab = Found(step4Path);
    if (!tab || Found(step5Path)) return false;
    highLightObj(tab);
    SetcurrentStep(4);
    return true;
}

bool Tuto9::checkStep3() {
    const Ref<Node> button = Found(step3Path);
    if (!button || !Found(step3CPath)) return false;
    highLightObj(button, kGotoOffset);
    SetcurrentStep(3);
    return true;
}

bool Tuto9::checkStep2() {
    const Ref<Node> tab = Found(step2Path);
    if (!tab) return false;
    highLightObj(tab, kTabOffset, kSideTilt);
    SetcurrentStep(2);
    return true;
}

bool Tuto9::checkStep1() {
    const Ref<Node> button = Found(step1Path);
    if (!button) return false;
    SetcurrentStep(1);
    highLightObj(button, kSideButtonOffset, kSideTilt);
    return true;
}

} // namespace zen
