/*
 * Plays the game's rules on saved state. Requests enter through Handle, run inside Attempt and
 * leave their answers in m_Outbox for the caller to take. Attempt restores the saved state and the
 * outbox together when a step fails, and the refusal is posted after that so that it survives.
 * Version and login requests have their own path, as they may come before there is a player; the
 * others go through Dispatch, which ticks the player before and after the handler.
 */
#include "sandbox/World.h"

#include "base/Log.h"

#include <algorithm>
#include <random>

namespace zen::sandbox {
namespace {

constexpr int kNamedAccount = 0;
constexpr int kSocialNetworkAccount = 1;

void OpenSubRecords(CUserData& data) {
    for (const FieldInfo& field : CUserData::kType.fields) {
        field.holder->open(field.In(&data));
    }
}

} // namespace

World::World(std::function<int64_t()> clock, const std::function<void(Rulebook&)>& addFeatures)
    : m_Clock(std::move(clock)) {
    // These two are answered in Handle, not by a registered handler. Their entries only tell
    // Reject which command a refusal carries.
    m_Rules.m_Handlers[static_cast<int>(CmdID::ReqNewLogin)].refusalCommand = static_cast<int>(CmdID::RspNewLogin);
    m_Rules.m_Handlers[static_cast<int>(CmdID::ReqGetVersion)].refusalCommand = static_cast<int>(CmdID::RspGetVersion);
    addFeatures(m_Rules);
}

// The offset lives in the saved state, so it lasts across restarts: with the clock at 1000,
// Advance(60) makes this 1060.
uint32_t World::Now() { return static_cast<uint32_t>(m_Clock() + m_Saved.Number("world.advanced")); }

void World::Advance(int64_t seconds) { m_Saved.Number("world.advanced") += seconds; }

Player World::CreatePlayer() {
    // Numbers are handed out in a row, and the count alone tells FindPlayer who exists. If the
    // surrounding Attempt fails, the count goes back and the number is used again.
    const Player player(*this, kFirstUin + static_cast<int>(m_Saved.Number("world.players")++));
    player.Login().home_user_data = New<CUserData>();
    OpenSubRecords(player.Data());
    player.Base().uin = player.Uin();
    player.Resources();
    m_Rules.m_NewPlayer.Run(player);
    player.Resources();
    return player;
}

std::optional<Player> World::FindPlayer(int uin) {
    if (uin < kFirstUin || uin >= kFirstUin + m_Saved.Number("world.players")) {
        return std::nullopt;
    }
    return Player(*this, uin);
}

std::vector<Player> World::Players() {
    std::vector<Player> players;
    for (int uin = kFirstUin; FindPlayer(uin); ++uin) {
        players.emplace_back(*this, uin);
    }
    return players;
}

int World::Roll(int count) {
    Require(count > 0);
    // The saved counter seeds a new generator for each roll, so the same saved state gives the
    // same result, from 0 to count - 1. A step that is undone gives its roll back.
    return static_cast<int>(std::mt19937_64(++m_Saved.Number("world.rolls"))() % count);
}

void World::Handle(const Ptr<CsInfo>& request, int& uin) {
    const int command = static_cast<int>(request->cmd);
    const std::string name(CommandName(request->cmd));
    Result result = Result::Ok;
    if (request->cmd == CmdID::ReqGetVersion) {
        result = Attempt(name, [&] { AnswerVersion(*Rulebook::Open<CmdReqGetVersion>(request), uin); });
    } else if (request->cmd == CmdID::ReqNewLogin) {
        // The uin is assigned only once LogIn has returned, so a refused login leaves the
        // connection's old value.
        result = Attempt(name, [&] { uin = LogIn(*Rulebook::Open<CmdReqLogin>(request)); });
    } else {
        Dispatch(command, name, request, uin);
    }
    if (result != Result::Ok) {
        Reject(command, uin, static_cast<int>(result));
    }
}

void World::Handle(const Ptr<CSChatInfo>& request) {
    Dispatch(static_cast<int>(request->cmd), CommandName(request->cmd), request, request->id);
}

void World::Dispatch(int command, std::string_view name, const Rulebook::Request& request, int uin) {
    const auto found = m_Rules.m_Handlers.find(command);
    if (found == m_Rules.m_Handlers.end() || !found->second.run) {
        Log::Error("Sandbox - No handler for {} ({})", name, command);
        return Reject(command, uin, static_cast<int>(Result::Unsupported));
    }
    std::optional<Player> player = FindPlayer(uin);
    if (!player) {
        return Reject(command, uin, static_cast<int>(Result::Quiet));
    }

    // Time acts in an Attempt of its own, so a refused request does not undo it and the handler
    // sees the current state.
    Tick(uin);
    const Rulebook::Handler& handler = found->second;
    const Result result = Attempt(name, [&] {
        const size_t first = m_Outbox.size();
        handler.run(request, *player);
        // Such a handler must post its reply last; it then moves ahead of the notices that the
        // handler posted before it. Resources owed are pushed afterwards and follow both.
        if (handler.repliesFirst) {
            MoveLastTo(first);
        }
        player->PushOwedResources();
    });
    if (result != Result::Ok) {
        return Reject(command, uin, static_cast<int>(result));
    }
    // What the request has set off, a finished job's goal say, is told in the same burst as the answer.
    Tick(uin);
}

// A command without an entry is refused under its own number.
void World::Reject(int command, int uin, int result) {
    const auto handler = m_Rules.m_Handlers.find(command);
    Outgoing reply{uin, handler == m_Rules.m_Handlers.end() ? command : handler->second.refusalCommand, true, {}};
    reply.envelope = reply.IsChat()
                         ? Encode(CSChatInfo{.id = uin, .cmd = static_cast<ChatCmdID>(reply.command), .result = result})
                         : Encode(CsInfo{.id = uin, .cmd = static_cast<CmdID>(reply.command), .result = result});
    Post(std::move(reply));
}

void World::Tick(int uin) {
    Attempt("a tick", [&] {
        const Player player(*this, uin);
        player.CatchUp();
        player.PushOwedResources();
    });
}

// An unknown name fails at once, even when nobody is online and the seed would have to wait for a
// login.
void World::Seed(const std::string& name, SeedArgs args, int uin) {
    if (!m_Rules.m_Seeds.contains(name)) {
        Fail("There is no seed \"{}\"", name);
    }
    if (uin == 0) {
        m_WaitingSeeds.emplace_back(name, std::move(args));
        return;
    }
    const Result result = Attempt(name, [&] {
        const Player player(*this, uin);
        m_Rules.m_Seeds[name].Run(player, args);
        player.PushOwedResources();
    });
    if (result != Result::Ok) {
        Fail("The seed \"{}\" ended with result {}", name, static_cast<int>(result));
    }
}

std::map<std::string, std::string> World::MakeFiles() {
    std::map<std::string, std::string> files;
    for (const auto& file : m_Rules.m_Files) {
        // A file whose maker fails is left out, and the others are still made.
        Attempt(file.first, [&] { files[file.first] = file.second(*this); });
    }
    return files;
}

Result World::Attempt(std::string_view what, const std::function<void()>& step) {
    // The whole state is serialized before the step as the point to return to. Members outside
    // m_Saved and m_Outbox are not restored.
    const std::string before = m_Saved.Save();
    const size_t posted = m_Outbox.size();
    // Stands for any exception other than a Refusal, which brings its own result.
    Result result = Result::Unsupported;
    try {
        step();
        return Result::Ok;
    } catch (const Refusal& refusal) {
        result = refusal.result;
        Log::Info("Sandbox - Refused {} with {}", what, static_cast<int>(result));
    } catch (const std::exception& error) {
        Log::Error("Sandbox - Failed in {}: {}", what, error.what());
    }
    // Loading replaces all slots, so a reference into the saved state taken before the call must
    // not be used after a failure.
    m_Saved.Load(before);
    m_Outbox.resize(posted);
    return result;
}

void World::AnswerVersion(const CmdReqGetVersion& request, int uin) {
    m_ClientVersion = request.client_version;
    m_ClientPlatform = request.pla_id;
    // The player is built without FindPlayer, since the uin may belong to nobody yet. With no app
    // version set, the client gets its own version back.
    Player(*this, uin)
        .Reply(CmdRspGetVersion{
            .client_version = m_Versions.app.empty() ? request.client_version : m_Versions.app,
            .res_version = m_Versions.resources,
            .pla_id = request.pla_id,
            .mutil_map_flag = 1,
        });
}

void World::PublishVersions() {
    const CmdRspVersionRefresh refresh{.client_version = m_Versions.app.empty() ? m_ClientVersion : m_Versions.app,
                                       .res_version = m_Versions.resources,
                                       .pla_id = m_ClientPlatform};
    // The push goes to all players, online or not; for those without a connection the sandbox
    // finds nobody to send it to.
    for (const Player& player : Players()) player.Push(refresh);
}

// A named account with a password must exist unless regist_flag is 1. Other accounts are created
// at their first sign-in: a type 1 name that is new gets a player, and next time it is
// authenticated against the empty password stored then.
int World::Admit(const CmdReqLogin& request) {
    // A social network's token changes from one sign-in to the next, and only the network could check it.
    const std::string password = request.type == kSocialNetworkAccount ? "" : request.password;
    const bool needsRegistration = request.type == kNamedAccount && !password.empty();
    if (request.regist_flag != 1 && (needsRegistration || GetAccounts().Exists(request.user_name))) {
        return GetAccounts().Authenticate(request.user_name, password);
    }
    const Player player = CreatePlayer();
    player.Login().email = request.email;
    GetAccounts().Add(request.user_name, password, player.Uin());
    return player.Uin();
}

int World::LogIn(const CmdReqLogin& request) {
    const size_t first = m_Outbox.size();
    const Player player(*this, Admit(request));
    for (const auto& [name, args] : m_WaitingSeeds) {
        m_Rules.m_Seeds[name].Run(player, args);
    }
    // Cleared only after all have run, so if one throws, they wait for the next login.
    m_WaitingSeeds.clear();
    player.CatchUp();

    // The login reply holds all that happened so far, so no notice about it is due.
    m_Outbox.resize(first);
    m_Rules.m_Login.Run(player);
    player.Resources();
    // Set after the login rules, which can therefore still read the time of the previous login.
    player.Base().last_login_time = Now();

    // A copy is filled in, so the password and the server time do not enter the saved record.
    CmdRspLogin reply = player.Login();
    reply.svr_time = Now();
    reply.login_name = request.user_name;
    reply.password = request.password;
    reply.type = request.type;
    reply.res_version = m_Versions.resources;
    reply.client_version = m_Versions.app.empty() ? request.app_ver : m_Versions.app;
    player.Reply(reply);
    // The client gets the login reply first and then what the login rules have posted.
    MoveLastTo(first);
    return player.Uin();
}

// With place 1, a b c d becomes a d b c; the others keep their order. The outbox must hold a
// message at or after place.
void World::MoveLastTo(size_t place) {
    std::rotate(m_Outbox.begin() + static_cast<ptrdiff_t>(place), m_Outbox.end() - 1, m_Outbox.end());
}

} // namespace zen::sandbox
