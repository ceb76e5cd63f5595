// Every benchmark program counts the heap allocations of each of its threads, for the figures that hold a frame to
// none.
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t t_Allocations = 0;
}

int64_t zen::bench::Allocations() { return t_Allocations; }

void* operator new(size_t size) {
    ++t_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
