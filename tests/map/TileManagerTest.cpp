/*
 * Checks the hex grid under the star cloud and what is laid over it: the tiles beneath the camera,
 * the camera's limits and the lines between galaxies. The grid's sums are tested on a bare
 * TileManager. The other tests call World, which builds a scene round the component under test and
 * steps one frame; the shown server is set before that, because the grid takes its side from that
 * layout. A camera change takes effect with the next Frame.
 */
#include "map/scene/TileManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/scene/Template.h"
#include "map/hex/StarNode.h"
#include "map/scene/ConnectLines.h"
#include "map/scene/RefreshTileManager.h"
#include "map/scene/RestrainBoundary.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

/// A camera over a grid of hexes of radius 10, looking straight down.
class TileManagerTest : public GameTest {
protected:
    TileManagerTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
    }

    // The components text goes into the World node beside TileManager, so a component has the grid
    // on its own node. A second call just points world at a new scene; the old one has to be
    // destroyed first.
    Ref<Node> World(std::string_view components) {
        world = Template("Root", fmt::format(R"(<Node>
              <Node name="Cam" pos="0 100 0" rot="90 0 0"><Camera fieldOfView="40"/></Node>
              <Node name="ObjectPool"><ObjectPool prefabs="starcloud/Tile | starcloud/GalaxyConnectLine"/></Node>
              <Node name="World" tag="World"><TileManager cam="Cam" size="10 10"/>{}</Node>
            </Node>)",
                                             components))
                    .Instantiate();
        Frame();
        return world->Find("World");
    }
    Ref<TileManager> Grid() const { return world->Find("World")->GetComponent<TileManager>(); }
    Ref<Node> Cam() const { return world->Find("Cam"); }

    Ref<Node> world;
};

TEST(TileManagerFieldTest, AHexagonOfSevenHasThirtySevenHexesByColumnAndItsSizeFollowsTheHexSize) {
    const struct {
        int side;
        int hexes;
    } cases[] = {{7, 37}, {15, 169}, {61, 2791}};
    // With n rings round the middle, n being (side - 1) / 2, a hexagon holds 3n(n + 1) + 1 hexes:
    // side 7 has n = 3 and 37 hexes, side 15 has n = 7 and 169, side 61 has n = 30 and 2791.
    for (const auto& c : cases) {
        TileManager grid;
        grid.Build(c.side, c.side);
        EXPECT_EQ(grid.hexVOs.Count(), c.hexes) << c.side;
        EXPECT_EQ(int(grid.hexDic.size()), c.hexes) << "names are unique";
    }
    TileManager grid;
    grid.Build(7, 7);
    // The sizes match hexes of radius 0.5: seven columns span (6 * 1.5 + 2) * 0.5 = 5.5, and the
    // middle column is 7 * sqrt(3) * 0.5 = 6.062 high.
    EXPECT_FLOAT_EQ(grid.mapW(), 5.5f);
    EXPECT_NEAR(grid.mapH(), 6.062178f, 1e-5f);
    // Column -3 first, from the top of the column down; then the middle column, from its bottom up.
    EXPECT_EQ(grid.hexVOs[0]->hex, (Hex{-3, 0, 3}));
    EXPECT_EQ(grid.hexVOs[1]->hex, (Hex{-3, 1, 2}));
    // Columns -3, -2 and -1 hold 4, 5 and 6 hexes, so index 15 is the first of the middle column.
    // The three coordinates of a Hex add up to 0.
    EXPECT_EQ(grid.hexVOs[15]->hex, (Hex{0, 3, -3}));
    EXPECT_EQ(grid.getHexVOByOffsetCoord(0, 0)->hex, (Hex{0, 0, 0}));
    EXPECT_EQ(grid.getHexVOByOffsetCoord("3_-2"), grid.getHexVOByOffsetCoord(OffsetCoord{3, -2}));
    EXPECT_FALSE(grid.getHexVOByOffsetCoord(4, 0)) << "outside the field";
    // Text that is not a column_row name gives null, like a place outside the field, and does not
    // throw.
    EXPECT_FALSE(grid.getHexVOByOffsetCoord("nonsense"));
}

TEST_F(TileManagerTest, TheFieldFollowsTheShownLayoutAndIsEmptyWithoutOne) {
    World("");
    const auto layout = NodeProxy::getProxyByK(NodeProxy::K())->data();
    EXPECT_EQ(Grid()->qNum, layout->Q);
    // Every galaxy of the layout sits on its hex.
    for (const Ptr<StarNode>& node : layout->nodes) {
        const Ptr<HexVO> hex = Grid()->getHexVOByOffsetCoord(node->col, node->row);
        ASSERT_TRUE(hex) << node->name();
        // Hex centres here are about 17.3 apart, so a tolerance of 3 allows for rounded positions
        // but not for a neighbouring hex.
        EXPECT_NEAR(hex->position.x, node->x, 3) << node->name();
        EXPECT_NEAR(hex->position.z, node->z, 3) << node->name();
    }
    world->Destroy();
    // No layout belongs to -1 and the lookup gives null for it, so the grid must come up empty
    // instead of failing. The old scene is destroyed before the number changes under it.
    NodeProxy::SetK(-1);
    World("");
    EXPECT_TRUE(Grid()->hexVOs.Empty());
}

TEST_F(TileManagerTest, TilesShowOnlyWhenZoomedInAndOnlyUnderTheCamera) {
    const Ref<RefreshTileManager> tiles = World("<RefreshTileManager/>")->GetComponent<RefreshTileManager>();
    EXPECT_TRUE(tiles->visibleTiles().Empty()) << "at 40 degrees";
    const Ref<Camera> camera = Cam()->GetComponent<Camera>();
    // 11 degrees is the widest view that still shows tiles; 11.01 at the end of the test shows
    // none.
    camera->SetFieldOfView(11);
    Frame();
    const List<Ptr<HexVO>> shown = tiles->visibleTiles();
    ASSERT_FALSE(shown.Empty());
    EXPECT_TRUE(shown.Contains(Grid()->getHexVOByOffsetCoord(0, 0)));
    // From a height of 100, an angle of 11 degrees spans 2 * 100 * tan(5.5) or about 19 units,
    // little more than the height of one hex.
    EXPECT_LT(shown.Count(), 40) << "only the hexes under a narrow view";
    const Ref<Node> tile = tiles->getTile(0, 0);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->IsActive());
    EXPECT_EQ(tile->Position(), Grid()->getHexVOByOffsetCoord(0, 0)->position);

    Cam()->SetPosition({300, 100, 0});
    Frame();
    EXPECT_FALSE(tiles->visibleTiles().Contains(Grid()->getHexVOByOffsetCoord(0, 0)));
    EXPECT_FALSE(tiles->getTile(0, 0));
    // A tile may have stood on another hex before, so its position is checked against the hex it
    // is shown for now.
    for (const Ptr<HexVO>& hex : tiles->visibleTiles()) EXPECT_EQ(tiles->getTile(*hex)->Position(), hex->position);
    camera->SetFieldOfView(11.01f);
    Frame();
    EXPECT_TRUE(tiles->visibleTiles().Empty());
}

TEST_F(TileManagerTest, TheCameraStaysOverTheFieldAndOverTheArenaInThePvPView) {
    const Ref<RestrainBoundary> bounds = World("<RestrainBoundary/>")->GetComponent<RestrainBoundary>();
    const float half = (Grid()->mapW() - 20) / 2;
    // The bounds are the grid's width less 20 in all, and the camera may go half of that to either
    // side of the middle.
    EXPECT_FLOAT_EQ(bounds->mapW * 2, Grid()->mapW() * 2 - 40);
    Cam()->SetPosition({half + 500, 100, 0});
    Frame();
    EXPECT_NEAR(Cam()->Position().x, half, 1e-3f);
    EXPECT_FLOAT_EQ(Cam()->Position().y, 100) << "the height stays";

    Cam()->SetPosition({50, 100, 20});
    // The camera's place at the time of this call becomes the middle of the arena, so it has to be
    // moved there first. The limits below are then counted from 50 and 20, not from the middle of
    // the field.
    bounds->initForPvP();
    EXPECT_NEAR(bounds->mapW, (Grid()->mapW() - 20) / 6, 1e-3f);
    EXPECT_NEAR(bounds->mapH, (Grid()->mapH() - 20) / 9, 1e-3f);
    Cam()->SetPosition({50 + 400, 100, 20});
    Frame();
    EXPECT_NEAR(Cam()->Position().x, 50 + bounds->mapW / 2, 1e-2f);
    EXPECT_NEAR(Cam()->Position().z, 20, 1e-2f);
}

TEST_F(TileManagerTest, NeighboursAreJoinedOnceAndOnlyKnownEndsShow) {
    const Ptr<NodeProxy> layout = NodeProxy::getProxyByK(NodeProxy::K());
    // The own galaxy is chosen before the scene is built, so that the lines find it known when
    // they are made.
    Login()->UserPosition()->s = layout->nodes().First()->index();
    const Ref<ConnectLines> lines = World("<ConnectLines/>")->GetComponent<ConnectLines>();
    Pass(0.2);
    // The smaller index goes first, so that 3 to 8 and 8 to 3 fall together as one entry.
    std::set<std::pair<int, int>> pairs;
    for (const Ptr<StarNode>& node : layout->nodes())
        for (const Ptr<StarNode>& neighbour : node->neighbors)
            pairs.insert(std::minmax(node->index(), neighbour->index()));
    int zoneLines = 0;
    // Lines that start in a zone are counted apart, because the pairs above come from the
    // neighbour lists of the layout's own galaxies.
    for (const Ptr<ConnectLineVO>& line : lines->lines())
        zoneLines += layout->isPvPNode(line->a->index()) || layout->isInstanceNode(line->a->index()) ? 1 : 0;
    EXPECT_GE(lines->lines().Count() - zoneLines, int(pairs.size()) / 2) << "a pair listed from both sides is one line";
    // The upper limit catches doubled lines: pairs listed from both sides and drawn twice would
    // push the count beyond the number of pairs.
    EXPECT_LE(lines->lines().Count() - zoneLines, int(pairs.size()));
    // Lines appear one after another, so the wait grows with their number at 0.03 seconds a line:
    // 100 lines take 3 seconds, plus a little to spare.
    Pass(lines->lines().Count() * 0.03f + 0.1f);
    const int home = Login()->UserPosition()->s;
    int homeLines = 0;
    for (const Ptr<ConnectLineVO>& line : lines->lines()) {
        if (line->a->index() != home && line->b->index() != home) continue;
        ++homeLines;
        EXPECT_TRUE(line->lineObj->ActiveSelf()) << "the own galaxy is known";
        // Either end may be the own galaxy. Adding the two alphas finds one fully visible end
        // without asking which it is.
        EXPECT_GE(line->render->StartColor().a + line->render->EndColor().a, 1);
    }
    // Without this, the loop above would pass even if no line touched the own galaxy.
    EXPECT_GT(homeLines, 0);
}

} // namespace
} // namespace zen
