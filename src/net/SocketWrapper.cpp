#include "net/SocketWrapper.h"

#include "core/ServerLink.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/HandleDisconnectCommand.h"
#include "net/HeardCommands.h"
#include "net/JFSocket.h"
#include "protocol/Envelope.h"

#include <algorithm>
#include <typeindex>

namespace zen {

namespace {

/// Of the messages handled before, at least this many are let go of a frame, or this share of those waiting.
constexpr size_t kLetGoAFrame = 8;
constexpr size_t kLetGoShare = 8;

std::unordered_map<std::type_index, List<CmdID>>& Hearings() {
    // Built on first use, so that commands can be registered from static initialisers in whatever
    // order those run.
    static std::unordered_map<std::type_index, List<CmdID>> hearings;
    return hearings;
}

} // namespace

const List<CmdID>* HeardCommands::Of(const std::type_info& link) {
    const auto found = Hearings().find(link);
    // The address stays valid while other types are added, since an unordered_map does not move
    // its elements when it grows. Null means that the type has registered nothing, and PicksFor
    // then lets it hear every command.
    return found != Hearings().end() ? &found->second : nullptr;
}

void HeardCommands::Say(const std::type_info& link, std::initializer_list<CmdID> commands) {
    List<CmdID>& heard = Hearings()[link];
    for (const CmdID command : commands) {
        if (!heard.Contains(command)) heard.Add(command);
    }
}

void ServerListeners::Add(const Handler& handler) {
    if (!handler) return;
    m_Listeners.Add({handler});
    Changed();
}

void ServerListeners::Add(const Handler& handler, ServerLink& link) {
    if (!handler) return;
    m_Listeners.Add({handler, &link, HeardCommands::Of(typeid(link))});
    Changed();
}

void ServerListeners::Remove(const Handler& handler) {
    // One call takes out one entry, so a handler that was added twice stays in once.
    const int at = m_Listeners.FindIndex([&handler](const Listener& listener) { return listener.handler == handler; });
    if (at < 0) return;
    m_Listeners.RemoveAt(at);
    Changed();
}

void ServerListeners::RemoveTarget(const Object* target) {
    const int before = m_Listeners.Count();
    m_Listeners.RemoveAll([target](const Listener& listener) { return listener.handler.Target() == target; });
    if (m_Listeners.Count() != before) Changed();
}

void ServerListeners::Clear() {
    m_Listeners.Clear();
    Changed();
}

const List<int>& ServerListeners::PicksFor(CmdID command) const {
    // Worked out on the first request for a command and then kept, even when nobody hears it. The
    // picks are positions in m_Listeners, which is why edits to that list end in Changed(). With
    // listeners that hear everything, only A, and only B, the picks for B are 0 and 2.
    const auto [at, made] = m_Picks.try_emplace(command);
    List<int>& picks = at->second;
    if (made) {
        for (int i = 0; i < m_Listeners.Count(); ++i) {
            const List<CmdID>* heard = m_Listeners[i].heard;
            if (!heard || heard->Contains(command)) picks.Add(i);
        }
    }
    return picks;
}

void ServerListeners::Listener::Call(const Ptr<CsInfo>& pCsInfo) const {
    // The walk over the listeners keeps this one, and so its handler's hold on the service, through the call.
    if (link) return link->OnSeverMsg(pCsInfo);
    handler(pCsInfo);
}

SocketWrapper::SocketWrapper() = default;

SocketWrapper::~SocketWrapper() = default;

Ref<SocketWrapper> SocketWrapper::GetInstance() {
    // Relies on OnCreate to claim the instance for the new component, so later calls find it
    // instead of creating another node.
    return g_Instance ? g_Instance : Node::Create("SocketWrapper")->AddComponent<SocketWrapper>();
}

bool SocketWrapper::HasInstance() { return bool(g_Instance); }

void SocketWrapper::OnCreate() { Claim(g_Instance); }

void SocketWrapper::Claim(Ref<SocketWrapper>& instance) {
    if (instance) return GetNode()->Destroy();
    instance = this;
    GetNode()->KeepAcrossScenes();
}

void SocketWrapper::OnQuit() {
    if (_Socket) _Socket->Quit();
    // Quit raises no event, so no DISCONNECT is queued that would clear this flag.
    _isConnected = false;
}

void SocketWrapper::OnDestroy() {
    OnQuit();
    OnSeverMsg.Clear();
    for (Multicast<void()>* event : {&onServerMsgEvent, &OnConnectSucess, &OnConnectFail, &OnDisconnect})
        event->Clear();
}

void SocketWrapper::RemoveListeners(const Object* target) {
    for (Multicast<void()>* event : {&OnConnectSucess, &OnConnectFail, &OnDisconnect}) event->RemoveTarget(target);
}

SocketClient& SocketWrapper::Socket() {
    // The events are hooked up once, since the same client serves each reconnection. They can
    // arrive on the receiving thread, so the handlers do no more than queue.
    if (!_Socket) {
        _Socket = MakeSocket();
        _Socket->OnConnectSucess.Add([this] { QueueStatus(SocketStatusEnum::CONNECT_SUCESS); });
        _Socket->OnConnectFail.Add([this] { QueueStatus(SocketStatusEnum::CONNECT_FAIL); });
        _Socket->OnDisconnect.Add([this] { QueueStatus(SocketStatusEnum::DISCONNECT); });
    }
    return *_Socket;
}

std::unique_ptr<SocketClient> SocketWrapper::MakeSocket() {
    auto socket = std::make_unique<JFSocket<CsInfo>>(true);
    socket->OnSeverMsg.Add(
        [this](const Ptr<CsInfo>& pCsInfo, const HeadStruct& head) { OnSeverMessage(pCsInfo, head); });
    return socket;
}

void SocketWrapper::Connect(const std::string& host, int port) {
    if (host.empty() || port == 0) {
        Log::Error("SocketWrapper - 请求IP或端口错误 , 尝试使用GameManager/GameConfig Settings重置设置!");
        // Queueing a failure also clears _isConnected, which would be wrong while an earlier
        // connection is still up.
        if (!IsConnected()) QueueStatus(SocketStatusEnum::CONNECT_FAIL);
        return;
    }
    // Has to come before the new attempt, whose thread may queue messages as soon as it is
    // connected. What was left from the previous connection is not handed to the listeners.
    DropQueued();
    Socket().Connect(host, port);
    Log::Info("SocketWrapper - Connect server {}:{}", host, port);
}

void SocketWrapper::DropQueued() {
    const std::scoped_lock lock(m_Mutex);
    InfoList.Clear();
    InfoTransactions.Clear();
}

uint32_t SocketWrapper::SendData(const Ptr<CsInfo>& pCsInfo, int nRequestServer) {
    // Written into the caller's message, and before the connection check, so the ID is changed
    // even when nothing is sent.
    if (IsPlayerLoggedIn()) pCsInfo->id = LoginService::GetInstance()->UID();
    if (!IsConnected()) {
        Log::Warning("SocketWrapper - Socket 已经断开,仍然在发包 {}", CommandName(pCsInfo->cmd));
        return 0;
    }
    if (Log::Threshold() == Log::Level::Info) {
        Log::Info("SocketWrapper - 发送请求 Cmd : {0} , TransID : {1}", CommandName(pCsInfo->cmd), NextTransaction());
    }
    return Transmit(Encode(*pCsInfo), static_cast<int>(pCsInfo->cmd), pCsInfo->id,
                    RequestServerEnable ? nRequestServer : 0);
}

uint32_t SocketWrapper::Transmit(std::string_view envelope, int command, int id, int nRequestServer) {
    const HeadStruct head{
        .frame_option = nRequestServer != 0 ? kRoutedFrame : 0,
        .frame_command = static_cast<uint32_t>(command),
        .frame_id = static_cast<uint32_t>(id),
        .transaction_id = ++transIndex,
    };
    {
        const std::scoped_lock lock(m_Mutex);
        // Recorded before sending, because the answer can arrive on the receiving thread before
        // SendMessage returns. Inserted afterwards, an answered number would stay pending. A
        // failed send takes it out again.
        _transDic.insert(head.transaction_id);
    }
    if (m_StandIn) {
        m_StandIn(envelope, head, nRequestServer);
    } else if (!Socket().SendMessage(envelope, head, nRequestServer)) {
        const std::scoped_lock lock(m_Mutex);
        _transDic.erase(head.transaction_id);
        return 0;
    }
    return head.transaction_id;
}

void SocketWrapper::Close() {
    if (_Socket) Log::Warning("SocketWrapper - Close!");
    CloseQuietly();
}

void SocketWrapper::CloseQuietly() {
    // Holds back messages that are still queued, while HandOver goes on to raise the state
    // changes. CONNECT_SUCESS lifts it again.
    _closed = true;
    m_Handled.clear();
    if (_Socket) _Socket->Close();
    if (std::exchange(m_StandIn, nullptr)) QueueStatus(SocketStatusEnum::DISCONNECT);
    ForgetPending();
}

bool SocketWrapper::GetInTrans(uint32_t transaction) { return g_Instance && g_Instance->IsPending(transaction); }

void SocketWrapper::RestTrans() {
    if (g_Instance) g_Instance->ForgetPending();
}

bool SocketWrapper::IsPending(uint32_t transaction) {
    const std::scoped_lock lock(m_Mutex);
    // 0 is what a failed send returns, so it never counts as pending.
    return transaction != 0 && _transDic.contains(transaction);
}

void SocketWrapper::ForgetPending() {
    const std::scoped_lock lock(m_Mutex);
    _transDic.clear();
}

void SocketWrapper::UseStandIn(StandIn server) {
    if (server) DropQueued();
    m_StandIn = std::move(server);
    _isConnected = bool(m_StandIn);
    _closed = !m_StandIn;
}

void SocketWrapper::OnSeverMessage(const Ptr<CsInfo>& pCsInfo, const HeadStruct& head) {
    if (Log::Threshold() == Log::Level::Info) {
        Log::Info("SocketWrapper - 收到回包 Cmd : {0} , Result : {1}", CommandName(pCsInfo->cmd), pCsInfo->result);
    }
    const std::scoped_lock lock(m_Mutex);
    // Both lists grow under one lock, which keeps entry i of one matched with entry i of the
    // other. The transaction stops being pending here, before a listener has seen the answer.
    InfoList.Add(pCsInfo);
    InfoTransactions.Add(head.transaction_id);
    _transDic.erase(head.transaction_id);
}

void SocketWrapper::QueueStatus(SocketStatusEnum change) {
    const std::scoped_lock lock(m_Mutex);
    status.push_back(change);
    // Changes at once, while the listeners hear of it only in the next HandOver. Sends are
    // therefore refused before OnDisconnect has been raised.
    _isConnected = change == SocketStatusEnum::CONNECT_SUCESS;
}

std::optional<SocketStatusEnum> SocketWrapper::TakeStatus() {
    const std::scoped_lock lock(m_Mutex);
    if (status.empty()) return std::nullopt;
    const SocketStatusEnum change = status.front();
    status.pop_front();
    return change;
}

void SocketWrapper::HandOver() {
    const auto raise = [](const Multicast<void()>& event) {
        for (const Action& handler : event.Handlers()) Guard("connection listener", handler);
    };
    // Taken one at a time with the lock released in between, so a handler may connect or close. A
    // change that it queues is still raised by this same loop.
    while (const std::optional<SocketStatusEnum> change = TakeStatus()) {
        switch (*change) {
        case SocketStatusEnum::CONNECT_SUCESS:
            _closed = false;
            raise(OnConnectSucess);
            break;
        case SocketStatusEnum::CONNECT_FAIL: raise(OnConnectFail); break;
        case SocketStatusEnum::DISCONNECT:
            raise(OnDisconnect);
            HandleDisconnect();
            break;
        }
    }
    // Comes after the state changes, so OnConnectSucess is heard before the first message of a
    // connection.
    if (!_closed) HandleServerMsg();
}

void SocketWrapper::HandleServerMsg() {
    List<Ptr<CsInfo>> infos;
    List<uint32_t> transactions;
    {
        const std::scoped_lock lock(m_Mutex);
        // Swapped out whole, so listeners run without the lock and messages that arrive meanwhile
        // wait for the next call.
        infos = std::exchange(InfoList, {});
        transactions = std::exchange(InfoTransactions, {});
    }
    // The messages are let go of from the next frame on, a few a frame and more while many wait: a round of fifty
    // fight notices is handled in one frame, and freeing all their records at once made the next one of the slowest.
    const size_t letGo = std::min(m_Handled.size(), std::max(kLetGoAFrame, m_Handled.size() / kLetGoShare));
    // With 50 held, 8 go, since an eighth would be only 6; with 200 held, 25 go; with 5 held, all
    // 5 go.
    m_Handled.erase(m_Handled.begin(), m_Handled.begin() + ptrdiff_t(letGo));
    for (const Ptr<CsInfo>& info : infos) m_Handled.push_back(info);
    for (int i = 0; i < infos.Count(); ++i) {
        // Asked again before each message, because a listener may have closed the connection. The
        // rest of the batch is then dropped, as it has already left the queue.
        if (!IsConnected()) return;
        g_HandlingTransaction = transactions[i];
        int answered = 0;
        OnSeverMsg.Hand(infos[i], [&](const auto& call) {
            Guard("message listener", [&] {
                call();
                // Counted after the call, so a listener that throws does not count as having
                // answered.
                ++answered;
                // Raised after each listener of a message, and nearly always heard by none.
                if (onServerMsgEvent) onServerMsgEvent();
            });
        });
        // What waits for the server's traffic hears of a message that no listener took, too.
        if (answered == 0 && onServerMsgEvent) Guard("message listener", [&] { onServerMsgEvent(); });
        g_HandlingTransaction = 0;
    }
}

void SocketWrapper::HandleDisconnect() { HandleDisconnectCommand().Excute({}); }

} // namespace zen
