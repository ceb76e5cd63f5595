/*
 * Builds a paged list of the hints that hold now followed by general tips, and shows one row at a
 * time. Paging checks a hint again before showing it and removes it from the list when it no
 * longer holds, so CurrentIndex and the list change together. UpdateUI draws the row at
 * CurrentIndex and leaves the three page buttons to UpdateBtn. The go button hands the row to the
 * manager together with a callback that closes this window. The switch is kept in the preferences,
 * and closing the window by any route starts the idle button's timer.
 */
#include "tutorial/idle/IdletutoView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "hud/feedback/GameHint.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

#include <fmt/format.h>

namespace zen {
namespace {

using view_parts::Show;

// Holds 1 when the player has switched the guide off and 0 when it is on again, so a set toggle
// means no more hints.
constexpr char kSwitchedOff[] = "IdleTuto";

} // namespace

void IdletutoView::Describe(Type<IdletutoView>& type) {
    type.Field("IconRoot", &IdletutoView::IconRoot)
        .Field("ShowImage", &IdletutoView::ShowImage)
        .Field("TipsDescribe", &IdletutoView::TipsDescribe)
        .Field("TipsToggle", &IdletutoView::TipsToggle)
        .Field("gotoBtn", &IdletutoView::gotoBtn)
        .Field("NextBtn", &IdletutoView::NextBtn)
        .Field("LastBtn", &IdletutoView::LastBtn)
        .Field("EffectObj", &IdletutoView::EffectObj)
        .Field("LoadingPanel", &IdletutoView::LoadingPanel)
        .Handler("NextBtnClickEvent", &IdletutoView::NextBtnClickEvent)
        .Handler("LastBtnClickEvent", &IdletutoView::LastBtnClickEvent)
        .Handler("GotoBtnClickEvent", &IdletutoView::GotoBtnClickEvent)
        .Handler("ToggleClickEvent", &IdletutoView::ToggleClickEvent)
        .Handler("CloseClickEvent", &IdletutoView::CloseClickEvent)
        .Handler("OnHide", &IdletutoView::OnHide);
}

Ref<IdletutoView> IdletutoView::CreatView() { return Instantiate<IdletutoView>(kTemplate); }

void IdletutoView::OnCreate() {
    BaseCanvas::OnCreate();
    g_View = this;
    SetLoadingPanel(false);
}

void IdletutoView::OnStart() {
    BaseCanvas::OnStart();
    Open();
}

void IdletutoView::Open() {
    m_IdletutoManager = IdletutoManager::GetInstance();
    IdletutoVOList = m_IdletutoManager->GetIdletutoVoList();
    // Tips go in after the hints, under the keys loading_tip0 to loading_tip19. A key without text
    // is skipped, so gaps in the numbering do no harm.
    for (int i = 0; i < kTipTexts; ++i) {
        const std::string key = fmt::format("loading_tip{}", i);
        if (!LM::HasText(key)) continue;
        const auto tip = New<IdletutoVO>();
        tip->isTips = true;
        tip->DescribeStr = LM::GetText(key);
        IdletutoVOList.Add(tip);
    }
    TipsToggle->SetOn(Preferences::GetInt(kSwitchedOff) == 1);
    EffectShow();
    UpdateUI();
}

void IdletutoView::OnDestroy() {
    // Cleared only while it still points here, so that a newer window which has taken the place
    // stays registered.
    if (g_View == this) g_View = {};
    if (const auto button = IdletutoBtn::View()) button->StartTimer();
    BaseCanvas::OnDestroy();
}

void IdletutoView::UpdateUI() {
    if (CurrentIndex < 0 || CurrentIndex >= IdletutoVOList.Count()) {
        // Nothing to page through: an empty page with no buttons but the close one.
        Show(IconRoot, false);
        if (TipsDescribe) TipsDescribe->SetText({});
        Show(NextBtn, false);
        Show(LastBtn, false);
        Show(gotoBtn, false);
        return;
    }
    const Ptr<IdletutoVO> row = IdletutoVOList[CurrentIndex];
    const std::string path = m_IdletutoManager->GetImagePath(row);
    // Raised on each drawing, paging back included: a hint of order 5 stands at 10005 after one
    // showing and at 20005 after two. The list in hand is not sorted again, so the pages keep
    // their places.
    row->Order += kShownOrder;
    if (!path.empty()) {
        Show(ShowImage, true);
        TResources::LoadSprite(ShowImage, "icon/aitips/" + path, "png");
        const auto appear = IconRoot->GetComponent<UIEffect>();
        // The first picture comes up without the effect, because isAwake is set only further down.
        // Later ones start from alpha 0, so that the picture is not seen at full strength before
        // it fades in.
        if (isAwake && appear && !appear->isShow) {
            if (const auto group = IconRoot->GetComponent<FadeGroup>()) group->SetAlpha(0);
            appear->show();
        }
        Show(IconRoot, true);
        isAwake = true;
    } else {
        Show(IconRoot, false);
    }
    if (TipsDescribe) {
        TipsDescribe->GetNode()->DestroyChildren();
        // For a tip this is already the text to show. For a hint it is a key into the configured
        // texts, where angle brackets are stored escaped: "&lt;b&gt;" becomes "<b>" before it is
        // set. The key is also kept for the analytics events.
        describeId = m_IdletutoManager->GetDescribleId(row);
        std::string text = describeId;
        if (!row->isTips) text = Replace(Replace(LMForConf::GetText(describeId), "&lt;", "<"), "&gt;", ">");
        TipsDescribe->SetText(text);
        TipsDescribe->DoText(ScrambleMode::All, 0);
    }
    UpdateBtn();
    if (!row->isTips) {
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("ai_event", row->ID, describeId);
    }
}

void IdletutoView::UpdateBtn() {
    // The index is tested first because the last line reads the row at CurrentIndex. Tips lead
    // nowhere, so they get no go button.
    const bool any = CurrentIndex >= 0 && CurrentIndex < IdletutoVOList.Count();
    Show(NextBtn, any && CurrentIndex < IdletutoVOList.Count() - 1);
    Show(LastBtn, any && CurrentIndex > 0);
    Show(gotoBtn, any && !IdletutoVOList[CurrentIndex]->isTips);
}

bool IdletutoView::Holds(int index) {
    const auto& row = IdletutoVOList[index];
    return row->isTips || m_IdletutoManager->IsAchieve(row);
}

void IdletutoView::NextBtnClickEvent() {
    if (IdletutoVOList.Empty()) return DestroyCanvas();
    int index = std::min(CurrentIndex + 1, IdletutoVOList.Count() - 1);
    // Removing a row moves the next one into the same index, so the index stays put. From page 0
    // of four rows, if row 1 no longer holds, it is removed and the former row 2 is tried at index
    // 1.
    while (index < IdletutoVOList.Count()) {
        if (Holds(index)) {
            CurrentIndex = index;
            return UpdateUI();
        }
        IdletutoVOList.RemoveAt(index);
    }
    if (IdletutoVOList.Empty()) return DestroyCanvas();
    GameHint::Show(LM::GetText("com@AiTips_01"));
    // The page that was showing stays; what came after it is gone, so it is the last one now.
    CurrentIndex = IdletutoVOList.Count() - 1;
    // Only the buttons are refreshed. A full UpdateUI would raise the hint's order and report it a
    // second time although the page has not changed.
    UpdateBtn();
}

void IdletutoView::LastBtnClickEvent() {
    if (IdletutoVOList.Empty()) return DestroyCanvas();
    // Starts at the row before and, like the next button, removes the rows that no longer hold, so
    // the search runs forward from there.
    int index = std::max(CurrentIndex - 1, 0);
    while (index < IdletutoVOList.Count() && !Holds(index)) IdletutoVOList.RemoveAt(index);
    if (IdletutoVOList.Empty()) return DestroyCanvas();
    // The clamp matters when every row from index on is gone. With page 2 of rows 0 to 2 showing,
    // losing rows 1 and 2 leaves index 1 but a single row, so row 0 is shown instead of an empty
    // page.
    CurrentIndex = std::min(index, IdletutoVOList.Count() - 1);
    UpdateUI();
}

void IdletutoView::GotoBtnClickEvent() {
    if (CurrentIndex < 0 || CurrentIndex >= IdletutoVOList.Count()) return;
    const Ptr<IdletutoVO> row = IdletutoVOList[CurrentIndex];
    if (row->isTips) return;
    // The page may have been open for a while, so the hint is checked again before the player is
    // sent off.
    if (m_IdletutoManager->IsAchieve(row)) {
        // The callback can run later, after a map search has had its answer, and the window may be
        // gone by then; hence the reference that is tested before use.
        const Ref<IdletutoView> self = this;
        m_IdletutoManager->GotoEvent(row, {this, [self] {
                                               if (self) self->DestroyCanvas();
                                           }});
        SendAnalyticsEvent("ai_goto", row->ID, describeId);
        return;
    }
    GameHint::Show(LM::GetText("com@AiTips_07"));
    // The new list holds hints only, since the tips are added in Open. With no hint left the
    // window closes.
    IdletutoVOList = m_IdletutoManager->GetIdletutoVoList();
    if (IdletutoVOList.Empty()) return DestroyCanvas();
    CurrentIndex = 0;
    UpdateUI();
}

void IdletutoView::ToggleClickEvent(bool on) {
    // Turning the toggle back after a cancel must not count as the player's own tap, which would
    // write the preference.
    if (m_Reverting) return;
    if (!on) {
        Preferences::SetInt(kSwitchedOff, 0);
        return;
    }
    // Switching the guide off is stored only once the player confirms, whereas switching it on
    // again above is stored at once.
    const Ref<IdletutoView> self = this;
    Alert::Show(LM::GetText("com@IdletutoTips"),
                {this,
                 [](const Value&) {
                     if (const auto analytics = AnalyticsManager::Existing()) {
                         analytics->CustomEvent("checkbox_ai_no_longer_display");
                     }
                     Preferences::SetInt(kSwitchedOff, 1);
                 }},
                {this,
                 [self](const Value&) {
                     if (!self || !self->TipsToggle) return;
                     self->m_Reverting = true;
                     self->TipsToggle->SetOn(false);
                     self->m_Reverting = false;
                 }},
                {}, LM::GetText("com@yes"), LM::GetText("com@Cancel"));
}

void IdletutoView::CloseClickEvent() {
    FinishTips();
    DestroyCanvas();
}

void IdletutoView::FinishTips() {
    if (CurrentIndex < 0 || CurrentIndex >= IdletutoVOList.Count()) return;
    const auto& row = IdletutoVOList[CurrentIndex];
    // Counts one more closing for the row on show, unless IsForce is 1. In this window only the
    // close button leads here; leaving through the go button does not count.
    if (row->IsForce != 1) row->AddTipsNum(1);
}

void IdletutoView::EffectShow() {
    EffectObj->SetActive(true);
    // The position set in the template is the end of the slide. A panel 400 wide resting at x 0 is
    // put at -400 first and moves back after the delay.
    const Vec3 home = EffectObj->LocalPosition();
    EffectObj->SetLocalPosition(home - Vec3(EffectObj->Size().x, 0, 0));
    Tween::MoveLocal(EffectObj, home, kSlideTime).SetDelay(kSlideDelay);
}

void IdletutoView::EffectHide() {
    // Measured from where the panel is now, so a second call would push it another full width to
    // the left.
    const Vec3 from = EffectObj->LocalPosition();
    Tween::MoveLocal(EffectObj, from - Vec3(EffectObj->Size().x, 0, 0), kSlideTime).SetDelay(kSlideDelay);
}

void IdletutoView::OnHide() {
    if (GetNode()->IsActive() && Enabled()) EffectHide();
}

void IdletutoView::SetLoadingPanel(bool show) { Show(LoadingPanel, show); }

} // namespace zen
