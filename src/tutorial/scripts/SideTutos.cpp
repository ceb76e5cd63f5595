/*
 * Runs two side lessons that follow what is on screen: one for speed-ups that cost nothing, one
 * for exploration results. Once the player is logged in, both may start at any time, and both end
 * when the whole tutorial is over. Their step checks also keep TutoIsActive up to date, which
 * Tuto15 reads in order to give way, so the flag must be lowered whenever nothing is pointed at.
 */
#include "tutorial/scripts/SideTutos.h"

#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "radar/views/DetectView.h"
#include "tutorial/TutoManager.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

/// The side panel's hint button sits at the screen's left edge: the pointer comes from its right, turned.
constexpr Vec3 kHintButtonOffset = {-60, 0, 0};
constexpr float kTurned = 1;

bool LoggedIn() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined();
}

bool ShownItself(const Ref<Node>& node) { return node && node->ActiveSelf(); }

/// The first shown child that carries the component.
template <class T>
Ref<Node> FirstWith(const Ref<Node>& parent) {
    // Looks at direct children only; a component deeper in the tree doesn't count. A closed view
    // gives an empty parent and so an empty result.
    if (!parent) return {};
    for (const Ptr<Node>& child : parent->Children()) {
        if (child->IsActive() && child->GetComponent<T>()) return child;
    }
    return {};
}

} // namespace

// Free speed-ups.

void Tuto16::Describe(Type<Tuto16>& type) { type.Handler("closeThisTuto", &Tuto16::closeThisTuto); }

// Before login it returns without touching the start flag, so an earlier answer stands until the
// player is logged in.
void Tuto16::onStatusChange() {
    if (!LoggedIn()) return;
    if (TutoManager::IsTutoFinished()) return onTutoFinish();
    SetcanStart(true);
    checkTutoFinish();
}

void Tuto16::checkStepStart() {
    const Ref<Node> hint = Found(step1Path);
    const bool hintIsFree = hint && ReadsFreeFinish(Found(step1TextPath));
    const Ref<Node> free = Found(step2Path);
    // The button's own flag isn't enough, since the info panel around it may be switched off; both
    // must be on.
    const bool buttonIsFree = ShownItself(free) && ShownItself(Found(step2BInfoPanelPath));
    TutoIsActive = hintIsFree || buttonIsFree;
    if (!TutoIsActive) return SetcurrentStep(0);
    SetcurrentStep(1);
    // With the building view open the hint button isn't highlighted, though a free hint still
    // keeps TutoIsActive raised.
    if (hintIsFree && !Found(BMVPath)) highLightObj(hint, kHintButtonOffset, kTurned);
    if (free) highLightObj(free);
}

void Tuto16::checkTutoFinish() {
    if (isAleadyFinished() || TutoManager::IsTutoFinished()) onTutoFinish();
}

// Exploration results.

void Tuto19::Describe(Type<Tuto19>& type) { type.Handler("closeThisTuto", &Tuto19::closeThisTuto); }

void Tuto19::onStatusChange() {
    if (!LoggedIn()) return;
    if ((needCheckTutoFinish && TutoManager::IsTutoFinished()) || isAleadyFinished()) {
        needCheckTutoFinish = false;
        return onTutoFinish();
    }
    SetcanStart(true);
    checkTutoFinish();
}

void Tuto19::checkStepStart() {
    // Each check overwrites TutoIsActive, so stopping at the first success matters: running step 2
    // after a successful step 3 could lower the flag again. When all three fail, the last one
    // leaves it lowered.
    if (checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto19::checkStep3() {
    const Ref<Node> button = FirstWith<DetectButton>(Found(step3Path));
    TutoIsActive = bool(button);
    if (!button) return false;
    SetcurrentStep(3);
    highLightObj(button);
    return true;
}

bool Tuto19::checkStep2() {
    const Ref<Node> find = FirstWith<DetectRender>(Found(step2Path));
    TutoIsActive = bool(find);
    if (!find) return false;
    SetcurrentStep(2);
    highLightObj(find);
    return true;
}

// Needs a FadeGroup at exactly full alpha; at 0.9, or without the component, there is no step yet.
bool Tuto19::checkStep1() {
    const Ref<Node> panel = Found(step1Path);
    const auto fade = panel ? panel->GetComponent<FadeGroup>() : Ref<FadeGroup>();
    // Not while it fades in.
    TutoIsActive = fade && fade->Alpha() == 1;
    if (!TutoIsActive) return false;
    SetcurrentStep(1);
    highLightObj(panel);
    return true;
}

void Tuto19::checkTutoFinish() {
    if (isAleadyFinished() || TutoManager::IsTutoFinished()) onTutoFinish();
}

} // namespace zen
