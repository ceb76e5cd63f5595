#pragma once

#include "net/SocketWrapper.h"

namespace zen {

/// The connection to the chat server: the game connection's hand-over, with its own envelopes and request numbers.
/// ChatSocketConnector keeps it up.
class SocketWrapperChat : public SocketWrapper {
public:
    Multicast<void(const Ptr<CSChatInfo>&)> OnSeverMsg;

    /// Made on first use.
    static Ref<SocketWrapperChat> GetInstance();
    static bool HasInstance();

    void Connect(const std::string& host, int port) override;

    /// Returns the transaction id, or 0 when nothing was sent.
    uint32_t SendData(const Ptr<CSChatInfo>& pChatInfo);
    void Close() { CloseQuietly(); }
    static bool GetInTrans(uint32_t transaction);

    /// Queues a message that has arrived. Any thread.
    void OnSeverMessage(const Ptr<CSChatInfo>& pChatInfo, const HeadStruct& head);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleServerMsg() override;
    void HandleDisconnect() override;
    std::unique_ptr<SocketClient> MakeSocket() override;
    void DropQueued() override;

private:
    static inline Ref<SocketWrapper> g_pInstance;

    List<Ptr<CSChatInfo>> ChatInfoList;
};

} // namespace zen
