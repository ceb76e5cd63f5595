#pragma once

#include "net/HeadStruct.h"
#include "net/ThreadEvent.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>

namespace zen {

enum class SocketCounterType;

/// How far a live connection has got; all zero without one.
struct SocketTraffic {
    int localPort = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesHandled = 0; ///< Received, with every frame that they complete handed to the listeners.
};

/// A TCP client that speaks in frames; JFSocket adds the envelope type. One thread of its own connects and then
/// receives. Events are raised on that thread or on the one that closes, so handlers only queue what they get.
/// The same client serves every reconnection.
class SocketClient {
public:
    /// Milliseconds allowed for a connect and for a send.
    static constexpr int TIME_OUT = 5000;

    ThreadEvent<> OnConnectSucess;
    /// Followed by OnDisconnect when the attempt got as far as a socket.
    ThreadEvent<> OnConnectFail;
    /// Once for each socket.
    ThreadEvent<> OnDisconnect;

    /// `isLoginSocket` tells the game connection from the chat connection in analytics.
    explicit SocketClient(bool isLoginSocket);
    virtual ~SocketClient();

    bool IsLoginSocket() const { return m_IsLoginSocket; }
    bool isConnected() const { return m_Connected; }
    SocketTraffic Traffic() const;

    /// Starts an attempt on the host's first address and cancels an earlier one. Main thread only.
    void Connect(const std::string& host, int port);

    /// Blocks until the system has taken the frame; false when it has not. 0 as `nRequestServer` is not routed.
    bool SendMessage(std::string_view envelope, const HeadStruct& head, int nRequestServer);

    /// Any thread may close.
    void Close();

    /// Closes without an event and waits for the thread. Main thread only.
    void Quit();

    /// Whether frames with this command are decoded rather than dropped.
    virtual bool hasCMDID(uint32_t command) const;

    /// Makes Connect wait for its outcome, so that a stepped run sees it in the same frame every time.
    static inline bool BlockingConnect = false;

protected:
    /// Runs on the receiving thread. A throw breaks the connection.
    virtual void HandleStruct(std::string_view envelope, const HeadStruct& head) = 0;

private:
    struct Link;

    std::shared_ptr<Link> CurrentLink() const;
    void StopThread();
    void Drop(bool announce);
    std::shared_ptr<Link> connectFuc(const std::string& host, int port, std::stop_token stop);
    void Report(SocketCounterType outcome, std::stop_token stop, const std::string& detail = {});
    void ReceiveSorket(Link& link);

    const bool m_IsLoginSocket;
    /// Guards the socket and the stop source, and is held while a state event is raised, which keeps those in order.
    mutable std::recursive_mutex m_Mutex;
    std::shared_ptr<Link> clientSocket;
    std::stop_source m_Stop;
    std::atomic<bool> m_Connected = false;
    std::thread _threadConnect;
};

} // namespace zen
