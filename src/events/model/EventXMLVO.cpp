/*
 * Gives uniform answers about an event whatever kind of record stands behind it. Each record
 * constructor fills one pointer and settles the kind and table row; the later questions test the
 * pointers in turn and let the first one set decide. End times are worked out on each call from
 * the record's start, its phase and the phase lengths, so they follow changes in the shared
 * record. An entry with a schedule row counts as announced, and its start is judged through
 * ServerVO alone.
 */
#include "events/model/EventXMLVO.h"

#include "alliance/views/country/CountryBattleView.h"
#include "alliance/views/fight/UnionFightEventView.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/ComingEventDetailView.h"
#include "events/views/ConfEventView.h"
#include "events/views/EventDetailView.h"
#include "events/views/StoryView.h"
#include "events/views/TerminateServerView.h"
#include "events/views/boss/BossRankEventView.h"
#include "events/views/mission/MissionEventView.h"
#include "events/views/rank/RankEventView.h"
#include "items/trade/BlackHeartShopView.h"
#include "login/LoginService.h"
#include "missions/views/backflow/BackFlowLargeView.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"

namespace zen {
namespace {

// Phases as they stand in the records' status field. The same numbers end the text keys in
// statusStr, so they cannot be renumbered freely.
constexpr int kPrepare = 2;
constexpr int kFight = 3;
constexpr int kReward = 4;
// Values of a record's type, not of its status, so this 2 is unrelated to kPrepare.
constexpr int kBossRanking = 2;
constexpr int kRanking = 1;
constexpr int kDropType1 = 1;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

/// The end of a PvP zone's current phase, from its own lengths. After a suppression the reward period runs from when
/// the gate was taken.
template <class Zone>
int64_t ZoneEnd(const Zone& zone) {
    const bool repressed = PvPService::HasInstance() && PvPService::GetInstance()->isRepressEnd();
    int64_t offset = 0;
    // With begin 1000, pre_time 100, total_time 300 and gift_time 50, the phases end at 1100, 1400
    // and 1450. After a suppression with the gate taken at 1200, the reward phase ends at 1250
    // instead.
    switch (zone.status) {
    case kPrepare: offset = zone.pre_time; break;
    // Widened before adding, so that the sum of the lengths is not cut to 32 bits.
    case kFight: offset = int64_t{zone.pre_time} + zone.total_time; break;
    case kReward:
        offset = repressed ? int64_t{zone.gift_time} : int64_t{zone.pre_time} + zone.total_time + zone.gift_time;
        break;
    // No known phase, hence no countdown.
    default: return 0;
    }
    if (!repressed) return int64_t{zone.begin_time} + offset;
    int64_t base = 0;
    const Ptr<NodeProxy> home = NodeProxy::getProxyByK(LoginService::GetInstance()->BaseK());
    // The gate is the hinge in ring 0 of the player's home node; the first match supplies the
    // time.
    for (const Ptr<HingeStatus>& hinge : zone.hinge_status) {
        if (home && hinge->pos && home->getPvPNodeRing(hinge->pos->s) == 0) {
            base = static_cast<int64_t>(hinge->begin_time);
            break;
        }
    }
    return base + offset;
}

} // namespace

EventXMLVO::EventXMLVO(Ptr<InstanceEventInfo> record) : instanceEventInfo(std::move(record)) {
    SetKind(EventKind::SelfPvP);
}
EventXMLVO::EventXMLVO(Ptr<WorldEventInfo> record) : worldEventInfo(std::move(record)) { SetKind(EventKind::World); }
EventXMLVO::EventXMLVO(Ptr<UnionEventInfo> record) : unionEventInfo(std::move(record)) { SetKind(EventKind::Union); }
EventXMLVO::EventXMLVO(Ptr<FightEventInfo> record) : fightEventInfo(std::move(record)) { SetKind(EventKind::Fight); }
EventXMLVO::EventXMLVO(Ptr<RankEventInfo> record) : rankEventInfo(std::move(record)) {
    // Reads the member, because the parameter has already been moved from.
    SetKind(rankEventInfo->type == kBossRanking ? EventKind::BossRank : EventKind::Rank);
}
EventXMLVO::EventXMLVO(Ptr<GameDropEvent> record) : gameDropEvent(std::move(record)) {
    SetKind(gameDropEvent->type == kDropType1 ? EventKind::DropType1 : EventKind::DropOther);
}
EventXMLVO::EventXMLVO(Ptr<InstanceFightEventInfo> record) : ServerInstanceEventInfo(std::move(record)) {
    SetKind(EventKind::ServerPvP);
}
EventXMLVO::EventXMLVO(Ptr<GameTradeHistory> record) : gameTradeHistory(std::move(record)) {
    SetKind(EventKind::Trade);
}
EventXMLVO::EventXMLVO(Ptr<CmdReachMarkRecord> record) : cmdReachMarkRecord(std::move(record)) {
    SetKind(EventKind::MissionEvent);
}
EventXMLVO::EventXMLVO(Ptr<zen::TerminateServerVO> record) : terminateServerVO(std::move(record)) {
    SetKind(EventKind::Terminate);
}
// Looks the table row up by the event's id, not by kind, since several announced events can share
// a kind. The row must exist, as its Type is read at once; parseSerXML keeps only schedule rows
// that have one.
EventXMLVO::EventXMLVO(Ptr<EventServerVO> row) : ServerVO(std::move(row)) {
    ClientVO = EventWithXMLProxy::GetInstance()->GetDataVOByID(ServerVO->ID);
    type = ClientVO->Type;
}
EventXMLVO::EventXMLVO(int kind) { SetKind(kind); }

// Without a table row to show, ClientVO stays null and the requested kind is kept, so type is
// valid either way.
void EventXMLVO::SetKind(int kind) {
    ClientVO = EventWithXMLProxy::GetInstance()->GetEventClientVOForShowByType(kind);
    type = ClientVO ? ClientVO->Type : kind;
}

// Both bounds are exclusive. With now 1000 and goingToTime 600, a start at 1500 is coming, while
// starts at 1000 and 1600 are not. Live entries leave first because they have no ServerVO.
bool EventXMLVO::IsComing() const {
    if (isActive()) return false;
    const auto now = static_cast<int32_t>(Now());
    const int32_t start = ServerVO->EffectiveStart(now);
    return now < start && start < now + ServerVO->goingToTime;
}

// Gives 0 for announced entries and for a kind without a record; an announced start comes from
// ServerVO instead.
int32_t EventXMLVO::BeginTime() const {
    if (instanceEventInfo) return static_cast<int32_t>(instanceEventInfo->begin_time);
    if (worldEventInfo) return static_cast<int32_t>(worldEventInfo->begin_time);
    if (unionEventInfo) return static_cast<int32_t>(unionEventInfo->begin_time);
    if (fightEventInfo) return static_cast<int32_t>(fightEventInfo->begin_time);
    if (rankEventInfo) return static_cast<int32_t>(rankEventInfo->begin_time);
    if (gameDropEvent) return static_cast<int32_t>(gameDropEvent->begin_time);
    if (gameTradeHistory) return static_cast<int32_t>(gameTradeHistory->begin_time);
    if (ServerInstanceEventInfo) return static_cast<int32_t>(ServerInstanceEventInfo->begin_time);
    if (cmdReachMarkRecord) return static_cast<int32_t>(cmdReachMarkRecord->begin_time);
    // The start is the one ServerConfProxy holds, not a field of the record.
    if (terminateServerVO) return static_cast<int32_t>(ServerConfProxy::GetInstance()->BeginTime());
    return 0;
}

// The table row belongs to the record's event_type, while eventId names the single event. An empty
// result means another kind of entry, which keeps it apart from a time of 0.
std::optional<uint32_t> EventXMLVO::MissionTaskEnd() const {
    if (!cmdReachMarkRecord) return std::nullopt;
    const Ptr<MissionEventV0> row = MissionEventConfProxy::GetInstance()->GetDataVOByID(cmdReachMarkRecord->event_type);
    return cmdReachMarkRecord->begin_time + row->ContinueTime;
}

int64_t EventXMLVO::ActiveEndTime() const {
    if (instanceEventInfo) return ZoneEnd(*instanceEventInfo);
    if (ServerInstanceEventInfo) return ZoneEnd(*ServerInstanceEventInfo);
    if (unionEventInfo) {
        // This record's phase lengths come from the game parameters. With begin 1000, ready 100
        // and lasting 500, the phases end at 1100 and 1600; any other status has no countdown.
        const auto params = ParamConfProxy::GetInstance();
        const int64_t ready = params->GetParam<int>("monster_rise_readytime");
        const int64_t lasting = params->GetParam<int>("monster_rise_durationtime");
        if (unionEventInfo->status == kPrepare) return unionEventInfo->begin_time + ready;
        if (unionEventInfo->status == kFight) return unionEventInfo->begin_time + ready + lasting;
        return 0;
    }
    if (fightEventInfo) {
        // Each later phase adds its length to the earlier ones: begin 1000, pre 60, total 300 and
        // end 120 give 1060, 1360 and 1480.
        int64_t end = int64_t{fightEventInfo->begin_time} + fightEventInfo->pre_interval;
        if (fightEventInfo->status == kFight) end += fightEventInfo->total_interval;
        if (fightEventInfo->status == kReward)
            end += int64_t{fightEventInfo->total_interval} + fightEventInfo->end_interval;
        return end;
    }
    if (rankEventInfo) {
        // A ranking has no preparing length here, so outside the running and reward phases the
        // result is simply its start.
        int64_t end = rankEventInfo->begin_time;
        if (rankEventInfo->status == kFight) end += rankEventInfo->total_interval;
        if (rankEventInfo->status == kReward)
            end += int64_t{rankEventInfo->total_interval} + rankEventInfo->end_interval;
        return end;
    }
    if (gameDropEvent) return gameDropEvent->end_time;
    if (gameTradeHistory) return gameTradeHistory->end_time;
    if (const std::optional<uint32_t> taskEnd = MissionTaskEnd()) {
        const uint32_t closing =
            MissionEventConfProxy::GetInstance()->GetDataVOByID(cmdReachMarkRecord->event_type)->EndTime;
        const int64_t now = Now();
        // With begin 1000, ContinueTime 500 and EndTime 200, the countdown aims at 1500 up to and
        // including second 1500, then at 1700 until second 1699, and from 1700 on there is none.
        if (now <= int64_t{*taskEnd}) return *taskEnd;
        // The sum is formed in 32 unsigned bits, as in GetOpenMissionEventList, so both agree on
        // when the event closes.
        if (now < int64_t{static_cast<uint32_t>(*taskEnd + closing)}) return static_cast<uint32_t>(*taskEnd + closing);
        return 0;
    }
    if (terminateServerVO)
        return ServerConfProxy::GetInstance()->GetServerTerminatedTime(LoginService::GetInstance()->BaseK());
    return 0;
}

std::string EventXMLVO::statusStr(int status) {
    if (status == kPrepare || status == kFight || status == kReward) {
        return LM::GetText(fmt::format("com@EventDetailStatus_{}", status));
    }
    return {};
}

// Kinds with a phase show its text; those without one, such as drops or trade, fall through to the
// text of the running phase.
std::string EventXMLVO::ActiveEventStatusStr() const {
    if (instanceEventInfo) return statusStr(instanceEventInfo->status);
    if (unionEventInfo) return statusStr(unionEventInfo->status);
    if (fightEventInfo) return statusStr(fightEventInfo->status);
    if (rankEventInfo) return statusStr(rankEventInfo->status);
    if (ServerInstanceEventInfo) return statusStr(ServerInstanceEventInfo->status);
    if (const std::optional<uint32_t> taskEnd = MissionTaskEnd()) {
        const uint32_t closing =
            MissionEventConfProxy::GetInstance()->GetDataVOByID(cmdReachMarkRecord->event_type)->EndTime;
        const int64_t now = Now();
        // Same limits as in ActiveEndTime, so the status line and the countdown change over in the
        // same second.
        if (now <= int64_t{*taskEnd}) return LM::GetText("com@MissionEventStatu0");
        if (now < int64_t{static_cast<uint32_t>(*taskEnd + closing)}) return LM::GetText("com@MissionEventStatu1");
    }
    return LM::GetText("com@EventDetailStatus_3");
}

// Rewards are reported for fights, rankings and mission events; other entries, announced ones
// included, give false. A mission event is asked by its own id because several may be open.
bool EventXMLVO::ActiveEventCanGet() const {
    const auto events = PvPService::GetInstance();
    if (fightEventInfo) return events->IsFightEventCanGetAward();
    if (rankEventInfo) {
        return rankEventInfo->type == kRanking ? events->IsRankEventCanGetAward()
                                               : events->IsBossRankEventCanGetAward();
    }
    if (cmdReachMarkRecord) return MissionEventService::GetInstance()->GetIsCanExploreByID(cmdReachMarkRecord->eventId);
    return false;
}

void EventXMLVO::OnCreateDetailView() const {
    if (!isActive()) {
        // The view gets its own entry object, but the copy points to the same records.
        ComingEventDetailView::create()->InitView(New<EventXMLVO>(*this));
        return;
    }
    // Chooses by the kind settled at construction; one without a case opens nothing.
    switch (type) {
    case EventKind::SelfPvP: EventDetailView::create()->InitView(false); return;
    // Takes the service's present record, which may have replaced the one held by this entry.
    case EventKind::World: StoryView::Create(PvPService::GetInstance()->WorldEInfo()); return;
    case EventKind::Union: UnionFightEventView::create(); return;
    case EventKind::Fight:
        // Asked again here, since the fight may have ended after the list was built.
        if (PvPService::GetInstance()->IsSelfWillInFight()) CountryBattleView::Create();
        return;
    case EventKind::Rank: RankEventView::Create(); return;
    case EventKind::DropType1: ConfEventView::create()->InitView(EventKind::DropType1); return;
    case EventKind::DropOther: ConfEventView::create()->InitView(EventKind::DropOther); return;
    case EventKind::ServerPvP: EventDetailView::create()->InitView(true); return;
    case EventKind::BossRank: BossRankEventView::Creat(); return;
    case EventKind::Trade: BlackHeartShopView::Create(); return;
    // Needs this entry's record, as the kind alone does not tell which open mission event was
    // tapped.
    case EventKind::MissionEvent: MissionEventView::Creat(cmdReachMarkRecord); return;
    case EventKind::Terminate: TerminateServerView::Create(); return;
    case EventKind::BackFlow: BackFlowLargeView::Create(); return;
    default: return;
    }
}

} // namespace zen
