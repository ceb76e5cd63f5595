#pragma once

#include <array>
#include <cstdint>

namespace zen {

/// How many batches each frame handed the software driver, kept so that the most that any run of frames handed can
/// be told for hours: each of the last frames, then the most of each block of frames before them, then the most of
/// all that are older still. A run reaching back past the last frames takes whole blocks, so that it may count up to
/// a block's frames before its first, and never fewer than it handed.
class BatchesHanded {
public:
    static constexpr uint32_t kFrames = 1024;
    static constexpr uint32_t kFramesInABlock = 64;
    /// With the frames above, a million frames: over four hours at sixty frames a second.
    static constexpr uint32_t kBlocks = 16384;

    /// Frames are numbered from 1 and added in their order; one left out handed nothing.
    void Add(uint32_t frame, int batches);
    /// The most that any of the frames from `first` to `last` handed, of those added; 0 if none.
    int MostBetween(uint32_t first, uint32_t last) const;

private:
    void Put(uint32_t frame, uint8_t batches);

    uint32_t m_Last = 0;
    std::array<uint8_t, kFrames> m_Frames{};
    /// By the block's number, a frame's divided by the frames in a block.
    std::array<uint8_t, kBlocks> m_Blocks{};
    uint8_t m_MostBefore = 0;
};

} // namespace zen
