/*
 * Loads the star-cloud scene for a prepared player and checks what it draws of fleets and of the
 * counts over a galaxy. Fleets and radar reports go into the login data before the scene loads, so
 * that they are there when it starts; galaxy records arrive afterwards as server messages.
 * Positions are judged by time: a fleet's start and travel time fix where it must be after a given
 * wait. The summary tests build on the fleet fixture for its login, its scene and its home galaxy.
 */
#include "engine/render/Line.h"
#include "engine/scene/Scene.h"
#include "starcloud/fleets/RefreshStarCloudOutArmyManager.h"
#include "starcloud/fleets/StarCloudObjectArmy.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Travel time of a test fleet in seconds. At 100, seconds since the start read directly as percent
// of the way.
constexpr int kHop = 100;

/// The star cloud with the player's station in its first free galaxy and fleets set off towards a neighbour.
class StarCloudFleetsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The layout is ready before login, because the tests build their fleets from home and
        // next while the player's data is being filled in. The home galaxy must have a neighbour,
        // or there is no hop to fly.
        layout = NodeProxy::getProxyByK(1);
        home = layout->nodes().Find([](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
        next = home->neighbors.First();
    }
    // Both ends of the hop lie on server k. The index joins owner and start time, so two fleets of
    // one owner need different start times to be told apart.
    Ptr<ArmyInfo> Fleet(int owner, int begin, int k = 1) const {
        const auto fleet =
            Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = owner,
                                                           .name = "Pathfinders",
                                                           .from = Share(Position{.k = k, .s = home->index()}),
                                                           .target = Share(Position{.k = k, .s = next->index()}),
                                                           .begin_time = begin,
                                                           .total_time = kHop,
                                                           .index = fmt::format("{}_{}", owner, begin),
                                                           .status = 1})});
        // The true ends share their Position objects with the shown ones; changing one end changes
        // both.
        fleet->true_from = fleet->show_info->from;
        fleet->true_target = fleet->show_info->target;
        return fleet;
    }
    // Order matters here: the station is set before fill runs, so a test may still replace it, and
    // login and the choice of server come before the scene loads, since the scene is built from
    // both.
    void Open(const std::function<void(CmdRspLogin&)>& fill) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->position = Share(Position{.k = 1, .s = home->index()});
        fill(*player);
        LogIn(player);
        NodeProxy::SetK(1);
        Scene::Load("StarCloudScene");
        Pass(0.2);
    }
    static Ref<RefreshStarCloudOutArmyManager> Manager() {
        return Scene::Find("World")->GetComponent<RefreshStarCloudOutArmyManager>();
    }
    static Ref<StarCloudObjectArmy> Army(int i) {
        // The index is not checked, so the callers first assert how many army objects there are.
        return Manager()->armyObjects()[i]->GetComponent<StarCloudObjectArmy>();
    }
    // Fleets are expected to fly 0.3 above the plane of the galaxies.
    Vec3 Place(const Ptr<StarNode>& node) const { return {node->x, 0.3f, node->z}; }

    Ptr<NodeProxy> layout;
    Ptr<StarNode> home, next;
};

TEST_F(StarCloudFleetsTest, AFleetHalfWayAlongItsHopKeepsMovingAtTheHopSpeed) {
    const int now = static_cast<int>(kLoginTime);
    Open([&](CmdRspLogin& player) {
        auto& fleets = player.home_user_data->army_info->out_army_list;
        // It set off 50 s ago on a hop of 100 s, so it should appear at the midpoint.
        fleets.Add(Fleet(kPlayerId, now - kHop / 2));
        fleets.Add(Fleet(kPlayerId, now, 2)); // on another server: not drawn
    });
    ASSERT_EQ(Manager()->armyObjects().Count(), 1);
    const Ref<StarCloudObjectArmy> army = Army(0);
    const Vec3 start = Place(home), end = Place(next);
    // The tolerance takes up the 0.2 s that Open lets pass, which is 0.2 percent of the hop.
    EXPECT_LT(glm::distance(army->GetNode()->Position(), start + 0.5f * (end - start)), 0.5f);
    Pass(10);
    // Its route line runs on from it, as wide as the near zoom makes it.
    const Ref<Line> line = army->movingPath()->GetComponent<Line>();
    EXPECT_TRUE(line->Enabled());
    EXPECT_GT(line->StartWidth(), 0.f);
    // 50 s before login and 10 s since make 60 of 100, hence 0.6 of the way.
    EXPECT_LT(glm::distance(army->GetNode()->Position(), start + 0.6f * (end - start)), 0.5f);
    EXPECT_TRUE(army->view()->Find("Panel/nameTxt")->ActiveSelf());
    // That makes 105 s in total, past the 100 s of the hop: the fleet has arrived and its route
    // line goes.
    Pass(45);
    EXPECT_TRUE(army->arrived());
    EXPECT_FALSE(army->movingPath()->ActiveSelf());
}

TEST_F(StarCloudFleetsTest, AHiddenForeignFleetAndAnOldRadarReportShowNothing) {
    const int now = static_cast<int>(kLoginTime);
    Open([&](CmdRspLogin& player) {
        const Ptr<ArmyInfo> enemy = Fleet(999, now);
        // The buff outlasts the test by far, and while it runs the foreign fleet must stay hidden.
        enemy->show_info->buff_end_time = now + 600;
        auto& reports = player.home_user_data->db_radar.Ensure().rader_list;
        reports.Add(Share(DBRadarInfo{.progress_info = Share(ProgressInfo{.begin = uint32_t(now), .totaltime = 60}),
                                      .army_show_info = enemy->show_info,
                                      .true_from = enemy->true_from,
                                      .true_target = enemy->true_target}));
        // Begun 100 s ago with a march of 60 s, this one ended 40 s ago. Both reports share one
        // show info, so only their progress tells them apart.
        reports.Add(
            Share(DBRadarInfo{.progress_info = Share(ProgressInfo{.begin = uint32_t(now - 100), .totaltime = 60}),
                              .army_show_info = enemy->show_info,
                              .true_from = enemy->true_from,
                              .true_target = enemy->true_target}));
    });
    ASSERT_EQ(Manager()->armyObjects().Count(), 1); // the report whose march ended is left out
    const Ref<StarCloudObjectArmy> army = Army(0);
    // The running report does get an army object; it is hidden by an alpha of 0, not left out.
    EXPECT_TRUE(army->shouleBeInvisble());
    EXPECT_EQ(army->getAlpha(home->index()), 0.f);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

/// The summaries over a galaxy point, in the war and resource views.
class GalaxyPointSummaryTest : public StarCloudFleetsTest {
protected:
    Ref<Node> PointView(const Ptr<StarNode>& node) {
        // The manager files its points under the node's name. The home point is built first, so
        // its view is there soon after the scene loads.
        const Ref<Node> point = Scene::Find("World")->GetComponent<GalaxyManager>()->dic().at(node->name());
        return point->GetComponent<GalaxyPoint>()->View();
    }
    static bool Shown(const Ref<Node>& view, std::string_view path) {
        return view->Find(fmt::format("Panel_Scale/Panel/{}", path))->IsActive();
    }
    static std::string Count(const Ref<Node>& view, std::string_view path) {
        return view->Find(fmt::format("Panel_Scale/Panel/{}/Text", path))->GetComponent<TText>()->Text();
    }
};

TEST_F(GalaxyPointSummaryTest, TheWarViewCountsOthersLessThePlayerAndTheResourceViewWhatLiesThere) {
    Open([](CmdRspLogin&) {});
    // The player, in no alliance, is one of the three others here; a game faction brings two enemies.
    const auto record = Share(MapSysInfo{.inst = home->index()});
    record->radar_info = Share(SysRadarInfo{.union_build_num = 0});
    record->radar_info->union_list = {Share(SysUnionInfo{.union_id = 0, .user_num = 3}),
                                      Share(SysUnionInfo{.union_id = 500, .user_num = 2})};
    record->radar_info->source_list = {Share(SysSrcInfo{.num = 4})};
    Receive(CmdRspCloudMap{.flag = 0, .sys_list = {record}, .k = 1});
    // Changes to a galaxy are gathered for a moment before its point is updated, so the record
    // needs this wait.
    Pass(0.2);
    GalaxyPointSession::GetInstance()->SetOpenWarView(1);
    Pass(0.7);
    const Ref<Node> view = PointView(home);
    EXPECT_TRUE(Shown(view, "GalaxyPointShipPanel/GalaxyShip_Other"));
    // The 3 users without an alliance less the player leave 2.
    EXPECT_EQ(Count(view, "GalaxyPointShipPanel/GalaxyShip_Other"), "2");
    EXPECT_EQ(Count(view, "GalaxyPointShipPanel/GalaxyShip_Enemy"), "2");
    EXPECT_FALSE(Shown(view, "GalaxyPointShipPanel/GalaxyShip_Union"));
    EXPECT_FALSE(Shown(view, "GalaxyPointResPanel"));

    // Opening one view closes the other; the test does not close the war view itself.
    GalaxyPointSession::GetInstance()->SetOpenResourceView(1);
    Pass(0.7);
    EXPECT_FALSE(Shown(view, "GalaxyPointShipPanel"));
    EXPECT_TRUE(Shown(view, "GalaxyPointResPanel/GalaxyResView_res"));
    EXPECT_EQ(Count(view, "GalaxyPointResPanel/GalaxyResView_res"), "4");
    // The record lists resources but no monsters, and an entry without a count stays hidden.
    EXPECT_FALSE(Shown(view, "GalaxyPointResPanel/GalaxyResView_monster"));

    GalaxyPointSession::GetInstance()->SetOpenTotalView(1);
    Pass(0.7);
    EXPECT_FALSE(Shown(view, "GalaxyPointResPanel"));
}

} // namespace
} // namespace zen
