/*
 * Draws one node of the research tree, which stands for a class and not for a fixed row.
 * RefreshView takes the level to show from ResearchService, sets the look of the node and of the
 * nodes linked to it, and passes on to RefreshJob. That method also runs alone on progress
 * updates, and for a running job it starts the repeated ShowJob. A click acts on what these
 * methods left behind: the job first, then a piece that can be combined, then the detail window.
 */
#include "station/research/views/ResearchRender.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "heroes/model/PieceService.h"
#include "heroes/views/PieceView.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/research/model/ResearchService.h"
#include "station/research/views/ResearchInfoView.h"
#include "station/research/views/ResearchView.h"
#include "station/tables/BuildingVO.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.15f;
// Both are positions in m_ProgressSprites, so the order of the pictures there matters.
constexpr int kHelpAsked = 0;
constexpr int kHelpPossible = 1;

/// Greys an object and everything below it that is drawn; a node that draws nothing ends the descent.
void Grey(const Ref<Node>& node, bool grey) {
    const auto widget = node->GetComponent<Widget>();
    if (!widget) return;
    widget->SetGrey(grey);
    for (const auto& child : node->Children()) Grey(child, grey);
}

} // namespace

void ResearchRender::Describe(Type<ResearchRender>& type) {
    type.Field("m_ProgressSprites", &ResearchRender::m_ProgressSprites)
        .Field("m_MaskPanel", &ResearchRender::m_MaskPanel)
        .Field("m_pAlertText", &ResearchRender::m_pAlertText)
        .Field("m_ProgressSlider", &ResearchRender::m_ProgressSlider)
        .Field("m_ProgressImage", &ResearchRender::m_ProgressImage)
        .Field("m_IconImage", &ResearchRender::m_IconImage)
        .Field("m_UpgradeEffect", &ResearchRender::m_UpgradeEffect)
        .Field("m_NameText", &ResearchRender::m_NameText)
        .Field("m_LevelText", &ResearchRender::m_LevelText)
        .Field("m_DescText", &ResearchRender::m_DescText)
        .Field("m_TimeText", &ResearchRender::m_TimeText)
        .Field("m_UpgradeImage", &ResearchRender::m_UpgradeImage)
        .Field("m_UnlockImage", &ResearchRender::m_UnlockImage)
        .Field("m_ProgressAnimator", &ResearchRender::m_ProgressAnimator);
}

void ResearchRender::OnCreate() {
    ARender::OnCreate();
    // SetHint reads the speed back to learn whether the hint is on, so it has to start at 0.
    m_ProgressAnimator->SetSpeed(0);
    ResearchService::GetInstance()->Listen(ResearchService::ON_RESEARCH_CHANGE, {this, &ResearchRender::RefreshView});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &ResearchRender::RefreshJob});
    // A change of pieces can remove a prerequisite or make one combinable, so it needs the full
    // refresh; a progress update needs only the job part.
    PieceService::GetInstance()->Listen(PieceService::PIECE_CHANGE, {this, &ResearchRender::RefreshView});
}

void ResearchRender::OnEnable() { Schedule(); }

void ResearchRender::OnSetData() { Schedule(); }

// Enabling the node and giving it data both end here and wait for the delay, while the service
// events refresh at once.
void ResearchRender::Schedule() { Reschedule(kRefreshDelay, &ResearchRender::RefreshView); }

void ResearchRender::RefreshView() {
    m_bInvalidate = false;
    const Ref<ResearchRenderPosDelegate> place = m_pData.As<ResearchRenderPosDelegate>();
    // An inactive node can skip the work, because OnEnable schedules a refresh when it comes back.
    if (!GetNode()->IsActive() || !place) return;
    const auto research = ResearchService::GetInstance();
    // Asked again on each refresh, since the class moves on to its next row when a level is
    // finished.
    m_ResearchVO = research->GetTopResearchVO(place->m_Class);
    if (!m_ResearchVO) return;
    const bool finished = research->IsResearchFinished(m_ResearchVO);
    TResources::LoadSprite(m_IconImage, m_ResearchVO->Icon(), "png");
    m_NameText->SetText(m_ResearchVO->ShortName);
    m_DescText->SetText(m_ResearchVO->Desc);

    if (finished && m_ResearchVO->Level >= m_ResearchVO->MaxLevel) {
        m_LevelText->SetLangID("com@Completed");
        m_LevelText->SetFontColor(FontColor::YELLOW);
        for (const auto& node : {m_UpgradeEffect, m_UpgradeImage, m_UnlockImage, m_MaskPanel}) node->SetActive(false);
        m_TimeText->SetText("");
        for (const auto& node : place->m_FinishedArrary) Grey(node, false);
        for (const auto& node : place->m_UnlockArrary) Grey(node, false);
        return RefreshJob();
    }

    // An unfinished row is the one still to be researched, so the level below it counts as done:
    // level 4 of 10 shows 3 out of 10.
    const int done = finished ? m_ResearchVO->Level : m_ResearchVO->Level - 1;
    m_LevelText->SetText(LM::GetSlashText(done, m_ResearchVO->MaxLevel));
    m_PieceVO = m_ResearchVO->FillPrePiece();
    const auto buildings = m_ResearchVO->FillPreBuilding();
    const auto researches = m_ResearchVO->FillPreResearch();
    std::string alert;
    // The reasons come in the same order as in ResearchInfoView::Blocker, but a busy queue is not
    // one of them here.
    if (m_PieceVO) {
        alert = LM::GetText("com@NeedPiece", m_PieceVO->name);
    } else if (!buildings.Empty()) {
        alert = LM::GetText("com@NeedBuilding", Names(buildings));
    } else if (!researches.Empty()) {
        alert = LM::GetText("com@NeedResearch", Names(researches));
    }
    const bool isMissing = m_PieceVO || !buildings.Empty() || !researches.Empty();
    m_CanCombine = false;
    if (!isMissing) {
        m_LevelText->SetFontColor(FontColor::GREEN);
        m_MaskPanel->SetActive(false);
        m_UpgradeEffect->SetActive(true);
        m_UpgradeImage->SetActive(true);
        m_UnlockImage->SetActive(false);
        m_TimeText->SetText(TimeUtil::GetTimeString(m_ResearchVO->GainCostTime()));
    } else {
        m_LevelText->SetFontColor(FontColor::RED);
        m_MaskPanel->SetActive(true);
        m_pAlertText->SetText(alert);
        m_UpgradeEffect->SetActive(false);
        m_UpgradeImage->SetActive(false);
        m_TimeText->SetText("");
        const auto pieces = PieceService::GetInstance();
        // Any piece of the list will do, not just the one that the alert names. If one can be
        // combined, the mask comes off again and the red level text gives way to a blue unlock
        // offer.
        m_CanCombine = m_ResearchVO->PrePiece.Any([&](int id) {
            const Ptr<PieceForShowVO> held = pieces->GetPieceForShowVOByID(id);
            return held && pieces->ThisPieceCanCombine(held->pieceInfo);
        });
        if (m_CanCombine) {
            m_MaskPanel->SetActive(false);
            m_LevelText->SetLangID("com@CanUnLock");
            m_LevelText->SetFontColor(FontColor::BLUE);
        }
        m_UnlockImage->SetActive(m_CanCombine);
    }
    // The first group stays grey until the last level is finished; the second loses its grey once
    // no prerequisite is missing.
    for (const auto& node : place->m_FinishedArrary) Grey(node, true);
    for (const auto& node : place->m_UnlockArrary) Grey(node, isMissing);
    // Has to come last: for a running job it hides the upgrade marks switched on above and takes
    // over the time text.
    RefreshJob();
}

void ResearchRender::RefreshJob() {
    // Ends the earlier repeated call first, so that updates do not pile up several of them and
    // none goes on after the job has gone.
    CancelCall(&ResearchRender::ShowJob);
    if (!GetNode()->IsActive() || !m_ResearchVO) return;
    // The search is by row id, so the slider shows only on the node whose current row is being
    // researched.
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::ReseacheProgress, m_ResearchVO->ID);
    m_ProgressSlider->SetActive(bool(m_ProgressInfo));
    if (!m_ProgressInfo) return;
    m_UpgradeImage->SetActive(false);
    m_UpgradeEffect->SetActive(false);
    m_ShowsHelp = !ProgressService::GetInstance()->HasSendHelp(m_ProgressInfo);
    m_ProgressImage->SetPicture(m_ProgressSprites.GetOr(m_ShowsHelp ? kHelpPossible : kHelpAsked));
    // While help can still be asked for, the request stands where the remaining time would be, and
    // ShowJob then moves only the fill.
    if (m_ShowsHelp) {
        m_TimeText->SetFontColor(FontColor::PURPLE);
        m_TimeText->SetLangID("com@needHelp");
    } else {
        m_TimeText->SetFontColor(FontColor::ORANGE);
    }
    SetHint(m_ShowsHelp);
    CallEvery(0, 1, &ResearchRender::ShowJob);
}

void ResearchRender::ShowJob() {
    if (!m_ProgressInfo) return;
    m_ProgressImage->SetFillAmount(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    if (!m_ShowsHelp) m_TimeText->SetText(ProgressUpdateManager::GetTimeString(m_ProgressInfo));
}

void ResearchRender::SetHint(bool on) {
    // Without this test, each progress update would start the running animation from the
    // beginning.
    if (on == (m_ProgressAnimator->Speed() > 0)) return;
    m_ProgressAnimator->SetSpeed(on ? 1 : 0);
    m_ProgressAnimator->Restart();
}

void ResearchRender::OnClickRender(const Vec3&) {
    if (m_ProgressInfo) {
        HandleProgressAccCommand().Excute(New<ProgressAccData>(m_ProgressInfo, GetNode()->Root()));
        return;
    }
    // A locked node whose pieces cannot be combined falls through to the detail window, where the
    // alert line gives the reason.
    if (m_PieceVO && m_CanCombine) {
        PieceView::Create(m_PieceVO->type)->SetPreView(GetNode()->Root(), true);
        return;
    }
    // A click before the first delayed refresh finds no row and does nothing.
    if (m_ResearchVO) ResearchInfoView::Create(m_ResearchVO);
}

} // namespace zen
