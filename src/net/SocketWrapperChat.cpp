/*
 * Runs the chat connection on the game connection's machinery, with envelopes, a message queue and
 * an instance reference of its own. What the socket receives goes through OnSeverMessage into
 * ChatInfoList and reaches the listeners when HandleServerMsg empties that list. Requests leave by
 * SendData, which takes their number from Transmit.
 */
#include "net/SocketWrapperChat.h"

#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/JFSocket.h"
#include "protocol/Envelope.h"

namespace zen {

Ref<SocketWrapperChat> SocketWrapperChat::GetInstance() {
    return g_pInstance ? g_pInstance.As<SocketWrapperChat>()
                       : Node::Create("SocketWrapperChat")->AddComponent<SocketWrapperChat>();
}

bool SocketWrapperChat::HasInstance() { return bool(g_pInstance); }

void SocketWrapperChat::OnCreate() { Claim(g_pInstance); }

void SocketWrapperChat::OnDestroy() {
    SocketWrapper::OnDestroy();
    OnSeverMsg.Clear();
}

std::unique_ptr<SocketClient> SocketWrapperChat::MakeSocket() {
    auto socket = std::make_unique<JFSocket<CSChatInfo>>(false);
    socket->OnSeverMsg.Add(
        [this](const Ptr<CSChatInfo>& pChatInfo, const HeadStruct& head) { OnSeverMessage(pChatInfo, head); });
    return socket;
}

void SocketWrapperChat::Connect(const std::string& host, int port) {
    // This comes before the socket starts, because afterwards the list may already hold messages
    // of the new connection.
    DropQueued();
    Socket().Connect(host, port);
    Log::Info("SocketWrapperChat - Connect ChatServer {0}({1})", host, port);
}

uint32_t SocketWrapperChat::SendData(const Ptr<CSChatInfo>& pChatInfo) {
    // Writes into the caller's envelope. Before login the id that the caller set stays, and
    // Transmit is given the same one.
    if (IsPlayerLoggedIn()) pChatInfo->id = LoginService::GetInstance()->UID();
    if (!IsConnected()) {
        HandleDisconnect();
        return 0;
    }
    Log::Info("SocketWrapperChat - 发送请求 Cmd : {0} , TransID : {1}", CommandName(pChatInfo->cmd), NextTransaction());
    return Transmit(Encode(*pChatInfo), static_cast<int>(pChatInfo->cmd), pChatInfo->id, 0);
}

bool SocketWrapperChat::GetInTrans(uint32_t transaction) {
    // HasInstance is asked first, since GetInstance would create the component just to answer no.
    return HasInstance() && GetInstance()->IsPending(transaction);
}

void SocketWrapperChat::OnSeverMessage(const Ptr<CSChatInfo>& pChatInfo, const HeadStruct& head) {
    Log::Info("SocketWrapperChat - 收到回包 Cmd : {0} , Result : {1}", CommandName(pChatInfo->cmd), pChatInfo->result);
    Enqueue(ChatInfoList, pChatInfo, head.transaction_id);
}

void SocketWrapperChat::DropQueued() { TakeAll(ChatInfoList); }

void SocketWrapperChat::HandleServerMsg() {
    // The list is emptied under the lock but walked outside it, so messages that arrive meanwhile
    // wait for the next call.
    for (const Ptr<CSChatInfo>& pChatInfo : TakeAll(ChatInfoList)) {
        // Checked before each message: if the connection ends during a batch, the rest of the
        // batch is dropped.
        if (!IsConnected()) return;
        for (const auto& handler : OnSeverMsg.Handlers()) Guard("chat listener", [&] { handler(pChatInfo); });
    }
}

void SocketWrapperChat::HandleDisconnect() {
    Close();
    Log::Info("SocketWrapperChat - Chat Server Disconnected!");
}

} // namespace zen
