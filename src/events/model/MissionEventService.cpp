/*
 * Keeps the player's mission event records in step with the server and tells listeners about
 * changes. The records live in the login data, and Records and Find are how the other methods
 * reach them. The request methods only send; points and tasks change when OnSeverMsg routes a
 * message to its handler. The handlers update the record before dispatching, so a listener that
 * reads it sees the new state.
 */
#include "events/model/MissionEventService.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "events/tables/MissionEventConfProxy.h"
#include "hud/feedback/GameHint.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {
namespace {

/// The task whose title the toast names: the one before `next` in its chain, or the last of a finished chain.
Ptr<MissionEventTaskVO> CompletedTask(const ReachMarkMissionRecord& next) {
    List<Ptr<MissionEventTaskVO>> chain =
        MissionEventTaskConfProxy::GetInstance()->GetMissionVOListByType(next.missionType);
    // Point gives the chain its order. For tasks 11, 12 and 13 in that order, a next task 13 names
    // 12, a next task 11 names none, and a missionId of 0, meaning the chain is finished, names
    // 13.
    chain.SortBy(&MissionEventTaskVO::Point);
    if (next.missionId == 0) return chain.Empty() ? nullptr : chain.Last();
    const int at = chain.FindIndex([&](const Ptr<MissionEventTaskVO>& task) { return task->ID == next.missionId; });
    // Covers both the first task, which has none before it, and an id that is not in the chain,
    // where the index is negative.
    return at >= 1 ? chain[at - 1] : nullptr;
}

} // namespace

// Null until the login data with its reach-mark part is there; each test guards the next. The
// pointer leads into that data, so fetch it anew for each use instead of keeping it.
List<Ptr<CmdReachMarkRecord>>* MissionEventService::Records() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data || !login->Home()->db_reach_mark) return nullptr;
    return &login->Home()->db_reach_mark->reach_mark_record;
}

Ptr<CmdReachMarkRecord> MissionEventService::Find(int nEventID) const {
    const List<Ptr<CmdReachMarkRecord>>* records = Records();
    return records ? records->FindBy(&CmdReachMarkRecord::eventId, nEventID) : nullptr;
}

// The test for an empty list comes first and spares the table lookups.
bool MissionEventService::IsMissionEventOpen() const {
    const List<Ptr<CmdReachMarkRecord>>* records = Records();
    return records && !records->Empty() && !GetOpenMissionEventList().Empty();
}

// An event is open from its start to the end of its closing period. With begin 1000, ContinueTime
// 500 and EndTime 200 that is second 1000 up to 1699; at 1700 it is gone. Each record's event_type
// needs its row in the table.
List<Ptr<CmdReachMarkRecord>> MissionEventService::GetOpenMissionEventList() const {
    const List<Ptr<CmdReachMarkRecord>>* records = Records();
    if (!records) return {};
    const int64_t now = LoginService::GetInstance()->ServerTimeInt32();
    const auto table = MissionEventConfProxy::GetInstance();
    return records->Where([&](const Ptr<CmdReachMarkRecord>& record) {
        const Ptr<MissionEventV0> row = table->GetDataVOByID(record->event_type);
        const uint32_t end = record->begin_time + row->ContinueTime + row->EndTime;
        return now >= int64_t{record->begin_time} && now < int64_t{end};
    });
}

// Having exactly the price is enough: with UsePoint 100, 100 points give true and 99 false. An
// unknown id gives false.
bool MissionEventService::GetIsCanExploreByID(int nEventID) const {
    const Ptr<CmdReachMarkRecord> record = Find(nEventID);
    return record &&
           record->accumulate >= MissionEventConfProxy::GetInstance()->GetDataVOByID(record->event_type)->UsePoint;
}

// Changes nothing locally; the points are corrected in OnPrize when the answer comes.
uint32_t MissionEventService::ReqGetAward(int nEventID) { return Send(CmdReqReachMarkTakePrize{.event_id = nEventID}); }

// The flag set here comes back in the answer, and OnMapInfo passes on only answers that carry it.
uint32_t MissionEventService::reqMapInfo(int k, int s) {
    return Send(CmdReqMapInfo{.k = k, .s = s, .no_refresh_galaxy = 1}, k);
}

// The values 1, 20 and 3 become "1,20,3"; an empty list gives an empty text.
std::string MissionEventService::ListToString(const List<int>& list) {
    std::string text;
    for (const int value : list) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

void MissionEventService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspUpdateReachMarProgress: return Apply(pCsInfo, &MissionEventService::OnProgress);
    case CmdID::RspReachMarkMissionStatus: return Apply(pCsInfo, &MissionEventService::OnMissionDone);
    case CmdID::RspReachMarkTakePrize: return Apply(pCsInfo, &MissionEventService::OnPrize);
    case CmdID::RspNewReachMark: return Apply(pCsInfo, &MissionEventService::OnNewRecord);
    case CmdID::RspReachMarkDeleteEvent: return Apply(pCsInfo, &MissionEventService::OnDeleted);
    case CmdID::RspMapInfo:
        // A refused map request ends here without an event, so whoever waits for CONST_GET_MAPINFO
        // hears nothing.
        if (pCsInfo->result != 0) return;
        if (const Ptr<CmdRspMapInfo> reply = BodyOf<CmdRspMapInfo>(*pCsInfo)) OnMapInfo(reply);
        return;
    default: return;
    }
}

// The same commands as the cases in OnSeverMsg; keep the two in step when adding one.
const HeardBy<MissionEventService> kMissionEventServiceHears{
    CmdID::RspUpdateReachMarProgress, CmdID::RspReachMarkMissionStatus, CmdID::RspReachMarkTakePrize,
    CmdID::RspNewReachMark,           CmdID::RspReachMarkDeleteEvent,   CmdID::RspMapInfo};

// Touches only the task's own progress; the event's points move in OnMissionDone and OnPrize. The
// notice is passed on even if no matching record or task is held.
void MissionEventService::OnProgress(const Ptr<CmdRspUpdateReachMarProgress>& notice) {
    if (const Ptr<CmdReachMarkRecord> record = Find(notice->eventId)) {
        const Ptr<ReachMarkMissionRecord> task =
            record->reach_mark_mission_record.FindBy(&ReachMarkMissionRecord::missionId, notice->mission_id);
        if (task) task->mission_value = notice->mission_value;
    }
    DispatchEvent(ON_MISSION_UPDATE, notice);
}

void MissionEventService::OnMissionDone(const Ptr<CmdRspReachMarkMissionStatus>& message) {
    const Ptr<CmdReachMarkRecord> record = Find(message->event_id);
    // Without the record there is nothing to update, and no event is sent either.
    if (!record) return;
    record->accumulate = message->accumulate;
    std::string text;
    // A message without a next task changes the points alone.
    if (const Ptr<ReachMarkMissionRecord>& next = message->next_mission) {
        if (const Ptr<MissionEventTaskVO> done = CompletedTask(*next)) {
            text = Replace(LM::GetText("com@MissionEventMissionCompelte"), "{d0}", done->Tittle);
        }
        List<Ptr<ReachMarkMissionRecord>>& tasks = record->reach_mark_mission_record;
        // Matched by chain, because the next task has a different id from the one it follows. This
        // keeps one task per chain in the record, and the new one moves to the end of the list.
        const int old = tasks.FindIndex(
            [&](const Ptr<ReachMarkMissionRecord>& task) { return task->missionType == next->missionType; });
        if (old >= 0) tasks.RemoveAt(old);
        tasks.Add(next);
    }
    // Progress without a finished task says nothing.
    if (!text.empty()) GameHint::Show(text);
    // Sent after the task has been swapped, so listeners to either event find points and tasks
    // already matching.
    DispatchEvent(ON_POINT_CHANGE);
    DispatchEvent(ON_MISSION_FINISH, message);
}

void MissionEventService::OnPrize(const Ptr<CmdRspReachMarkTakePrize>& reply) {
    // The server sends the new total, so it is stored as it is and nothing is subtracted here.
    if (const Ptr<CmdReachMarkRecord> record = Find(reply->eventId)) record->accumulate = reply->accumulate;
    if (AnalyticsManager::HasInstance()) {
        // Three parallel lists: the same position in each describes one award.
        List<int> types, ids, counts;
        for (const Ptr<AwardInfo>& award : reply->award_info) {
            types.Add(static_cast<int>(award->type));
            ids.Add(award->id);
            counts.Add(award->param);
        }
        AnalyticsManager::GetInstance()->CustomEvent("grade_event_explore_collect", ListToString(types),
                                                     ListToString(ids), ListToString(counts));
    }
    HandleSourceChangeInfoCommand::Run(reply->source_change_Info);
    HandleAwardListCommand::Run(reply->award_info);
    // Listeners are told only after both commands have been run on the reply.
    DispatchEvent(ON_POINT_CHANGE);
    DispatchEvent(ON_GETAWARD_SUCCESS, reply);
}

void MissionEventService::OnNewRecord(const Ptr<CmdReachMarkRecord>& record) {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return;
    // A player who has had no mission event yet may lack the container, so the first record
    // creates it.
    if (!login->Home()->db_reach_mark) login->Home()->db_reach_mark = New<DBReachMark>();
    List<Ptr<CmdReachMarkRecord>>& records = login->Home()->db_reach_mark->reach_mark_record;
    // One record is held per eventId. A repeated one takes the old one's place in the list, but
    // entries built earlier still point to the old object.
    const int at =
        records.FindIndex([&](const Ptr<CmdReachMarkRecord>& held) { return held->eventId == record->eventId; });
    if (at < 0) {
        records.Add(record);
        return;
    }
    // ON_EVENT_UPDATE belongs to this replacement; a newly added record has returned before it.
    records[at] = record;
    DispatchEvent(ON_EVENT_UPDATE);
}

// The event goes out even if no such record was held, and carries the id because the record itself
// can no longer be found.
void MissionEventService::OnDeleted(const CmdRspReachMarkDeleteEvent& notice) {
    if (List<Ptr<CmdReachMarkRecord>>* records = Records()) {
        const int at =
            records->FindIndex([&](const Ptr<CmdReachMarkRecord>& held) { return held->eventId == notice.event_id; });
        if (at >= 0) records->RemoveAt(at);
    }
    DispatchEvent(ON_EVENT_DELETE, notice.event_id);
}

// Stores nothing; the reply goes straight to the listeners.
void MissionEventService::OnMapInfo(const Ptr<CmdRspMapInfo>& reply) {
    // The answer carries the request it answers, so that a map search can tell its own answer from another's.
    if (reply->no_refresh_galaxy == 1) DispatchEvent(CONST_GET_MAPINFO, reply, SocketWrapper::HandlingTransaction());
}

} // namespace zen
