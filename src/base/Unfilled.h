#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace zen {

/// An allocator that leaves what `resize` adds as the memory held it, for buffers that the caller writes in full right
/// after they grow: filling them first would write every byte twice. Only for numbers and plain structs of them, which
/// exist in memory so allocated without a constructor having run.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    static_assert(std::is_trivially_destructible_v<T> && (std::is_scalar_v<T> || std::is_aggregate_v<T>));

    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

/// A vector whose growth by `resize` writes nothing.
template <class T>
using UnfilledVector = std::vector<T, UnfilledAllocator<T>>;

} // namespace zen
