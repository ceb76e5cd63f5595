/*
 * Asks the configured servers for the big map and gathers their answers into one table of open
 * servers, keyed by number. ReqBigMap sends, OnSeverMsg picks out the reply, and OnBigMap stores
 * it before it raises the success event, so listeners can query the table at once.
 */
#include "starcloud/servermap/ServerMapService.h"

#include "core/ParamConfProxy.h"
#include "net/HeardCommands.h"

namespace zen {

void ServerMapService::OnInitialize() {
    TService::OnInitialize();
    m_HasServerMapInfo = false;
    m_EnableServerDictionary.clear();
    m_IsInit = true;
}

void ServerMapService::ReqBigMap() {
    RequireInit();
    for (const int k : ParamConfProxy::GetInstance()->GetListParam<int>("map_servers")) Send(CmdReqBigMap{}, k);
}

const Ptr<CmdRspBigMap>& ServerMapService::ServerMapInfo() {
    RequireInit();
    if (!m_ServerMapInfo) m_ServerMapInfo = New<CmdRspBigMap>();
    return m_ServerMapInfo;
}

bool ServerMapService::IsServerEnable(int k) const {
    RequireInit();
    return m_EnableServerDictionary.contains(k);
}

Ptr<BigMapInfo> ServerMapService::GetBigMapInfo(int k) const {
    RequireInit();
    const auto found = m_EnableServerDictionary.find(k);
    return found != m_EnableServerDictionary.end() ? found->second : nullptr;
}

void ServerMapService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspBigMap) OnBigMap(pCsInfo);
}

const HeardBy<ServerMapService> kServerMapServiceHears{CmdID::RspBigMap};

void ServerMapService::OnBigMap(const Ptr<CsInfo>& pCsInfo) {
    // The map's own view answers a refusal, with a retry.
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_SERVER_MAP_FAIL);
    const Ptr<CmdRspBigMap> reply = Body<CmdRspBigMap>(pCsInfo);
    if (!reply) return;
    // Stays true from the first good answer on; a later refusal raises the fail event but clears
    // nothing.
    m_HasServerMapInfo = true;
    m_ServerMapInfo = reply;
    // Answers are merged, not swapped in: each adds its servers, and a number already known gets
    // the newer entry. Empty entries are dropped, so a stored one is never null.
    for (const Ptr<BigMapInfo>& server : reply->openmap)
        if (server) m_EnableServerDictionary[server->open_k] = server;
    DispatchEvent(ON_GET_SERVER_MAP_SUCCESS);
}

} // namespace zen
