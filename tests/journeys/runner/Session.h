#pragma once

#include "app/Application.h"
#include "app/CommandLine.h"
#include "journeys/runner/LogWatch.h"
#include "sandbox/Sandbox.h"

namespace zen::journey {

struct Settings {
    std::string name; ///< Of the script; screenshots are named after it.
    std::filesystem::path profile;
    std::filesystem::path shots;
    ScreenSize size;
    bool keepsShots = false; ///< Otherwise only a failure is drawn.
    bool printsLog = false;
};

/// What one process of a journey hands to the next, across a restart. Plain data in shared memory.
struct Progress {
    int step = 0;
    int monkeySteps = 0;          ///< Of the current step, done before a restart.
    double clock = 1'773'057'600; ///< Monday, 9 March 2026, 12:00 UTC.
    double patience = 20;
    bool checksAgreement = true;

    // A run of lives that are killed outright; see the verb "killed".
    int killStep = -1;           ///< The step that checks each next start, while lives are still to be killed.
    int livesToKill = 0;         ///< After the current one.
    double killAt = 0;           ///< The moment of this life's death on the clock; 0 for none.
    bool killMidTraffic = false; ///< With the sandbox's replies sent and not yet read.
    int account = 0;             ///< Online when the last life was killed.
    bool killed = false;         ///< The last life ended by such a kill.
};

/// A request that the sandbox has received.
struct Request {
    int command = 0;
    std::string envelope;
};

/// One life of the client, with its sandbox, on a stepped clock.
class Session {
public:
    static constexpr double kFrame = 1.0 / 30;

    Session(const Settings& settings, Progress& progress);

    Progress& GetProgress() { return m_Progress; }
    double Clock() const { return m_Progress.clock; }
    sandbox::Sandbox& Servers() { return m_Servers; }
    LogWatch& Logs() { return m_Logs; }

    /// Those that no check has ticked off yet.
    List<Request>& Requests() { return m_Requests; }
    List<std::string>& Downloads();

    /// Puts the client together if need be, without starting it.
    Application& Client();
    /// In its own first scene unless another is named. Does nothing when it runs already.
    void Start(const std::string& scene = {});
    bool IsStarted() const { return m_Started; }
    bool HasQuit();
    /// Ends the client, and with it this process; the next step gets a new one.
    void Stop();
    bool IsStopped() const { return m_Stopped; }

    /// Starts the client if need be and runs one frame, with all traffic delivered before and after.
    /// Throws when an error was logged.
    void Frame(double seconds = kFrame);
    void Pass(double seconds);

    /// Runs frames until `problem` gives an empty text. Throws the last one it gave when patience runs out.
    void Await(const std::function<std::string()>& problem);

    /// Returns the file.
    std::filesystem::path Shoot(const std::string& name);
    bool KeepsShots() const { return m_Settings.keepsShots; }

private:
    void Settle();
    /// Kills this process as the player's phone or the system would: no clean-up, no saving.
    [[noreturn]] void Die();
    bool IsSettled();

    const Settings& m_Settings;
    Progress& m_Progress;
    LogWatch m_Logs;
    List<Request> m_Requests;
    List<std::string> m_Downloads;
    sandbox::Sandbox m_Servers;
    std::optional<Application> m_Client;
    bool m_Started = false;
    bool m_Stopped = false;
};

} // namespace zen::journey
