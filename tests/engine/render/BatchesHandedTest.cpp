#include "engine/render/BatchesHanded.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zen {
namespace {

constexpr uint32_t kFrames = BatchesHanded::kFrames;
constexpr uint32_t kBlock = BatchesHanded::kFramesInABlock;
constexpr uint32_t kAllBlocks = BatchesHanded::kFramesInABlock * BatchesHanded::kBlocks;

// Frames of one or two batches, and two busy ones among them, each told apart for as long as it is kept: within the
// last frames to the frame, before them to its block, and before every block only as the most of all older still.
TEST(BatchesHanded, TellsTheMostOfARunOfFramesForHours) {
    constexpr uint32_t kBusy = 1000;
    constexpr uint32_t kLater = kAllBlocks + 5 * kBlock + 10;
    constexpr uint32_t kLast = kAllBlocks + 40 * kBlock;
    BatchesHanded handed;
    for (uint32_t frame = 1; frame <= kLast; ++frame) {
        handed.Add(frame, frame == kBusy ? 30 : frame == kLater ? 12 : 1 + frame % 2);
    }
    struct Case {
        const char* what;
        uint32_t first;
        uint32_t last;
        int most;
    };
    for (const Case& test : {
             Case{"the last frame", kLast, kLast, 1},
             Case{"among the last frames", kLast - kFrames + 1, kLast, 2},
             Case{"a frame too late", kLast + 1, kLast + 9, 0},
             Case{"from last to first", kLast, kLast - 1, 0},
             Case{"up to frames not yet added", kLast - 1, kLast + 9, 2},
             Case{"a busy frame in the blocks", kLater, kLater, 12},
             Case{"a block after it", (kLater / kBlock + 1) * kBlock, kLast, 2},
             Case{"its block, from before it", kLater - 10, kLater - 1, 12},
             Case{"from the oldest block to the last frame", kLast - kAllBlocks + kBlock, kLast, 12},
             Case{"a busy frame older than every block", kBusy, kBusy, 30},
             Case{"from any frame older than every block", kLast - kAllBlocks - kBlock, kLast - kAllBlocks, 30},
         }) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(handed.MostBetween(test.first, test.last), test.most);
    }
}

// The frames of one renderer's numbers need not follow each other, where another drew between them.
TEST(BatchesHanded, AFrameLeftOutHandedNothing) {
    BatchesHanded handed;
    handed.Add(3, 5);
    handed.Add(3, 9);
    handed.Add(10, 1);
    EXPECT_EQ(handed.MostBetween(1, 3), 5) << "a frame is added once";
    EXPECT_EQ(handed.MostBetween(4, 10), 1);
    // Left out for longer than every block: all that was kept is older than them.
    handed.Add(10 + kAllBlocks + 1, 2);
    EXPECT_EQ(handed.MostBetween(kBlock, 10 + kAllBlocks), 0);
    EXPECT_EQ(handed.MostBetween(10 + kAllBlocks, 10 + kAllBlocks + 1), 2);
    EXPECT_EQ(handed.MostBetween(3, 10 + kAllBlocks + 1), 5);
}

} // namespace
} // namespace zen
