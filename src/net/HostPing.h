#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace zen {

/// Measures the round trip to a host in the background; poll it. Destroying it gives the measurement up.
///
/// It sends an ICMP echo. Where the system allows the process none, it times a TCP connect to `port`; a refusal
/// counts as an answer there, since it came from the host.
class HostPing {
public:
    /// The time of a ping that failed outright. One that gets no answer never finishes.
    static constexpr int kFailed = -1;

    HostPing(std::string host, int port);

    /// True once the host's name is known to have an address.
    bool IsResolved() const { return m_Resolved; }
    bool IsDone() const { return m_Done; }

    /// Milliseconds, or kFailed. Valid once done.
    int Time() const { return m_Time; }

    /// Replaces the network with a table, for runs that must repeat exactly: host to milliseconds, kFailed (an
    /// unknown host) or kSilent. An empty function brings the network back.
    static constexpr int kSilent = -2;
    static void Script(std::function<int(const std::string& host)> times);

private:
    void Measure(const std::string& host, int port, std::stop_token stop);

    std::atomic<bool> m_Resolved = false;
    std::atomic<bool> m_Done = false;
    std::atomic<int> m_Time = kFailed;
    std::jthread m_Thread;
};

} // namespace zen
