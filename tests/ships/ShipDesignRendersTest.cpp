/*
 * Puts data into the list rows of the ship design windows and checks which nodes and texts they
 * show. The two row tests open a small inline kit.View, take the component from the row node, give
 * it data through SetData and let a frame pass before they read it. The last test opens the
 * shipyard window itself and looks at a single button.
 */
#include "ships/DesignViewTest.h"
#include "ships/design/TwoWordsRender.h"
#include "ships/design/WeaponRender.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/views/ShipBuildView.h"
#include "station/model/BuildingService.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

class ShipDesignRenders : public DesignViewTest {};

TEST_F(ShipDesignRenders, AModuleShowsItsSlotsBySizeAndOpensOnSelection) {
    const Ref<Node> row =
        Open("Modules", R"(<kit.View><Include template="ui/shipdesign/ModRender"/></kit.View>)")->Find("ModRender");
    ASSERT_TRUE(row);
    const auto render = row->GetComponent<ModRender>();
    render->SetData(ShipDesignProxy::GetInstance()->getDesignModVOByid(411));
    Frame();
    // ActiveSelf reads the node's own switch and not that of its parents, so a size counter counts
    // as shown here while the slotNum panel around it is still closed.
    const auto shown = [&](std::string_view path) { return row->Find(path)->ActiveSelf(); };
    const auto count = [&](std::string_view path) {
        return row->Find(path)->Find("Text")->GetComponent<TText>()->Text();
    };
    EXPECT_TRUE(shown("slotNum/wNum/size_3"));
    EXPECT_EQ(count("slotNum/wNum/size_3"), "2") << "codes 24, 23 and 23";
    EXPECT_EQ(count("slotNum/wNum/size_4"), "1");
    EXPECT_FALSE(shown("slotNum/wNum/size_1"));
    EXPECT_FALSE(shown("slotNum/wNum/size_5"));
    EXPECT_TRUE(shown("slotNum/cNum/size_3"));
    EXPECT_FALSE(shown("slotNum/cNum/size_4"));

    EXPECT_FALSE(shown("slotNum"));
    render->OnSelect();
    EXPECT_TRUE(shown("slotNum"));
    EXPECT_TRUE(shown("PressBG"));
    render->OnDisSelect();
    EXPECT_FALSE(shown("slotNum"));
    EXPECT_TRUE(shown("BG"));
}

TEST_F(ShipDesignRenders, AFleetRowNamesTheDesignAndCountsItsShips) {
    const Ref<Node> row = Open("Stacks", R"(<kit.View><Node name="Row"><TwoWordsRender/>
        <kit.Text name="nameText" text=" "/><kit.Text name="valueText" text=" "/></Node></kit.View>)")
                              ->Find("Row");
    ASSERT_TRUE(row);
    const auto text = [&](std::string_view path) { return row->Find(path)->GetComponent<TText>()->Text(); };
    const auto render = row->GetComponent<TwoWordsRender>();
    // The soldier_type of a fleet entry is the inst id of a plan, so 2 must show the name of plan
    // 2.
    render->SetData(Share(ArmyDesc{.soldier_type = 2, .soldier_num = 12345}));
    Frame();
    EXPECT_EQ(text("nameText"), ShipDesignService::GetInstance()->GetDesignVOByInstID(2)->nameStr());
    // Without this line the comparison above would also pass if both names were empty.
    EXPECT_NE(text("nameText"), "");
    EXPECT_EQ(text("valueText"), "12,345");
    // Data of another kind leaves the row as it was.
    render->SetData(Value(7));
    Frame();
    EXPECT_EQ(text("valueText"), "12,345");
}

TEST_F(ShipDesignRenders, WithoutADesignBureauTheShipyardOffersNoDefaultDesign) {
    // Building ids are type times 100 plus level, so 401 is a shipyard of level 1; it must stand
    // before the lookup by type 4 can find it.
    Put(31, 401);
    ShipBuildView::Create(BuildingService::GetInstance()->GetBuildingListByType(4).First());
    Settle();
    const Ref<Node> button = Scene::Find("ShipBuildView(Clone)")->Find("Panel/Order/ChangeDesignButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->ActiveSelf());
}

} // namespace
} // namespace zen
