/*
 * Shows one dialogue row at a time and follows NextID until it is 0. Both InitView forms end in
 * Show, which either types the text at once under a portrait or waits for the effect panel's
 * animation to call ShowSpecialContent. isCanNext and textTween decide what a tap does: finish the
 * typing, bring up the button, or go on through Advance. Destroying the view hands the events of
 * the row held last to the event service.
 */
#include "pve/views/InstanceStoryDialogView.h"

#include "base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "pve/model/InstanceEventService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/tables/StoryDialogConfProxy.h"
#include "pve/views/InstanceStoryView.h"
#include "pve/views/StoryPortrait.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceStoryDialogView::Describe(Type<InstanceStoryDialogView>& type) {
    type.Field("bgSprite", &InstanceStoryDialogView::bgSprite)
        .Field("m_RightPivot", &InstanceStoryDialogView::m_RightPivot)
        .Field("specialPanel", &InstanceStoryDialogView::specialPanel)
        .Field("specialTittle", &InstanceStoryDialogView::specialTittle)
        .Field("specialContent", &InstanceStoryDialogView::specialContent)
        .Field("buttonObj", &InstanceStoryDialogView::buttonObj)
        .Field("m_SpecialOpening", &InstanceStoryDialogView::m_SpecialOpening)
        .Handler("OnBGClick", &InstanceStoryDialogView::OnBGClick)
        .Handler("OnBtnClick", &InstanceStoryDialogView::OnBtnClick)
        .Handler("ShowSpecialContent", &InstanceStoryDialogView::ShowSpecialContent);
}

Ref<InstanceStoryDialogView> InstanceStoryDialogView::Creat() {
    DestroyAllPopupViewsCommand().Excute();
    return Instantiate<InstanceStoryDialogView>(kTemplate);
}

void InstanceStoryDialogView::OnCreate() {
    MainMenuView::Hide();
    QuickHintView::Hide();
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    StoryPortrait::FindStandardPanel(root, standardPanel, standardTittleLb, standardDesLb, standardHeadRoot,
                                     standardBG);
    // The effect panel's text is typed only when this trigger fires; Show merely clears it.
    m_SpecialOpening->Trigger().Add({this, &InstanceStoryDialogView::ShowSpecialContent});
}

void InstanceStoryDialogView::OnDestroy() {
    textTween.Kill();
    BaseCanvas::OnDestroy();
    QuickHintView::Show();
    MainMenuView::Show();
    // Only the row held now counts: events of the lines passed on the way here are not run. A view
    // that never received a row runs none.
    if (!dataVO) return;
    for (const int id : dataVO->EventList) {
        InstanceEventService::GetInstance()->OnEventResult(InstanceEventProxy::GetInstance()->GetDataVOByID(id), {}, 0);
    }
}

// Picks the panel by DisplayType, where the other form goes by DialogType. Advance comes through
// here, so DisplayType decides for each line after the first. A nonzero id must have a row in the
// table.
void InstanceStoryDialogView::InitView(int id) {
    view_parts::Show(buttonObj, false);
    if (id == 0) return;
    const Ptr<StoryDialogVO> line = StoryDialogConfProxy::GetInstance()->GetDataVOByID(id);
    Show(line, line->DisplayType == 2);
}

void InstanceStoryDialogView::InitView(const Ptr<StoryDialogVO>& line) {
    view_parts::Show(buttonObj, false);
    // A null line leaves the earlier row and panels as they were, but the button is already
    // hidden.
    if (!line) return;
    Show(line, line->DialogType == 2);
}

void InstanceStoryDialogView::Show(const Ptr<StoryDialogVO>& line, bool standard) {
    // Stored before the check below, so a dialogue turned away by an open story screen still runs
    // this line's events in OnDestroy.
    dataVO = line;
    if (InstanceStoryView::HasInstance()) return GetNode()->Destroy();
    view_parts::Show(specialPanel, !standard);
    view_parts::Show(standardPanel, standard);
    // Blocks taps from moving on until OnTyped, including the time the effect panel spends opening
    // before any text is typed.
    isCanNext = false;
    if (standard) return ShowStandard();
    view_parts::Show(specialPanel->Find("effct"), true);
    specialTittle->SetText(dataVO->Tittle);
    specialContent->SetText("");
}

void InstanceStoryDialogView::ShowStandard() {
    const bool left = dataVO->Faction == 1;
    if (standardBG && bgSprite.Count() >= 2) standardBG->SetPicture(bgSprite[left ? 0 : 1]);
    if (standardHeadRoot) {
        // Anchors and pivot go to the same bottom corner, so the position is an offset from that
        // corner. The default m_RightPivot of -200 puts a right-hand speaker 200 units in from the
        // right edge.
        const Vec2 side = left ? Vec2(0, 0) : Vec2(1, 0);
        standardHeadRoot->SetAnchors(side, side);
        standardHeadRoot->SetPivot(side);
        standardHeadRoot->SetAnchoredPosition(left ? dataVO->V2Pivot() : m_RightPivot);
    }
    if (standardTittleLb) standardTittleLb->SetText(dataVO->Tittle);
    controler = StoryPortrait::Place(standardHeadRoot, dataVO->ResID);
    TypeContent(standardDesLb);
}

void InstanceStoryDialogView::TypeContent(const Ref<Label>& label) {
    // With no label there is no tween to finish, so the line counts as typed; otherwise isCanNext
    // would stay false and taps would do nothing.
    if (!label) return OnTyped();
    label->SetText("");
    isCanNext = false;
    if (controler) controler->Play();
    textTween.Kill();
    // SingleTime is the time for one character: 0.05 with 40 characters types for 2 seconds.
    // Counting UTF-16 units instead of bytes keeps multi-byte text from typing too slowly.
    const float seconds = dataVO->SingleTime * float(Utf16Length(dataVO->Content));
    textTween = Tween::TypeText(label, dataVO->Content, seconds).OnComplete({this, &InstanceStoryDialogView::OnTyped});
}

void InstanceStoryDialogView::OnTyped() {
    isCanNext = true;
    if (controler) controler->Stop();
}

void InstanceStoryDialogView::ShowSpecialContent() {
    if (!dataVO) return;
    view_parts::Show(specialTittle, true);
    view_parts::Show(specialContent, true);
    TypeContent(specialContent);
}

void InstanceStoryDialogView::OnBGClick() {
    if (!dataVO || m_IsDestroying) return;
    // A tap during typing only finishes the text; moving on takes another tap.
    if (textTween.IsActive()) return textTween.Complete();
    if (!isCanNext) return;
    // The line now waits for OnBtnClick. More taps on the background come back to this branch and
    // never reach Advance.
    if (dataVO->IsShowButton) {
        view_parts::Show(standardPanel, false);
        view_parts::Show(specialPanel, false);
        view_parts::Show(buttonObj, true);
        return;
    }
    Advance();
}

void InstanceStoryDialogView::OnBtnClick() {
    view_parts::Show(buttonObj, false);
    if (!dataVO || m_IsDestroying) return;
    // On the last line the button ends the dialogue as a tap on the background would, so the view never stays
    // open with the main menu hidden.
    Advance();
}

// Both callers have checked dataVO. A DialogType of 1 on the last row loads the introduction's
// stage before the canvas is destroyed.
void InstanceStoryDialogView::Advance() {
    if (dataVO->NextID != 0) return InitView(dataVO->NextID);
    if (dataVO->DialogType == 1) InstanceMission::LoadScene(kIntroInstance);
    DestroyCanvas();
}

} // namespace zen
