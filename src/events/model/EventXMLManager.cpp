/*
 * Builds the event centre's entries afresh from the running services and the downloaded schedule
 * whenever a list is asked for, so no entry is ever refreshed in place. LiveEntries and
 * AnnouncedEntries feed both the kept m_DataList and the view's separate list with headers. What
 * counts as new is decided per kind, by comparing a schedule row's version with the seen version
 * held in EventWithXMLProxy. HasNewActiveEvent reads m_DataList as it was last built and so
 * depends on an earlier GetVOList; the questions about new, active and rewarding events rebuild it
 * themselves.
 */
#include "events/model/EventXMLManager.h"

#include "engine/assets/Preferences.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/EventXMLVO.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/TerminateServerConfProxy.h"
#include "items/trade/BlackHeartShopService.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "starcloud/tables/ServerConfProxy.h"

#include <set>

namespace zen {
namespace {

// Null unless the service both exists and is initialised, so one that is not up yet adds no
// entries.
template <class S>
Ptr<S> Running() {
    const auto service = S::Existing();
    return service && service->IsInit() ? service : nullptr;
}

// Reads ServerVO, so callers must rule out live entries first. With version 3 a seen 2 gives true,
// a seen 3 false.
bool Marked(const Ptr<EventXMLVO>& entry, int seen) { return seen < entry->ServerVO->Version; }

} // namespace

Ref<EventXMLManager> EventXMLManager::Ready() {
    const Ref<EventXMLManager> manager = GetInstance();
    if (manager && !manager->IsInit()) manager->Initialize();
    return manager;
}

// Builds the list before the flag is set, so an initialised manager has entries for
// HasNewActiveEvent to read.
void EventXMLManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    GetVOList();
    m_IsInit = true;
}

// The order of these tests is the order in which the entries are shown.
List<Ptr<EventXMLVO>> EventXMLManager::LiveEntries() {
    List<Ptr<EventXMLVO>> live;
    const auto events = Running<PvPService>();
    if (events) {
        if (events->isSelfPvPOpen()) live.Add(New<EventXMLVO>(events->PVPInstanceEventInfo()));
        if (events->isServerPvPOpen()) live.Add(New<EventXMLVO>(events->ServerPVPInstanceEventInfo()));
        if (events->IsWorldEventOpen()) live.Add(New<EventXMLVO>(events->WorldEInfo()));
        if (events->IsEventBuffOpen()) live.Add(New<EventXMLVO>(events->UnionEventInfo()));
        if (events->IsSelfWillInFight()) live.Add(New<EventXMLVO>(events->FightEventInfo()));
        // Both rankings pass the same record; its type, read in the entry's constructor, decides
        // between the two kinds.
        if (events->IsRankEventOpen()) live.Add(New<EventXMLVO>(events->RankEventInfo()));
        if (events->IsBossRankEventOpen()) live.Add(New<EventXMLVO>(events->RankEventInfo()));
        if (events->isConfEventType_1_Open()) live.Add(New<EventXMLVO>(events->ConfEventType_1_Data()));
        if (events->isConfEventType_2_Open()) live.Add(New<EventXMLVO>(events->ConfEventType_2_Data()));
    }
    if (const auto trade = Running<BlackHeartShopService>(); trade && trade->IsOpenTrade())
        live.Add(New<EventXMLVO>(trade->GetGameTradeHistory()));
    if (const auto missions = Running<MissionEventService>(); missions && missions->IsMissionEventOpen()) {
        // Several mission events can be open at once, so this kind may occur more than once in the
        // list.
        for (const Ptr<CmdReachMarkRecord>& record : missions->GetOpenMissionEventList())
            live.Add(New<EventXMLVO>(record));
    }
    if (LoginService::GetInstance()->IsLogined() && ServerConfProxy::GetInstance()->IsGoingToBoom()) {
        const int home = LoginService::GetInstance()->BaseK();
        live.Add(New<EventXMLVO>(TerminateServerConfProxy::GetInstance()->GetDataVOByID(home)));
    }
    // There is no record for this kind, so its BeginTime is 0 and it does not count as begun since
    // the last closing.
    if (const auto backFlow = Running<BackFlowService>(); backFlow && backFlow->IsLargeBackFlowConstance())
        live.Add(New<EventXMLVO>(EventKind::BackFlow));
    return live;
}

List<Ptr<EventXMLVO>> EventXMLManager::AnnouncedEntries() {
    List<Ptr<EventXMLVO>> announced;
    const auto schedule = EventXMLFromServerProxy::Existing();
    // The rows are chosen by the player's server group, so there is nothing to announce before the
    // login.
    if (!schedule || !LoginService::GetInstance()->IsLogined()) return announced;
    for (const Ptr<EventServerVO>& row : schedule->GetSelfKEventServerVOListForGoingTo())
        announced.Add(New<EventXMLVO>(row));
    for (const Ptr<EventServerVO>& row : schedule->GetSelfKEventServerVOListForUnOpen())
        announced.Add(New<EventXMLVO>(row));
    return announced;
}

void EventXMLManager::GetVOList() {
    m_DataList = LiveEntries();
    m_DataList.AddRange(AnnouncedEntries());
}

// The result refers to m_DataList, whose contents the next rebuild replaces.
const List<Ptr<EventXMLVO>>& EventXMLManager::GetEventXMLVOList() {
    GetVOList();
    return SetNewData(m_DataList);
}

// A header goes in only when its group has entries, so two empty groups give an empty list.
List<Value> EventXMLManager::ReGetEventXMLVOList() {
    List<Value> view;
    const List<Ptr<EventXMLVO>> live = LiveEntries();
    if (!live.Empty()) {
        view.Add(kLiveHeader);
        for (const Ptr<EventXMLVO>& entry : live) view.Add(entry);
    }
    const List<Ptr<EventXMLVO>> announced = AnnouncedEntries();
    if (!announced.Empty()) {
        view.Add(kAnnouncedHeader);
        // Only the announced entries go through SetNewData, as it would skip the live ones anyway.
        for (const Ptr<EventXMLVO>& entry : SetNewData(announced)) view.Add(entry);
    }
    return view;
}

// The first question about a kind writes to the table, so even hasNewEvent can change it. From 0,
// a row of version 1 is new and one of version 0 is not.
int EventXMLManager::SeenVersion(int kind) {
    const auto table = EventWithXMLProxy::GetInstance();
    if (const int* seen = table->EventVersionDic().Find(kind)) return *seen;
    table->SetVersionDicRead(kind, 0);
    return 0;
}

// Hands back the very list it was given, which must therefore outlive the result. If two entries
// of a kind have versions 2 and 4 and the player has seen 2, the second gets the mark; with
// versions 3 and 4 only the first does.
const List<Ptr<EventXMLVO>>& EventXMLManager::SetNewData(const List<Ptr<EventXMLVO>>& entries) {
    std::set<int> marked;
    for (const Ptr<EventXMLVO>& entry : entries) {
        if (entry->isActive() || marked.contains(entry->type)) continue;
        if (Marked(entry, SeenVersion(entry->type))) {
            entry->isNew = true;
            marked.insert(entry->type);
        }
    }
    return entries;
}

bool EventXMLManager::GetNewData(const List<Ptr<EventXMLVO>>& entries) {
    return entries.Any(
        [](const Ptr<EventXMLVO>& entry) { return !entry->isActive() && Marked(entry, SeenVersion(entry->type)); });
}

// The rebuild replaces the entries, so marks set by an earlier GetEventXMLVOList are gone from
// m_DataList afterwards.
bool EventXMLManager::hasNewEvent() {
    GetVOList();
    return GetNewData(m_DataList);
}

bool EventXMLManager::hasActiveEvent() {
    GetVOList();
    return m_DataList.Any([](const Ptr<EventXMLVO>& entry) { return entry->isActive(); });
}

// Asks the schedule directly, which leaves m_DataList and the seen versions untouched.
bool EventXMLManager::hasComingEvent() const {
    const auto schedule = EventXMLFromServerProxy::Existing();
    return schedule && LoginService::GetInstance()->IsLogined() &&
           !schedule->GetSelfKEventServerVOListForGoingTo().Empty();
}

bool EventXMLManager::hasUnOpenEvent() const {
    const auto schedule = EventXMLFromServerProxy::Existing();
    return schedule && LoginService::GetInstance()->IsLogined() &&
           !schedule->GetSelfKEventServerVOListForUnOpen().Empty();
}

bool EventXMLManager::HasNewActiveEvent() const {
    // Without a stored closing time this is 0, and every live entry with a start time counts. An
    // event that began in the very second of closing does not.
    const int closedAt = Preferences::GetInt(kClosedAtKey, 0);
    return m_DataList.Any(
        [&](const Ptr<EventXMLVO>& entry) { return entry->isActive() && entry->BeginTime() > closedAt; });
}

bool EventXMLManager::HasCanGetEvent() {
    GetVOList();
    return m_DataList.Any([](const Ptr<EventXMLVO>& entry) { return entry->ActiveEventCanGet(); });
}

} // namespace zen
