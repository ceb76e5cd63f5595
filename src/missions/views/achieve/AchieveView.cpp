#include "missions/views/achieve/AchieveView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/AchieveVO.h"
#include "platform/app/AppStatusManager.h"
#include "platform/social/SocialManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using namespace view_parts;

constexpr float kRefreshDelay = 0.085f;
constexpr int kRewardSlots = 4;
/// Counts above this show in the short form.
constexpr int kPlainCountLimit = 9999;

void SetState(const Ref<FadeGroup>& group, bool shown) {
    if (group) group->SetAlpha(shown ? 1.f : 0.f);
}

bool IsDailyRecord(const Ptr<AchieveVO>& row) { return row && row->achInfo && row->achInfo->type != 0; }

Ptr<AchieveService> Achievements() { return AchieveService::Existing(); }

} // namespace

void AchieveView::Describe(Type<AchieveView>& type) {
    type.Handler("OnShowButtonClick", &AchieveView::OnShowButtonClick).Handler("OnTab", &AchieveView::OnTab);
}

Ref<AchieveView> AchieveView::Create() { return Instantiate<AchieveView>(kTemplate); }

void AchieveView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    INGSVList = Part<SimpleVList>(root, "Panel/tabPanel/ingPanel/mask/list");
    DoneSVList = Part<SimpleVList>(root, "Panel/tabPanel/donePanel/mask/list");
    m_pShowButton = root->Find("Panel/tabPanel/Panel/Button_OpenUI");
    m_pShowBtnText = Part<Label>(root, "Panel/tabPanel/Panel/Button_OpenUI/Text");
    if (const auto service = Achievements()) {
        service->Listen(AchieveService::RSP_ACHIEVE_AWARD, {this, &AchieveView::OnAchieveAward});
        service->Listen(AchieveService::UPDATE_ACHIEVE_INFO, {this, &AchieveView::OnAchieveUpdate});
    }
}

void AchieveView::OnStart() {
    BaseCanvas::OnStart();
    Show(m_pShowButton, true);
    SetText(m_pShowBtnText, LM::GetText("com@ShowGoogleAchievementsUI"));
    SetText(Part<Label>(GetNode(), "ViewTopUI/Panel/NamePanel/Name/Text"), LM::GetText("com@Achieve"));
    if (const auto service = Achievements()) service->InitAchieveVOList();
    OnTab(0);
    Reschedule(kRefreshDelay, &AchieveView::refreshView);
}

void AchieveView::refreshView() {
    const auto service = Achievements();
    if (!service) return;
    if (INGSVList) INGSVList->SetDataProvider(service->getINGAchieveGroupVOList());
    if (DoneSVList) DoneSVList->SetDataProvider(service->DoneAchieveVOList);
    ShowEmpty();
    if (const auto button = m_pShowButton ? m_pShowButton->GetComponent<Button>() : nullptr) {
        const auto games = SocialManager::Existing();
        button->SetInteractable(games && games->IsConnected());
    }
}

void AchieveView::OnAchieveAward() {
    if (const auto service = Achievements(); service && DoneSVList)
        DoneSVList->SetDataProvider(service->DoneAchieveVOList);
    ShowEmpty();
}

void AchieveView::ShowEmpty() {
    Show(GetNode()->Find("Panel/tabPanel/donePanel/Empty"), !(DoneSVList && DoneSVList->hasData()));
}

void AchieveView::OnAchieveUpdate(const TEvent& event) {
    const Ptr<AchieveVO> row = event.Data().As<AchieveVO>();
    if (!row || !AchieveProxy::thisAchieveVOCanReceive(row)) return;
    if (const auto service = Achievements()) service->InitAchieveVOList();
    Reschedule(kRefreshDelay, &AchieveView::refreshView);
}

void AchieveView::OnShowButtonClick() {
    const auto games = SocialManager::Existing();
    if (!games) return;
    AppStatusManager::SetIgnoreOnce(true);
    games->ShowAchievementsUI();
}

void AchieveView::OnTab(int tab) {
    const Ref<Node> root = GetNode();
    Show(root->Find("Panel/tabPanel/ingPanel"), tab == 0);
    Show(root->Find("Panel/tabPanel/donePanel"), tab != 0);
    for (int i = 0; i < 2; ++i) {
        if (const auto button = Part<Button>(root, "Panel/Tabs/Tab_" + std::to_string(i)))
            button->SetInteractable(i != tab);
    }
}

void AchieveRender::Describe(Type<AchieveRender>& type) {
    type.Handler("OnReceiveRewardBtnClick", &AchieveRender::OnReceiveRewardBtnClick);
}

void AchieveRender::OnCreate() {
    const Ref<Node> root = GetNode();
    Icon = Part<Image>(root, "icon");
    TypeIcon = Part<Image>(root, "stateImg");
    NameText = Part<Label>(root, "Panel_1_1/nameText");
    DescText = Part<Label>(root, "Panel_1_1/stateText_2");
    DescTextReceived = Part<Label>(root, "Panel_1_1/stateText_1");
    NumText = Part<Label>(root, "Panel_1_1/Text");
    NumSlider = Part<Slider>(root, "Panel_1_1/Slider");
    awardSVList = Part<SimpleVList>(root, "Panel_2");
    if (const auto service = Achievements()) {
        service->Listen(AchieveService::RSP_ACHIEVE_AWARD, {this, &AchieveRender::OnAchieveAward});
        service->Listen(AchieveService::UPDATE_ACHIEVE_INFO, {this, &AchieveRender::OnAchieveUpdate});
    }
    if (const auto daily = DailyService::Existing())
        daily->Listen(DailyService::RSP_GET_DAILY_TASK_AWARD, {this, &AchieveRender::OnDailyTaskAward});
}

void AchieveRender::LookUpStates() {
    if (ObjING) return;
    const Ref<Node> root = GetNode();
    ObjING = Part<FadeGroup>(root, "Panel_1_2/Text_2");
    ObjReceived = Part<FadeGroup>(root, "Panel_1_2/Text_3");
    ObjComple = Part<FadeGroup>(root, "Panel_1_2/Text_1");
    ObjINGCover = root->Find("Image");
    ObjRenderBG = root->Find("bg_2");
    ObjRenderBGLight = root->Find("bg_1");
}

void AchieveRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) return DrawRow(row);
    if (m_pData.As<AchieveGroupVO>()) DrawGroup();
}

void AchieveRender::DrawGroup() {
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty()) return;
    const Ptr<AchieveVO>& head = group->menberList.First();
    const auto login = LoginService::GetInstance();
    if (login->LoginInfo() && login->Home()->db_achieve_info) {
        for (const Ptr<AchieveInfo>& record : login->Home()->db_achieve_info->achieve_list) {
            if (record->id == head->ID) {
                head->achInfo = record;
                break;
            }
        }
    }
    DrawRow(head);
}

void AchieveRender::DrawRow(const Ptr<AchieveVO>& row) {
    if (Icon) TResources::LoadSprite(Icon, row->IconStr(), "png");
    if (TypeIcon) TResources::LoadSprite(TypeIcon, row->TypeIconStr(), "png");
    SetText(NameText, row->title);
    SetText(DescText, row->content);
    SetText(DescTextReceived, row->content);
    const bool hasRecord = row->achInfo && row->achInfo->id != 0;
    const int num = hasRecord ? row->achInfo->num : 0;
    SetText(NumText, FormatGrouped(num) + " / " + FormatGrouped(row->param0));
    if (NumSlider) NumSlider->SetFraction(hasRecord && row->param0 > 0 ? float(double(num) / row->param0) : 0.f);
    List<Ptr<AwardVO>> slots;
    for (int i = 0; i < kRewardSlots; ++i) slots.Add(New<AwardVO>(Share(AwardInfo{.type = AwardType::AWARD_RES})));
    const List<Ptr<AwardVO>> awards = row->awardVOList();
    for (int i = 0; i < std::min(kRewardSlots, awards.Count()); ++i) slots[i] = awards[i];
    if (awardSVList) awardSVList->SetDataProvider(slots);
    setShow(row);
}

void AchieveRender::setShow(const Ptr<AchieveVO>& row) {
    LookUpStates();
    const bool received = row->isReceived();
    const bool claimable = !received && AchieveProxy::thisAchieveVOCanReceive(row);
    SetState(ObjING, !received && !claimable);
    SetState(ObjComple, claimable);
    SetState(ObjReceived, received);
    if (ObjComple) {
        if (const auto button = ObjComple->GetComponent<Button>()) button->SetInteractable(claimable);
        ObjComple->SetBlocksPointer(claimable);
    }
    Show(ObjINGCover, !received && !claimable);
    Show(ObjRenderBG, !claimable);
    Show(ObjRenderBGLight, claimable);
    for (const Ref<Label>& label : {DescText, NumText}) Show(label ? label->GetNode() : nullptr, !received);
    Show(NumSlider ? NumSlider->GetNode() : nullptr, !received);
    Show(DescTextReceived ? DescTextReceived->GetNode() : nullptr, received);
}

void AchieveRender::OnClickRender(const Vec3& /*position*/) {
    const Ptr<AchieveVO> row = m_pData.As<AchieveVO>();
    if (!row) return;
    SoundManager::PlaySound(&SoundManager::m_popup_positive_click);
    Log::Info("AchieveRender - {}", row->ID);
}

void AchieveRender::OnReceiveRewardBtnClick() {
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        if (!row->achInfo || row->achInfo->id == 0) return;
        if (row->achInfo->type != 0) {
            if (const auto daily = DailyService::Existing()) daily->ReqDailtTaskAward(row->achInfo);
        } else if (const auto service = Achievements()) {
            service->ReqAchieveAward(row->achInfo);
        }
        return;
    }
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty() || !group->menberList.First()->achInfo) return;
    if (const auto service = Achievements()) service->ReqAchieveAward(group->menberList.First()->achInfo);
    Preferences::SetInt("AchieveShowFlag", 1);
}

void AchieveRender::OnAchieveAward(const TEvent& event) {
    const int id = event.Data() ? event.Data().As<int>() : 0;
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        if (IsDailyRecord(row)) return;
        if (row->ID == id) GetNode()->Destroy();
        return;
    }
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty()) return;
    const Ptr<AchieveVO> head = group->menberList.First();
    if (IsDailyRecord(head) || head->ID != id) return;
    if (group->menberList.Count() == 1) {
        GetNode()->Destroy();
        return;
    }
    group->menberList.RemoveAt(0);
    DrawGroup();
}

void AchieveRender::OnAchieveUpdate(const TEvent& event) {
    const Ptr<AchieveVO> updated = event.Data().As<AchieveVO>();
    if (!updated) return;
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        if (updated->ID != row->ID) return;
        SetText(NumText, std::to_string(updated->achInfo->num) + " / " + std::to_string(updated->param0));
        if (NumSlider && updated->param0 > 0)
            NumSlider->SetFraction(float(double(updated->achInfo->num) / updated->param0));
        setShow(row);
        return;
    }
    // A chain of one level redraws too, rather than vanish while the service still lists it.
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (group && group->TypeID() == updated->TypeID) DrawGroup();
}

void AchieveRender::OnDailyTaskAward(const TEvent& event) {
    const Ptr<AchieveVO> row = m_pData.As<AchieveVO>();
    if (row && row->achInfo && event.Data() && row->achInfo->inst_id == event.Data().As<int>()) setShow(row);
}

void AchieveAwardRender::Describe(Type<AchieveAwardRender>& type) {
    type.Field("noAwardSprite", &AchieveAwardRender::noAwardSprite);
}

void AchieveAwardRender::OnCreate() {
    TypeIcon = Part<Image>(GetNode(), "icon/Image");
    NumText = Part<Label>(GetNode(), "Panel_2/Text");
}

void AchieveAwardRender::RefreshView() {
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) return;
    const Ref<Node> background = GetNode()->Find("icon/bg");
    if (award->AwardInfo->id == 0) {
        if (TypeIcon) TypeIcon->SetPicture(noAwardSprite);
        SetText(NumText, "");
        Show(background, false);
        return;
    }
    if (TypeIcon) TypeIcon->SetPicture(TResources::LoadSprite(award->Icon(), "png"));
    const int count = award->AwardInfo->param;
    SetText(NumText,
            count <= kPlainCountLimit ? std::to_string(count) : ResourceUtil::GetShortFormated(int64_t(count)));
    Show(background, true);
}

} // namespace zen
