/*
 * Keeps batch counts in two rings, one of single frames and one of blocks, with one maximum for
 * what the blocks have let go. Add writes both rings through Put, and MostBetween reads them back,
 * finest first. A slot does not tell which lap it belongs to, so both depend on m_Last only ever
 * moving forward.
 */
#include "engine/render/BatchesHanded.h"

#include <algorithm>

namespace zen {

void BatchesHanded::Add(uint32_t frame, int batches) {
    if (frame <= m_Last) {
        return;
    }
    if (frame - m_Last > kFramesInABlock * kBlocks) {
        // Everything kept is older than the blocks now.
        m_MostBefore = std::max(m_MostBefore, *std::max_element(m_Blocks.begin(), m_Blocks.end()));
        m_Frames = {};
        m_Blocks = {};
    } else {
        // Skipped frames need their zeros: their slots in m_Frames still hold counts from 1024
        // frames earlier, and a block is only cleared when its first frame passes through Put.
        for (uint32_t left = m_Last + 1; left < frame; ++left) {
            Put(left, 0);
        }
    }
    Put(frame, uint8_t(std::clamp(batches, 0, 255)));
    m_Last = frame;
}

void BatchesHanded::Put(uint32_t frame, uint8_t batches) {
    uint8_t& block = m_Blocks[frame / kFramesInABlock % kBlocks];
    if (frame % kFramesInABlock == 0) {
        // The block that was kept here is older than the others now.
        m_MostBefore = std::max(m_MostBefore, block);
        block = 0;
    }
    block = std::max(block, batches);
    m_Frames[frame % kFrames] = batches;
}

int BatchesHanded::MostBetween(uint32_t first, uint32_t last) const {
    last = std::min(last, m_Last);
    if (first > last) {
        return 0;
    }
    const uint32_t oldestFrame = m_Last >= kFrames ? m_Last - kFrames + 1 : 0;
    uint8_t most = 0;
    for (uint32_t frame = std::max(first, oldestFrame); frame <= last; ++frame) {
        most = std::max(most, m_Frames[frame % kFrames]);
    }
    if (first < oldestFrame) {
        const uint32_t newestBlock = m_Last / kFramesInABlock;
        const uint32_t oldestBlock = newestBlock >= kBlocks ? newestBlock - kBlocks + 1 : 0;
        const uint32_t firstBlock = first / kFramesInABlock;
        if (firstBlock < oldestBlock) {
            most = std::max(most, m_MostBefore);
        }
        // With m_Last at 2000 the single frames reach back to 977, so a run from 900 to 950 reads
        // block 14, frames 896 to 959. Here oldestFrame is above first, hence at least 1, and the
        // subtraction cannot wrap.
        const uint32_t lastBlock = std::min(last, oldestFrame - 1) / kFramesInABlock;
        for (uint32_t block = std::max(firstBlock, oldestBlock); block <= lastBlock; ++block) {
            most = std::max(most, m_Blocks[block % kBlocks]);
        }
    }
    return most;
}

} // namespace zen
