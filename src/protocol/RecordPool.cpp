#include "protocol/RecordPool.h"

#include <algorithm>

namespace zen {
namespace {

// Small enough that a little message, such as a cloned row, keeps no more than a few of its records would.
constexpr size_t kSmallestBlock = 256;
constexpr size_t kLargestBlock = 64 << 10;

// The pool's own stake in the block it carves: it stands for the pieces still to come, so that frees while decoding
// never bring the count to zero. On retiring, the pool trades it for the number of pieces it actually made.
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
    m_Block = detail::TakeBlock(blockSize, kStake);
    m_At = reinterpret_cast<char*>(m_Block) + sizeof(Block);
    m_End = reinterpret_cast<char*>(m_Block) + blockSize;
    m_Taken = 0;
    return true;
}

void RecordPool::Retire() {
    if (m_Block) detail::LetGo(m_Block, kStake - m_Taken);
    m_Block = nullptr;
    m_At = m_End = nullptr;
}

} // namespace zen
