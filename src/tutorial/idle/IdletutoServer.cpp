/*
 * Sends galaxy map requests and turns map responses into events, with the transaction read while
 * the response is still being handled.
 */
#include "tutorial/idle/IdletutoServer.h"

#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"

namespace zen {

uint32_t IdletutoServer::reqMapInfo(int k, int s) {
    return Send(CmdReqMapInfo{.k = k, .s = s, .no_refresh_galaxy = 1}, k);
}

void IdletutoServer::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd != CmdID::RspMapInfo) return;
    const uint32_t transaction = SocketWrapper::HandlingTransaction();
    if (pCsInfo->result != 0) return DispatchEvent(CONST_GET_MAPINFO_FAIL, pCsInfo->result, transaction);
    const auto reply = BodyOf<CmdRspMapInfo>(*pCsInfo);
    // Only a reply that echoes the flag set in reqMapInfo goes out; a map reply without it raises
    // no event.
    if (reply && reply->no_refresh_galaxy == 1) DispatchEvent(CONST_GET_MAPINFO, reply, transaction);
}

const HeardBy<IdletutoServer> kIdletutoServerHears{CmdID::RspMapInfo};

} // namespace zen
