/*
 * Shows the list of events and keeps its headers, countdowns and tabs in step with the server
 * clock. OnStart waits a moment, then RefreshView hands the entries of EventXMLManager to SVList.
 * An entry is either an int that marks a section header or an EventXMLVO, and both the rows and
 * the view tell them apart by that type. A second later the view searches the rows for the two
 * headers, which the tabs need as jump targets. A row whose countdown runs out calls
 * OnRenderTimeOff on the view, which loads the list again and repeats the search.
 */
#include "events/views/EventChooseWithXMLView.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/EventXMLManager.h"
#include "events/model/EventXMLVO.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/views/EventChooseView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr std::string_view kTemplate = "ui/event/EventChooseWithXMLView";
constexpr float kFirstBuild = 0.15f;
constexpr float kScanDelay = 1;
// Compared with checkTimes after a scan has found nothing, so it limits the repeats: the first
// scan and three more, four in one round.
constexpr int kMostScans = 3;
constexpr float kJumpTime = 0.25f;
constexpr float kHeaderHeight = 56;
constexpr float kEntryHeight = 136;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

void EventChooseWithXMLView::Describe(Type<EventChooseWithXMLView>& type) {
    type.Field("LeftShipObjList", &EventChooseWithXMLView::LeftShipObjList)
        .Field("STab", &EventChooseWithXMLView::STab)
        .Field("OpenSlider", &EventChooseWithXMLView::OpenSlider)
        .Field("UnopenSlider", &EventChooseWithXMLView::UnopenSlider)
        .Field("SVList", &EventChooseWithXMLView::SVList)
        .Field("m_HeadText", &EventChooseWithXMLView::m_HeadText)
        .Handler("OnTabChangeEvent", &EventChooseWithXMLView::OnTabChangeEvent)
        .Handler("OnQuickChooseClick", &EventChooseWithXMLView::OnQuickChooseClick);
}

Ref<EventChooseWithXMLView> EventChooseWithXMLView::create() { return Instantiate<EventChooseWithXMLView>(kTemplate); }

void EventChooseWithXMLView::OnCreate() {
    BaseCanvas::OnCreate();
    OpenSlider->GetNode()->SetActive(false);
    UnopenSlider->GetNode()->SetActive(false);
    TabBtnObj = STab->GetNode();
    STab->OnTabChangeEvent.Add({this, &EventChooseWithXMLView::OnTabChangeEvent});
    // The request is sent without waiting for an answer; RefreshView builds the list from what
    // EventXMLManager holds by then. Existing may give null, and then nothing is asked.
    if (const auto events = PvPService::Existing(); events && events->IsInit())
        events->reqGetEventInfoList(LoginService::GetInstance()->BaseK(), 0, 0);
}

void EventChooseWithXMLView::OnStart() {
    BaseCanvas::OnStart();
    if (!LeftShipObjList.Empty()) {
        // One index is drawn for the whole list, so at most one of the objects stays active.
        const int shown = Random::Range(0, 2);
        for (int i = 0; i < LeftShipObjList.Count(); ++i) LeftShipObjList[i]->SetActive(i == shown);
    }
    Reschedule(kFirstBuild, &EventChooseWithXMLView::RefreshView);
}

void EventChooseWithXMLView::OnDestroy() {
    STab->OnTabChangeEvent.Remove({this, &EventChooseWithXMLView::OnTabChangeEvent});
    // The time is stored before SetEventStatus is called, so it is already in the preferences by
    // then. Without a login nothing is written and the earlier value stays.
    if (LoginService::GetInstance()->IsLogined())
        Preferences::SetInt(EventXMLManager::kClosedAtKey, LoginService::GetInstance()->ServerTimeInt32());
    if (QuickHintView::HasInstance()) QuickHintView::GetInstance()->SetEventStatus();
    BaseCanvas::OnDestroy();
}

// The header nodes are dropped before the list gets its data. Until a scan finds the new ones,
// OnTabChangeEvent sees null and does nothing, so a tab can't jump to a row of the former list.
void EventChooseWithXMLView::RefreshView() {
    m_Render_Title_ING = nullptr;
    m_Render_Title_UnOpen = nullptr;
    m_HeadText->SetText(LM::Replace(LMForConf::GetText("activity_head_title")));
    SVList->SetDataProvider(EventXMLManager::Ready()->ReGetEventXMLVOList());
    checkRenderObj();
}

// Counts the scan before it runs. SetTitleRender calls back here when it finds nothing, so the two
// methods form a loop that checkTimes ends.
void EventChooseWithXMLView::checkRenderObj() {
    ++checkTimes;
    Reschedule(kScanDelay, &EventChooseWithXMLView::SetTitleRender);
}

void EventChooseWithXMLView::SetTitleRender() {
    // Rows are searched by their data and not by position, because the place of the second header
    // depends on how many events stand above it.
    for (const Ref<ARender>& row : SVList->Rows()) {
        const Value& data = row->data();
        if (!data.Is<int>()) continue;
        if (data.As<int>() == EventXMLManager::kAnnouncedHeader) m_Render_Title_UnOpen = row->GetNode();
        if (data.As<int>() == EventXMLManager::kLiveHeader) m_Render_Title_ING = row->GetNode();
    }
    // The tabs jump between two sections, so they are shown only when both headers exist. For the
    // repeat below one header is enough to stop: a list with a single section is a finished
    // result, while no header at all may mean that the rows aren't there yet.
    TabBtnObj->SetActive(m_Render_Title_ING && m_Render_Title_UnOpen);
    if (!m_Render_Title_ING && !m_Render_Title_UnOpen && checkTimes <= kMostScans) checkRenderObj();
}

void EventChooseWithXMLView::OnRenderTimeOff() {
    SVList->SetDataProvider(List<Value>{});
    SVList->SetDataProvider(EventXMLManager::Ready()->ReGetEventXMLVOList());
    // Starts a new round of scans. If an earlier round had left the count at 4, checkRenderObj
    // would raise it to 5 and a scan that found nothing would not be repeated.
    checkTimes = 0;
    checkRenderObj();
}

void EventChooseWithXMLView::OnQuickChooseClick() {
    EventChooseView::create();
    DestroyCanvas();
}

void EventChooseWithXMLView::OnTabChangeEvent(int index) {
    if (!m_Render_Title_ING || !m_Render_Title_UnOpen) return;
    const Ref<Node> content = SVList->GetNode();
    float y = 0;
    if (index == 1) {
        // Turns the header's place in the list into a scroll offset. Half the header height moves
        // the target from the middle of the row to its top edge: a header at y = -600 gives |-600
        // + 28| = 572. Tab 0 keeps y = 0, the top of the list.
        y = std::abs(m_Render_Title_UnOpen->LocalPosition().y + kHeaderHeight / 2);
    } else if (index != 0) {
        return;
    }
    // A jump still under way is ended first, otherwise two tweens would pull the same content to
    // different places.
    m_Scroll.Kill();
    // The jump is no fling: the list must not keep the speed of it, or it would take the next touch to stop.
    const auto scroll = content->GetComponentInParent<ScrollView>();
    if (scroll) scroll->StopMovement();
    m_Scroll = Tween::MoveAnchored(content, {content->AnchoredPosition().x, y}, kJumpTime)
                   .OnComplete({this, [scroll] {
                                    if (scroll) scroll->StopMovement();
                                }});
}

// Sets the top slider in two passes, first for running events and then for coming ones. The order
// matters for the value: with neither kind present, 0 is written first and 1 last, so it ends at
// 1.
void EventChooseWithXMLView::SetSliderActive() {
    const Ref<EventXMLManager> list = EventXMLManager::Ready();
    const Ref<Node> top = OpenSlider->GetNode();
    top->SetActive(true);
    UnopenSlider->GetNode()->SetActive(true);
    const auto part = [&](std::string_view path, bool shown) { Show(top->Find(path), shown); };
    const bool running = list->hasActiveEvent();
    part("Fill Area", running);
    part("Text", running);
    OpenSlider->SetInteractable(running);
    if (!running) OpenSlider->SetValue(0);
    const bool coming = list->hasComingEvent();
    part("Handle Slide Area", coming);
    part("Background", coming);
    OpenSlider->SetInteractable(coming);
    if (!coming) OpenSlider->SetValue(1);
    UnopenSlider->GetNode()->SetActive(list->hasUnOpenEvent());
}

void EventChooseWithXMLRender::Describe(Type<EventChooseWithXMLRender>& type) {
    type.Field("Box_Sprite_ING", &EventChooseWithXMLRender::Box_Sprite_ING)
        .Field("Box_Sprite_GoingTo", &EventChooseWithXMLRender::Box_Sprite_GoingTo)
        .Field("Box_Sprite_UnOpen", &EventChooseWithXMLRender::Box_Sprite_UnOpen)
        .Field("ING_Obj", &EventChooseWithXMLRender::ING_Obj)
        .Field("GoingTo_Obj", &EventChooseWithXMLRender::GoingTo_Obj)
        .Field("UnOpen_Obj", &EventChooseWithXMLRender::UnOpen_Obj)
        .Field("m_LiveHeader", &EventChooseWithXMLRender::m_LiveHeader)
        .Field("m_AnnouncedHeader", &EventChooseWithXMLRender::m_AnnouncedHeader)
        .Field("m_Entry", &EventChooseWithXMLRender::m_Entry)
        .Field("BGImage", &EventChooseWithXMLRender::BGImage)
        .Field("BoxImage", &EventChooseWithXMLRender::BoxImage)
        .Field("StatusText", &EventChooseWithXMLRender::StatusText)
        .Field("StatusTimeText", &EventChooseWithXMLRender::StatusTimeText)
        .Field("TitleText_1", &EventChooseWithXMLRender::TitleText_1)
        .Field("TitleText_2", &EventChooseWithXMLRender::TitleText_2)
        .Field("CanGetObj", &EventChooseWithXMLRender::CanGetObj)
        .Field("CanGetText", &EventChooseWithXMLRender::CanGetText)
        .Field("NewObj", &EventChooseWithXMLRender::NewObj);
}

void EventChooseWithXMLRender::OnCreate() {
    ARender::OnCreate();
    // Points and ranks can change while a row is on screen, so the three signals lead to the same
    // handler, which works out the badge afresh from the entry.
    const auto events = PvPService::GetInstance();
    events->Listen(PvPService::ON_RANK_EVENT_INFO_CHANGE, {this, &EventChooseWithXMLRender::OnEventCanGetAward});
    events->Listen(PvPService::ON_FIGHT_EVENT_INFO_CHANGE, {this, &EventChooseWithXMLRender::OnEventCanGetAward});
    MissionEventService::GetInstance()->Listen(MissionEventService::ON_POINT_CHANGE,
                                               {this, &EventChooseWithXMLRender::OnEventCanGetAward});
}

void EventChooseWithXMLRender::OnDestroy() {
    ActiveCor.Stop();
    ComingCor.Stop();
    ARender::OnDestroy();
}

// An int that is neither of the two markers leaves the row as it was. The height is set here and
// again in OnSetData, since a header takes 56 and an event 136 and a row may change from one to
// the other.
void EventChooseWithXMLRender::ShowHeader(int marker) {
    if (marker != EventXMLManager::kLiveHeader && marker != EventXMLManager::kAnnouncedHeader) return;
    m_LiveHeader->SetActive(marker == EventXMLManager::kLiveHeader);
    m_AnnouncedHeader->SetActive(marker == EventXMLManager::kAnnouncedHeader);
    m_Entry->SetActive(false);
    if (const auto item = GetComponent<LayoutItem>()) item->SetPreferredHeight(kHeaderHeight);
}

void EventChooseWithXMLRender::OnSetData() {
    ARender::OnSetData();
    if (m_pData.Is<int>()) {
        // Without an entry, OnEventCanGetAward and OnClickRender return at once, so a header row
        // reacts to neither signals nor touches.
        eventXMLVO = nullptr;
        return ShowHeader(m_pData.As<int>());
    }
    // The countdown of the former entry has to end before the new one starts, or both would write
    // to the same time label.
    ActiveCor.Stop();
    ComingCor.Stop();
    eventXMLVO = m_pData.As<EventXMLVO>();
    if (!eventXMLVO || !eventXMLVO->ClientVO) return;
    m_LiveHeader->SetActive(false);
    m_AnnouncedHeader->SetActive(false);
    m_Entry->SetActive(true);
    if (const auto item = GetComponent<LayoutItem>()) item->SetPreferredHeight(kEntryHeight);

    const Ptr<EventClientVO>& row = eventXMLVO->ClientVO;
    NewObj->SetActive(eventXMLVO->isNew);
    TResources::LoadSprite(BGImage, row->BGIconStr(), "png");
    const bool running = eventXMLVO->isActive();
    // Running wins over coming, so exactly one of the three looks applies: running, coming, or
    // neither of them.
    const bool coming = !running && eventXMLVO->IsComing();
    BoxImage->SetPicture(running ? Box_Sprite_ING : coming ? Box_Sprite_GoingTo : Box_Sprite_UnOpen);
    ING_Obj->SetActive(running);
    GoingTo_Obj->SetActive(coming);
    UnOpen_Obj->SetActive(!running && !coming);
    TitleText_1->SetText(row->Title);
    TitleText_2->SetText(row->TitleSub);
    OnEventCanGetAward();
    if (running) return showActiveEventTime();
    StatusText->SetText(LM::GetText(coming ? "com@EventComingStatus" : "com@EventOutTimeStatus"));
    // A ShowTime of 1 asks for a live countdown to the start; other values show the fixed
    // description from the table.
    if (row->ShowTime == 1) {
        ComingCor = StartTask(CheckComingUnopenTime());
    } else {
        SetStatusTime(row->ShowTimeDesc);
    }
}

void EventChooseWithXMLRender::OnEventCanGetAward() {
    if (!eventXMLVO || !eventXMLVO->ClientVO) return;
    // Two conditions must hold: the table row allows the badge and the event itself reports
    // something to collect. The text is left alone while the badge is hidden.
    const bool waiting = eventXMLVO->ClientVO->CanGet && eventXMLVO->ActiveEventCanGet();
    CanGetObj->SetActive(waiting);
    if (waiting) CanGetText->SetText(eventXMLVO->ClientVO->CanGetStr);
}

void EventChooseWithXMLRender::showActiveEventTime() {
    StatusText->SetText(eventXMLVO->ActiveEventStatusStr());
    ActiveEndTime = eventXMLVO->ActiveEndTime();
    // An end of zero or less means there is no moment to count to, so the table's description is
    // shown and no task is started.
    if (ActiveEndTime <= 0) return SetStatusTime(eventXMLVO->ClientVO->ActiveTimeDesc);
    ActiveCor = StartTask(CheckActiveTime(ActiveEndTime));
}

void EventChooseWithXMLRender::SetStatusTime(const std::string& text) { StatusTimeText->SetText(text); }

Task EventChooseWithXMLRender::CheckActiveTime(int64_t end) {
    // Only a countdown that runs out tells the view: an end already past when the row was drawn would have the view
    // rebuild, list the row again and start over, without end.
    for (bool running = false;; running = true) {
        // The time left is taken from the server clock on each pass and not counted down by one,
        // so a late wake-up does not add up to an error. With end = 1000 and now = 998 the label
        // shows 2, then 1, and the pass at 1000 reports the end.
        const int64_t left = end - Now();
        if (left <= 0) {
            if (running) CloseActiveCor();
            SetStatusTime(TimeUtil::GetTimeString(0));
            co_return;
        }
        SetStatusTime(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

Task EventChooseWithXMLRender::CheckComingUnopenTime() {
    // As in CheckActiveTime, running is false on the first pass, so a start already reached when
    // the row is drawn does not trigger a rebuild. The loop also ends when the row loses its
    // entry.
    for (bool running = false; eventXMLVO && eventXMLVO->ServerVO; running = true) {
        const int32_t now = LoginService::GetInstance()->ServerTimeInt32();
        // The start is asked for again on each pass, so a changed start is followed. Widening it
        // first makes the subtraction 64-bit.
        const int64_t left = int64_t{eventXMLVO->ServerVO->EffectiveStart(now)} - now;
        if (left <= 0) {
            if (running) CloseComingCor();
            co_return;
        }
        SetStatusTime(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void EventChooseWithXMLRender::CloseActiveCor() {
    ActiveCor.Stop();
    OnTimeOff();
}

void EventChooseWithXMLRender::CloseComingCor() {
    ComingCor.Stop();
    OnTimeOff();
}

// The view is found through the parents, so a row placed outside an event centre simply reports to
// nobody.
void EventChooseWithXMLRender::OnTimeOff() {
    if (const auto view = GetComponentInParent<EventChooseWithXMLView>()) view->OnRenderTimeOff();
}

void EventChooseWithXMLRender::OnClickRender(const Vec3&) {
    if (!eventXMLVO) return;
    // Opening an event that isn't running counts as reading it: its version is recorded in the
    // table and the badge goes at once. For a running event the flag is left as it is.
    if (eventXMLVO->isNew && !eventXMLVO->isActive()) {
        const auto table = EventWithXMLProxy::GetInstance();
        table->SetVersionDicRead(eventXMLVO->type, eventXMLVO->ServerVO->Version);
        table->InitializeVersionDic();
        eventXMLVO->isNew = false;
        NewObj->SetActive(false);
    }
    // A copy of the pointer is used from here on, so both calls concern the same entry even if the
    // row is given other data while the detail view opens.
    const Ptr<EventXMLVO> entry = eventXMLVO;
    entry->OnCreateDetailView();
    // A running event replaces the event centre, while the details of one that isn't running open
    // with the centre still there.
    if (!entry->isActive()) return;
    if (const auto canvas = GetNode()->Root()->GetComponent<BaseCanvas>()) canvas->DestroyCanvas();
}

} // namespace zen
