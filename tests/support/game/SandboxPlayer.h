#pragma once

#include "sandbox/Features.h"

namespace zen {

namespace detail {
/// A base of its own, so that the world exists before the player that refers to it.
struct OwnWorld {
    explicit OwnWorld(const std::function<void(sandbox::Rulebook&)>& addFeatures);

    sandbox::World world;
};
} // namespace detail

/// A player who is logged in to a sandbox world of their own, for testing handlers without a client.
/// Its clock moves only with Pass. A refusal restores the saved state, so fetch references anew after one.
class SandboxPlayer : private detail::OwnWorld, public sandbox::Player {
public:
    static constexpr int64_t kStartTime = 1'800'000'000;

    /// A seed may have arguments: "cash 50".
    explicit SandboxPlayer(const List<std::string>& seeds = {},
                           const std::function<void(sandbox::Rulebook&)>& addFeatures = sandbox::AddAllFeatures);

    /// Sends a body or a bare command, and gives the reply's body: empty after a refusal.
    template <MessageBody Rsp, class Req>
    Ptr<Rsp> Ask(Req request) {
        Handle(MakeEnvelope(std::move(request)));
        return Received<Rsp>();
    }

    template <class Req>
    sandbox::Result ResultOf(Req request) {
        Handle(MakeEnvelope(std::move(request)));
        return m_Result;
    }

    /// The last body of that type among what the latest request, seed or Pass sent; empty if there is none.
    template <MessageBody T>
    Ptr<T> Received() const {
        Ptr<T> last;
        for (const sandbox::Outgoing& message : m_Received) {
            if (message.IsChat() != ChatBody<T>) continue;
            if (const Ptr<T> body = BodyOf<T>(*Decode<EnvelopeOf<T>>(message.envelope))) last = body;
        }
        return last;
    }

    /// The same, among what went to that player alone.
    template <MessageBody T>
    Ptr<T> ReceivedBy(int uin) const {
        Ptr<T> last;
        for (const sandbox::Outgoing& message : m_Received) {
            if (message.uin != uin || message.IsChat() != ChatBody<T>) continue;
            if (const Ptr<T> body = BodyOf<T>(*Decode<EnvelopeOf<T>>(message.envelope))) last = body;
        }
        return last;
    }

    const std::vector<sandbox::Outgoing>& Messages() const { return m_Received; }

    void Seed(const std::string& seed);
    void Pass(int64_t seconds);

    /// Logs in again and gives the reply.
    Ptr<CmdRspLogin> LogIn();

private:
    void Handle(const Ptr<CsInfo>& request);
    void Handle(const Ptr<CSChatInfo>& request);
    void Collect();

    std::vector<sandbox::Outgoing> m_Received;
    sandbox::Result m_Result = sandbox::Result::Ok;
};

/// Applies a seed written as in a journey; 0 as `uin` keeps it for the next login.
void ApplySeed(sandbox::World& world, const std::string& seed, int uin);

} // namespace zen
