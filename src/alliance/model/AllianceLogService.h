#pragma once

#include "core/TService.h"

namespace zen {

/// The alliance's fight log. The server numbers the entries; the newest number and the newest one the player has
/// seen live in the login reply, and their difference is the unread count. The log itself is fetched whole each
/// time and not kept. It starts with the other alliance services at login, or on a use before that, and is never
/// reset.
class AllianceLogService : public TService<AllianceLogService> {
public:
    static constexpr Event<List<Ptr<UnionLog>>> ON_GET_ALLIANCE_LOG_SUCCESS = "ON_GET_ALLIANCE_LOG_SUCCESS";
    static constexpr Event<int> ON_GET_ALLIANCE_LOG_FAIL = "ON_GET_ALLIANCE_LOG_FAIL";
    /// True after a fetch of one's own; false when a new entry was announced.
    static constexpr Event<bool> ON_LOG_NUM_CHANGE = "ON_LOG_NUM_CHANGE";

    uint32_t GetAllianceLog(int nAllianceID);
    /// 0 without an alliance.
    int nLogTotalIndex() const;
    int nLogReadIndex() const;
    /// Never below 0.
    int nLogUneadCount() const { return std::max(0, nLogTotalIndex() - nLogReadIndex()); }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnLog(const Ptr<CmdRspGetUnionLog>& reply);
    void OnNotice(const CmdNoticeUnionLog& notice);
};

} // namespace zen
