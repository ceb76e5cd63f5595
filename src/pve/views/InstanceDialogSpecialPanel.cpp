/*
 * Plays one dialogue line as a chain of timed steps. `Show` fills the texts and slides the head
 * panel in; the end of that slide calls `OnArrived`, which sets the figure's animation going and
 * schedules `SendSpeech` to fly the speech panel in. `ShowContent` and `OnPause` stand outside the
 * chain and arrive through `DialogPanelCue`, which looks for the panel among its parents.
 */
#include "pve/views/InstanceDialogSpecialPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "pve/tables/StoryDialogConfProxy.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceDialogSpecialPanel::Describe(Type<InstanceDialogSpecialPanel>& type) {
    type.Field("moveObj", &InstanceDialogSpecialPanel::moveObj)
        .Field("targetPos", &InstanceDialogSpecialPanel::targetPos)
        .Field("moveTime", &InstanceDialogSpecialPanel::moveTime)
        .Field("tittleLb", &InstanceDialogSpecialPanel::tittleLb)
        .Field("contentLb", &InstanceDialogSpecialPanel::contentLb)
        .Field("contentPanel", &InstanceDialogSpecialPanel::contentPanel)
        .Field("headPanel", &InstanceDialogSpecialPanel::headPanel)
        .Field("showEffctObj", &InstanceDialogSpecialPanel::showEffctObj)
        .Field("avatarAni", &InstanceDialogSpecialPanel::avatarAni);
}

void InstanceDialogSpecialPanel::OnCreate() {}

void InstanceDialogSpecialPanel::OnDestroy() {
    // The slide calls back into this panel when it completes, so neither tween may outlive it.
    m_Slide.Kill();
    m_Flight.Kill();
}

void InstanceDialogSpecialPanel::Show(const Ptr<StoryDialogVO>& line) {
    if (!line) return;
    tittleLb->SetText(line->Tittle);
    contentLb->SetText(line->Content);
    m_Slide.Kill();
    headPanel->SetAnchoredPosition({kSlideFrom, headPanel->AnchoredPosition().y});
    // Only x moves, from -300 to 200 in half a second; y keeps the value it had.
    m_Slide = Tween::MoveAnchored(headPanel, {kSlideTo, headPanel->AnchoredPosition().y}, kSlideSeconds)
                  .SetEase(Ease::Linear)
                  .OnComplete({this, &InstanceDialogSpecialPanel::OnArrived});
}

void InstanceDialogSpecialPanel::OnArrived() {
    avatarAni->SetSpeed(1);
    view_parts::Show(showEffctObj, true);
    Reschedule(kSpeechDelay, &InstanceDialogSpecialPanel::SendSpeech);
}

void InstanceDialogSpecialPanel::SendSpeech() {
    moveObj->SetPosition(targetPos->Position());
    view_parts::Show(contentPanel, true);
    m_Flight.Kill();
    m_Flight = Tween::MoveAnchored(moveObj, kSpeechPlace, moveTime).SetEase(Ease::InCubic);
}

void InstanceDialogSpecialPanel::ShowContent() {
    view_parts::Show(tittleLb, true);
    view_parts::Show(contentLb, true);
}

void InstanceDialogSpecialPanel::OnPause() {
    // `std::exchange` reads and clears the flag in one step, so the first call freezes the
    // animator and later ones return here.
    if (!std::exchange(isFirst, false)) return;
    avatarAni->SetSpeed(0);
}

void DialogPanelCue::Describe(Type<DialogPanelCue>& type) {
    // The cast picks the overload without arguments, since the `using` declaration brings in the
    // base's `OnPause` as well.
    type.Handler("ShowContent", &DialogPanelCue::ShowContent)
        .Handler("OnPause", static_cast<void (DialogPanelCue::*)()>(&DialogPanelCue::OnPause));
}

void DialogPanelCue::ShowContent() {
    if (const auto panel = GetNode()->GetComponentInParent<InstanceDialogSpecialPanel>()) panel->ShowContent();
}

void DialogPanelCue::OnPause() {
    if (const auto panel = GetNode()->GetComponentInParent<InstanceDialogSpecialPanel>()) panel->OnPause();
}

} // namespace zen
