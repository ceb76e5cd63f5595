#include "core/ServerLink.h"

#include "base/Log.h"
#include "net/SocketWrapper.h"

namespace zen {

uint32_t ServerLink::Send(const Ptr<CsInfo>& pCsInfo, int nRequestServer) {
    RequireReadyToSend();
    return SocketWrapper::GetInstance()->SendData(pCsInfo, nRequestServer);
}

void ServerLink::LogMissingBody(CmdID cmd) { Log::Error("{} 回包数据错误!", CommandName(cmd)); }

void ServerLink::StartListening(Object* owner) {
    StopListening();
    m_Listener = {owner, [this](const Ptr<CsInfo>& pCsInfo) { OnSeverMsg(pCsInfo); }};
    SocketWrapper::GetInstance()->OnSeverMsg.Add(m_Listener, *this);
}

void ServerLink::StopListening() {
    if (m_Listener && SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->OnSeverMsg.Remove(m_Listener);
    m_Listener = nullptr;
}

} // namespace zen
