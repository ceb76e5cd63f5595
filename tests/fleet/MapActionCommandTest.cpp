/*
 * These tests hand an army order to HandleArmyActionCommand and judge it by its effects: the
 * messages sent, the IconAlert on screen and the player's list of finished steps. The fixture logs
 * in and picks two neighbouring galaxies, so that an order has somewhere to start and somewhere to
 * go. Order builds the data, and Run executes it with a fresh command and steps one frame. A
 * warned order is sent after a tap on the alert, while other orders are sent within Run itself.
 */
#include "engine/scene/Scene.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "map/hex/StarNode.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/ViewTest.h"
#include "ui/view/IconAlert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapActionCommandTest : public ViewTest {
protected:
    // The order matters: BaseK needs the login, and the proxy is looked up with the K set just
    // before. The third node must have a neighbour in its first slot, because that one becomes
    // `away`.
    MapActionCommandTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
        const Ptr<StarNode> start = cloud->nodes()[2];
        home = start->index();
        away = start->neighbors[0]->index();
        Login()->UserPosition()->s = home;
    }

    /// A fleet of that strength, out at the galaxy `away` unless it is at home.
    Ptr<ArmyActionCommandData> Order(int type, int64_t power, int64_t target, int status = 2) const {
        // The record's own target and the order's position below lie in the same galaxy, at (10,
        // 20) and (30, 40), so a default order stays inside `away`.
        const auto fleet = Share(
            ArmyInfo{.show_info = Share(ArmyShowInfo{.target = Share(Position{.k = 1, .s = away, .x = 10, .y = 20}),
                                                     .inst_id = 7,
                                                     .status = status,
                                                     .power = power}),
                     .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 5, .full_soldier = 5})}});
        const auto data = New<ArmyActionCommandData>();
        data->SetArmyInfo(fleet);
        data->SetArmyType(type);
        data->SetTargetFightPower(target);
        data->SetPosition(Share(Position{.k = 1, .s = away, .x = 30, .y = 40}));
        return data;
    }
    void Run(const Ptr<ArmyActionCommandData>& data) {
        New<HandleArmyActionCommand>()->Excute(data);
        Frame();
    }
    // This is a reference to the live list, so a step a test adds is seen by the next command it
    // runs.
    static List<int>& Steps() { return Login()->Home()->base_info->step_list; }

    int home = 0;
    int away = 0;
};

TEST_F(MapActionCommandTest, TheWarningFollowsTheRatioOfStrengths) {
    struct Case {
        int64_t power;
        int64_t target;
        const char* text;
    };
    // The bands follow target divided by power, and their lower edges 0.7, 0.9, 1.1 and 1.4 belong
    // to the higher band. The rows with target 0 fit a target counted as at least 1: 1/2 stays
    // below 0.7, 1/1 falls in the second band, and a power of 0 gives the highest.
    const Case cases[] = {
        {1000, 699, ""},
        {1000, 700, "com@RiskAssessment_1"},
        {1000, 899, "com@RiskAssessment_1"},
        {1000, 900, "com@RiskAssessment_2"},
        {1000, 1099, "com@RiskAssessment_2"},
        {1000, 1100, "com@RiskAssessment_3"},
        {1000, 1399, "com@RiskAssessment_3"},
        {1000, 1400, "com@RiskAssessment_4"},
        {1000, 90'000, "com@RiskAssessment_4"},
        {2, 0, ""},
        {0, 0, "com@RiskAssessment_4"},
        {1, 0, "com@RiskAssessment_2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleArmyActionCommand::RiskText(c.power, c.target), c.text) << c.power << " against " << c.target;
}

TEST_F(MapActionCommandTest, ARiskyAttackWaitsForTheWordAndACancelSendsNothing) {
    // A target stronger than 32 bits can count is still the strongest there is.
    Run(Order(2, 1000, 4'294'967'796));
    Settle();
    // The low 32 bits of 4,294,967,796 are 500, half of the fleet's 1000. A shortened number would
    // stay under 0.7 and raise no alert.
    ASSERT_TRUE(IconAlert::HasInstance());
    Tap("IconAlert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();

    Run(Order(2, 1000, 1000));
    Settle();
    ASSERT_TRUE(IconAlert::HasInstance());
    Tap("IconAlert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();
    EXPECT_FALSE(IconAlert::HasInstance());
    // Nothing was sent earlier in this test, so this one check covers both cancelled orders.
    EXPECT_FALSE(LastSent<CmdReqArmyAction>());

    // Type 12 asks first just as type 2 does, here at a ratio of 1.5.
    Run(Order(12, 1000, 1500));
    Settle();
    Tap("IconAlert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    const auto sent = LastSent<CmdReqArmyAction>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->army_info->show_info->type, 12);
    EXPECT_EQ(sent->army_info->show_info->inst_id, 7);
}

TEST_F(MapActionCommandTest, OrdersOtherThanAttacksGoAtOnceWithTheirRoute) {
    // The target is 100,000 times stronger, far past the 1.4 edge, so the missing alert comes from
    // the type of order and not from the ratio.
    for (const int type : {4, 5, 13}) {
        Run(Order(type, 10, 1'000'000));
        EXPECT_FALSE(IconAlert::HasInstance()) << type;
        ASSERT_TRUE(LastSent<CmdReqArmyAction>());
        EXPECT_EQ(LastSent<CmdReqArmyAction>()->army_info->show_info->type, type);
    }
    // A fleet at home sets out from the station, whatever its record says; a jump has no route.
    const auto docked = Order(5, 10, 0, 6);
    docked->SetPosition(Share(Position{.k = 1, .s = away}));
    Run(docked);
    const auto fromHome = LastSent<CmdReqArmyAction>();
    EXPECT_EQ(fromHome->army_info->true_from->s, home);
    EXPECT_FALSE(fromHome->army_info->sys_id_list.Empty());
    EXPECT_EQ(fromHome->army_info->sys_id_list.Last(), away);

    // The same order runs again with just this flag changed, so the empty route comes from the
    // jump alone.
    docked->SetIsTeleport(true);
    Run(docked);
    EXPECT_TRUE(LastSent<CmdReqArmyAction>()->army_info->sys_id_list.Empty());
    EXPECT_EQ(LastSent<CmdReqArmyAction>()->move_flag, 1);
}

TEST_F(MapActionCommandTest, TutorialMonstersAndExplorationEndTheirStepsOnce) {
    Node::Create("Tuto1");
    const auto hunt = Order(12, 1000, 0);
    // The order's target power stays 0, which is below the first warning band, so the hunt is sent
    // without an alert to confirm.
    hunt->SetArmyShowInfo(Share(ArmyShowInfo{.index = "0_3", .ani_param = 99999}));
    Run(hunt);
    EXPECT_THAT(Steps(), ElementsAre(kLastNewPlayerLesson, 1));
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 1);
    EXPECT_EQ(LastSent<CmdReqArmyAction>()->army_info->show_info->target_army, "0_3");
    EXPECT_FALSE(Scene::Find("Tuto1"));
    // Emptying the record first lets the next check see the second hunt alone: an army action and
    // no second ReqGuideSet.
    TakeSent();
    Run(hunt);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqArmyAction));

    Run(Order(13, 10, 0));
    EXPECT_FALSE(Steps().Contains(18)) << "exploring ends its step only once it has been taught";
    // Step 12 is what the exploring order needs to find in the list before it adds step 18.
    Steps().Add(12);
    Run(Order(13, 10, 0));
    EXPECT_TRUE(Steps().Contains(18));
}

TEST_F(MapActionCommandTest, SomethingElseThanAnOrderIsLoggedAndDropped) {
    // The expectation has to be in place before the command runs, since the error is logged during
    // Excute.
    const ExpectError wrongParameter("HandleArmyActionCommand");
    New<HandleArmyActionCommand>()->Excute(5);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

} // namespace
} // namespace zen
