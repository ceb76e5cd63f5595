/*
 * Shows the summed training time of the shipyards, or an idle panel, and opens the batch windows.
 * Data comes in through UpdateBuilding or the two listeners, which store it and raise
 * m_Invalidate. OnUpdate turns that flag into a delayed RefreshView, provided m_Active is set, and
 * RefreshView adds up the time and starts Tick. Tick counts down and raises the flag again at
 * zero, which closes the circle. The alert at the end is offered to players without the card and
 * remembers a refusal in the preferences.
 */
#include "ships/views/ShipBatchBuildPanel.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/ShipBatchBuildSpeedUpView.h"
#include "ships/views/ShipBatchBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "store/model/MonthCardService.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "store/views/ProductInitView.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.15f;

/// Whether the player holds the card that the parameter names: 1 the month card, 2 the lifetime card, 3 platinum.
bool HoldsBatchCard() {
    const auto cards = MonthCardService::Existing();
    if (!cards) return false;
    switch (ParamConfProxy::GetInstance()->GetParam<int>("buildship_keyboard")) {
    case 1: return cards->isInMonthCard();
    case 2: return cards->isInLifeCard();
    case 3: return cards->isInPlatinumCard();
    default: return false;
    }
}

// A training job carries the inst of its shipyard as text in param; text that is no number gives
// 0.
int ShipyardOf(const ProgressInfo& job) { return ParseInt(job.param).value_or(0); }

} // namespace

void ShipBatchBuildPanel::Describe(Type<ShipBatchBuildPanel>& type) {
    type.Field("m_EmptyPanel", &ShipBatchBuildPanel::m_EmptyPanel)
        .Field("m_BuildPanel", &ShipBatchBuildPanel::m_BuildPanel)
        .Field("m_TimeText", &ShipBatchBuildPanel::m_TimeText)
        .Handler("OnBuildBtnClick", &ShipBatchBuildPanel::OnBuildBtnClick)
        .Handler("OnAccBtnClick", &ShipBatchBuildPanel::OnAccBtnClick);
}

void ShipBatchBuildPanel::OnCreate() {
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBatchBuildPanel::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBatchBuildPanel::OnProgressUpdate});
}

void ShipBatchBuildPanel::OnStart() {
    // The card is looked up once, here. Without it m_Active stays false, OnUpdate schedules
    // nothing, and the idle panel set below remains.
    m_Active = HoldsBatchCard();
    if (m_Active) return;
    m_EmptyPanel->SetActive(true);
    m_BuildPanel->SetActive(false);
}

void ShipBatchBuildPanel::UpdateBuilding(const List<Ptr<AdvancedBuildingVO>>& pBuildingList,
                                         const List<Ptr<ProgressInfo>>& pProgressList) {
    m_BuildingList = pBuildingList;
    m_ProgressList = pProgressList;
    m_Invalidate = true;
}

void ShipBatchBuildPanel::OnTrainingChange() {
    // Rebuilds the job list from the service, so finished jobs drop out and new ones come in.
    m_ProgressList = {};
    // The shipyards are fetched only when none are held yet; a list from UpdateBuilding is kept
    // with its order.
    if (m_BuildingList.Empty()) {
        const int type = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
        m_BuildingList = BuildingService::GetInstance()->GetBuildingListByType(type);
    }
    for (const Ptr<AdvancedBuildingVO>& shipyard : m_BuildingList) {
        if (const auto job = ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss,
                                                                             shipyard->BuildingBaseInfo->inst))
            m_ProgressList.Add(job);
    }
    m_Invalidate = true;
}

void ShipBatchBuildPanel::OnProgressUpdate(const Ptr<ProgressInfo>& job) {
    if (!job || job->type != ProgressType::TraningProgrss) return;
    // Replaces the held job of the same shipyard, as param names it. A job not yet in the list is
    // not added here; OnTrainingChange does that.
    for (Ptr<ProgressInfo>& known : m_ProgressList) {
        if (known->param == job->param) known = job;
    }
    m_Invalidate = true;
}

void ShipBatchBuildPanel::OnUpdate() {
    if (!m_Invalidate || !m_Active) return;
    m_Invalidate = false;
    Reschedule(kRefreshDelay, &ShipBatchBuildPanel::RefreshView);
}

void ShipBatchBuildPanel::RefreshView() {
    // A countdown still running would go on beside the new one, and the time would fall twice as
    // fast.
    CancelCall(&ShipBatchBuildPanel::Tick);
    if (m_BuildingList.Empty()) {
        GetNode()->SetActive(false);
        return;
    }
    m_LeftTime = 0;
    for (const Ptr<ProgressInfo>& job : m_ProgressList) {
        m_IsStop = job->stop_flag == 1;
        const auto queue = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(ShipyardOf(*job));
        // The time the current job has already run is taken off its queue's left_time: 600 with
        // 150 passed adds 450, and a second shipyard with 300 remaining makes 750.
        m_LeftTime += static_cast<int64_t>(queue->left_time) - ProgressUpdateManager::GetPassTime(job);
    }
    const bool running = m_LeftTime > 0;
    m_EmptyPanel->SetActive(!running);
    m_BuildPanel->SetActive(running);
    if (running) Tick();
}

void ShipBatchBuildPanel::Tick() {
    // At zero the flag asks for a fresh sum, which either shows the idle panel or starts the count
    // anew.
    if (m_LeftTime <= 0) {
        m_Invalidate = true;
        return;
    }
    m_TimeText->SetText(TimeUtil::GetTimeString(m_LeftTime));
    --m_LeftTime;
    // Each tick schedules the next, so with a stopped job the time is shown once and then stands
    // still.
    if (!m_IsStop) CallLater(1, &ShipBatchBuildPanel::Tick);
}

void ShipBatchBuildPanel::OnBuildBtnClick() {
    DestroyAllPopupViewsCommand().Excute();
    if (m_Active) {
        ShipBatchBuildView::Create();
    } else if (Preferences::GetInt(ShipBatchBuildAlert::kPreference, 1) == 1) {
        ShipBatchBuildAlert::Create();
    } else {
        GameHint::Show(LM::GetText("ShipBatchBuildAlert@Hint"));
    }
}

void ShipBatchBuildPanel::OnAccBtnClick() {
    DestroyAllPopupViewsCommand().Excute();
    ShipBatchBuildSpeedUpView::Create();
}

// The offer of the card.

void ShipBatchBuildAlert::Describe(Type<ShipBatchBuildAlert>& type) {
    type.Handler("OnGotoBtnClick", &ShipBatchBuildAlert::OnGotoBtnClick)
        .Handler("OnCancelBtnClick", &ShipBatchBuildAlert::OnCancelBtnClick);
}

Ref<ShipBatchBuildAlert> ShipBatchBuildAlert::Create() { return Instantiate<ShipBatchBuildAlert>(kTemplate); }

void ShipBatchBuildAlert::OnGotoBtnClick() {
    constexpr int kMonthCardPack = 21;
    const auto pack = ProductConfProxy::GetInstance()->FindDataVO(kMonthCardPack);
    // Captures the pack by value and not this, as the alert is destroyed right after and the
    // callback may come later.
    ProductInitView::OpenWhenReady([pack](const Value&) { BuyProductView::Create(pack); });
    Destroy();
}

void ShipBatchBuildAlert::OnCancelBtnClick() {
    // Only a refusal ends the offer; going to the store leaves the preference as it was.
    Preferences::SetInt(kPreference, 0);
    DestroyCanvas();
}

void ShipBatchBuildAlert::OnDestroy() {
    Preferences::Save();
    BaseCanvas::OnDestroy();
}

} // namespace zen
