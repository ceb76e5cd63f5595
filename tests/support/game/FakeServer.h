#pragma once

#include "protocol/Envelope.h"

namespace zen {

/// Stands where both servers would while it exists: keeps what the client sends, and lets a test answer by hand.
/// What it delivers reaches the listeners before the call returns.
class FakeServer {
public:
    FakeServer();
    virtual ~FakeServer();

    /// The game requests so far, as the server would decode them.
    const List<Ptr<CsInfo>>& Sent() const { return m_Sent; }
    const List<Ptr<CSChatInfo>>& SentToChat() const { return m_SentToChat; }
    List<CmdID> Commands() const { return m_Sent.Map(&CsInfo::cmd); }
    /// The server that the last game request was routed to, or 0.
    int LastRoute() const { return m_LastRoute; }
    void Forget();
    /// Takes the chat connection down, as a lost network would, or brings it back.
    void SetChatUp(bool up);

    /// The bodies of that type that were sent, game or chat.
    template <MessageBody T>
    List<Ptr<T>> All() const {
        const auto bodies = Log<EnvelopeOf<T>>().Map([](const auto& envelope) { return BodyOf<T>(*envelope); });
        return bodies.Where([](const Ptr<T>& body) { return bool(body); });
    }

    /// Empty if none was sent.
    template <MessageBody T>
    Ptr<T> Last() const {
        const List<Ptr<T>> bodies = All<T>();
        return bodies.GetOr(bodies.Count() - 1);
    }

    /// Delivers a body under its own command, with the transaction id of the last request. A body that carries the
    /// transaction id of its request gets that one too, as the server echoes it, unless the test sets its own.
    template <class Body>
    void Reply(Body body, int result = 0) {
        if constexpr (requires { body.trans_id = m_LastTransaction; }) {
            if (body.trans_id == 0) body.trans_id = m_LastTransaction;
        }
        const auto envelope = MakeEnvelope(std::move(body));
        envelope->result = result;
        Deliver(envelope, m_LastTransaction);
    }

    /// A reply without a body: a refusal, or with result 0 a broken reply.
    void Refuse(CmdID cmd, int result) { Deliver(MakeEnvelope(cmd, result), m_LastTransaction); }

    template <class Body>
    void Push(Body body) {
        Deliver(MakeEnvelope(std::move(body)));
    }

    void Deliver(const Ptr<CsInfo>& envelope, uint32_t transaction = 0);
    void Deliver(const Ptr<CSChatInfo>& envelope, uint32_t transaction = 0);

    /// Call it after a login, so that a test may pass any time without heartbeats, or a disconnect for lack of replies.
    static void StopHeartbeat();

protected:
    virtual void OnRequest(const Ptr<CsInfo>& request, uint32_t transaction) {}
    virtual void OnRequest(const Ptr<CSChatInfo>& request, uint32_t transaction) {}

private:
    template <class Envelope>
    const List<Ptr<Envelope>>& Log() const {
        if constexpr (std::is_same_v<Envelope, CsInfo>) {
            return m_Sent;
        } else {
            return m_SentToChat;
        }
    }

    List<Ptr<CsInfo>> m_Sent;
    List<Ptr<CSChatInfo>> m_SentToChat;
    uint32_t m_LastTransaction = 0;
    int m_LastRoute = 0;
};

} // namespace zen
