#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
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

/// The same for plain items in memory that the C library resizes where it lies when it can. A block large enough to be
/// mapped apart keeps its pages when it grows or shrinks, only their place in the address space moving, so that growing
/// a list that a frame fills copies nothing and makes only its new pages, and those as they are first written.
template <class T>
class UnfilledArray {
    // Moved as bytes, as a vector of them would be.
    static_assert(std::is_trivially_destructible_v<T> && (std::is_scalar_v<T> || std::is_aggregate_v<T>));

public:
    using value_type = T;

    UnfilledArray() = default;
    UnfilledArray(UnfilledArray&& other) noexcept
        : m_Items(std::exchange(other.m_Items, nullptr)), m_Size(std::exchange(other.m_Size, 0)),
          m_Capacity(std::exchange(other.m_Capacity, 0)) {}
    UnfilledArray& operator=(UnfilledArray&& other) noexcept {
        std::swap(m_Items, other.m_Items);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Capacity, other.m_Capacity);
        return *this;
    }
    ~UnfilledArray() { std::free(m_Items); }

    T* data() { return m_Items; }
    const T* data() const { return m_Items; }
    T* begin() { return m_Items; }
    T* end() { return m_Items + m_Size; }
    const T* begin() const { return m_Items; }
    const T* end() const { return m_Items + m_Size; }
    T& operator[](size_t i) { return m_Items[i]; }
    const T& operator[](size_t i) const { return m_Items[i]; }
    T& back() { return m_Items[m_Size - 1]; }
    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity; }
    bool empty() const { return m_Size == 0; }

    void clear() { m_Size = 0; }
    /// Growing past the room, the room at least doubles.
    void resize(size_t size) {
        if (size > m_Capacity) {
            Refit(std::max(size, 2 * m_Capacity));
        }
        m_Size = size;
    }
    /// Makes the room hold so many items, or as many as there are if more.
    void Refit(size_t capacity) {
        capacity = std::max(capacity, m_Size);
        if (capacity == m_Capacity) {
            return;
        }
        if (capacity == 0) {
            return Release();
        }
        void* items = std::realloc(m_Items, capacity * sizeof(T));
        if (!items) {
            throw std::bad_alloc();
        }
        m_Items = static_cast<T*>(items);
        m_Capacity = capacity;
    }
    /// Lets go of all the memory.
    void Release() {
        std::free(std::exchange(m_Items, nullptr));
        m_Size = m_Capacity = 0;
    }

private:
    T* m_Items = nullptr;
    size_t m_Size = 0;
    size_t m_Capacity = 0;
};

} // namespace zen
