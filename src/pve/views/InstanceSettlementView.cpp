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
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceSettlementView::Describe(Type<InstanceSettlementView>& type) {
    type.Handler("OnMaskClick", &InstanceSettlementView::OnMaskClick)
        .Handler("OnOkBtnClick", &InstanceSettlementView::OnOkBtnClick)
        .Handler("ShowFaileContent", &InstanceSettlementView::ShowFaileContent)
        .Handler("ShowSuccessContent", &InstanceSettlementView::ShowSuccessContent);
}

Ref<InstanceSettlementView> InstanceSettlementView::Creat() {
    DestroyAllPopupViewsCommand().Excute();
    return Instantiate<InstanceSettlementView>(kTemplate);
}

void InstanceSettlementView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    failePanel = root->Find("panel/failpanel");
    failTips = root->Find("panel/failpanel/tittlepanel/tipslb");
    successPanel = root->Find("panel/successpanel");
    awardPanel = root->Find("panel/successpanel/awardPanel");
    awardList = view_parts::Part<SimpleVList>(root, "panel/successpanel/awardPanel/contentpanel");
    goonTips = root->Find("panel/successpanel/awardPanel/tipslb");
    unlockPanel = root->Find("panel/successpanel/unlockpanel");
    unlocklist = view_parts::Part<SimpleVList>(root, "panel/successpanel/unlockpanel/contentpanel");
    okBtn = root->Find("panel/okbtn");
    mask = root->Find("mask");
}

void InstanceSettlementView::InitView() {
    isShowSuccess = false;
    StartTask(DelayShowFail());
}

void InstanceSettlementView::InitView(const List<Ptr<AwardVO>>& awards, const Ptr<List<std::string>>& unlocks) {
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
    view_parts::Show(successPanel, false);
    view_parts::Show(failePanel, true);
    if (failePanel) view_parts::Show(failePanel->Find("tittlepanel/Effct"), true);
    CallLater(kFailContentDelay, &InstanceSettlementView::ShowFaileContent);
}

void InstanceSettlementView::ShowFaileContent() {
    view_parts::Show(failTips, true);
    view_parts::Show(okBtn, true);
}

Task InstanceSettlementView::DelayShowAward() {
    co_await Wait::Seconds(kPanelDelay);
    ShowSuccessPanel();
}

void InstanceSettlementView::ShowSuccessPanel() {
    view_parts::Show(failePanel, false);
    view_parts::Show(successPanel, true);
    if (successPanel) view_parts::Show(successPanel->Find("tittlepanel/Effct"), true);
    CallLater(kSuccessContentDelay, &InstanceSettlementView::ShowSuccessContent);
}

void InstanceSettlementView::ShowSuccessContent() {
    if (awardList) awardList->SetDataProvider(Share(DataProviderUtil::GetDataProvier(awardData)));
    if (unlocklist && unLockData) unlocklist->SetDataProvider(Share(DataProviderUtil::GetDataProvier(*unLockData)));
    view_parts::Show(awardPanel, true);
    StartTask(DelayShowAwardEffct());
}

Task InstanceSettlementView::DelayShowAwardEffct() {
    while (awardList && !awardList->hasDoneRefresh()) co_await Wait::NextFrame();
    const Tween flash = Tween::Sequence(this);
    if (awardList) {
        for (const Ref<ARender>& row : awardList->Rows()) {
            const Ref<Node> light = row->GetNode()->Find("Effct");
            const auto image = light ? light->GetComponent<Image>() : Ref<Image>();
            if (!image) continue;
            const auto alpha = [image](float a) {
                Color color = image->GetColor();
                color.a = a;
                image->SetColor(color);
            };
            flash.Append(Tween::To(image, 0.0f, 0.5f, kFlashHalf, alpha).SetEase(Ease::InCubic));
            flash.Append(Tween::To(image, 0.5f, 0.0f, kFlashHalf, alpha).SetEase(Ease::InCubic));
        }
    }
    flash.OnComplete({this, [this] { view_parts::Show(mask, true); }});
    view_parts::Show(goonTips, HasUnlocks());
    view_parts::Show(okBtn, !HasUnlocks());
}

void InstanceSettlementView::OnMaskClick() {
    if (!isShowSuccess || isShowUnlock || !HasUnlocks()) return;
    isShowUnlock = true;
    view_parts::Show(awardPanel, false);
    view_parts::Show(unlockPanel, true);
    view_parts::Show(okBtn, true);
}

void InstanceSettlementView::OnOkBtnClick() { InstanceMission::LoadScene(); }

void InstanceSettlementAwardRender::OnSetData() {
    AwardRender::OnSetData();
    if (!Award()) return;
    if (const Ref<Node> ground = GetNode()->Find("Image")) {
        if (const auto image = ground->GetComponent<Image>())
            image->SetColor(SourceConfig::GetItemColorByRank(Award()->Quality()));
    }
}

void InstanceSettlementAwardRender::OnClickRender(const Vec3&) {
    if (Award()) ShowItemView::Creat()->InitView(Award());
}

void InstanceSettlementUnlockRender::OnCreate() {
    ARender::OnCreate();
    m_Text = view_parts::Part<Label>(GetNode(), "Text");
}

void InstanceSettlementUnlockRender::RefreshView() {
    if (m_Text) m_Text->SetText(m_pData.Is<std::string>() ? m_pData.As<std::string>() : std::string());
    const auto group = GetNode()->GetComponent<FadeGroup>();
    if (!group) return;
    group->SetAlpha(0);
    Tween::Fade(group, 1, kFade).SetEase(Ease::Linear).SetDelay(kFade * float(GetNode()->SiblingIndex()));
}

} // namespace zen
