#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace zen {

class SocketClient;
class ServerLink;
struct HeadStruct;

enum class SocketStatusEnum { CONNECT_SUCESS, CONNECT_FAIL, DISCONNECT };

/// The listeners of the game server's messages, called in the order they were added. A service's link is called
/// as it is, without going through a delegate, and only with the commands that its kind hears (see HeardCommands):
/// each message passes some fifty services, and most have nothing to do with it.
class ServerListeners {
public:
    using Handler = Delegate<void(const Ptr<CsInfo>&)>;

    /// A handler added twice is called twice. It hears every message.
    void Add(const Handler& handler);
    /// A service: `handler` stands for it, keeps its target alive through each call and finds it for Remove, and
    /// `link`, which it calls, is what is called instead.
    void Add(const Handler& handler, ServerLink& link);
    /// Removes the first equal handler, if any.
    void Remove(const Handler& handler);
    void RemoveTarget(const Object* target);
    void Clear();

    int Count() const { return m_Listeners.Count(); }
    explicit operator bool() const { return !m_Listeners.Empty(); }

    /// Hands the message to each listener that was there when it began and hears its command, in their order,
    /// `each(call)` around each call. Returns how many it was handed to.
    template <class Around>
    int Hand(const Ptr<CsInfo>& pCsInfo, Around&& each) const {
        // The walks keep what they began with, whatever the calls add or remove: the listeners, and so their holds
        // on the services, and the places of those that hear this command among them.
        const auto listeners = m_Listeners.begin();
        int handed = 0;
        for (const int at : PicksFor(pCsInfo->cmd)) {
            const Listener& listener = listeners[at];
            each([&] { listener.Call(pCsInfo); });
            ++handed;
        }
        return handed;
    }

private:
    struct Listener {
        Handler handler;
        ServerLink* link = nullptr;
        /// Null: every command.
        const List<CmdID>* heard = nullptr;

        void Call(const Ptr<CsInfo>& pCsInfo) const;
    };

    /// The places among m_Listeners of those that hear `command`, worked out at its first message since the
    /// listeners last changed.
    const List<int>& PicksFor(CmdID command) const;
    void Changed() { m_Picks.clear(); }

    List<Listener> m_Listeners;
    mutable std::unordered_map<CmdID, List<int>> m_Picks;
};

/// The connection to the game server; it lives across scenes. Its socket's thread only queues what happens. Once a
/// frame, on the main thread, the state changes and then the messages are handed to the listeners, in order.
class SocketWrapper : public Component {
public:
    /// A listener that throws is logged, and the others still get the envelope.
    ServerListeners OnSeverMsg;
    /// After each listener of OnSeverMsg that returned normally, or once after a message that none took.
    Multicast<void()> onServerMsgEvent;
    Multicast<void()> OnConnectSucess;
    Multicast<void()> OnConnectFail;
    Multicast<void()> OnDisconnect;

    /// Server grouping: while it is on, a request that names a server is routed there.
    static inline bool RequestServerEnable = false;

    SocketWrapper();
    ~SocketWrapper() override;

    /// Made on first use.
    static Ref<SocketWrapper> GetInstance();
    static bool HasInstance();

    /// Returns at once; OnConnectSucess or OnConnectFail follows.
    virtual void Connect(const std::string& host, int port);

    /// Returns the transaction id, or 0 when nothing was sent.
    uint32_t SendData(const Ptr<CsInfo>& pCsInfo, int nRequestServer = 0);

    /// Forgets the pending requests. Messages still queued are dropped once a new connection starts, so nothing
    /// of the old connection reaches the new one.
    void Close();

    /// Whether a request is still waiting for its reply. That ends before any listener sees the reply.
    static bool GetInTrans(uint32_t transaction);
    /// While the listeners of a server message run: the transaction id that it answers (0 for a notice). 0 otherwise.
    static uint32_t HandlingTransaction() { return g_HandlingTransaction; }
    /// The id that the next request will get, for requests that carry their own id to be echoed.
    uint32_t NextTransaction() const { return transIndex + 1; }
    static void RestTrans();

    /// Takes an object's handlers off the three connection events.
    void RemoveListeners(const Object* target);

    bool IsConnected() const { return _isConnected; }
    /// True until a successful connect has been handed over, and again after Close.
    bool IsClosed() const { return _closed; }
    SocketClient& Socket();

    /// Takes the place of the network, for tests: the connection counts as up and `server` gets what is sent.
    /// An empty function takes the connection down again.
    using StandIn = std::function<void(std::string_view envelope, const HeadStruct& head, int nRequestServer)>;
    void UseStandIn(StandIn server);

    /// Queues a message that has arrived. Any thread.
    void OnSeverMessage(const Ptr<CsInfo>& pCsInfo, const HeadStruct& head);

    /// Raises the events for all that is queued, as every frame does.
    void HandOver();

protected:
    void OnCreate() override;
    void OnUpdate() override { HandOver(); }
    void OnQuit() override;
    void OnDestroy() override;

    virtual void HandleServerMsg();
    virtual void HandleDisconnect();
    virtual std::unique_ptr<SocketClient> MakeSocket();
    /// Drops the messages not yet handed over; a new connection starts with none.
    virtual void DropQueued();

    /// Makes `this` the process's one instance, or destroys its object when there is one.
    void Claim(Ref<SocketWrapper>& instance);
    void CloseQuietly();
    bool IsPending(uint32_t transaction);

    /// Numbers the request and sends it; 0 when that failed.
    uint32_t Transmit(std::string_view envelope, int command, int id, int nRequestServer);

    template <class Envelope>
    void Enqueue(List<Ptr<Envelope>>& queue, const Ptr<Envelope>& envelope, uint32_t transaction) {
        const std::scoped_lock lock(m_Mutex);
        queue.Add(envelope);
        _transDic.erase(transaction);
    }

    template <class Envelope>
    List<Ptr<Envelope>> TakeAll(List<Ptr<Envelope>>& queue) {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(queue, {});
    }

private:
    void QueueStatus(SocketStatusEnum change);
    std::optional<SocketStatusEnum> TakeStatus();
    void ForgetPending();

    static inline Ref<SocketWrapper> g_Instance;

    /// Guards the queues and the pending set. Never held while an event is raised or the socket is called.
    std::mutex m_Mutex;
    std::deque<SocketStatusEnum> status;
    List<Ptr<CsInfo>> InfoList;
    /// The transaction id of each message of InfoList, in the same order.
    List<uint32_t> InfoTransactions;
    /// Those handed over, let go of a few a frame from the next frame on, the oldest first.
    std::deque<Ptr<CsInfo>> m_Handled;
    /// The transaction id of the message whose listeners are running; 0 between messages.
    static inline uint32_t g_HandlingTransaction = 0;
    std::unordered_set<uint32_t> _transDic;
    uint32_t transIndex = 0;
    std::atomic<bool> _isConnected = false;
    bool _closed = true;
    StandIn m_StandIn;
    std::unique_ptr<SocketClient> _Socket;
};

} // namespace zen
