#include "map/scene/RefreshGalaxyObjectManager.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Lookout.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "support/game/GameTest.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

class RefreshGalaxyObjectManagerTest : public GameTest {
protected:
    RefreshGalaxyObjectManagerTest() {
        LogIn();
        ObjectPool::GetInstance()->setPrefabBundleName("GalaxyObjectCity",
                                                       "galaxy/bundle_galaxy_others_galaxyobjectcity");
        manager = Template("Objects", "<Node><RefreshGalaxyObjectManager/></Node>")
                      .Instantiate()
                      ->GetComponent<RefreshGalaxyObjectManager>();
        Pass(0.6);
    }

    static Ptr<MapCityNode> City(int id, float x) {
        return Share(MapCityNode{.position = Share(Position{.k = 1, .s = 0, .x = x, .y = 0}), .id = id, .level = 2});
    }
    void Cities(List<Ptr<MapCityNode>> cities, bool whole = true) {
        Receive(CmdRspMapInfo{.mapcitynode_list = std::move(cities), .client_push = whole ? 1 : 0});
    }
    /// A camera looking down on the map from on high.
    static Ref<Node> Eye() {
        return Template(
                   "Eye",
                   R"(<Node tag="MainCamera" rot="90 0 0"><Camera orthographic="true" size="3000" near="1" far="9000"/></Node>)")
            .Instantiate();
    }
    int Objects() const {
        return manager->getMapObjectList().CountIf([](const Ref<Node>& n) { return bool(n); });
    }

    Ref<RefreshGalaxyObjectManager> manager;
};

TEST_F(RefreshGalaxyObjectManagerTest, AFirstFillWaitsFourFramesAPlaceForTenPlacesAndTwoAfter) {
    struct Case {
        int order, frames;
    };
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{9, 36}, Case{10, 20}, Case{24, 48}}) {
        EXPECT_EQ(RefreshGalaxyObjectManager::waitFrames(c.order), c.frames) << c.order;
    }
}

TEST_F(RefreshGalaxyObjectManagerTest, TheOwnStationComesFirstAndALaterNoticeMakesTheRestAtOnce) {
    List<Ptr<MapCityNode>> cities;
    for (int i = 0; i < 6; ++i) cities.Add(City(500 + i, float(i * 50)));
    cities.Add(City(kPlayerId, 999));
    Cities(cities);
    // The player's own station, last in the reply, is made in the same frame.
    ASSERT_EQ(Objects(), 1);
    EXPECT_TRUE(manager->getGalaxyObjectByPos(Share(Position{.k = 1, .s = 0, .x = 999, .y = 0})));
    Frame();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(Objects(), 2);

    // A second notice while creations wait makes every missing object now; the waiting ones then find it there.
    cities.Add(City(600, -300));
    Cities(cities);
    EXPECT_EQ(Objects(), 8);
    Pass(2);
    EXPECT_EQ(Objects(), 8);
    EXPECT_EQ(manager->getMapObjectList()[0]->Parent(), manager->GetNode());
}

TEST_F(RefreshGalaxyObjectManagerTest, VanishedCellsGoBackToThePoolAndChangedOnesGetTheirNewData) {
    Cities({City(kPlayerId, 10), City(7, 20)});
    Pass(1);
    ASSERT_EQ(Objects(), 2);
    const Ref<Node> other = manager->getGalaxyObjectByPos(City(7, 20)->position);
    const Ptr<MapCityNode> moved = City(kPlayerId, 10);
    moved->level = 5;
    Cities({moved});
    EXPECT_EQ(Objects(), 1);
    EXPECT_FALSE(other->IsActive());
    const Ref<Node> own = manager->getGalaxyObjectByPos(moved->position);
    EXPECT_EQ(own->GetComponent<GalaxyObjectBase>()->data()->cityInfo()->level, 5);

    // Switched off, the manager ignores notices, and catches up at the next one.
    manager->GetNode()->SetActive(false);
    Cities({moved, City(8, 30)});
    EXPECT_EQ(Objects(), 1);
    manager->GetNode()->SetActive(true);
    Cities({moved, City(8, 30)});
    EXPECT_EQ(Objects(), 2);
}

TEST_F(RefreshGalaxyObjectManagerTest, LeavingTheSceneClearsTheCells) {
    Cities({City(kPlayerId, 10)});
    EXPECT_EQ(GalaxyService::GetInstance()->mapInfoDic().Count(), 1);
    manager->GetNode()->Destroy();
    Frame();
    EXPECT_TRUE(GalaxyService::GetInstance()->mapInfoDic().Empty());
    EXPECT_FALSE(RefreshGalaxyObjectManager::HasInstance());
}

// Objects that the widened view comes upon before anything of them can show wake a few a frame rather than all in the
// same frame; those that the view itself may show wake at once.
TEST_F(RefreshGalaxyObjectManagerTest, ObjectsNearingTheViewWakeAFewAFrameAndThoseInItAtOnce) {
    const Ref<Node> eye = Eye();
    const Ref<Camera> camera = eye->GetComponent<Camera>();
    const auto look = [&](float x) { eye->SetPosition({x, 4000, 0}); };
    look(0);
    Frame();
    const auto near = [&](const Viewpoint& view, float x) {
        const Vec3 at{x, 0, 0};
        return Lookout::MayBeSeen(view, {&at, 1}, RefreshGalaxyObjectManager::kRestReach);
    };
    // The first square beyond all that the view may show of an object.
    float edge = 0;
    while (near(camera->View(), edge)) edge += 10;
    edge = std::ceil(edge / RefreshGalaxyObjectManager::kRestSquare) * RefreshGalaxyObjectManager::kRestSquare + 5;
    ASSERT_TRUE(near(*Lookout::ViewsOf(camera).comeIn, edge + 50));

    look(-40000);
    Frame();
    List<Ptr<MapCityNode>> cities;
    for (int i = 0; i < 6; ++i) cities.Add(City(10 + i, edge + float(i) * 10));
    Cities(cities);
    Pass(2);
    ASSERT_EQ(Objects(), 6);
    const auto awake = [&] {
        return manager->getMapObjectList().CountIf(
            [](const Ref<Node>& object) { return object && !object->GetComponent<GalaxyObjectBase>()->resting(); });
    };
    ASSERT_EQ(awake(), 0);

    look(0);
    for (const int expected : {2, 4, 6, 6}) {
        Frame();
        EXPECT_EQ(awake(), expected);
    }
    look(-40000);
    Frame();
    EXPECT_EQ(awake(), 0);
    look(edge);
    Frame();
    EXPECT_EQ(awake(), 6);
}

// A station and a deposit far from the view rest: nothing of them is drawn or ticks, yet the map finds them, the
// station takes its row from a fight notice, and both come back as though they had never left: the rock turned as
// far as the frames took it, the fire burning, the label showing the record of now.
TEST_F(RefreshGalaxyObjectManagerTest, ObjectsOutOfViewRestAndComeBackAsIfTheyHadNeverLeft) {
    constexpr float kThere = 20000;
    ObjectPool::GetInstance()->setPrefabBundleName("GalaxyObjectSource",
                                                   "galaxy/bundle_galaxy_others_galaxyobjectsource");
    const Ref<Node> eye = Eye();
    const auto look = [&](float x) { eye->SetPosition({x, 4000, 0}); };
    look(kThere);
    const auto at = [](float x) { return Share(Position{.k = 1, .s = 0, .x = x, .y = 0}); };
    // A quarter of its hull left: it burns.
    const auto station = [&](const std::string& name, uint64_t hp) {
        return Share(MapCityNode{.position = at(kThere), .id = 7, .name = name, .level = 2, .hp = hp, .hp_max = 1000});
    };
    Receive(CmdRspMapInfo{.mapcitynode_list = {station("Before", 200)},
                          .mapsoucenode_list = {Share(
                              MapSouceNode{.position = at(kThere + 200), .type = 103, .level = 1, .leftnum = 50})},
                          .client_push = 1});
    Pass(1);
    const Ref<Node> city = manager->getGalaxyObjectByPos(at(kThere));
    const Ref<Node> deposit = manager->getGalaxyObjectByPos(at(kThere + 200));
    ASSERT_TRUE(city && deposit);
    const auto rests = [](const Ref<Node>& object) { return object->GetComponent<GalaxyObjectBase>()->resting(); };
    const auto drawn = [](const Ref<Node>& object) {
        return object->GetComponentsInChildren<MeshDrawable>(Search::All).CountIf([](const Ref<MeshDrawable>& mesh) {
            return mesh->IsActiveAndEnabled();
        });
    };
    // Of the fires, the sparks start from nothing when they are lit.
    const auto sparks = [&] { return city->Find("graphic/SB_2_25/Sparks")->GetComponent<Particles>()->Count(); };
    ASSERT_FALSE(rests(city) || rests(deposit));
    ASSERT_GT(drawn(city), 0);
    ASSERT_GT(drawn(deposit), 0);
    const int burning = sparks();
    ASSERT_GT(burning, 10);
    const Ref<Node> rock = deposit->Find("graphic");
    const Quat turned = rock->LocalRotation();
    const int64_t turnedAt = Time::Frame();

    look(0);
    Frame();
    EXPECT_TRUE(rests(city) && rests(deposit));
    EXPECT_FALSE(city->IsActive() || deposit->IsActive());
    EXPECT_EQ(drawn(city) + drawn(deposit), 0);
    EXPECT_FALSE(GlobalCanvasDelegate::ViewOf(city)->IsActive());
    EXPECT_EQ(manager->getGalaxyObjectByPos(at(kThere)), city);
    // The notice of a fight names the resting station, which alone writes its row into the map.
    auto notice = Share(FightResult{.fight_area = 9001});
    notice->map_city_node.Add(station("After", 220));
    GalaxyService::GetInstance()->updateFightInfo(notice);
    Pass(3);
    const auto cell = GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(at(kThere)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->cityInfo()->hp, 220u);
    EXPECT_TRUE(rests(city));

    look(kThere);
    Frame();
    ASSERT_FALSE(rests(city) || rests(deposit));
    EXPECT_GT(drawn(city), 0);
    EXPECT_GT(drawn(deposit), 0);
    // Burning as they would have all along, not just lit.
    EXPECT_GT(sparks(), burning / 2);
    const Ref<Node> label = GlobalCanvasDelegate::ViewOf(city);
    EXPECT_TRUE(label->IsActive());
    EXPECT_EQ(label->Find("Panel_N/Text")->GetComponent<Label>()->Text(), "After");
    const float degrees = -0.06f * float(Time::Frame() - turnedAt);
    // Told apart by their parts: the angle between two turns this close is below what a float's cosine resolves
    // (about 0.04 degrees), while a frame more or less of turning moves the parts by some 5e-4.
    const auto apart = [](const Quat& a, const Quat& b) {
        const float side = glm::dot(a, b) < 0 ? -1.0f : 1.0f;
        return glm::length(Vec4(a.x, a.y, a.z, a.w) - side * Vec4(b.x, b.y, b.z, b.w));
    };
    EXPECT_LT(apart(rock->LocalRotation(), turned * Quat(glm::radians(Vec3(0, 0, degrees)))), 1e-4f);
    EXPECT_GT(AngleBetween(rock->LocalRotation(), turned), 1.0f);

    // Placing a building shows every range across the map and tests against all of them: nothing rests meanwhile.
    look(0);
    Frame();
    ASSERT_TRUE(rests(city));
    const auto placing = SpaceBuildingSession::GetInstance();
    placing->Init();
    placing->SetShowCoverRange(true);
    Frame();
    EXPECT_FALSE(rests(city) || rests(deposit));
    placing->SetShowCoverRange(false);
    Frame();
    EXPECT_TRUE(rests(city) && rests(deposit));

    // Gone from the map while at rest, it goes back to the pool like any other.
    Receive(CmdRspMapInfo{.client_push = 1});
    EXPECT_FALSE(manager->getGalaxyObjectByPos(at(kThere)));
    EXPECT_FALSE(city->IsActive());
    EXPECT_FALSE(rests(city));
    Pass(1);
}

// A station at rest stays among the listeners rather than leaving their long lists and joining them again as it
// wakes, and lets what it hears pass meanwhile: it shows its cell afresh as it wakes anyway.
TEST_F(RefreshGalaxyObjectManagerTest, AStationAtRestKeepsListeningAndLetsWhatItHearsPass) {
    constexpr float kThere = 20000;
    const Ref<Node> eye = Eye();
    const auto look = [&](float x) {
        eye->SetPosition({x, 4000, 0});
        Frame();
    };
    look(kThere);
    Cities({City(7, kThere)});
    Pass(1);
    const Ref<Node> city = manager->getGalaxyObjectByPos(City(7, kThere)->position);
    ASSERT_TRUE(city);
    const Ref<GalaxyObjectBase> station = city->GetComponent<GalaxyObjectBase>();
    ASSERT_TRUE(station->showsCell());
    const int listening = IDispatcher::SubscriptionCount();
    const auto unions = UnionCreateAndJoinService::GetInstance();
    for (int round = 0; round < 3; ++round) {
        look(0);
        ASSERT_TRUE(station->resting());
        EXPECT_EQ(IDispatcher::SubscriptionCount(), listening);
        unions->DispatchEvent(UnionCreateAndJoinService::ON_CREATE_UNION);
        EXPECT_TRUE(station->showsCell()) << "what it heard at rest passed";
        look(kThere);
        ASSERT_FALSE(station->resting());
        EXPECT_EQ(IDispatcher::SubscriptionCount(), listening);
        unions->DispatchEvent(UnionCreateAndJoinService::ON_CREATE_UNION);
        EXPECT_FALSE(station->showsCell()) << "awake, it hears again";
        Frame();
        EXPECT_TRUE(station->showsCell());
    }
    // Gone from the map while at rest, it stops listening as any object that leaves it.
    look(0);
    Cities({});
    EXPECT_FALSE(city->IsActive());
    EXPECT_LE(IDispatcher::SubscriptionCount(), listening - 4);
}

} // namespace
} // namespace zen
