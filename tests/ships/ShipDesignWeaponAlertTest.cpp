/*
 * Checks the alert that shows the details of a ship part, for weapons, power parts and special
 * parts. It is opened once by tapping a slot and otherwise directly through initView, with either
 * a group of sizes of one class or a single part. The rows are properties and the columns are the
 * entries of the group, and rows or columns without a value are hidden. The helpers read
 * everything below kAlert, so an alert has to be open before they are used.
 */
#include "ships/design/ShipDesignWeaponAlert.h"
#include "core/LM.h"
#include "ships/DesignViewTest.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr std::string_view kAlert = "ShipDesignWeaponAlert(Clone)/weaponAlert/ModRender";

class ShipDesignWeaponAlertTest : public DesignViewTest {
protected:
    static Ref<Node> Find(std::string_view tail) { return Scene::Find(kAlert)->Find(tail); }
    static std::string Text(std::string_view tail) { return Find(tail)->GetComponent<TText>()->Text(); }
    // The row is text because some panels have names such as "7_1". Columns count from 1.
    static std::string Cell(std::string_view row, int column) {
        return Text(fmt::format("mask/Panel/Panel_{}/valueText_{}/Text", row, column));
    }
    static bool Shown(std::string_view tail) { return Find(tail)->IsActive(); }
    // A column is judged by its title cell, whatever its rows hold.
    static bool ColumnShown(int column) { return Shown(fmt::format("mask/Panel/title/valueText_{}", column)); }
};

TEST_F(ShipDesignWeaponAlertTest, ATappedWeaponSlotShowsItsClassSizeBySize) {
    // The bureau is put up before the design window opens.
    PutDesignCenter();
    ShipDesignSubStepView::create()->initView(Plans()->GetDesignVOByInstID(1), Ref<Node>(), false);
    Settle();
    Tap("ShipDesignSubStepView(Clone)/Panel/tab_weapon/slotPanel/slot_1");
    Settle();
    ASSERT_TRUE(Scene::Find(kAlert));
    EXPECT_EQ(Text("nameText"), "Light Pulse Laser");
    EXPECT_FALSE(Shown("Image/Text")) << "not a unique class";
    EXPECT_EQ(Cell("1", 1), "30");
    // Row 11 is the power figure, and what a part draws appears with a minus sign.
    EXPECT_EQ(Cell("11", 1), "-3");
    EXPECT_FALSE(ColumnShown(2)) << "a part loaded from the plan stands alone";
    // Closed before the next alert opens, because kAlert would otherwise fit both.
    Scene::Find("ShipDesignWeaponAlert(Clone)")->Destroy();
    Settle();

    // The rows of class 1 are packed into groups, and the first group fills one column for each
    // size. The row that read 30 for the single part above now goes on to 240 in column 4.
    ShipDesignWeaponAlert::create()->initView(ShipDesignProxy::packagingDesignWeaponGroupVOList(
                                                  ShipDesignProxy::GetInstance()->GetDesignWeaponVOListByClassID(1))
                                                  .First(),
                                              1, Ref<Node>());
    Settle();
    EXPECT_EQ(Cell("1", 4), "240");
    EXPECT_EQ(Cell("7_1", 2), "128");
    EXPECT_TRUE(ColumnShown(5));
    EXPECT_FALSE(Shown("mask/Panel/Panel_10")) << "no mineral upkeep";
    EXPECT_EQ(Text("mask/Panel/Panel_3Armor/Text"), "Ablative");
    // The expected text is built with the same format string as the game's, so only the value 120
    // is fixed here.
    EXPECT_EQ(Text("mask/Panel/Panel_1Armor/valueText_1/Text"), LM::GetText(LM::comPercent, 120));
    EXPECT_FALSE(Shown("mask/Panel/Panel_4Armor"));
    Shot("part-detail");
}

TEST_F(ShipDesignWeaponAlertTest, APowerPartClassFeaturesTheWantedSizeAndShowsItsSet) {
    const auto group = ShipDesignProxy::packagingDesignPowerPartGroupVOList(
                           ShipDesignProxy::GetInstance()->GetDesignPowerPartVOListByClassID(5))
                           .First();
    // The 4 is a size and not a position: this class comes in two sizes, and size 4 is the second
    // entry. The title must follow the wanted size, while the columns keep the order of the group.
    ShipDesignWeaponAlert::create()->initView(group, 4, Ref<Node>());
    Settle();
    EXPECT_EQ(Text("nameText"), group->dppVO_2->name) << "the size-4 shield, in the second place";
    EXPECT_EQ(Cell("11", 1), std::to_string(group->dppVO_1->shipPowerCostOrAdd)) << "each column its own size";
    EXPECT_EQ(Cell("11", 2), std::to_string(group->dppVO_2->shipPowerCostOrAdd));
    EXPECT_TRUE(Shown("Image/Text")) << "one per ship";
    EXPECT_TRUE(Shown("mask/Panel/SuitPanel"));
    EXPECT_EQ(Text("mask/Panel/SuitPanel/titleText"), "Set: Hive");
    EXPECT_FALSE(Shown("mask/Panel/titleBlock_Armor"));
    EXPECT_FALSE(Shown("mask/Panel/Panel_1Armor"));
    EXPECT_TRUE(ColumnShown(2));
    EXPECT_FALSE(ColumnShown(3));
}

TEST_F(ShipDesignWeaponAlertTest, ASpecialPartHasOneColumnAndNamesItsLargerSpeed) {
    const auto tables = ShipDesignProxy::GetInstance();
    // A special part comes alone and not in a group, so no size is asked for and 0 is passed.
    ShipDesignWeaponAlert::create()->initView(tables->getDesignSpecialPartVOByid(11), 0, Ref<Node>());
    Settle();
    EXPECT_EQ(Text("mask/Panel/Panel_1/Text"), LM::GetText("com@FTLSpeed"));
    EXPECT_EQ(Cell("1", 1), "112");
    EXPECT_FALSE(ColumnShown(2));
    EXPECT_FALSE(Shown("mask/Panel/Panel_11")) << "it draws power, and supplies none";
    EXPECT_FALSE(Shown("mask/Panel/Panel_9")) << "no upkeep of energy";
    EXPECT_TRUE(Shown("mask/Panel/titleBlock_3")) << "but one of mineral";
    Scene::Find("ShipDesignWeaponAlert(Clone)")->Destroy();
    Settle();

    // The second part fills other rows than the first: row 5 appears and row 1 goes, so the rows
    // depend on the part's own values.
    ShipDesignWeaponAlert::create()->initView(tables->getDesignSpecialPartVOByid(15), 0, Ref<Node>());
    Settle();
    EXPECT_EQ(Text("mask/Panel/Panel_5/Text"), LM::GetText("com@LoadingWeight"));
    // No thousands separator here, unlike the ship counts in a fleet row.
    EXPECT_EQ(Cell("5", 1), "2000") << "a plain number";
    EXPECT_FALSE(Shown("mask/Panel/Panel_1"));
}

} // namespace
} // namespace zen
