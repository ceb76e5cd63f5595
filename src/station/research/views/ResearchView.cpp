/*
 * Drives the research screen: one scroll view that shows a tree per tab, a panel for the running
 * job, and placeholders that fill the trees with nodes. A type button hands its click to the
 * shared SimpleTab, whose change event comes back to the view, which swaps the tree, and to the
 * buttons, which recolour their text. The job is fetched when the view starts and on each progress
 * event, and a repeating call redraws it in between from the held record. Research types count
 * from 1 and tab indexes from 0, hence the conversions by one.
 */
#include "station/research/views/ResearchView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "login/LoginService.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/tables/ResearchTypeConfProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/ARender.h"
#include "ui/text/TText.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr float kScrollTime = 0.6f;
constexpr float kScrollDelay = 0.125f;

// The job carries the id of its research row as text. Text that does not start with a number
// becomes 0, and callers must expect a null row when the id is not found.
Ptr<ResearchVO> RowOfJob(const ProgressInfo& job) {
    return ResearchConfProxy::GetInstance()->FindDataVO(std::atoi(job.param.c_str()));
}

} // namespace

void ResearchView::Describe(Type<ResearchView>& type) {
    type.Field("m_pContentArrary", &ResearchView::m_pContentArrary)
        .Field("m_pSimpleTab", &ResearchView::m_pSimpleTab)
        .Field("m_pProgressPanel", &ResearchView::m_pProgressPanel)
        .Field("m_pProgressIconImage", &ResearchView::m_pProgressIconImage)
        .Field("m_pProgressNameText", &ResearchView::m_pProgressNameText)
        .Field("m_pProgressLevelText", &ResearchView::m_pProgressLevelText)
        .Field("m_pProgressBar", &ResearchView::m_pProgressBar)
        .Field("m_pProgressTimeText", &ResearchView::m_pProgressTimeText)
        .Field("m_pAccButton", &ResearchView::m_pAccButton)
        .Field("m_pHelpButton", &ResearchView::m_pHelpButton)
        .Field("m_pScrollRect", &ResearchView::m_pScrollRect)
        .Handler("OnAccBtnClick", &ResearchView::OnAccBtnClick)
        .Handler("OnIconClick", &ResearchView::OnIconClick);
}

Ref<ResearchView> ResearchView::Create(int nType) {
    const auto view = Instantiate<ResearchView>(kTemplate);
    view->m_nType = nType;
    return view;
}

void ResearchView::OnCreate() {
    BaseCanvas::OnCreate();
    // Registered before OnStart picks a tab, so a change event raised by that pick reaches
    // OnTabChange.
    m_pSimpleTab->OnTabChangeEvent.Add({this, &ResearchView::OnTabChange});
    HelpSystemManager::Announce(16);
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &ResearchView::RefreshProgress});
}

void ResearchView::OnStart() {
    BaseCanvas::OnStart();
    // Type 3 selects index 2. With 0 the selection is left alone, since 0 - 1 would be no valid
    // index.
    if (m_nType != 0) m_pSimpleTab->SetSelectedIndex(m_nType - 1);
    RefreshProgress();
}

void ResearchView::OnDestroy() {
    // Pairs with the Announce in OnCreate, so both must stay in step.
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

// All trees share one scroll view, so each panel goes back to its origin and the velocity is
// cleared; otherwise the new tree would open at an old offset or drift on with the last fling. An
// index without a panel leaves the content as it was.
void ResearchView::OnTabChange(int nIndex) {
    for (const Ref<Node>& panel : m_pContentArrary) panel->SetAnchoredPosition({0, 0});
    m_pScrollRect->SetVelocity({0, 0});
    if (const Ref<Node> panel = m_pContentArrary.GetOr(nIndex)) m_pScrollRect->SetContent(panel);
}

void ResearchView::RefreshProgress() {
    // Stops the running redraw before anything else, so repeated progress events do not stack up
    // timers and none keeps running once the job is gone.
    CancelCall(&ResearchView::ShowProgress);
    m_pProgressInfo = ResearchService::GetInstance()->ResearchProgressInfo();
    const Ptr<ResearchVO> row = m_pProgressInfo ? RowOfJob(*m_pProgressInfo) : nullptr;
    // The panel hides both when no job runs and when the job's id has no row.
    m_pProgressPanel->SetActive(bool(row));
    if (!row) return;
    TResources::LoadSprite(m_pProgressIconImage, row->Icon(), "png");
    m_pProgressNameText->SetText(row->ShortName);
    m_pProgressLevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(row->Level)));
    // One of the two buttons shows at a time: help until it has been asked for, then acceleration.
    const bool hasAsked = ProgressService::GetInstance()->HasSendHelp(m_pProgressInfo);
    m_pAccButton->GetNode()->SetActive(hasAsked);
    m_pHelpButton->GetNode()->SetActive(!hasAsked);
    CallEvery(0, 1, &ResearchView::ShowProgress);
}

// Works from the job held since the last RefreshProgress, so a redraw needs no new fetch; the bar
// and the time are both worked out from that same record.
void ResearchView::ShowProgress() {
    if (!m_pProgressInfo) return;
    m_pProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(m_pProgressInfo));
    m_pProgressTimeText->SetText(TimeUtil::GetTimeString(ProgressUpdateManager::GetLeftTime(m_pProgressInfo)));
}

void ResearchView::OnAccBtnClick() {
    if (m_pProgressInfo) HandleProgressAccCommand().Excute(New<ProgressAccData>(m_pProgressInfo, GetNode()));
}

void ResearchView::OnIconClick() {
    // A click during a running scroll is dropped, so two tweens do not pull the same panel.
    if (!m_pProgressInfo || m_pTweener.IsActive()) return;
    const Ptr<ResearchVO> row = RowOfJob(*m_pProgressInfo);
    if (!row) return;
    // Switching comes before the scroll, because OnTabChange moves the panels back to 0 and would
    // undo a scroll already set up. For a job of type 2 with tab 0 open, 0 + 1 differs from 2, so
    // index 1 is selected and panel 1 is searched.
    if (row->Type != m_pSimpleTab->SelectedIndex() + 1) m_pSimpleTab->SetSelectedIndex(row->Type - 1);
    const Ref<Node> panel = m_pContentArrary.GetOr(row->Type - 1);
    if (!panel) return;
    // Placeholders switch themselves off in OnEnable, so a search of active nodes alone would miss
    // them.
    for (const auto& place : panel->GetComponentsInChildren<ResearchRenderPosDelegate>(Search::All)) {
        if (place->m_Class != row->Class) continue;
        const Ref<Node> node = place->GetNode();
        // Moves the panel so that the node ends 1.5 of its own widths from the panel's former
        // origin. A node 200 wide at x 900 gives 300 - 900 = -600, and 900 - 600 puts it at 300.
        const float x = 1.5f * node->Size().x - node->LocalPosition().x;
        m_pTweener = Tween::MoveAnchored(panel, {x, 0}, kScrollTime).SetEase(Ease::InOutQuad).SetDelay(kScrollDelay);
        return;
    }
}

void ResearchTypeButton::Describe(Type<ResearchTypeButton>& type) {
    type.Field("m_Type", &ResearchTypeButton::m_Type).Field("m_DisableSprite", &ResearchTypeButton::m_DisableSprite);
}

// The node needs a Button and a child "Text" with a TText; the tab parent and the Image may be
// absent and are checked wherever they are used.
void ResearchTypeButton::OnStart() {
    m_SimpleTab = GetComponentInParent<SimpleTab>();
    m_Button = GetComponent<Button>();
    m_Text = GetNode()->Find("Text")->GetComponent<TText>();
    // Must be read before Refresh, which may put the locked picture in its place; that one would
    // then be taken for the normal look.
    if (const auto image = GetComponent<Image>()) m_DefaultSprite = image->GetPicture();
    m_Button->onClick.Add({this, &ResearchTypeButton::OnClick});
    if (m_SimpleTab) m_SimpleTab->OnTabChangeEvent.Add({this, &ResearchTypeButton::OnTabChange});
    BuildingService::GetInstance()->Listen(BuildingService::ON_BASE_LEVEL_UPDATE, {this, &ResearchTypeButton::Refresh});
    Refresh();
}

// Sorts the station level into three bands. With ShowLevel 2 and UnlockLevel 4, level 1 hides the
// tab, levels 2 and 3 show it grey and disabled, and 4 opens it. It also runs on each base level
// update, so a tab can appear or open while the view is up.
void ResearchTypeButton::Refresh() {
    const auto login = LoginService::Existing();
    // Without a logged-in player, level 3 stands in.
    const int level = login && login->IsLogined() ? login->BaseInfo()->level : 3;
    const auto row = ResearchTypeConfProxy::GetInstance()->GetDataVOByID(m_Type);
    m_Text->SetText(row->Name);
    GetNode()->SetActive(level >= row->ShowLevel);
    const auto image = GetComponent<Image>();
    if (level < row->UnlockLevel) {
        m_Button->SetEnabled(false);
        if (image && m_DisableSprite) image->SetPicture(m_DisableSprite);
        m_Text->SetFontColor(FontColor::GRAY);
        return;
    }
    if (image && m_DefaultSprite) image->SetPicture(m_DefaultSprite);
    m_Button->SetEnabled(true);
}

void ResearchTypeButton::OnTabChange(int nIndex) {
    // A locked tab keeps the grey that Refresh gave it.
    if (!m_Button->Enabled()) return;
    // The button of type 2 turns black when index 1 is selected and white for other indexes.
    m_Text->SetFontColor(m_Type == nIndex + 1 ? FontColor::BLACK : FontColor::WHITE);
}

void ResearchTypeButton::OnClick() {
    if (m_SimpleTab) m_SimpleTab->OnBtnClick(m_Type - 1);
}

void ResearchRenderPosDelegate::Describe(Type<ResearchRenderPosDelegate>& type) {
    type.Field("m_Class", &ResearchRenderPosDelegate::m_Class)
        .Field("m_ResearchRender", &ResearchRenderPosDelegate::m_ResearchRender)
        .Field("m_FinishedArrary", &ResearchRenderPosDelegate::m_FinishedArrary)
        .Field("m_UnlockArrary", &ResearchRenderPosDelegate::m_UnlockArrary);
    type.Optional({"m_FinishedArrary"});
}

// Puts a node beside the placeholder, under the same parent, then switches the placeholder off.
// Since it is inactive from then on, showing the tab again does not make a second node. A class of
// 0 is logged and gets no node.
void ResearchRenderPosDelegate::OnEnable() {
    if (m_Class == 0) {
        Log::Error("ResearchRenderPosDelegate - Class is zero!");
    } else if (m_ResearchRender) {
        const Ref<Node> place = GetNode();
        const Ref<Node> node = m_ResearchRender->Instantiate(place->Parent());
        node->SetLocalRotation(place->LocalRotation());
        node->SetLocalScale(place->LocalScale());
        // Anchors and pivot come before position and size, because anchored position and size
        // delta are measured against them.
        node->SetAnchors(place->AnchorMin(), place->AnchorMax());
        node->SetPivot(place->Pivot());
        node->SetAnchoredPosition(place->AnchoredPosition());
        node->SetSizeDelta(place->SizeDelta());
        // The node is given the placeholder itself, from which it can read the class and both
        // connector lists. This comes last, when the node already has its place.
        node->GetComponent<ARender>()->SetData(Ref<ResearchRenderPosDelegate>(this));
    }
    GetNode()->SetActive(false);
}

} // namespace zen
