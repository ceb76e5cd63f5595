/*
 * Tests the list of ship plans together with its description tab, reached by picking a ship type
 * or through the shipyard's button. Choosing a row puts its plan into the shared
 * ShipDesignSession, and the description and the buttons then work on that plan. Making a plan the
 * default or deleting it goes out as a request, and the tests feed in the reply before they look
 * at the changed data and the redrawn list. Some tests leave a choice in a session beforehand, to
 * see which one the window goes by.
 */
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/design/ChangeDesignButton.h"
#include "ships/design/ShipDPlanRender.h"
#include "ships/design/ShipDesignChooseTypeView.h"
#include "ships/design/ShipDesignView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/views/ShipBuildSession.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr std::string_view kList = "ShipDesignView(Clone)";

class ShipDesignList : public DesignViewTest {
protected:
    // Every plan the player starts with becomes the default of its class, so the list has one to
    // choose when it opens. Versions added by Variant are not defaults.
    ShipDesignList() {
        PutDesignCenter();
        for (const auto& plan : Home().plan_info->planing_info) plan->default_build = 1;
    }
    // Copies plan "of" with a new id and name; the fields left alone keep it in the same class, so
    // it is listed below that plan. The record returned is the one in the player's data. Add
    // versions before opening the list.
    static Ptr<WarShipPlanningInfo> Variant(int inst, int of, std::string name) {
        const auto plan = Clone(*Plans()->GetPlanningInfoByInstID(of));
        plan->inst_id = inst;
        plan->default_build = 0;
        plan->name = std::move(name);
        Home().plan_info->planing_info.Add(plan);
        return plan;
    }
    void OpenFromTheBureau(int type) {
        ShipDesignChooseTypeView::create()->initView(Ref<Node>());
        Settle();
        Tap(fmt::format("ShipDesignChooseTypeView(Clone)/Panel/chooseShipTypePanel/list/ship_{}", type));
        Settle();
    }
    static std::string Desc(std::string_view tail) {
        return At(fmt::format("{}/Panel/tab_desc/Panel/{}", kList, tail))->GetComponent<TText>()->Text();
    }
    static std::string Base(int n) { return Desc(fmt::format("Figures/Base_{}/Text_Value", n)); }
    // Both indexes start at 0: the group is a class, and within it version 0 is the stock plan,
    // followed by the added ones. Fetch a row anew after each redraw instead of keeping it.
    static Ref<Node> PlanRow(int group, int version) {
        return At(fmt::format("{}/Panel/tab_list/list/Viewport/Content", kList))
            ->Child(group)
            ->Find("list")
            ->Child(version);
    }
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
};

TEST_F(ShipDesignList, OpensOnTheDefaultPlanAndShowsItsTableSums) {
    OpenFromTheBureau(1);
    ASSERT_TRUE(Shown(kList));
    const auto current = ShipDesignSession::GetInstance()->currentShipDesignVO();
    ASSERT_TRUE(current) << "drawing the list chooses the default plan";
    EXPECT_EQ(current->instID, 1);
    EXPECT_EQ(Desc("Name"), "Lancer");
    // The first value is the power balance. The others are the editor's figures moved on by one:
    // Base_2 is its figure 1, Base_5 its figure 4 and Base_9 its figure 8.
    EXPECT_EQ(Base(1), "3");
    EXPECT_EQ(Base(2), "1,220");
    EXPECT_EQ(Base(5), "87");
    EXPECT_EQ(Base(9), "61");
    // The fifth cost is a time: 88 seconds, written as 1 minute 28.
    EXPECT_EQ(Desc("Costs/Cost_5/Text"), "00:01:28");
    EXPECT_FALSE(Shown(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DeleteBtn", kList))) << "a stock plan";
    EXPECT_TRUE(Shown(fmt::format("{}/Panel/tab_list/list/Viewport/Content/ShipDPlanRender(Clone)/Image", kList)));
    Shot("design-list");

    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DefaultBtn", kList));
    Settle();
    EXPECT_EQ(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<TText>()->Text(),
              LM::GetText("com@ShipDesignCantSetDefaultAgain"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();

    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/EditBtn", kList));
    Settle();
    EXPECT_TRUE(Shown("ShipDesignSubStepView(Clone)"));
    // The list is faded out and not closed, so its node can still be found and going back needs
    // only to restore the alpha to 1.
    EXPECT_EQ(At(kList)->GetComponent<FadeGroup>()->Alpha(), 0) << "covered by the editor";
    PressBack();
    Settle();
    EXPECT_FALSE(Scene::Find("ShipDesignSubStepView(Clone)"));
    EXPECT_EQ(At(kList)->GetComponent<FadeGroup>()->Alpha(), 1);
}

TEST_F(ShipDesignList, AVersionIsChosenMadeDefaultAndDeleted) {
    Variant(9, 1, "Raider");
    Variant(10, 1, "Spare");
    OpenFromTheBureau(1);
    Tap(PlanRow(0, 1));
    Settle();
    ASSERT_EQ(ShipDesignSession::GetInstance()->currentShipDesignVO()->instID, 9);
    EXPECT_EQ(Desc("Name"), "Raider");
    EXPECT_TRUE(PlanRow(0, 1)->Find("pressBG")->IsActive());
    EXPECT_FALSE(PlanRow(0, 0)->Find("pressBG")->IsActive());

    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DefaultBtn", kList));
    EXPECT_EQ(LastSent<CmdReqSetDefaultShip>()->new_inst_id, 9);
    // The reply names both plans, since the old default has to lose its flag as the new one gains
    // it.
    Receive(CmdRspSetDefaultShip{.old_inst_id = 1, .new_inst_id = 9});
    Settle();
    EXPECT_EQ(Plans()->GetPlanningInfoByInstID(9)->default_build, 1);
    EXPECT_EQ(Plans()->GetPlanningInfoByInstID(1)->default_build, 0);
    EXPECT_TRUE(PlanRow(0, 1)->Find("Panel/Image")->IsActive());

    // Plan 9 has just become the default, so deleting it is refused with an alert and no question
    // is asked.
    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DeleteBtn", kList));
    Settle();
    EXPECT_EQ(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<TText>()->Text(),
              LM::GetText("com@CantDelDefaultPaper"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();

    // Version 2 is plan 10, which is no default, so this time a question comes first and
    // Button_Yes sends the request.
    Tap(PlanRow(0, 2));
    Settle();
    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DeleteBtn", kList));
    Settle();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    EXPECT_EQ(LastSent<CmdReqDelShipPlan>()->inst_id, 10);
    Receive(CmdRspDelShipPlan{.inst_id = 10});
    Settle();
    EXPECT_EQ(PlanRow(0, 0)->Parent()->GetComponent<SimpleVList>()->Rows().Count(), 2) << "the list is drawn again";
}

TEST_F(ShipDesignList, MakeDefaultActsOnlyOnTheWindowsOwnDesign) {
    // The editor still holds a version of another class, chosen in an earlier window.
    ShipDesignSession::GetInstance()->SetcurrentShipDesignVO(New<ShipDesignVO>(Variant(20, 2, "Other class")));
    // Without its flag, plan 1 is no longer chosen when the list opens. The window then has no
    // design, while the session still holds version 20 of the other class.
    for (const auto& plan : Home().plan_info->planing_info) {
        if (plan->inst_id == 1) plan->default_build = 0;
    }
    OpenFromTheBureau(1);
    // Drops the requests made while opening, so that the check below sees just what the tap sends.
    TakeSent();
    Tap(fmt::format("{}/Panel/tab_desc/Panel/BtnPanel/DefaultBtn", kList));
    Settle();
    EXPECT_FALSE(LastSent<CmdReqSetDefaultShip>()) << "this window shows no design yet";
    // The class of the leftover version keeps its default too.
    EXPECT_EQ(Plans()->GetPlanningInfoByInstID(2)->default_build, 1);
}

TEST_F(ShipDesignList, TheShipyardsButtonLeadsToTheClassShownThoughNoChangeWasAnnouncedToIt) {
    // The shipyard chose its design before the button was there to hear of it.
    const auto building = ShipBuildSession::Started();
    building->ChangeShipDesignVO(Plans()->GetDesignVOByInstID(1), -1);
    // The button is created after the choice was made, so it has to read the present design from
    // the session; waiting for a change event would leave it without one.
    const Ref<Node> root =
        Open("Yard", R"(<kit.View><kit.Button name="Change"><ChangeDesignButton/></kit.Button></kit.View>)");
    Tap("Yard(Clone)/Change");
    Settle();
    EXPECT_FALSE(Scene::Find("Alert(Clone)")) << "a class that has a default to change";
    EXPECT_TRUE(Shown(kList));
    // The session outlives the test unless it is disposed of, and its choice would carry over.
    building->Dispose();
}

} // namespace
} // namespace zen
