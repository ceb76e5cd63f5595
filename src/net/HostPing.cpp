/*
 * Times one exchange with a host on a background thread and publishes the result through atomics.
 * Measure resolves the name and takes the first address, Probe tries an ICMP echo or falls back to
 * a TCP connect, and the answer decides what the poller sees. With a script set, the constructor
 * fills in the result itself and starts no thread.
 */
#include "net/HostPing.h"

#include "base/Log.h"
#include "net/NativeSocket.h"

#include <array>
#include <netinet/in.h>

namespace zen {
namespace {

constexpr NativeSocket::Milliseconds kPatience{30'000};
constexpr char kEchoRequest4 = 8;
constexpr char kEchoRequest6 = static_cast<char>(128);

std::function<int(const std::string&)> g_Script;

// None covers both a timeout and a stop request, and leaves the ping unfinished; Failed finishes
// it with kFailed.
enum class Answer { Heard, Failed, None };

// On a datagram ICMP socket the system fills in identifier and checksum, and passes on only the replies.
Answer Echo(NativeSocket& icmp, const SocketAddress& address, std::stop_token stop) {
    // Connecting a datagram socket sends nothing; it fixes the peer, so that the write needs no
    // address and replies from other hosts are not delivered.
    if (icmp.Connect(address, kPatience, stop) != NativeSocket::Outcome::Connected) {
        return Answer::Failed;
    }
    // Only the type byte is set, and the other 15 bytes stay zero.
    std::array<char, 16> packet{address.IsIPv6() ? kEchoRequest6 : kEchoRequest4};
    icmp.Write({packet.data(), packet.size()});
    if (!icmp.WaitReadable(kPatience, stop)) {
        return Answer::None;
    }
    icmp.Read(packet);
    return Answer::Heard;
}

Answer Knock(const SocketAddress& address, std::stop_token stop) {
    switch (NativeSocket::Tcp(address).Connect(address, kPatience, stop)) {
    case NativeSocket::Outcome::TimedOut: return Answer::None;
    case NativeSocket::Outcome::Unreachable: return Answer::Failed;
    default: return Answer::Heard;
    }
}

Answer Probe(const SocketAddress& address, std::stop_token stop) {
    const int protocol = address.IsIPv6() ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    NativeSocket icmp(socket(address.storage.ss_family, SOCK_DGRAM, protocol));
    // An empty socket means that the system refused to open one for ICMP.
    return icmp ? Echo(icmp, address, stop) : Knock(address, stop);
}

} // namespace

HostPing::HostPing(std::string host, int port) {
    if (g_Script) {
        m_Time = g_Script(host);
        m_Resolved = m_Time != kFailed;
        // A silent host counts as resolved but is never done, just like a real one that does not
        // answer.
        m_Done = m_Time != kSilent;
        return;
    }
    // The thread is the last member and so is destroyed first: it is asked to stop and joined
    // while the atomics it writes still exist.
    m_Thread = std::jthread([this, host = std::move(host), port](std::stop_token stop) { Measure(host, port, stop); });
}

void HostPing::Script(std::function<int(const std::string&)> times) { g_Script = std::move(times); }

void HostPing::Measure(const std::string& host, int port, std::stop_token stop) {
    try {
        const std::vector<SocketAddress> addresses = SocketAddress::Resolve(host, port, stop);
        m_Resolved = !addresses.empty();
        // Started after the lookup, so that resolving the name is not part of the round trip.
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = m_Resolved ? Probe(addresses.front(), stop) : Answer::Failed;
        if (answer == Answer::None) {
            return;
        }
        if (answer == Answer::Heard) {
            m_Time = static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
        }
    } catch (const std::exception& error) {
        // An exception that left the thread would end the program. Here it becomes a finished ping
        // whose time is still kFailed.
        Log::Warning("HostPing - {}", error.what());
    }
    // Set last, so that whoever sees it also sees the final time.
    m_Done = true;
}

} // namespace zen
