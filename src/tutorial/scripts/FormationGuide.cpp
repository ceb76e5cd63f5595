/*
 * Guides the player through choosing a captain and a formation in the fleet editor. A repeating
 * call keeps allowing the start, and checkStepStart asks five checks, last step first, which read
 * the open editor and the shown panels. Each hit goes through Point, which also claims the shared
 * currentTutoID for this lesson. OnDestroy gives that claim back and announces START_GUIDE to the
 * fleet service.
 */
#include "tutorial/scripts/FormationGuide.h"

#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetPanel.h"
#include "heroes/views/CardRender.h"
#include "login/LoginService.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using TutoSteps::Found;

constexpr float kFirstCheck = 1;
constexpr float kPollInterval = 5;
constexpr int kIdleHero = 0;

/// The editor of the open fleet screen, when it shows one.
Ref<FleetPanel> Editor() {
    const Ref<FleetManageInDockView>& screen = FleetManageInDockView::View();
    return screen ? screen->GetFleetPanel() : Ref<FleetPanel>();
}

} // namespace

TutoFormation::TutoFormation() { tutoID = kFormationGuide; }

// The first call comes after 1 second, the next ones every 5 seconds.
void TutoFormation::OnStart() { CallEvery(kFirstCheck, kPollInterval, &TutoFormation::onStatusChange); }

void TutoFormation::onStatusChange() { SetcanStart(true); }

bool TutoFormation::commomStartCheck() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined();
}

void TutoFormation::OnDestroy() {
    ATuto::OnDestroy();
    if (const auto fleets = FleetManageService::Existing()) fleets->DispatchEvent(FleetManageService::START_GUIDE);
    // The claim is static and would outlive the lesson, so it must be reset to 0 here.
    TutoIndicator::currentTutoID = 0;
}

void TutoFormation::Point(int step, const Ref<Node>& target, Vec3 offset, bool vertical) {
    highLightObj(target, offset, 0, vertical);
    TutoIndicator::currentTutoID = tutoID;
    SetcurrentStep(step);
}

void TutoFormation::checkStepStart() {
    using Check = bool (TutoFormation::*)();
    static constexpr Check kChecks[] = {&TutoFormation::checkStep5, &TutoFormation::checkStep4,
                                        &TutoFormation::checkStep3, &TutoFormation::checkStep2,
                                        &TutoFormation::checkStep1};
    // Panels of earlier steps can stay shown under later ones, so the furthest step that fits must
    // win.
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

bool TutoFormation::checkStep5() {
    const Ref<FleetPanel> editor = Editor();
    if (!editor || !Found(TutoChooseNumPanlePath) || !editor->IsCurrentFleetFormation()) return false;
    const Ref<Node> slider = Found(step4Path);
    if (!slider) return false;
    Point(5, slider, {0, -10, 0}, false);
    return true;
}

bool TutoFormation::checkStep4() {
    const Ref<FleetPanel> editor = Editor();
    const Ref<Node> list = Found(step3Path);
    if (!editor || !list || list->ChildCount() == 0) return false;
    const int row = editor->IsGuideFormation();
    if (row < 0) return false;
    // The editor's answer is a row index, negative for none. With 4 rows, 2 points at the third
    // and 6 falls back to the first; the check for an empty list above makes that fallback valid.
    Point(4, row < list->ChildCount() ? Ref<Node>(list->Children()[row]) : Ref<Node>(list->Children()[0]));
    return true;
}

bool TutoFormation::checkStep3() {
    if (!Found(CardManagePanelPath)) return false;
    // The captain's details are open over the list: its send button makes it the fleet's captain.
    if (const Ref<Node> send = Found(CardSendPath)) {
        Point(3, send);
        return true;
    }
    const Ref<Node> list = Found(CardManageListPath);
    if (!list || list->ChildCount() == 0) return false;
    // The list scrolls: its cards lie below its viewport.
    for (const Ref<CardRender>& card : list->GetComponentsInChildren<CardRender>()) {
        // The first card in state 0 that has the node to tap gets the pointer; an idle card
        // without that node is passed over.
        if (card->getHeroState() != kIdleHero) continue;
        if (const Ref<Node> open = card->GetNode()->Find(CardOpenPath)) {
            Point(3, open);
            return true;
        }
    }
    return false;
}

bool TutoFormation::checkStep2() {
    const Ref<FleetPanel> editor = Editor();
    // Steps 1 and 2 share the editor's IsGuideHero test and differ by the hero panel: shown means
    // step 2, hidden means step 1.
    if (!editor || !Found(TutoHeroPanelPath) || !editor->IsGuideHero()) return false;
    const Ref<Node> captain = Found(step2Path);
    if (!captain) return false;
    Point(2, captain);
    return true;
}

bool TutoFormation::checkStep1() {
    const Ref<FleetPanel> editor = Editor();
    if (!editor || Found(TutoHeroPanelPath) || !editor->IsGuideHero()) return false;
    const Ref<Node> overview = Found(step1Path);
    if (!overview) return false;
    Point(1, overview);
    return true;
}

} // namespace zen
