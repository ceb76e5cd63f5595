/*
 * Plays the server by handing the client's requests to a sandbox world. A request is handled at
 * once, but its answers wait in m_Answers until Exchange delivers them in order.
 */
#include "support/game/SandboxLink.h"

#include "engine/scene/Time.h"
#include "login/LoginService.h"
#include "support/game/SandboxPlayer.h"

namespace zen {

SandboxLink::SandboxLink() : m_World([] { return static_cast<int64_t>(Time::Unix()); }, sandbox::AddAllFeatures) {
    m_World.SetNewPlayersKnowTheGame(true);
}

void SandboxLink::LogIn(const List<std::string>& seeds) {
    // No player exists yet, so the seeds go in under 0 and must precede the login request.
    for (const std::string& seed : seeds) ApplySeed(m_World, seed, 0);
    LoginService::GetInstance()->ReqLogin("test device", "", 0, "", false);
    Exchange();
    StopHeartbeat();
}

void SandboxLink::Exchange() {
    if (m_Uin != 0) m_World.Tick(m_Uin);
    Collect(0);
    while (!m_Answers.empty()) {
        // Copied and popped before delivery, because a handler may send a request that appends to
        // m_Answers; the loop then delivers that answer too.
        const auto [message, transaction] = m_Answers.front();
        m_Answers.pop_front();
        if (message.IsChat()) {
            Deliver(Decode<CSChatInfo>(message.envelope), transaction);
        } else {
            Deliver(Decode<CsInfo>(message.envelope), transaction);
        }
    }
}

void SandboxLink::Seed(const std::string& seed) {
    ApplySeed(m_World, seed, m_Uin);
    Exchange();
}

void SandboxLink::OnRequest(const Ptr<CsInfo>& request, uint32_t transaction) {
    m_World.Handle(Clone(*request), m_Uin);
    Collect(transaction);
}

void SandboxLink::OnRequest(const Ptr<CSChatInfo>& request, uint32_t transaction) {
    m_World.Handle(Clone(*request));
    Collect(transaction);
}

void SandboxLink::Collect(uint32_t transaction) {
    for (const sandbox::Outgoing& message : m_World.TakeOutbox()) {
        // Replies carry their request's transaction and pushes carry 0; pushes for other players
        // are dropped.
        if (message.isReply || message.uin == m_Uin) m_Answers.emplace_back(message, message.isReply ? transaction : 0);
    }
}

} // namespace zen
