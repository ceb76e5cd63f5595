/*
 * Takes over the sending side of both sockets: what the client sends is decoded, logged and passed
 * to OnRequest, and Deliver feeds an envelope in as if it had been received. An override of
 * OnRequest may answer at once, while the client is still in its send.
 */
#include "support/game/FakeServer.h"

#include "net/HeadStruct.h"
#include "net/HeartBeatManager.h"
#include "net/SocketWrapperChat.h"
#include "protocol/Codec.h"

namespace zen {

FakeServer::FakeServer() {
    SocketWrapper::GetInstance()->UseStandIn([this](std::string_view envelope, const HeadStruct& head, int route) {
        // Noted before OnRequest runs, or a Reply made inside it would carry the previous
        // request's id.
        m_LastTransaction = head.transaction_id;
        m_LastRoute = route;
        OnRequest(m_Sent.Add(Decode<CsInfo>(envelope)), head.transaction_id);
    });
    SetChatUp(true);
}

void FakeServer::SetChatUp(bool up) {
    if (!up) return SocketWrapperChat::GetInstance()->UseStandIn({});
    SocketWrapperChat::GetInstance()->UseStandIn([this](std::string_view envelope, const HeadStruct& head, int) {
        m_LastTransaction = head.transaction_id;
        OnRequest(m_SentToChat.Add(Decode<CSChatInfo>(envelope)), head.transaction_id);
    });
}

FakeServer::~FakeServer() {
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->UseStandIn({});
    if (SocketWrapperChat::HasInstance()) SocketWrapperChat::GetInstance()->UseStandIn({});
}

void FakeServer::StopHeartbeat() {
    HeartBeatManager::GetInstance()->StopTasks();
    HeartBeatManager::GetInstance()->SetEnabled(false);
}

void FakeServer::Forget() {
    m_Sent.Clear();
    m_SentToChat.Clear();
}

void FakeServer::Deliver(const Ptr<CsInfo>& envelope, uint32_t transaction) {
    SocketWrapper::GetInstance()->OnSeverMessage(envelope, {.transaction_id = transaction});
    // Hands the queued message to the listeners now, so a test can check the effect on its next
    // line.
    SocketWrapper::GetInstance()->HandOver();
}

void FakeServer::Deliver(const Ptr<CSChatInfo>& envelope, uint32_t transaction) {
    SocketWrapperChat::GetInstance()->OnSeverMessage(envelope, {.transaction_id = transaction});
    SocketWrapperChat::GetInstance()->HandOver();
}

} // namespace zen
