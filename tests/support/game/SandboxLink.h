#pragma once

#include "sandbox/World.h"
#include "support/game/FakeServer.h"

#include <deque>

namespace zen {

/// Joins the client's services to a sandbox world without sockets, on the engine's calendar.
/// Requests are answered when the test calls Exchange.
class SandboxLink : public FakeServer {
public:
    SandboxLink();

    /// Logs the client in as a new player with these seeds, and answers what the services ask for at their start.
    void LogIn(const List<std::string>& seeds = {});

    /// Lets time act on the player, then passes messages both ways until none is left.
    void Exchange();

    void Seed(const std::string& seed);

    sandbox::World& GetWorld() { return m_World; }
    sandbox::Player GetPlayer() { return {m_World, m_Uin}; }

private:
    void OnRequest(const Ptr<CsInfo>& request, uint32_t transaction) override;
    void OnRequest(const Ptr<CSChatInfo>& request, uint32_t transaction) override;
    void Collect(uint32_t transaction);

    sandbox::World m_World;
    int m_Uin = 0;
    std::deque<std::pair<sandbox::Outgoing, uint32_t>> m_Answers;
};

} // namespace zen
