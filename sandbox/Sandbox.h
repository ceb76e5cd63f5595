#pragma once

#include "sandbox/ContentServer.h"
#include "sandbox/FrameServer.h"
#include "sandbox/World.h"

#include <filesystem>

namespace zen::sandbox {

/// What "server_config.xml" says.
struct ServerList {
    bool running = true;
    std::string message = "The galaxy is closed for maintenance. Please come back soon.";
    int64_t downTime = 0;
    std::vector<std::string> loginHosts;
    std::vector<std::string> chatHosts;
};

/// Misbehaviour on demand.
struct Fault {
    enum Kind {
        Refuse, ///< Answers with `result` and nothing else.
        Stall,  ///< Holds the request back until the faults are cleared.
        Drop,   ///< Closes the connection instead of answering.
    };
    static constexpr int kAnyCommand = -1;
    static constexpr int kAlways = -1;

    Kind kind = Refuse;
    int command = kAnyCommand; ///< Any command means any of the game connection.
    int result = static_cast<int>(Result::Quiet);
    int times = 1;
};

/// Stands in for the game, chat and content servers, on free loopback ports. The first two do their work in Pump, on
/// the caller's thread.
class Sandbox {
public:
    /// The world is read from `stateFile` and saved there before any change is confirmed; an empty path keeps it in
    /// memory. `clock` gives seconds since 1970.
    Sandbox(std::filesystem::path stateFile, std::function<int64_t()> clock);

    World& GetWorld() { return m_World; }
    FrameServer& Game() { return m_Game; }
    FrameServer& Chat() { return m_Chat; }
    ContentServer& Content() { return m_Content; }

    /// Handles the requests that have arrived, lets time act, and sends what is due. Never blocks.
    void Pump();

    /// Who is logged in on the newest game connection, or 0.
    int OnlineUin() const;

    /// Seeds the player who is online or, failing that, the next to log in.
    void Seed(const std::string& name, SeedArgs args = {});
    /// See World::SetNewPlayersKnowTheGame.
    void SetNewPlayersKnowTheGame(bool value) { m_World.SetNewPlayersKnowTheGame(value); }
    void Advance(int64_t seconds);
    void EditServerList(const std::function<void(ServerList&)>& edit);

    void AddFault(const Fault& fault) { m_Faults.push_back(fault); }

    /// Also handles the requests that were held back.
    void ClearFaults();

    /// Sees every request as it arrives: the command and the encoded envelope.
    std::function<void(int command, std::string_view envelope)> OnRequest;

private:
    struct Request {
        std::shared_ptr<Connection> from;
        HeadStruct head;
        std::string envelope;
    };

    void Load();
    void Save();
    void Publish();
    void Receive(Request request);
    std::optional<Fault> TakeFault(int command);
    void Handle(const Request& request);
    void Deliver(const Request* cause);

    std::filesystem::path m_StateFile;
    std::string m_SavedBytes;
    World m_World;
    FrameServer m_Game;
    FrameServer m_Chat;
    ContentServer m_Content;
    ServerList m_ServerList;
    std::vector<Fault> m_Faults;
    std::vector<Request> m_Stalled;
    uint32_t m_LastTick = 0;
    bool m_MayHaveChanged = false;
};

} // namespace zen::sandbox
