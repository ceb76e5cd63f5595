/*
 * Checks that a galaxy which drops out of radar range and returns has its map cells requested
 * anew. The fixture makes another galaxy than the player's own the current one and puts a
 * controller on a fresh node; Radar() then feeds it a system record and runs it by hand. The test
 * reads the requests sent in between.
 */
#include "map/scene/RefreshGalaxyWithRadarController.h"

#include "map/hex/StarNode.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"
#include "support/game/PlainGalaxy.h"

namespace zen {
namespace {

class RefreshGalaxyWithRadarTest : public GameTest {
protected:
    RefreshGalaxyWithRadarTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
        const int home = Login()->UserPosition()->s;
        // The result is used unchecked, so the cloud must hold at least one ordinary galaxy
        // besides the player's.
        const Ptr<StarNode> away = cloud->nodes().Find([&](const Ptr<StarNode>& n) {
            return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()) && n->index() != home;
        });
        GalaxyCreator::SetcurrentStarNode(away);
        galaxy = away->index();
        controller = Node::Create("Radar")->AddComponent<RefreshGalaxyWithRadarController>();
        Frame();
    }
    // The current galaxy is static and would otherwise outlast this test.
    ~RefreshGalaxyWithRadarTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    void Radar(bool inRange) {
        const auto owner = Share(MapSysInfo{.inst = galaxy, .union_id = 10001});
        // Being in range is told by the mere presence of radar_info; an empty record is enough.
        if (inRange) owner->radar_info = Share(SysRadarInfo{});
        Receive(CmdRspCloudMap{.sys_list = {owner}, .k = NodeProxy::K()});
        controller->handle();
    }

    int galaxy = 0;
    Ref<RefreshGalaxyWithRadarController> controller;
};

TEST_F(RefreshGalaxyWithRadarTest, AGalaxyBackInRangeAsksForItsCellsAgain) {
    Radar(true);
    ASSERT_TRUE(LastSent<CmdReqMapInfo>());
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->s, galaxy);
    // Set by hand in place of a reply, so that the reset on leaving range can be seen.
    controller->haveMapInfo = true;
    TakeSent();

    Radar(false);
    EXPECT_FALSE(controller->haveMapInfo);
    // Lets more than kRequestGap go by before the return, so that the gap cannot hold back the new
    // request.
    Pass(RefreshGalaxyWithRadarController::kRequestGap + 1);
    TakeSent();
    Radar(true);
    ASSERT_TRUE(LastSent<CmdReqMapInfo>());
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->s, galaxy);
}

} // namespace
} // namespace zen
