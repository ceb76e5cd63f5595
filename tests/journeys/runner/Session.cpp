/*
 * Runs the client and the sandbox servers in one process, in step with each other, on a clock that
 * moves only when a frame is run. Frame is the heart of it: it lets traffic and background work
 * finish, moves the clock, steps the client and settles again. Pass and Await are loops around
 * Frame, so waiting is measured in game time and does not depend on the machine's speed. The
 * Progress passed in holds the clock and what is noted before a planned kill.
 */
#include "journeys/runner/Session.h"

#include "base/PendingWork.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "net/HostPing.h"
#include "net/SocketClient.h"
#include "net/SocketWrapperChat.h"

#include <csignal>
#include <thread>
#include <unistd.h>

namespace zen::journey {
namespace {

using namespace std::chrono_literals;

/// Real time; only a hang takes this long.
constexpr auto kSettleLimit = 120s;

/// Whether each end has handled all that the other has sent, a close included.
template <class Wrapper>
bool IsInStep(const sandbox::FrameServer& server) {
    const SocketTraffic client = Wrapper::HasInstance() ? Wrapper::GetInstance()->Socket().Traffic() : SocketTraffic();
    // Without a connection the client must have no local port either. With two, an old one has yet
    // to close, so the ends are not in step.
    if (server.Connections().size() != 1) return server.Connections().empty() && client.localPort == 0;
    const sandbox::Connection& peer = *server.Connections().front();
    // The port shows that the server's connection belongs to the client's present socket, not to
    // one it has given up.
    return peer.peerPort == client.localPort && peer.bytesReceived == client.bytesSent &&
           peer.bytesPosted == client.bytesHandled;
}

} // namespace

// The servers read the time through a reference to progress, in whole seconds, so progress must
// outlive the session.
Session::Session(const Settings& settings, Progress& progress)
    : m_Settings(settings), m_Progress(progress), m_Servers(Application::SandboxFile(settings.profile), [&progress] {
          return static_cast<int64_t>(progress.clock);
      }) {
    Log::SetConsoleEnabled(settings.printsLog);
    // Most scripts play a player who knows the game; a lesson's journey begins with `seed tutorial new`.
    m_Servers.SetNewPlayersKnowTheGame(true);
    SocketClient::BlockingConnect = true;
    HostPing::Script([](const std::string& host) { return host == sandbox::kLoopback ? 1 : HostPing::kFailed; });
    m_Servers.OnRequest = [this](int command, std::string_view envelope) {
        // The envelope is only a view, so it is copied for the list, which is read later.
        m_Requests.Add({command, std::string(envelope)});
    };
}

List<std::string>& Session::Downloads() {
    m_Downloads.AddRange(List<std::string>::From(m_Servers.Content().TakeRequests()));
    return m_Downloads;
}

// Creates the client on first use without starting it, so preferences can be set beforehand. Its
// time begins at the session's clock, which the servers share.
Application& Session::Client() {
    if (!m_Client) {
        const ScreenSize size = m_Settings.size;
        m_Client.emplace(
            m_Settings.profile,
            EngineSettings{.width = size.width, .height = size.height, .stage = {.unixTime = m_Progress.clock}},
            Profile::SecretPlace::Folder);
        m_Client->UseSandbox(m_Servers);
        Preferences::SetInt("Disable_Log", 0);
        // The device has seen the one-time hints of the ship design editor; a journey of them sets it back to 0.
        if (!Preferences::HasKey("Design_Tuto")) Preferences::SetInt("Design_Tuto", 1);
    }
    return *m_Client;
}

void Session::Start(const std::string& scene) {
    // The flag is set before anything else because Frame below calls Start again; otherwise the
    // two would call each other without end. A scene named after the first start has no effect.
    if (std::exchange(m_Started, true)) return;
    Client().Start();
    if (!scene.empty()) Scene::Load(scene);
    Frame();
}

bool Session::HasQuit() { return m_Client && m_Client->GetEngine().GetStage().QuitRequested(); }

void Session::Stop() {
    m_Client.reset();
    m_Started = false;
    m_Stopped = true;
    // The client is gone by now, and this lets the servers take note of its closed connections
    // before the logs are judged.
    m_Servers.Pump();
    m_Logs.ThrowIfFailed();
    m_Logs.ThrowIfUnmet();
}

void Session::Frame(double seconds) {
    Start();
    Settle();
    m_Progress.clock += seconds;
    if (!HasQuit()) m_Client->GetEngine().Step(seconds);
    if (m_Progress.killAt > 0 && m_Progress.clock >= m_Progress.killAt) {
        // The servers get to handle what the client has just sent, but the client dies before it
        // can handle an answer.
        if (m_Progress.killMidTraffic) m_Servers.Pump();
        Die();
    }
    Settle();
    m_Logs.ThrowIfFailed();
}

void Session::Pass(double seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

// Asks before the first frame, so a condition that already holds costs no time. Afterwards it asks
// exactly once a frame, which AwaitSpot relies on to measure movement.
void Session::Await(const std::function<std::string()>& problem) {
    Start();
    const double deadline = m_Progress.clock + m_Progress.patience;
    for (std::string latest = problem(); !latest.empty(); latest = problem()) {
        if (HasQuit()) Fail("The client has quit: {}", latest);
        if (m_Progress.clock > deadline) Fail("After {} s: {}", m_Progress.patience, latest);
        Frame();
    }
}

std::filesystem::path Session::Shoot(const std::string& name) {
    const std::filesystem::path file = m_Settings.shots / fmt::format("{}-{}.png", m_Settings.name, name);
    Client().GetEngine().SaveScreenshot(file);
    return file;
}

void Session::Die() {
    // SIGKILL runs no destructors or handlers, so everything to be kept is written first. With
    // nobody online the account noted earlier stays.
    if (const int online = m_Servers.OnlineUin()) m_Progress.account = online;
    m_Progress.step = m_Progress.killStep;
    m_Progress.monkeySteps = 0;
    m_Progress.killAt = 0;
    m_Progress.killed = true;
    ::kill(::getpid(), SIGKILL);
    std::abort();
}

void Session::Settle() {
    // Measured in real time, since the session's clock stands still while this loop waits.
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    for (m_Servers.Pump(); !IsSettled(); m_Servers.Pump()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Fail("Traffic or background work does not end ({} pieces of work are pending)", PendingWork::Count());
        }
        std::this_thread::sleep_for(50us);
    }
}

bool Session::IsSettled() {
    const int pending = PendingWork::Count();
    // A stalled download stays pending on purpose and would block every frame. With 2 stalled, 2
    // pending pieces of work count as settled and 3 do not.
    return (pending == 0 || pending <= m_Servers.Content().StalledDownloads()) &&
           IsInStep<SocketWrapper>(m_Servers.Game()) && IsInStep<SocketWrapperChat>(m_Servers.Chat());
}

} // namespace zen::journey
