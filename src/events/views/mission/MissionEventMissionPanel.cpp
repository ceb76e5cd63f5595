/*
 * Lists the tasks of the running mission event and counts down to its reset. UpdateList rebuilds
 * both lists from the current record when the page is enabled, when the tab changes and when a
 * mission finishes; SplitChain decides which rows of a chain appear. The lists carry small records
 * of task id and progress, and the items look up the table row for text, icon and reward. An open
 * item can also unfold its chain, whose sub-items judge completion from the current record
 * themselves. The countdown runs as a separate task, started after the lists are filled, and does
 * not touch them.
 */
#include "events/views/mission/MissionEventMissionPanel.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/MissionEventService.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/mission/MissionEventView.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr int kOpenTab = 0;

// Gives 0 while any part of the login data is absent, so tasks with a start level above 0 stay out
// of the lists.
int PlayerLevel() {
    const auto login = LoginService::GetInstance();
    return login->LoginInfo() && login->Home() && login->BaseInfo() ? login->BaseInfo()->level : 0;
}

Ptr<MissionEventTaskVO> TaskRow(int id) { return MissionEventTaskConfProxy::GetInstance()->FindDataVO(id); }

} // namespace

void MissionEventMissionPanel::Describe(Type<MissionEventMissionPanel>& type) {
    type.Field("m_Tabs", &MissionEventMissionPanel::m_Tabs)
        .Field("m_OpenList", &MissionEventMissionPanel::m_OpenList)
        .Field("m_OpenArea", &MissionEventMissionPanel::m_OpenArea)
        .Field("m_FinishedList", &MissionEventMissionPanel::m_FinishedList)
        .Field("m_FinishedArea", &MissionEventMissionPanel::m_FinishedArea)
        .Field("m_ResetText", &MissionEventMissionPanel::m_ResetText)
        .Handler("OnBackBtnClick", &MissionEventMissionPanel::OnBackBtnClick);
}

void MissionEventMissionPanel::OnCreate() {
    m_Tabs->OnTabChangeEvent.Add({this, &MissionEventMissionPanel::OnTabIndexChange});
}

// Listening here is paired with the removal in OnDisable, so a hidden page does not rebuild its
// lists. UpdateList may destroy the node when the view is gone; StartTimer checks the view again
// and then starts nothing.
void MissionEventMissionPanel::OnEnable() {
    MissionEventService::GetInstance()->Listen(MissionEventService::ON_MISSION_FINISH,
                                               {this, &MissionEventMissionPanel::UpdateList});
    UpdateList();
    StartTimer();
}

void MissionEventMissionPanel::OnDisable() {
    // The service can already be gone when the page is disabled, and then there is nothing to
    // unregister from.
    if (const auto service = MissionEventService::Existing())
        service->RemoveEventListener(MissionEventService::ON_MISSION_FINISH,
                                     {this, &MissionEventMissionPanel::UpdateList});
}

// Tab 0 shows the open tasks, and any other index the finished ones. Both lists are refilled, not
// just the visible one.
void MissionEventMissionPanel::OnTabIndexChange(int index) {
    m_OpenArea->SetActive(index == kOpenTab);
    m_FinishedArea->SetActive(index != kOpenTab);
    UpdateList();
}

// Walks the chain by rising target, adding reached rows to `finished` until the first unreached
// one, which is the sole candidate for `open`. With targets 10, 20 and 50 and a progress of 25,
// the rows 10 and 20 are finished and 50 is open at 25. Results are appended, so one pair of lists
// can collect several chains.
void MissionEventMissionPanel::SplitChain(List<Ptr<MissionEventTaskVO>> rows, int progress, int level,
                                          List<Ptr<ReachMarkMissionRecord>>& finished,
                                          List<Ptr<ReachMarkMissionRecord>>& open) {
    // The early return below relies on this order: after the first target above the progress, no
    // later row can have been reached.
    rows.SortBy(&MissionEventTaskVO::Point);
    for (const Ptr<MissionEventTaskVO>& row : rows) {
        // Progress equal to the target counts as reached. If the player's level is too low for the
        // first unreached row, the walk still ends here and the chain has no open task.
        if (progress < row->Point) {
            if (level >= row->StartLevel)
                open.Add(Share(
                    ReachMarkMissionRecord{.missionType = row->Type, .missionId = row->ID, .mission_value = progress}));
            return;
        }
        // The record gets the row's own target instead of the chain's progress, so a finished item
        // reads 20 / 20 and not 25 / 20. A row above the player's level is left out, but the walk
        // goes on.
        if (level >= row->StartLevel)
            finished.Add(Share(
                ReachMarkMissionRecord{.missionType = row->Type, .missionId = row->ID, .mission_value = row->Point}));
    }
}

// Both lists start empty, because SplitChain appends. Without a current record they stay empty and
// are still handed over, which clears what was shown before.
void MissionEventMissionPanel::UpdateList() {
    finishMissionList = {};
    unfinishMissionList = {};
    // The page cannot outlive its view: without one it destroys its own node and leaves the lists
    // alone.
    if (!MissionEventView::View()) return GetNode()->Destroy();
    if (const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord()) {
        const auto tasks = MissionEventTaskConfProxy::GetInstance();
        const int level = PlayerLevel();
        for (const Ptr<ReachMarkMissionRecord>& chain : record->reach_mark_mission_record) {
            SplitChain(tasks->GetMissionVOListByType(chain->missionType), chain->mission_value, level,
                       finishMissionList, unfinishMissionList);
        }
    }
    m_FinishedList->SetDataProvider(finishMissionList);
    m_OpenList->SetDataProvider(unfinishMissionList);
}

void MissionEventMissionPanel::StartTimer() {
    // Stopping the old countdown first keeps two of them from writing to the same label.
    StopTimer();
    const Ref<MissionEventView>& view = MissionEventView::View();
    if (!IsActiveAndEnabled() || !view || !view->MissionEvent()) return;
    const Ptr<MissionEventV0> row = MissionEventConfProxy::GetInstance()->FindDataVO(view->MissionEvent()->event_type);
    // A reset time of 0 means the event does not reset, so the label is hidden and no countdown
    // starts.
    const bool counts = row && row->ResetTime != 0;
    m_ResetText->GetNode()->SetActive(counts);
    if (counts) timer = StartTask(ResetCountdown());
}

// Record and row are read once, before the loop. A later change of the reset time is picked up
// when StartTimer is called again.
Task MissionEventMissionPanel::ResetCountdown() {
    const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord();
    const Ptr<MissionEventV0> row =
        record ? MissionEventConfProxy::GetInstance()->FindDataVO(record->event_type) : nullptr;
    if (!record || !row) co_return;
    // Widening to 64 bits before the addition keeps the sum from overflowing. A last reset at 1000
    // with a reset time of 600 gives 1600, so at server time 1540 the label shows 60 seconds.
    const int64_t target = int64_t{record->reset_time} + row->ResetTime;
    const std::string label = LM::GetText("com@MissionEventResetTime");
    while (true) {
        // The remainder is taken from the server clock in every round instead of being counted
        // down, so late wake-ups do not add up. At zero or below, the label is set to zero and the
        // task ends.
        const int64_t remaining = target - LoginService::GetInstance()->ServerTimeInt32();
        if (remaining <= 0) {
            m_ResetText->SetText(label + "<size=25>" + TimeUtil::GetTimeString(0) + "</size>");
            co_return;
        }
        m_ResetText->SetText(label + "<size=25>" + TimeUtil::GetTimeString(remaining) + "</size>");
        co_await Wait::Seconds(1);
    }
}

void MissionEventMissionPanel::OnBackBtnClick() {
    if (const Ref<MissionEventView>& view = MissionEventView::View()) view->ShowMain();
}

// Task items.

void MissionEventTaskRender::Describe(Type<MissionEventTaskRender>& type) {
    type.Field("m_Face", &MissionEventTaskRender::m_Face)
        .Field("m_Icon", &MissionEventTaskRender::m_Icon)
        .Field("m_Name", &MissionEventTaskRender::m_Name)
        .Field("m_Desc", &MissionEventTaskRender::m_Desc)
        .Field("m_Progress", &MissionEventTaskRender::m_Progress)
        .Field("m_Reward", &MissionEventTaskRender::m_Reward)
        .Field("m_GoTo", &MissionEventTaskRender::m_GoTo)
        .Field("m_InProgress", &MissionEventTaskRender::m_InProgress)
        .Field("m_Complete", &MissionEventTaskRender::m_Complete)
        .Handler("OnGoToBtnClick", &MissionEventTaskRender::OnGoToBtnClick);
}

// Data of another type, or an id without a table row, hides the whole face. missionVo is then
// null, which OnGoToBtnClick and the derived item test before they use it.
void MissionEventTaskRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ReachMarkMissionRecord> task = m_pData.As<ReachMarkMissionRecord>();
    missionVo = task ? TaskRow(task->missionId) : nullptr;
    m_Face->SetActive(bool(missionVo));
    if (!missionVo) return;
    TResources::LoadSprite(m_Icon, missionVo->IconStr(), "png");
    m_Name->SetText(missionVo->Tittle);
    m_Desc->SetText(missionVo->Content);
    m_Progress->SetText(LM::GetText("com@DailyTaskProgressText",
                                    FormatGrouped(task->mission_value) + " / " + FormatGrouped(missionVo->Point)));
    m_Reward->SetText("x" + FormatGrouped(missionVo->Score));
    // Exactly one of the three nodes below is shown: complete, a button when the open task has a
    // target to go to, or a plain progress mark when GoTo is 0.
    const bool done = task->mission_value >= missionVo->Point;
    m_Complete->SetActive(done);
    m_GoTo->SetActive(!done && missionVo->GoTo != 0);
    m_InProgress->SetActive(!done && missionVo->GoTo == 0);
}

void MissionEventTaskRender::OnGoToBtnClick() {
    if (!missionVo) return;
    // The target is copied before the view closes, so nothing of this item is needed once the view
    // is going away.
    const int goTo = missionVo->GoTo;
    if (const Ref<MissionEventView>& view = MissionEventView::View()) view->CloseView();
    New<HandleGoToTypeCommand>()->Excute(goTo, {});
}

void MissionEventUnFinishTaskRender::Describe(Type<MissionEventUnFinishTaskRender>& type) {
    type.Field("m_Chain", &MissionEventUnFinishTaskRender::m_Chain)
        .Field("m_ArrowArea", &MissionEventUnFinishTaskRender::m_ArrowArea)
        .Field("m_Up", &MissionEventUnFinishTaskRender::m_Up)
        .Field("m_Down", &MissionEventUnFinishTaskRender::m_Down)
        .Field("m_Shade", &MissionEventUnFinishTaskRender::m_Shade)
        .Handler("OnArrowClick", &MissionEventUnFinishTaskRender::OnArrowClick);
}

// The base method must run first, as it sets missionVo, whose type selects the chain. The fold
// state is a member that new data does not reset.
void MissionEventUnFinishTaskRender::OnSetData() {
    MissionEventTaskRender::OnSetData();
    if (!missionVo) return;
    const List<Ptr<MissionEventTaskVO>> chain =
        MissionEventTaskConfProxy::GetInstance()->GetMissionVOListByType(missionVo->Type);
    m_ArrowArea->SetActive(!chain.Empty());
    m_Chain->GetNode()->SetActive(!chain.Empty());
    m_Chain->SetDataProvider(chain);
    // Has to come last: it sets the chain node by the fold state and so overrides the activation
    // above.
    RefreshArrows();
}

// Folded shows the shade and the down arrow; unfolded shows the chain and the up arrow. One flag
// drives all four nodes, so they cannot disagree.
void MissionEventUnFinishTaskRender::RefreshArrows() {
    m_Chain->GetNode()->SetActive(isShowContent);
    m_Shade->SetActive(!isShowContent);
    m_Down->SetActive(!isShowContent);
    m_Up->SetActive(isShowContent);
}

void MissionEventUnFinishTaskRender::OnArrowClick() {
    isShowContent = !isShowContent;
    RefreshArrows();
}

void MissionEventTaskSubRender::Describe(Type<MissionEventTaskSubRender>& type) {
    type.Field("m_Icon", &MissionEventTaskSubRender::m_Icon)
        .Field("m_Desc", &MissionEventTaskSubRender::m_Desc)
        .Field("m_Reward", &MissionEventTaskSubRender::m_Reward)
        .Field("m_Done", &MissionEventTaskSubRender::m_Done)
        .Field("m_NotDone", &MissionEventTaskSubRender::m_NotDone);
}

// The item's data is a table row, not a progress record as in the two main lists, so completion
// has to be worked out here.
void MissionEventTaskSubRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<MissionEventTaskVO> row = m_pData.As<MissionEventTaskVO>();
    if (!row) return;
    m_Reward->SetText(LM::GetFormat(Value(static_cast<int64_t>(row->Score))));
    m_Desc->SetText(row->Content);
    TResources::LoadSprite(m_Icon, row->IconStr(), "png");
    const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord();
    // Matches the chain by type and compares its progress with this row's target: at a progress of
    // 25, the row for 20 is done and the row for 50 is not. Without a record the row counts as not
    // done. The player's level plays no part here, unlike in SplitChain.
    const bool done = record && record->reach_mark_mission_record.Any([&](const Ptr<ReachMarkMissionRecord>& chain) {
        return chain->missionType == row->Type && chain->mission_value >= row->Point;
    });
    m_Done->SetActive(done);
    m_NotDone->SetActive(!done);
}

} // namespace zen
