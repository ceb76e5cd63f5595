/*
 * Answers through a replaceable function pointer, held atomically so that threads may read while
 * it is set.
 */
#include "platform/store/HeldCards.h"

#include <atomic>

namespace zen {
namespace {

std::atomic<HeldCards (*)()> g_Read = nullptr;

} // namespace

HeldCards HeldCards::Now() {
    // Loaded once, so the null test and the call use the same pointer.
    const auto read = g_Read.load();
    return read ? read() : HeldCards{};
}

void HeldCards::SetSource(HeldCards (*read)()) { g_Read = read; }

} // namespace zen
