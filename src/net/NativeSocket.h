#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace zen {

/// An IPv4 or IPv6 address with a port.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);

    bool IsIPv6() const { return storage.ss_family == AF_INET6; }
    const sockaddr* Native() const { return reinterpret_cast<const sockaddr*>(&storage); }
    sockaddr* Native() { return reinterpret_cast<sockaddr*>(&storage); }
    int Port() const;

    /// The addresses of a host name or literal address. Blocks; throws for an unknown host and when stopped.
    static std::vector<SocketAddress> Resolve(const std::string& host, int port, std::stop_token stop = {});
};

/// Owns one of the system's sockets. No call blocks for longer than it is told to; failures throw.
class NativeSocket {
public:
    using Milliseconds = std::chrono::milliseconds;
    enum class Outcome { Connected, Refused, Unreachable, TimedOut };
    static constexpr Milliseconds kForever{-1};

    /// Takes over a descriptor; a negative one makes an empty socket.
    explicit NativeSocket(int descriptor = -1);
    NativeSocket(NativeSocket&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
    NativeSocket& operator=(NativeSocket&& other) noexcept {
        std::swap(m_Descriptor, other.m_Descriptor);
        return *this;
    }
    ~NativeSocket();

    /// An unconnected TCP socket of the address's family.
    static NativeSocket Tcp(const SocketAddress& address);

    explicit operator bool() const { return m_Descriptor >= 0; }
    int Descriptor() const { return m_Descriptor; }
    int LocalPort() const;
    int PeerPort() const;
    void SetReceiveBufferSize(int bytes);

    /// A stop request ends the wait as a time-out.
    Outcome Connect(const SocketAddress& address, Milliseconds limit, std::stop_token stop = {});

    void Bind(const SocketAddress& address);
    void Listen();

    /// The next waiting connection, or an empty socket.
    NativeSocket Accept();

    /// True when there is something to read (or the stream has ended) within the limit.
    bool WaitReadable(Milliseconds limit, std::stop_token stop = {}) const;

    /// Reads what has arrived; 0 is the end of the stream. Call it only when the socket is readable.
    size_t Read(std::span<char> buffer);

    /// Writes as much as the system takes at once, and says how much that was.
    size_t Write(std::string_view bytes);

    /// False when the system has not taken all of it within the limit.
    bool WriteAll(std::string_view bytes, Milliseconds limit);

    /// Ends both directions, which also wakes a thread that waits on the socket.
    void Shutdown();

private:
    bool Wait(short events, Milliseconds limit, std::stop_token stop) const;

    int m_Descriptor;
};

} // namespace zen
