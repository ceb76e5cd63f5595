#include "pve/views/InstanceGalaxyView.h"
#include "engine/render/Line.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/views/InstanceCloudObjectArmy.h"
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
        InstanceMission::SetInstanceID(30000);
        NodeProxy::SetK(Login()->BaseK());
        EnterMainScreen();
        InstanceGalaxyView::Create();
        Settle();
    }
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
    Tap("GalaxyMessage(Clone)/Panel/Panel/Panel/EnterButton");
    EXPECT_EQ(ThroughLoading::nextScene, "GalaxyScene");
    EXPECT_EQ(GalaxyCreator::currentStarNode(), items[1]->starNode);
}

TEST_F(InstanceGalaxyViewTest, FleetsBetweenOpenGalaxiesTravelOverTheMap) {
    const auto view = Scene::Find("InstanceGalaxyItems")->GetComponentInParent<InstanceGalaxyView>();
    const auto items = At("InstanceGalaxyItems/30000")->GetComponentsInChildren<InstanceGalaxyViewItem>();
    const int a = items[0]->starNode->index(), b = items[1]->starNode->index(), locked = items[2]->starNode->index();
    const int k = NodeProxy::K();
    const int32_t now = Login()->ServerTimeInt32();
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

    Login()->Home()->army_info->out_army_list = {hop(a, b, "1"), hop(a, locked, "2")};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_OUT_ARMY_CHANGE);
    Pass(0.3);
    const auto markers = At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>();
    ASSERT_EQ(markers.Count(), 1);
    const Vec3 start = view->GetItemPos(a), end = view->GetItemPos(b);
    const Vec3 at = markers[0]->GetNode()->Position();
    EXPECT_NEAR(glm::distance(at, (start + end) / 2.f - Vec3(0, 0, 1)), 0, glm::distance(start, end) * 0.02f)
        << "half way along its hop";
    const auto line = markers[0]->GetNode()->Find("FleetRoute(Clone)")->GetComponent<Line>();
    EXPECT_EQ(line->EndColor().a, 1) << "no radar range fades the map's routes";
    Shot("star-map-fleet");

    // A collecting fleet that the service stops listing keeps its marker.
    const Ptr<ArmyInfo> gatherer = hop(b, a, "3");
    Login()->Home()->army_info->out_source_army_list = {Share(OutArmySourceInfo{.army_info = gatherer})};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, gatherer);
    Pass(0.3);
    Login()->Home()->army_info->out_source_army_list = {};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, gatherer);
    Pass(0.3);
    EXPECT_EQ(At("Fleets")->GetComponentsInChildren<InstanceCloudObjectArmy>().Count(), 2);
}

} // namespace
} // namespace zen
