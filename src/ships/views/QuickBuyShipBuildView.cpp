/*
 * Fills and refreshes the window that speeds up the training of one shipyard. The shipyard comes
 * from the quick-buy session, which must be set up for ship building before OnStart, or the window
 * destroys itself. OnUpdateProgress is the centre: it reads queue and job anew, hands the job to
 * the session, fills the labels and restarts Tick, which moves bar and clock. Training and
 * progress events lead back to it after a short delay. Once the job is gone or the queue is empty,
 * it closes the window.
 */
#include "ships/views/QuickBuyShipBuildView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/sidepanel/QuickHintProgressPanel.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/quickbuy/QuickBuySession.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.085f;

} // namespace

// Only totaltime differs in the copy: a job of 60 in a queue whose left_time is 300 becomes one of
// 300. The job passed in must stay as it is, since the progress bar still reads it.
Ptr<ProgressInfo> WholeQueueJob(const ProgressInfo& job, uint32_t uQueueLeftTime) {
    const auto whole = New<ProgressInfo>(job);
    whole->totaltime = uQueueLeftTime;
    return whole;
}

void QuickBuyShipBuildView::Describe(Type<QuickBuyShipBuildView>& type) {
    type.Field("m_IconImage", &QuickBuyShipBuildView::m_IconImage)
        .Field("m_ProgressBar", &QuickBuyShipBuildView::m_ProgressBar)
        .Field("m_NameText", &QuickBuyShipBuildView::m_NameText)
        .Field("m_TimeText", &QuickBuyShipBuildView::m_TimeText)
        .Field("m_QueueList", &QuickBuyShipBuildView::m_QueueList)
        .Field("m_ItemList", &QuickBuyShipBuildView::m_ItemList)
        .Field("m_DescText", &QuickBuyShipBuildView::m_DescText);
}

void QuickBuyShipBuildView::OnCreate() {
    BaseCanvas::OnCreate();
    if (!m_Window.Open(*this, {this, &QuickBuyShipBuildView::OnSelectItem})) return Destroy();
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &QuickBuyShipBuildView::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &QuickBuyShipBuildView::OnProgressChange});
    m_DescText->SetKey("com@FreeAccDesc");
}

void QuickBuyShipBuildView::OnStart() {
    BaseCanvas::OnStart();
    // OnCreate may already have called Destroy, when the shared window could not open.
    if (m_IsDestroying) return;
    const auto session = QuickBuySession::Existing();
    if (!session || session->QuickBuyType() != QuickBuyType::ShipBuild) return Destroy();
    m_AdvancedBuildingVO = session->AdvancedBuildingVO();
    const int function = ParamConfProxy::GetInstance()->GetParam<int>("time_reduce");
    m_ItemList->SetDataProvider(ItemConfProxy::GetInstance()->GetItemVOListByFuncID(function));
    OnUpdateProgress();
}

void QuickBuyShipBuildView::OnUpdateProgress() {
    // Stops the old tick first, since the early returns below leave no job for it to show.
    CancelCall(&QuickBuyShipBuildView::Tick);
    if (!m_AdvancedBuildingVO) {
        if (!m_IsDestroying) DestroyCanvas();
        return;
    }
    const int inst = m_AdvancedBuildingVO->BuildingBaseInfo->inst;
    const auto building = m_AdvancedBuildingVO->BuildingVO();
    const auto row = building ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(building->ID) : nullptr;
    const auto queue = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(inst);
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, inst);
    QuickBuySession::GetInstance()->UpdateProgress(m_ProgressInfo);
    if (building) m_NameText->SetText(building->Name);
    if (!m_ProgressInfo || queue->training_list.Empty()) {
        if (!m_IsDestroying) DestroyCanvas();
        return;
    }
    // The bar follows the ship in training and the clock the whole queue, so two jobs are kept.
    m_TotalProgressInfo = WholeQueueJob(*m_ProgressInfo, queue->left_time);
    if (const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(queue->training_list[0]))
        TResources::LoadSprite(m_IconImage, design->iconStr(), "png");
    // Started only after both jobs are known to exist, because Tick uses them unchecked.
    CallEvery(0, 1, &QuickBuyShipBuildView::Tick);
    m_QueueList->SetDataProvider(
        QuickHintShipBuildRender::SlotValues(queue->training_list, row ? row->Queue : 0, true));
}

void QuickBuyShipBuildView::Tick() {
    m_ProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    // A clock that has run past its end shows zero until the next refresh, not a negative time.
    const int64_t left = std::max<int64_t>(ProgressUpdateManager::GetLeftTime(m_TotalProgressInfo), 0);
    m_TimeText->SetText(LM::GetText("com@LeftTimeValue", TimeUtil::GetTimeString(left)));
}

void QuickBuyShipBuildView::OnTrainingChange(const Ptr<TrainingInfo>& queue) {
    // Other shipyards report here too; only the queue of this one leads to a refresh.
    if (!queue || !m_AdvancedBuildingVO || queue->ship_yard_id != m_AdvancedBuildingVO->BuildingBaseInfo->inst) return;
    OnProgressChange();
}

// Takes progress events of any kind without a filter; the update looks up the job of its own
// shipyard.
void QuickBuyShipBuildView::OnProgressChange() { Reschedule(kRefreshDelay, &QuickBuyShipBuildView::OnUpdateProgress); }

void QuickBuyShipBuildView::OnSelectItem(const ItemChoice& choice) {
    QuickBuyWindow::Describe(m_DescText, choice, "com@FreeAccDesc");
}

void QuickBuyShipBuildView::OnDestroy() {
    m_Window.Close();
    BaseCanvas::OnDestroy();
}

} // namespace zen
