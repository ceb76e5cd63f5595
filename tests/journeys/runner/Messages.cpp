/*
 * Translates between a script's words and encoded envelopes. MakeMessage fills an envelope from a
 * step and encodes it; Matches and Describe decode a request to compare or print it. All three
 * pass through WithEnvelope, and the first two get their field paths from FieldsOf.
 */
#include "journeys/runner/Messages.h"

#include "sandbox/FieldPath.h"

namespace zen::journey {
namespace {

using Fields = List<std::pair<std::string, std::string>>;

/// Calls `use` with an empty envelope of the command's connection.
template <class Use>
auto WithEnvelope(int command, Use use) {
    // The number alone tells the connection. The two envelopes are different types, so `use` must
    // be generic and return the same type for both.
    if (command >= static_cast<int>(ChatCmdID::ReqChatBegin))
        return use(*MakeEnvelope(static_cast<ChatCmdID>(command)));
    return use(*MakeEnvelope(static_cast<CmdID>(command)));
}

/// The step's fields, with paths that start at the envelope.
Fields FieldsOf(const Step& step, const EnvelopeSlot* slot) {
    // With a body field `move` inside an overflow `more`, for example, "pos=3" becomes the path
    // "more.move.pos" and the value "3"; without a slot the name counts from the envelope itself.
    std::string body = slot && slot->overflow ? fmt::format("{}.", slot->overflow->name) : "";
    if (slot) body += fmt::format("{}.", slot->field->name);
    return step.args.Slice(1, step.args.Count()).Map([&](const Word& word) {
        const size_t equals = word.text.find('=');
        if (equals == std::string::npos) Fail("Expected field=value, not {}", word.text);
        const std::string name = word.text.substr(0, equals);
        // Only the first equals sign divides, so a value may contain more of them.
        return std::pair(name == "result" ? name : body + name, word.text.substr(equals + 1));
    });
}

} // namespace

int CommandNamed(std::string_view name) {
    for (const RecordType* envelope : {&CsInfo::kType, &CSChatInfo::kType}) {
        // Takes the envelope's first Enum field for its command, so another one declared before it
        // would break the lookup.
        const FieldInfo& field = *std::ranges::find(envelope->fields, FieldKind::Enum, &FieldInfo::kind);
        for (const Enumerator& command : field.enumType->values) {
            if (command.name == name) return command.number;
        }
    }
    Fail("There is no command {}", name);
}

sandbox::Outgoing MakeMessage(const Step& step, int uin) {
    const int command = CommandNamed(step.Arg(0));
    return {uin, command, false, WithEnvelope(command, [&](auto& envelope) {
                const EnvelopeSlot* slot = SlotOf(envelope.cmd);
                // The body is opened before its fields are set, and also when the step names none.
                if (slot) slot->field->holder->open(OpenSlot(&envelope, *slot));
                for (const auto& [path, value] : FieldsOf(step, slot))
                    sandbox::SetField(envelope.kType, &envelope, path, value);
                return Encode(envelope);
            })};
}

bool Matches(const Request& request, const Step& step) {
    // Compares only the fields named in the step, so a bare command matches any request of that
    // command.
    return request.command == CommandNamed(step.Arg(0)) && WithEnvelope(request.command, [&](auto& envelope) {
               DecodeInto(envelope.kType, &envelope, request.envelope);
               return FieldsOf(step, SlotOf(envelope.cmd)).All([&](const auto& field) {
                   return sandbox::GetField(envelope.kType, &envelope, field.first) == field.second;
               });
           });
}

std::string Describe(const Request& request) {
    return WithEnvelope(request.command, [&](auto& envelope) {
        DecodeInto(envelope.kType, &envelope, request.envelope);
        return Dump(envelope);
    });
}

} // namespace zen::journey
