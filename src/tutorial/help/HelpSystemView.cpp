/*
 * Shows a help entry either as a list of lines or as a panel that goes through steps. Both kinds
 * are instantiated from a template, then given their row by initView, and they fill themselves
 * after a short delay that starts in OnStart. The step panels share one tap handler, which reads
 * the passStep flags and calls the virtual ShowStep methods; the subclasses change what a step
 * shows and where the lines come from. The list view and panel 30 hide the help button when
 * created and show it again when destroyed.
 */
#include "tutorial/help/HelpSystemView.h"

#include "base/Log.h"
#include "core/TExtensionMethods.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/views/DrawCardView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/UISlideUtil.h"

#include <fmt/format.h>

namespace zen {
namespace {

using view_parts::Show;

constexpr char kSpecialTemplate[] = "ui/helpsystem/HelpSystemSpecialView";

void Report(const Ptr<HelpSystemVO>& row) {
    if (row) AnalyticsManager::GetInstance()->CustomEvent("btn_help_system", row->ID);
}

void HideButton() {
    if (HelpSystemManager::HasInstance()) HelpSystemManager::GetInstance()->OpenHelpSystemViewToHide();
}

void ShowButton() {
    if (HelpSystemManager::HasInstance()) HelpSystemManager::GetInstance()->ShowHelpBtn();
}

// Null when the scene has no help button; FillLines then leaves the labels as they are.
Ptr<HelpSystemVO> ButtonEntry() {
    return HelpSystemManager::HasInstance() ? HelpSystemManager::GetInstance()->data : nullptr;
}

} // namespace

void HelpSystemRender::Describe(Type<HelpSystemRender>& type) { type.Field("m_Text", &HelpSystemRender::m_Text); }

void HelpSystemRender::RefreshView() {
    // Data of another type blanks the label instead of leaving its earlier text.
    m_Text->SetText(data().Is<std::string>() ? data().As<std::string>() : std::string());
}

void HelpSystemView::Describe(Type<HelpSystemView>& type) { type.Field("SVList", &HelpSystemView::SVList); }

Ref<HelpSystemView> HelpSystemView::create() { return Instantiate<HelpSystemView>(kTemplate); }

void HelpSystemView::OnCreate() {
    BaseCanvas::OnCreate();
    HideButton();
}

void HelpSystemView::initView(const Ptr<HelpSystemVO>& row) {
    helpSystemVO = row;
    Report(row);
}

void HelpSystemView::OnStart() {
    BaseCanvas::OnStart();
    // Fill reads helpSystemVO just once, so initView has to run before this delay is over;
    // otherwise the list stays empty.
    CallLater(kFillDelay, &HelpSystemView::Fill);
}

void HelpSystemView::Fill() {
    if (helpSystemVO) SVList->SetDataProvider(helpSystemVO->ContentList);
}

void HelpSystemView::OnDestroy() {
    ShowButton();
    BaseCanvas::OnDestroy();
}

void HelpSystemSpecialView::Describe(Type<HelpSystemSpecialView>& type) {
    type.Field("Step1Obj", &HelpSystemSpecialView::Step1Obj)
        .Field("Step2Obj", &HelpSystemSpecialView::Step2Obj)
        .Field("Step3Obj", &HelpSystemSpecialView::Step3Obj)
        .Field("Step1USU", &HelpSystemSpecialView::Step1USU)
        .Field("Step2USU", &HelpSystemSpecialView::Step2USU)
        .Field("Step3USU", &HelpSystemSpecialView::Step3USU)
        .Handler("OnBGClick", &HelpSystemSpecialView::OnBGClick);
    // Panels differ in what they contain: a two-step panel never reaches step 3, and panel 10
    // shows Step2Obj_1 and Step2Obj_2 in place of Step2Obj.
    type.Optional({"Step1Obj", "Step1USU", "Step2Obj", "Step2USU", "Step3Obj", "Step3USU"});
}

Ref<HelpSystemSpecialView> HelpSystemSpecialView::Create(int panel) {
    switch (panel) {
    case 7:
    case 10:
    case 27:
    case 28:
    // The number completes the template path, so 7 loads "ui/helpsystem/HelpSystemSpecialView7".
    case 30: return Instantiate<HelpSystemSpecialView>(fmt::format("{}{}", kSpecialTemplate, panel));
    default: Log::Warning("HelpSystemSpecialView: there is no panel {}", panel); return {};
    }
}

void HelpSystemSpecialView::OnStart() {
    BaseCanvas::OnStart();
    // The delay lets initView, which follows Create, set the row before Refresh reads it.
    Reschedule(SHOW_VIEW_DELAY, &HelpSystemSpecialView::RunRefresh);
}

void HelpSystemSpecialView::Refresh() { ShowStep1(); }

// The flags are never lowered, so a tap runs through all the steps passed so far. With three
// steps, the first accepted tap shows step 2; the next runs ShowStep2 again and then ShowStep3 in
// the same call, which leaves step 3 up. A tap in the first second of step 2 only replays its
// slide. Once passStep3 is set, a tap ends in DestroyCanvas.
void HelpSystemSpecialView::OnBGClick() {
    if (StepCount() == 0) return;
    if (passStep1) ShowStep2();
    if (passStep2) {
        if (StepCount() == 2) return DestroyCanvas();
        ShowStep3();
    }
    if (StepCount() == 3 && passStep3) DestroyCanvas();
}

void HelpSystemSpecialView::ShowStep1() {
    Show(Step1Obj, true);
    SlideIn(Step1USU);
    PassLater(&HelpSystemSpecialView::passStep1);
}

void HelpSystemSpecialView::ShowStep2() {
    Show(Step1Obj, false);
    HideTarget(Step1USU);
    Show(Step2Obj, true);
    SlideIn(Step2USU);
    PassLater(&HelpSystemSpecialView::passStep2);
}

void HelpSystemSpecialView::ShowStep3() {
    Show(Step2Obj, false);
    HideTarget(Step2USU);
    Show(Step3Obj, true);
    SlideIn(Step3USU);
    PassLater(&HelpSystemSpecialView::passStep3);
}

void HelpSystemSpecialView::FillLines(const Ptr<HelpSystemVO>& row, int count) {
    if (!row || row->ContentList.Count() != count) return;
    for (int line = 0; line < count; ++line) {
        const std::string path = fmt::format("Desc_{}/Text", line + 1);
        if (const Ref<Label> text = TExtensionMethods::GetTUI<Label>(this, path)) text->SetText(row->ContentList[line]);
    }
}

void HelpSystemSpecialView::SlideIn(const Ref<UISlideUtil>& slide) {
    if (!slide) return;
    // HideTarget may have switched the node off, so it is activated first; hiding it at once then
    // makes Show start from the hidden position.
    slide->GetNode()->SetActive(true);
    slide->HideImmediately();
    slide->Show();
}

void HelpSystemSpecialView::HideTarget(const Ref<UISlideUtil>& slide) {
    if (slide) slide->GetNode()->SetActive(false);
}

// The pointer to member lets one method serve all three flags; the chosen one is raised
// kPassDelay, one second, after its step appears.
void HelpSystemSpecialView::PassLater(bool HelpSystemSpecialView::*flag) {
    CallLater(kPassDelay, {this, [this, flag] { this->*flag = true; }});
}

void HelpSystemSpecialView10::Describe(Type<HelpSystemSpecialView10>& type) {
    type.Field("Step2Obj_1", &HelpSystemSpecialView10::Step2Obj_1)
        .Field("Step2Obj_2", &HelpSystemSpecialView10::Step2Obj_2);
}

// Takes the row from the help button rather than from `data`, so the button's entry must still be
// set when the delayed refresh runs.
void HelpSystemSpecialView10::Refresh() {
    FillLines(ButtonEntry(), 2);
    ShowStep1();
}

void HelpSystemSpecialView10::ShowStep2() {
    Show(Step1Obj, false);
    HideTarget(Step1USU);
    Show(Step2Obj_1, true);
    Show(Step2Obj_2, true);
    SlideIn(Step2USU);
    PassLater(&HelpSystemSpecialView::passStep2);
}

Ref<HelpSystemSpecialView27> HelpSystemSpecialView27::create() {
    return Instantiate<HelpSystemSpecialView27>(fmt::format("{}27", kSpecialTemplate));
}

void HelpSystemSpecialView27::Refresh() {
    // Uses the row given to initView, so this panel can also be opened without the help button.
    FillLines(data, 2);
    ShowStep1();
}

void HelpSystemSpecialView27::ShowStep1() {
    SlideIn(Step1USU);
    PassLater(&HelpSystemSpecialView::passStep1);
}

void HelpSystemSpecialView27::ShowStep2() {
    HideTarget(Step1USU);
    SlideIn(Step2USU);
    PassLater(&HelpSystemSpecialView::passStep2);
}

Ref<HelpSystemSpecialView28> HelpSystemSpecialView28::create() {
    return Instantiate<HelpSystemSpecialView28>(fmt::format("{}28", kSpecialTemplate));
}

void HelpSystemSpecialView28::Refresh() {
    FillLines(data, 3);
    ShowStep1();
}

// Step2Obj needs no hiding here, because the inherited ShowStep2 moves only the slides and never
// shows that node.
void HelpSystemSpecialView28::ShowStep3() {
    HideTarget(Step2USU);
    SlideIn(Step3USU);
    Show(Step3Obj, true);
    PassLater(&HelpSystemSpecialView::passStep3);
}

void HelpSystemSpecialView7::OnStart() {
    // Both lookups come before the base call schedules the refresh that uses them. Either may find
    // nothing when the academy is not open, and each use checks for that.
    if (const Ref<Node> academy = Scene::Find("DrawCardView(Clone)")) dcv = academy->GetComponent<DrawCardView>();
    listtrans = Scene::Find("DrawCardView(Clone)/Panel/tabPanel/managePanel/mask/list");
    HelpSystemSpecialView::OnStart();
}

void HelpSystemSpecialView7::Refresh() {
    if (listtrans) listtrans->SetAnchoredPosition({0, 0});
    FillLines(ButtonEntry(), 3);
    if (dcv && dcv->ShownTab() == DrawCardView::kManageTab) {
        // Steps 1 and 2 are skipped, so their PassLater never runs and the flags are set by hand.
        // One second later step 3 passes too, and the next tap closes the panel.
        passStep1 = true;
        passStep2 = true;
        ShowStep3();
    } else {
        ShowStep1();
    }
}

void HelpSystemSpecialView7::ShowStep2() {
    Show(Step1Obj, false);
    HideTarget(Step1USU);
    Show(Step2Obj, true);
    SlideIn(Step2USU);
    PassLater(&HelpSystemSpecialView::passStep2);
}

void HelpSystemSpecialView7::ShowStep3() {
    Show(Step2Obj, false);
    HideTarget(Step2USU);
    // The step speaks of the captains, so their tab is opened first. The check avoids opening it
    // again when a tap replays this step.
    if (dcv && dcv->ShownTab() != DrawCardView::kManageTab) dcv->ShowTab(DrawCardView::kManageTab);
    // The pointer is shown only if the player owns a hero; the text slides in either way.
    Show(Step3Obj, !DrawCardService::GetInstance()->getOwnHeroVOList().Empty());
    SlideIn(Step3USU);
    PassLater(&HelpSystemSpecialView::passStep3);
}

Ref<HelpSystemSpecialView30> HelpSystemSpecialView30::create() {
    return Instantiate<HelpSystemSpecialView30>(fmt::format("{}30", kSpecialTemplate));
}

void HelpSystemSpecialView30::OnCreate() {
    HelpSystemSpecialView::OnCreate();
    SVList_1 = TExtensionMethods::GetTUI<SimpleVList>(this, "Panel/Panel/mask/TotalList/list_1/Viewport/Content");
    SVList_2 = TExtensionMethods::GetTUI<SimpleVList>(this, "Panel/Panel/mask/TotalList/list_2/Viewport/Content");
    HideButton();
}

void HelpSystemSpecialView30::initView(const Ptr<HelpSystemVO>& row) {
    HelpSystemSpecialView::initView(row);
    helpSystemVO = row;
    Report(row);
}

void HelpSystemSpecialView30::OnStart() {
    // Skips HelpSystemSpecialView::OnStart on purpose of having no steps: no Refresh is scheduled,
    // and Fill does the work instead.
    BaseCanvas::OnStart();
    CallLater(HelpSystemView::kFillDelay, &HelpSystemSpecialView30::Fill);
}

void HelpSystemSpecialView30::Fill() {
    if (!helpSystemVO) return;
    const List<std::string>& lines = helpSystemVO->ContentList;
    List<std::string> first;
    List<std::string> rest;
    // The first five lines go to the first list and the others to the second: seven lines split
    // into five and two, while four leave the second list empty.
    for (int line = 0; line < lines.Count(); ++line) (line < kFirstListLines ? first : rest).Add(lines[line]);
    if (SVList_1) SVList_1->SetDataProvider(first);
    if (SVList_2) SVList_2->SetDataProvider(rest);
}

void HelpSystemSpecialView30::OnDestroy() {
    ShowButton();
    HelpSystemSpecialView::OnDestroy();
}

} // namespace zen
