#include "map/scene/RefreshGalaxyObjectManager.h"
#include "engine/scene/Template.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "map/model/GalaxyService.h"
#include "support/game/GameTest.h"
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

} // namespace
} // namespace zen
