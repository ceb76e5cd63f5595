/*
 * Tests the star-cloud scene as a player meets it: points built in turn, selection by tap, the
 * opening camera move, dragging and gliding, and the marks and banners that server messages put on
 * a galaxy. The fixture logs in with a station in a free galaxy, picks the server and loads the
 * scene, in that order. The scene then runs on game time, so the tests wait between an action and
 * its check. Touches are not taken until the opening move is over, about 2.5 s later, and tests
 * that use the finger or move the camera wait for that first. The view-mode test needs no scene
 * and works on events and stored preferences alone.
 */
#include "alliance/model/UnionLegionService.h"
#include "engine/assets/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "map/scene/TileManager.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointGlobalView.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/StarCloudCamControl.h"
#include "starcloud/scene/StarCloudObjectScale.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/views/PvpGalaxyPointView.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The real star-cloud scene for a player whose station stands in the first free galaxy of server 1.
class StarCloudSceneTest : public ViewTest {
protected:
    // k is only the server shown. The station stays on server 1, so home is valid even when the
    // shown server has no layout.
    void Open(int k = 1) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        home = FirstFree(NodeProxy::getProxyByK(1));
        player->home_user_data->base_info->position = New<Position>(Position{.k = 1, .s = home->index()});
        LogIn(player);
        // The points are built for the server chosen here, so the choice must come before the
        // scene loads.
        NodeProxy::SetK(k);
        Scene::Load("StarCloudScene");
        Pass(0.5);
    }

    static Ptr<StarNode> FirstFree(const Ptr<NodeProxy>& layout) {
        // Free means that both ids are 0. Expected counts its own galaxies by the same rule, and
        // the two must stay in step.
        return layout->nodes().Find([](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
    }
    static Ref<GalaxyManager> Manager() { return Scene::Find("World")->GetComponent<GalaxyManager>(); }
    static Ref<GalaxyPoint> Point(const std::string& name) {
        // Looks the node up by name; the galaxy must have a point, though its view may not be
        // built yet.
        const Ref<Node> node = Manager()->dic().at(name);
        return node->GetComponent<GalaxyPoint>();
    }
    /// Galaxies with a point of their own, and the galaxies of the PvP zones.
    static int Expected() {
        const Ptr<NodeProxy> layout = NodeProxy::getProxyByK(1);
        // Nodes with a pvpID are left out here and come in through pvpEntries, so none is counted
        // twice.
        const int own =
            layout->nodes().CountIf([](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
        return own + layout->pvpEntries().Count();
    }

    /// Where the home galaxy's hex lies on the grid.
    Vec3 HomeHex() const { return TileManager::OfWorld()->getHexVOByOffsetCoord(home->name())->position; }

    Ptr<StarNode> home;
};

TEST_F(StarCloudSceneTest, EveryGalaxyGetsAPointAndTheHomeGalaxyIsBuiltFirst) {
    Open();
    const Ref<GalaxyManager> manager = Manager();
    ASSERT_EQ(int(manager->dic().size()), Expected());
    const Ref<GalaxyPoint> own = Point(home->name());
    // Order number 0 puts the home galaxy at the head of the queue, so its view can be relied on
    // right after Open.
    EXPECT_EQ(own->dex, 0);
    ASSERT_TRUE(own->viewInited());
    EXPECT_TRUE(own->View()->Find("Panel_Scale/Image_Home")->ActiveSelf());
    EXPECT_EQ(own->View()->Find("Panel_Scale/Text_Name")->GetComponent<TText>()->Text(), home->sysNick());
    EXPECT_EQ(manager->dic().at(home->name())->Position(), HomeHex()) << "on its hex of the grid";
    // Far points wait their turn: three frames an order number.
    int unbuilt = 0;
    for (const auto& [name, node] : manager->dic()) {
        const Ref<GalaxyPoint> point = node->GetComponent<GalaxyPoint>();
        if (point->viewInited()) continue;
        ++unbuilt;
        // At three frames a number, point 5 is due after 15 frames, within the half second that
        // Open runs. A point still unbuilt must therefore have a higher number.
        EXPECT_GT(point->dex, 5);
    }
    // If no point were waiting, the loop above would have checked nothing.
    EXPECT_GT(unbuilt, 0);

    // A layout change rebuilds; the order numbers go on from the first build.
    const int next = manager->dex1();
    NodeProxy::getProxyByK(1)->onChangeHandler();
    Frame();
    EXPECT_EQ(int(manager->dic().size()), Expected());
    // Expected less the PvP entries is the number of galaxies with a point of their own. The
    // counter must grow by at least that many, which shows that it was not set back to 0.
    EXPECT_GE(manager->dex1(), next + Expected() - NodeProxy::getProxyByK(1)->pvpEntries().Count());
}

TEST_F(StarCloudSceneTest, AFirstTapSelectsTheGalaxyAndOnlyItShowsTheFrame) {
    Open();
    const Ref<GalaxyPoint> own = Point(home->name());
    // Calls the handler directly, so the selection works although the opening move still keeps
    // touches off.
    own->onClick();
    Pass(0.1);
    EXPECT_EQ(StarCloudSession::instance()->sysName(), home->sysName);
    EXPECT_TRUE(own->View()->Find("Panel_Scale/Image_Selected")->ActiveSelf());
    const Ptr<StarNode> other = home->neighbors.First();
    Point(other->name())->onClick(); // not built yet: it builds and taps again
    // Longer than the first wait, because the view has to be built before the repeated tap can
    // select.
    Pass(0.3);
    EXPECT_EQ(StarCloudSession::instance()->sysName(), other->sysName);
    EXPECT_FALSE(own->View()->Find("Panel_Scale/Image_Selected")->ActiveSelf());
}

TEST_F(StarCloudSceneTest, ADragPansTheCameraWithTheGroundUnderTheFinger) {
    Open();
    // Lets the opening move finish; until then the drag would not be taken and the camera would
    // still be moving by itself.
    Pass(3);
    Shot("star-cloud");
    const Ref<Node> camera = Camera::Main()->GetNode();
    const Vec3 before = camera->Position();
    Drag({640, 500}, {640, 300}); // down the screen (y counts up)
    Pass(0.2);
    const Vec3 after = camera->Position();
    // The pan keeps the camera's height, so a drag with one finger does not zoom.
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_GT(after.z, before.z + 5); // the ground follows the finger, so the camera goes on
    EXPECT_TRUE(StarCloudSession::instance()->sysName().empty()); // a drag is no tap
    Shot("star-cloud-panned");
}

TEST_F(StarCloudSceneTest, TheOpeningCentresOnTheHomeGalaxyAndOnlyThenTakesTheFinger) {
    Open();
    const Ref<MouseManager> touch = Scene::Find("World")->GetComponent<MouseManager>();
    // Half a second in, the opening move is still running and touches are off, so that a finger
    // cannot disturb it.
    EXPECT_FALSE(touch->Enabled());
    Pass(2.5);
    EXPECT_TRUE(touch->Enabled());
    const Ref<Camera> camera = Camera::Main();
    // The middle of the viewport is turned into a screen point and cast onto the ground, which
    // gives the spot the camera looks at. There may be no such spot, hence the assertion before it
    // is used.
    const std::optional<Vec3> centre =
        MouseManager::GroundPoint(*camera, Vec2(camera->ViewportToScreenPoint({0.5f, 0.5f, 0})));
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, HomeHex().x, 0.1);
    EXPECT_NEAR(centre->z, HomeHex().z, 0.1);
    // It ends fully zoomed in.
    const Ref<ZoomControlerDis> zoom = Scene::Find("World")->GetComponent<ZoomControlerDis>();
    // The distance is measured along the line of sight to the ground, not as height. At the near
    // limit it equals nearDis, and progress is 0.
    EXPECT_NEAR(glm::distance(camera->GetNode()->Position(), *centre), zoom->nearDis(), 0.1);
    EXPECT_NEAR(zoom->progress(), 0, 1e-3);
}

TEST_F(StarCloudSceneTest, TheRepeatingMoveCentresUntilTheCameraIsZoomedIn) {
    Open();
    Pass(2.5);
    const Ref<StarCloudCamControl> control = Scene::Find("World")->GetComponent<StarCloudCamControl>();
    const Ref<ZoomControlerDis> zoom = Scene::Find("World")->GetComponent<ZoomControlerDis>();
    const Ptr<StarNode> other = home->neighbors.First();
    const Ref<Camera> camera = Camera::Main();
    // Backing off 80 units along the line of sight zooms out but keeps the same spot in the
    // middle, so any shift of the centre comes from the move under test.
    camera->GetNode()->SetPosition(camera->GetNode()->Position() - camera->GetNode()->Forward() * 80.f);
    ASSERT_GT(zoom->progress(), 0.5f);
    // Static, and set before the move starts: it sends the camera to this galaxy instead of the
    // player's own.
    StarCloudCamControl::targetNodeName = other->name();
    control->MoveCamToSelfGalaxyPoint();
    Pass(0.5);
    EXPECT_TRUE(control->IsRepeating()); // it began zoomed out
    Pass(1.5);
    EXPECT_FALSE(control->IsRepeating()); // the second step found it zoomed in, centred once more and ended
    const std::optional<Vec3> centre =
        MouseManager::GroundPoint(*camera, Vec2(camera->ViewportToScreenPoint({0.5f, 0.5f, 0})));
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, TileManager::OfWorld()->getHexVOByOffsetCoord(other->name())->position.x, 0.1);
    EXPECT_NEAR(zoom->progress(), 0, 1e-3);

    // The repetition is ended before a frame passes, so closing works even when the first step has
    // not yet had time to finish.
    control->MoveCamToSelfGalaxyPoint();
    control->CloseCoroutine();
    EXPECT_FALSE(control->IsRepeating());
}

TEST_F(StarCloudSceneTest, AQuickSwipeGlidesOnAndAPressStopsIt) {
    Open();
    Pass(2.5);
    const Ref<WorldMoveDamp> glide = Scene::Find("World")->GetComponent<WorldMoveDamp>();
    const Ref<Node> camera = Camera::Main()->GetNode();
    // The touch is fed frame by frame because the speed at release comes from movement over
    // several frames. Four steps of 60 pixels lead from 640 to 400, and the finger lifts at that
    // last place, so the release adds no jump.
    Input::FeedTouch(0, TouchPhase::Began, {640, 360});
    Frame();
    for (int step = 1; step <= 4; ++step) {
        Input::FeedTouch(0, TouchPhase::Moved, {640.f - 60.f * step, 360});
        Frame();
    }
    Input::FeedTouch(0, TouchPhase::Ended, {400, 360});
    Frame();
    // Dragging moves the camera while the finger is down; the glide takes over on release.
    ASSERT_TRUE(glide->Enabled());
    const Vec3 released = camera->Position();
    Pass(0.2);
    // The finger went left and pushed the ground left, so the camera travels right and its x
    // grows.
    EXPECT_GT(camera->Position().x, released.x); // on, the way the ground was pushed
    Input::FeedTouch(0, TouchPhase::Began, {640, 360});
    Frame();
    EXPECT_FALSE(glide->Enabled());
    // Lifts the finger so that no touch is left held down when the test ends.
    Input::FeedTouch(0, TouchPhase::Ended, {640, 360});
    Frame();
}

TEST_F(StarCloudSceneTest, TheSameSwipeMovesTheMapAsFarOnEveryScreenSize) {
    Open();
    Pass(2.5);
    const Ref<Node> camera = Camera::Main()->GetNode();
    const Vec3 start = camera->Position();
    // A swipe over the same part of the screen, from its middle, and the glide after it; measured in ground units.
    const auto travel = [&](Vec2 screen) {
        Screen::Set(int(screen.x), int(screen.y));
        // Every run starts from the same place, or the distances could not be compared.
        camera->SetPosition(start);
        Frame();
        // Scales the swipe to the screen: at 2560x1440 the factor is 2 and a step of 60 pixels
        // becomes 120; at 640x360 it is 0.5 and the step is 30.
        const Vec2 unit = screen / Vec2(1280, 720);
        Input::FeedTouch(0, TouchPhase::Began, Vec2(640, 360) * unit);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            Input::FeedTouch(0, TouchPhase::Moved, Vec2(640.f - 60.f * step, 360) * unit);
            Frame();
        }
        Input::FeedTouch(0, TouchPhase::Ended, Vec2(400, 360) * unit);
        Frame();
        // Long enough for the glide to run out, so that its whole length is measured.
        Pass(2);
        return glm::distance(camera->Position(), start);
    };
    const float design = travel({1280, 720});
    // With no movement at all the comparison below would hold for every size.
    EXPECT_GT(design, 0);
    for (const Vec2& screen : {Vec2(2560, 1440), Vec2(640, 360)}) {
        EXPECT_NEAR(travel(screen), design, design * 0.02f) << screen.x << "x" << screen.y;
    }
    // The screen size is global and has to be put back for the tests that follow.
    Screen::Set(1280, 720);
}

TEST_F(StarCloudSceneTest, NoServerShownMeansNoPoints) {
    Open(-1);
    // The station is still on server 1, but no server is shown, so there is nothing to build; the
    // lookup of the home point then gives null.
    EXPECT_TRUE(Manager()->dic().empty());
    EXPECT_FALSE(Manager()->getSelfGalaxyPoingObj());
}

TEST_F(StarCloudSceneTest, TheHomeLookupsFindThePointsOfTheHomeGalaxyAndItsNeighbours) {
    Open();
    EXPECT_EQ(Manager()->getSelfGalaxyPoingObj(), Manager()->dic().at(home->name()));
    const List<Ref<Node>> around = Manager()->getMyStarNeibours();
    // The neighbours come back in the order of the node's own list, one point for each, which lets
    // the first of both lists be compared.
    ASSERT_EQ(around.Count(), home->neighbors.Count());
    EXPECT_EQ(around.First(), Manager()->dic().at(home->neighbors.First()->name()));
}

TEST_F(StarCloudSceneTest, ClosingTheSceneClearsTheSelectionOnce) {
    Open();
    const Ref<StarCloudSession> session = StarCloudSession::instance();
    // Any text will do; it must differ from the empty string so that clearing it counts as a
    // change.
    session->SetsysName("x");
    int heard = 0;
    // Starts as neither "x" nor empty, so an empty result can only have been written by the
    // handler.
    std::string last = "-";
    session->onSelectSysChange.Add([&] {
        ++heard;
        // Reads the session from inside its own closing: the name must already be cleared when the
        // handlers are called.
        last = session->sysName();
    });
    session->GetNode()->Destroy();
    Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(last, "");
    EXPECT_FALSE(StarCloudSession::instance());
}

TEST_F(StarCloudSceneTest, TheFirstRunPointsOutTheHomeGalaxyAndItsLabelTakesTaps) {
    Open();
    const Ref<Node> hint = Point(home->name())->View()->Find("Panel_Scale/Image_Home/Panel");
    EXPECT_TRUE(hint->ActiveSelf());
    // Stored as soon as the hint is shown, not when the player reacts to it.
    EXPECT_EQ(Preferences::GetInt(GalaxyPointGlobalView::kHintShownPreference), 1);
    // The tap below goes through real touch input, which is off until the opening move has ended.
    Pass(3);
    Shot("star-cloud-first-run");
    Tap(Point(home->name())->View());
    Pass(0.1);
    EXPECT_EQ(StarCloudSession::instance()->sysName(), home->sysName) << "a tap on the label selects its galaxy";

    // Loads the scene again with the preferences kept, as on a later visit.
    Scene::Load("StarCloudScene");
    Pass(0.5);
    EXPECT_FALSE(Point(home->name())->View()->Find("Panel_Scale/Image_Home/Panel")->ActiveSelf()) << "once only";
}

TEST_F(StarCloudSceneTest, AGalaxysGlintsFadeAsTheCameraDrawsAway) {
    // Used without a node: the factor follows from the two fields and the progress alone.
    StarCloudObjectScale scale;
    scale.m_IsZoom = true;
    scale.m_Scale = 2;
    const struct {
        bool zoom;
        float progress, factor;
    } cases[] = {{true, 0.05f, 0.2f}, {true, 0.5f, 1}, {true, 1, 2}, {false, 0.05f, 1.9f}, {false, 0.95f, 0.2f}};
    for (const auto& c : cases) {
        scale.m_IsZoom = c.zoom;
        EXPECT_FLOAT_EQ(scale.Factor(c.progress), c.factor) << c.progress;
    }

    Open();
    const Ref<Node> glints = Point(home->name())->GetNode()->Find("Glints");
    const auto particles = glints->Find("Effect")->GetComponent<Particles>();
    const auto zoom = Scene::Find("World")->GetComponent<ZoomControlerDis>();
    Pass(3);
    const float near = particles->Scale();
    // The component in the scene must follow the same formula at the camera's actual progress.
    EXPECT_FLOAT_EQ(near, glints->GetComponent<StarCloudObjectScale>()->Factor(zoom->progress()));
    Camera::Main()->GetNode()->SetPosition(Vec3(0, 190, -140)); // all the way out
    Pass(0.1);
    EXPECT_LT(particles->Scale(), near);
}

using GalaxyPointSessionTest = GameTest;

TEST_F(GalaxyPointSessionTest, TheViewModeIsKeptAndOnlyAChangeIsStored) {
    const Ptr<GalaxyPointSession> session = GalaxyPointSession::GetInstance();
    EXPECT_EQ(session->CurrentView(), 0);
    // Setting the mode that already holds writes nothing, so the key stays absent and the default
    // of 0 remains in force.
    session->SetCurrentView(0);
    EXPECT_FALSE(Preferences::HasKey(GalaxyPointSession::kViewPreference));
    // Empties the list of events, so that the checks below see only what their own calls raise.
    TakeEvents();
    session->SetOpenWarView(2); // only 1 opens
    EXPECT_TRUE(TakeEvents().empty());
    session->SetOpenResourceView(1);
    // The event of the view itself comes before the general one for a change of mode; listeners
    // may depend on that order.
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("OPEN_RESOURCE_VIEW", "ON_VIEW_CHANGE"));
    EXPECT_EQ(Preferences::GetInt(GalaxyPointSession::kViewPreference), 2);
    // Closing the panel raises its own event and no view change.
    session->SetClosePanel(1);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("CLOSE_GALAXY_POINT_DETAIL_PANEL"));
}

} // namespace
} // namespace zen

namespace zen {
namespace {

// Adds nothing of its own; it groups the tests of marks and banners and keeps the scene fixture's
// helpers.
class GalaxyPointMarksTest : public StarCloudSceneTest {};

TEST_F(GalaxyPointMarksTest, AFightMarkWaitsABeatAndAScoutRevealsTheName) {
    Open();
    const Ref<GalaxyPoint> own = Point(home->name());
    const Ref<Node> fight = own->GetNode()->Find("FightTarget");
    Receive(
        CmdRspCloudMap{.flag = 0, .sys_list = {Share(MapSysInfo{.inst = home->index(), .fight_area_num = 1})}, .k = 1});
    Pass(0.05);
    // After 0.05 s the change is still being held back; after 0.25 s in total it has been applied.
    EXPECT_FALSE(fight->ActiveSelf()); // bursts of changes give one update
    Pass(0.2);
    EXPECT_TRUE(fight->ActiveSelf());
    EXPECT_FALSE(own->GetNode()->Find("LegionTarget")->ActiveSelf());

    // A scout of the galaxy clears the choice and spells the name out anew.
    StarCloudSession::instance()->SetsysName(home->sysName);
    Receive(CmdRspScout{.type = 0, .id = home->index()});
    Pass(0.1);
    EXPECT_TRUE(StarCloudSession::instance()->sysName().empty());
    EXPECT_TRUE(own->GetNode()->Find("Eff_ScoutNebula_large")->ActiveSelf());
    const Ref<TText> name = own->View()->Find("Panel_Scale/Text_Name")->GetComponent<TText>();
    // While it is being spelled out, the label differs from the full name; three seconds later the
    // name is complete again and the effect is gone.
    EXPECT_NE(name->Text(), home->sysNick());
    Pass(3);
    EXPECT_EQ(name->Text(), home->sysNick());
    EXPECT_FALSE(own->GetNode()->Find("Eff_ScoutNebula_large")->ActiveSelf());
}

TEST_F(GalaxyPointMarksTest, ThePendingTaskGalaxyIsDrawnAtDoubleSize) {
    // Open is not used because the pending task has to be in the player's data before login.
    const Ptr<CmdRspLogin> player = NewPlayer();
    home = FirstFree(NodeProxy::getProxyByK(1));
    player->home_user_data->base_info->position = New<Position>(Position{.k = 1, .s = home->index()});
    // The task names its galaxy by column and row, not by index; both must match the home galaxy.
    player->home_user_data->instance_monster = Share(DBInstance{.col = home->col, .row = home->row});
    LogIn(player);
    NodeProxy::SetK(1);
    Scene::Load("StarCloudScene");
    Pass(0.5);
    const Ref<GalaxyPoint> own = Point(home->name());
    EXPECT_TRUE(own->isPendingTaskGalaxy());
    EXPECT_FALSE(own->isDoneTaskGalaxy());
    EXPECT_FLOAT_EQ(own->GetNode()->Find("sys")->LocalScale().x, 2.f);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST_F(GalaxyPointMarksTest, AnOccupiedGalaxyFliesItsOccupiersBannerInItsColour) {
    Open();
    const Ref<GalaxyPoint> own = Point(home->name());
    const Ref<PvpGalaxyPointView> banner =
        own->View()->Find("Panel_Scale/PvpPanle")->GetComponent<PvpGalaxyPointView>();
    // Built by one alliance, held by another: the holder flies its banner, in red as it is not the player's.
    Receive(
        CmdRspCloudMap{.flag = 0,
                       .sys_list = {Share(MapSysInfo{.inst = home->index(), .build_union = 10001, .union_id = 10002})},
                       .k = 1});
    Pass(0.2);
    EXPECT_EQ(banner->unionID(), 10002);
    EXPECT_FALSE(banner->IsCountry());
    // Until the name is known the banner cannot show it. Forcing the request spares the test the
    // wait for the next batch.
    SimpleInfoManager::GetInstance()->ForceReqUnionSimpleInfo(); // summaries go out in batches
    const Ptr<CmdReqGetUnionSimpleInfo> asked = LastSent<CmdReqGetUnionSimpleInfo>();
    ASSERT_TRUE(asked);
    // The reply carries the number of the request, which ties it to the question asked.
    CmdRspGetUnionSimpleInfo reply{.trans_id = asked->trans_id};
    reply.union_simple_info_list.Add(Share(UnionSimpleInfo{.union_id = 10002, .union_nick = "VX"}));
    Server().Reply(reply);
    Pass(0.2);
    const Ref<Node> root = own->View()->Find("Panel_Scale/PvpPanle/root");
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->Find("nameBg/iconRoot/name")->GetComponent<TText>()->Text(), "VX");
    // The player is in no alliance here, so the holder counts as foreign and gets red.
    EXPECT_EQ(root->Find("nameBg/H-Line1")->GetComponent<Image>()->GetColor(), PvpGalaxyPointView::redColor);

    // Nobody built there: no banner.
    Receive(
        CmdRspCloudMap{.flag = 0, .sys_list = {Share(MapSysInfo{.inst = home->index(), .union_id = 10002})}, .k = 1});
    Pass(0.2);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(GalaxyPointMarksTest, ALegionTargetIsMarkedOnlyOnItsOwnServer) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    home = FirstFree(NodeProxy::getProxyByK(1));
    player->home_user_data->base_info->position = New<Position>(Position{.k = 1, .s = home->index()});
    // The legion lists the player as a member, and the player's own data names the same alliance,
    // 20001. Both are needed for the service to find the player's legion.
    const auto legion = Share(UnionGroupInfo{.inst_id = 4, .user_list = {kPlayerId}});
    player->union_data = Share(DBUnionData{.union_id = 20001,
                                           .user_list = {Share(DBUnionUser{.user_id = kPlayerId})},
                                           .union_group_info = Share(DBUnionGroupInfo{.union_group_list = {legion}})});
    player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
    LogIn(player);
    NodeProxy::SetK(1);
    Scene::Load("StarCloudScene");
    Pass(0.5);
    const Ref<Node> mark = Point(home->name())->GetNode()->Find("LegionTarget");
    const Ptr<UnionGroupInfo> own = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    ASSERT_TRUE(own);
    // The legion's target has this galaxy's number, on another server.
    for (const int k : {2, 1}) {
        own->pos_list = {Share(Position{.k = k, .s = home->index()})};
        // The target is written straight into the service's own legion object, which tells nobody.
        // The event has to be raised by hand for the point to look again.
        UnionLegionService::GetInstance()->DispatchEvent(UnionLegionService::ON_UNION_LEGION_CHANGE, own);
        // Leaves room for the short delay with which a point gathers its changes.
        Pass(0.3);
        EXPECT_EQ(mark->ActiveSelf(), k == 1) << k;
    }
}

} // namespace
} // namespace zen
