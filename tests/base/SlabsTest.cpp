#include "base/Slabs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zen::detail {
namespace {

// A size that nothing else in the tests asks for, on pages of 17 pieces of 1,920 bytes.
constexpr size_t kSize = 1900;
constexpr ptrdiff_t kSlot = 1920;
constexpr int kPerPage = 17;

TEST(Slabs, HandOutPiecesInOrderReuseThoseGivenBackAndLetEmptyPagesGo) {
    if (!kSlabsPooled) GTEST_SKIP() << "each piece comes from the heap under the sanitizer";
    // Leaves the size one kept page, whatever ran before.
    GiveSlab(TakeSlab(kSize), kSize);
    const SlabCounts before = CountSlabs();
    std::vector<char*> pieces;
    for (int i = 0; i < 3 * kPerPage; ++i) pieces.push_back(static_cast<char*>(TakeSlab(kSize)));
    EXPECT_EQ(CountSlabs().pages - before.pages, 2u);
    EXPECT_EQ(CountSlabs().pieces - before.pieces, pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(pieces[i]) % 64, 0u) << i;
        if (i % kPerPage != 0) EXPECT_EQ(pieces[i] - pieces[i - 1], kSlot) << i;
    }

    // What comes back goes out again first, on the page it lies on.
    GiveSlab(pieces[20], kSize);
    GiveSlab(pieces[5], kSize);
    EXPECT_EQ(TakeSlab(kSize), pieces[5]);
    EXPECT_EQ(TakeSlab(kSize), pieces[20]);
    EXPECT_EQ(CountSlabs().pages - before.pages, 2u);

    // Emptied pages go back to the heap but one, which the next pieces fill from its start.
    for (char* piece : pieces) GiveSlab(piece, kSize);
    EXPECT_EQ(CountSlabs().pieces, before.pieces);
    EXPECT_EQ(CountSlabs().pages, before.pages);
    char* first = static_cast<char*>(TakeSlab(kSize));
    char* second = static_cast<char*>(TakeSlab(kSize));
    EXPECT_EQ(second - first, kSlot);
    EXPECT_EQ(CountSlabs().pages, before.pages);
    GiveSlab(first, kSize);
    GiveSlab(second, kSize);
    EXPECT_EQ(CountSlabs().pieces, before.pieces);
}

TEST(Slabs, SizesLieOnPagesOfTheirOwnAndLargeOnesComeFromTheHeap) {
    if (!kSlabsPooled) GTEST_SKIP() << "each piece comes from the heap under the sanitizer";
    const SlabCounts before = CountSlabs();
    void* large = TakeSlab(5000);
    EXPECT_EQ(CountSlabs().pieces, before.pieces);
    GiveSlab(large, 5000);

    char* a = static_cast<char*>(TakeSlab(kSize));
    char* b = static_cast<char*>(TakeSlab(kSize - 200));
    char* c = static_cast<char*>(TakeSlab(kSize));
    EXPECT_EQ(c - a, kSlot);
    EXPECT_NE(reinterpret_cast<uintptr_t>(a) / 32768, reinterpret_cast<uintptr_t>(b) / 32768);
    for (char* piece : {a, c}) GiveSlab(piece, kSize);
    GiveSlab(b, kSize - 200);
    EXPECT_EQ(CountSlabs().pieces, before.pieces);
}

} // namespace
} // namespace zen::detail
