#pragma once

#include "net/FrameSplitter.h"
#include "net/NativeSocket.h"

#include <list>
#include <memory>

namespace zen::sandbox {

inline constexpr const char* kLoopback = "127.0.0.1";

/// The server's end of one connection.
struct Connection {
    NativeSocket socket;
    int peerPort = 0;
    int uin = 0; ///< Who is on it; 0 before that is known.
    bool open = true;
    uint64_t bytesReceived = 0;
    uint64_t bytesPosted = 0;
    FrameSplitter splitter;
    std::string unsent;

    /// Queues bytes for the next Flush.
    void Post(std::string_view bytes);
};

/// Listens on a free loopback port and cuts what arrives into frames. It has no thread and never blocks.
class FrameServer {
public:
    /// `envelope` comes without the routing number.
    using FrameHandler =
        std::function<void(const std::shared_ptr<Connection>& from, const HeadStruct& head, std::string_view envelope)>;

    FrameServer();

    int Port() const { return m_Port; }
    const std::list<std::shared_ptr<Connection>>& Connections() const { return m_Connections; }

    /// Accepts and reads whatever is waiting. A connection whose stream is broken is closed.
    void Receive(const FrameHandler& onFrame);

    /// Writes what was posted, then lets go of the connections that are no longer open.
    void Flush();

    void DropAll();

    /// While it is off, the port stays reserved and connecting to it is refused.
    void SetListening(bool listening);

private:
    void Bind();

    NativeSocket m_Listener;
    int m_Port = 0;
    std::list<std::shared_ptr<Connection>> m_Connections;
};

} // namespace zen::sandbox
