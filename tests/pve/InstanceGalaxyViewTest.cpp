#include "pve/views/InstanceGalaxyView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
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

} // namespace
} // namespace zen
