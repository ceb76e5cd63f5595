/*
 * Runs a full-screen mission event: a countdown through two phases, a draw page where points buy
 * draws, and a separate badge that shows when a draw can be paid for. Creat publishes the new view
 * in a static, and the draw page finds its event through that static, fetching the current record
 * by id. A draw goes from OnGetAward to the service, comes back as an event that starts the
 * animation, and ends through OnEffctFinish and the result panel in ShowAwardPanel. The mask
 * raised with the request stays up until ShowAwardPanel or a refused answer lowers it.
 */
#include "events/views/mission/MissionEventView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/MissionEventService.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/mission/MissionEventAwardInfoPanel.h"
#include "events/views/mission/MissionEventGetAwardPanel.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/missionevent/MissionEventView";
// The backdrop's alpha behind the task panel: 80 of 255 is about 0.31.
constexpr float kDimmedBackdrop = 80.0f / 255.0f;
/// The explore grade rewards that fit the list without scrolling.
constexpr int kVisibleGrades = 3;
// Tells analytics which way led to the tasks: 1 for the button on the draw page, 2 for the alert
// about missing points.
constexpr int kFromTaskButton = 1;
constexpr int kFromAlert = 2;

int64_t Now() { return LoginService::GetInstance()->ServerTimeUInt32(); }

// Finds the table row by event_type, while eventId tells the records themselves apart. A null
// record gives no row, so the result of a lookup can be passed straight in.
Ptr<MissionEventV0> RowOf(const Ptr<CmdReachMarkRecord>& record) {
    return record ? MissionEventConfProxy::GetInstance()->FindDataVO(record->event_type) : nullptr;
}

void FadeTo(const Ref<Image>& image, float alpha, float seconds) {
    Tween::Fade(image, alpha, seconds).SetEase(Ease::Linear);
}

} // namespace

// Takes only the eventId from the view's record and fetches the one the service holds now. A
// record kept by a caller can show old points or draw counts after an update, so the draw page
// calls this again at each refresh.
Ptr<CmdReachMarkRecord> CurrentMissionEventRecord() {
    const Ref<MissionEventView>& view = MissionEventView::View();
    if (!view || !view->MissionEvent()) return nullptr;
    const auto service = MissionEventService::Existing();
    return service ? service->FindRecord(view->MissionEvent()->eventId) : nullptr;
}

void MissionEventView::Describe(Type<MissionEventView>& type) {
    type.Field("aniTime", &MissionEventView::aniTime)
        .Field("m_DesPanel", &MissionEventView::m_DesPanel)
        .Field("m_DesText", &MissionEventView::m_DesText)
        .Field("m_TimeText", &MissionEventView::m_TimeText)
        .Field("m_Backdrop", &MissionEventView::m_Backdrop)
        .Field("m_ExploreEffect", &MissionEventView::m_ExploreEffect)
        .Field("m_MissionButton", &MissionEventView::m_MissionButton)
        .Field("m_MainPanel", &MissionEventView::m_MainPanel)
        .Field("m_MissionPanel", &MissionEventView::m_MissionPanel)
        .Handler("ShowMission", &MissionEventView::ShowMission)
        .Handler("ShowMain", &MissionEventView::ShowMain)
        .Handler("ShowContent", &MissionEventView::ShowContent)
        .Handler("CloseView", &MissionEventView::CloseView);
}

// The record is stored only after Instantiate has returned, so nothing that the template's
// components do while they are built can count on it. A second call takes over the static, while
// the earlier view stays until it is destroyed.
Ref<MissionEventView> MissionEventView::Creat(const Ptr<CmdReachMarkRecord>& record) {
    const auto view = Instantiate<MissionEventView>(kTemplate);
    s_View = view;
    view->missionEvent = record;
    return view;
}

void MissionEventView::OnCreate() {
    BaseCanvas::OnCreate();
    // Listens from creation to destruction, not from enable to disable, so a deletion that arrives
    // while the view is inactive still closes it.
    MissionEventService::GetInstance()->Listen(MissionEventService::ON_EVENT_DELETE,
                                               {this, &MissionEventView::OnEventDelete});
}

void MissionEventView::OnEnable() {
    BaseCanvas::OnEnable();
    if (!MissionEventService::GetInstance()->IsMissionEventOpen()) return Destroy();
    // Enabling twice in one frame would otherwise leave two fills pending.
    m_Fill.Stop();
    m_Fill = StartTask(FillAtFrameEnd());
}

void MissionEventView::OnStart() {
    BaseCanvas::OnStart();
    // Opens on the draw page through the same slide as a later return, which also parks the task
    // panel to the right and switches it off.
    ShowMain();
}

void MissionEventView::OnDestroy() {
    // A newer view may already hold the static. Clearing it without this test would cut that
    // view's panels off from their event.
    if (s_View == this) s_View = nullptr;
    if (const auto service = MissionEventService::Existing())
        service->RemoveEventListener(MissionEventService::ON_EVENT_DELETE, {this, &MissionEventView::OnEventDelete});
    BaseCanvas::OnDestroy();
}

// Waits for the end of the frame so that Creat has stored the record, then resolves its row and
// starts the countdown. Without a row the text stays as it is and Countdown returns at once.
Task MissionEventView::FillAtFrameEnd() {
    co_await Wait::EndOfFrame();
    eventVO = RowOf(missionEvent);
    if (eventVO) m_DesText->SetText(eventVO->Content);
    StartTimer();
}

void MissionEventView::OnEventDelete(int nEventID) {
    if (missionEvent && nEventID == missionEvent->eventId) Destroy();
}

// Stops the old countdown first, so that only one task writes the time label. An inactive node
// gets none; OnEnable leads back here through FillAtFrameEnd.
void MissionEventView::StartTimer() {
    StopTimer();
    if (GetNode()->IsActive()) timer = StartTask(Countdown());
}

void MissionEventView::StopTimer() { timer.Stop(); }

// Counts through two phases whose ends are fixed when the task starts. With begin_time 1000,
// ContinueTime 500 and EndTime 100, going is 1500 and ending is 1600: the label runs down to 1500
// with the first text, then to 1600 with the second, and after that the view destroys itself. The
// outer loop picks the phase, the inner one ticks once a second.
Task MissionEventView::Countdown() {
    const Ptr<MissionEventV0> row = RowOf(missionEvent);
    if (!missionEvent || !row) co_return;
    // The cast makes the sum 64 bits wide, so a start time plus its durations can't overflow a
    // 32-bit type.
    const int64_t going = int64_t{missionEvent->begin_time} + row->ContinueTime;
    const int64_t ending = going + row->EndTime;
    while (true) {
        const int64_t now = Now();
        int64_t target = going;
        std::string state = LM::GetText("com@MissionEventStatu0");
        if (now >= ending) {
            Destroy();
            co_return;
        }
        // The test is strict: at exactly 1500 in the example the first phase still shows a
        // remaining time of 0. From 1501 on the task button is hidden.
        if (now > going) {
            m_MissionButton->SetActive(false);
            target = ending;
            state = LM::GetText("com@MissionEventStatu1");
        }
        while (true) {
            const int64_t remaining = target - LoginService::GetInstance()->ServerTimeInt32();
            // Zero is still shown for a second, and only a negative remainder ends the phase. That
            // matches the strict test above: once this loop breaks, the outer loop can't pick the
            // same phase again.
            if (remaining < 0) break;
            m_TimeText->SetText(state + " <size=24>" + TimeUtil::GetTimeString(remaining) + "</size>");
            co_await Wait::Seconds(1);
        }
        if (Now() >= ending) {
            Destroy();
            co_return;
        }
    }
}

// Slides the two pages sideways together. With a view 1080 wide, the task panel comes in to x 0
// while the draw page leaves to x -1080 and is switched off only on arrival, so it stays visible
// during the slide. The y positions are kept.
void MissionEventView::ShowMission() {
    m_ExploreEffect->SetActive(false);
    FadeTo(m_Backdrop, kDimmedBackdrop, aniTime);
    m_MissionPanel->SetActive(true);
    Tween::MoveAnchored(m_MissionPanel, {0, m_MissionPanel->AnchoredPosition().y}, aniTime).SetEase(Ease::Linear);
    Tween::MoveAnchored(m_MainPanel, {-GetNode()->Size().x, m_MainPanel->AnchoredPosition().y}, aniTime)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { m_MainPanel->SetActive(false); }});
}

// The reverse slide, with the task panel leaving to the right by one view width. The explore
// effect returns only when the draw page has arrived, as it would otherwise show over a moving
// page.
void MissionEventView::ShowMain() {
    FadeTo(m_Backdrop, 1, aniTime);
    m_MainPanel->SetActive(true);
    Tween::MoveAnchored(m_MainPanel, {0, m_MainPanel->AnchoredPosition().y}, aniTime)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { m_ExploreEffect->SetActive(true); }});
    Tween::MoveAnchored(m_MissionPanel, {GetNode()->Size().x, m_MissionPanel->AnchoredPosition().y}, aniTime)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { m_MissionPanel->SetActive(false); }});
}

// Passes the end of the animation on to the draw page, which holds the reply that the result panel
// needs.
void MissionEventView::OnEffctFinish() {
    if (const auto panel = m_MainPanel->GetComponent<MissionEventMainPanel>()) panel->OnEffctFinish();
}

void MissionEventView::ShowContent(bool show) { m_DesPanel->SetActive(show); }

// The draw page.

void MissionEventMainPanel::Describe(Type<MissionEventMainPanel>& type) {
    type.Field("m_Arrow", &MissionEventMainPanel::m_Arrow)
        .Field("m_CannotDraw", &MissionEventMainPanel::m_CannotDraw)
        .Field("m_CanDraw", &MissionEventMainPanel::m_CanDraw)
        .Field("m_DrawCount", &MissionEventMainPanel::m_DrawCount)
        .Field("m_DrawCost", &MissionEventMainPanel::m_DrawCost)
        .Field("m_Points", &MissionEventMainPanel::m_Points)
        .Field("m_AwardInfo", &MissionEventMainPanel::m_AwardInfo)
        .Field("m_GradeList", &MissionEventMainPanel::m_GradeList)
        .Field("m_ExploreButton", &MissionEventMainPanel::m_ExploreButton)
        .Field("m_RewardArea", &MissionEventMainPanel::m_RewardArea)
        .Field("m_DrawAnimation", &MissionEventMainPanel::m_DrawAnimation)
        .Field("m_ResultPanel", &MissionEventMainPanel::m_ResultPanel)
        .Field("m_Mask", &MissionEventMainPanel::m_Mask)
        .Field("m_DrawTimes", &MissionEventMainPanel::m_DrawTimes)
        .Field("m_RewardEffect", &MissionEventMainPanel::m_RewardEffect)
        .Handler("OnGetAward", &MissionEventMainPanel::OnGetAward)
        .Handler("OnMissionBtnClick", &MissionEventMainPanel::OnMissionBtnClick)
        .Handler("OnShowMoreBtnClick", &MissionEventMainPanel::OnShowMoreBtnClick)
        .Handler("OnEffctFinish", &MissionEventMainPanel::OnEffctFinish)
        .Handler("ShowAwardPanel", &MissionEventMainPanel::ShowAwardPanel);
}

void MissionEventMainPanel::OnCreate() {
    // Set before OnStart fills the list, so that the automatic choice of the first grade finds its
    // handler too.
    m_GradeList->onSelectRenderHandler = {this, &MissionEventMainPanel::OnSelectAwardRender};
}

void MissionEventMainPanel::OnEnable() { Refresh(); }

// Refreshes here as well as in OnEnable, because the first enabling can come before Creat has
// stored the record. ShowGradeAward must follow Refresh, since it reads the cached record and row.
// It is called only here, so a later enabling doesn't rebuild the grade list.
void MissionEventMainPanel::OnStart() {
    const auto service = MissionEventService::GetInstance();
    service->Listen(MissionEventService::ON_POINT_CHANGE, {this, &MissionEventMainPanel::UpdatePoint});
    service->Listen(MissionEventService::ON_GETAWARD_SUCCESS, {this, &MissionEventMainPanel::OnGetAwardSuccess});
    service->Listen(MissionEventService::ON_EVENT_UPDATE, {this, &MissionEventMainPanel::UpdateGetAwardTimes});
    Refresh();
    ShowGradeAward();
}

void MissionEventMainPanel::OnDestroy() {
    const auto service = MissionEventService::Existing();
    if (!service) return;
    // These removals name the same owner and methods as the Listen calls in OnStart; a listener
    // added there needs its removal here.
    service->RemoveEventListener(MissionEventService::ON_POINT_CHANGE, {this, &MissionEventMainPanel::UpdatePoint});
    service->RemoveEventListener(MissionEventService::ON_GETAWARD_SUCCESS,
                                 {this, &MissionEventMainPanel::OnGetAwardSuccess});
    service->RemoveEventListener(MissionEventService::ON_EVENT_UPDATE,
                                 {this, &MissionEventMainPanel::UpdateGetAwardTimes});
}

// Both updates fetch the record again themselves, because the service's events also call them
// directly, without this method.
void MissionEventMainPanel::Refresh() {
    pEvent = CurrentMissionEventRecord();
    eventVO = RowOf(pEvent);
    UpdatePoint();
    UpdateGetAwardTimes();
}

// Rewrites what depends on the points: cost, balance, number of affordable draws and the explore
// state. With 250 points and a cost of 100, the count is 250 / 100 = 2, the rest being dropped,
// and the draw is offered.
void MissionEventMainPanel::UpdatePoint() {
    if (!MissionEventView::View()) return;
    // Cleared before the lookups, so that a missing record or row leaves a blank balance instead
    // of an old one.
    m_Points->SetText("");
    pEvent = CurrentMissionEventRecord();
    eventVO = RowOf(pEvent);
    if (!pEvent || !eventVO) return;
    m_DrawCost->SetText(LM::GetFormat(Value(static_cast<int64_t>(eventVO->UsePoint))));
    m_Points->SetText(LM::GetFormat(Value(static_cast<int64_t>(pEvent->accumulate))));
    // A cost of 0 gives a count of 0 here instead of a division by zero.
    m_DrawCount->SetValue(eventVO->UsePoint > 0 ? pEvent->accumulate / eventVO->UsePoint : 0);
    ShowCanExploreUI(pEvent->accumulate >= eventVO->UsePoint);
}

void MissionEventMainPanel::ShowCanExploreUI(bool canExplore) {
    m_CanDraw->SetActive(canExplore);
    m_CannotDraw->SetActive(!canExplore);
}

void MissionEventMainPanel::UpdateGetAwardTimes() {
    pEvent = CurrentMissionEventRecord();
    if (!pEvent) return;
    // The tags enclose only the number, so the localized sentence around it keeps its own size and
    // colour.
    const std::string times =
        "<size=35>" +
        FontColorExtensionMethods::GetColorRrichText(FontColor::WHITE, std::to_string(pEvent->take_prize_times)) +
        "</size>";
    m_DrawTimes->SetText(LM::GetText("com@MissionEventGetAwardTimes", times));
}

// Joins the drops of the groups in ExploreDrop into one list, in the order of the groups.
// OnSelectAwardRender uses a row's place in this list as its index into Explore, so the two have
// to stay in the same order.
void MissionEventMainPanel::ShowGradeAward() {
    if (!eventVO || !pEvent) return;
    List<Ptr<DropVo>> grades;
    const auto drops = MissionEventDropConfProxy::GetInstance();
    for (const int group : eventVO->ExploreDrop) grades.AddRange(drops->GetDropVoListByType(group));
    m_GradeList->SetDataProvider(grades);
    // Three rewards fit, so the arrow appears from the fourth on.
    m_Arrow->SetActive(grades.Count() > kVisibleGrades);
    m_FirstChoice.Stop();
    m_FirstChoice = StartTask(SelectFirstWhenBuilt());
}

// The list builds its rows over later frames, so the first one can be chosen only once it reports
// that it is done. An empty list leaves the award panel untouched.
Task MissionEventMainPanel::SelectFirstWhenBuilt() {
    while (!m_GradeList->hasDoneRefresh()) co_await Wait::EndOfFrame();
    const List<Ref<ARender>> rows = m_GradeList->Rows();
    if (m_GradeList->hasData() && !rows.Empty()) m_GradeList->refreshSelectedRender(rows[0]->GetNode());
}

// Shows the chosen grade with the player's progress towards it. With 7 draws taken and 10 needed
// the message is (7/10); from 10 on the grade counts as reached and a text replaces the numbers.
// The record is fetched anew, as the cached one may be older than the last draw.
void MissionEventMainPanel::OnSelectAwardRender(const Ref<Node>& item) {
    const auto render = item ? item->GetComponent<MissionEventGradeAwardRender>() : nullptr;
    const Ptr<DropVo> drop = render ? render->data().As<DropVo>() : nullptr;
    const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord();
    if (!drop || !record || !eventVO) return;
    const int grade = render->renderOrder();
    const int needed = eventVO->Explore.GetOr(grade);
    const bool reached = record->take_prize_times >= needed;
    const std::string message = reached ? LM::GetText("com@MissionEventViewGetAwardTips")
                                        : fmt::format("({}/{})", record->take_prize_times, needed);
    m_AwardInfo->SetData(drop, true, reached, message);
}

// Starts a draw or tells the player why there is none. Points are tested before the time, so a
// player who has enough sends the request in either phase. Only one who is short of points learns
// that the first phase is over or is asked to go to the tasks.
void MissionEventMainPanel::OnGetAward() {
    // Takes the offer away before the request is sent. UpdatePoint brings it back, from the points
    // held then, after the result panel closes or the draw is refused.
    ShowCanExploreUI(false);
    if (const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord()) {
        SendAnalyticsEvent("btn_grade_event_explore", record->accumulate, record->take_prize_times);
    }
    if (!pEvent || !eventVO) return;
    if (pEvent->accumulate >= eventVO->UsePoint) {
        // Raised before the request, so that the page is covered during the wait as well as the
        // animation.
        m_Mask->SetActive(true);
        const uint32_t transDex = MissionEventService::GetInstance()->ReqGetAward(pEvent->eventId);
        ButtonLoading::Show(transDex, m_ExploreButton, false, {this, &MissionEventMainPanel::OnDrawAnswered});
        return;
    }
    const Ptr<CmdReachMarkRecord>& opened = MissionEventView::View()->MissionEvent();
    // The same limit as going in Countdown: with begin_time 1000 and ContinueTime 500 this holds
    // from 1501 on. Countdown hides the task button at that point too, so the alert offers no way
    // to the tasks.
    if (int64_t{opened->begin_time} + eventVO->ContinueTime < Now()) {
        Alert::Show(nullptr, LM::GetText("com@MissionEventCloseTips"), {}, LM::GetText("com@yes"));
        return;
    }
    // Looks the view up when the player confirms, not when the alert opens, because the view may
    // be destroyed in between.
    const auto toTasks = [](const Value&) {
        if (const Ref<MissionEventView>& view = MissionEventView::View()) {
            SendAnalyticsEvent("btn_grade_event_mission", kFromAlert);
            view->ShowMission();
        }
    };
    Alert::Show(LM::GetText("com@MissionEventNonPointTips"), {this, toTasks}, nullptr, {},
                LM::GetText("com@MissionEventConfirmBtn"), LM::GetText("com@Cancel"));
}

void MissionEventMainPanel::OnDrawAnswered() {
    // A refused draw sends no event: unless the animation has begun, take the mask away and show the points again.
    if (award || m_DrawAnimation->ActiveSelf()) return;
    m_Mask->SetActive(false);
    UpdatePoint();
}

// Keeps the reply for OnEffctFinish and clears the page for the animation. The named effects are
// switched off one by one: with only their parent off they would stay active themselves and show
// again as soon as ShowAwardPanel turns the parent on.
void MissionEventMainPanel::OnGetAwardSuccess(const Ptr<CmdRspReachMarkTakePrize>& reply) {
    award = reply;
    m_RewardArea->SetActive(false);
    m_RewardEffect->SetActive(false);
    for (const char* name : {"effct1", "effct2", "effct3"}) {
        if (const Ref<Node> child = m_RewardEffect->Find(name)) child->SetActive(false);
    }
    m_DrawAnimation->SetActive(true);
}

void MissionEventMainPanel::OnEffctFinish() {
    // Without a stored reply there is nothing to present, so an animation end that comes after
    // ShowAwardPanel does nothing.
    if (!award) return;
    m_ResultPanel->GetNode()->SetActive(true);
    m_ResultPanel->ShowAward(award);
}

// Ends a draw and makes the page ready for the next. The reply must be dropped and the animation
// switched off, because OnDrawAnswered takes either as the sign of a running draw and would leave
// the mask up after a later refusal.
void MissionEventMainPanel::ShowAwardPanel() {
    m_Mask->SetActive(false);
    m_DrawAnimation->SetActive(false);
    award = nullptr;
    m_RewardArea->SetActive(true);
    m_RewardEffect->SetActive(true);
    UpdatePoint();
}

void MissionEventMainPanel::OnMissionBtnClick() {
    const Ref<MissionEventView>& view = MissionEventView::View();
    if (!view) return;
    SendAnalyticsEvent("btn_grade_event_mission", kFromTaskButton);
    view->ShowMission();
}

// Lists the pool behind the draws, from Drop; the grade list takes its rewards from ExploreDrop.
void MissionEventMainPanel::OnShowMoreBtnClick() {
    if (!eventVO) return;
    MissionEventShowAwardView::Creat()->InitView(
        MissionEventDropConfProxy::GetInstance()->GetDropVoListByType(eventVO->Drop));
}

// The badge.

void MissionEventEventPanelRender::Describe(Type<MissionEventEventPanelRender>& type) {
    type.Field("hotPoint", &MissionEventEventPanelRender::hotPoint);
}

void MissionEventEventPanelRender::OnCreate() {
    MissionEventService::GetInstance()->Listen(MissionEventService::ON_POINT_CHANGE,
                                               {this, &MissionEventEventPanelRender::Refresh});
}

void MissionEventEventPanelRender::OnDestroy() {
    if (const auto service = MissionEventService::Existing())
        service->RemoveEventListener(MissionEventService::ON_POINT_CHANGE,
                                     {this, &MissionEventEventPanelRender::Refresh});
}

// One event with enough points lights the badge, so the search stops at the first. With balances
// of 40 and 120 and a cost of 100, the second one does it. The events come from the service rather
// than the view, so this works with no view open; before the service is initialised the badge is
// dark.
void MissionEventEventPanelRender::Refresh() {
    const auto service = MissionEventService::Existing();
    bool canDraw = false;
    if (service && service->IsInit() && service->IsMissionEventOpen()) {
        for (const Ptr<CmdReachMarkRecord>& record : service->GetOpenMissionEventList()) {
            const Ptr<MissionEventV0> row = RowOf(record);
            if (row && record->accumulate >= row->UsePoint) {
                canDraw = true;
                break;
            }
        }
    }
    hotPoint->SetActive(canDraw);
}

} // namespace zen
