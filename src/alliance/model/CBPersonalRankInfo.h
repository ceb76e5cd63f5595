#pragma once

#include "protocol/Records.h"

namespace zen {

/// One row of a personal ranking of the war between servers or of a rank event: the server's entry, the player's
/// summary once it has come, and the player's own row, which may be made up when he is not ranked.
class CBPersonalRankInfo : public Object {
public:
    /// The rank of a made-up own row.
    static constexpr int kUnranked = 101;

    /// From 1; kUnranked for an own row without an entry.
    int rank = 0;
    /// The server of the entry.
    int K = 0;
    /// Empty for a made-up own row.
    Ptr<CmdAllianceInfo> m_CmdAllianceInfo;
    Ptr<UserSimpleInfo> m_UserSimpleInfo;
    bool IsMe = false;
    /// The row belongs to a rank event, whose points a made-up own row shows.
    bool isRankEvent = false;

    /// The entry's points; for a made-up own row the player's own.
    uint64_t Score() const;
    /// The own row, or an entry of the player's.
    bool IsMyInfo() const;
    /// The entry's rank, or the row's own.
    int Rank() const { return m_CmdAllianceInfo ? m_CmdAllianceInfo->rank : rank; }
};

} // namespace zen
