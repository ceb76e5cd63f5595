/*
 * Maps commands to their names and to the envelope member that holds their body, and creates
 * envelopes without one. Game and chat commands share one slot table but have separate name
 * tables, so lookups consult both. A slot lies in the envelope itself or in a nested overflow
 * envelope, which OpenSlot creates and FindSlot only looks for.
 */
#include "protocol/Envelope.h"

#include <algorithm>

namespace zen {
namespace {

/// The two sets of ids meet at one number, which ends the game's and begins the chat's.
constexpr int32_t kFirstChatCommand = static_cast<int32_t>(ChatCmdID::ReqChatBegin);

std::string NameOrNumber(const EnumType& commands, int32_t number) {
    const std::string_view name = commands.NameOf(number);
    return name.empty() ? std::to_string(number) : std::string(name);
}

const EnvelopeSlot* SlotOfNumber(const EnumType& commands, int32_t number) {
    // The binary search needs kEnvelopeSlots sorted by command. It finds the first entry not below
    // the number, so equality is checked next.
    const auto found = std::ranges::lower_bound(kEnvelopeSlots, number, {}, &EnvelopeSlot::command);
    const bool exists = found != kEnvelopeSlots.end() && found->command == number;
    // The name test keeps a command of one set from getting a slot that belongs to the other.
    return exists && !commands.NameOf(number).empty() ? &*found : nullptr;
}

template <class Envelope, class Command>
Ptr<Envelope> MakeBare(Command cmd, int32_t result) {
    Ptr<Envelope> envelope = New<Envelope>();
    envelope->cmd = cmd;
    envelope->result = result;
    return envelope;
}

} // namespace

bool IsCommand(int64_t number) {
    const EnumType& commands = number < kFirstChatCommand ? kCmdIDType : kChatCmdIDType;
    // The range test guards the cast: 4294967297 would otherwise be cut to 1.
    return std::in_range<int32_t>(number) && !commands.NameOf(static_cast<int32_t>(number)).empty();
}

std::string CommandName(CmdID cmd) { return NameOrNumber(kCmdIDType, static_cast<int32_t>(cmd)); }

std::string CommandName(ChatCmdID cmd) { return NameOrNumber(kChatCmdIDType, static_cast<int32_t>(cmd)); }

const EnvelopeSlot* SlotOf(CmdID cmd) { return SlotOfNumber(kCmdIDType, static_cast<int32_t>(cmd)); }

const EnvelopeSlot* SlotOf(ChatCmdID cmd) { return SlotOfNumber(kChatCmdIDType, static_cast<int32_t>(cmd)); }

void* OpenSlot(void* envelope, const EnvelopeSlot& slot) {
    void* owner = slot.overflow ? slot.overflow->holder->open(slot.overflow->In(envelope)) : envelope;
    return slot.field->In(owner);
}

// A result that is not null is the slot's address; the Ptr stored there may still be empty.
const void* FindSlot(const void* envelope, const EnvelopeSlot& slot) {
    const void* owner = slot.overflow ? slot.overflow->holder->at(slot.overflow->In(envelope), 0) : envelope;
    return owner ? slot.field->In(owner) : nullptr;
}

Ptr<CsInfo> MakeEnvelope(CmdID cmd, int32_t result) { return MakeBare<CsInfo>(cmd, result); }

Ptr<CSChatInfo> MakeEnvelope(ChatCmdID cmd, int32_t result) { return MakeBare<CSChatInfo>(cmd, result); }

} // namespace zen
