/*
 * These tests drive the galaxy view by fed touches, keys and commands, and read back the camera,
 * the taps received and the scene asked for next. GalaxyCameraTest builds a small scene from
 * kScene, where a session holds the near or far state that zooming, dragging, the boundary and the
 * labels depend on. GalaxyNavigationTest loads the real scene for a chosen galaxy and sends
 * places, fleets and arrow clicks through it. Both need a login first, and both clear static state
 * when they end. Time moves on through Frame and Pass, so a check placed before either one sees
 * just what the call itself did.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/TextHolder.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "galaxy/camera/CamControl.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/FadeWhenZoom.h"
#include "galaxy/scene/GalaxyArrow.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "galaxy/scene/MouseManagerForGalaxy.h"
#include "galaxy/scene/SwitchUIWhenZoom.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "startup/scene/ThroughLoading.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// Counts the taps it gets.
class TappedObject : public GalaxyObjectBase {
public:
    void onClick() override { ++taps; }
    int taps = 0;
};

// Being a star by type, this counter lets the tests tell which kind of object the search
// preferred.
class TappedStar : public GalaxyObjectStar {
public:
    void onClick() override { ++taps; }
    int taps = 0;
};

// WorldMoveDamp starts switched off, so the camera drifts only after a release or a test turns it
// on. The session and the zoom share the World node, which is why the session names World as its
// zoomControler.
constexpr const char* kScene = R"(<Node name="Root">
  <Node name="Main Camera" tag="MainCamera" pos="0 1500 -1600" rot="45 0 0">
    <Camera fieldOfView="27" near="5" far="8000"/>
    <CamControler/>
  </Node>
  <Node name="World" tag="World">
    <ZoomControler cam="Main Camera"/>
    <GalaxySession zoomControler="World"/>
    <WorldMoveDamp cam="Main Camera" enabled="false"/>
    <RestrainBoundaryForGalaxy/>
    <MouseManagerForGalaxy/>
  </Node>
</Node>)";

class GalaxyCameraTest : public GameTest {
protected:
    // The two tap counters must be registered before a template names them, and the session is
    // fetched after the scene that contains it exists. The last frame lets the components run once
    // before a test begins.
    GalaxyCameraTest() {
        RegisterComponents<TappedObject, TappedStar>();
        LogIn();
        root = Template("Galaxy", kScene).Instantiate();
        camera = root->Find("Main Camera")->GetComponent<Camera>();
        controler = camera->GetNode()->GetComponent<CamControler>();
        session = GalaxySession::GetInstance();
        zoom = root->Find("World")->GetComponent<ZoomControler>();
        damp = root->Find("World")->GetComponent<WorldMoveDamp>();
        mouse = root->Find("World")->GetComponent<MouseManagerForGalaxy>();
        Frame();
    }
    // Fed input is static, so a finger or key left down would otherwise reach the next test.
    ~GalaxyCameraTest() override { Input::Reset(); }

    Vec3 CameraAt() const { return camera->GetNode()->Position(); }
    Vec2 ScreenOf(const Vec3& point) const { return Vec2(camera->WorldToScreenPoint(point)); }

    /// A body whose collider, on a child tagged as a map object, lies on the pointer's ray at that distance.
    template <class T>
    Ref<T> Body(const std::string& name, Vec2 screen, float distance) {
        // The element's name comes from the type itself, so any component used here must be
        // registered under that name.
        const Ref<Node> node = Template(name, "<Node><" + std::string(TypeOf<T>().Name()) + R"(/>
          <Node name="Hit" tag="GalaxyObject"><GalaxyObject/><SphereCollider radius="10"/></Node></Node>)")
                                   .Instantiate(root);
        // Bodies placed for the same pixel line up on one ray, so the distance alone decides which
        // is hit first.
        node->SetPosition(camera->ScreenPointToRay(screen).At(distance));
        return node->GetComponent<T>();
    }
    // Each phase gets a frame of its own, so the managers see began, moved and ended one after
    // another.
    void Touch(TouchPhase phase, Vec2 point) {
        Input::FeedTouch(0, phase, point);
        Frame();
    }
    void Drag(Vec2 from, Vec2 by, int steps) {
        Touch(TouchPhase::Began, from);
        // The last move already reaches the end point, so the release adds no movement. With {0,
        // 60} and 6 steps the finger advances 10 pixels a frame.
        for (int i = 1; i <= steps; ++i) Touch(TouchPhase::Moved, from + by * (float(i) / float(steps)));
        Touch(TouchPhase::Ended, from + by);
    }

    Ref<Node> root;
    Ref<Camera> camera;
    Ref<CamControler> controler;
    Ref<GalaxySession> session;
    Ref<ZoomControler> zoom;
    Ref<WorldMoveDamp> damp;
    Ref<MouseManagerForGalaxy> mouse;
};

TEST_F(GalaxyCameraTest, TheCameraStartsLookingAtTheCentreOfTheStarPlane) {
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    // The plane hit is dereferenced, so the view's centre ray must meet the star plane.
    const Vec3 centre = ray.At(*ray.HitPlane({0, CamControler::kStarPlane, 0}, kUp));
    EXPECT_NEAR(centre.x, 0, 0.01);
    EXPECT_NEAR(centre.z, 0, 0.01);
    EXPECT_FLOAT_EQ(CameraAt().y, 1500);
    EXPECT_EQ(controler->orgPos, CameraAt());
}

TEST_F(GalaxyCameraTest, AZoomOutReturnsToTheFarPoseRememberedBeforeTheFirstZoomIn) {
    // With nothing remembered, the first pose and the far limit.
    camera->SetFieldOfView(20);
    // No zoom in came before, so the view of 20 set above is not kept and the far limit is used.
    controler->zoomOut();
    EXPECT_TRUE(controler->zooming());
    EXPECT_FALSE(zoom->enable);
    Pass(0.6);
    EXPECT_FALSE(controler->zooming());
    EXPECT_TRUE(zoom->enable);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), session->fovMinFar);
    EXPECT_EQ(CameraAt(), controler->orgPos);

    // This view of 25 is what the first zoom in has to remember, and the last zoom out below must
    // bring it back in place of the far limit.
    camera->SetFieldOfView(25);
    controler->zoomIn({100, 0, 50});
    EXPECT_TRUE(session->isNear());
    Pass(0.6);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), session->fovMaxNear);
    EXPECT_NEAR(glm::distance(CameraAt(), Vec3(100, 0, 50)), 0.2f * glm::length(controler->orgPos), 1);
    // A second zoom in while already near must leave the remembered pose alone, or the zoom out
    // would return to the first near place.
    controler->zoomIn({-300, 0, 0});
    Pass(0.6);
    EXPECT_NEAR(glm::distance(CameraAt(), Vec3(-300, 0, 0)), 0.2f * glm::length(controler->orgPos), 1);
    controler->zoomOut();
    EXPECT_FALSE(session->isNear());
    Pass(0.6);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 25);
    EXPECT_NEAR(glm::distance(CameraAt(), controler->orgPos), 0, 0.01);
}

TEST_F(GalaxyCameraTest, AGlideTakesItsDistanceOverTwentyFiveWithinLimits) {
    struct Case {
        float distance;
        float seconds;
    };
    // By distance over 25, 2.5 gives 0.1 and is raised to 0.12, 5 gives 0.2, 12.5 gives 0.5, and
    // 100 would give 4 and is cut to 0.5. Each glide is checked 0.05 seconds before and after its
    // time.
    for (const Case c : {Case{2.5f, 0.12f}, Case{5, 0.2f}, Case{12.5f, 0.5f}, Case{100, 0.5f}}) {
        const Vec3 start = CameraAt();
        const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
        // moveTo brings its target to the centre of the view, so a target measured from the
        // present centre at height 0 shifts the camera by exactly the case's distance.
        const Vec3 centre = ray.At(*ray.HitPlane({0, 0, 0}, kUp));
        bool arrived = false;
        // The callback writes to a local of this turn of the loop, so the glide has to finish
        // before the turn ends.
        controler->moveTo(centre + Vec3(c.distance, 0, 0), {controler.Get(), [&] { arrived = true; }});
        Pass(c.seconds - 0.05);
        EXPECT_FALSE(arrived) << c.distance;
        Pass(0.1);
        EXPECT_TRUE(arrived) << c.distance;
        EXPECT_NEAR(CameraAt().x - start.x, c.distance, 0.01);
        EXPECT_FLOAT_EQ(CameraAt().y, start.y);
    }
}

TEST_F(GalaxyCameraTest, AFlingSlowsByAFifthAStepUntilItStops) {
    damp->SetEnabled(true);
    // Steps of 10, 8, 6.4 and so on add up to 50 if they go on for good. Stopping at a small speed
    // leaves a little of that out, hence a distance between 49 and 50.
    damp->spd = {10, 0, 0};
    const float start = CameraAt().x;
    int steps = 0;
    while (damp->Enabled() && steps < 100) {
        const float before = CameraAt().x;
        Frame();
        // A frame in which the camera stands still is not counted as a step.
        if (CameraAt().x != before) ++steps;
    }
    EXPECT_FALSE(damp->Enabled());
    EXPECT_EQ(damp->spd, Vec3(0));
    EXPECT_NEAR(CameraAt().x - start, 49.5, 0.5);
}

TEST_F(GalaxyCameraTest, TheBoundaryHoldsTheNearViewInsideTheCircleOnly) {
    const auto boundary = root->Find("World")->GetComponent<RestrainBoundaryForGalaxy>();
    boundary->radius = 300;
    const Vec3 far = CameraAt() + Vec3(1000, 0, 0);
    camera->GetNode()->SetPosition(far);
    Frame();
    // The view lies 1000 off centre with a radius of 300, yet it stays put as long as the session
    // is far.
    EXPECT_EQ(CameraAt(), far);
    session->SetisNear(true);
    Frame();
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    const Vec3 centre = ray.At(*ray.HitPlane({0, CamControler::kStarPlane, 0}, kUp));
    // What is held is the point at the centre of the view on the star plane, not the camera
    // itself, so the distance is measured there.
    EXPECT_NEAR(glm::length(Vec2(centre.x, centre.z)), 300, 1);
}

TEST_F(GalaxyCameraTest, ATapGoesToAMapObjectBeforeAStarAndToTheFirstStarHit) {
    const Vec2 point{640, 360};
    // The station lies behind the first star on the same ray, so its tap shows that the kind of
    // object counts before the distance.
    const auto star = Body<TappedStar>("Star", point, 1900);
    const auto station = Body<TappedObject>("Station", point, 2100);
    const auto second = Body<TappedStar>("Star2", point, 2300);
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(station->taps, 1);
    EXPECT_EQ(star->taps + second->taps, 0);

    station->GetNode()->Destroy();
    // The frame lets the destroyed station leave the scene before the next tap searches it.
    Frame();
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(star->taps, 1);
    EXPECT_EQ(second->taps, 0);

    // A collider without a marker ends the search.
    const Ref<Node> wall = Template("Wall", R"(<Node><SphereCollider radius="10"/></Node>)").Instantiate(root);
    // At 1500 the wall stands in front of the star at 1900, so the star keeps the one tap it had.
    wall->SetPosition(camera->ScreenPointToRay(point).At(1500));
    Frame();
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(star->taps, 1);
}

TEST_F(GalaxyCameraTest, OnTheFlatMapTheObjectDrawnNearestTheFingerTakesTheTap) {
    const Vec2 point{640, 360};
    // Six pixels aside, this body's collider still covers the finger, so both bodies are hit and
    // the two managers can choose differently.
    const auto aside = Body<TappedObject>("Aside", point + Vec2(6, 0), 1900);
    const auto under = Body<TappedObject>("Under", point, 2100);
    const auto star = Body<TappedStar>("Star", point, 2300);
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(aside->taps, 1) << "the 3D map gives it to the first one hit";

    // The first manager is switched off so that one tap is not handled twice. The counts run on
    // from the tap above, so `aside` staying at 1 means it got nothing new.
    mouse->SetEnabled(false);
    root->Find("World")->AddComponent<MouseManagerForGalaxyMini>();
    Frame();
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(under->taps, 1);
    EXPECT_EQ(aside->taps, 1);
    EXPECT_EQ(star->taps, 0) << "a star only gets what no map object wants";

    aside->GetNode()->Destroy();
    under->GetNode()->Destroy();
    Frame();
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(star->taps, 1);
}

TEST_F(GalaxyCameraTest, MaterialsTintMostlyByTheCameraDistanceAndFollowItsMoves) {
    zoom->min = 12;
    zoom->max = 27;
    camera->SetFieldOfView(27);
    // Halving the starting position sets the distance share to 0.5, while a view of 27 puts the
    // pinch share at 1, so the mix is 0.2 + 0.4 = 0.6.
    camera->GetNode()->SetPosition(controler->orgPos * 0.5f);
    const auto main = New<Material>(), pinch = New<Material>();
    const Ref<FadeWhenZoom> fade = root->AddComponent<FadeWhenZoom>();
    // Fading from black to white makes the red channel equal to the progress. Materials in matList
    // take the mixed value, and those in PvpMatList follow the pinch alone.
    fade->matList.Add({.mat = main, .nearColor = Color::Black(), .farColor = Color::White()});
    fade->PvpMatList.Add({.mat = pinch, .nearColor = Color::Black(), .farColor = Color::White()});
    Frame();
    EXPECT_NEAR(fade->progress(), 0.6f, 1e-4) << "a fifth of the pinch at 1 and four fifths of the distance at 0.5";
    EXPECT_NEAR(main->GetColor("_TintColor").r, 0.6f, 1e-4);
    EXPECT_NEAR(pinch->GetColor("_TintColor").r, 1, 1e-4);

    camera->SetFieldOfView(12);
    // The pinch share is now 0 and the distance share 0.2, which leaves 0.8 * 0.2 = 0.16.
    camera->GetNode()->SetPosition(controler->orgPos * 0.2f);
    Frame();
    EXPECT_NEAR(main->GetColor("_TintColor").r, 0.16f, 1e-4);
    EXPECT_NEAR(pinch->GetColor("_TintColor").r, 0, 1e-4);
}

TEST_F(GalaxyCameraTest, AFingerThatStaysWithinElevenPixelsTapsAndOneThatMovesFurtherDoesNot) {
    const Vec2 point{640, 360};
    const auto station = Body<TappedObject>("Station", point, 2100);
    Touch(TouchPhase::Began, point);
    // Each point lies about 10.8 pixels from the start, though the finger travels 20 pixels
    // between moves. The limit is therefore on the distance from where it began, not on the length
    // of its path.
    for (int i = 0; i < 20; ++i) Touch(TouchPhase::Moved, point + Vec2(i % 2 ? 10 : -10, 4));
    Touch(TouchPhase::Ended, point);
    EXPECT_EQ(station->taps, 1);

    // In the far view a drag moves nothing, yet it is no tap, and nothing flings.
    const Vec3 before = CameraAt();
    // Sixty pixels is well past the limit, so the count stays at the one tap from before.
    Drag(point, {0, 60}, 6);
    EXPECT_EQ(station->taps, 1);
    EXPECT_EQ(CameraAt(), before);
    EXPECT_FALSE(damp->Enabled());
}

TEST_F(GalaxyCameraTest, ANearDragKeepsTheGroundUnderTheFingerAndAFastReleaseFlings) {
    // Dragging moves the camera in the near view only, so the session is switched by hand without
    // a zoom.
    session->SetisNear(true);
    const Vec2 from{640, 360};
    const Vec3 grabbed = *mouse->getXZPoint(from);
    Touch(TouchPhase::Began, from);
    for (int i = 1; i <= 5; ++i) Touch(TouchPhase::Moved, from + Vec2(0, 20.0f * float(i)));
    // The camera has moved by now, so the finger's new pixel must lead back to the ground point it
    // first took hold of.
    const Vec3 under = *mouse->getXZPoint(from + Vec2(0, 100));
    EXPECT_NEAR(glm::distance(under, grabbed), 0, 0.5);
    Touch(TouchPhase::Ended, from + Vec2(0, 100));
    EXPECT_TRUE(damp->Enabled());
    const Vec3 released = CameraAt();
    // No finger is down during this time, so the movement that follows comes from the fling.
    Pass(0.2);
    EXPECT_GT(glm::distance(CameraAt(), released), 1);

    // A pinch never taps.
    const auto station = Body<TappedObject>("Station", from, 2100);
    // Both fingers are fed before a single frame, so the first is not taken for a lone finger.
    // They also lift together without moving, which from one finger would be a tap.
    Input::FeedTouch(0, TouchPhase::Began, from);
    Input::FeedTouch(1, TouchPhase::Began, from + Vec2(100, 0));
    Frame();
    Input::FeedTouch(0, TouchPhase::Ended, from);
    Input::FeedTouch(1, TouchPhase::Ended, from + Vec2(100, 0));
    Frame();
    EXPECT_EQ(station->taps, 0);
}

TEST_F(GalaxyCameraTest, LabelsSwitchWithTheZoomFarAtOnceAndNearWithAFade) {
    // The middle range shares the Near group. Farther starts inactive, so finding it active later
    // shows that GalaxyActiveOnZoon turned it on.
    const Ref<Node> label = Template("Label", R"(<Node>
      <SwitchUIWhenZoom showInNear="Near" showInMiddle="Near" showInFar="Far"/>
      <Node name="Near"><FadeGroup/></Node><Node name="Far"><FadeGroup/></Node>
      <Node name="Farther"><GalaxyActiveOnZoon m_Active="false"/></Node>
    </Node>)")
                                .Instantiate(root);
    const auto near = label->Find("Near")->GetComponent<FadeGroup>();
    const auto far = label->Find("Far")->GetComponent<FadeGroup>();
    Frame();
    EXPECT_EQ(far->Alpha(), 0) << "nothing shows in the first moments";
    Pass(0.4);
    EXPECT_EQ(far->Alpha(), 1);
    EXPECT_TRUE(label->Find("Farther")->ActiveSelf());

    controler->zoomIn({0, 0, 0});
    // No frame has passed since the zoom in, so this node switches within the call, while the
    // groups need time.
    EXPECT_FALSE(label->Find("Farther")->ActiveSelf());
    // After 0.3 seconds the near group is caught halfway through its fade, and after 0.7 it is
    // done.
    Pass(0.3);
    EXPECT_GT(near->Alpha(), 0);
    EXPECT_LT(near->Alpha(), 1);
    Pass(0.4);
    EXPECT_EQ(near->Alpha(), 1);
    EXPECT_EQ(far->Alpha(), 0);
    controler->zoomOut();
    // One frame is enough for the far group, where the near one needed several tenths of a second.
    Frame();
    EXPECT_EQ(far->Alpha(), 1);
    EXPECT_TRUE(label->Find("Farther")->ActiveSelf());
}

TEST_F(GalaxyCameraTest, TheZoomOutButtonShowsInTheNearViewAndWaitsForAZoomToEnd) {
    const auto button = Template("Button", R"(<Node><SwitchZoomUI/><Node name="Panel"/></Node>)")
                            .Instantiate(root)
                            ->GetComponent<SwitchZoomUI>();
    Frame();
    EXPECT_FALSE(SwitchZoomUI::isShow());
    // In the far view even a direct request to show the button has no effect.
    SwitchZoomUI::ShowBtn();
    EXPECT_FALSE(SwitchZoomUI::isShow());
    controler->zoomIn({0, 0, 0});
    EXPECT_TRUE(SwitchZoomUI::isShow());
    // While the camera zooms, a press does nothing.
    button->onZoomOut();
    EXPECT_TRUE(session->isNear());
    // The zoom is over after this, so the same press that was ignored above now leads out.
    Pass(0.6);
    button->onZoomOut();
    EXPECT_FALSE(session->isNear());
    EXPECT_FALSE(SwitchZoomUI::isShow());
}

/// The real galaxy scene, showing a galaxy of the player's star cloud.
class GalaxyNavigationTest : public GameTest {
protected:
    // The shown galaxy is a named one that is neither a PvP nor an instance node. It must be set
    // before the scene loads, since the scene shows the current node, and the instances are
    // fetched once that scene is up. Clearing nextScene leaves only what a test itself asks for.
    GalaxyNavigationTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        cloud = NodeProxy::getProxyByK(NodeProxy::K());
        shown = cloud->nodes().Find([&](const Ptr<StarNode>& n) {
            return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()) && !n->sysName.empty();
        });
        GalaxyCreator::SetcurrentStarNode(shown);
        Scene::Load("GalaxyScene");
        Pass(1);
        ThroughLoading::nextScene.clear();
        session = GalaxySession::GetInstance();
        controler = CamControler::Main();
    }
    // The current node is static and would otherwise carry over into the next test.
    ~GalaxyNavigationTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    static void Go(const Value& place) { New<HandleMoveToPosCommand>()->Excute(place); }
    // A place's x and y are the world's x and z, so Here(300, 200) is looked at as (300, 0, 200).
    Ptr<Position> Here(float x, float y) const {
        return New<Position>(Position{.k = NodeProxy::K(), .s = shown->index(), .x = x, .y = y});
    }
    Vec3 CameraAt() const { return controler->GetNode()->Position(); }

    Ptr<NodeProxy> cloud;
    Ptr<StarNode> shown;
    Ref<GalaxySession> session;
    Ref<CamControler> controler;
};

TEST_F(GalaxyNavigationTest, APlaceOfTheShownGalaxyIsZoomedOnFromAfarAndGlidedToFromNear) {
    Go(Here(300, 200));
    // The place lies in the galaxy already on screen, so no scene is asked for.
    EXPECT_EQ(ThroughLoading::nextScene, "");
    const auto mover = MoveToGalaxyObject::GetInstance();
    // The place first waits with the mover, and by 1.1 seconds it has been taken and the zoom in
    // has begun.
    ASSERT_TRUE(mover->TargetPosition());
    Pass(1.1);
    EXPECT_FALSE(mover->TargetPosition());
    EXPECT_TRUE(session->isNear());
    Pass(1);
    const Ray ray = controler->myCam()->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::distance(ray.At(*ray.HitPlane({0, 0, 0}, kUp)), Vec3(300, 0, 200)), 0, 1);

    // Near, a second place is glided to at the camera's height.
    const float height = CameraAt().y;
    Go(Here(-100, 50));
    Pass(1.5);
    // An unchanged height tells this glide from another zoom, which would set the camera by its
    // distance to the target.
    EXPECT_FLOAT_EQ(CameraAt().y, height);
    EXPECT_TRUE(session->isNear());

    // A zoom-out drops a place that waits.
    mover->SetTargetPosition(Here(10, 10));
    controler->zoomOut();
    EXPECT_FALSE(mover->TargetPosition());
}

TEST_F(GalaxyNavigationTest, APlaceOnASunIsLookedAtOnTheStarPlane) {
    const Ptr<StarVO> sun = shown->galaxyVO()->starList.Find([](const Ptr<StarVO>& s) { return s->type == 1; });
    ASSERT_TRUE(sun);
    HandleMoveToPosCommand onSun;
    onSun.juStart(Here(sun->x, sun->z));
    EXPECT_TRUE(onSun.IsOffSetPos);
    HandleMoveToPosCommand beside;
    // Half a unit beside the sun already counts as an ordinary place.
    beside.juStart(Here(sun->x + 0.5f, sun->z));
    EXPECT_FALSE(beside.IsOffSetPos);
}

TEST_F(GalaxyNavigationTest, AnotherGalaxyOpensAndChatPlacesNameServersOrGalaxies) {
    const Ptr<StarNode> other = cloud->nodes().Find(
        [&](const Ptr<StarNode>& n) { return n != shown && !cloud->isPvPNode(n->index()) && !n->sysName.empty(); });
    Go(New<Position>(Position{.k = NodeProxy::K(), .s = other->index(), .x = 5, .y = 5}));
    // The current node changes at once, while the scene itself is just named as the next one to
    // load.
    EXPECT_EQ(GalaxyCreator::S(), other->index());
    EXPECT_EQ(ThroughLoading::nextScene, "GalaxyScene");
    // A second place before the scene is up takes the first one's place.
    Go(New<Position>(Position{.k = NodeProxy::K(), .s = other->index(), .x = 7, .y = 8}));
    // The first place had y 5, so reading 8 shows that the later one is kept.
    EXPECT_FLOAT_EQ(MoveToGalaxyObject::GetInstance()->TargetPosition()->y, 8);

    // A galaxy of -1 means the link names just a server, so the server map opens on that server.
    Go(New<ChatPosition>(ChatPosition{.k = 2, .s = -1, .x = 1, .y = 1}));
    EXPECT_EQ(ThroughLoading::nextScene, "ServerMapScene");
    EXPECT_EQ(ServerMapMainView::preK, 2);
    EXPECT_EQ(ServerMapMainView::preScene, Scene::ActiveName()) << "the map leads back here";
    // An x of -1 means the link names a galaxy without a place in it, so the star cloud opens. The
    // current node also goes back from `other` to the shown galaxy.
    Go(New<ChatPosition>(ChatPosition{.k = NodeProxy::K(), .s = shown->index(), .x = -1, .y = 4}));
    EXPECT_EQ(ThroughLoading::nextScene, "StarCloudScene");
    EXPECT_EQ(GalaxyCreator::S(), shown->index());
}

TEST_F(GalaxyNavigationTest, ALinkToAServerOrGalaxyThatDoesNotExistIsRefusedAndChangesNothing) {
    const int k = NodeProxy::K();
    // The links cover an unknown server with and without a galaxy, an unknown galaxy on a known
    // server with and without a place, and a plain position beside the chat ones.
    const Value links[] = {
        Value(New<ChatPosition>(ChatPosition{.k = 9999, .s = -1, .x = 1, .y = 1})),
        Value(New<ChatPosition>(ChatPosition{.k = 9999, .s = 3, .x = -1, .y = 1})),
        Value(New<ChatPosition>(ChatPosition{.k = k, .s = 99'999, .x = -1, .y = 1})),
        Value(New<ChatPosition>(ChatPosition{.k = k, .s = 99'999, .x = 4, .y = 4})),
        Value(New<Position>(Position{.k = 9999, .s = 3, .x = 4, .y = 4})),
    };
    for (const Value& link : links) {
        ThroughLoading::nextScene.clear();
        Go(link);
        EXPECT_EQ(ThroughLoading::nextScene, "");
        EXPECT_EQ(NodeProxy::K(), k);
        EXPECT_EQ(GalaxyCreator::S(), shown->index());
        ASSERT_TRUE(Alert::HasInstance());
        Frame();
        // Destroying each alert once its text is read makes HasInstance in the next turn speak for
        // the next link alone. The frame after the loop lets them go.
        for (const Ref<Alert>& open : Scene::FindComponents<Alert>()) {
            EXPECT_EQ(open->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text(),
                      "That place is on no star map this game knows.");
            open->GetNode()->Destroy();
        }
        Frame();
    }
    EXPECT_FALSE(MoveToGalaxyObject::GetInstance()->TargetPosition());
}

TEST_F(GalaxyNavigationTest, AMovingFleetCannotBeLocatedAndSaysSoInThePlayersLanguage) {
    // The fleet's two ends differ, (10, 10) and (90, 90), and that is what makes it count as
    // moving.
    const auto fleet = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.from = Here(10, 10), .target = Here(90, 90)})});
    HandleMoveToArmyCommand().Excute(fleet);
    Frame();
    ASSERT_TRUE(Alert::HasInstance());
    EXPECT_EQ(Scene::FindComponent<Alert>()->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text(),
              "That fleet is on the move and cannot be located.");
}

TEST_F(GalaxyNavigationTest, AnArrowStandsOutsideTheGalaxyForEachNamedNeighbourAndFliesThere) {
    const auto manager = Scene::Find("Arrows")->GetComponent<ArrowManager>();
    // The neighbour list can hold empty slots and unnamed galaxies, and neither gets an arrow.
    const int named = shown->neighbors.CountIf([](const Ptr<StarNode>& n) { return n && !n->sysName.empty(); });
    ASSERT_GT(named, 0);
    ASSERT_EQ(manager->arrows().Count(), named);
    const float ring = shown->galaxyVO()->maxRadius() + 300;
    const Ref<Node> first = manager->arrows()[0];
    EXPECT_NEAR(glm::length(first->Position()), ring, 0.5);
    const auto arrow = first->GetComponent<GalaxyArrow>();
    // Arrows keep the order of the neighbours, so the first arrow belongs to the first named one.
    EXPECT_TRUE(arrow->data->sysName ==
                shown->neighbors.Find([](const Ptr<StarNode>& n) { return n && !n->sysName.empty(); })->sysName);

    EXPECT_FLOAT_EQ(GalaxyArrow::flightFor(session->fovMaxFar), 7500);
    struct Case {
        Vec2 v;
        float angle;
    };
    // Angles run counterclockwise from straight up, so left is 90 and right is 270.
    for (const Case& c : {Case{{0, 1}, 0}, Case{{-1, 0}, 90}, Case{{0, -1}, 180}, Case{{1, 0}, 270}}) {
        EXPECT_NEAR(ArrowManager::GetAngle(c.v), c.angle, 1e-3);
    }

    const Vec3 from = CameraAt();
    const Ptr<StarNode> next = arrow->data;
    arrow->onClick();
    // A second click during the flight must not upset it: the arrow stays clicked and the same
    // neighbour opens.
    arrow->onClick();
    EXPECT_TRUE(arrow->clicked());
    Frame();
    EXPECT_NE(MoveToTargetShipSession::GetInstance()->fromGalaxtDir, Vec3(0));
    Pass(0.5);
    EXPECT_GT(glm::distance(CameraAt(), from), 1000);
    // Then the neighbour opens, and the arrow goes with the old scene.
    Pass(0.5);
    EXPECT_EQ(GalaxyCreator::currentStarNode(), next);
}

TEST_F(GalaxyNavigationTest, AnArrowsGateCountsTheFleetsAndMonstersComingFromItsNeighbourAtEachChange) {
    const auto manager = Scene::Find("Arrows")->GetComponent<ArrowManager>();
    ASSERT_FALSE(manager->arrows().Empty());
    const auto arrow = manager->arrows()[0]->GetComponent<GalaxyArrow>();
    const int from = arrow->data->index();
    const auto at = [&](int s) { return New<Position>(Position{.k = NodeProxy::K(), .s = s, .x = 5, .y = 5}); };
    const auto fleet = [&](const std::string& index, int fromS, int toS, int monster) {
        return Share(
            ArmyShowInfo{.from = at(fromS), .target = at(toS), .index = index, .ani_param = monster, .hp = 10});
    };
    const auto map = GalaxyService::GetInstance();
    const auto change = [&](const List<Ptr<ArmyShowInfo>>& fleets) {
        List<std::string> indices;
        // Every record is updated before the single event goes out, so the arrow recounts with the
        // whole change in place.
        for (const Ptr<ArmyShowInfo>& each : fleets) {
            map->updateArmyShowInfo(each, false);
            indices.Add(each->index);
        }
        map->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, indices);
    };
    const auto count = [&] { return arrow->m_Count->GetInterface<TextHolder>()->Text(); };
    // Two fleets and a monster cross from the neighbour; one crosses from elsewhere and one stays in it.
    const int elsewhere = from + 1000;
    // The first three count, two fleets and a monster, which makes 3. 1_4 comes from a galaxy that
    // is not this neighbour, and 1_5 has the neighbour at both ends, so it does not cross.
    change({fleet("1_1", from, shown->index(), 0), fleet("1_2", from, shown->index(), 0),
            fleet("0_3", from, shown->index(), 200), fleet("1_4", elsewhere, shown->index(), 0),
            fleet("1_5", from, from, 0)});
    EXPECT_TRUE(arrow->gate->ActiveSelf());
    // Only the end of the text is compared, so any wording before the number is left open.
    EXPECT_TRUE(count().ends_with("3")) << count();
    // One of them arrives.
    auto arrived = fleet("1_1", shown->index(), shown->index(), 0);
    change({arrived});
    EXPECT_TRUE(count().ends_with("2")) << count();
    // The last two arrive together, and at zero both the gate and its number are hidden.
    change({fleet("1_2", shown->index(), shown->index(), 0), fleet("0_3", shown->index(), shown->index(), 200)});
    EXPECT_FALSE(arrow->gate->ActiveSelf());
    EXPECT_FALSE(arrow->m_Count->ActiveSelf());
}

TEST_F(GalaxyNavigationTest, ANewPinchElsewhereIsNoFlickOfTheOneBefore) {
    const auto manager = Scene::Find("Arrows")->GetComponent<ArrowManager>();
    ASSERT_FALSE(manager->arrows().Empty());
    const auto arrow = manager->arrows()[0]->GetComponent<GalaxyArrow>();
    const Ref<Camera> main = Camera::Main();
    ASSERT_TRUE(main);
    const Vec2 centre = Vec2(main->PixelRect().width, main->PixelRect().height) / 2.0f;
    // This is the direction on screen from the middle to the arrow, with length 1, so the
    // multiples below are in pixels.
    const Vec2 toward = glm::normalize(Vec2(main->WorldToScreenPoint(arrow->GetNode()->Position())) - centre);
    const auto gesture = [&](Vec2 a, Vec2 b) {
        Input::FeedTouch(0, TouchPhase::Began, a);
        Input::FeedTouch(1, TouchPhase::Began, b);
        Frame();
        // Each finger moves a single pixel within its own gesture, far too little for a flick.
        Input::FeedTouch(0, TouchPhase::Moved, a + Vec2(1, 0));
        Input::FeedTouch(1, TouchPhase::Moved, b + Vec2(1, 0));
        Frame();
        Input::FeedTouch(0, TouchPhase::Ended, a + Vec2(1, 0));
        Input::FeedTouch(1, TouchPhase::Ended, b + Vec2(1, 0));
        Frame();
        Frame();
    };
    // A short pinch, then another begun a long way off, toward where the arrow would take a flick.
    const Vec2 a = centre + Vec2(-60, 0), b = centre + Vec2(60, 0);
    gesture(a, b);
    // The second pinch starts 300 pixels from the first. Measured from positions left over from
    // the first one it would look like a long, fast move, and the arrow would be clicked.
    gesture(a - toward * 300.0f, b - toward * 300.0f);
    EXPECT_FALSE(arrow->clicked());
}

TEST(ArrowAngleTest, AFlickIsMatchedToAnArrowTheShorterWayRound) {
    // 350 and 5 differ by 345, but the other way round is 360 - 345 = 15. Half a turn is the most
    // two angles can be apart, and 0 and 360 are the same direction.
    const struct {
        float a, b, apart;
    } cases[] = {{350, 5, 15}, {5, 350, 15}, {90, 270, 180}, {10, 40, 30}, {0, 360, 0}};
    for (const auto& [a, b, apart] : cases) EXPECT_FLOAT_EQ(ArrowManager::AngleApart(a, b), apart) << a << " " << b;
}

TEST_F(GalaxyCameraTest, TheDesktopCameraFliesOnKeysAndFollowsAPlanet) {
    const Ref<Node> free = Template("Free", R"(<Node><CamControl moveSpeed="10"/></Node>)").Instantiate(root);
    Input::FeedKey(Key('w'), true);
    Pass(1);
    Input::FeedKey(Key('w'), false);
    Frame();
    // One second at a speed of 10 gives 10 units along z, the way an unturned node faces.
    EXPECT_NEAR(free->Position().z, 10, 0.5);
    const Ref<Node> earth = Template("Earth", R"(<Node pos="100 0 0" scale="4"/>)").Instantiate(root);
    earth->SetName("Earth");
    Input::FeedKey(Key('3'), true);
    Frame();
    Input::FeedKey(Key('3'), false);
    Frame();
    // The camera stands 8 units in front of the planet along z, twice its scale of 4.
    EXPECT_NEAR(glm::distance(free->Position(), Vec3(100, 0, -8)), 0, 0.01);
    earth->SetPosition({200, 0, 0});
    Frame();
    // The key was released before the planet moved, so following goes on without it and keeps the
    // same offset.
    EXPECT_NEAR(glm::distance(free->Position(), Vec3(200, 0, -8)), 0, 0.01);
}

} // namespace
} // namespace zen
