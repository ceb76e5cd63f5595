// Any bytes, read as either envelope, must decode or fail with an Error; and what decodes must encode to bytes that
// come back unchanged.

#include "base/Error.h"
#include "protocol/Codec.h"
#include "protocol/RandomFiller.h"

#include <cstdlib>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace zen {
namespace {

template <Record Envelope>
void Check(std::string_view input) {
    Ptr<Envelope> envelope;
    try {
        envelope = Decode<Envelope>(input);
    } catch (const Error&) {
        return;
    }
    Dump(*envelope);
    const std::string bytes = Encode(*envelope);
    if (Encode(*Decode<Envelope>(bytes)) != bytes) {
        std::abort();
    }
}

std::string MakeValidMessage(uint64_t seed) {
    RandomFiller filler(seed, {.density = 0.5f});
    const int32_t command = kEnvelopeSlots[seed % kEnvelopeSlots.size()].command;
    const bool isChat = command >= static_cast<int32_t>(ChatCmdID::ReqChatBegin);
    return isChat ? Encode(*filler.MakeMessage(static_cast<ChatCmdID>(command)))
                  : Encode(*filler.MakeMessage(static_cast<CmdID>(command)));
}

} // namespace
} // namespace zen

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    zen::Check<zen::CsInfo>(input);
    zen::Check<zen::CSChatInfo>(input);
    return 0;
}

/// Now and then starts afresh from a valid message of some command, so that no stored corpus is needed.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr unsigned kFreshEvery = 8;
    if (seed % kFreshEvery == 0) {
        size = zen::MakeValidMessage(seed / kFreshEvery).copy(reinterpret_cast<char*>(data), maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
