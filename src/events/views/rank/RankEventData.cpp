/*
 * Gives the rank event's views the live record, its award row and the rows of its ranking. The
 * ranking takes two steps: AskLiveRanking sends the request, and ReadLiveRanking turns the reply
 * into rows and names the players whose summaries AttachRankSummaries later adds. The rows belong
 * to the caller. The live record is fetched again on each call, so a reply about an event that has
 * since been replaced is recognised by its id.
 */
#include "events/views/rank/RankEventData.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/TEvent.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "social/model/RankingListService.h"

namespace zen {
namespace {

/// The ranking of a rank event spans the servers; the server asks for it by this id.
constexpr int kAllServers = 9999;
// The number of places asked for.
constexpr int kListed = 100;

/// A row of the ranking: a listed entry, or none for the player while he is not listed.
Ptr<CBPersonalRankInfo> RankEventRow(int k, const Ptr<CmdAllianceInfo>& entry, bool isMe) {
    const auto row = New<CBPersonalRankInfo>();
    row->K = k;
    row->m_CmdAllianceInfo = entry;
    row->IsMe = isMe;
    row->isRankEvent = true;
    return row;
}

/// The player's own row while he is not listed.
Ptr<CBPersonalRankInfo> UnrankedRankEventRow() {
    const auto row = RankEventRow(LoginService::GetInstance()->BaseK(), nullptr, true);
    row->rank = CBPersonalRankInfo::kUnranked;
    return row;
}

} // namespace

Ptr<RankEventInfo> LiveRankEvent() {
    const auto events = PvPService::Existing();
    return events && events->IsInit() ? events->RankEventInfo() : nullptr;
}

bool BossRankEventOpen() {
    const auto events = PvPService::Existing();
    return events && events->IsInit() && events->IsBossRankEventOpen();
}

Ptr<CountryBattleAwardVO> RankEventAwards() {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    return record ? CountryBattleAwardProxy::GetInstance()->FindDataVO(record->gift_id) : nullptr;
}

Ptr<GameRankEventInfo> OwnRankEventState() {
    const auto login = LoginService::GetInstance();
    // The login test comes first, so that the home data isn't read before there is a login.
    if (!login->IsLogined() || !login->Home()->game_event_info) return nullptr;
    return login->Home()->game_event_info->rank_event_info;
}

bool AskLiveRanking() {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    if (!record) return false;
    RankingListService::Started()->GetRankingList(List<int>{record->id}, kAllServers, kListed);
    return true;
}

// The server id has to match too, so an empty reply about a single server isn't taken for this
// one.
bool IsEmptyLiveRanking(const Ptr<CmdRspRankInfo>& reply) {
    return reply && reply->server_id == kAllServers && reply->alliance_rank_info.Empty();
}

std::optional<List<int>> ReadLiveRanking(const Ptr<CmdRspRankInfo>& reply, List<Ptr<CBPersonalRankInfo>>& rows,
                                         Ptr<CBPersonalRankInfo>& mine) {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    if (!reply || !record || reply->alliance_rank_info.Empty()) return std::nullopt;
    const Ptr<CmdAllianceRankInfo>& ranking = reply->alliance_rank_info[0];
    // The request names one id, so only the first ranking is compared. These tests stand before
    // the first change to the rows, which is how a foreign reply leaves them alone.
    if (!ranking || ranking->rank_id != record->id) return std::nullopt;
    const int uid = LoginService::GetInstance()->UID();
    rows.Clear();
    mine = nullptr;
    List<int> uids;
    for (const Ptr<CmdAllianceInfo>& entry : ranking->alliance_info) {
        rows.Add(RankEventRow(reply->server_id, entry, false));
        uids.Add(entry->alliance_id);
        // A listed player gets a second, separate row as his own, and the two differ in IsMe.
        if (entry->alliance_id == uid) mine = RankEventRow(reply->server_id, entry, true);
    }
    // The loop has already added a listed player's id. So 100 entries without him give 101 ids,
    // and 100 entries with him give 100.
    if (!mine) {
        uids.Add(uid);
        mine = UnrankedRankEventRow();
    }
    return uids;
}

void AttachRankSummaries(const List<Ptr<UserSimpleInfo>>& summaries, List<Ptr<CBPersonalRankInfo>>& rows,
                         Ptr<CBPersonalRankInfo>& mine) {
    const int uid = LoginService::GetInstance()->UID();
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        if (summary->uin == uid) {
            if (!mine) mine = UnrankedRankEventRow();
            mine->m_UserSimpleInfo = summary;
        }
        // The player's own row and his listed row are different objects, so his summary is put on
        // both.
        const Ptr<CBPersonalRankInfo> row = rows.Find([&](const Ptr<CBPersonalRankInfo>& listed) {
            return listed->m_CmdAllianceInfo && listed->m_CmdAllianceInfo->alliance_id == summary->uin;
        });
        if (row) row->m_UserSimpleInfo = summary;
    }
}

} // namespace zen
