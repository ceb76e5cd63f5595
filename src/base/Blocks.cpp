#include "base/Blocks.h"

#include <algorithm>
#include <new>

namespace zen::detail {
namespace {

/// The blocks that a thread let go of last, kept for those it asks for next: a message needs a few blocks, and the
/// heap sorts through all its small free chunks before it hands out a large one.
class SpareBlocks {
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
        // Pieces that outlive the thread's own objects still free their blocks.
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

thread_local SpareBlocks t_Spares;

} // namespace

Block* TakeBlock(size_t size, int64_t live) {
    void* memory = t_Spares.Take(size);
    return new (memory ? memory : ::operator new(size)) Block{live, size};
}

void LetGo(Block* block, int64_t count) {
    if (block->live.fetch_sub(count, std::memory_order_acq_rel) == count) t_Spares.Give(block);
}

} // namespace zen::detail
