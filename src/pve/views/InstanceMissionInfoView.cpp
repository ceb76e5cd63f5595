/*
 * Fills the mission panel from a configuration row and keeps the stage in step with it. Create and
 * UpdateView only store the row; the labels, awards and arrows are filled by RefreshView, which
 * OnUpdate runs once whenever m_Invalidate is set. OnStart fades the panel in and has the stage
 * load the mission, and OnBackBtnClick hides the stage's object before the view goes. The server
 * record fetched during a refresh decides whether entering the galaxy first asks for a reset.
 */
#include "pve/views/InstanceMissionInfoView.h"

#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/InstanceMissionStage.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

// Value of PveMission::status for a failed mission.
constexpr int kFailed = 2;

} // namespace

void InstanceMissionInfoView::Describe(Type<InstanceMissionInfoView>& type) {
    type.Field("m_PanelCanvasGroup", &InstanceMissionInfoView::m_PanelCanvasGroup)
        .Field("m_TitleText", &InstanceMissionInfoView::m_TitleText)
        .Field("m_ChapterText", &InstanceMissionInfoView::m_ChapterText)
        .Field("m_SubTitleText", &InstanceMissionInfoView::m_SubTitleText)
        .Field("m_DescText", &InstanceMissionInfoView::m_DescText)
        .Field("m_AwardPanel", &InstanceMissionInfoView::m_AwardPanel)
        .Field("m_AwardSimpleVList", &InstanceMissionInfoView::m_AwardSimpleVList)
        .Field("m_PreviousButton", &InstanceMissionInfoView::m_PreviousButton)
        .Field("m_NextButton", &InstanceMissionInfoView::m_NextButton)
        .Handler("OnBackBtnClick", &InstanceMissionInfoView::OnBackBtnClick)
        .Handler("OnPreviousBtnClick", &InstanceMissionInfoView::OnPreviousBtnClick)
        .Handler("OnNextBtnClick", &InstanceMissionInfoView::OnNextBtnClick)
        .Handler("OnEnterBtnClick", &InstanceMissionInfoView::OnEnterBtnClick);
}

Ref<InstanceMissionInfoView> InstanceMissionInfoView::Create(const Ptr<InstanceMissionVO>& row) {
    const Ref<InstanceMissionInfoView> view = Instantiate<InstanceMissionInfoView>(kTemplate);
    view->m_InstanceMissionVO = row;
    // Nothing is filled here: the flag leaves that to the first OnUpdate, when the row is in
    // place.
    view->m_Invalidate = true;
    return view;
}

void InstanceMissionInfoView::OnCreate() {
    g_Instance = this;
    BaseCanvas::OnCreate();
}

void InstanceMissionInfoView::OnStart() {
    BaseCanvas::OnStart();
    m_PanelCanvasGroup->SetAlpha(0);
    Tween::Fade(m_PanelCanvasGroup, 1, kFadeTime);
    // Without a stage the panel still fades in and shows its texts; just the camera object and the
    // arrows are missing.
    if (!InstanceMissionStage::HasInstance()) return;
    const Ref<InstanceMissionStage> stage = InstanceMissionStage::GetInstance();
    if (m_InstanceMissionVO) stage->LoadMission(m_InstanceMissionVO->ID);
    stage->ShowObject();
}

void InstanceMissionInfoView::OnUpdate() {
    BaseCanvas::OnUpdate();
    if (m_Invalidate) RefreshView();
}

void InstanceMissionInfoView::OnDestroy() {
    // The comparison keeps an older view from clearing the registration of a newer one that has
    // already taken its place.
    if (g_Instance == Ref<InstanceMissionInfoView>(this)) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void InstanceMissionInfoView::RefreshView() {
    // Cleared before anything else, so that a refresh runs once per request, even when it ends by
    // closing the view for want of a row.
    m_Invalidate = false;
    if (!m_InstanceMissionVO) return OnBackBtnClick();
    const InstanceMissionVO& row = *m_InstanceMissionVO;
    m_TitleText->SetText(row.ChapterTittle);
    m_ChapterText->SetText(LM::GetText("com@chapter_" + std::to_string(row.Chapter)));
    m_SubTitleText->SetText(row.Title);
    m_DescText->SetText(row.Content2);
    view_parts::Show(m_AwardPanel, !row.AwardList.Empty());
    if (!row.AwardList.Empty())
        m_AwardSimpleVList->SetDataProvider(Share(DataProviderUtil::GetDataProvier(row.AwardList)));
    // Kept for OnEnterBtnClick, which needs the mission's status. It may be empty, and entering
    // then skips the reset.
    m_PveMission = InstanceMissionService::GetInstance()->GetPveMission(row.Instance, row.ID);
    // Arrows make sense from two objects on; with one object, or no stage, both are hidden.
    const bool browse =
        InstanceMissionStage::HasInstance() && InstanceMissionStage::GetInstance()->MissionObjectCount() > 1;
    view_parts::Show(m_PreviousButton, browse);
    view_parts::Show(m_NextButton, browse);
}

void InstanceMissionInfoView::UpdateView(const Ptr<InstanceMissionVO>& row) {
    // The row changes at once, but the labels and m_PveMission follow when the fade-out completes,
    // so the old text does not switch while visible. With kFadeTime at 0.3 the whole exchange
    // takes about 0.6 seconds.
    m_InstanceMissionVO = row;
    Tween::Fade(m_PanelCanvasGroup, 0, kFadeTime).OnComplete({this, [this] {
                                                                  m_Invalidate = true;
                                                                  Tween::Fade(m_PanelCanvasGroup, 1, kFadeTime);
                                                              }});
}

void InstanceMissionInfoView::OnBackBtnClick() {
    if (InstanceMissionStage::HasInstance()) InstanceMissionStage::GetInstance()->HideObject();
    Destroy();
}

void InstanceMissionInfoView::OnPreviousBtnClick() {
    // The view does not change its own row here; the stage picks the mission, and UpdateView is
    // the way to bring another row in.
    if (InstanceMissionStage::HasInstance()) InstanceMissionStage::GetInstance()->LoadPreviousMission();
}

void InstanceMissionInfoView::OnNextBtnClick() {
    if (InstanceMissionStage::HasInstance()) InstanceMissionStage::GetInstance()->LoadNextMission();
}

void InstanceMissionInfoView::OnEnterBtnClick() {
    // A failed mission is reset before its galaxy is entered. The request is sent without waiting
    // for an answer here.
    if (m_PveMission && m_PveMission->status == kFailed)
        InstanceMissionService::GetInstance()->ReqPveMissionReset(m_PveMission->mission_id);
    if (m_InstanceMissionVO) InstanceMission::EnterGalaxy(m_InstanceMissionVO->GalaxyInst);
}

} // namespace zen
