#pragma once

#include "sandbox/Accounts.h"
#include "sandbox/Rulebook.h"

#include <optional>

namespace zen::sandbox {

/// An encoded envelope on its way to a player.
struct Outgoing {
    int uin = 0;
    int command = 0;
    bool isReply = false; ///< It goes to whoever asked, with their transaction id.
    std::string envelope;

    bool IsChat() const { return command >= static_cast<int>(ChatCmdID::ReqChatBegin); }
};

/// The versions that the game server asks of its clients.
struct Versions {
    std::string app; ///< Empty: whatever the client has.
    std::string resources = "1.72.0";
};

/// The game behind the sandbox's sockets: all players, the clock and the rules. Requests go in, and what they cause
/// collects in the outbox. Each request, tick and seed happens whole or not at all. One thread only.
class World {
public:
    /// The server that new players live on, and the id of the first of them.
    static constexpr int kHomeServer = 1;
    static constexpr int kFirstUin = 100001;

    /// `clock` gives seconds since 1970. `addFeatures` fills the rulebook.
    World(std::function<int64_t()> clock, const std::function<void(Rulebook&)>& addFeatures);

    /// The clock plus all that it was advanced by.
    uint32_t Now();
    void Advance(int64_t seconds);

    SavedState& Saved() { return m_Saved; }
    Rulebook& Rules() { return m_Rules; }
    Accounts GetAccounts() { return Accounts(m_Saved.Part("accounts")); }
    Versions& GetVersions() { return m_Versions; }
    /// Tells every player who is online that the versions have changed, as the game server does when it publishes.
    void PublishVersions();

    Player CreatePlayer();
    std::optional<Player> FindPlayer(int uin);
    std::vector<Player> Players();

    /// A number from 0 to `count` - 1. The sequence is saved with the world, so every run rolls the same.
    int Roll(int count);

    /// A request on a game connection. `uin` is who is logged in on it, or 0; a login sets it.
    void Handle(const Ptr<CsInfo>& request, int& uin);
    void Handle(const Ptr<CSChatInfo>& request);

    /// Answers a request with a result code and does nothing else.
    void Reject(int command, int uin, int result);

    /// Lets time act on a connected player.
    void Tick(int uin);

    /// Applies a seed to a player or, with 0, to the next one who logs in. Throws for an unknown name.
    void Seed(const std::string& name, SeedArgs args, int uin);

    /// When set, a new player has been through the tutorial already: its lessons are recorded and the station has
    /// grown accordingly. Tests set it; a player of the sandbox begins at the first lesson.
    bool NewPlayersKnowTheGame() const { return m_NewPlayersKnowTheGame; }
    void SetNewPlayersKnowTheGame(bool value) { m_NewPlayersKnowTheGame = value; }

    /// The content server's files that features make, by path.
    std::map<std::string, std::string> MakeFiles();

    void Post(Outgoing message) { m_Outbox.push_back(std::move(message)); }
    std::vector<Outgoing> TakeOutbox() { return std::exchange(m_Outbox, {}); }

private:
    Result Attempt(std::string_view what, const std::function<void()>& step);
    void Dispatch(int command, std::string_view name, const Rulebook::Request& request, int uin);
    void AnswerVersion(const CmdReqGetVersion& request, int uin);
    int Admit(const CmdReqLogin& request);
    int LogIn(const CmdReqLogin& request);
    void MoveLastTo(size_t place);

    std::function<int64_t()> m_Clock;
    Rulebook m_Rules;
    SavedState m_Saved;
    Versions m_Versions;
    /// The program version and platform that the client named when it last asked.
    std::string m_ClientVersion;
    int m_ClientPlatform = 0;
    std::vector<std::pair<std::string, SeedArgs>> m_WaitingSeeds;
    bool m_NewPlayersKnowTheGame = false;
    std::vector<Outgoing> m_Outbox;
};

} // namespace zen::sandbox
