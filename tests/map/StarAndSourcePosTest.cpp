/*
 * Checks the heights given to places in a galaxy and the choice of the next body to explore. The
 * fixture picks an ordinary, named galaxy, makes it the current one and moves the player there, so
 * that the map cells, the layout and the system records sent by the tests all concern the same
 * place. Each test sends its server data before it asks for a result.
 */
#include "map/scene/StarAndSourcePos.h"
#include "engine/scene/Template.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/galaxy/GalaxyUtil.h"
#include "map/hex/StarNode.h"
#include "map/tables/GalaxyTables.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class StarAndSourcePosTest : public GameTest {
protected:
    StarAndSourcePosTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
        shown = cloud->nodes().Find([&](const Ptr<StarNode>& n) {
            return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()) && !n->sysName.empty();
        });
        GalaxyCreator::SetcurrentStarNode(shown);
        // The player's position must name the same galaxy as the current node, as the cells sent
        // later carry this index.
        Login()->UserPosition()->s = shown->index();
        layout = shown->galaxyVO();
    }
    ~StarAndSourcePosTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    Ptr<StarNode> shown;
    Ptr<GalaxyVO> layout;
};

TEST_F(StarAndSourcePosTest, HeightsStandOnResourcesRuinsAndBodiesAtTheirExactPlaces) {
    // Both types come from the configuration table, so the test depends on its having a ruin and a
    // non-ruin, not on particular IDs.
    const auto ruin = SourceConfigProxy::GetInstance()->GetDataVOList().Find([](const auto& r) { return r->isRuins; });
    const auto mine = SourceConfigProxy::GetInstance()->GetDataVOList().Find([](const auto& r) { return !r->isRuins; });
    ASSERT_TRUE(ruin && mine);
    const auto at = [&](float x, float y, int type) {
        return Share(MapSouceNode{
            .position = Share(Position{.k = 1, .s = shown->index(), .x = x, .y = y}), .type = type, .leftnum = 100});
    };
    // The cells arrive before the component is created, so they are there whenever it reads them.
    Receive(CmdRspMapInfo{.mapsoucenode_list = {at(11, 12, mine->ID), at(21, 22, ruin->ID)}, .client_push = 1});
    const auto heights =
        Template("Heights", "<Node><StarAndSourcePos/></Node>").Instantiate()->GetComponent<StarAndSourcePos>();
    EXPECT_FLOAT_EQ(heights->getY(11, 12), -90);
    EXPECT_FLOAT_EQ(heights->getY(21, 22), 10);
    // A hundredth off the resource finds nothing and gives 0: places are matched exactly, not by
    // nearness.
    EXPECT_FLOAT_EQ(heights->getY(11.01f, 12), 0);
    const Ptr<StarVO> body = layout->starList.Find([](const auto& s) { return s->type == 2; });
    // A body's height follows its size: a radius of 100 would stand at 20.
    EXPECT_FLOAT_EQ(heights->getY(body->x, body->z), body->radius - 80);
    EXPECT_FLOAT_EQ(heights->getY(0, 0), 0) << "a body at the centre has no height";
}

TEST_F(StarAndSourcePosTest, AnExplorableBodySkipsTheFirstAndTheExploredOnes) {
    // This has to come before the first cloud map message, which creates the record.
    EXPECT_FALSE(GalaxyUtil::getCanExploreStar(NodeProxy::K(), shown->index())) << "no system record";
    Receive(CmdRspCloudMap{.sys_list = {Share(MapSysInfo{.inst = shown->index()})}, .k = NodeProxy::K()});
    ASSERT_TRUE(InfluenceService::GetInstance()->GetMapSysInfo(shown->index()));
    const Ptr<StarVO> found = GalaxyUtil::getCanExploreStar(NodeProxy::K(), shown->index());
    ASSERT_TRUE(found);
    // Index 0 is never offered, even though nothing is marked as explored yet.
    EXPECT_GT(found->index, 0);
    EXPECT_NE(found->type, 3);
    EXPECT_NE(found->type, 4);
    // With its bit set, the next one comes.
    Receive(
        CmdRspCloudMap{.sys_list = {Share(MapSysInfo{.inst = shown->index(), .explore_id = 1 << (found->index + 1)})},
                       .k = NodeProxy::K()});
    const Ptr<StarVO> next = GalaxyUtil::getCanExploreStar(NodeProxy::K(), shown->index());
    ASSERT_TRUE(next);
    // Bodies are offered in rising index order, so marking one leads onward. The layout needs at
    // least two that qualify.
    EXPECT_GT(next->index, found->index);
}

} // namespace
} // namespace zen
