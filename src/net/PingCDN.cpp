/*
 * Probes the candidate content servers side by side and reports one base address through a
 * callback. Choose creates a probe per candidate, waits for the echoes, sorts by ping time, then
 * waits for a first complete download of the server list. If no candidate delivers, TryFailSafe
 * downloads from one more address, and an empty result means that this failed too. The downloaded
 * list stays in g_Servers, where PingIP picks it up, so it has to be stored before Finish runs the
 * callback.
 */
#include "net/PingCDN.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "engine/assets/HttpRequest.h"
#include "net/BuildHosts.h"
#include "net/HostPing.h"
#include "net/ServerConfigXml.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/GameConfig.h"

#include <re2/re2.h>

namespace zen {
namespace {

// In seconds. The downloads already run while the echoes are awaited, so a candidate's download
// can have about 5 + 10 = 15 seconds in all.
constexpr double kEchoTimeOut = 5;
constexpr double kDownloadTimeOut = 10;
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

struct ContentServers {
    List<std::string> CDN_LIST{BuildHosts::CDN_AWS, BuildHosts::CDN_ALICLOUD};
    std::string CDN_FAIL_SAFE = BuildHosts::CDN_FAIL_SAFE;
    std::string m_ServerConfig;
};

ContentServers g_Servers;
// Assigning a fresh value undoes SetServers, bringing back the build's addresses, and empties the
// kept server list.
const Singletons::ResetHook kReset([] { g_Servers = {}; });

ServerAddress HostOf(const std::string& url) {
    std::string scheme, bracketed, plain, port;
    RE2::PartialMatch(url, R"(^(\w+)://(?:[^/@]*@)?(?:\[([^\]]*)\]|([^/:]*)):?(\d*))", &scheme, &bracketed, &plain,
                      &port);
    // Only one of the two host groups can match, so joining them gives whichever it was, an IPv6
    // literal without its brackets. With no port in the URL, https gives 443 and any other scheme
    // 80.
    return {bracketed + plain, ParseInt(port).value_or(scheme == "https" ? kHttpsPort : kHttpPort)};
}

template <class... Values>
void Count(std::string_view event, const Values&... values) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, values...);
}

/// Holds when `isOver` does or the time is up.
Wait WaitAtMost(double seconds, const Delegate<bool()>& isOver) {
    // The deadline is fixed when the wait is made, not at its first check. The caller has to look
    // at its condition again afterwards, since the wait ends the same way on success and on
    // time-out.
    return Wait::Until([isOver, deadline = Time::Now() + seconds] { return isOver() || Time::Now() > deadline; });
}

} // namespace

/// One candidate: its echo and its download of the server list run side by side.
class PingCDNVO {
public:
    explicit PingCDNVO(const std::string& base)
        : Uri(base), m_Host(HostOf(base)), m_Ping(m_Host.Host, m_Host.Port), m_WWW(ServerConfigXml::FreshUrl(base)) {}

    const std::string Uri;

    const std::string& Host() const { return m_Host.Host; }
    bool HasResolveHosts() const { return m_Ping.IsResolved(); }
    bool IsPingDone() const { return HasResolveHosts() && m_Ping.IsDone(); }
    // A download that ended with an error does not count as done, so Choose can neither stop its
    // wait for such a candidate nor pick it.
    bool IsDone() const { return HasResolveHosts() && m_WWW.IsDone() && m_WWW.ErrorText().empty(); }
    const std::string& Config() const { return m_WWW.Text(); }
    std::string Error() const { return HasResolveHosts() ? m_WWW.ErrorText() : "Host not found."; }
    // An unfinished ping counts as the largest float, which sorts the candidate behind those with
    // a measured time.
    float Time() const { return IsPingDone() ? static_cast<float>(m_Ping.Time()) : std::numeric_limits<float>::max(); }

    void Report() const {
        if (!HasResolveHosts()) {
            Count("CDN_Error", Host(), "Hosts not found.");
            return Log::Info("PingCDN - No Hosts found : {}", Uri);
        }
        if (IsPingDone()) {
            Log::Info("PingCDN - Success : {} Time : {}", Uri, Time());
        } else {
            Log::Info("PingCDN - Timeout : {}", Uri);
        }
        if (IsDone()) {
            Log::Info("PingCDN - Load Success : {}", Uri);
        } else if (const std::string error = Error(); !error.empty()) {
            Count("CDN_Error", Host(), error);
            Log::Info("PingCDN - Load Error : {} ,{}", Uri, error);
        } else {
            // No error, yet not done: the download was still running when another candidate
            // finished first or the time ran out.
            Count("CDN_Eliminate", Host());
            Log::Info("PingCDN - Load Eliminate : {}", Uri);
        }
    }

private:
    // The order of these members matters: the ping is built from m_Host, so m_Host has to be
    // declared, and thereby initialised, before it.
    ServerAddress m_Host;
    HostPing m_Ping;
    HttpRequest m_WWW;
};

Ref<PingCDN> PingCDN::Ping(const Result& callBack) {
    const Ref<PingCDN> ping = Node::Create("PingCDN")->AddComponent<PingCDN>();
    ping->m_CallBack = callBack;
    return ping;
}

const std::string& PingCDN::ServerConfig() { return g_Servers.m_ServerConfig; }

void PingCDN::ClearConfig() { g_Servers.m_ServerConfig.clear(); }

void PingCDN::SetServers(List<std::string> candidates, std::string failSafe) {
    g_Servers.CDN_LIST = std::move(candidates);
    g_Servers.CDN_FAIL_SAFE = std::move(failSafe);
}

void PingCDN::OnStart() {
    // Without automatic login the configured address is reported as it is; nothing is probed and
    // the kept server list is left alone.
    if (!GameConfig::autoLoginEnable) return Finish(std::string(GameConfig::SOURCE_URL));
    StartTask(Choose());
}

Task PingCDN::Choose() {
    List<Ptr<PingCDNVO>> probes = g_Servers.CDN_LIST.Map([](const std::string& base) { return New<PingCDNVO>(base); });
    co_await Wait::NextFrame();
    co_await WaitAtMost(kEchoTimeOut, [&] { return probes.All(&PingCDNVO::IsPingDone); });
    probes.SortBy(&PingCDNVO::Time);
    // Ends at the first finished download, so ping time decides only among those done by then.
    // With pings of 40 and 90 ms, the 90 ms server wins if its list is complete while the other's
    // is still on the way.
    co_await WaitAtMost(kDownloadTimeOut, [&] { return probes.Any(&PingCDNVO::IsDone); });

    for (const Ptr<PingCDNVO>& probe : probes) probe->Report();
    const Ptr<PingCDNVO> choice = probes.Find(&PingCDNVO::IsDone);
    // Lets go of the other probes, while the winner lives on in `choice` for the lines below.
    probes.Clear();
    if (!choice) {
        co_await TryFailSafe();
        co_return;
    }
    g_Servers.m_ServerConfig = choice->Config();
    Finish(choice->Uri);
    Count("CDN_Choose", choice->Host());
    Log::Info("PingCDN - Choose : {}", choice->Uri);
}

Task PingCDN::TryFailSafe() {
    Log::Info("PingCDN - FailSafe!");
    Count("CDN_FailSafe");
    // A copy, so that a SetServers call during the waits cannot make the reported address differ
    // from the one that was tried.
    const std::string address = g_Servers.CDN_FAIL_SAFE;
    const HttpRequest request(ServerConfigXml::FreshUrl(address));
    co_await Wait::NextFrame();
    co_await WaitAtMost(kDownloadTimeOut, [&] { return request.IsDone(); });

    if (request.IsDone() && request.ErrorText().empty()) {
        g_Servers.m_ServerConfig = request.Text();
        Finish(address);
        Count("CDN_FailSafe_Success");
        Log::Info("PingCDN - Choose : {}", address);
    } else {
        Finish("");
        Count("CDN_FailSafe_Fail");
        Log::Info("PingCDN - Fail!");
    }
}

void PingCDN::Finish(const std::string& address) {
    // OnDestroy clears m_CallBack, so this order relies on Destroy not running OnDestroy before
    // the next line.
    GetNode()->Destroy();
    m_CallBack.CallIfSet(address);
}

} // namespace zen
