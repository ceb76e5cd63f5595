/*
 * Polls the server clock from start to destruction and walks a chain of table rows through NextID.
 * SetData picks the first row, Timetable calls Step at a fixed interval, and Step fills the panel,
 * waits, moves to the next row or destroys the view. The overlay classes at the end share no state
 * with the dialogue and close themselves through a delayed call.
 */
#include "pve/views/InstanceSpecialDialogView.h"

#include "core/DelayCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "pve/tables/InstanceSpecialDialogProxy.h"
#include "pve/views/StoryPortrait.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceSpecialDialogView::Describe(Type<InstanceSpecialDialogView>& type) {
    type.Field("bgSprite", &InstanceSpecialDialogView::bgSprite);
}

Ref<InstanceSpecialDialogView> InstanceSpecialDialogView::Creat() {
    return Instantiate<InstanceSpecialDialogView>(kTemplate);
}

void InstanceSpecialDialogView::SetData(int id) {
    if (id != 0) dataVO = InstanceSpecialDialogProxy::GetInstance()->GetDataVOByID(id);
}

void InstanceSpecialDialogView::OnCreate() {
    QuickHintView::Hide();
    MainMenuView::Hide();
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    StoryPortrait::FindStandardPanel(root, standardPanel, standardTittleLb, standardDesLb, standardHeadRoot,
                                     standardBG);
}

void InstanceSpecialDialogView::OnStart() {
    BaseCanvas::OnStart();
    StartTime = LoginService::GetInstance()->ServerTimeInt64();
    // Hidden until Step finds that the first line's APTime has come.
    view_parts::Show(standardPanel, false);
    _cor.Stop();
    _cor = StartTask(Timetable());
}

void InstanceSpecialDialogView::OnDestroy() {
    _cor.Stop();
    m_TextTween.Kill();
    BaseCanvas::OnDestroy();
    QuickHintView::Show();
    MainMenuView::Show();
}

Task InstanceSpecialDialogView::Timetable() {
    while (true) {
        Step();
        co_await Wait::Seconds(kStep);
    }
}

void InstanceSpecialDialogView::Step() {
    // Without a row nothing is shown and nothing closes the view from here.
    if (!dataVO) return;
    const double elapsed = double(LoginService::GetInstance()->ServerTimeInt64() - StartTime);
    // Both ends count as inside. With APTime 2 and DisTime 5, the first look at 2 or later fills
    // the panel, and looks up to and including 5 change nothing more.
    if (elapsed >= dataVO->APTime && elapsed <= dataVO->DisTime) {
        // Several looks fall within one line; without this list each of them would start the
        // typing again.
        if (hasShowIDList.Contains(dataVO->ID)) return;
        hasShowIDList.Add(dataVO->ID);
        view_parts::Show(standardPanel, true);
        return Fill();
    }
    // Reached only while the line's APTime is still ahead, so the row is kept for a later look.
    if (elapsed < dataVO->DisTime) return;
    if (dataVO->NextID < 1) return GetNode()->Destroy();
    const Ptr<InstanceSpecialDialogVO> next = InstanceSpecialDialogProxy::GetInstance()->GetDataVOByID(dataVO->NextID);
    // With a DisTime of 5, a next APTime of 8 hides the panel for the pause, while 6 leaves the
    // old text up. The new row is filled by a later look, not here.
    if (next->APTime - dataVO->DisTime > kGap) view_parts::Show(standardPanel, false);
    dataVO = next;
}

void InstanceSpecialDialogView::Fill() {
    if (standardBG && !bgSprite.Empty()) standardBG->SetPicture(bgSprite[0]);
    if (standardTittleLb) standardTittleLb->SetText(dataVO->Name);
    controler = StoryPortrait::Place(standardHeadRoot, dataVO->HeadID);
    if (!standardDesLb) return;
    standardDesLb->SetText("");
    if (controler) controler->Play();
    // A tween still running would go on writing into the same label. The new one takes kTypeTime
    // for the whole line, whatever its length.
    m_TextTween.Kill();
    m_TextTween = Tween::TypeText(standardDesLb, dataVO->Content, kTypeTime).OnComplete({this, [this] {
                                                                                             if (controler)
                                                                                                 controler->Stop();
                                                                                         }});
}

void InstanceSpecialView::SetTime(float seconds) {
    // The node is checked when the delay ends, because something else may have closed the view by
    // then.
    DelayCall::Call({this,
                     [this](const Value&) {
                         if (GetNode()) Destroy();
                     }},
                    seconds);
}

Ref<InstanceStarMapEffView> InstanceStarMapEffView::Creat(float seconds) {
    const Ref<InstanceStarMapEffView> view = Instantiate<InstanceStarMapEffView>(kTemplate);
    if (seconds > 0) view->SetTime(seconds);
    return view;
}

} // namespace zen
