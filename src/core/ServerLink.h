#pragma once

#include "base/Delegate.h"
#include "core/IDispatcher.h"
#include "protocol/Envelope.h"

namespace zen {

/// A service's side of the game connection: sending requests and taking replies apart. See docs/adding-a-service.md.
class ServerLink {
public:
    /// Gets every envelope from the game server once the service is initialised. An override calls this first, which
    /// logs an error if it is not, and then picks its own commands.
    virtual void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) = 0;

protected:
    ~ServerLink() = default;

    /// Sends a request and gives its transaction id, or 0 when the connection is down. `nRequestServer` routes it to
    /// another server. Throws if the service is not initialised.
    template <GameBody Request>
    uint32_t Send(Request request, int nRequestServer = 0) {
        return Send(MakeEnvelope(std::move(request)), nRequestServer);
    }
    /// A request that has no body.
    uint32_t Send(CmdID cmd, int nRequestServer = 0) { return Send(MakeEnvelope(cmd), nRequestServer); }
    uint32_t Send(const Ptr<CsInfo>& pCsInfo, int nRequestServer = 0);

    /// Hands the body of a successful reply to a method that takes `const Ptr<Reply>&` or `const Reply&`.
    /// A refusal is dropped; a success without its body is logged as an error.
    template <class Self, class Parameter>
    void Apply(const Ptr<CsInfo>& pCsInfo, void (Self::*handler)(Parameter)) {
        if (pCsInfo->result == 0) Call(static_cast<Self&>(*this), handler, pCsInfo);
    }
    /// The same, but a refusal dispatches `failEvent`, an Event<int> (or a ReplyEvent<int>), with the result code.
    template <class Self, class Parameter>
    void Apply(const Ptr<CsInfo>& pCsInfo, void (Self::*handler)(Parameter), const Event<int>& failEvent) {
        if (pCsInfo->result == 0) return Apply(pCsInfo, handler);
        static_cast<Self&>(*this).DispatchEvent(failEvent, pCsInfo->result);
    }

    /// The body, whatever the result; empty, with an error logged, if it is missing. For what Apply does not fit.
    template <GameBody Reply>
    static Ptr<Reply> Body(const Ptr<CsInfo>& pCsInfo) {
        Ptr<Reply> body = BodyOf<Reply>(*pCsInfo);
        if (!body) LogMissingBody(pCsInfo->cmd);
        return body;
    }
    static void LogMissingBody(CmdID cmd);

    /// `owner` is the service itself.
    void StartListening(Object* owner);
    void StopListening();

private:
    virtual void RequireReadyToSend() const = 0;

    template <class Self, GameBody Reply>
    static void Call(Self& self, void (Self::*handler)(const Ptr<Reply>&), const Ptr<CsInfo>& pCsInfo) {
        if (const Ptr<Reply> body = Body<Reply>(pCsInfo)) (self.*handler)(body);
    }
    template <class Self, GameBody Reply>
    static void Call(Self& self, void (Self::*handler)(const Reply&), const Ptr<CsInfo>& pCsInfo) {
        if (const Ptr<Reply> body = Body<Reply>(pCsInfo)) (self.*handler)(*body);
    }

    Delegate<void(const Ptr<CsInfo>&)> m_Listener;
};

} // namespace zen
