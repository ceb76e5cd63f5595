/*
 * Runs local game, chat and content servers around one World, the first two driven by repeated
 * calls to Pump. A frame passes through Receive, where a planned fault may take it, then Handle,
 * which lets the World act and fill its outbox, and Deliver, which turns the outbox into frames.
 * Saving comes next, if m_MayHaveChanged is set, and flushing last. Seeds, time jumps and server
 * list edits arrive outside Pump; they republish the files, and their messages wait in the outbox
 * for the next delivery.
 */
#include "sandbox/Sandbox.h"

#include "base/Files.h"
#include "base/Log.h"
#include "sandbox/Features.h"

#include <pugixml.hpp>
#include <sstream>

namespace zen::sandbox {
namespace {

constexpr const char* kEventSchedule = "event/eventtime.xml";

// Chat ids start at ReqChatBegin, so one comparison tells the two kinds of command apart.
bool IsChat(int command) { return command >= static_cast<int>(ChatCmdID::ReqChatBegin); }

std::string ToXml(const ServerList& list) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Servers");
    root.append_child("running").text() = list.running ? 1 : 0;
    root.append_child("serverDownMsg").append_child("en-US").text() = list.message.c_str();
    root.append_child("serverDownTime").append_child("time").text() = static_cast<long long>(list.downTime);
    for (const auto& [name, hosts] : {std::pair{"login", &list.loginHosts}, std::pair{"chat", &list.chatHosts}}) {
        pugi::xml_node group = root.append_child(name);
        for (const std::string& host : *hosts) {
            group.append_child("ip").text() = host.c_str();
        }
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace

Sandbox::Sandbox(std::filesystem::path stateFile, std::function<int64_t()> clock)
    : m_StateFile(std::move(stateFile)), m_World(std::move(clock), AddAllFeatures) {
    // The world is loaded before Publish makes files from it.
    Load();
    m_ServerList.loginHosts = {fmt::format("{}:{}", kLoopback, m_Game.Port())};
    m_ServerList.chatHosts = {fmt::format("{}:{}", kLoopback, m_Chat.Port())};
    m_Content.Publish(kEventSchedule, "<EventTime_Tab/>");
    Publish();
}

void Sandbox::Pump() {
    for (FrameServer* server : {&m_Game, &m_Chat}) {
        // The envelope is copied, since a stalled request is kept after this callback has
        // returned.
        server->Receive([this](const auto& from, const HeadStruct& head, std::string_view envelope) {
            Receive({from, head, std::string(envelope)});
        });
    }
    // Now counts whole seconds, so several pumps within one second tick the players once.
    if (const uint32_t now = m_World.Now(); std::exchange(m_LastTick, now) != now) {
        for (const auto& connection : m_Game.Connections()) {
            if (connection->uin != 0) {
                m_World.Tick(connection->uin);
            }
        }
    }
    Deliver(nullptr);
    // Saving comes before the flush, so a change is written out before a client hears of it.
    if (std::exchange(m_MayHaveChanged, false)) {
        Save();
    }
    m_Game.Flush();
    m_Chat.Flush();
}

// Looks at the last connection only; an older one that is logged in does not count.
int Sandbox::OnlineUin() const { return m_Game.Connections().empty() ? 0 : m_Game.Connections().back()->uin; }

void Sandbox::Seed(const std::string& name, SeedArgs args) {
    m_World.Seed(name, std::move(args), OnlineUin());
    Publish();
}

void Sandbox::Advance(int64_t seconds) {
    m_World.Advance(seconds);
    Publish();
}

void Sandbox::EditServerList(const std::function<void(ServerList&)>& edit) {
    // With the time at 400, moving downTime from 0 to 500 sends the notice; moving it to 300, or
    // changing only the message, does not.
    const int64_t downBefore = m_ServerList.downTime;
    edit(m_ServerList);
    // Whoever is online is told of a newly planned shutdown at once; a later login reads it from the list.
    if (m_ServerList.downTime != downBefore && m_ServerList.downTime > static_cast<int64_t>(m_World.Now())) {
        for (const auto& connection : m_Game.Connections()) {
            if (connection->uin != 0) Player(m_World, connection->uin).Push(CmdNoticeStopServer{.stop_flag = 1});
        }
    }
    Publish();
}

void Sandbox::ClearFaults() {
    m_Faults.clear();
    // The requests go to Handle rather than Receive, so OnRequest does not see them a second time.
    // Those whose connection has closed meanwhile are dropped.
    for (const Request& request : std::exchange(m_Stalled, {})) {
        if (request.from->open) {
            Handle(request);
        }
    }
}

void Sandbox::Load() {
    if (m_StateFile.empty() || !std::filesystem::exists(m_StateFile)) {
        return;
    }
    try {
        m_SavedBytes = ReadFile(m_StateFile).value();
        m_World.Saved().Load(m_SavedBytes);
    } catch (const std::exception& error) {
        // "world.bin" becomes "world.bin.damaged". Moving the file away keeps the next Save from
        // overwriting it.
        std::filesystem::path aside = m_StateFile;
        aside += ".damaged";
        Log::Error("Sandbox - Starting afresh; the saved world is kept as {}: {}", aside.string(), error.what());
        std::filesystem::rename(m_StateFile, aside);
    }
}

void Sandbox::Save() {
    if (m_StateFile.empty()) {
        return;
    }
    std::string bytes = m_World.Saved().Save();
    // Slots are written in key order, so an unchanged world gives the same bytes and needs no
    // write. A failed write leaves m_SavedBytes as it was, so the next Save tries again.
    if (bytes == m_SavedBytes) {
        return;
    }
    if (WriteFileAtomically(m_StateFile, bytes, FileAccess::OwnerOnly)) {
        m_SavedBytes = std::move(bytes);
    } else {
        Log::Error("Sandbox - Cannot write {}", m_StateFile.string());
    }
}

void Sandbox::Publish() {
    m_Content.Publish("server_config.xml", ToXml(m_ServerList));
    for (auto& [path, text] : m_World.MakeFiles()) {
        m_Content.Publish(path, std::move(text));
    }
    m_MayHaveChanged = true;
}

void Sandbox::Receive(Request request) {
    const int command = static_cast<int>(request.head.frame_command);
    if (OnRequest) {
        OnRequest(command, request.envelope);
    }
    const std::optional<Fault> fault = TakeFault(command);
    if (!fault) {
        Handle(request);
    } else if (fault->kind == Fault::Refuse) {
        // The World's handler does not run. Passing the request to Deliver gives the refusal the
        // transaction id the client waits for.
        m_World.Reject(command, request.from->uin, fault->result);
        Deliver(&request);
    } else if (fault->kind == Fault::Stall) {
        m_Stalled.push_back(std::move(request));
    } else {
        request.from->open = false;
    }
}

// The earliest added fault that matches and has uses left wins. Spent ones stay in the list with 0
// and are passed over.
std::optional<Fault> Sandbox::TakeFault(int command) {
    for (Fault& fault : m_Faults) {
        const bool matches = fault.command == Fault::kAnyCommand ? !IsChat(command) : fault.command == command;
        if (matches && fault.times != 0) {
            // Subtracts 1 from a counted fault and 0 from a permanent one: 2 becomes 1, then 0,
            // while -1 stays.
            fault.times -= fault.times != Fault::kAlways;
            return fault;
        }
    }
    return std::nullopt;
}

void Sandbox::Handle(const Request& request) {
    if (IsChat(static_cast<int>(request.head.frame_command))) {
        const Ptr<CSChatInfo> envelope = Decode<CSChatInfo>(request.envelope);
        // A chat envelope names its player itself; keeping the id on the connection lets Deliver
        // find it for later pushes.
        request.from->uin = envelope->id;
        m_World.Handle(envelope);
    } else {
        // The uin goes in by reference, because a login writes the player's number into the
        // connection.
        m_World.Handle(Decode<CsInfo>(request.envelope), request.from->uin);
    }
    Deliver(&request);
}

void Sandbox::Deliver(const Request* cause) {
    for (const Outgoing& message : m_World.TakeOutbox()) {
        m_MayHaveChanged = true;
        HeadStruct head{.frame_command = static_cast<uint32_t>(message.command),
                        .frame_id = static_cast<uint32_t>(message.uin)};
        // A reply goes back only to the connection that asked. Other messages go to the
        // connections of the matching server that carry the uin, or nowhere if there are none.
        if (message.isReply && cause) {
            head.transaction_id = cause->head.transaction_id;
            cause->from->Post(ComposeFrame(head, message.envelope));
            continue;
        }
        for (const auto& connection : (message.IsChat() ? m_Chat : m_Game).Connections()) {
            if (connection->uin == message.uin) {
                connection->Post(ComposeFrame(head, message.envelope));
            }
        }
    }
    // A request may change the world without posting a message, so having had one is enough to try
    // a save.
    m_MayHaveChanged |= cause != nullptr;
}

} // namespace zen::sandbox
