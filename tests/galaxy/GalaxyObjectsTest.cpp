/*
 * Checks the larger objects of the galaxy map: stations, suns, planets, belts and the rings and
 * labels round them. Small makers build a city or star record, instantiate the matching template
 * and hand the record over; the tests then run frames or seconds and read nodes, texts and
 * colours. Much of what is shown depends on the server time, so records get start and end times
 * relative to the present. Tests that need a camera, a session or a current star node set it up
 * before the bodies, and clear the static star node at the end.
 */
#include "core/TimeUtil.h"
#include "engine/render/AsteroidRing.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/WrapSpeedEffect.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/objects/GalaxyObjectCity.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarBelt.h"
#include "galaxy/objects/StarBelt.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "startup/scene/ThroughLoading.h"
#include "support/game/GameTest.h"
#include "support/game/PlainGalaxy.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

class GalaxyObjectsTest : public GameTest {
protected:
    GalaxyObjectsTest() { LogIn(); }

    static Ptr<GalaxyMapInfoVO> Cell(const Ptr<MapCityNode>& city) {
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetcityInfo(city);
        return cell;
    }
    // One frame runs after the data is set, so the station's model is in place when the caller
    // reads it.
    Ref<GalaxyObjectCity> Station(const Ptr<MapCityNode>& city) {
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectCity", "galaxy/bundle_galaxy_others_galaxyobjectcity");
        const auto station = model->Instantiate()->GetComponent<GalaxyObjectCity>();
        station->Setdata(Cell(city));
        Frame();
        return station;
    }
    // 49 of 100 lies one point below the middle and picks the "50" model. No speed is set, so a
    // test that wants the hull to mend has to add one.
    static Ptr<MapCityNode> City(int id) {
        return Share(MapCityNode{.position = Share(Position{.k = 1, .s = 0, .x = 40, .y = -20}),
                                 .id = id,
                                 .name = "Vega",
                                 .level = 2,
                                 .hp = 49,
                                 .hp_max = 100});
    }
    // Reads the first child of the graphic node, so the building must have been made and must come
    // before anything else there.
    std::string Model(const GalaxyObjectCity& station) const {
        return station.GetNode()->Find("graphic")->Child(0)->Name();
    }
};

TEST_F(GalaxyObjectsTest, RelationsFollowTheOwnerAndTheAlliance) {
    // The player's own id decides first. For the stranger 7, a second argument of 500 makes a
    // monster, while an alliance of 3 as the third leaves it neutral.
    EXPECT_EQ(GalaxyColor::GetType(kPlayerId, 0, 0), GalaxyColor::kSelf);
    EXPECT_EQ(GalaxyColor::GetType(7, 0, 0), GalaxyColor::kNeutral);
    EXPECT_EQ(GalaxyColor::GetType(7, 500, 0), GalaxyColor::kMonster);
    EXPECT_EQ(GalaxyColor::GetType(7, 0, 3), GalaxyColor::kNeutral);
    const Position here{.k = 1, .s = 0};
    EXPECT_EQ(GalaxyColor::GetColor(kPlayerId, 0, here, 0), GalaxyColor::selfColor);
    EXPECT_EQ(GalaxyColor::GetColor(7, 9500, here, 0), GalaxyColor::monsterColor);
    EXPECT_EQ(GalaxyColor::GetIconColor(7, 0, here), GalaxyColor::neutralIconColor);
}

TEST_F(GalaxyObjectsTest, TheModelFollowsLevelAndDamage) {
    struct Case {
        int64_t hp, max;
        int status;
        std::string suffix;
    };
    // Each limit belongs to the better band: 10 gives "25", 25 already gives "50", 74 gives "75"
    // and 75 the whole model. Status 2 shows no damage even at 10 of 100. A maximum of 0 takes the
    // worst model without dividing, and negative hull points give the whole one.
    for (const Case& c : {Case{10, 100, 1, "25"}, Case{25, 100, 1, "50"}, Case{74, 100, 1, "75"}, Case{75, 100, 1, ""},
                          Case{10, 100, 2, ""}, Case{10, 0, 1, "25"}, Case{-5, 100, 1, ""}}) {
        EXPECT_EQ(GalaxyBuildingEffect::GetDamageString(c.hp, c.max, c.status), c.suffix) << c.hp;
    }
    // Levels are held between the first and last model: 7 uses model 6 and 0 uses model 1.
    EXPECT_EQ(GalaxyObjectCity::modelName(7, ""), "SB_6");
    EXPECT_EQ(GalaxyObjectCity::modelName(0, "50"), "SB_1_50");
    // The shield size is not held in the same way. Level 7 gets 3.0 and not the 5.5 of level 6.
    EXPECT_FLOAT_EQ(GalaxyObjectCity::shieldScaleFor(7), 3.0f);
    EXPECT_FLOAT_EQ(GalaxyObjectCity::shieldScaleFor(6), 5.5f);
}

TEST_F(GalaxyObjectsTest, AStationMendsBetweenUpdatesAndKeepsItsTurnWhenItsModelChanges) {
    const Ptr<MapCityNode> city = City(7);
    // A station's speed counts per minute, unlike the hourly speed of a deposit, so 60 is one
    // point a second.
    city->speed = 60;
    city->begin_time = Login()->ServerTimeUInt32();
    const auto station = Station(city);
    EXPECT_EQ(station->GetNode()->Position(), Vec3(40, 0, -20));
    EXPECT_EQ(Model(*station), "SB_2_50");
    EXPECT_EQ(station->GetNode()->Find("Panel/Panel_N/Text")->GetComponent<Label>()->Text(), "Vega");
    const auto hull = station->GetNode()->Find("Panel/Panel_N/Slider")->GetComponent<Slider>();
    EXPECT_NEAR(hull->Fraction(), 0.49, 0.001);
    // The turn is put on the damaged model, which is replaced during the wait. Finding 30 degrees
    // on the new one proves that it was carried over.
    station->GetNode()->Find("graphic")->Child(0)->SetLocalEuler({0, 30, 0});
    // A point a second: 26 seconds bring it to 75 of 100.
    Pass(26.5);
    EXPECT_EQ(Model(*station), "SB_2");
    EXPECT_NEAR(station->GetNode()->Find("graphic")->Child(0)->LocalEuler().y, 30, 0.01);

    // A scouted station carries the mark in its relation colour.
    city->status.Add(Share(MapCityStatus{.type = 6, .end_time = Login()->ServerTimeUInt32() + 60}));
    Pass(0.6);
    ASSERT_TRUE(station->GetNode()->Find("StationSpy(Clone)"));
    Frame();
    const auto mote = station->GetNode()->Find("StationSpy(Clone)/Motes")->GetComponent<Particles>();
    EXPECT_EQ(mote->GetColor(), GalaxyColor::neutralColor);

    // In a fight nothing grows.
    const Ptr<MapCityNode> fighting = City(8);
    // At 600 a minute, 5 seconds would add 50 points and bring 49 to 99, which is the undamaged
    // model. Keeping "_50" shows that the fight area holds the hull still.
    fighting->speed = 600;
    fighting->fight_area = 3;
    const auto other = Station(fighting);
    Pass(5);
    EXPECT_EQ(Model(*other), "SB_2_50");
}

TEST_F(GalaxyObjectsTest, AProtectedStationWearsItsShieldUntilTheProtectionEnds) {
    const Ptr<MapCityNode> city = City(7);
    // The level is set before the station is built, because the shield's height is read right
    // after that.
    city->level = 3;
    city->status.Add(Share(MapCityStatus{.type = 5, .end_time = Login()->ServerTimeUInt32() + 2}));
    const auto station = Station(city);
    const Ref<Node> shield = station->GetNode()->Find("graphic")->Child(0)->Find("SpaceStationShieldEffect2(Clone)");
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_EQ(shield->LocalPosition(), Vec3(0, 3, 0)) << "a level-3 station lifts its shield a little";
    // No refresh is called: the station itself sees that the two seconds are over. The shield is
    // switched off and not destroyed, so the reference taken above can still be read.
    Pass(3.5);
    EXPECT_FALSE(shield->ActiveSelf());
}

TEST_F(GalaxyObjectsTest, AStationThatTeleportsInStaysHiddenWhileItsArrivalPlays) {
    const auto telport =
        Template("Telport", "<Node><ListenTelport/></Node>").Instantiate()->GetComponent<ListenTelport>();
    const Ptr<MapCityNode> city = City(7);
    // The list gets a copy of the position, so the station has to be matched by its coordinates
    // and not by the pointer. It must be listed before the station is made, or the station would
    // show at once.
    telport->showingCitys.Add(Share(*city->position));
    const auto station = Station(city);
    const Ref<Node> graphic = station->GetNode()->Find("graphic");
    // A turn other than 0 is given while hidden, so that the reset on arrival can be seen.
    graphic->SetLocalEuler({0, 40, 0});
    Pass(1);
    EXPECT_FALSE(station->visible());

    telport->showingCitys.Clear();
    Frame();
    EXPECT_TRUE(station->visible());
    EXPECT_NEAR(graphic->LocalEuler().y, 0, 0.01) << "it arrives facing as a new station does";

    // A later refresh of a station that came in plainly leaves its turn alone.
    graphic->SetLocalEuler({0, 40, 0});
    station->refreshView();
    Frame();
    EXPECT_TRUE(station->visible());
    EXPECT_NEAR(graphic->LocalEuler().y, 40, 0.01);
}

TEST_F(GalaxyObjectsTest, TheOwnStationZoomsInFromAfarAndIsEnteredFromNear) {
    // The camera starts high and far back, so the first click finds the session in the far view.
    // The scene must exist before GetInstance can hand out its session.
    const Ref<Node> scene = Template("Galaxy", R"(<Node>
      <Node name="Main Camera" tag="MainCamera" pos="0 1500 -1600" rot="45 0 0"><Camera fieldOfView="27"/><CamControler/></Node>
      <Node name="World" tag="World"><ZoomControler cam="Main Camera"/><GalaxySession zoomControler="World"/></Node>
    </Node>)")
                                .Instantiate();
    const auto station = Station(City(kPlayerId));
    const auto session = GalaxySession::GetInstance();
    // The same click does two things depending on the view. From afar it zooms in and leaves the
    // next scene empty; once near, the second click enters the station.
    station->onClick();
    EXPECT_TRUE(session->isNear());
    EXPECT_EQ(ThroughLoading::nextScene, "");
    Pass(1);
    station->onClick();
    EXPECT_EQ(ThroughLoading::nextScene, "StationScene");
    scene->Destroy();
}

// Builds a star row with plain defaults. A parent of 0 means that the body goes round the centre,
// otherwise it is the id of the body it circles.
Ptr<StarVO> Row(int id, int type, float x, float z, float radius, int parent = 0) {
    auto row = New<StarVO>();
    row->id = id;
    row->type = type;
    row->x = x;
    row->z = z;
    row->radius = radius;
    row->parent = parent;
    row->subType = 1;
    row->color = 1;
    row->param = 1;
    return row;
}

/// The label panel of a body, wherever it has moved.
Ref<Node> LabelOf(const Ref<GalaxyObjectStar>& body) { return body->GetComponent<GlobalCanvasDelegate>()->view(); }

// The bundle name is the template name in lower case after a fixed prefix, so the same helper
// serves bodies and belts. No frame is run here; callers do that before they read the result.
Ref<GalaxyObjectStar> Body(const Ptr<StarVO>& row, const Ptr<GalaxyVO>& layout, const char* name = "GalaxyObjectStar") {
    const auto model = ABLoader::loadAsset<Template>(name, std::string("galaxy/bundle_galaxy_others_") + ToLower(name));
    const auto star = model->Instantiate()->GetComponent<GalaxyObjectStar>();
    star->setData(row, layout);
    return star;
}

TEST_F(GalaxyObjectsTest, ASunsModelFollowsItsKindSizeAndColour) {
    const auto star = Body(Row(1, 1, 0, 0, 100), New<GalaxyVO>());
    struct Case {
        int type, subType;
        float radius;
        int param;
        std::string model;
    };
    // A sun takes the smallest model that holds its diameter: radius 100 fits 200, while 100.5
    // needs 201 and moves up to 220. A pulsar instead changes at 110 itself, with 109.9 still the
    // small one. Planets go by their parameter and not by their radius.
    for (const Case& c :
         {Case{1, 1, 100, 1, "Sun_1_200"}, Case{1, 1, 100.5f, 1, "Sun_1_220"}, Case{1, 1, 110, 1, "Sun_1_220"},
          Case{1, 1, 125, 1, "Sun_1_250"}, Case{1, 1, 150, 1, "Sun_1_300"}, Case{1, 3, 109.9f, 1, "Pulsar_1"},
          Case{1, 3, 110, 1, "Pulsar_2"}, Case{1, 2, 120, 1, "BlackHole"}, Case{2, 1, 30, 2, "Ocean"},
          Case{4, 1, 30, 0, "Terran"}, Case{6, 1, 200, 2, "PvpSun_2"}}) {
        const auto row = Row(1, c.type, 10, 20, c.radius);
        row->subType = c.subType;
        row->param = c.param;
        EXPECT_EQ(star->modelName(*row), c.model) << c.type << " " << c.radius;
    }
    // The diameter of 301 is more than the largest model of 300, and this is an error instead of a
    // silent fallback.
    const auto tooLarge = Row(1, 1, 0, 0, 150.5f);
    EXPECT_ANY_THROW(star->modelName(*tooLarge));

    // Beyond its list a planet takes a pick by its place, the same every time.
    const auto lost = Row(2, 2, 333, -120, 30);
    // 40 lies past the end of the planet list, which forces the choice by place.
    lost->param = 40;
    const std::string picked = star->modelName(*lost);
    EXPECT_TRUE(star->starGraphics.Contains(picked));
    EXPECT_EQ(star->modelName(*lost), picked);
    // A test star set on the body overrides the choice made from the row.
    star->TestStar = 1;
    EXPECT_EQ(star->modelName(*lost), "star_01");
}

TEST_F(GalaxyObjectsTest, APlanetSpansItsRadiusAndASunRingsTheBodiesRoundTheCentre) {
    auto layout = New<GalaxyVO>();
    // Rows 3 and 4 have row 2 as their parent, so they belong to the planet; the others go round
    // the centre. Row 5 is the belt.
    layout->starList = {Row(1, 1, 0, 0, 120), Row(2, 2, 300, 400, 30), Row(3, 5, 340, 400, 10, 2),
                        Row(4, 5, 300, 450, 10, 2), Row(5, 3, 600, 0, 40)};
    const auto sun = Body(layout->starList[0], layout);
    const auto planet = Body(layout->starList[1], layout);
    const auto belt = Body(layout->starList[4], layout, "GalaxyObjectStarBelt");
    Frame();
    EXPECT_EQ(planet->GetNode()->Position(), Vec3(300, GalaxyObjectStar::kStarPlane, 400));
    // The model is scaled until its collider's half-width in the world equals the radius of 30 in
    // the row.
    const auto touch = planet->GetNode()->GetComponentInChildren<SphereCollider>();
    EXPECT_NEAR(touch->WorldBounds().Extents().x, 30, 0.01);
    EXPECT_NEAR(planet->BiggerCollider()->Radius(), 1.6f * touch->Radius(), 1e-4);
    // The sun rings itself, the planet and the belt's row is left to the belt; the planet rings its two moons.
    const auto radii = [](const Ref<GalaxyObjectStar>& body) {
        List<float> found;
        for (const auto& circle : body->GetNode()->GetComponentsInChildren<GalaxyCircle>()) found.Add(circle->radius);
        return found;
    };
    // The planet lies at (300, 400), so its ring has the length of that vector, 500. The 0 is the
    // sun's own distance, and the belt's 600 is missing.
    EXPECT_EQ(radii(sun), (List<float>{0, 500}));
    // Distances are taken from the planet: 340 - 300 = 40 and 450 - 400 = 50.
    EXPECT_EQ(radii(planet), (List<float>{40, 50}));
    // A belt's node stays in the centre. The row's place goes into the ring's radius, 600, and the
    // row's radius into its width, 40.
    EXPECT_EQ(belt->GetNode()->Position(), Vec3(0, GalaxyObjectStar::kStarPlane, 0));
    const auto ring = belt->GetNode()->GetComponentInChildren<AsteroidRing>();
    EXPECT_FLOAT_EQ(ring->Radius(), 600);
    EXPECT_FLOAT_EQ(ring->Width(), 40);
}

TEST_F(GalaxyObjectsTest, ACircleHasTenPointsAUnitWithinLimitsAndCloses) {
    // Ten points a unit, held between 100 and 1000: radius 5 would give 50 and is raised to 100,
    // radius 150 would give 1500 and is cut to 1000.
    for (const auto& [radius, segments] : {std::pair{0.0f, 100}, {5.0f, 100}, {50.0f, 500}, {150.0f, 1000}}) {
        EXPECT_EQ(CirclePoints::segmentsFor(radius), segments) << radius;
    }
    const List<Vec3> points = CirclePoints::CreatePoints(10, 100);
    // 100 segments need 101 points, since the last repeats the first to close the line.
    ASSERT_EQ(points.Count(), 101);
    EXPECT_NEAR(glm::distance(points[0], points[100]), 0, 1e-3);
    // The circle starts at 20 degrees and not at 0, so the first x is 10 * sin(20), about 3.42.
    EXPECT_NEAR(points[0].x, 10 * std::sin(20 * kDegToRad), 1e-4);
}

TEST_F(GalaxyObjectsTest, RocksRingTheirCentreMoonsCircleAndRingsKnowTheSun) {
    const auto belt = Template("Belt", R"(<Node pos="5 0 5"><StarBelt radius="10" width="4"/></Node>)")
                          .Instantiate()
                          ->GetComponent<StarBelt>();
    Frame();
    ASSERT_EQ(belt->grids.Count(), 100);
    for (const Vec3& rock : belt->grids) {
        // The rocks are kept in world coordinates, so the node's place (5, 5) is taken off first.
        // A width of 4 allows 2 either side of the radius, from 8 to 12.
        EXPECT_NEAR(glm::length(Vec2(rock.x - 5, rock.z - 5)), 10, 2.001);
        EXPECT_LE(std::abs(rock.y), 0.6001);
    }

    const Ref<Node> pair = Template("Pair", R"(<Node><Node name="Planet" pos="100 0 0"/>
      <Node name="Moon" pos="130 4 0"><CircularOrbit moveAround="Planet" period="0.5"/></Node></Node>)")
                               .Instantiate();
    Pass(45);
    // The moon starts 30 to the side and 4 above its planet. Both must be kept after many steps,
    // so the orbit may not drift outwards or flatten.
    const Vec3 moon = pair->Find("Moon")->Position() - pair->Find("Planet")->Position();
    EXPECT_NEAR(glm::length(Vec2(moon.x, moon.z)), 30, 0.01);
    EXPECT_FLOAT_EQ(moon.y, 4);

    struct Case {
        Vec3 fromSun;
        float heading, turn;
    };
    // The result is a part of a full turn: the direction from the sun less the ring's own heading.
    // A sun direction along x is 90 degrees, or 0.25; along z with a heading of 90 it is -0.25.
    for (const Case& c : {Case{{0, 0, 10}, 0, 0}, Case{{0, 0, 10}, 90, -0.25f}, Case{{10, 0, 0}, 0, 0.25f},
                          Case{{-10, 0, 0}, 0, -0.25f}}) {
        EXPECT_NEAR(RingEffect::lightTurn(c.fromSun, c.heading), c.turn, 1e-4) << c.fromSun.x << " " << c.heading;
    }
}

TEST_F(GalaxyObjectsTest, ABodyIsNamedBelowItAndASunCountsDownAnAllianceBuilding) {
    NodeProxy::SetK(Login()->BaseK());
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // Takes the first star node that is neither a PvP node nor an instance node, so that the
    // ordinary naming rules apply.
    const Ptr<StarNode> shown = cloud->nodes().Find(
        [&](const Ptr<StarNode>& n) { return !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index()); });
    GalaxyCreator::SetcurrentStarNode(shown);
    // The label is placed by the main camera's view, so a camera has to exist before the bodies
    // do.
    const Ref<Node> camera =
        Template("Camera", R"(<Node tag="MainCamera" pos="0 1500 -1600" rot="45 0 0"><Camera/></Node>)").Instantiate();
    auto layout = New<GalaxyVO>();
    layout->sysName = "Arcturus";
    layout->starList = {Row(1, 1, 0, 0, 120), Row(2, 2, 300, 400, 30)};
    layout->starList[0]->name = "Arcturus Prime";
    const auto sun = Body(layout->starList[0], layout);
    const auto planet = Body(layout->starList[1], layout);
    Pass(0.5);
    const auto label = [](const Ref<GalaxyObjectStar>& body) { return body->nameTxt->Text(); };
    EXPECT_EQ(label(sun), "Arcturus Prime");
    EXPECT_EQ(label(planet), "Arcturus"); // a body without a name of its own
    EXPECT_EQ(planet->nameTxt->GetColor(), planet->unExploredColor);
    // Far, the label sits below the body on screen, beyond its edge.
    const Vec3 down = -glm::normalize(Camera::Main()->GetNode()->Up());
    const Vec3 offset = planet->nameTxt->GetNode()->Position() - planet->GetNode()->Position();
    // The body's radius of 30 plus a gap of 15, measured along that direction.
    EXPECT_NEAR(glm::dot(offset, down), 15 + 30, 1);

    const uint32_t now = Login()->ServerTimeUInt32();
    Receive(
        CmdRspCloudMap{.flag = 1,
                       .sys_list = {Share(MapSysInfo{.inst = shown->index(), .build_union = 3, .col_time = now + 90})},
                       .k = NodeProxy::K()});
    sun->OnRefreshName(); // as the next refresh of the body does
    planet->OnRefreshName();
    EXPECT_TRUE(sun->isPressTime());
    EXPECT_EQ(label(sun), "");
    EXPECT_TRUE(sun->PressObj->IsActive());
    EXPECT_EQ(sun->PressTxt->Text(), "Arcturus Prime\n" + TimeUtil::GetTimeString(90));
    EXPECT_FALSE(planet->isPressTime()); // only the sun counts down
    // One second past the end. The name has to return by itself, as OnRefreshName is called again
    // only after these checks.
    Pass(91);
    EXPECT_FALSE(sun->isPressTime());
    EXPECT_FALSE(sun->PressObj->IsActive());
    EXPECT_EQ(label(sun), "Arcturus Prime") << "the name is back once the countdown is over";
    sun->OnRefreshName();
    EXPECT_EQ(label(sun), "Arcturus Prime"); // and stays so
    GalaxyCreator::SetcurrentStarNode(nullptr);
    camera->Destroy();
}

TEST_F(GalaxyObjectsTest, AResourceBodyShowsWhatIsLeftAndWhoGathersIt) {
    const int home = ShowPlainGalaxy(Login()->BaseK());
    auto layout = New<GalaxyVO>();
    layout->starList = {Row(1, 4, 300, 400, 30), Row(2, 4, -300, 200, 30)};
    // A body finds its deposit by the place, so the rows need the same key as the records, whose
    // coordinates match theirs.
    for (const auto& row : layout->starList) row->k = Login()->BaseK();
    const int32_t now = Login()->ServerTimeInt32();
    const auto at = [&](float x, float y) { return Share(Position{.k = Login()->BaseK(), .s = home, .x = x, .y = y}); };
    // This deposit has neither status nor gatherer, and still its amount falls: 10 seconds at one
    // a second leave 990, and 60 more leave 930.
    auto ore = Share(
        MapSouceNode{.position = at(300, 400), .type = 201, .leftnum = 1000, .begintime = now - 10, .getspeed = 3600});
    auto ruin = Share(MapSouceNode{
        .position = at(-300, 200), .type = 501, .status = 1, .leftnum = 70, .begintime = now - 30, .getspeed = 120});
    GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.mapsoucenode_list = {ore, ruin}}, false);
    const auto planet = Body(layout->starList[0], layout);
    const auto ruins = Body(layout->starList[1], layout);
    Pass(0.2);
    const auto text = [](const Ref<GalaxyObjectStar>& body, const char* path) {
        return LabelOf(body)->Find(path)->GetComponent<TText>()->Text();
    };
    ASSERT_EQ(planet->source(), ore);
    EXPECT_EQ(text(planet, "Panel_M/Text"), "990");
    EXPECT_EQ(text(planet, "Panel_N/Text"), "990");
    EXPECT_FALSE(LabelOf(planet)->Find("circle")->ActiveSelf()); // nobody gathers it
    Pass(60);
    EXPECT_EQ(text(planet, "Panel_M/Text"), "930");
    Pass(1000);
    EXPECT_EQ(text(planet, "Panel_M/Text"), "0");
    // A fast deposit that has run long drains past what 32 bits hold, and is still empty.
    ore->leftnum = 5000;
    ore->getspeed = 3'600'000;
    // 600 seconds times 3,600,000 is 2,160,000,000, just above the signed 32-bit limit of
    // 2,147,483,647. Wrapped round it would turn negative and make the deposit look fuller.
    ore->begintime = Login()->ServerTimeInt32() - 600;
    Pass(1.1);
    EXPECT_EQ(text(planet, "Panel_M/Text"), "0");
    // A ruin shows what it holds and a bar of its gathering, while it is gathered.
    EXPECT_EQ(text(ruins, "Panel_N/Text"), "70");
    const auto bar = LabelOf(ruins)->Find("Panel_N/ProgressBar");
    EXPECT_TRUE(bar->ActiveSelf());
    // The ruin's work lasts 120 seconds and began over 1000 seconds ago, so the bar stands at its
    // end and not beyond it.
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->GetValue() / bar->GetComponent<Slider>()->Max(), 1);

    // The ring takes the gatherer's colour: own, a monster fleet's, white for a fleet the map does not know.
    const auto ring = [&] { return LabelOf(planet)->Find("circle")->GetComponent<Image>()->GetColor(); };
    ore->id = kPlayerId;
    planet->refreshIconColor();
    EXPECT_EQ(ring(), GalaxyColor::selfColor);
    // The gatherer's id and army number form the fleet's index, "88_3". Until the service knows a
    // fleet of that index, the ring is white.
    ore->id = 88;
    ore->armyinst = 3;
    planet->refreshIconColor();
    EXPECT_EQ(ring(), Color::White());
    // With the fleet on the map the same record gives another colour, but not before the body is
    // asked to refresh it.
    GalaxyService::GetInstance()->updateArmyShowInfo(
        Share(ArmyShowInfo{
            .id = 88, .from = at(300, 400), .target = at(300, 400), .index = "88_3", .ani_param = 9, .hp = 100}),
        false);
    planet->refreshIconColor();
    EXPECT_EQ(ring(), GalaxyColor::monsterColor);
    GalaxyCreator::SetcurrentStarNode(nullptr);
}

TEST_F(GalaxyObjectsTest, ABodyCountsAsExploredByItsBitOrAnExploringFleet) {
    const int home = ShowPlainGalaxy(Login()->BaseK());
    auto layout = New<GalaxyVO>();
    // 33 bodies, one more than an int has bits, so that the last position wraps round. Body i
    // stands at x = 10 * i, which places the last at 320.
    for (int i = 0; i < 33; ++i) layout->starList.Add(Row(100 + i, 2, 10.0f * i, 0, 10));
    const auto second = Body(layout->starList[1], layout);
    const auto last = Body(layout->starList[31], layout);
    const auto beyond = Body(layout->starList[32], layout);
    // The bit is the position plus one, modulo 32: position 1 reads bit 2, 31 reads bit 0 and 32
    // reads bit 1. The value 0b101 sets bits 0 and 2, so the last body is unexplored.
    Receive(CmdRspCloudMap{
        .flag = 1, .sys_list = {Share(MapSysInfo{.inst = home, .explore_id = 0b101})}, .k = NodeProxy::K()});
    EXPECT_TRUE(second->isExplore());  // bit 2
    EXPECT_TRUE(last->isExplore());    // position 31 reads bit 0
    EXPECT_FALSE(beyond->isExplore()); // position 32 reads bit 1
    // The player's own fleet exploring the body counts too, and shows the time it still needs.
    auto fleet = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{
                                    .id = kPlayerId,
                                    .index = fmt::format("{}_4", kPlayerId),
                                    .status = 7,
                                    .refer_pos = Share(Position{.k = NodeProxy::K(), .s = home, .x = 320, .y = 0})})});
    Login()->Home()->army_info.Ensure().out_army_list.Add(fleet);
    EXPECT_TRUE(beyond->isExplore());
    auto& show = *fleet->show_info;
    show.from = show.target = show.refer_pos;
    show.hp = 100;
    // The start is a moment in server time, while the end time is a length of 90 seconds counted
    // from it.
    show.end_begin_time = Login()->ServerTimeInt32();
    show.end_time = 90;
    GalaxyService::GetInstance()->updateArmyShowInfo(fleet->show_info, false);
    beyond->refreshIsExplore();
    EXPECT_TRUE(beyond->TimeTextObj->ActiveSelf());
    EXPECT_EQ(beyond->m_TimeText->Text(), "\n" + TimeUtil::GetTimeString(90));
    // The time text goes away by itself once the 90 seconds are over, without another call to
    // refresh it.
    Pass(91);
    EXPECT_FALSE(beyond->TimeTextObj->ActiveSelf());
    GalaxyCreator::SetcurrentStarNode(nullptr);
}

} // namespace
} // namespace zen
