/*
 * Shows how an instance mission ended, in timed steps: a pause, then the panel with its effect,
 * then the content. The InitView overload chosen by the caller decides between failure and
 * success, and isShowSuccess remembers it. On success the award rows flash in turn, and if
 * something was unlocked, a click on the mask swaps the awards for the unlock list. The OK button
 * is held back until the last page is up, and both outcomes leave through it to the instance
 * scene.
 */
#include "pve/views/InstanceSettlementView.h"

#include "core/DataProviderUtil.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowItemDetailView.h"
#include "pve/scene/InstanceMission.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void InstanceSettlementView::Describe(Type<InstanceSettlementView>& type) {
    type.Field("failePanel", &InstanceSettlementView::failePanel)
        .Field("failTips", &InstanceSettlementView::failTips)
        .Field("successPanel", &InstanceSettlementView::successPanel)
        .Field("awardPanel", &InstanceSettlementView::awardPanel)
        .Field("awardList", &InstanceSettlementView::awardList)
        .Field("goonTips", &InstanceSettlementView::goonTips)
        .Field("unlockPanel", &InstanceSettlementView::unlockPanel)
        .Field("unlocklist", &InstanceSettlementView::unlocklist)
        .Field("okBtn", &InstanceSettlementView::okBtn)
        .Field("mask", &InstanceSettlementView::mask)
        .Field("failEffect", &InstanceSettlementView::failEffect)
        .Field("successEffect", &InstanceSettlementView::successEffect)
        .Handler("OnMaskClick", &InstanceSettlementView::OnMaskClick)
        .Handler("OnOkBtnClick", &InstanceSettlementView::OnOkBtnClick)
        .Handler("ShowFaileContent", &InstanceSettlementView::ShowFaileContent)
        .Handler("ShowSuccessContent", &InstanceSettlementView::ShowSuccessContent);
}

Ref<InstanceSettlementView> InstanceSettlementView::Creat() {
    // Popups are destroyed before the new view exists, so the command cannot take this view with
    // them.
    DestroyAllPopupViewsCommand().Excute();
    return Instantiate<InstanceSettlementView>(kTemplate);
}

void InstanceSettlementView::OnCreate() { BaseCanvas::OnCreate(); }

void InstanceSettlementView::InitView() {
    isShowSuccess = false;
    StartTask(DelayShowFail());
}

void InstanceSettlementView::InitView(const List<Ptr<AwardVO>>& awards, const Ptr<List<std::string>>& unlocks) {
    // Both lists are stored before the task starts, because ShowSuccessContent reads them only
    // after the delays. The unlocks may be null or empty, which leaves the awards as the last
    // page.
    awardData = awards;
    unLockData = unlocks;
    isShowSuccess = true;
    StartTask(DelayShowAward());
}

Task InstanceSettlementView::DelayShowFail() {
    co_await Wait::Seconds(kPanelDelay);
    ShowFailePanel();
}

void InstanceSettlementView::ShowFailePanel() {
    successPanel->SetActive(false);
    failePanel->SetActive(true);
    failEffect->SetActive(true);
    // The effect plays alone first; the tips and the OK button follow after this delay.
    CallLater(kFailContentDelay, &InstanceSettlementView::ShowFaileContent);
}

void InstanceSettlementView::ShowFaileContent() {
    failTips->SetActive(true);
    okBtn->SetActive(true);
}

Task InstanceSettlementView::DelayShowAward() {
    co_await Wait::Seconds(kPanelDelay);
    ShowSuccessPanel();
}

void InstanceSettlementView::ShowSuccessPanel() {
    failePanel->SetActive(false);
    successPanel->SetActive(true);
    successEffect->SetActive(true);
    CallLater(kSuccessContentDelay, &InstanceSettlementView::ShowSuccessContent);
}

void InstanceSettlementView::ShowSuccessContent() {
    awardList->SetDataProvider(Share(DataProviderUtil::GetDataProvier(awardData)));
    if (unLockData) unlocklist->SetDataProvider(Share(DataProviderUtil::GetDataProvier(*unLockData)));
    awardPanel->SetActive(true);
    // The flash needs the rows that the list builds from the data set above, so it waits in a task
    // of its own.
    StartTask(DelayShowAwardEffct());
}

Task InstanceSettlementView::DelayShowAwardEffct() {
    while (!awardList->hasDoneRefresh()) co_await Wait::NextFrame();
    // The flashes are appended to one sequence and therefore run one after another: three rows
    // with a light take six times kFlashHalf. A row without an "Effct" image adds nothing.
    const Tween flash = Tween::Sequence(this);
    for (const Ref<ARender>& row : awardList->Rows()) {
        const Ref<Node> light = row->GetNode()->Find("Effct");
        const auto image = light ? light->GetComponent<Image>() : Ref<Image>();
        if (!image) continue;
        // Changes the alpha alone and keeps the light's colour. The image is captured by value, as
        // the tween calls this after the loop has moved on.
        const auto alpha = [image](float a) {
            Color color = image->GetColor();
            color.a = a;
            image->SetColor(color);
        };
        flash.Append(Tween::To(image, 0.0f, 0.5f, kFlashHalf, alpha).SetEase(Ease::InCubic));
        flash.Append(Tween::To(image, 0.5f, 0.0f, kFlashHalf, alpha).SetEase(Ease::InCubic));
    }
    // The mask becomes active when the last flash ends, while the two lines below take effect as
    // soon as the sequence is built.
    flash.OnComplete({this, [this] { mask->SetActive(true); }});
    // Exactly one of the two appears: the hint to go on when an unlock page follows, otherwise the
    // OK button.
    goonTips->SetActive(HasUnlocks());
    okBtn->SetActive(!HasUnlocks());
}

void InstanceSettlementView::OnMaskClick() {
    // The page turns once, and only after a success that unlocked something; isShowUnlock stops
    // later clicks.
    if (!isShowSuccess || isShowUnlock || !HasUnlocks()) return;
    isShowUnlock = true;
    awardPanel->SetActive(false);
    unlockPanel->SetActive(true);
    okBtn->SetActive(true);
}

void InstanceSettlementView::OnOkBtnClick() { InstanceMission::LoadScene(); }

void InstanceSettlementAwardRender::OnSetData() {
    AwardRender::OnSetData();
    if (!Award()) return;
    // The "Image" child is optional; where it exists, it takes the colour of the award's quality.
    if (const Ref<Node> ground = GetNode()->Find("Image")) {
        if (const auto image = ground->GetComponent<Image>())
            image->SetColor(SourceConfig::GetItemColorByRank(Award()->Quality()));
    }
}

void InstanceSettlementAwardRender::OnClickRender(const Vec3&) {
    if (Award()) ShowItemView::Creat()->InitView(Award());
}

void InstanceSettlementUnlockRender::Describe(Type<InstanceSettlementUnlockRender>& type) {
    type.Field("m_Text", &InstanceSettlementUnlockRender::m_Text);
}

void InstanceSettlementUnlockRender::OnCreate() { ARender::OnCreate(); }

void InstanceSettlementUnlockRender::RefreshView() {
    // Data that is not a string gives an empty text.
    m_Text->SetText(m_pData.Is<std::string>() ? m_pData.As<std::string>() : std::string());
    const auto group = GetNode()->GetComponent<FadeGroup>();
    if (!group) return;
    // Hidden at once, or the row would be visible while it waits for its turn.
    group->SetAlpha(0);
    // Rows appear one by one: the first starts without delay, and the row at sibling index 3 waits
    // three times kFade, just when the one before it is done.
    Tween::Fade(group, 1, kFade).SetEase(Ease::Linear).SetDelay(kFade * float(GetNode()->SiblingIndex()));
}

} // namespace zen
