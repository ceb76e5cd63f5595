/*
 * Checks the galaxy map scene from the view limits that the session gives the zoom to the bodies
 * that the creator builds from a star node's rows. The fixture logs in and picks the player's star
 * cloud, then each test builds small node trees from templates and runs frames by hand. The shown
 * star node and the scene type are static, so a test sets them before it instantiates what reads
 * them. The fixture's destructor puts both back, or one test's galaxy would leak into the next.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarBelt.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

// The session finds its zoom, and the zoom its camera, by node name, so renaming a node here means
// changing the attribute that points to it.
constexpr const char* kWorld = R"(<Node name="Root">
  <Node name="Main Camera"><Camera fieldOfView="27"/></Node>
  <Node name="World" tag="World">
    <ZoomControler cam="Main Camera"/>
    <GalaxySession zoomControler="World"/>
  </Node>
</Node>)";

class GalaxySceneTest : public GameTest {
protected:
    GalaxySceneTest() {
        LogIn();
        // The cloud is looked up by K, so K has to be set first.
        NodeProxy::SetK(Login()->BaseK());
        cloud = NodeProxy::getProxyByK(NodeProxy::K());
    }
    ~GalaxySceneTest() override {
        GalaxyCreator::SetcurrentStarNode(nullptr);
        GalaxySession::SetGalaxySceneType(-1);
    }

    Ptr<NodeProxy> cloud;
};

/// Counts its redraws.
class CountingObject : public GalaxyObjectBase {
public:
    void refreshView() override {
        GalaxyObjectBase::refreshView();
        ++redraws;
    }
    int redraws = 0;
};

TEST_F(GalaxySceneTest, TheSessionSetsTheLimitsOfEachViewAndAlwaysTells) {
    const Ptr<StarNode> plain =
        cloud->nodes().Find([&](const Ptr<StarNode>& n) { return !cloud->isPvPNode(n->index()); });
    const int ring2 = cloud->GetPvpNodesByRing(2)[0]->index();
    // The limits are checked straight after the tree is instantiated, with no frame in between, so
    // the node must be chosen before that.
    GalaxyCreator::SetcurrentStarNode(plain);
    const Ref<Node> root = Template("World", kWorld).Instantiate();
    const auto session = GalaxySession::GetInstance();
    const auto zoom = root->Find("World")->GetComponent<ZoomControler>();
    ASSERT_TRUE(session);
    EXPECT_FLOAT_EQ(zoom->min, 12);
    EXPECT_FLOAT_EQ(zoom->max, 27);

    int told = 0;
    session->onZoonChange.Add([&] { ++told; });
    session->SetisNear(true);
    EXPECT_FLOAT_EQ(zoom->min, GalaxySession::isPC() ? 2 : 12);
    EXPECT_FLOAT_EQ(zoom->max, 27);
    // Setting the same value again still notifies: two calls with true give a count of 2, not 1.
    session->SetisNear(true);
    EXPECT_EQ(told, 2);

    // Changing the node alone is not what the test relies on; the next SetisNear call works out
    // the limits for it, here 15 to 20 for a node of ring 2.
    GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(ring2));
    session->SetisNear(false);
    EXPECT_FLOAT_EQ(zoom->min, 15);
    EXPECT_FLOAT_EQ(zoom->max, 20);
    EXPECT_EQ(told, 3);

    root->Destroy();
    Frame();
    EXPECT_FALSE(GalaxySession::HasInstance());
}

TEST_F(GalaxySceneTest, TheSceneTypeSettlesOn3DAtItsFirstRead) {
    // -1 stands for a type not chosen yet. Reading it gives 0, while a type set explicitly, such
    // as 1, is kept.
    GalaxySession::SetGalaxySceneType(-1);
    EXPECT_EQ(GalaxySession::GalaxySceneType(), 0);
    EXPECT_FALSE(GalaxySession::isMiniGalaxyScene());
    GalaxySession::SetGalaxySceneType(1);
    EXPECT_TRUE(GalaxySession::isMiniGalaxyScene());
}

TEST_F(GalaxySceneTest, AMapObjectRedrawsOnceAFrameAndAtOnceWhenItComesBack) {
    // The template names a component that exists only in this test, so it must be registered
    // before the template is instantiated.
    RegisterComponents<CountingObject>();
    const Ref<Node> node = Template("Cell", "<Node><CountingObject/></Node>").Instantiate();
    const auto object = node->GetComponent<CountingObject>();
    Frame();
    EXPECT_EQ(object->redraws, 1); // its start
    object->Setdata(New<GalaxyMapInfoVO>());
    // Two changes of data before one frame cost a single redraw, taking the count from 1 to 2. The
    // frame after that brings no new data and adds none.
    object->Setdata(New<GalaxyMapInfoVO>());
    Frame();
    EXPECT_EQ(object->redraws, 2);
    Frame();
    EXPECT_EQ(object->redraws, 2);
    // No frame runs between switching the node back on and the check, so the third redraw has to
    // come from the activation itself.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(object->redraws, 3);
}

TEST_F(GalaxySceneTest, TheCreatorBuildsABodyForEachStarButNotInTheInnerRings) {
    const Ptr<StarNode> plain =
        cloud->nodes().Find([&](const Ptr<StarNode>& n) { return !cloud->isPvPNode(n->index()); });
    GalaxyCreator::SetcurrentStarNode(plain);
    EXPECT_EQ(GalaxyCreator::currentGalaxyName(), plain->sysName);
    const Ref<Node> world = Template("World", "<Node><GalaxyCreator/></Node>").Instantiate();
    Frame();
    const auto creator = world->GetComponent<GalaxyCreator>();
    // Rows of type 0 are left out and the others keep their order, which lets one index serve both
    // the rows and the built objects below.
    const List<Ptr<StarVO>> rows = plain->galaxyVO()->starList.Where([](const auto& s) { return s->type != 0; });
    EXPECT_EQ(creator->stars, rows);
    // Belts have a template of their own.
    ASSERT_EQ(creator->starObjects.Count(), rows.Count());
    const int belt = rows.FindIndex([](const auto& s) { return s->type == 3; });
    ASSERT_GE(belt, 0);
    EXPECT_TRUE(creator->starObjects[belt]->GetComponent<GalaxyObjectStarBelt>());
    const auto body = creator->starObjects[0]->GetComponent<GalaxyObjectStar>();
    EXPECT_EQ(body->star(), rows[0]);
    // A row gives only x and z; the height is the same constant for a star's body whatever its row
    // says.
    EXPECT_EQ(creator->starObjects[0]->LocalPosition(), Vec3(rows[0]->x, GalaxyObjectStar::kStarPlane, rows[0]->z));
    world->Destroy();

    // In ring 1 the creator still lists the stars but builds no objects for them, so an empty
    // starObjects does not mean an empty galaxy.
    const Ptr<StarNode> inner = cloud->getNodeOrPVPNode(cloud->GetPvpNodesByRing(1)[0]->index());
    GalaxyCreator::SetcurrentStarNode(inner);
    const Ref<Node> gate = Template("World", "<Node><GalaxyCreator/></Node>").Instantiate();
    Frame();
    EXPECT_FALSE(gate->GetComponent<GalaxyCreator>()->stars.Empty());
    EXPECT_TRUE(gate->GetComponent<GalaxyCreator>()->starObjects.Empty());
}

TEST_F(GalaxySceneTest, WithoutAShownGalaxyTheCreatorTakesThePlayers) {
    GalaxyCreator::SetcurrentStarNode(nullptr);
    // With no node shown, the creator falls back on the s of the player's position. The name is
    // still empty before the creator exists, and the node is set once its first frame has run.
    Login()->UserPosition()->s = cloud->nodes()[4]->index();
    EXPECT_EQ(GalaxyCreator::currentGalaxyName(), "");
    const Ref<Node> world = Template("World", "<Node><GalaxyCreator/></Node>").Instantiate();
    Frame();
    ASSERT_TRUE(GalaxyCreator::currentStarNode());
    EXPECT_EQ(GalaxyCreator::S(), Login()->UserPosition()->s);
    EXPECT_TRUE(world->GetComponent<GalaxyCreator>()->starObjects.Empty());
}

TEST_F(GalaxySceneTest, APinchStepStaysWithinTheLimits) {
    const Ref<Node> root = Template("World", kWorld).Instantiate();
    const auto zoom = root->Find("World")->GetComponent<ZoomControler>();
    zoom->OnZoom(100);
    EXPECT_FLOAT_EQ(zoom->cam->FieldOfView(), 27);
    EXPECT_FLOAT_EQ(zoom->progress(), 1);
    // Negative steps narrow the field of view: -4 takes it from 27 to 25, half a degree for each
    // unit. Had the earlier step of 100 not been cut off at 27, this one would start from a wider
    // view.
    zoom->OnZoom(-4);
    EXPECT_FLOAT_EQ(zoom->cam->FieldOfView(), 25);
    zoom->enable = false;
    // A step this large would reach the lower limit if it counted, so an unchanged 25 shows that a
    // disabled zoom ignores it.
    zoom->OnZoom(-100);
    EXPECT_FLOAT_EQ(zoom->cam->FieldOfView(), 25);
}

} // namespace
} // namespace zen
