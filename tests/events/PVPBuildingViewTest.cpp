/*
 * Tests the window for a building in the PvP zone: its regrowing hull and shield, its owner and
 * suppression countdown, and its tabs for reinforcements and blueprints. OpenZone logs in a player
 * whose alliance holds the core and delivers the running event; Open then selects a star node and
 * shows the view for a given holder and building. The tests read nodes relative to the view's
 * panel, including hidden ones. The selected star node and the current server are global state,
 * which ties the order of these steps.
 */
#include "events/views/PVPBuildingView.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "events/tables/EventProxy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr int kOwnUnion = 20'000;
constexpr int kGateCitadel = 1001;
constexpr int kHubBastion = 1002;
// Seconds a holder needs to keep the core, counted from the begin_time in the hinge status.
constexpr int64_t kSuppression = 1800;

class PVPBuildingViewTest : public ViewTest {
protected:
    // The selected star node is static and would otherwise outlive the test that set it.
    ~PVPBuildingViewTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    /// The own-server zone in its fight; the player's alliance took the core `heldFor` seconds ago.
    void OpenZone(int64_t heldFor) {
        // The alliance id is set in both the alliance data and the player's own alliance info, so
        // that the two agree.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data.Ensure().union_id = kOwnUnion;
        player->home_user_data->union_user_info.Ensure().union_id = kOwnUnion;
        LogIn(player);
        const Ptr<NodeProxy> home = NodeProxy::getProxyByK(1);
        // Ring 0 holds the core and ring 1 the hubs; the first node of each is used. Both must be
        // known before the event is built, since the hinge status refers to the core's position.
        core = home->GetPvpNodesByRing(0)[0];
        hub = home->GetPvpNodesByRing(1)[0];
        Receive(CmdRspGetEventList{
            .k = 1,
            .instanece_event_info = {Share(InstanceEventInfo{
                .id = PvPService::kPvPEventID,
                .begin_time = kLoginTime - 3600,
                .pre_time = 300,
                .total_time = 7200,
                .gift_time = 1800,
                .status = 3,
                .hinge_status = {Share(HingeStatus{
                    .pos = At(core), .union_id = kOwnUnion, .begin_time = uint64_t(kLoginTime - heldFor)})}})},
            .type = 0});
        NodeProxy::SetK(1);
    }
    // Hides the inherited At, which is why Text has to call ViewTest::At by its full name.
    static Ptr<Position> At(const Ptr<StarNode>& galaxy) {
        return Share(Position{.k = 1, .s = galaxy->index(), .x = 180, .y = 120});
    }
    Ref<PVPBuildingView> Open(const Ptr<StarNode>& galaxy, int holder, int build) {
        // Selected before the view is created, so the view finds its node from the start. Setting
        // charge_time to the login keeps regrowth out of the stored values.
        GalaxyCreator::SetcurrentStarNode(galaxy);
        const auto view = PVPBuildingView::Create();
        view->InitView(Share(MapCenterNode{.position = At(galaxy),
                                           .union_id = holder,
                                           .hp = 600'000,
                                           .shiled = 150'000,
                                           .charge_time = kLoginTime,
                                           .build_id = build}));
        Settle();
        return view;
    }
    static std::string Text(std::string_view path) {
        return ViewTest::At(fmt::format("PVPBuildingView(Clone)/Panel/{}", path))->GetComponent<Label>()->Text();
    }
    /// Inactive ones too.
    static Ref<Node> Find(std::string_view path) {
        return Scene::FindComponent<PVPBuildingView>()->GetNode()->Find(fmt::format("Panel/{}", path));
    }
    static Ref<SimpleVList> ListOf(std::string_view panel) {
        return Find(fmt::format("rightPanel/Panel/{}/mask/list", panel))->GetComponent<SimpleVList>();
    }

    /// The alliance's loading notice covers the tabs in this bare scene, so the tab bar is told directly.
    void ChooseTab(int index) {
        Find("FuncTab")->GetComponent<SimpleTab>()->OnBtnClick(index);
        Settle();
    }

    Ptr<StarNode> core;
    Ptr<StarNode> hub;
};

TEST_F(PVPBuildingViewTest, HullAndShieldRegrowFromTheLastChargeUnlessInCombat) {
    // The points regrow by 1000 an hour: 1800 seconds after the charge, 5000 has become 5500.
    // Fight status 4 stops this, and so does a time before the charge. Regrowth is not capped:
    // 10,000 seconds add 2777 to 9900, giving 12,677, and only the bar's share stops at 1.
    MapCenterNode node{.charge_time = 10'000};
    struct Case {
        int fight;
        uint64_t stored;
        int64_t now;
        uint64_t points;
        float share;
    };
    for (const Case& c : {Case{0, 5000, 11'800, 5500, 0.55f}, Case{4, 5000, 11'800, 5000, 0.5f},
                          Case{0, 9900, 20'000, 12'677, 1}, Case{0, 5000, 9'000, 5000, 0.5f}}) {
        node.fight_status = c.fight;
        const uint64_t points = PVPBuildingView::CurrentPoints(c.stored, 1000, node, c.now);
        EXPECT_EQ(points, c.points) << c.now << " " << c.fight;
        EXPECT_FLOAT_EQ(PVPBuildingView::BarShare(points, 10'000), c.share) << c.now << " " << c.fight;
    }
    // A maximum of 0 gives an empty bar instead of a division by zero.
    EXPECT_EQ(PVPBuildingView::BarShare(5000, 0), 0);
}

TEST_F(PVPBuildingViewTest, TheOwnCoreCountsItsSuppressionDownAndListsItsReinforcements) {
    // Held for 600 of 1800 seconds, so 1200 are left, shown as 00:20:00.
    OpenZone(600);
    Open(core, kOwnUnion, kGateCitadel);
    EXPECT_EQ(Text("leftPanel/Panel/namePanel/Text"), "Gate Citadel");
    EXPECT_EQ(Text("leftPanel/Panel/UName/LvText"), "Suppressed in 00:20:00");
    EXPECT_TRUE(Find("leftPanel/Panel/UnionImg")->IsActive());
    EXPECT_EQ(Text("rightPanel/Panel/Panel_1/mask/list/Panel/TextHP"), "50.00%");
    EXPECT_EQ(ListOf("Panel_1")->Rows().Count(), 12);
    // Reinforcements are requested for the player's own building; the neutral hub below sends no
    // such request.
    ASSERT_TRUE(LastSent<CmdReqGetCenterData>());
    EXPECT_EQ(LastSent<CmdReqGetCenterData>()->s, core->index());
    EXPECT_TRUE(Find("FuncTab/Button_2")->IsActive());

    Receive(CmdRspGetCenterData{
        .center_data =
            Share(CenterData{.army_list = {Share(UnionProtectArmy{.uin = 7, .power = 9000, .fleet_name = "Vanguard"}),
                                           Share(UnionProtectArmy{.uin = 8, .power = 4000, .fleet_name = "Lance"})}})});
    // Tab indexes count from 0 while the panels count from 1, so index 1 opens Panel_2.
    ChooseTab(1);
    Settle();
    EXPECT_EQ(Text("rightPanel/Panel/Panel_2/titlePanel/TextNum"), "2 / 8");
    EXPECT_EQ(ListOf("Panel_2")->Rows().Count(), 2);
    Shot("pvp-building-reinforcements");

    // Runs two seconds past the remaining 1200. The countdown stops at zero instead of turning
    // negative.
    Pass(kSuppression - 600 + 2);
    EXPECT_EQ(Text("leftPanel/Panel/UName/LvText"), "Suppressed in 00:00");
}

TEST_F(PVPBuildingViewTest, ANeutralHubShowsNoOwnerNoSuppressionAndItsBlueprints) {
    OpenZone(600);
    // A holder of 0 means that no alliance owns the building.
    Open(hub, 0, kHubBastion);
    EXPECT_EQ(Text("leftPanel/Panel/UName/NameText"), "Neutral");
    EXPECT_EQ(Text("leftPanel/Panel/UName/LvText"), "");
    EXPECT_FALSE(Find("leftPanel/Panel/UnionImg")->IsActive());
    EXPECT_FALSE(Find("FuncTab/Button_2")->IsActive());
    EXPECT_FALSE(LastSent<CmdReqGetCenterData>());
    Shot("pvp-building-neutral");

    ChooseTab(2);
    Settle();
    ASSERT_EQ(ListOf("Panel_3")->Rows().Count(), 2);
    Shot("pvp-building-blueprints");
    // Choosing a blueprint opens the ship design view and closes this one, so the list must not be
    // used afterwards.
    ListOf("Panel_3")->Rows()[0]->OnPointerClick({});
    Settle();
    EXPECT_TRUE(Scene::FindComponent<ShipDesignSubStepView>());
    EXPECT_FALSE(Scene::FindComponent<PVPBuildingView>());
}

TEST_F(PVPBuildingViewTest, AnEventRowWithoutBlueprintsLeavesTheListEmptyEvenInTheSharedFight) {
    OpenZone(600);
    // The table row is emptied before the view opens. The shared fight received next must not
    // bring in blueprints from elsewhere.
    EventProxy::GetInstance()->GetEventVOByStarNodeSysName(hub->sysName)->DesignList.Clear();
    Receive(CmdRspGetEventInfo{.instance_fight_event_list = Share(InstanceFightEventInfo{.status = 3})});
    Open(hub, 0, kHubBastion);
    EXPECT_EQ(ListOf("Panel_3")->Rows().Count(), 0);
}

} // namespace
} // namespace zen
