/*
 * Fills the verb table with steps that act on the sandbox's servers instead of the client's
 * screen: they seed data, send messages, plan faults and change what the servers announce. Verbs
 * with an immediate effect on the client end in Deliver, which runs one frame so that the next
 * step sees the result. Before the client has started, most of them merely prepare the world it
 * will meet.
 */
#include "journeys/runner/Messages.h"
#include "journeys/runner/Verbs.h"

namespace zen::journey {
namespace {

using sandbox::ContentServer;
using sandbox::Fault;
using sandbox::ServerList;

/// Nothing listens there.
constexpr const char* kDeadHost = "127.0.0.1:1";

/// Lets a running client hear what the sandbox has just done.
void Deliver(Session& session) {
    // Frame would start the client itself, so without this check a `seed` at the top of a script
    // would launch it too early.
    if (session.IsStarted()) session.Frame();
}

void Seed(Session& session, const Step& step) {
    const List<std::string> words = step.args.Map(&Word::text).Slice(1, step.args.Count());
    session.Servers().Seed(step.Arg(0), std::vector(words.begin(), words.end()));
    Deliver(session);
}

// Await starts the client if need be and lets it connect to the server that carries this kind of
// message. The receiver is known only then: it is the player on the newest connection.
void Push(Session& session, const Step& step) {
    sandbox::Sandbox& servers = session.Servers();
    sandbox::Outgoing message = MakeMessage(step, 0);
    const sandbox::FrameServer& server = message.IsChat() ? servers.Chat() : servers.Game();
    session.Await([&] { return server.Connections().empty() ? "the client is not connected" : ""; });
    message.uin = server.Connections().back()->uin;
    servers.GetWorld().Post(std::move(message));
    Deliver(session);
}

// The position of the count differs between verbs, hence timesArg: `refuse` has its result code at
// 1 and the count at 2, while `stall` and `drop` have the count at 1. The word "any" leaves the
// command as the fault came, and a missing count leaves its times.
void AddFault(Session& session, const Step& step, Fault fault, int timesArg) {
    if (step.Arg(0) != "any") fault.command = CommandNamed(step.Arg(0));
    if (step.HasArg(timesArg)) fault.times = step.Arg(timesArg) == "always" ? Fault::kAlways : step.Int(timesArg);
    session.Servers().AddFault(fault);
}

void Drop(Session& session, const Step& step) {
    // The words "game" and "chat" cut existing connections now; another word names a command whose
    // traffic is to be dropped later.
    if (step.Arg(0) != "game" && step.Arg(0) != "chat") return AddFault(session, step, {Fault::Drop}, 1);
    (step.Arg(0) == "game" ? session.Servers().Game() : session.Servers().Chat()).DropAll();
    Deliver(session);
}

void Heal(Session& session, const Step&) {
    // The content server keeps its faults apart from the others, so both sets have to be cleared.
    session.Servers().ClearFaults();
    session.Servers().Content().ClearFaults();
    Deliver(session);
}

void EditList(sandbox::Sandbox& servers, const Step& step, ServerList& list) {
    const std::string& what = step.Arg(0);
    if (what == "maintenance" || what == "open") {
        list.running = what == "open";
        if (step.HasArg(1)) list.message = step.Arg(1);
    } else if (what == "shutdown") {
        // Uses the sandbox's clock, not real time: `shutdown 5m` sets a moment 300 seconds ahead.
        // Fractions of a second are cut off.
        list.downTime = servers.GetWorld().Now() + static_cast<int64_t>(step.Seconds(1));
    } else if (what == "hosts") {
        const std::string live = fmt::format("{}:{}", sandbox::kLoopback, servers.Game().Port());
        // The words replace the whole list in their order, so `hosts dead live` makes the client
        // meet the dead host first in the list. "live" stands for the game server's present
        // address, whose port a script cannot know.
        list.loginHosts.clear();
        for (const Word& host : step.args.Slice(1, step.args.Count())) {
            list.loginHosts.push_back(host.text == "live" ? live : host.text == "dead" ? kDeadHost : host.text);
        }
    } else {
        Fail("The server has no setting \"{}\"", what);
    }
}

void Server(Session& session, const Step& step) {
    sandbox::Sandbox& servers = session.Servers();
    const std::string& what = step.Arg(0);
    if (what == "down" || what == "up") {
        servers.Game().SetListening(what == "up");
    } else if (what == "app-version" || what == "resource-version") {
        sandbox::Versions& versions = servers.GetWorld().GetVersions();
        (what == "app-version" ? versions.app : versions.resources) = step.Arg(1);
        // The fields are changed in place, and publishing follows so that the new value is what
        // goes out.
        servers.GetWorld().PublishVersions();
    } else {
        // Words not handled above go to EditList, which fails on those it does not know either.
        servers.EditServerList([&](ServerList& list) { EditList(servers, step, list); });
    }
    Deliver(session);
}

void Content(Session& session, const Step& step) {
    static const std::map<std::string, ContentServer::Fault> faults{
        {"refuse", ContentServer::Fault::Refuse},
        {"stall", ContentServer::Fault::Stall},
        {"drop", ContentServer::Fault::Drop},
        {"damage", ContentServer::Fault::Damage},
    };
    ContentServer& content = session.Servers().Content();
    if (step.Arg(0) == "raise") return content.RaiseVersion(step.Arg(1));
    if (!faults.contains(step.Arg(0))) Fail("The content server cannot \"{}\"", step.Arg(0));
    content.SetFault(step.HasArg(1) ? step.Arg(1) : "", faults.at(step.Arg(0)));
}

} // namespace

void AddSandboxVerbs(Verbs& verbs) {
    verbs["seed"] = Seed;
    verbs["push"] = Push;
    verbs["refuse"] = [](Session& session, const Step& step) {
        AddFault(session, step, {.kind = Fault::Refuse, .result = step.Int(1)}, 2);
    };
    verbs["stall"] = [](Session& session, const Step& step) { AddFault(session, step, {Fault::Stall}, 1); };
    verbs["drop"] = Drop;
    verbs["heal"] = Heal;
    verbs["server"] = Server;
    verbs["content"] = Content;
}

} // namespace zen::journey
