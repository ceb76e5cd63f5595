#pragma once

// Bodies into and out of their envelopes. A body's type decides its slot and its command, so callers name neither:
//
//     connection.SendData(MakeEnvelope(CmdReqBuildCancel{.inst_id = 7}));
//     Ptr<CmdRspBuildCancel> reply = BodyOf<CmdRspBuildCancel>(*pCsInfo);

#include "protocol/Records.h"

#include <type_traits>
#include <utility>

namespace zen {

template <class T>
concept GameBody = std::same_as<decltype(T::kCmd), const CmdID>;

template <class T>
concept ChatBody = std::same_as<decltype(T::kCmd), const ChatCmdID>;

template <class T>
concept MessageBody = GameBody<T> || ChatBody<T>;

template <MessageBody T>
using EnvelopeOf = std::conditional_t<GameBody<T>, CsInfo, CSChatInfo>;

/// Whether a frame's number is a CmdID or, from ReqChatBegin up, a ChatCmdID.
bool IsCommand(int64_t number);

/// "RspBuild", or the number if it has no name.
std::string CommandName(CmdID cmd);
std::string CommandName(ChatCmdID cmd);

/// Null for a command that has no body.
const EnvelopeSlot* SlotOf(CmdID cmd);
const EnvelopeSlot* SlotOf(ChatCmdID cmd);

/// The Ptr member that is the slot. Open makes the overflow envelope if it is needed; Find returns null without it.
void* OpenSlot(void* envelope, const EnvelopeSlot& slot);
const void* FindSlot(const void* envelope, const EnvelopeSlot& slot);

/// An envelope without a body: a bare request, or a refusal.
Ptr<CsInfo> MakeEnvelope(CmdID cmd, int32_t result = 0);
Ptr<CSChatInfo> MakeEnvelope(ChatCmdID cmd, int32_t result = 0);

/// For the rare body that travels under another command than its own.
template <MessageBody T>
Ptr<EnvelopeOf<T>> MakeEnvelope(decltype(T::kCmd) cmd, Ptr<T> body) {
    Ptr<EnvelopeOf<T>> envelope = MakeEnvelope(cmd);
    *static_cast<Ptr<T>*>(OpenSlot(envelope.Get(), *T::kType.slot)) = std::move(body);
    return envelope;
}

template <MessageBody T>
Ptr<EnvelopeOf<T>> MakeEnvelope(decltype(T::kCmd) cmd, T body) {
    return MakeEnvelope(cmd, Share(std::move(body)));
}

template <MessageBody T>
Ptr<EnvelopeOf<T>> MakeEnvelope(Ptr<T> body) {
    return MakeEnvelope(T::kCmd, std::move(body));
}

template <MessageBody T>
Ptr<EnvelopeOf<T>> MakeEnvelope(T body) {
    return MakeEnvelope(T::kCmd, std::move(body));
}

/// What lies in T's slot, whatever the envelope's command; empty if nothing does.
template <MessageBody T>
Ptr<T> BodyOf(const EnvelopeOf<T>& envelope) {
    const void* slot = FindSlot(&envelope, *T::kType.slot);
    return slot ? *static_cast<const Ptr<T>*>(slot) : Ptr<T>();
}

} // namespace zen
