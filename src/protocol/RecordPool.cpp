#include "protocol/RecordPool.h"

#include <algorithm>

namespace zen {
namespace {

// Small enough that a little message, such as a cloned row, keeps no more than a few of its records would.
constexpr size_t kSmallestBlock = 256;
constexpr size_t kLargestBlock = 64 << 10;

// The pool's own stake in the block it carves: it stands for the records still to come, so that frees while decoding
// never bring the count to zero. On retiring, the pool trades it for the number of records it actually made.
constexpr int64_t kStake = int64_t(1) << 40;

} // namespace

/// The blocks that a thread let go of last, kept for the pools it starts next: a message needs a few blocks, and the
/// heap sorts through all its small free chunks before it hands out a large one.
class RecordPool::SpareBlocks {
public:
    SpareBlocks() = default;
    SpareBlocks(const SpareBlocks&) = delete;
    SpareBlocks& operator=(const SpareBlocks&) = delete;
    ~SpareBlocks() {
        for (int i = 0; i < m_Count; ++i) ::operator delete(m_Blocks[i]);
        m_Count = 0;
        m_Gone = true;
    }

    void* Take(size_t size) {
        for (int i = m_Count - 1; i >= 0; --i) {
            if (m_Blocks[i]->size == size) {
                Block* block = m_Blocks[i];
                m_Blocks[i] = m_Blocks[--m_Count];
                return block;
            }
        }
        return nullptr;
    }

    void Give(Block* block) {
        // Records that outlive the thread's own objects still free their blocks.
        if (m_Gone) return ::operator delete(block);
        if (m_Count == kKept) {
            ::operator delete(m_Blocks[0]);
            std::copy(m_Blocks + 1, m_Blocks + kKept, m_Blocks);
            --m_Count;
        }
        m_Blocks[m_Count++] = block;
    }

private:
    static constexpr int kKept = 8;
    Block* m_Blocks[kKept];
    int m_Count = 0;
    bool m_Gone = false;
};

thread_local RecordPool::SpareBlocks RecordPool::t_Spares;

RecordPool::RecordPool(size_t inputSize) : m_NextSize(std::clamp(inputSize * 4, kSmallestBlock, kLargestBlock)) {}

bool RecordPool::Grow(size_t size) {
    if (size > kLargestBlock / 8) {
        return false;
    }
    Retire();
    const size_t blockSize = std::max(m_NextSize, size + sizeof(Block));
    m_NextSize = std::min(m_NextSize * 2, kLargestBlock);
    void* memory = t_Spares.Take(blockSize);
    m_Block = new (memory ? memory : ::operator new(blockSize)) Block{kStake, blockSize};
    m_At = reinterpret_cast<char*>(m_Block) + sizeof(Block);
    m_End = reinterpret_cast<char*>(m_Block) + blockSize;
    m_Taken = 0;
    return true;
}

void RecordPool::Retire() {
    if (m_Block && m_Block->live.fetch_sub(kStake - m_Taken, std::memory_order_acq_rel) == kStake - m_Taken) {
        t_Spares.Give(m_Block);
    }
    m_Block = nullptr;
    m_At = m_End = nullptr;
}

void RecordPool::Free(void* box) {
    Block* block = *reinterpret_cast<Block**>(static_cast<char*>(box) - kPrefix);
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        t_Spares.Give(block);
    }
}

} // namespace zen
