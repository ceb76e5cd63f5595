/*
 * Opens the window for choosing a ship class and the alert for buying a design slot, and checks
 * them by node path as the player sees them. Both texts and class buttons depend on the Design
 * Bureau's level and on the plans in Home. Taps send requests, and the windows change when the
 * server's reply is received, so the tests check the state before and after it. Settle follows
 * each opening or closing, because the nodes are looked up right after.
 */
#include "engine/assets/Preferences.h"
#include "engine/ui/Label.h"
#include "hud/feedback/GameHint.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/design/ShipDesignChooseTypeView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

class ShipDesignViews : public DesignViewTest {
protected:
    ShipDesignViews() { Put(11, 102); }

    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    // A missing node counts as hidden, so false does not prove that a window is closed. Where that
    // matters, the test asks Scene::Find itself.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    static std::vector<int> ShownTypes() {
        std::vector<int> types;
        for (int type = 1; type <= 6; ++type) {
            if (Shown(fmt::format("ShipDesignChooseTypeView(Clone)/Panel/chooseShipTypePanel/list/ship_{}", type))) {
                types.push_back(type);
            }
        }
        return types;
    }
};

TEST_F(ShipDesignViews, TheBureauLevelOpensTheClassesAndTheCountsFollowThePlans) {
    ShipDesignChooseTypeView::create()->initView(Ref<Node>());
    Settle();
    EXPECT_EQ(ShownTypes(), std::vector<int>{1}) << "without a Design Bureau only the first class";
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/ViewTopUI/Panel/NamePanel/Name/Text"), "Design Bureau");
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/Panel/chooseShipTypePanel/list/ship_1/BG/Text"), "Corvette");
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/Panel/NumText/Text_1"), "Stock designs: 3")
        << "six stock plans, less the three licensed hulls that are not open";
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/Panel/NumText/Text_2"), "Own designs: 0 / 0");
    // The first window must be gone before the second opens, since both have the same name and the
    // paths could lead to the old one.
    Scene::Find("ShipDesignChooseTypeView(Clone)")->Destroy();
    Settle();

    Put(kDesignCenterPos, 504);
    ShipDesignChooseTypeView::create()->initView(Ref<Node>());
    Settle();
    EXPECT_EQ(ShownTypes(), (std::vector<int>{1, 2, 3, 4}));
    Shot("choose-type");

    // A copy, so that giving it a new id and name does not alter stock plan 2 in Home.
    const auto own = Clone(*ShipDesignService::GetInstance()->GetPlanningInfoByInstID(2));
    own->inst_id = 9;
    own->name = "Own";
    Receive(CmdRspSaveShipPlan{.plan_info = own});
    // The window is still open from before the reply, so the count must have followed the change
    // without a new initView.
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/Panel/NumText/Text_2"),
              "Own designs: " + ShipDesignService::GetInstance()->DIYDesignNumStr());
    EXPECT_EQ(ShipDesignService::GetInstance()->DIYDesignNum(), 1);
}

TEST_F(ShipDesignViews, ASlotCostsMoreForEachBoughtAndTheLastHidesTheButton) {
    Login()->UpdateResource(ResourceEnum::Cash, 10'000);
    // Two slots are already bought, so the alert must offer the third, and the request below must
    // carry 3.
    Home().plan_info->gec_num = 2;
    ShipDesignChooseTypeView::create()->initView(Ref<Node>());
    Settle();
    Tap("ShipDesignChooseTypeView(Clone)/Panel/Button");
    Settle();
    EXPECT_EQ(TextAt("ShipDesignAddLimitAlert(Clone)/Panel/Panel/Text (1)"), "Pay 200 to open own design slot 3?");
    EXPECT_EQ(At("ShipDesignAddLimitAlert(Clone)/Panel/Panel/Panel/Button")->GetComponent<CashButton>()->fullValue(),
              200);
    Shot("add-limit");

    Tap("ShipDesignAddLimitAlert(Clone)/Panel/Panel/Panel/Button");
    EXPECT_EQ(LastSent<CmdReqExpandShipPlanNumber>()->buy_times, 3);
    Settle();
    EXPECT_TRUE(Shown("ShipDesignAddLimitAlert(Clone)")) << "open until the answer";

    // The reply carries the new total and not an addition: 2 becomes 10. No bureau stands here to
    // add slots of its own, so the limit shown is 10.
    Receive(CmdRspExpandShipPlanNumber{.gec_num = 10});
    Settle();
    EXPECT_FALSE(Scene::Find("ShipDesignAddLimitAlert(Clone)"));
    EXPECT_EQ(Scene::FindComponents<GameHint>().Count(), 1);
    EXPECT_FALSE(Shown("ShipDesignChooseTypeView(Clone)/Panel/Button")) << "every slot that may be bought is bought";
    EXPECT_EQ(TextAt("ShipDesignChooseTypeView(Clone)/Panel/NumText/Text_2"), "Own designs: 0 / 10");
}

} // namespace
} // namespace zen
