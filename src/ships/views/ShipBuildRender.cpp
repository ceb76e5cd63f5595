/*
 * Draws a shipyard's queue in two ways: place by place, and as one bar for the whole. Both parts
 * take the shipyard from the session, the queue from ShipyardService and the running job from
 * ProgressService, and redraw on the events of all three. A click on a place goes back to the
 * session, whose change event then updates the buttons. Each part runs its own repeated call to
 * move its bar, and cancels it before starting another.
 */
#include "ships/views/ShipBuildRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/ShipBuildSession.h"
#include "station/tables/BuildingLevelTables.h"
#include "tutorial/model/TutoSession.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

/// A place shows the progress of a change this long after the news of it, once the rest of the news has come.
constexpr float kSlotDelay = 0.15f;

Ptr<ShipBuildSession> Session() { return ShipBuildSession::Existing(); }

Ptr<TrainingInfo> QueueOf(int nShipyardInst) {
    return ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(nShipyardInst);
}

// The job is looked up by shipyard, so each place gets the same one; ShowProgress lets the first
// place alone display it.
Ptr<ProgressInfo> JobOf(int nShipyardInst) {
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, nShipyardInst);
}

} // namespace

// A place of the queue.

void ShipBuildRender::Describe(Type<ShipBuildRender>& type) {
    type.Field("m_pButtonPanel", &ShipBuildRender::m_pButtonPanel)
        .Field("m_pNullPanel", &ShipBuildRender::m_pNullPanel)
        .Field("m_pImage", &ShipBuildRender::m_pImage)
        .Field("m_pText", &ShipBuildRender::m_pText)
        .Field("m_pEffPanel", &ShipBuildRender::m_pEffPanel)
        .Field("m_pProgressPanel", &ShipBuildRender::m_pProgressPanel)
        .Field("m_pProgressSlider", &ShipBuildRender::m_pProgressSlider)
        .Field("m_pProgressText", &ShipBuildRender::m_pProgressText)
        .Field("m_pProgressPercentText", &ShipBuildRender::m_pProgressPercentText)
        .Handler("OnBtnClick", &ShipBuildRender::OnBtnClick);
}

void ShipBuildRender::OnStart() {
    // The place number is the node's position among its siblings, so their order in the parent
    // must match the queue, with nothing else in front.
    m_Index = GetNode()->SiblingIndex();
    Show(m_pProgressSlider, m_Index == 0);
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildRender::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBuildRender::OnProgressUpdate});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildRender::UpdateButton});
    Fill();
}

void ShipBuildRender::OnTrainingChange(const Ptr<TrainingInfo>& info) {
    // News of other shipyards is ignored. Until Fill has found a building in the session,
    // m_nShipyardInst is still 0.
    if (info && info->ship_yard_id == m_nShipyardInst) Fill();
}

void ShipBuildRender::Fill() {
    const auto session = Session();
    if (!session || !session->ShipyardBuilding()) return;
    m_nShipyardInst = session->ShipyardInst();
    Show(m_pEffPanel, false);
    const auto yard = session->ShipyardVO();
    // With Queue 3, indexes 0 to 2 are places of this shipyard and index 3 shows the null panel.
    if (!yard || m_Index >= yard->Queue) {
        Show(m_pButtonPanel, false);
        Show(m_pNullPanel, true);
        return;
    }
    Show(m_pButtonPanel, true);
    Show(m_pNullPanel, false);
    const auto queue = QueueOf(m_nShipyardInst);
    // The list holds design ids and can be shorter than the number of places. With two entries,
    // index 1 gets the second design and index 2 stays empty. A design that is not found also
    // looks like an empty place.
    m_pShipDesignVO = m_Index < queue->training_list.Count()
                          ? ShipDesignService::GetInstance()->GetDesignVOByInstID(queue->training_list[m_Index])
                          : nullptr;
    Show(m_pImage, bool(m_pShipDesignVO));
    if (m_pShipDesignVO) {
        TResources::LoadSprite(m_pImage, m_pShipDesignVO->iconStr(), "png");
        m_pText->SetText(m_pShipDesignVO->nameStr());
    } else {
        m_pText->SetText("");
    }
    m_pProgressInfo = JobOf(m_nShipyardInst);
    Reschedule(kSlotDelay, &ShipBuildRender::ShowProgress);
    UpdateButton();
}

void ShipBuildRender::OnProgressUpdate() {
    // Read before the new lookup overwrites the job: the effect is wanted when no job was known
    // until now, not when a running one is updated.
    m_bNeedShowEffect = !m_pProgressInfo;
    m_pProgressInfo = JobOf(m_nShipyardInst);
    Reschedule(kSlotDelay, &ShipBuildRender::ShowProgress);
}

void ShipBuildRender::ShowProgress() {
    CancelCall(&ShipBuildRender::UpdateProgress);
    const bool running = m_Index == 0 && m_pProgressInfo && m_pShipDesignVO;
    if (!running) {
        // The other places drop the job, while the first keeps it, so that the next update can
        // tell a new job from a running one.
        m_pProgressInfo = m_Index == 0 ? m_pProgressInfo : nullptr;
        Show(m_pProgressPanel, false);
        Show(m_pEffPanel, false);
        return;
    }
    if (m_bNeedShowEffect) {
        m_bNeedShowEffect = false;
        Show(m_pEffPanel, true);
    }
    Show(m_pProgressPanel, true);
    CallEvery(0, 1, &ShipBuildRender::UpdateProgress);
}

void ShipBuildRender::UpdateProgress() {
    // OnProgressUpdate may have set the job to null while the delayed ShowProgress, which stops
    // these calls, is still to come.
    if (!m_pProgressInfo) return;
    const float progress = ProgressUpdateManager::GetProgress(m_pProgressInfo);
    m_pProgressSlider->SetFillAmount(progress);
    m_pProgressText->SetText(ProgressUpdateManager::GetTimeString(m_pProgressInfo));
    m_pProgressPercentText->SetText(LM::GetPercentText(progress));
}

void ShipBuildRender::UpdateButton() {
    const auto session = Session();
    // The place number is compared rather than the design, because two places can hold the same
    // design and just the chosen one should lose its click.
    const bool selected = session && m_pShipDesignVO && session->SelectQueue() && session->QueueIndex() == m_Index;
    m_pButtonPanel->SetInteractable(!selected);
}

void ShipBuildRender::OnBtnClick() {
    if (m_pShipDesignVO) Session()->ChangeShipDesignVO(m_pShipDesignVO, m_Index);
}

// The whole queue.

void ShipBuildProgressPanel::Describe(Type<ShipBuildProgressPanel>& type) {
    type.Field("m_pPanel", &ShipBuildProgressPanel::m_pPanel)
        .Field("m_pProgressBar", &ShipBuildProgressPanel::m_pProgressBar)
        .Field("m_pProgressText", &ShipBuildProgressPanel::m_pProgressText)
        .Handler("OnAccBtnClick", &ShipBuildProgressPanel::OnAccBtnClick);
}

void ShipBuildProgressPanel::OnStart() {
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildProgressPanel::Refresh});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBuildProgressPanel::Refresh});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildProgressPanel::Refresh});
    Refresh();
}

void ShipBuildProgressPanel::Refresh() {
    // Cancelled first, so that repeated news leaves one Tick running at most, and none once the
    // panel is hidden.
    CancelCall(&ShipBuildProgressPanel::Tick);
    const auto session = Session();
    if (!session) return;
    m_uLeftTime = QueueOf(session->ShipyardInst())->left_time;
    m_pProgressInfo = JobOf(session->ShipyardInst());
    // The bar gives way while the session shows details.
    const bool shown = m_pProgressInfo && !session->ShowDetail();
    m_pPanel->SetActive(shown);
    if (shown) CallEvery(0, 1, &ShipBuildProgressPanel::Tick);
}

void ShipBuildProgressPanel::Tick() {
    if (!m_pProgressInfo) return;
    // The total is changed on a copy, because the job object comes from ProgressService and the
    // first place reads it too. With a job total of 60 and a queue time of 300, the bar here is
    // worked out with 300 and the first place still with 60.
    const auto whole = New<ProgressInfo>(*m_pProgressInfo);
    whole->totaltime = m_uLeftTime;
    m_pProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(whole));
    m_pProgressText->SetText(ProgressUpdateManager::GetTimeString(whole));
}

void ShipBuildProgressPanel::OnAccBtnClick() {
    const auto session = Session();
    if (!session || !m_pProgressInfo) return;
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name() +
                                                "/Panel_Progress/Button_Acc");
    // The job itself is handed over, not the copy with the queue's time that Tick makes.
    HandleProgressAccCommand().Excute(
        New<ProgressAccData>(session->ShipyardBuilding(), m_pProgressInfo, GetNode()->Root()));
}

} // namespace zen
