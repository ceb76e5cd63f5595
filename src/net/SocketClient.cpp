/*
 * Runs one TCP connection at a time on a thread that first connects and then reads frames until
 * the connection ends. Connect joins the previous thread before it starts the next, so two never
 * overlap. Each attempt has its own stop source, and state changes happen under the mutex together
 * with a check of that source, which keeps a cancelled attempt from reporting anything. Senders
 * and the reader hold the link through a shared pointer while Drop takes it away from the client.
 */
#include "net/SocketClient.h"

#include "base/Log.h"
#include "net/FrameSplitter.h"
#include "net/NativeSocket.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/Envelope.h"

#include <array>
#include <future>

namespace zen {
namespace {

constexpr size_t kReadSize = 8192;
constexpr int kReceiveBufferSize = 131072;
constexpr NativeSocket::Milliseconds kTimeOut{SocketClient::TIME_OUT};

} // namespace

/// Shared by every thread that is using the socket, so that none of them finds its descriptor closed or reused.
struct SocketClient::Link {
    explicit Link(const SocketAddress& address) : socket(NativeSocket::Tcp(address)) {}

    NativeSocket socket;
    int localPort = 0;
    std::atomic<uint64_t> bytesSent = 0;
    std::atomic<uint64_t> bytesHandled = 0;
};

SocketClient::SocketClient(bool isLoginSocket) : m_IsLoginSocket(isLoginSocket) {}

SocketClient::~SocketClient() { Quit(); }

SocketTraffic SocketClient::Traffic() const {
    const std::scoped_lock lock(m_Mutex);
    // While this is true under the lock, clientSocket is not null: Report sets it only for an
    // attempt that was not stopped, and Drop clears both under the same lock.
    if (!m_Connected) {
        return {};
    }
    return {clientSocket->localPort, clientSocket->bytesSent, clientSocket->bytesHandled};
}

void SocketClient::Connect(const std::string& host, int port) {
    if (isConnected()) {
        Log::Info("已经连接了Socket.");
        return;
    }
    Close();
    StopThread();

    // A stop source that was triggered stays so, hence a new one for each attempt. The old thread
    // is already joined and cannot pick it up.
    m_Stop = {};
    std::promise<void> attempt;
    const std::future<void> attempted = attempt.get_future();
    _threadConnect = std::thread([this, host, port, stop = m_Stop.get_token(), attempt = std::move(attempt)]() mutable {
        const std::shared_ptr<Link> link = connectFuc(host, port, stop);
        // Set when the attempt is decided and before receiving begins, so a blocking Connect waits
        // for the outcome and not for the whole life of the connection.
        attempt.set_value();
        if (link) {
            ReceiveSorket(*link);
            Close();
        }
    });
    if (BlockingConnect) {
        attempted.wait();
    }
}

bool SocketClient::SendMessage(std::string_view envelope, const HeadStruct& head, int nRequestServer) {
    // The link is published before it is connected, so both checks are needed. This copy keeps the
    // socket alive if another thread drops it during the write.
    const std::shared_ptr<Link> link = CurrentLink();
    if (!link || !isConnected()) {
        Log::Info("当前无Socket连接.");
        Close();
        return false;
    }
    try {
        const std::string frame = ComposeFrame(head, envelope, nRequestServer);
        if (link->socket.WriteAll(frame, kTimeOut)) {
            link->bytesSent += frame.size();
            return true;
        }
        Log::Warning("Failed to send message to server.");
        Close();
    } catch (const std::exception&) {
        Log::Warning("Send message error!");
    }
    return false;
}

void SocketClient::Close() { Drop(true); }

void SocketClient::Quit() { StopThread(); }

bool SocketClient::hasCMDID(uint32_t command) const { return IsCommand(command); }

std::shared_ptr<SocketClient::Link> SocketClient::CurrentLink() const {
    const std::scoped_lock lock(m_Mutex);
    return clientSocket;
}

void SocketClient::StopThread() {
    {
        const std::scoped_lock lock(m_Mutex);
        // Requested here as well as in Drop, which returns early without a socket, as during the
        // host lookup. The lock ends before the join, because the thread needs it in Report and
        // Drop to finish.
        m_Stop.request_stop();
        Drop(false);
    }
    if (_threadConnect.joinable()) {
        _threadConnect.join();
    }
}

void SocketClient::Drop(bool announce) {
    const std::scoped_lock lock(m_Mutex);
    // Whoever takes the pointer out does the rest, so concurrent closes raise OnDisconnect once
    // for each socket.
    const std::shared_ptr<Link> link = std::exchange(clientSocket, nullptr);
    if (!link) {
        return;
    }
    m_Stop.request_stop();
    try {
        // The flag falls before the shutdown, so a reader that wakes up because of it finds
        // isConnected false. A socket that is still connecting is ended by the stop token instead.
        if (m_Connected.exchange(false)) {
            link->socket.Shutdown();
        }
    } catch (const std::exception& error) {
        Log::Warning("SOCKET EXCEPTION: {}", error.what());
    }
    if (announce) {
        OnDisconnect();
    }
}

std::shared_ptr<SocketClient::Link> SocketClient::connectFuc(const std::string& host, int port, std::stop_token stop) {
    try {
        const std::vector<SocketAddress> addresses = SocketAddress::Resolve(host, port, stop);
        if (addresses.empty()) {
            Report(SocketCounterType::HostNotFound, stop);
            return nullptr;
        }
        const auto link = std::make_shared<Link>(addresses.front());
        link->socket.SetReceiveBufferSize(kReceiveBufferSize);
        {
            const std::scoped_lock lock(m_Mutex);
            // Checked under the lock that StopThread holds for its request, so a cancelled attempt
            // never publishes a socket.
            if (stop.stop_requested()) {
                return nullptr;
            }
            clientSocket = link;
        }
        const NativeSocket::Outcome outcome = link->socket.Connect(addresses.front(), kTimeOut, stop);
        if (outcome == NativeSocket::Outcome::Connected) {
            link->localPort = link->socket.LocalPort();
            Report(SocketCounterType::Success, stop);
            // Report stays silent for a stopped attempt, and a success handler may already have
            // closed the connection; neither may go on to receive.
            return isConnected() ? link : nullptr;
        }
        Report(outcome == NativeSocket::Outcome::TimedOut ? SocketCounterType::TimeOut : SocketCounterType::Fail, stop);
    } catch (const std::exception& error) {
        Report(SocketCounterType::Exception, stop, error.what());
    }
    return nullptr;
}

void SocketClient::Report(SocketCounterType outcome, std::stop_token stop, const std::string& detail) {
    const std::scoped_lock lock(m_Mutex);
    if (stop.stop_requested()) {
        return;
    }
    switch (outcome) {
    case SocketCounterType::Success: Log::Info("Connect sucess."); break;
    case SocketCounterType::Fail: Log::Info("Connect fail."); break;
    case SocketCounterType::TimeOut: Log::Info("Connect Time Out."); break;
    case SocketCounterType::Exception: Log::Warning("SOCKET EXCEPTION: {}", detail); break;
    case SocketCounterType::HostNotFound: Log::Info("Host not found."); break;
    }
    AnalyticsManager::OnSocketCounter(m_IsLoginSocket, outcome, detail.empty() ? AnalyticsValue() : detail);
    if (outcome == SocketCounterType::Success) {
        m_Connected = true;
        OnConnectSucess();
    } else {
        // Raised before Close, so that OnDisconnect follows it. Without a socket, as when the host
        // is not found, Close raises nothing.
        OnConnectFail();
        Close();
    }
}

void SocketClient::ReceiveSorket(Link& link) {
    const FrameSplitter::FrameHandler onFrame = [this](const HeadStruct& head, std::string_view envelope) {
        if (hasCMDID(head.frame_command)) {
            HandleStruct(envelope, head);
        } else {
            Log::Warning("Cant decode CMDID {}", head.frame_command);
        }
    };
    // Lives outside the loop because a frame can span reads: one of 10000 bytes needs at least two
    // of 8192. A new connection starts with a fresh one, free of old remains.
    FrameSplitter splitter;
    std::array<char, kReadSize> buffer;
    try {
        while (link.socket.WaitReadable(NativeSocket::kForever)) {
            if (!isConnected()) {
                Log::Info("Failed to clientSocket server.");
                return;
            }
            const size_t count = link.socket.Read(buffer);
            // Zero bytes after a successful wait mean that the other side has ended the stream.
            if (count == 0) {
                return;
            }
            splitter.SplitPackage({buffer.data(), count}, onFrame);
            link.bytesHandled += count;
        }
    } catch (const std::exception& error) {
        Log::Warning("Failed to clientSocket error.{}", error.what());
    }
}

} // namespace zen
