/*
 * Loads the event schedule from the server as XML and answers which events of the player's own
 * server are near or further off. A scene load starts a download once the cool-down is over; the
 * coroutine waits for it frame by frame, and `parseSerXML` then replaces the rows and has the hint
 * view check again. `m_Attempt` ties these steps together: a coroutine whose number is no longer
 * the current one gives up. The queries work out start times from the present server time on each
 * call.
 */
#include "events/model/EventXMLFromServerProxy.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/ParamConfProxy.h"
#include "core/Xml.h"
#include "engine/assets/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "events/tables/EventWithXMLProxy.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

int32_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

Ptr<EventClientVO> RowOf(const EventServerVO& row) { return EventWithXMLProxy::GetInstance()->GetDataVOByID(row.ID); }

bool ByStartThenId(const Ptr<EventServerVO>& a, const Ptr<EventServerVO>& b) {
    // Equal start times fall back to the ID, so the order does not hang on how the rows came in.
    if (a->StarTime != b->StarTime) return a->StarTime < b->StarTime;
    return a->ID < b->ID;
}

/// The text of a row's column; throws when it is missing.
std::string Column(const XmlNode& row, std::string_view column) {
    const std::optional<std::string_view> cell = row.TextAt(fmt::format("{}>0>_text", column));
    if (!cell) throw Error(fmt::format("no {}", column));
    return std::string(*cell);
}

} // namespace

int32_t EventServerVO::EffectiveStart(int32_t now) const {
    const int32_t loop = RowOf(*this)->LoopTime;
    // Until its first start the event starts then, repeating or not.
    if (loop < 1 || now < StarTime) return StarTime;
    // Gives the next start after `now`. With a first start at 100, a loop of 50 and `now` at 230,
    // 30 of the current round have passed, so the result is 230 + 50 - 30 = 250. Exactly on a
    // start, as at 200, it is already the following one, 250.
    return now + loop - (now - StarTime) % loop;
}

void EventXMLFromServerProxy::OnStart() {
    const auto params = ParamConfProxy::GetInstance();
    ReLoadCoolDownTime = params->GetParam<int>("event_conf_load");
    const List<int> windows = params->GetListParam<int>("event_condition");
    // Both are lengths of time counted from now: the first bounds the near events, the second the
    // later ones.
    GoingToTime = windows.GetOr(0);
    OutTime = windows.GetOr(1);
    Scene::OnLoaded().Add({this, &EventXMLFromServerProxy::OnLevelLoaded});
}

void EventXMLFromServerProxy::OnDestroy() {
    Scene::OnLoaded().Remove({this, &EventXMLFromServerProxy::OnLevelLoaded});
    StopCor();
    TMonoInstance::OnDestroy();
}

void EventXMLFromServerProxy::OnLevelLoaded(const std::string&) {
    // A time of 0 means that no schedule has been taken in yet. With a last load at 1000 and a
    // cool-down of 600, 1600 is still too early and 1601 starts a load.
    if (m_StartLoadCoolDownTime == 0 || m_StartLoadCoolDownTime + ReLoadCoolDownTime < Now()) StartLoad();
}

void EventXMLFromServerProxy::StartLoad() {
    // The timer of an earlier load has to go first, or it would fire during this one and end it.
    m_TimeOutCall.Cancel();
    m_TimeOutCall = CallLater(kTimeOut, &EventXMLFromServerProxy::onLoadXMLTimeout);
    // Left set from an earlier timeout, it would make the new coroutine throw its answer away.
    _timeOut = false;
    StartTask(loadEventServerXML(++m_Attempt));
}

// Stops nothing directly: the waiting coroutine sees on its next turn that its number is out of
// date and returns.
void EventXMLFromServerProxy::StopCor() { ++m_Attempt; }

void EventXMLFromServerProxy::onLoadXMLTimeout() {
    _timeOut = true;
    StopCor();
}

Task EventXMLFromServerProxy::loadEventServerXML(uint64_t attempt) {
    // The random number makes the address differ from load to load, so a cache that goes by
    // address does not answer with an older schedule.
    const HttpRequest request(fmt::format("{}?a={}", GameConfig::EVENT_CONF_URL(), FormatShortest(Random::Unit())));
    while (!request.IsDone() && attempt == m_Attempt) co_await Wait::NextFrame();
    // Must come before the timer is cancelled: for an outdated attempt, `m_TimeOutCall` may
    // already belong to a newer load.
    if (attempt != m_Attempt || _timeOut) co_return;
    m_TimeOutCall.Cancel();
    if (!request.ErrorText().empty()) {
        Log::Warning("EventXMLFromServerProxy - the schedule did not come: {}", request.ErrorText());
        co_return;
    }
    try {
        parseSerXML(request.Text());
    } catch (const Error& error) {
        Log::Warning("EventXMLFromServerProxy - the schedule is no XML, the old rows stay: {}", error.what());
    }
}

void EventXMLFromServerProxy::parseSerXML(const std::string& text) {
    // Parsed before the lists are cleared, so that a text which cannot be read throws while the
    // old rows are still whole.
    const XmlNode document = XmlNode::Parse(text);
    _dicList.Clear();
    _dic.Clear();
    const auto table = EventWithXMLProxy::GetInstance();
    for (const XmlNode& element : document.FindAll("EventTime_Tab>0>EventTime")) {
        // Caught row by row, so one bad row costs itself and not the rest. A row joins the lists
        // after its last check, so none gets in half filled.
        try {
            const auto row = New<EventServerVO>();
            row->ID = SplitToList::Convert<int>(Column(element, "et_id"));
            row->GroupList = SplitToList::Split<int>(Column(element, "et_group"), '|');
            row->StarTime = SplitToList::Convert<int32_t>(Column(element, "et_starttime"));
            row->Version = SplitToList::Convert<int32_t>(Column(element, "et_ver"));
            // The queries use the result of `RowOf` without testing it, and this check is what
            // lets them.
            if (!table->HasDataVO(row->ID)) throw Error(fmt::format("event {} has no row", row->ID));
            row->goingToTime = GoingToTime;
            row->OutTime = OutTime;
            _dicList.Add(row);
            _dic.Set(row->ID, row);
        } catch (const Error& error) {
            Log::Warning("EventXMLFromServerProxy - a schedule row is left out: {}", error.what());
        }
    }
    // Set here and not when the download starts, so after a failed load the next scene load may
    // try again without waiting for a new cool-down.
    m_StartLoadCoolDownTime = Now();
    if (QuickHintView::HasInstance()) QuickHintView::GetInstance()->ReCheckEventPanelShow();
}

List<Ptr<EventServerVO>> EventXMLFromServerProxy::GetSelfKEventServerVOList() const {
    const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(LoginService::GetInstance()->BaseK());
    // An unknown server has no group to match, so it gets no events.
    if (!server) return {};
    return _dicList.Where([&](const Ptr<EventServerVO>& row) { return row->GroupList.Contains(server->Group); });
}

List<Ptr<EventServerVO>> EventXMLFromServerProxy::GetSelfKEventServerVOListForGoingTo() const {
    const int32_t now = Now();
    List<Ptr<EventServerVO>> coming;
    for (const Ptr<EventServerVO>& row : GetSelfKEventServerVOList()) {
        const int32_t start = row->EffectiveStart(now);
        // With `now` at 1000 and a window of 100, a start at 1050 is near. A one-time event that
        // has begun keeps its past start and falls out here.
        if (!(now < start && start < now + GoingToTime)) continue;
        const Ptr<EventClientVO> kind = RowOf(*row);
        // A row is passed over when one already kept has the same type and is marked
        // `IsUniqueness`. The rows are met in the order of the schedule, since sorting comes
        // afterwards.
        const bool taken = coming.Any([&](const Ptr<EventServerVO>& other) {
            const Ptr<EventClientVO> otherKind = RowOf(*other);
            return otherKind->IsUniqueness && otherKind->Type == kind->Type;
        });
        if (!taken) coming.Add(row);
    }
    coming.Sort(&ByStartThenId);
    return coming;
}

List<Ptr<EventServerVO>> EventXMLFromServerProxy::GetSelfKEventServerVOListForUnOpen() const {
    const int32_t now = Now();
    List<Ptr<EventServerVO>> later = GetSelfKEventServerVOList().Where([&](const Ptr<EventServerVO>& row) {
        const int32_t start = row->EffectiveStart(now);
        // Both bounds count from now: with `now` at 1000, `GoingToTime` 100 and `OutTime` 500, a
        // start at 1300 is in and one at 1600 is not.
        return now + GoingToTime < start && start < now + OutTime;
    });
    later.Sort(&ByStartThenId);
    return later;
}

bool EventXMLFromServerProxy::IsComingOrUnOpenByType(int nType) const {
    const auto ofType = [&](const Ptr<EventServerVO>& row) { return RowOf(*row)->Type == nType; };
    // A one-time event that has begun is in neither list, while a repeating one counts again by
    // its next start.
    return GetSelfKEventServerVOListForUnOpen().Any(ofType) || GetSelfKEventServerVOListForGoingTo().Any(ofType);
}

} // namespace zen
