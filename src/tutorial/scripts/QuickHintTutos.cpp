/*
 * Leads the player from the side panel to two jobs: training ships and speeding that up, and
 * starting a research. Each lesson keeps a table of its checks from the last step to the first;
 * the first that returns true ends the pass, and if none does the step becomes 0. Tuto3 turns on
 * whether a training job exists: steps 1 to 4 need none, 5 and 6 need one, and 7 asks only for the
 * item list. Tuto9 goes by what is shown, so there the order of the table decides between steps
 * whose targets are visible together.
 */
#include "tutorial/scripts/QuickHintTutos.h"

#include "core/FontColor.h"
#include "engine/ui/Image.h"
#include "hud/sidepanel/QuickHintProgressPanel.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuyItemRender.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "rules/model/ProgressService.h"
#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchRender.h"
#include "tutorial/scripts/TutoSteps.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr Vec3 kSideButtonOffset{-50, 0, 0};
constexpr Vec3 kTabOffset{-30, 0, 0};
constexpr Vec3 kGotoOffset{47.5f, 0, 0};
constexpr Vec3 kBackToSidePanelOffset{-60, 0, 0};
constexpr Vec3 kBuildOffset{-47.25f, 25, 0};
constexpr Vec3 kYardSpeedUpOffset{-52.5f, 20, 0};
constexpr Vec3 kRowSpeedUpOffset{-47.5f, 35, 0};
/// The side panel's pointers lean a degree, to tell them from the station's.
constexpr float kSideTilt = 1;

} // namespace

void Tuto3::Describe(Type<Tuto3>& type) {
    type.Field("normalS", &Tuto3::normalS).Handler("closeThisTuto", &Tuto3::closeThisTuto);
}

Tuto3::Tuto3() { tutoID = 3; }

void Tuto3::checkStepStart() {
    using Check = bool (Tuto3::*)();
    // The order matters: the side panel's button can still be found while later views are open, so
    // step 1 must come last.
    static constexpr Check kChecks[] = {&Tuto3::checkStep7, &Tuto3::checkStep6, &Tuto3::checkStep5, &Tuto3::checkStep4,
                                        &Tuto3::checkStep3, &Tuto3::checkStep2, &Tuto3::checkStep1};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

bool Tuto3::HaveShipBuilding() const {
    // Before the service exists the answer is false, the same as no training, so the early steps
    // may show.
    const auto jobs = ProgressService::Existing();
    return jobs && jobs->GetProgressInfo(ProgressType::TraningProgrss);
}

bool Tuto3::HaveFinishMission() const {
    // Missions that are not known yet count as unfinished, which keeps steps 1 to 5 possible.
    if (!MissionService::Existing()) return false;
    const auto& missions = LoginService::GetInstance()->Home()->mission_info;
    return missions && (missions->base_got_mission.Contains(kTrainingMission) ||
                        missions->base_complete_mission.Contains(kTrainingMission));
}

// Empty when the list is not shown. Step 3 walks the rows until one has a Go button, while step 6
// takes the first row alone.
List<Ref<Node>> Tuto3::ShipyardRows() const {
    List<Ref<Node>> rows;
    if (const Ref<Node> list = Found(step3Path)) {
        for (const Ref<QuickHintShipyardRender>& row : list->GetComponentsInChildren<QuickHintShipyardRender>())
            rows.Add(row->GetNode());
    }
    return rows;
}

bool Tuto3::checkStep7() {
    const Ref<Node> items = Found(step7Path);
    if (!items) return false;
    for (const Ref<QuickBuyItemRender>& row : items->GetComponentsInChildren<QuickBuyItemRender>()) {
        if (!row->Item() || row->Item()->ID != kSpeedUpItem) continue;
        const Ref<Node> button = row->GetNode()->Find(btnPath);
        // A matching row without a button is passed over, since another row may hold the same
        // item.
        if (!button) continue;
        if (const auto image = button->GetComponent<Image>()) {
            // Without a picture from the scene the button keeps its own; colour and label are
            // changed either way. The same values are set again on each pass, so repeating it does
            // no harm.
            if (normalS) image->SetPicture(normalS);
            image->SetColor(step7color);
        }
        if (const auto text = button->GetComponentInChildren<TText>()) {
            text->SetFontColor(FontColor::GREEN);
            text->SetLangID(step7LangID);
        }
        highLightObj(button);
        SetcurrentStep(7);
        return true;
    }
    return false;
}

// The speed-up has two places. With the shipyard open only its own button counts, and only while
// its progress panel shows; there is no falling back to the side panel's row. Unlike steps 1 to 5,
// this one does not stop when mission 2001 is done.
bool Tuto3::checkStep6() {
    if (!HaveShipBuilding()) return false;
    if (Found(SBVPath)) {
        const Ref<Node> button = Found(step6Path);
        if (!button || !Found(step6PathProgress)) return false;
        highLightObj(button, kYardSpeedUpOffset);
    } else {
        const List<Ref<Node>> rows = ShipyardRows();
        const Ref<Node> button = rows.Empty() ? Ref<Node>() : rows[0]->Find(step6btnPath);
        // Find can return a hidden child, so the button's own state is tested as well.
        if (!button || !button->IsActive()) return false;
        highLightObj(button, kRowSpeedUpOffset);
    }
    SetcurrentStep(6);
    return true;
}

// Points at the same button as step 1, but with training under way. Step 6 is tried before it, so
// once a row's speed-up button shows, the pointer moves on to that.
bool Tuto3::checkStep5() {
    const Ref<Node> button = Found(step5Path);
    if (!button || !HaveShipBuilding() || HaveFinishMission() || Found(SBVPath)) return false;
    highLightObj(button, kBackToSidePanelOffset, kSideTilt);
    SetcurrentStep(5);
    return true;
}

bool Tuto3::checkStep4() {
    const Ref<Node> button = Found(step4Path);
    if (!button || HaveShipBuilding() || HaveFinishMission()) return false;
    highLightObj(button, kBuildOffset);
    SetcurrentStep(4);
    return true;
}

bool Tuto3::checkStep3() {
    if (!Found(step3CPath) || HaveShipBuilding() || HaveFinishMission()) return false;
    // Rows without a Go button are skipped, and the first that has one gets the pointer.
    for (const Ref<Node>& row : ShipyardRows()) {
        const Ref<Node> button = row->Find(step3btnPath);
        if (!button) continue;
        highLightObj(button);
        SetcurrentStep(3);
        return true;
    }
    return false;
}

// Tests the same training and mission conditions as step 3, which comes earlier in the table; the
// tab is therefore pointed at when no row offers a Go button.
bool Tuto3::checkStep2() {
    const Ref<Node> tab = Found(step2Path);
    if (!tab || HaveShipBuilding() || HaveFinishMission()) return false;
    highLightObj(tab, kTabOffset, kSideTilt);
    SetcurrentStep(2);
    return true;
}

bool Tuto3::checkStep1() {
    const Ref<Node> button = Found(step1Path);
    if (!button || HaveShipBuilding() || HaveFinishMission()) return false;
    SetcurrentStep(1);
    highLightObj(button, kSideButtonOffset, kSideTilt);
    return true;
}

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
    // While the tree is shown the pass ends here, whether or not a row holds research 10101. With
    // no such row, step and pointer stay as they were and the tab and side panel are not tried.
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
    // The Go button counts only together with its page, so a closed page sends the pointer back to
    // the tab.
    if (!button || !Found(step3CPath)) return false;
    highLightObj(button, kGotoOffset);
    SetcurrentStep(3);
    return true;
}

// Does not ask whether the tab is already selected: it stays visible with its page open, which is
// why step 3 has to be tried first.
bool Tuto9::checkStep2() {
    const Ref<Node> tab = Found(step2Path);
    if (!tab) return false;
    highLightObj(tab, kTabOffset, kSideTilt);
    SetcurrentStep(2);
    return true;
}

bool Tuto9::checkStep1() { return PointStep(1, Found(step1Path), kSideButtonOffset, kSideTilt); }

} // namespace zen
