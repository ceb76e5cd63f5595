/*
 * Checks how bodies, stations and the fly-in camera of the flat galaxy map behave. The fixture
 * logs a player in with two explorations at known places; the body tests then add rows to one
 * shared layout, instantiate the real template from its bundle and hand it the row. Time has to
 * pass before the marks are read, and they are found as child nodes by name and judged by their
 * active state, scale and colour. The station and camera tests build their own objects and take
 * only the logged-in state from the fixture.
 */
#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "galaxy/camera/RotateCamManager.h"
#include "galaxy/objects/GalaxyObjectCityMini.h"
#include "galaxy/objects/GalaxyObjectStarMini.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "radar/model/DetectService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"
#include "support/game/PlainGalaxy.h"

namespace zen {
namespace {

// Positions, rows and server records in these tests all carry this one number, so that they refer
// to the same server.
constexpr int kK = 1;

/// A player at home in a plain galaxy of server 1, with one exploration still open and one finished there.
class GalaxyFlatMapTest : public GameTest {
protected:
    GalaxyFlatMapTest() {
        home = ShowPlainGalaxy(kK);
        const auto reply = NewPlayer();
        reply->home_user_data->base_info->position = Share(Position{.k = kK, .s = home});
        // Both explorations lie on the x axis of the home galaxy. A body is matched to them by its
        // place, which is why the tests choose x 100, 200 or 300 with care: 300 has no
        // exploration.
        const auto at = [&](int x, int status) {
            return Share(ExploreInfo{.inst_id = x,
                                     .pos = Share(Position{.k = kK, .s = home, .x = float(x), .y = 0}),
                                     .id = 1,
                                     .status = status});
        };
        reply->home_user_data->explore_info->explore_list = {at(100, DetectService::kOpen),
                                                             at(200, DetectService::kFinished)};
        // The reply has to be filled before this call, so that the explorations are part of the
        // state the player logs in with.
        LogIn(reply);
        layout = New<GalaxyVO>();
    }
    // The current node is held statically, so it would outlive the fixture if it were not cleared
    // here.
    ~GalaxyFlatMapTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    // Adds a planet to the shared layout and returns a live body showing it, before any frame has
    // run on it. The returned body works on the same row object, so a test can still change the
    // row through getStarVO().
    Ref<GalaxyObjectStarMini> Body(int id, float x, float radius) {
        auto row = New<StarVO>();
        row->id = id;
        row->k = kK;
        row->type = 2;
        row->x = x;
        row->radius = radius;
        row->param = 1;
        layout->starList.Add(row);
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectStarMini", "galaxy/bundle_galaxy_others_galaxyobjectstarmini");
        const auto star = model->Instantiate()->GetComponent<GalaxyObjectStarMini>();
        star->setData(row, layout);
        return star;
    }
    // False both for a mark that does not exist and for one that is switched off, so a negative
    // result does not tell the two apart.
    static bool Shows(const Ref<GalaxyObjectStarMini>& star, std::string_view mark) {
        const Ref<Node> node = star->GetNode()->Find(mark);
        return node && node->ActiveSelf();
    }

    int home = 0;
    Ptr<GalaxyVO> layout;
};

TEST_F(GalaxyFlatMapTest, ABodyMarksItsOpenAndItsFinishedExplorations) {
    // The three bodies differ only in id and x, which leaves the place as the one reason for
    // different marks.
    const auto open = Body(1, 100, 40), done = Body(2, 200, 40), plain = Body(3, 300, 40);
    Pass(0.5);
    EXPECT_TRUE(Shows(open, "detectEffct"));
    EXPECT_FALSE(Shows(open, "exploredEffct"));
    EXPECT_TRUE(Shows(done, "exploredEffct"));
    EXPECT_FALSE(Shows(done, "detectEffct"));
    EXPECT_FALSE(Shows(plain, "detectEffct"));
    EXPECT_FALSE(Shows(plain, "exploredEffct"));
    // This third mark belongs to a fleet that is exploring at the moment, and there is none here.
    EXPECT_FALSE(Shows(plain, "exploreEffct"));
    // The waiting mark spans twice the body's icon; the done mark as much as the icon.
    const Vec3 icon = open->GetNode()->Find("graphic")->LocalScale();
    const Vec3 waiting = open->GetNode()->Find("detectEffct")->LocalScale();
    EXPECT_FLOAT_EQ(waiting.x, icon.x * 2);
    EXPECT_FLOAT_EQ(waiting.y, icon.y * 2);
    EXPECT_EQ(done->GetNode()->Find("exploredEffct")->LocalScale(), done->GetNode()->Find("graphic")->LocalScale());
}

TEST_F(GalaxyFlatMapTest, AMarkSpansTheBodyAndASmallPlanetKeepsItsLeastSize) {
    const auto big = Body(1, 300, 40), small = Body(2, 400, 5);
    Frame();
    const auto node = [](const Ref<GalaxyObjectStarMini>& star) { return star->GetNode()->Find("exploreEffct"); };
    // No fleet explores these bodies, so the test switches the mark on and asks for its scale
    // itself.
    for (const auto& star : {big, small}) {
        node(star)->SetActive(true);
        star->SetRenderScale(node(star));
    }
    EXPECT_FLOAT_EQ(node(big)->LocalScale().x, 40 * big->scale);
    EXPECT_EQ(node(small)->LocalScale(),
              Vec3(GalaxyObjectStarMini::kLeastPlanet, GalaxyObjectStarMini::kLeastPlanet, 1))
        << "5 x 2 is below the least size of a planet";
}

TEST_F(GalaxyFlatMapTest, AnExploringFleetTintsTheExploreMark) {
    const auto star = Body(1, 300, 40);
    Frame();
    // The mark must be off at this point, or finding it later would say nothing about
    // refreshIsExplore.
    EXPECT_FALSE(Shows(star, "exploreEffct"));
    // The fleet refers to exactly the body's place, x 300 and y 0 in the home galaxy.
    const auto fleet = Share(
        ArmyInfo{.show_info = Share(ArmyShowInfo{.id = kPlayerId,
                                                 .index = fmt::format("{}_4", kPlayerId),
                                                 .status = 7,
                                                 .refer_pos = Share(Position{.k = kK, .s = home, .x = 300, .y = 0})})});
    auto& show = *fleet->show_info;
    // The three fields share one position object; a change through one of them would show in the
    // others.
    show.from = show.target = show.refer_pos;
    show.hp = 100;
    show.end_begin_time = Login()->ServerTimeInt32();
    show.end_time = 90;
    // The fleet is entered both in the player's own list and in the galaxy service before the body
    // is told to look again.
    Login()->Home()->army_info.Ensure().out_army_list.Add(fleet);
    GalaxyService::GetInstance()->updateArmyShowInfo(fleet->show_info, false);
    star->refreshIsExplore();
    // An assertion, because the next check dereferences the mark's node.
    ASSERT_TRUE(Shows(star, "exploreEffct"));
    EXPECT_EQ(star->GetNode()->Find("exploreEffct")->GetComponent<Sprite>()->GetColor(),
              GalaxyColor::GetColor(kPlayerId, 0, *star->GetPosition(), 0));
}

TEST_F(GalaxyFlatMapTest, ASunUnderASolarStormWearsTheFlatStormUntilItBlowsOver) {
    const uint32_t now = Login()->ServerTimeUInt32();
    Receive(CmdRspCloudMap{.flag = 1,
                           .sys_list = {Share(MapSysInfo{
                               .inst = home, .buff_info = Share(SysBuffInfo{.buff_id = 1101, .end_time = now + 3})})},
                           .k = kK});
    const auto sun = Body(1, 0, 120);
    // Body made a planet. The row is turned into a sun before the first frame runs, so that the
    // storm is chosen for a sun of colour 3.
    sun->getStarVO()->type = 1;
    sun->getStarVO()->subType = 1;
    sun->getStarVO()->color = 3;
    Pass(0.5);
    const Ref<Node> storm = sun->GetNode()->Find("Galaxy_Solar_Storm_Effect_2D(Clone)");
    ASSERT_TRUE(storm);
    EXPECT_FALSE(sun->GetNode()->Find("Galaxy_Solar_Storm_Effect(Clone)")) << "the 3D storm stays off the flat map";
    EXPECT_EQ(storm->Find("Whirl")->GetComponent<Particles>()->GetColor(), Color::Hex(0xFF5A36))
        << "a sun of colour 3 takes the third colour";
    EXPECT_TRUE(storm->ActiveSelf());
    // By then 4.5 seconds have gone by since the record came, more than the 3 the storm was given.
    // The node is still there and only switched off.
    Pass(4);
    EXPECT_FALSE(storm->ActiveSelf());
}

TEST_F(GalaxyFlatMapTest, AFlatStationDrawsTheRangesOfItsLevel) {
    const auto model =
        ABLoader::loadAsset<Template>("GalaxyObjectCityMini", "galaxy/bundle_galaxy_others_galaxyobjectcitymini");
    const auto station = model->Instantiate()->GetComponent<GalaxyObjectCityMini>();
    auto cell = New<GalaxyMapInfoVO>();
    cell->SetcityInfo(Share(MapCityNode{.position = Share(Position{.k = kK, .s = home, .x = 40, .y = -20}),
                                        .id = 7,
                                        .name = "Vega",
                                        .level = 9,
                                        .hp = 100,
                                        .hp_max = 100}));
    station->Setdata(cell);
    Frame();
    const auto ranges = station->GetNode()->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All);
    ASSERT_TRUE(ranges);
    // The station's level of 9 lies past the end of the station rows, so the ranges must be those
    // of row 6 and not empty.
    const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetStationVO(6);
    EXPECT_EQ(ranges->CoverRange, row->CoverRange) << "level 9 reads the last station row";
    EXPECT_EQ(ranges->AttackRange, row->AttackRange);
    EXPECT_EQ(ranges->TrapRange, row->TrapRange);
    EXPECT_EQ(ranges->ProtectRange, row->ProtectRange);
}

TEST_F(GalaxyFlatMapTest, ThroughAnArrowTheFlatCameraGlidesInFromTheSideLeftAndDoesNotTurnAfter) {
    struct Case {
        const char* component;
        bool turnsAfter;
    };
    // Both components fly the camera in the same way and differ only in whether the turning camera
    // is enabled again on arrival.
    for (const Case& c : {Case{"MoveToOwnCityWhenStartMini", false}, Case{"MoveToOwnCityWhenStart", true}}) {
        SCOPED_TRACE(c.component);
        const Ref<Node> camera =
            Template("Cam", R"(<Node name="Cam" tag="MainCamera" pos="0 800 0"><Camera/><RotateCamManager/></Node>)")
                .Instantiate();
        const auto session = MoveToTargetShipSession::GetInstance();
        // A direction other than zero is what calls for the glide. It points along positive x, so
        // the camera has to start far out on that side; the component sets it back to zero once it
        // has used it.
        session->fromGalaxtDir = Vec3(2, 0, 0);
        session->fromCamRot = glm::quat(glm::radians(Vec3(90, 0, 0)));
        const Ref<Node> flyIn = Template("FlyIn", fmt::format("<Node><{}/></Node>", c.component)).Instantiate();
        Frame();
        // The star plane lies at -110, so a height of 690 keeps the camera 800 above it.
        const Vec3 settled(0, 800 - 110, 0); // looking straight down at the star plane from as far as before
        EXPECT_GT(camera->Position().x, 4000) << "starts out on the side left";
        EXPECT_FLOAT_EQ(camera->Position().y, settled.y);
        EXPECT_FALSE(camera->GetComponent<RotateCamManager>()->Enabled());
        EXPECT_EQ(session->fromGalaxtDir, Vec3(0)) << "once only";
        Pass(1);
        EXPECT_NEAR(glm::distance(camera->Position(), settled), 0, 0.01f);
        EXPECT_EQ(camera->GetComponent<RotateCamManager>()->Enabled(), c.turnsAfter);
        // Both nodes go before the next case puts up a main camera of its own.
        camera->Destroy();
        flyIn->Destroy();
        Frame();
    }
}

} // namespace
} // namespace zen
