/*
 * Checks the hex-grid arithmetic against fixed numbers: conversions between offset, cube and pixel
 * coordinates, then rings, ranges and lines, and last the numbering that ties a hex name to an
 * index. Names have the form column_row, and Names() turns a list of hexes into such strings so
 * that order and content are compared together. The tests share no state.
 */
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

std::vector<std::string> Names(const List<OffsetCoord>& coords) {
    std::vector<std::string> names;
    for (const OffsetCoord& coord : coords) names.push_back(coord.ToString());
    return names;
}

TEST(HexTest, CoordinatesRoundAndConvertAsTheGridDoes) {
    // A tie goes to the even neighbour: 0.5 becomes 0 here and 1.5 becomes 2 below. Rounding
    // halves away from zero would give {1, -1, 0} instead.
    EXPECT_EQ(FractionalHex::HexRound({0.5f, -0.5f, 0}), (Hex{0, 0, 0}));
    EXPECT_EQ(FractionalHex::HexRound({1.5f, -1.5f, 0}), (Hex{2, -2, 0}));
    // Column -1 must count as odd. The cube's second part is row - (column - 1) / 2 = -1 - (-1) =
    // 0, and the third makes the sum zero.
    EXPECT_EQ(OffsetCoord::offsetToCube(OffsetCoord::ODD, {-1, -1}, OffsetCoord::Q), (Hex{-1, 0, 1}));
    EXPECT_EQ(OffsetCoord::offsetFromCube(OffsetCoord::ODD, {5, 1, -6}, OffsetCoord::Q), (OffsetCoord{5, 3}));
    // Odd columns sit half a hex lower, so the same direction keeps row 7 from column 4 but leads
    // to row 8 from column 5. Column -1 behaves as an odd one too.
    EXPECT_EQ((OffsetCoord{4, 7}).getNeighbor(0), (OffsetCoord{5, 7}));
    EXPECT_EQ((OffsetCoord{5, 7}).getNeighbor(0), (OffsetCoord{6, 8}));
    EXPECT_EQ((OffsetCoord{-1, 0}).getNeighbor(0), (OffsetCoord{0, 1}));

    const hexgrid::Layout layout{hexgrid::Layout::flat, {1, 1}, {0, 0}};
    const HexPoint point = hexgrid::Layout::HexToPixel(layout, {1, 0, -1});
    EXPECT_FLOAT_EQ(point.x, 1.5f);
    EXPECT_FLOAT_EQ(point.y, 0.8660254f);
    // Offset {0, 1} is cube {0, 1, -1}, one full hex height of sqrt(3) down. The pixel is then
    // turned back to prove the round trip.
    const HexPoint below = hexgrid::Layout::OffsetToPixel(layout, {0, 1}, OffsetCoord::Q);
    EXPECT_FLOAT_EQ(below.x, 0);
    EXPECT_FLOAT_EQ(below.y, 1.7320508f);
    EXPECT_EQ(hexgrid::Layout::PixelToOffset(layout, HexPoint{below.x, below.y}, OffsetCoord::Q), (OffsetCoord{0, 1}));
}

TEST(HexTest, RangesRingsLinesAndDistances) {
    // ElementsAre also fixes the order: the ring starts at -1_0 and steps from neighbour to
    // neighbour. Radius 0 gives the centre alone, not an empty list.
    EXPECT_THAT(Names(HexagonsUtil::getInRingTiles(0, 0, 1, OffsetCoord::ODD, OffsetCoord::Q)),
                testing::ElementsAre("-1_0", "0_1", "1_0", "1_-1", "0_-1", "-1_-1"));
    EXPECT_THAT(Names(HexagonsUtil::getInRingTiles(0, 0, 0, OffsetCoord::ODD, OffsetCoord::Q)),
                testing::ElementsAre("0_0"));
    // Radius 2 holds 1 + 6 + 12 = 19 hexes.
    EXPECT_EQ(HexagonsUtil::getInRangeTiles(3, 3, 2, OffsetCoord::ODD, OffsetCoord::Q).Count(), 19);
    EXPECT_TRUE(HexagonsUtil::getInRangeTiles(3, 3, -1, OffsetCoord::ODD, OffsetCoord::Q).Empty());
    EXPECT_EQ(HexagonsUtil::Distance(0, 0, -1, -1, OffsetCoord::Q), 1);
    // Offset {-62, -31} is cube {-62, 0, 62}, hence 62 steps.
    EXPECT_EQ(HexagonsUtil::Distance(-62, -31, 0, 0, OffsetCoord::Q), 62);
    // Equal ends are the edge case of zero steps, which must still give one hex. A line of n steps
    // has n + 1 hexes, so the next one has 5.
    EXPECT_EQ(HexagonsUtil::HexLinedraw({2, -1, -1}, {2, -1, -1}).Count(), 1);
    const List<Hex> line = HexagonsUtil::HexLinedraw({0, 0, 0}, {4, -2, -2});
    ASSERT_EQ(line.Count(), 5);
    for (int i = 1; i < line.Count(); ++i) EXPECT_EQ(Hex::Distance(line[i - 1], line[i]), 1);
    EXPECT_EQ(Hex::Length({2, 2, 2}), 3); // all three count, even off the plane
}

TEST(HexTest, TheGalaxyIndexIsTheServersNumbering) {
    struct Case {
        int index;
        const char* name;
    };
    // Indices 0 to 11718 cover the 3 * 62 * 63 + 1 hexes within 62 steps of the centre; the rings
    // out to 72 follow from 11719. In both parts rows rise in negative columns and fall from
    // column 0 on: 0_62 is 5797 and 0_0 is 62 later. The outer part skips rows already numbered,
    // so 0_72 to 0_-72 takes only 20 indices.
    for (const Case& c : {Case{0, "-62_-31"},
                          {1, "-62_-30"},
                          {62, "-62_31"},
                          {63, "-61_-32"},
                          {5734, "-1_-1"},
                          {5797, "0_62"},
                          {5859, "0_0"},
                          {5860, "0_-1"},
                          {11687, "62_0"},
                          {11718, "62_-31"},
                          {11719, "-72_-36"},
                          {11791, "-72_36"},
                          {11792, "-71_-37"},
                          {11755, "-72_0"},
                          {13734, "0_72"},
                          {13753, "0_-72"},
                          {15767, "72_-35"},
                          {15768, "72_-36"}}) {
        EXPECT_EQ(HexNameAndIndexUtil::getNameByIndex(c.index), c.name) << c.index;
        EXPECT_EQ(HexNameAndIndexUtil::getIndexByName(c.name), c.index) << c.name;
    }
    // Every galaxy is found by its column and row as by its name; hexes beyond are not.
    for (int index = 0; index < HexNameAndIndexUtil::kCount; ++index) {
        const std::string name = *HexNameAndIndexUtil::getNameByIndex(index);
        const size_t split = name.find('_', 1);
        ASSERT_EQ(
            HexNameAndIndexUtil::getIndexByHex(std::stoi(name.substr(0, split)), std::stoi(name.substr(split + 1))),
            index)
            << name;
    }
    EXPECT_EQ(HexNameAndIndexUtil::getIndexByHex(73, 0), -1);
    EXPECT_EQ(HexNameAndIndexUtil::getIndexByHex(0, -200), -1);
    // Both numbers are within 72, yet the hex is 108 steps from the centre: the map is a hexagon,
    // not a square.
    EXPECT_EQ(HexNameAndIndexUtil::getIndexByHex(72, 72), -1);
    EXPECT_FALSE(HexNameAndIndexUtil::getNameByIndex(15769));
    EXPECT_FALSE(HexNameAndIndexUtil::getNameByIndex(-1));
    // A name must match exactly; a plus sign, a leading zero or a trailing space is not read as
    // the number it resembles.
    for (const char* stranger : {"73_0", "+1_0", "01_0", "0_0 ", ""}) {
        EXPECT_EQ(HexNameAndIndexUtil::getIndexByName(stranger), -1) << stranger;
    }
    for (int q = -72; q <= 72; q += 9) {
        for (int s = -10; s <= 10; ++s) {
            // Some pairs give a name without an index and are passed over; for the others the
            // index must lead back to the same name.
            const int index = HexNameAndIndexUtil::getIndexByName(HexNameAndIndexUtil::fun1(q, s));
            if (index >= 0) EXPECT_EQ(HexNameAndIndexUtil::getNameByIndex(index), HexNameAndIndexUtil::fun1(q, s));
        }
    }
}

} // namespace
} // namespace zen
