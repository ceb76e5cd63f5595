#pragma once

#include "sandbox/Player.h"

#include <functional>
#include <variant>

namespace zen::sandbox {

/// When a hook runs among those of its kind; within one turn, features go in alphabetical order.
enum class Turn { Early, Normal, Late };

template <class... Args>
class Hooks {
public:
    using Hook = std::function<void(Player&, Args...)>;

    void Add(Hook hook, Turn turn) { m_Hooks.emplace(turn, std::move(hook)); }

    void Run(Player player, Args... args) const {
        for (const auto& [turn, hook] : m_Hooks) {
            hook(player, args...);
        }
    }

private:
    std::multimap<Turn, Hook> m_Hooks;
};

/// The words that follow a seed's name in a journey.
class SeedArgs {
public:
    SeedArgs(std::vector<std::string> words = {}) : m_Words(std::move(words)) {}

    size_t Count() const { return m_Words.size(); }

    /// An empty cell past the end.
    Cell operator[](size_t index) const { return Cell(index < m_Words.size() ? m_Words[index] : ""); }

private:
    std::vector<std::string> m_Words;
};

/// What the features have taught the sandbox: one handler for each request, and any number of hooks.
class Rulebook {
public:
    using PlayerHook = Hooks<>::Hook;

    /// A request and its reply, game or chat. The reply is sent when the handler returns.
    template <class Req, class Rsp>
    void On(void (*handler)(const Req&, Rsp&, Player&)) {
        On(Req::kCmd, Rsp::kCmd, handler);
    }

    /// The same for bodies that travel under other commands than their own.
    template <class Cmd, class Req, class Rsp>
    void On(Cmd request, Cmd reply, void (*handler)(const Req&, Rsp&, Player&)) {
        Add(request, reply, [=](const Request& envelope, Player& player) {
            Rsp body;
            handler(*Open<Req>(envelope), body, player);
            player.Reply(MakeEnvelope(reply, std::move(body)));
        });
        m_Handlers[static_cast<int>(request)].repliesFirst = true;
    }

    /// A request that has no body.
    template <class Rsp>
    void On(CmdID request, void (*handler)(Rsp&, Player&), CmdID reply = Rsp::kCmd) {
        Add(request, reply, [=](const Request&, Player& player) {
            Rsp body;
            handler(body, player);
            player.Reply(MakeEnvelope(reply, std::move(body)));
        });
        m_Handlers[static_cast<int>(request)].repliesFirst = true;
    }

    /// A request that the handler answers with `Reply` and `Push`, or not at all. A refusal travels under `refusal`.
    template <class Req>
    void On(void (*handler)(const Req&, Player&), std::decay_t<decltype(Req::kCmd)> refusal = Req::kCmd) {
        Add(Req::kCmd, refusal,
            [=](const Request& envelope, Player& player) { handler(*Open<Req>(envelope), player); });
    }

    /// The same without a body.
    void On(CmdID request, PlayerHook handler, CmdID refusal) {
        Add(request, refusal, [=](const Request&, Player& player) { handler(player); });
    }

    /// A report that needs no answer.
    template <class Cmd>
    void Ignore(Cmd request) {
        Add(request, request, [](const Request&, Player&) {});
    }

    /// Whether requests of that command, game or chat, have a handler.
    bool Handles(int command) const { return m_Handlers.contains(command); }

    /// Gives a new player this feature's share of the login state.
    void OnNewPlayer(PlayerHook hook, Turn turn = Turn::Normal) { m_NewPlayer.Add(std::move(hook), turn); }

    /// Runs before each login reply is made. What it pushes follows the reply.
    void OnLogin(PlayerHook hook, Turn turn = Turn::Normal) { m_Login.Add(std::move(hook), turn); }

    /// Runs before each request, and every second while the player is connected.
    void OnTick(PlayerHook hook, Turn turn = Turn::Normal) { m_Tick.Add(std::move(hook), turn); }

    /// Works out rates, caps and upkeep (`city_count`) and the score before each resource snapshot. It must set
    /// values, not add to earlier ones, and must not call `Resources`.
    void OnRecount(PlayerHook hook, Turn turn = Turn::Normal) { m_Recount.Add(std::move(hook), turn); }

    void OnJobDone(ProgressType type, Hooks<const ProgressInfo&>::Hook hook) {
        m_JobsDone[type].Add(std::move(hook), Turn::Normal);
    }

    void OnAward(AwardType type, Hooks<const AwardInfo&>::Hook hook) {
        m_Awards[type].Add(std::move(hook), Turn::Normal);
    }

    /// Hears `Player::Did`: the hook gets the subject and the amount.
    void OnDeed(const std::string& deed, Hooks<int, int64_t>::Hook hook) {
        m_Deeds[deed].Add(std::move(hook), Turn::Normal);
    }

    /// Adds to what `seed NAME` does in a journey; several features may add to one name. A seed changes the player
    /// before the login, or in mid-game, where it must also push what the client should learn.
    void Seed(const std::string& name, PlayerHook hook, Turn turn = Turn::Normal) {
        m_Seeds[name].Add([=](Player& player, const SeedArgs&) { hook(player); }, turn);
    }
    void Seed(const std::string& name, Hooks<const SeedArgs&>::Hook hook, Turn turn = Turn::Normal) {
        m_Seeds[name].Add(std::move(hook), turn);
    }

    /// A file of the content server, such as "event/eventtime.xml". It is made anew when the sandbox starts, after
    /// each seed and when its clock is moved.
    void Serve(const std::string& path, std::function<std::string(World&)> make) { m_Files[path] = std::move(make); }

private:
    friend class Player;
    friend class World;

    using Request = std::variant<Ptr<CsInfo>, Ptr<CSChatInfo>>;

    struct Handler {
        std::function<void(const Request&, Player&)> run;
        int refusalCommand = 0;
        bool repliesFirst = false;
    };

    template <class Req>
    static Ptr<Req> Open(const Request& request) {
        using Envelope = std::conditional_t<ChatBody<Req>, CSChatInfo, CsInfo>;
        const Ptr<Req> body = BodyOf<Req>(*std::get<Ptr<Envelope>>(request));
        Require(bool(body));
        return body;
    }

    template <class Cmd>
    void Add(Cmd request, Cmd refusal, decltype(Handler::run) run) {
        const Handler handler{std::move(run), static_cast<int>(refusal)};
        if (!m_Handlers.emplace(static_cast<int>(request), handler).second) {
            Fail("{} has two handlers", CommandName(request));
        }
    }

    std::map<int, Handler> m_Handlers;
    Hooks<> m_NewPlayer;
    Hooks<> m_Login;
    Hooks<> m_Tick;
    Hooks<> m_Recount;
    std::map<ProgressType, Hooks<const ProgressInfo&>> m_JobsDone;
    std::map<AwardType, Hooks<const AwardInfo&>> m_Awards;
    std::map<std::string, Hooks<int, int64_t>> m_Deeds;
    std::map<std::string, Hooks<const SeedArgs&>> m_Seeds;
    std::map<std::string, std::function<std::string(World&)>> m_Files;
};

} // namespace zen::sandbox
