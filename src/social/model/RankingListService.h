#pragma once

#include "core/TService.h"

namespace zen {

struct RankingListVO;

/// Asks the game server for its rankings: the leading entries of some lists, or where one player or alliance stands.
/// The server names lists by its own ids; the operations take the ranking table's and turn them into those. Every
/// listener hears every reply, whoever asked. Starts on first use.
class RankingListService : public TService<RankingListService> {
public:
    static constexpr Event<Ptr<CmdRspRankInfo>> ON_GET_RANKING_LIST_SUCCESS = "ON_GET_RANKING_LIST_SUCCESS";
    static constexpr Event<> ON_GET_RANKING_LIST_FAIL = "ON_GET_RANKING_LIST_FAIL";
    static constexpr Event<Ptr<CmdAllianceRankInfo>> ON_GET_SPECIAL_RANKING_LIST_SUCCESS =
        "ON_GET_SPECIAL_RANKING_LIST_SUCCESS"; ///< Empty when there is none.
    static constexpr Event<> ON_GET_SPECIAL_RANKING_LIST_FAIL = "ON_GET_SPECIAL_RANKING_LIST_FAIL";

    uint32_t GetRankingList(const List<int>& ids, int nServerID, int nCount);
    /// On the player's own server.
    uint32_t GetRankingList(const List<int>& ids, int nCount);
    uint32_t GetRankingList(int nID, int nCount);
    uint32_t GetSpecialRankingInfo(int nServerID, int nID, const List<int>& ids);
    uint32_t GetSpecialRankingInfo(int nServerID, int nID, int nListID);
    /// The player's own place, on the player's server.
    uint32_t GetSpecialRankingInfo(int nListID);

    static int changeProxyIDToServiceID(int nProxyID);
    static int changeServiceIDToProxyID(int nServiceID);
    /// Throws for a list the table lacks.
    static Ptr<RankingListVO> getRankingListVOByServiceID(int nServiceID);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnRankInfo(const Ptr<CmdRspRankInfo>& reply);
    static List<int> ServerIds(const List<int>& ids);
};

} // namespace zen
