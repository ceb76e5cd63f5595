/*
 * Turns the mouse wheel over the real galaxy and star cloud scenes and checks that the view zooms
 * the right way. A test logs in and sets K, opens a scene and lets its opening finish, then feeds
 * notches and compares the view before and after. The galaxy tests read the main camera's field of
 * view, where smaller means nearer; the star cloud test reads the zoom's progress, where 0 is
 * fully zoomed in.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "pve/scene/InstanceMission.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "startup/scene/ThroughLoading.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

/// The real maps, turned by the mouse wheel over the middle of the screen.
class WheelZoomTest : public GameTest {
protected:
    // The shown node and the fed input outlive a test, so both are cleared here.
    ~WheelZoomTest() override {
        GalaxyCreator::SetcurrentStarNode(nullptr);
        Input::Reset();
    }

    void OpenGalaxy(const Ptr<StarNode>& node) {
        // The node is chosen before the scene loads, since the scene opens on whichever one is
        // current.
        GalaxyCreator::SetcurrentStarNode(node);
        Scene::Load("GalaxyScene");
        Pass(2);
        ThroughLoading::nextScene.clear();
    }
    /// Notches away from the player zoom in; towards the player, out.
    void Wheel(float notches) {
        Input::FeedMouseMove(Vec2(Screen::Size()) / 2.0f);
        // The pointer gets a frame of its own, so it is already over the middle when the notches
        // arrive. The second afterwards gives the zoom time to move.
        Frame();
        Input::FeedWheel(notches);
        Pass(1);
    }
    static float FieldOfView() { return Camera::Main()->FieldOfView(); }
};

TEST_F(WheelZoomTest, TheWheelZoomsTheGalaxyWithinItsFarView) {
    LogIn();
    NodeProxy::SetK(Login()->BaseK());
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    OpenGalaxy(cloud->nodes().Find([&](const Ptr<StarNode>& n) {
        return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()) && !n->sysName.empty();
    }));
    // The legend that a first visit opens over the map takes the wheel while it is open.
    const Ref<Node> legend = Scene::Find("GalaxyCutlineView(Clone)");
    ASSERT_TRUE(legend);
    const float far = FieldOfView();
    // This notch must leave the field of view exactly as it was; the same notch counts once the
    // legend is gone.
    Wheel(1);
    EXPECT_EQ(FieldOfView(), far);
    legend->Destroy();
    Frame();
    Wheel(1);
    const float near = FieldOfView();
    EXPECT_LT(near, far - 1);
    Wheel(-1);
    EXPECT_GT(FieldOfView(), near + 1);
}

TEST_F(WheelZoomTest, TheWheelZoomsAnInstanceGalaxy) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // The instance and its mission belong to the login data, so they are filled in before LogIn
    // takes the player.
    player->home_user_data->db_pve_instance =
        Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{
                                .id = 30000, .pve_current_mission = {Share(PveMission{.mission_id = 105})}})}});
    LogIn(player);
    ABLoader::UsePackedBundles();
    // This is the id of the instance given to the player above, and it is set before the node is
    // looked up.
    InstanceMission::SetInstanceID(30000);
    NodeProxy::SetK(Login()->BaseK());
    OpenGalaxy(NodeProxy::getProxyByK(NodeProxy::K())->getNodeOrInstanceNode(4665));
    const float far = FieldOfView();
    Wheel(2);
    EXPECT_LT(FieldOfView(), far - 1);
}

TEST_F(WheelZoomTest, TheWheelZoomsTheStarCloudOutAndBackIn) {
    LogIn();
    NodeProxy::SetK(Login()->BaseK());
    Scene::Load("StarCloudScene");
    Pass(3); // the opening flies in on the home galaxy, fully zoomed in
    const Ref<ZoomControlerDis> zoom = Scene::Find("World")->GetComponent<ZoomControlerDis>();
    ASSERT_TRUE(zoom);
    EXPECT_NEAR(zoom->progress(), 0, 0.01);
    // The view starts at its near end, where zooming in could show no change, so the test goes out
    // first.
    Wheel(-2);
    const float out = zoom->progress();
    EXPECT_GT(out, 0.1);
    Wheel(1);
    EXPECT_LT(zoom->progress(), out - 0.05);
}

} // namespace
} // namespace zen
