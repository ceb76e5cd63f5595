/*
 * Leads the player to claim a finished mission's reward, or out of a view that stands in the way.
 * onStatusChange opens the lesson when a reward waits or the battle reward view is present, and
 * checkStepStart then runs its checks in a fixed order until one points at something. Most checks
 * share the same gates: a reward to claim, a screen where the mission button can be, and no
 * pointer from Tuto16 or Tuto19, whose TutoIsActive flags are read through the scene. This lesson
 * raises a flag of the same name when it points.
 */
#include "tutorial/scripts/RewardTuto.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "missions/views/MissionView.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/scene/TutoMoveToRender.h"
#include "tutorial/scripts/SideTutos.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

/// The goal whose claimed reward ends the lesson.
constexpr int kTargetMission = 2002;
/// The story instance in whose first map the mission button shows too.
constexpr int kStoryInstance = 1;
/// On the flag at the left end of the mission button, clear of its text.
constexpr Vec3 kMissionButtonOffset{-180, 0, 0};

bool LoggedIn() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined();
}

// Looks the script up by path on each call. A missing node, or one without the script, counts as
// not pointing, so the lesson doesn't give way to a script that isn't in the scene.
template <class Script>
bool PointsNow(std::string_view path) {
    const Ref<Node> node = Scene::Find(path);
    const Ref<Script> script = node ? node->GetComponent<Script>() : Ref<Script>();
    return script && script->TutoIsActive;
}

/// Of the open views' buttons, the one on the view in front: each can be opened over the others.
Ref<Node> Frontmost(std::initializer_list<Ref<Node>> buttons) {
    // Depth is the place of a button's root canvas in the draw order, where later means further in
    // front: of buttons at places 2 and 5, the second wins. Starting from -1 lets a lone button
    // win even when its canvas isn't listed and counts as 0. On a tie the earlier button in the
    // list stays.
    Ref<Node> front;
    int frontDepth = -1;
    const std::span<Canvas* const> canvases = Canvas::InDrawOrder();
    for (const Ref<Node>& button : buttons) {
        const Ref<Canvas> canvas = button ? Canvas::RootOf(*button) : Ref<Canvas>();
        const auto at = std::ranges::find(canvases, canvas.Get());
        const int depth = at == canvases.end() ? 0 : static_cast<int>(at - canvases.begin());
        if (button && depth > frontDepth) {
            front = button;
            frontDepth = depth;
        }
    }
    return front;
}

} // namespace

void Tuto15::Describe(Type<Tuto15>& type) { type.Handler("closeThisTuto", &Tuto15::closeThisTuto); }

Tuto15::Tuto15() { tutoID = 15; }

bool Tuto15::HaveMissionCanGet() const {
    const auto missions = MissionService::Existing();
    return missions && !missions->CompleteMissionList().Empty();
}

// Looks in the list of claimed missions, so completing the goal isn't enough to end the lesson.
bool Tuto15::HaveFinishTargetMission() const {
    if (!MissionService::Existing() || !LoggedIn()) return false;
    const auto& record = LoginService::GetInstance()->Home()->mission_info;
    return record && record->base_got_mission.Contains(kTargetMission);
}

bool Tuto15::isMissionPanelActive() const {
    const auto login = LoginService::Existing();
    const auto& story = login && login->IsLogined() ? login->Home()->instance_monster : nullptr;
    if (story && story->instance_id == kStoryInstance) return true;
    return InStation();
}

bool Tuto15::Tuto16Active() const { return PointsNow<Tuto16>(Tuto16Path); }
bool Tuto15::Tuto19Active() const { return PointsNow<Tuto19>(Tuto19Path); }

bool Tuto15::HaveTutoMissionActive() const {
    const auto missions = MissionService::Existing();
    return missions && missions->CurrentMission() && missions->CurrentMission()->TutoID > 0;
}

bool Tuto15::Yielding() const { return Tuto16Active() || Tuto19Active(); }

// The battle reward view alone is enough to start, even with no mission reward waiting, because
// checkBattleReward has a step for it.
void Tuto15::onStatusChange() {
    SetcanStart(LoggedIn() && (HaveMissionCanGet() || Found(HeroAlert)));
    if (canStart()) checkTutoFinish();
}

void Tuto15::checkTutoFinish() {
    if (isAleadyFinished() || HaveFinishTargetMission()) onTutoFinish();
}

void Tuto15::checkStepStart() {
    using Check = bool (Tuto15::*)();
    // The order is a priority, not the step numbers. The battle reward comes first, then the close
    // buttons of views in the way, then the mission steps from the claim back to the mission
    // button. Both close checks report step 4.
    static constexpr Check kChecks[] = {&Tuto15::checkBattleReward,     &Tuto15::checkCloseBuildingView,
                                        &Tuto15::checkCloseMissionView, &Tuto15::checkClaimButton,
                                        &Tuto15::checkMissionList,      &Tuto15::checkMissionButton};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

// Has no gate besides the button itself, so it points even while the other lessons do. Unlike the
// other five checks, it doesn't raise TutoIsActive here.
bool Tuto15::checkBattleReward() { return PointStep(5, Found(HeroAlertBtn)); }

// Several of these views can be open at once, so only the close button of the frontmost is
// highlighted; closing that one brings up the next at a later check.
bool Tuto15::checkCloseBuildingView() {
    const Ref<Node> close = Frontmost({Found(step5Path_B), Found(step5Path_S), Found(step5Path_R), Found(step5Path_Q)});
    if (!close || !HaveMissionCanGet() || Yielding() || !isMissionPanelActive()) return false;
    SetcurrentStep(4);
    highLightObj(close, {}, kFromBelow);
    TutoIsActive = true;
    return true;
}

// Tried before the claim and list checks, so when the current mission carries a lesson, the player
// is sent out of the mission view rather than to a row in it. It asks neither for a waiting reward
// nor whether another lesson points.
bool Tuto15::checkCloseMissionView() {
    const Ref<Node> close = Found(step4Path);
    if (!close || !HaveTutoMissionActive() || !isMissionPanelActive()) return false;
    SetcurrentStep(4);
    highLightObj(close, {}, kFromBelow);
    TutoIsActive = true;
    return true;
}

bool Tuto15::checkClaimButton() {
    if (Yielding() || !isMissionPanelActive() || !HaveMissionCanGet()) return false;
    const Ref<Node> side = Found(step3Path_2);
    // The side button counts only while both the mission list and the mission info view are
    // absent. With either open, the check goes on to the claim button in the info view.
    if (side && !Found(step3CPath_1) && !Found(step3CPath_2)) {
        SetcurrentStep(3);
        highLightObj(side, kMissionButtonOffset);
        TutoIsActive = true;
        return true;
    }
    const Ref<Node> claim = Found(step3Path_1);
    if (!claim || !claim->ActiveSelf()) return false;
    SetcurrentStep(3);
    // Straight on the button: below it, the ripple would fall off the window.
    highLightObj(claim);
    TutoIsActive = true;
    return true;
}

bool Tuto15::checkMissionList() {
    const Ref<Node> list = Found(step2Path);
    if (!list || list->ChildCount() == 0 || !HaveMissionCanGet() || Yielding() || !isMissionPanelActive()) return false;
    // HaveMissionCanGet has already shown that the service exists and that this list isn't empty.
    const auto& done = MissionService::GetInstance()->CompleteMissionList();
    const List<Ref<MissionRender>> rows = list->GetComponentsInChildren<MissionRender>();
    for (int i = 0; i < rows.Count(); ++i) {
        const Ptr<MissionVO> mission = rows[i]->data().As<MissionVO>();
        // Matched by ID, so a row fits even if it holds a different object for the same mission.
        // Rows without mission data are skipped.
        if (!mission || !done.Any([&](const Ptr<MissionVO>& each) { return each->ID == mission->ID; })) continue;
        // Must be read before the step is set on the next line; afterwards it would be false each
        // time and the list would never be centred.
        const bool entering = currentStep() != 2;
        SetcurrentStep(2);
        // Brought into view once, as the step begins, so that the player may still scroll the list.
        const Ref<Node> view = Found(step3CPath_1);
        const auto centring = view ? view->GetComponent<TutoMoveToRender>() : Ref<TutoMoveToRender>();
        if (entering && centring) centring->SetcurrentRenderDex(i);
        highLightObj(rows[i]->GetNode());
        TutoIsActive = true;
        return true;
    }
    return false;
}

// The last resort, reached when no open view offered a better target: the button that opens the
// mission list.
bool Tuto15::checkMissionButton() {
    const Ref<Node> button = Found(step1Path);
    if (!button || !HaveMissionCanGet() || Yielding() || !isMissionPanelActive()) return false;
    SetcurrentStep(1);
    highLightObj(button, kMissionButtonOffset);
    TutoIsActive = true;
    return true;
}

} // namespace zen
