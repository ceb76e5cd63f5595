/*
 * Finds an endpoint for the game or chat connection and hands it to a callback. OnStart takes the
 * cheapest source at hand: the configured endpoint, a runner-up from an earlier ranking, the list
 * PingCDN kept, or a download through Fetch. A usable list goes from Parse to PingAll, which pings
 * host after host, and ChooseFastest reports the best and keeps the rest in a process-wide list
 * per type. A list that cannot be had ends this object and leads to a new request with the same
 * type and callback.
 */
#include "net/PingIP.h"

#include "base/Log.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "engine/assets/HttpRequest.h"
#include "net/HostPing.h"
#include "net/PingCDN.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/GameConfig.h"
#include "startup/views/StageLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"
#include "ui/view/ShortHint.h"

namespace zen {
namespace {

// In seconds: for the download of the list, for one host's ping, and for the whole round once a
// host has answered.
constexpr double kFetchTimeOut = 10;
constexpr double kPingTimeOut = 2;
constexpr double kChoiceTimeOut = 30;
constexpr float kChatRetryDelay = 5;
constexpr const char* kTimedOut = "time out";

List<ServerAddress> g_LogicServerList;
List<ServerAddress> g_ChatServerList;

const Singletons::ResetHook kReset([] {
    g_LogicServerList.Clear();
    g_ChatServerList.Clear();
});

} // namespace

Ref<PingIP> PingIP::Ping(IPType type, const Result& callBack) {
    const Ref<PingIP> ping = Node::Create(type == IPType::Login ? "PingIPLogin" : "PingIPChat")->AddComponent<PingIP>();
    ping->m_Type = type;
    ping->m_CallBack = callBack;
    return ping;
}

void PingIP::OnStart() {
    if (!GameConfig::autoLoginEnable) {
        Finish(CurrentEndpoint());
    } else if (!Failover().Empty()) {
        // Taken out as it is handed over, so each runner-up is offered once and the list in time
        // runs empty, which leads back to pinging.
        Finish(Failover().RemoveAt(0));
    } else if (const std::string kept = PingCDN::ServerConfig(); !kept.empty()) {
        PingCDN::ClearConfig();
        if (!Parse(kept)) OnListFailed(kTimedOut);
    } else {
        StartTask(Fetch());
    }
}

Task PingIP::Fetch() {
    const double deadline = Time::Now() + kFetchTimeOut;
    const HttpRequest request(ServerConfigXml::FreshUrl(GameConfig::SOURCE_URL));
    do {
        co_await Wait::NextFrame();
    } while (!request.IsDone() && Time::Now() < deadline);

    if (const std::string error = request.ErrorText(); !error.empty()) {
        Log::Warning("PingIP LoadXML Error : {}", error);
        OnListFailed(error);
    } else if (!request.IsDone() || !Parse(request.Text())) {
        // Spaces out the retries: a useless list that arrives after 3 seconds is reported only 7
        // seconds later. A request error is reported without this wait.
        co_await Wait::Until([deadline] { return Time::Now() >= deadline; });
        OnListFailed(kTimedOut);
    }
}

/// False when the list is of no use.
bool PingIP::Parse(std::string_view text) {
    const ServerConfigXml list(text);
    // Only a Login request heeds the maintenance state. True then means that the list has been
    // dealt with, which keeps the callers from reporting a failure on top.
    if (m_Type == IPType::Login && !list.IsRunning()) {
        ShowMaintenance(list);
        return true;
    }
    m_ServerList = list.Endpoints(m_Type);
    if (m_ServerList.Empty()) return false;
    Log::Info("get server xml {}", m_ServerList.Count());
    StartTask(PingAll());
    return true;
}

void PingIP::ShowMaintenance(const ServerConfigXml& list) {
    // Tries the player's language, then the first language in LANG_ARR, then a built-in text key.
    // The callback is not called on this path; the alert's only action is to quit.
    std::string message = list.MaintenanceMessage(LM::CurrentLangName());
    if (message.empty()) message = list.MaintenanceMessage(LM::LANG_ARR[0]);
    if (message.empty()) message = "com@serverMaintenance";
    StageLoading::Hide();
    Alert::Show([] { New<QuitGameCommand>()->Excute({}); }, LM::GetText(message));
    GetNode()->Destroy();
}

void PingIP::OnListFailed(const std::string& error) {
    ShortHint::Show(LM::GetText("com@loadSerXMLFail"));
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->OnLoadServerConfigFail(GameConfig::SERVER_CONF_URL(), error);
    }
    Log::Info("No Internet :(");
    StageLoading::Hide();
    // Holds copies instead of `this`, because this object is destroyed below, before the retry
    // runs. Chat tries again by itself after 5 seconds, Login when the player answers the alert.
    const auto retry = [type = m_Type, callBack = m_CallBack] { Ping(type, callBack); };
    if (m_Type == IPType::Chat) {
        DelayCall::Call(retry, kChatRetryDelay);
    } else {
        Alert::Show(retry, LM::GetText("com@connectFail") + "(1)")->SetExtraString("com@connectFail");
    }
    GetNode()->Destroy();
}

Task PingIP::PingAll() {
    _startTime = Time::Now();
    // One after another, so a silent host costs up to 2 seconds. The 30-second limit applies only
    // once there is a result; until then the loop goes through the whole list.
    for (int i = 0; i < m_ServerList.Count() && !HasWaitedEnough(); ++i) co_await PingOne(m_ServerList[i]);
    if (!m_Results.Empty()) {
        ChooseFastest();
        co_return;
    }
    // If every ping failed quickly, this holds the answer back until 2 seconds after the start;
    // after a longer round it passes at once.
    co_await Wait::Until([this] { return Time::Now() - _startTime >= kPingTimeOut; });
    Log::Warning("PingIP - No server could be reached");
    Finish(CurrentEndpoint());
}

// Takes the server by value, so the coroutine has its own copy across the wait.
Task PingIP::PingOne(ServerAddress server) {
    const double deadline = Time::Now() + kPingTimeOut;
    const HostPing ping(server.Host, server.Port);
    co_await Wait::Until([&] { return ping.IsDone() || Time::Now() > deadline || HasWaitedEnough(); });
    if (!ping.IsDone()) {
        Log::Info("PingIP - {} timed out", server.Host);
        co_return;
    }
    Log::Info("PingIP - {} took {} ms", server.Host, ping.Time());
    // A ping can be done and still have a negative time; such a host is left out of the ranking.
    if (ping.Time() >= 0) m_Results.Add({server.Port, server.Host, ping.Time()});
}

bool PingIP::HasWaitedEnough() const { return !m_Results.Empty() && Time::Now() - _startTime > kChoiceTimeOut; }

void PingIP::ChooseFastest() {
    m_Results.SortBy(&PingVO::Time);
    List<ServerAddress> ranking;
    for (const PingVO& result : m_Results) {
        ranking.Add({result.IP, result.port});
        Log::Info("PingIP - {}. {}:{} {} ms", ranking.Count(), result.IP, result.port, result.Time);
    }
    // With 40, 60 and 90 ms, the 40 ms host is reported now, and the next two requests of this
    // type get the 60 and the 90 ms host without a ping.
    const ServerAddress fastest = ranking.RemoveAt(0);
    Failover().AddRange(ranking);
    Finish(fastest);
}

void PingIP::Finish(ServerAddress server) {
    GetNode()->Destroy();
    m_CallBack.CallIfSet(server.Host, server.Port);
}

ServerAddress PingIP::CurrentEndpoint() const {
    if (m_Type == IPType::Login) return {GameConfig::IP, GameConfig::PORT};
    return {GameConfig::CHAT_IP, GameConfig::CHAT_PORT};
}

List<ServerAddress>& PingIP::Failover() const { return m_Type == IPType::Login ? g_LogicServerList : g_ChatServerList; }

} // namespace zen
