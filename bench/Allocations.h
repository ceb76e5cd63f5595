#pragma once

#include <cstdint>

namespace zen::bench {

/// How many times the calling thread has allocated from the heap through `new` so far.
int64_t Allocations();

} // namespace zen::bench
