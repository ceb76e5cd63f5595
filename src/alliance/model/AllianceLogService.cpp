/*
 * Passes the alliance log from the server to the views and moves its two counters, which sit in
 * the login reply and not in this service. A notice sets the total, a fetched log moves the read
 * mark up, and both then announce a change of the count so that views can read it again.
 */
#include "alliance/model/AllianceLogService.h"

#include "login/LoginService.h"
#include "net/HeardCommands.h"

namespace zen {
namespace {

bool InAlliance() {
    // Existing may give null, so the counters read 0 while there is no login service.
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && login->HasUnion();
}

} // namespace

uint32_t AllianceLogService::GetAllianceLog(int nAllianceID) {
    return Send(CmdReqGetUnionLog{.union_id = nAllianceID});
}

int AllianceLogService::nLogTotalIndex() const {
    return InAlliance() ? LoginService::GetInstance()->LoginInfo()->union_data->log_total_inst : 0;
}

int AllianceLogService::nLogReadIndex() const {
    return InAlliance() ? LoginService::GetInstance()->Home()->union_user_info->log_last_inst : 0;
}

void AllianceLogService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::NoticeUnionLog: return Apply(pCsInfo, &AllianceLogService::OnNotice);
    case CmdID::RspGetUnionLog: return Apply(pCsInfo, &AllianceLogService::OnLog, ON_GET_ALLIANCE_LOG_FAIL);
    default: return;
    }
}

const HeardBy<AllianceLogService> kAllianceLogServiceHears{CmdID::NoticeUnionLog, CmdID::RspGetUnionLog};

void AllianceLogService::OnNotice(const CmdNoticeUnionLog& notice) {
    if (!InAlliance()) return;
    LoginService::GetInstance()->LoginInfo()->union_data->log_total_inst = notice.inst;
    DispatchEvent(ON_LOG_NUM_CHANGE, false);
}

void AllianceLogService::OnLog(const Ptr<CmdRspGetUnionLog>& reply) {
    List<Ptr<UnionLog>> entries = reply->union_log_list;
    entries.Sort([](const Ptr<UnionLog>& a, const Ptr<UnionLog>& b) { return a->create_time > b->create_time; });
    if (InAlliance()) {
        // A reference into the login reply, so the loop moves the stored mark itself. The mark
        // only rises: from 12, entries 15, 14 and 9 leave it at 15. Both events come afterwards,
        // so listeners already see the new count.
        int& read = LoginService::GetInstance()->Home()->union_user_info->log_last_inst;
        for (const Ptr<UnionLog>& entry : entries) read = std::max(read, entry->inst);
    }
    DispatchEvent(ON_GET_ALLIANCE_LOG_SUCCESS, entries);
    DispatchEvent(ON_LOG_NUM_CHANGE, true);
}

} // namespace zen
