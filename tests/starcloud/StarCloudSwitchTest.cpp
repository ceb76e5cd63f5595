/*
 * Drives the star cloud scene between its normal view and the arena and checks which of the two is
 * shown, what can be seen and where the camera stands. Open() logs a player in at an ordinary
 * star, delivers the arena's status and loads the scene, and the static helpers then look up the
 * switch, the camera and an arena point afresh. The flight tests ask for a switch, let 0.7 seconds
 * pass and compare the result with what they noted before. Status 2 lets the flight happen, status
 * 0 does not.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/model/PvPService.h"
#include "map/scene/RestrainBoundary.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxySwitchBtn.h"
#include "starcloud/scene/StarCloudBgGraphic.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/tables/StarCloudBgProxy.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

class StarCloudSwitchTest : public ViewTest {
protected:
    void Open(int arenaStatus) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        // A star with neither a pvpID nor an instanceID, so that the player's home is not itself a
        // place in the arena.
        const Ptr<StarNode> home = NodeProxy::getProxyByK(1)->nodes().Find(
            [](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
        player->home_user_data->base_info->position = New<Position>(Position{.k = 1, .s = home->index()});
        LogIn(player);
        Receive(
            CmdRspGetEventInfo{.instance_event_list = Share(InstanceEventInfo{
                                   .id = PvPService::kPvPEventID, .begin_time = kLoginTime, .status = arenaStatus})});
        NodeProxy::SetK(1);
        Scene::Load("StarCloudScene");
        Pass(2.5); // the opening move
    }
    static Ref<SwitchFromPvPAndNormal> Switch() { return SwitchFromPvPAndNormal::instance; }
    static Vec3 CameraAt() { return Camera::Main()->GetNode()->Position(); }
    // Returns the first point whose star layout 1 counts as PvP, or an empty Ref if there is none;
    // the callers rely on there being one.
    static Ref<GalaxyPoint> APvPPoint() {
        for (const auto& [name, node] : Scene::Find("World")->GetComponent<GalaxyManager>()->dic()) {
            const Ref<GalaxyPoint> point = node->GetComponent<GalaxyPoint>();
            if (NodeProxy::getProxyByK(1)->isPvPNode(point->data()->node->index())) return point;
        }
        return {};
    }
};

TEST_F(StarCloudSwitchTest, ALayoutWithoutARowHasTheDefaultBackground) {
    const Ptr<StarCloudBgProxy> table = StarCloudBgProxy::instance();
    EXPECT_EQ(table->getBgNameByK(7301), "StarCloudBg_2");
    EXPECT_EQ(table->getBgNameByK(7301), table->getBgNameByK(7302));
    EXPECT_EQ(table->getBgNameByK(424242), StarCloudBgProxy::kDefaultBg);
}

TEST_F(StarCloudSwitchTest, ATapOnTheArenaFliesThereAndTheSignFliesBack) {
    Open(2);
    const Vec3 normal = CameraAt();
    const Ref<RestrainBoundary> bounds = RestrainBoundary::OfWorld();
    ASSERT_TRUE(bounds);
    // Noted before the flight, because the same boundary object is changed in place.
    const float fieldWidth = bounds->mapW;
    ASSERT_TRUE(Switch()->isNormal());
    EXPECT_FALSE(APvPPoint()->visible());
    const Ref<Node> zone = Scene::Find("PvpZone");
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->Find("BigNebula_3_1")->ActiveSelf()); // the arena is open
    Shot("normal");
    zone->GetComponent<StarCloudBgGraphic>()->onClick();
    Switch()->switchView(); // a second ask while flying is ignored
    EXPECT_TRUE(Switch()->switching());
    Pass(0.7);
    // Had the second ask turned the flight round, the view would be normal again by now.
    EXPECT_FALSE(Switch()->isNormal());
    EXPECT_FALSE(Switch()->switching());
    EXPECT_TRUE(APvPPoint()->visible());
    EXPECT_TRUE(Switch()->galaxySwitchBtn()->GetNode()->ActiveSelf());
    EXPECT_GT(glm::distance(CameraAt(), normal), 50.f);
    EXPECT_LT(bounds->mapW, fieldWidth / 2) << "the camera is held round the arena";
    Shot("arena");

    // The sign beside the arena leads back.
    const Vec3 sign = Camera::Main()->WorldToScreenPoint(
        Switch()->galaxySwitchBtn()->GetNode()->Find("GalaxySwitchBtnRoot/Hit")->Position());
    // Pressing and letting go at the same point of the screen makes this drag a tap.
    Drag({sign.x, sign.y}, {sign.x, sign.y});
    Pass(0.7);
    EXPECT_TRUE(Switch()->isNormal());
    EXPECT_FALSE(Switch()->galaxySwitchBtn()->GetNode()->ActiveSelf());
    // The width has to be the very same float again, while the camera may be off by less than
    // 0.001.
    EXPECT_EQ(bounds->mapW, fieldWidth);
    EXPECT_LT(glm::distance(CameraAt(), normal), 1e-3f);
    EXPECT_FALSE(APvPPoint()->visible());
}

TEST_F(StarCloudSwitchTest, AClosedArenaKeepsTheNormalView) {
    Open(0);
    EXPECT_FALSE(Scene::Find("PvpZone")->Find("BigNebula_3_1")->ActiveSelf());
    Switch()->switchView();
    Pass(0.7);
    EXPECT_TRUE(Switch()->isNormal());
    EXPECT_FALSE(Switch()->switching());
}

} // namespace
} // namespace zen
