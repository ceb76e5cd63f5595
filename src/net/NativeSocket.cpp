/*
 * Wraps non-blocking sockets and name lookup so that callers can wait with a time limit and be
 * stopped from another thread. Resolve yields addresses, Tcp makes a socket for one of them, and
 * Connect, WaitReadable and WriteAll do their waiting in Wait, which polls the socket. System
 * calls that fail outright throw with the text of errno, while timeouts, stops and refused
 * connections come back as return values. Read does not wait by itself, so WaitReadable has to
 * come before it.
 */
#include "net/NativeSocket.h"

#include "base/Error.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace zen {
namespace {

// Call it straight after the failing call, before anything else can change errno.
[[noreturn]] void FailWithErrno(std::string_view call) { Fail("{}: {}", call, std::generic_category().message(errno)); }

// The result is ignored on purpose of the callers' range: the constructor also sets the TCP option
// on sockets that are not TCP and may not know it.
void SetOption(int descriptor, int level, int option, int value) {
    setsockopt(descriptor, level, option, &value, sizeof(value));
}

struct Lookup {
    int status = 0;
    std::vector<SocketAddress> addresses;
};

Lookup LookUp(const std::string& host, int port, int flags) {
    addrinfo hints{};
    // Without a socket type the resolver would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    Lookup lookup;
    lookup.status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    // On failure there is no list to free.
    if (lookup.status != 0) {
        return lookup;
    }
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress& address = lookup.addresses.emplace_back();
        address.length = entry->ai_addrlen;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(found);
    return lookup;
}

// The resolver cannot be interrupted, so it gets a thread of its own that a stopped caller can walk away from.
Lookup LookUpName(const std::string& host, int port, std::stop_token stop) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable_any answered;
        std::optional<Lookup> lookup;
    };
    // Owned by both sides, so the detached thread can still store its answer after the caller has
    // given up and left.
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, host, port] {
        // Runs without the lock, which is needed only to store the answer.
        Lookup lookup = LookUp(host, port, 0);
        const std::scoped_lock lock(shared->mutex);
        shared->lookup = std::move(lookup);
        shared->answered.notify_one();
    }).detach();

    std::unique_lock lock(shared->mutex);
    // Returns false only if a stop was requested and no answer is there; an answer that came in
    // time is still used.
    if (!shared->answered.wait(lock, stop, [&] { return shared->lookup.has_value(); })) {
        Fail("The lookup of {} was given up", host);
    }
    return *shared->lookup;
}

} // namespace

int SocketAddress::Port() const {
    return ntohs(IsIPv6() ? reinterpret_cast<const sockaddr_in6&>(storage).sin6_port
                          : reinterpret_cast<const sockaddr_in&>(storage).sin_port);
}

std::vector<SocketAddress> SocketAddress::Resolve(const std::string& host, int port, std::stop_token stop) {
    if (port < 0 || port > UINT16_MAX) {
        Fail("{} is no port", port);
    }
    Lookup lookup = LookUp(host, port, AI_NUMERICHOST);
    if (lookup.status != 0) {
        lookup = LookUpName(host, port, stop);
    }
    // A name that exists but has no address gives an empty list instead of an error, so callers
    // must check for that.
    if (lookup.status != 0 && lookup.status != EAI_NODATA) {
        Fail("{}: {}", host, gai_strerror(lookup.status));
    }
    return lookup.addresses;
}

// Takes ownership of the descriptor. A negative one, as a failed socket or accept returns, makes
// an empty object that the caller can test for.
NativeSocket::NativeSocket(int descriptor) : m_Descriptor(descriptor) {
    if (descriptor >= 0) {
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
        fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        SetOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    }
}

NativeSocket::~NativeSocket() {
    if (*this) {
        close(m_Descriptor);
    }
}

NativeSocket NativeSocket::Tcp(const SocketAddress& address) {
    NativeSocket made(socket(address.storage.ss_family, SOCK_STREAM, 0));
    if (!made) {
        FailWithErrno("socket");
    }
    return made;
}

int NativeSocket::LocalPort() const {
    SocketAddress address;
    getsockname(m_Descriptor, address.Native(), &address.length);
    return address.Port();
}

int NativeSocket::PeerPort() const {
    SocketAddress address;
    getpeername(m_Descriptor, address.Native(), &address.length);
    return address.Port();
}

void NativeSocket::SetReceiveBufferSize(int bytes) { SetOption(m_Descriptor, SOL_SOCKET, SO_RCVBUF, bytes); }

NativeSocket::Outcome NativeSocket::Connect(const SocketAddress& address, Milliseconds limit, std::stop_token stop) {
    int error = connect(m_Descriptor, address.Native(), address.length) == 0 ? 0 : errno;
    // A non-blocking connect usually only starts here and finishes during the wait.
    if (error == EINPROGRESS) {
        // A stop request ends the wait in the same way and is also reported as TimedOut.
        if (!Wait(POLLOUT, limit, stop)) {
            return Outcome::TimedOut;
        }
        // The socket becomes writable on failure too, so the real outcome has to be fetched from
        // it.
        socklen_t length = sizeof(error);
        getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &length);
    }
    if (error == 0) {
        return Outcome::Connected;
    }
    return error == ECONNREFUSED ? Outcome::Refused : Outcome::Unreachable;
}

void NativeSocket::Bind(const SocketAddress& address) {
    // Lets a restarted listener take its port again while old connections are still winding down.
    SetOption(m_Descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    if (bind(m_Descriptor, address.Native(), address.length) != 0) {
        FailWithErrno("bind");
    }
}

void NativeSocket::Listen() {
    if (listen(m_Descriptor, SOMAXCONN) != 0) {
        FailWithErrno("listen");
    }
}

// The listener does not block, so with no connection waiting the result is an empty socket.
NativeSocket NativeSocket::Accept() { return NativeSocket(accept(m_Descriptor, nullptr, nullptr)); }

bool NativeSocket::WaitReadable(Milliseconds limit, std::stop_token stop) const { return Wait(POLLIN, limit, stop); }

// Returns 0 when a stream's peer has closed its side. Calling it with nothing to read throws, as
// the socket does not block.
size_t NativeSocket::Read(std::span<char> buffer) {
    const ssize_t count = recv(m_Descriptor, buffer.data(), buffer.size(), 0);
    if (count < 0) {
        FailWithErrno("recv");
    }
    return static_cast<size_t>(count);
}

// May take only part of the bytes, and returns 0 when the send buffer is full. MSG_NOSIGNAL turns
// a write to a closed connection into an error instead of a signal that would end the process.
size_t NativeSocket::Write(std::string_view bytes) {
    const ssize_t count = send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN && errno != EINTR) {
        FailWithErrno("send");
    }
    return count < 0 ? 0 : static_cast<size_t>(count);
}

// Tries at least one write, even with a limit of 0. After false, part of the bytes may already
// have been sent.
bool NativeSocket::WriteAll(std::string_view bytes, Milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bytes.remove_prefix(Write(bytes));
        if (bytes.empty()) {
            return true;
        }
        // Measured against one deadline, so that many small writes cannot stretch the limit.
        // Rounding up makes 0.4 ms left a wait of 1 ms instead of none.
        const auto left = std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Wait(POLLOUT, left, {})) {
            return false;
        }
    }
}

void NativeSocket::Shutdown() {
    if (shutdown(m_Descriptor, SHUT_RDWR) != 0) {
        FailWithErrno("shutdown");
    }
}

bool NativeSocket::Wait(short events, Milliseconds limit, std::stop_token stop) const {
    // A stop request reaches the poll through a socket pair.
    std::array<int, 2> pair{-1, -1};
    // Without a possible stop both ends stay -1; poll skips negative descriptors, and the two
    // wrappers below close nothing.
    if (stop.stop_possible() && socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()) != 0) {
        FailWithErrno("socketpair");
    }
    const NativeSocket alarm(pair[0]);
    const NativeSocket trigger(pair[1]);
    // Shutting one end down makes the other readable, which wakes the poll. If the stop came
    // earlier, this runs at once and the poll returns immediately. Declared after the sockets, it
    // is destroyed before them, so it cannot touch a closed descriptor.
    const std::stop_callback onStop(stop, [&] { shutdown(trigger.m_Descriptor, SHUT_RDWR); });

    std::array<pollfd, 2> watched{{{m_Descriptor, events, 0}, {alarm.m_Descriptor, POLLIN, 0}}};
    while (poll(watched.data(), watched.size(), static_cast<int>(limit.count())) < 0) {
        if (errno != EINTR) {
            FailWithErrno("poll");
        }
    }
    // Errors and hang-ups count as events too, and the caller's next call on the socket reports
    // them. A timeout or a stop alone gives false.
    return watched[0].revents != 0;
}

} // namespace zen
