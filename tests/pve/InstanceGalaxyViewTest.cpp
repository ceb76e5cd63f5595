/*
 * Opens the instance star map and checks its galaxies, links, panels and fleet markers. The first
 * fixture logs in with mission 101 finished and 102 running, picks the instance and creates the
 * view; the second adds helpers that send one fleet and wait for its marker. Fleets reach the map
 * through the login record: a test writes the fleet lists there and then dispatches an army event.
 * Markers, route lines and the legs of long routes are then compared with the item positions the
 * view reports.
 */
#include "pve/views/InstanceGalaxyView.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/views/InstanceCloudObjectArmy.h"
#include "pve/views/InstanceMovingPath.h"
#include "starcloud/fleets/RefreshInstanceOutArmyManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "startup/scene/ThroughLoading.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class InstanceGalaxyViewTest : public ViewTest {
protected:
    InstanceGalaxyViewTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance = Share(DBPveInstance{
            .pve_ins_list = {Share(PveInstance{.id = 30000,
                                               .pve_current_mission = {Share(PveMission{.mission_id = 102})},
                                               .pve_finished_mission = {101}})}});
        LogIn(player);
        ABLoader::UsePackedBundles();
        // The view shows the selected instance, so the instance is set before Create. Settle then
        // lets the view finish before a test looks at it.
        InstanceMission::SetInstanceID(30000);
        NodeProxy::SetK(Login()->BaseK());
        EnterMainScreen();
        InstanceGalaxyView::Create();
        Settle();
    }
    // The flags come back in the order of the items under the instance's node, the same order by
    // which the tests index those items.
    static List<bool> Locks() {
        List<bool> locks;
        for (const auto& item : At("InstanceGalaxyItems/30000")->GetComponentsInChildren<InstanceGalaxyViewItem>())
            locks.Add(item->isLock);
        return locks;
    }
};

TEST_F(InstanceGalaxyViewTest, GalaxiesOpenAsTheirMissionsAreDoneAndTheLinksJoinThem) {
    EXPECT_THAT(Locks(), ElementsAre(false, false, true, true, true)); // 102 still runs
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_OPEN_UI"));
    int lines = 0;
    // The comparison adds 1 for a child that is a link clone and 0 for another child.
    for (const Ptr<Node>& child : At("InstanceGalaxyItems/30000")->Children())
        lines += child->Name() == "GalaxyLine(Clone)";
    EXPECT_EQ(lines, 2); // no line joins two locked galaxies
    Shot("star-map");
}

TEST_F(InstanceGalaxyViewTest, ATouchedGalaxyOpensItsPanelAndItsLaunch) {
    const auto items = At("InstanceGalaxyItems/30000")->GetComponentsInChildren<InstanceGalaxyViewItem>();
    Tap(items[2]->icon); // locked: nothing
    EXPECT_FALSE(Scene::Find("GalaxyMessage(Clone)"));
    Tap(items[1]->icon);
    Settle();
    EXPECT_EQ(At("GalaxyMessage(Clone)/Panel/Panel/Panel/Image/galaxyNameText")->GetComponent<Label>()->Text(),
              "Hollow Reach");
    Shot("star-map-panel");
    // Another galaxy's panel replaces the open one, and its launch goes to that galaxy.
    Tap(items[0]->icon);
    Settle();
    // Find would return one panel even if two were open, so the siblings are counted.
    int panels = 0;
    for (const Ptr<Node>& child : At("GalaxyMessage(Clone)")->Parent()->Children())
        panels += child->Name() == "GalaxyMessage(Clone)";
    EXPECT_EQ(panels, 1);
    Tap("GalaxyMessage(Clone)/Panel/Panel/Panel/EnterButton");
    EXPECT_EQ(ThroughLoading::nextScene, "GalaxyScene");
    EXPECT_EQ(GalaxyCreator::currentStarNode(), items[0]->starNode);
}

TEST_F(InstanceGalaxyViewTest, FleetsBetweenOpenGalaxiesTravelOverTheMap) {
    const auto view = Scene::Find("InstanceGalaxyItems")->GetComponentInParent<InstanceGalaxyView>();
    const auto items = At("InstanceGalaxyItems/30000")->GetComponentsInChildren<InstanceGalaxyViewItem>();
    const int a = items[0]->starNode->index(), b = items[1]->starNode->index(), locked = items[2]->starNode->index();
    const int k = NodeProxy::K();
    const int32_t now = Login()->ServerTimeInt32();
    // A hop began 50 seconds ago and takes 100, so its fleet is half way. The index tells the
    // fleets apart.
    const auto hop = [&](int from, int to, const std::string& index) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = Login()->UID(),
                                                              .name = "Vanguard",
                                                              .from = Share(Position{.k = k, .s = from}),
                                                              .target = Share(Position{.k = k, .s = to}),
                                                              .begin_time = now - 50,
                                                              .total_time = 100,
                                                              .index = index,
                                                              .status = 1})});
    };
    EXPECT_TRUE(IsInstanceGalaxy(*hop(a, b, "x")->show_info, view));
    EXPECT_FALSE(IsInstanceGalaxy(*hop(a, locked, "x")->show_info, view)) << "a locked galaxy";
    EXPECT_FALSE(IsInstanceGalaxy(*hop(a, 1, "x")->show_info, view)) << "a galaxy of the server";

    // Fleet 2 heads for a locked galaxy, so one marker is expected for two fleets. The event below
    // carries no fleet, so they have to be taken from this list.
    Login()->Home()->army_info->out_army_list = {hop(a, b, "1"), hop(a, locked, "2")};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_OUT_ARMY_CHANGE, Ptr<ArmyInfo>());
    Pass(0.3);
    const auto markers = At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>();
    ASSERT_EQ(markers.Count(), 1);
    const Vec3 start = view->GetItemPos(a), end = view->GetItemPos(b);
    const Vec3 at = markers[0]->GetNode()->Position();
    // A marker sits 1 below its items in z. The fleet keeps moving during the wait, about 0.3 of
    // 100 seconds or 0.3 % of the way, which the 2 % tolerance covers.
    EXPECT_NEAR(glm::distance(at, (start + end) / 2.f - Vec3(0, 0, 1)), 0, glm::distance(start, end) * 0.02f)
        << "half way along its hop";
    const auto line = markers[0]->GetNode()->Find("FleetRoute(Clone)")->GetComponent<Line>();
    EXPECT_EQ(line->StartColor().a, 1) << "no radar range fades the map's routes";
    EXPECT_EQ(line->EndColor().a, 1);
    Shot("star-map-fleet");

    // Two collecting fleets that change within one burst both get their markers; one the service stops listing loses
    // it.
    const Ptr<ArmyInfo> gatherer = hop(b, a, "3");
    const Ptr<ArmyInfo> second = hop(a, b, "4");
    // The list holds both fleets before the first event, so two changes close together have to end
    // in two markers. With the fleet already out that makes 3.
    Login()->Home()->army_info->out_source_army_list = {Share(OutArmySourceInfo{.army_info = gatherer}),
                                                        Share(OutArmySourceInfo{.army_info = second})};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, gatherer);
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, second);
    Pass(0.3);
    EXPECT_EQ(At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>().Count(), 3);
    // The gatherer is gone from the list, yet the event still names it. The list decides, and its
    // marker goes.
    Login()->Home()->army_info->out_source_army_list = {Share(OutArmySourceInfo{.army_info = second})};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, gatherer);
    Pass(0.3);
    EXPECT_EQ(At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>().Count(), 2);
}

class InstanceFleetRouteTest : public InstanceGalaxyViewTest {
protected:
    InstanceFleetRouteTest() {
        view = Scene::Find("InstanceGalaxyItems")->GetComponentInParent<InstanceGalaxyView>();
        for (const auto& item : At("InstanceGalaxyItems/30000")->GetComponentsInChildren<InstanceGalaxyViewItem>())
            galaxies.Add(item->starNode->index());
    }
    // The index is fixed at 1, so a later hop stands for the same fleet with a new record.
    Ptr<ArmyInfo> Hop(int from, int to, int32_t begin, int status = 2) const {
        const int k = NodeProxy::K();
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = Login()->UID(),
                                                              .name = "Vanguard",
                                                              .from = Share(Position{.k = k, .s = from}),
                                                              .target = Share(Position{.k = k, .s = to}),
                                                              .begin_time = begin,
                                                              .total_time = 100,
                                                              .index = "1",
                                                              .status = status})});
    }
    /// Sends the player's one fleet out and lets the marker take its record.
    Ref<InstanceCloudObjectArmy> Send(const Ptr<ArmyInfo>& fleet) {
        Login()->Home()->army_info->out_army_list = {fleet};
        ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_OUT_ARMY_CHANGE, Ptr<ArmyInfo>());
        // A new record does not reach the marker at once, and a marker from an earlier send may
        // still be there. The loop therefore compares the record itself and not just the count.
        // After 60 frames without a match the result is an empty reference.
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            const auto markers = At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>();
            if (markers.Count() == 1 && markers[0]->data() == fleet) {
                Frame();
                return markers[0];
            }
        }
        return {};
    }
    static Ref<Line> RouteOf(const Ref<Node>& line) { return line->GetComponent<Line>(); }
    // Fleets and route ends are drawn 1 below the item's z, so the expected points need the same
    // offset.
    Vec3 Spot(int s) const { return view->GetItemPos(s) - Vec3(0, 0, 1); }

    Ref<InstanceGalaxyView> view;
    // The list follows item order: with the fixture's missions, entries 0 and 1 are open galaxies
    // and the rest are locked.
    List<int> galaxies;
};

TEST_F(InstanceFleetRouteTest, TheRouteKeepsAFixedLookOnTheMapAndFadesInAtFirst) {
    const Ref<InstanceCloudObjectArmy> marker = Send(Hop(galaxies[0], galaxies[1], Login()->ServerTimeInt32() - 50));
    ASSERT_TRUE(marker);
    const Ref<Node> node = marker->movingPath();
    ASSERT_TRUE(node->GetComponent<InstanceMovingPath>());
    const Ref<Line> line = RouteOf(node);
    // Send returns a frame after it sees the marker hold its record, early enough to catch both
    // ends at alpha 0. After another 0.3 seconds the fade is over.
    EXPECT_EQ(line->StartColor().a, 0) << "both ends are clear just after the line starts";
    EXPECT_EQ(line->EndColor().a, 0);
    Pass(0.3);
    EXPECT_EQ(line->StartColor().a, 1);
    EXPECT_EQ(line->EndColor().a, 1);
    EXPECT_EQ(node->Layer(), Layers::kInterface);
    EXPECT_EQ(line->SortingLayer(), "UI");
    EXPECT_TRUE(line->Enabled());
    EXPECT_FLOAT_EQ(line->StartWidth(), 0.1f * 7 * 0.8f);
    EXPECT_FLOAT_EQ(line->EndWidth(), 0.1f * 7 * 0.8f);
    const List<Vec3>& ends = line->Points();
    ASSERT_EQ(ends.Count(), 2);
    // The far end stays at the target galaxy while the near end moves with the fleet, so the near
    // end is compared with the marker and not with the starting galaxy.
    EXPECT_EQ(ends[1], Spot(galaxies[1]));
    EXPECT_NEAR(glm::distance(ends[0], marker->GetNode()->Position()), 0, 1e-3) << "from the fleet onward";
    const float arrows = line->OwnMaterial()->PictureTiling().x;
    EXPECT_NEAR(arrows, glm::distance(ends[0], ends[1]) / line->StartWidth(), 1e-3)
        << "each as long as the line is wide";
    EXPECT_GT(arrows, 1) << "whole arrows show along a hop";
}

TEST_F(InstanceFleetRouteTest, ALongRouteDrawsItsLegsFromTheHopItIsOn) {
    const int32_t now = Login()->ServerTimeInt32();
    // c is a locked galaxy, but the current hop from a to b joins open ones, so the fleet gets its
    // marker and the leg to c is drawn too.
    const int a = galaxies[0], b = galaxies[1], c = galaxies[3];
    const auto legs = [&](int status, const Ptr<Position>& trueTarget) {
        const Ptr<ArmyInfo> fleet = Hop(a, b, now - 10, status);
        // The hop is one part of the route: show_info runs from a to b, while sys_id_list and the
        // true ends describe the whole way.
        fleet->sys_id_list = {a, b, c};
        fleet->true_from = fleet->show_info->from;
        fleet->true_target = trueTarget;
        const Ref<InstanceCloudObjectArmy> marker = Send(fleet);
        List<std::pair<Vec3, Vec3>> drawn;
        for (const Ref<Node>& leg : marker->totalPathsObj()) {
            EXPECT_EQ(leg->Layer(), Layers::kInterface);
            EXPECT_EQ(RouteOf(leg)->SortingLayer(), "UI");
            const Ptr<PathData>& path = leg->GetComponent<InstanceMovingPath>()->data;
            EXPECT_EQ(path->alpha1, 1);
            EXPECT_EQ(path->alpha2, 1);
            drawn.Add({path->startPos, path->targetPos});
        }
        return drawn;
    };
    const Ptr<Position> end = Share(Position{.k = NodeProxy::K(), .s = c});
    using Leg = std::pair<Vec3, Vec3>;
    // With status 2 the fleet is on its way from a, so drawing starts there; with status 1 the leg
    // from a to b is left out. When the true target is b, the hop is the whole route and no legs
    // are drawn, though sys_id_list still names c.
    EXPECT_THAT(legs(2, end), ElementsAre(Leg{Spot(a), Spot(b)}, Leg{Spot(b), Spot(c)})) << "leaving a";
    EXPECT_THAT(legs(1, end), ElementsAre(Leg{Spot(b), Spot(c)})) << "status 1 counts from its target";
    EXPECT_THAT(legs(2, Share(Position{.k = NodeProxy::K(), .s = b})), ElementsAre()) << "a single hop";
}

TEST_F(InstanceFleetRouteTest, AFleetWaitsAtItsStartOrArrivesAtOnce) {
    const int32_t now = Login()->ServerTimeInt32();
    // Progress before the begin time must not go below 0, or the marker would sit behind its
    // start, on the side away from the target.
    const Ref<InstanceCloudObjectArmy> early = Send(Hop(galaxies[0], galaxies[1], now + 30));
    EXPECT_NEAR(glm::distance(early->GetNode()->Position(), Spot(galaxies[0])), 0, 1.5f)
        << "a fleet that sets out later waits at its start";

    // Start and target are the same galaxy, so there is no distance to cover: the fleet counts as
    // arrived although 90 of its 100 seconds remain, and its line is switched off.
    const Ref<InstanceCloudObjectArmy> still = Send(Hop(galaxies[1], galaxies[1], now - 10));
    Frame();
    EXPECT_TRUE(still->arrived());
    EXPECT_FALSE(still->movingPath()->ActiveSelf());
    EXPECT_EQ(still->GetNode()->GetComponentInChildren<FadeGroup>(Search::All)->Alpha(), 0) << "and stays hidden";
}

} // namespace
} // namespace zen
