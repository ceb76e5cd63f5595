/*
 * Sends ranking queries and turns their replies into events. Table ids become server ids on the
 * way out, in ServerIds. The replies handed to listeners still carry the server's ids, so a
 * listener that needs the table row has to map them back. The shorter overloads fill in the
 * player's own server and id and end in the two that send.
 */
#include "social/model/RankingListService.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "social/model/SimpleInfoManager.h"
#include "social/tables/RankingListConfProxy.h"

namespace zen {
namespace {

/// The ranking table's ids of the ranking window's lists, and the server's.
constexpr std::pair<int, int> kServerIds[] = {{1, 1}, {2, 12}, {3, 14}, {4, 15}, {5, 13}, {6, 11}};

} // namespace

// Table id 2 becomes 12 and 6 becomes 11, while 1 stays 1. An id outside the pairs, such as 7,
// passes through unchanged.
int RankingListService::changeProxyIDToServiceID(int nProxyID) {
    for (const auto& [table, server] : kServerIds) {
        if (table == nProxyID) return server;
    }
    return nProxyID;
}

// Server id 11 gives 6 and 13 gives 5. An id from 2 to 6 comes back as it is, so it is not
// mistaken for a server id.
int RankingListService::changeServiceIDToProxyID(int nServiceID) {
    // The server's ids 1 and the table's 2 to 6 overlap the other way's, so each direction maps only its own range.
    if (nServiceID < 11 || nServiceID > 15) return nServiceID;
    for (const auto& [table, server] : kServerIds) {
        if (server == nServiceID) return table;
    }
    return nServiceID;
}

Ptr<RankingListVO> RankingListService::getRankingListVOByServiceID(int nServiceID) {
    return RankingListConfProxy::GetInstance()->GetDataVOByID(changeServiceIDToProxyID(nServiceID));
}

List<int> RankingListService::ServerIds(const List<int>& ids) {
    return ids.Map([](int id) { return changeProxyIDToServiceID(id); });
}

uint32_t RankingListService::GetRankingList(const List<int>& ids, int nServerID, int nCount) {
    return Send(CmdReqRankInfo{.server_id = nServerID, .rank_id = ServerIds(ids), .rank_num = nCount});
}

uint32_t RankingListService::GetRankingList(const List<int>& ids, int nCount) {
    return GetRankingList(ids, LoginService::GetInstance()->BaseK(), nCount);
}

uint32_t RankingListService::GetRankingList(int nID, int nCount) { return GetRankingList(List<int>{nID}, nCount); }

uint32_t RankingListService::GetSpecialRankingInfo(int nServerID, int nID, const List<int>& ids) {
    return Send(CmdReqSpecialRank{.server_id = nServerID, .id = nID, .rank_id = ServerIds(ids)});
}

uint32_t RankingListService::GetSpecialRankingInfo(int nServerID, int nID, int nListID) {
    return GetSpecialRankingInfo(nServerID, nID, List<int>{nListID});
}

uint32_t RankingListService::GetSpecialRankingInfo(int nListID) {
    const auto login = LoginService::GetInstance();
    return GetSpecialRankingInfo(login->BaseK(), login->UID(), nListID);
}

// A nonzero result dispatches the failure event of its command, with no detail of the cause.
void RankingListService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspRankInfo:
        if (pCsInfo->result != 0) return DispatchEvent(ON_GET_RANKING_LIST_FAIL);
        return Apply(pCsInfo, &RankingListService::OnRankInfo);
    case CmdID::RspSpecialRank: {
        if (pCsInfo->result != 0) return DispatchEvent(ON_GET_SPECIAL_RANKING_LIST_FAIL);
        // Listeners get only the first list of the reply, and null when the body is absent or
        // holds no list.
        const Ptr<CmdRspSpecialRank> reply = BodyOf<CmdRspSpecialRank>(*pCsInfo);
        const Ptr<CmdAllianceRankInfo> first =
            reply && !reply->alliance_rank_info.Empty() ? reply->alliance_rank_info.First() : nullptr;
        return DispatchEvent(ON_GET_SPECIAL_RANKING_LIST_SUCCESS, first);
    }
    default: return;
    }
}

// These are the two commands that OnSeverMsg switches on; keep both places in step.
const HeardBy<RankingListService> kRankingListServiceHears{CmdID::RspRankInfo, CmdID::RspSpecialRank};

// Starts loading the summary of each ranked player or alliance, then dispatches without waiting
// for them. A listener may therefore find a summary not cached yet; its own load of that id joins
// the one started here.
void RankingListService::OnRankInfo(const Ptr<CmdRspRankInfo>& reply) {
    const auto summaries = SimpleInfoManager::GetInstance();
    for (const Ptr<CmdAllianceRankInfo>& list : reply->alliance_rank_info) {
        const Ptr<RankingListVO> row =
            RankingListConfProxy::GetInstance()->FindDataVO(changeServiceIDToProxyID(list->rank_id));
        // A list without a table row gets no summaries loaded, but it stays in the reply that
        // listeners receive.
        if (!row) {
            Log::Info("RankingListService - 找不到排行榜, ID : {}", list->rank_id);
            continue;
        }
        // The row's type decides what alliance_id means: for these two types it is an alliance's
        // id, for others a player's.
        const bool alliances = row->Type == RankingListVO::kAlliances || row->Type == RankingListVO::kAllianceEntries;
        for (const Ptr<CmdAllianceInfo>& entry : list->alliance_info) {
            if (alliances) {
                summaries->LoadUnionSimpleInfo(entry->alliance_id);
            } else {
                summaries->LoadUserSimpleInfo(entry->alliance_id);
            }
        }
    }
    DispatchEvent(ON_GET_RANKING_LIST_SUCCESS, reply);
}

} // namespace zen
