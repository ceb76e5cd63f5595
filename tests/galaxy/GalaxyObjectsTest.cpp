#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/objects/GalaxyObjectCity.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "startup/ABLoader.h"
#include "startup/scene/ThroughLoading.h"
#include "support/game/GameTest.h"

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
    Ref<GalaxyObjectCity> Station(const Ptr<MapCityNode>& city) {
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectCity", "galaxy/bundle_galaxy_others_galaxyobjectcity");
        const auto station = model->Instantiate()->GetComponent<GalaxyObjectCity>();
        station->Setdata(Cell(city));
        Frame();
        return station;
    }
    static Ptr<MapCityNode> City(int id) {
        return Share(MapCityNode{.position = Share(Position{.k = 1, .s = 0, .x = 40, .y = -20}),
                                 .id = id,
                                 .name = "Vega",
                                 .level = 2,
                                 .hp = 49,
                                 .hp_max = 100});
    }
    std::string Model(const GalaxyObjectCity& station) const {
        return station.GetNode()->Find("graphic")->Child(0)->Name();
    }
};

TEST_F(GalaxyObjectsTest, RelationsFollowTheOwnerAndTheAlliance) {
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
    for (const Case& c : {Case{10, 100, 1, "25"}, Case{25, 100, 1, "50"}, Case{74, 100, 1, "75"}, Case{75, 100, 1, ""},
                          Case{10, 100, 2, ""}, Case{10, 0, 1, "25"}, Case{-5, 100, 1, ""}}) {
        EXPECT_EQ(GalaxyBuildingEffect::GetDamageString(c.hp, c.max, c.status), c.suffix) << c.hp;
    }
    EXPECT_EQ(GalaxyObjectCity::modelName(7, ""), "SB_6");
    EXPECT_EQ(GalaxyObjectCity::modelName(0, "50"), "SB_1_50");
    EXPECT_FLOAT_EQ(GalaxyObjectCity::shieldScaleFor(7), 3.0f);
    EXPECT_FLOAT_EQ(GalaxyObjectCity::shieldScaleFor(6), 5.5f);
}

TEST_F(GalaxyObjectsTest, AStationMendsBetweenUpdatesAndKeepsItsTurnWhenItsModelChanges) {
    const Ptr<MapCityNode> city = City(7);
    city->speed = 60;
    city->begin_time = Login()->ServerTimeUInt32();
    const auto station = Station(city);
    EXPECT_EQ(station->GetNode()->Position(), Vec3(40, 0, -20));
    EXPECT_EQ(Model(*station), "SB_2_50");
    EXPECT_EQ(station->GetNode()->Find("Panel/Panel_N/Text")->GetComponent<Label>()->Text(), "Vega");
    const auto hull = station->GetNode()->Find("Panel/Panel_N/Slider")->GetComponent<Slider>();
    EXPECT_NEAR(hull->Fraction(), 0.49, 0.001);
    station->GetNode()->Find("graphic")->Child(0)->SetLocalEuler({0, 30, 0});
    // A point a second: 26 seconds bring it to 75 of 100.
    Pass(26.5);
    EXPECT_EQ(Model(*station), "SB_2");
    EXPECT_NEAR(station->GetNode()->Find("graphic")->Child(0)->LocalEuler().y, 30, 0.01);

    // In a fight nothing grows.
    const Ptr<MapCityNode> fighting = City(8);
    fighting->speed = 600;
    fighting->fight_area = 3;
    const auto other = Station(fighting);
    Pass(5);
    EXPECT_EQ(Model(*other), "SB_2_50");
}

TEST_F(GalaxyObjectsTest, TheOwnStationZoomsInFromAfarAndIsEnteredFromNear) {
    const Ref<Node> scene = Template("Galaxy", R"(<Node>
      <Node name="Main Camera" tag="MainCamera" pos="0 1500 -1600" rot="45 0 0"><Camera fieldOfView="27"/><CamControler/></Node>
      <Node name="World" tag="World"><ZoomControler cam="Main Camera"/><GalaxySession zoomControler="World"/></Node>
    </Node>)")
                                .Instantiate();
    const auto station = Station(City(kPlayerId));
    const auto session = GalaxySession::GetInstance();
    station->onClick();
    EXPECT_TRUE(session->isNear());
    EXPECT_EQ(ThroughLoading::nextScene, "");
    Pass(1);
    station->onClick();
    EXPECT_EQ(ThroughLoading::nextScene, "StationScene");
    scene->Destroy();
}

} // namespace
} // namespace zen
