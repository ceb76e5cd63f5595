#include "alliance/views/shop/UnionShopViews.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

TEST(UnionShopItemRenderTest, LongNamesAreCutByTheirWidth) {
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"", ""},
        {"Repair Drone", "Repair Drone"},        // exactly 12 units
        {"Repair Drones", "Repair Drone..."},    // 13 letters
        {"修理无人机补给箱", "修理无人机补..."}, // 8 wide characters, 16 units: the first 6 fit
        {"零一二三四五六", "零一二三四五..."},   // 14 units
        {"Shield Cell?", "Shield Cell?..."},     // a question mark counts twice in the width test
    };
    for (const Case& c : cases) EXPECT_EQ(UnionShopItemRender::ShortName(c.name), c.shown) << c.name;
    EXPECT_EQ(UnionShopItemRender::NameWidth("ab?"), 4);
    // Latin letters with accents count twice in the test but once in the cut, so the cut keeps the whole name.
    EXPECT_EQ(UnionShopItemRender::ShortName("ÉÉÉÉÉÉÉ"), "ÉÉÉÉÉÉÉ...");
}

} // namespace
} // namespace zen
