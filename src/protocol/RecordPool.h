#pragma once

#include "base/Blocks.h"
#include "base/List.h"
#include "base/Ptr.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace zen {

/// Memory for the sub-records and lists of one message being decoded, carved from a few blocks instead of taken from
/// the heap one at a time. Each record and list is still shared and freed on its own, on any thread, and a list that
/// grows moves to the heap; a block goes when the last of its pieces is freed, to be used again by the next pool of the
/// thread that freed it. One pool serves one decoding thread.
class RecordPool {
public:
    /// `inputSize` is the size of the message, which sets the size of the first block.
    explicit RecordPool(size_t inputSize);
    ~RecordPool() { Retire(); }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    template <class T>
    Ptr<T> New();

    /// Makes room for `capacity` items, in a block if the list has no memory yet and the items are not too many.
    template <class T>
    void Reserve(List<T>& list, int capacity);
    /// Makes the list a copy of `count` items.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Assign(List<T>& list, const T* items, int count);

private:
    using Block = detail::Block;
    using Placement = detail::ListPlacement;

    template <class T>
    struct Pooled final : detail::Box<T> {
        using detail::Box<T>::Box;
        static void operator delete(void* box) { detail::FreePiece(box); }
    };

    static constexpr size_t kPrefix = detail::kPiecePrefix;

    static constexpr size_t SlotSize(size_t size) { return kPrefix + (size + kPrefix - 1) / kPrefix * kPrefix; }

    /// Starts a block with room for `size`. False if a piece that big should come from the heap.
    bool Grow(size_t size);
    void Retire();
    /// A piece of `size` bytes, preceded by its block, at `alignment` (8 or 16); null if it should come from the heap.
    void* Carve(size_t size, size_t alignment);
    template <class T>
    void* CarveList(int capacity);

    Block* m_Block = nullptr;
    char* m_At = nullptr;
    char* m_End = nullptr;
    int64_t m_Taken = 0;
    size_t m_NextSize;
};

inline void* RecordPool::Carve(size_t size, size_t alignment) {
    // Blocks and slots are multiples of the prefix, so that each slot starts aligned for a record; a list's header
    // needs twice that, which one prefix's worth of padding gives.
    static_assert(sizeof(Block) % kPrefix == 0 && __STDCPP_DEFAULT_NEW_ALIGNMENT__ % kPrefix == 0);
    const size_t slot = SlotSize(size);
    const size_t padding = alignment - kPrefix;
    if (slot + padding > static_cast<size_t>(m_End - m_At) && !Grow(slot + padding)) {
        return nullptr;
    }
    char* at = m_At;
    if ((reinterpret_cast<uintptr_t>(at) + kPrefix) % alignment != 0) at += padding;
    m_At = at + slot;
    ++m_Taken;
    *reinterpret_cast<Block**>(at) = m_Block;
    return at + kPrefix;
}

template <class T>
Ptr<T> RecordPool::New() {
    using Box = Pooled<T>;
    static_assert(alignof(Box) <= kPrefix);
    void* piece = Carve(sizeof(Box), kPrefix);
    if (!piece) return zen::New<T>();
    auto* box = new (piece) Box(std::in_place);
    return {&box->value, Hold::Adopt(box)};
}

template <class T>
void* RecordPool::CarveList(int capacity) {
    return Carve(Placement::SizeFor<T>(capacity), alignof(detail::ListHeader));
}

template <class T>
void RecordPool::Reserve(List<T>& list, int capacity) {
    if (!Placement::HasMemory(list) && capacity > 0) {
        if (void* piece = CarveList<T>(capacity)) return Placement::Place(list, piece, capacity);
    }
    list.Reserve(capacity);
}

template <class T>
requires std::is_trivially_copyable_v<T>
void RecordPool::Assign(List<T>& list, const T* items, int count) {
    if (count > 0) {
        if (void* piece = CarveList<T>(count)) return Placement::PlaceCopy(list, piece, count, items, count);
    }
    list = {};
    list.Reserve(count);
    for (int i = 0; i < count; ++i) list.Add(items[i]);
}

} // namespace zen
