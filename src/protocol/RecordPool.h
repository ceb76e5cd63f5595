#pragma once

#include "base/Ptr.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace zen {

/// Memory for the sub-records of one message being decoded, carved from a few blocks instead of taken from the heap
/// one record at a time. Each record is still shared and freed on its own, on any thread; a block goes when the last of
/// its records is freed, to be used again by the next pool of the thread that freed it. One pool serves one decoding
/// thread.
class RecordPool {
public:
    /// `inputSize` is the size of the message, which sets the size of the first block.
    explicit RecordPool(size_t inputSize);
    ~RecordPool() { Retire(); }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    template <class T>
    Ptr<T> New();

private:
    struct Block {
        std::atomic<int64_t> live;
        size_t size; ///< In bytes, this header included.
    };

    template <class T>
    struct Pooled final : detail::Box<T> {
        using detail::Box<T>::Box;
        static void operator delete(void* box) { RecordPool::Free(box); }
    };

    // Each record is preceded by the block it lies in, which its deletion reads once the record is gone.
    static constexpr size_t kPrefix = sizeof(Block*);

    static constexpr size_t SlotSize(size_t size) { return kPrefix + (size + kPrefix - 1) / kPrefix * kPrefix; }

    /// Starts a block with room for `size`. False if a record that big should come from the heap.
    bool Grow(size_t size);
    void Retire();
    static void Free(void* box);

    class SpareBlocks;
    static thread_local SpareBlocks t_Spares;

    Block* m_Block = nullptr;
    char* m_At = nullptr;
    char* m_End = nullptr;
    int64_t m_Taken = 0;
    size_t m_NextSize;
};

template <class T>
Ptr<T> RecordPool::New() {
    using Box = Pooled<T>;
    static_assert(alignof(Box) <= kPrefix);
    constexpr size_t size = SlotSize(sizeof(Box));
    if (size > static_cast<size_t>(m_End - m_At) && !Grow(size)) {
        return zen::New<T>();
    }
    char* slot = m_At;
    m_At += size;
    ++m_Taken;
    *reinterpret_cast<Block**>(slot) = m_Block;
    auto* box = new (slot + kPrefix) Box(std::in_place);
    return {&box->value, Hold::Adopt(box)};
}

} // namespace zen
