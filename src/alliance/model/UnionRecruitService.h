#pragma once

#include "core/TService.h"

namespace zen {

/// Finding players for the alliance: the server's list of candidates, invitations that carry the recruit message, and
/// broadcasts to every player without an alliance in a range of levels and strength. It also filters the broadcasts
/// that reach this player.
class UnionRecruitService : public TService<UnionRecruitService> {
public:
    static constexpr Event<List<int>> ON_GET_USER_LIST_SUCCESS = "ON_GET_USER_LIST_SUCCESS"; ///< The candidates.
    static constexpr Event<> ON_GET_USER_LIST_FAIL = "ON_GET_USER_LIST_FAIL";
    static constexpr Event<> ON_RECRUIT_USER_SUCCESS = "ON_RECRUIT_USER_SUCCESS";
    static constexpr Event<> ON_RECRUIT_USER_FAIL = "ON_RECRUIT_USER_FAIL";
    static constexpr Event<Ptr<CmdNoticeRecruit>> ON_NOTICE_RECRUIT = "ON_NOTICE_RECRUIT";
    /// The list of players without an alliance that the server proposes.
    static constexpr int kCandidateList = 51;
    /// One broadcast a day.
    static constexpr int64_t kBroadcastPeriod = 86'400;

    uint32_t GetUserList();
    /// A broadcast to the players in both ranges.
    uint32_t Recruit(int nLevelMin, int nLevelMax, uint64_t ulStrengthMin, uint64_t ulStrengthMax);
    /// An invitation to one player.
    uint32_t Recruit(int nUserID);
    /// Whether a notice with these bounds is meant for the player; all of them 0 means everyone.
    static bool IsMeantForMe(const CmdNoticeRecruit& notice);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnNotice(const Ptr<CsInfo>& pCsInfo);
    void OnBroadcast(const Ptr<CsInfo>& pCsInfo);
    void OnList(const Ptr<CsInfo>& pCsInfo);
};

} // namespace zen
