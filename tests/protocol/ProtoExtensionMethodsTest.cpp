/*
 * Checks the helpers for positions and fleets: the text key of a position, written by GetString
 * and read by GetPosition, the tests for missing or equal positions, and the state derived for a
 * fleet. GetPosition also supplies the inputs of the later tests, so a mistake in it shows up
 * there too.
 */
#include "protocol/ProtoExtensionMethods.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

TEST(Position, TextKey) {
    EXPECT_EQ(GetString(Ptr<Position>()), "null");
    EXPECT_EQ(GetString(Position{.k = 3, .s = 12, .x = 40, .y = -7}), "3_12_40_-7");
    EXPECT_EQ(GetString(Position{.k = 1, .s = 2, .x = 0.1f, .y = -0.0f}), "1_2_0.1_0");

    EXPECT_EQ(GetString(GetPosition("3_12_40_-7")), "3_12_40_-7");
    // A wrong number of parts gives the zero position, while a part that is no whole number
    // throws.
    EXPECT_EQ(GetString(GetPosition("1_2_3")), "0_0_0_0");
    EXPECT_EQ(GetString(GetPosition("1_2_3_4_5")), "0_0_0_0");
    EXPECT_THROW(GetPosition("1_2_3.5_4"), Error);
}

TEST(Position, ValidityAndEquality) {
    EXPECT_TRUE(Invalidate(Ptr<Position>()));
    // Zero in k or s makes a position invalid; zero in x and y is fine.
    EXPECT_TRUE(Invalidate(GetPosition("5_0_1_1")));
    EXPECT_TRUE(Invalidate(GetPosition("0_2_1_1")));
    EXPECT_FALSE(Invalidate(GetPosition("5_2_0_0")));
    EXPECT_TRUE(Invalidate(Ptr<ChatPosition>()));
    EXPECT_TRUE(Invalidate(Share(ChatPosition{.k = 5})));
    EXPECT_FALSE(Invalidate(Share(ChatPosition{.k = 5, .s = 2})));

    EXPECT_TRUE(IsEquals(GetPosition("1_2_3_4"), GetPosition("1_2_3_4")));
    // Each text differs in one part only, so no part can be left out of the comparison.
    for (const char* other : {"9_2_3_4", "1_9_3_4", "1_2_9_4", "1_2_3_9"}) {
        EXPECT_FALSE(IsEquals(GetPosition("1_2_3_4"), GetPosition(other))) << other;
    }
}

TEST(Fleet, DisplayStateAndReadiness) {
    const Ptr<Position> here = GetPosition("1_5_0_0");
    // Shares k and s with the first position and differs only in x and y, while the next one
    // differs in s. Moving between the first two gives state 8, moving to the third gives 9.
    const Ptr<Position> near = GetPosition("1_5_9_9");
    const Ptr<Position> far = GetPosition("1_6_0_0");
    const struct {
        ArmyShowInfo fleet;
        int state;
        bool operational;
    } cases[] = {
        {{.type = 4, .status = 10}, 99, false},
        {{.type = 4, .status = 5}, 11, true},
        {{.type = 3, .status = 5}, 5, false},
        {{.status = 2}, 2, true},
        {{.status = 2, .end_time = 30}, 10, true},
        {{.from = here, .target = near, .status = 1}, 8, true},
        {{.from = here, .target = far, .status = 8}, 9, true},
        {{.status = 6}, 6, true},
        {{.type = 4, .status = 4}, 4, false},
        {{.status = 11}, 11, false},
    };
    for (const auto& [fleet, state, operational] : cases) {
        EXPECT_EQ(GetStatus(fleet), state) << fleet.status;
        EXPECT_EQ(IsOperational(fleet), operational) << fleet.status;
    }
}

} // namespace
} // namespace zen
