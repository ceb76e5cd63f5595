/*
 * Shows the shipyards that train, the first apart from the rest, and gives the first to the
 * quick-buy session as the target of the items. The window's OnUpdateProgress does the work: it
 * sorts and filters the shipyards, sets the session and the first entry, then the list of the
 * others, and closes when none is left. Progress events bring it back after a short delay. Each
 * entry runs its own clock and listens for changes to its shipyard's queue and job. The item
 * selection is a shared session, which the window ends only if it began it.
 */
#include "ships/views/ShipBatchBuildSpeedUpView.h"

#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/quickbuy/QuickBuyData.h"
#include "items/quickbuy/QuickBuySession.h"
#include "items/quickbuy/QuickBuyWindow.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/QuickBuyShipBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingVO.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.085f;

Ptr<ProgressInfo> TrainingJobOf(int inst) {
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, inst);
}

} // namespace

// A shipyard.

void ShipBatchBuildSpeedUpRender::Describe(Type<ShipBatchBuildSpeedUpRender>& type) {
    type.Field("m_IndexText", &ShipBatchBuildSpeedUpRender::m_IndexText)
        .Field("m_NameText", &ShipBatchBuildSpeedUpRender::m_NameText)
        .Field("m_IconImage", &ShipBatchBuildSpeedUpRender::m_IconImage)
        .Field("m_ProgressText", &ShipBatchBuildSpeedUpRender::m_ProgressText);
}

void ShipBatchBuildSpeedUpRender::OnEnable() {
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBatchBuildSpeedUpRender::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBatchBuildSpeedUpRender::OnProgressChange});
}

void ShipBatchBuildSpeedUpRender::OnSetData() {
    m_AdvancedBuildingVO = m_pData.As<AdvancedBuildingVO>();
    if (!m_AdvancedBuildingVO) {
        // 0 marks an entry without a shipyard; the event handlers and RefreshView then do nothing.
        m_InstID = 0;
        return Recycle();
    }
    m_InstID = m_AdvancedBuildingVO->BuildingBaseInfo->inst;
    // The list starts behind the first shipyard, so its row 0 reads 02 and its row 8 reads 10.
    m_IndexText->SetText(fmt::format("{:02}", renderOrder() + 2));
    const auto building = m_AdvancedBuildingVO->BuildingVO();
    if (building) m_NameText->SetText(building->Name);
    if (building) TResources::LoadSprite(m_IconImage, building->Icon(), "png");
    RefreshView();
}

void ShipBatchBuildSpeedUpRender::RefreshView() {
    // Stops the clock of the previous shipyard or queue before any early return, so that it cannot
    // go on showing an outdated job.
    CancelCall(&ShipBatchBuildSpeedUpRender::Tick);
    if (m_InstID == 0) return;
    const auto queue = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(m_InstID);
    const auto job = TrainingJobOf(m_InstID);
    if (!job || queue->training_list.Empty()) return;
    m_TotalProgressInfo = WholeQueueJob(*job, queue->left_time);
    CallEvery(0, 1, &ShipBatchBuildSpeedUpRender::Tick);
}

void ShipBatchBuildSpeedUpRender::Tick() {
    m_ProgressText->SetText(ProgressUpdateManager::GetTimeString(m_TotalProgressInfo));
}

void ShipBatchBuildSpeedUpRender::OnTrainingChange(const Ptr<TrainingInfo>& queue) {
    if (m_InstID == 0) return;
    if (queue && queue->ship_yard_id == m_InstID) Reschedule(kRefreshDelay, &ShipBatchBuildSpeedUpRender::RefreshView);
}

void ShipBatchBuildSpeedUpRender::OnProgressChange(const Ptr<ProgressInfo>& job) {
    if (m_InstID == 0) return;
    // ParseInt gives no value for text that is no number, and an empty optional equals no inst, so
    // such a job is passed over.
    if (job && job->type == ProgressType::TraningProgrss && ParseInt(job->param) == m_InstID)
        Reschedule(kRefreshDelay, &ShipBatchBuildSpeedUpRender::RefreshView);
}

// The window.

void ShipBatchBuildSpeedUpView::Describe(Type<ShipBatchBuildSpeedUpView>& type) {
    type.Field("m_FirstRender", &ShipBatchBuildSpeedUpView::m_FirstRender)
        .Field("m_pSimpleVList1", &ShipBatchBuildSpeedUpView::m_pSimpleVList1)
        .Field("m_pSimpleVList2", &ShipBatchBuildSpeedUpView::m_pSimpleVList2)
        .Field("m_DescText", &ShipBatchBuildSpeedUpView::m_DescText)
        .Field("m_FinishEffect", &ShipBatchBuildSpeedUpView::m_FinishEffect);
}

Ref<ShipBatchBuildSpeedUpView> ShipBatchBuildSpeedUpView::Create() {
    return Instantiate<ShipBatchBuildSpeedUpView>(kTemplate);
}

void ShipBatchBuildSpeedUpView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto session = QuickBuySession::GetInstance();
    if (!session->IsInit()) session->Initialize();
    // Remembers whether this window began the selection, since OnDestroy must not end one that
    // belongs to others.
    m_OwnsSelection = ItemSelectSession::Begin();
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE,
                                             {this, &ShipBatchBuildSpeedUpView::OnSelectItem});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBatchBuildSpeedUpView::OnProgressChange});
    m_DescText->SetKey("com@FreeAccDesc");
}

void ShipBatchBuildSpeedUpView::OnStart() {
    BaseCanvas::OnStart();
    const int function = ParamConfProxy::GetInstance()->GetParam<int>("time_reduce");
    m_pSimpleVList2->SetDataProvider(ItemConfProxy::GetInstance()->GetItemVOListByFuncID(function));
    OnUpdateProgress();
}

void ShipBatchBuildSpeedUpView::OnUpdateProgress() {
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    auto shipyards = BuildingService::GetInstance()->GetBuildingListByType(type);
    // The batch build window sorts in the same way; here the first shipyard that trains becomes
    // the target of the items.
    shipyards.Sort([](const Ptr<AdvancedBuildingVO>& a, const Ptr<AdvancedBuildingVO>& b) {
        return ShipyardService::SortShipyard(a, b) < 0;
    });
    List<Ptr<AdvancedBuildingVO>> training = shipyards.Where(
        [](const Ptr<AdvancedBuildingVO>& yard) { return bool(TrainingJobOf(yard->BuildingBaseInfo->inst)); });
    if (training.Empty()) {
        if (!m_IsDestroying) DestroyCanvas();
        return;
    }
    const auto first = training.First();
    // Points the session at the current first shipyard on each update, so that the items follow
    // the entry shown apart from the list.
    QuickBuySession::GetInstance()->SetData(New<QuickBuyData>(first, TrainingJobOf(first->BuildingBaseInfo->inst)));
    // Read before SetData: at the first fill the entry has no shipyard yet, and merely opening the
    // window plays no effect.
    const bool refresh = m_FirstRender->Shipyard() != nullptr;
    m_FirstRender->SetData(first);
    training.RemoveAt(0);
    const Ref<Node> others = m_pSimpleVList1->GetNode();
    if (training.Empty()) {
        // A list already hidden means that nothing has moved up, so no effect is due; hiding it
        // now goes on to the effect.
        if (!others->ActiveSelf()) return;
        others->SetActive(false);
    } else {
        others->SetActive(true);
        // The same number of shipyards may be other shipyards: the list is kept only when it shows these.
        const auto shown = m_pSimpleVList1->dataProvider();
        // A missing entry counts as inst 0, so it differs from a real shipyard and the list is set
        // again.
        const auto inst = [](const Ptr<AdvancedBuildingVO>& yard) {
            return yard && yard->BuildingBaseInfo ? yard->BuildingBaseInfo->inst : 0;
        };
        // Compares the count, then the inst at each position: 12, 15 against 15, 12 differs, while
        // 12, 15 against 12, 15 is the same and ends the update without an effect.
        const bool same = shown && shown->Count() == training.Count() && [&] {
            for (int i = 0; i < training.Count(); ++i) {
                if (inst((*shown)[i].As<AdvancedBuildingVO>()) != inst(training[i])) return false;
            }
            return true;
        }();
        if (same) return;
        m_pSimpleVList1->SetDataProvider(training);
    }
    if (refresh) ShowEffect();
}

void ShipBatchBuildSpeedUpView::ShowEffect() {
    if (const auto scroll = m_pSimpleVList1->GetComponentInParent<ScrollView>()) scroll->SetNormalizedPosition({0, 1});
    constexpr float kEffectTime = 0.8f;
    // The effect is optional: without a template only the scrolling happens. Its copy hangs on the
    // first entry and is removed after 0.8 seconds.
    if (m_FinishEffect) m_FinishEffect->Instantiate(m_FirstRender->GetNode())->DestroyAfter(kEffectTime);
}

void ShipBatchBuildSpeedUpView::OnProgressChange() {
    Reschedule(kRefreshDelay, &ShipBatchBuildSpeedUpView::OnUpdateProgress);
}

void ShipBatchBuildSpeedUpView::OnSelectItem(const ItemChoice& choice) {
    QuickBuyWindow::Describe(m_DescText, choice, "com@FreeAccDesc");
}

void ShipBatchBuildSpeedUpView::OnDestroy() {
    // The exchange clears the mark as it reads it, so a second call would not dispose of the
    // session again. Existing avoids making a session just to end it.
    if (std::exchange(m_OwnsSelection, false)) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    BaseCanvas::OnDestroy();
}

} // namespace zen
