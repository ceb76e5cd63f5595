/*
 * Asks for a player's base counts and dispatches the answer with the transaction it belongs to, so
 * a listener can tell replies apart.
 */
#include "social/model/RoleService.h"

#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"

namespace zen {

uint32_t RoleService::ReqRole(int nUserID) { return Send(CmdReqGetBaseCount{.uin = nUserID}); }

void RoleService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A refused request dispatches no event here, so a listener must not count on hearing back.
    if (pCsInfo->cmd != CmdID::RspGetBaseCount || pCsInfo->result != 0) return;
    if (const Ptr<CmdRspGetBaseCount> reply = BodyOf<CmdRspGetBaseCount>(*pCsInfo))
        DispatchEvent(RSP_GET_BASECOUNT, reply, SocketWrapper::HandlingTransaction()); // the request it answers
}

const HeardBy<RoleService> kRoleServiceHears{CmdID::RspGetBaseCount};

} // namespace zen
