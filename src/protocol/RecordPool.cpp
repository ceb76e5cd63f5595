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

RecordPool::RecordPool(size_t inputSize) : m_NextSize(std::clamp(inputSize * 4, kSmallestBlock, kLargestBlock)) {}

bool RecordPool::Grow(size_t size) {
    if (size > kLargestBlock / 8) {
        return false;
    }
    Retire();
    const size_t blockSize = std::max(m_NextSize, size + sizeof(Block));
    m_NextSize = std::min(m_NextSize * 2, kLargestBlock);
    void* memory = ::operator new(blockSize);
    m_Block = new (memory) Block{kStake};
    m_At = static_cast<char*>(memory) + sizeof(Block);
    m_End = static_cast<char*>(memory) + blockSize;
    m_Taken = 0;
    return true;
}

void RecordPool::Retire() {
    if (m_Block && m_Block->live.fetch_sub(kStake - m_Taken, std::memory_order_acq_rel) == kStake - m_Taken) {
        ::operator delete(m_Block);
    }
    m_Block = nullptr;
    m_At = m_End = nullptr;
}

void RecordPool::Free(void* box) {
    Block* block = *reinterpret_cast<Block**>(static_cast<char*>(box) - kPrefix);
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        ::operator delete(block);
    }
}

} // namespace zen
