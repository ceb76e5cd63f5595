/*
 * Serves loopback connections by polling. Receive accepts and reads, passing whole frames to the
 * handler; answers gather in `unsent` through Post until Flush writes them. Closing takes two
 * stages: `open` is set to false at any point, and Flush later releases the socket and removes the
 * entry, so Receive can walk the list undisturbed.
 */
#include "sandbox/FrameServer.h"

#include "base/Log.h"

#include <array>

namespace zen::sandbox {
namespace {

constexpr NativeSocket::Milliseconds kNoWait{0};

void Read(const std::shared_ptr<Connection>& connection, const FrameServer::FrameHandler& onFrame) {
    std::array<char, 16384> buffer;
    while (connection->open && connection->socket.WaitReadable(kNoWait)) {
        const size_t count = connection->socket.Read(buffer);
        // A readable socket that yields no bytes means the other side has closed.
        connection->open = count != 0;
        connection->bytesReceived += count;
        connection->splitter.SplitPackage({buffer.data(), count}, [&](const HeadStruct& head, std::string_view body) {
            // The handler may close the connection during a frame; the remaining frames of the
            // same chunk are then dropped.
            if (connection->open) {
                onFrame(connection, head, body.substr(head.frame_option == kRoutedFrame ? kRouteLength : 0));
            }
        });
    }
}

void Break(Connection& connection, const std::exception& error) {
    Log::Warning("Sandbox - Closing a connection: {}", error.what());
    connection.open = false;
}

} // namespace

void Connection::Post(std::string_view bytes) {
    unsent.append(bytes);
    bytesPosted += bytes.size();
}

FrameServer::FrameServer() {
    Bind();
    m_Port = m_Listener.LocalPort();
    m_Listener.Listen();
}

void FrameServer::Bind() {
    // The first call passes port 0, so the system picks a free one. Later calls pass the stored
    // number and get the same port back.
    const SocketAddress address = SocketAddress::Resolve(kLoopback, m_Port).front();
    m_Listener = NativeSocket::Tcp(address);
    m_Listener.Bind(address);
}

void FrameServer::Receive(const FrameHandler& onFrame) {
    while (NativeSocket socket = m_Listener.Accept()) {
        Connection& connection = *m_Connections.emplace_back(std::make_shared<Connection>());
        connection.peerPort = socket.PeerPort();
        connection.socket = std::move(socket);
    }
    for (const std::shared_ptr<Connection>& connection : m_Connections) {
        try {
            Read(connection, onFrame);
        } catch (const std::exception& error) {
            Break(*connection, error);
        }
    }
}

void FrameServer::Flush() {
    for (const std::shared_ptr<Connection>& connection : m_Connections) {
        try {
            if (!connection->unsent.empty()) {
                // Only what the socket took is erased; the rest waits for the next Flush. A
                // connection that is already closed gets this one last write.
                connection->unsent.erase(0, connection->socket.Write(connection->unsent));
            }
        } catch (const std::exception& error) {
            Break(*connection, error);
        }
        if (!connection->open) {
            // Others may still share the Connection, so the socket is released here and not left
            // to the destructor.
            connection->socket = NativeSocket();
        }
    }
    m_Connections.remove_if([](const auto& connection) { return !connection->open; });
}

void FrameServer::DropAll() {
    for (const std::shared_ptr<Connection>& connection : m_Connections) {
        connection->open = false;
    }
    Flush();
}

void FrameServer::SetListening(bool listening) {
    if (listening) {
        m_Listener.Listen();
    } else {
        DropAll();
        // Replaces the listening socket by one that is bound but not listening, which holds the
        // port while refusing connections.
        Bind();
    }
}

} // namespace zen::sandbox
