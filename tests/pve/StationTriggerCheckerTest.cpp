/*
 * Checks how a StationTriggerChecker gathers the station events of the running missions and fires
 * the one that belongs to a mission just begun, and how the two tables behind it are read.
 * EnterStation logs in with the given missions and loads a tiny scene with the checker and the
 * effect manager. The tests then send a mission message, let frames pass and look for the story
 * view and the full-screen effect.
 */
#include "pve/scene/StationTriggerChecker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "pve/tables/StationEventProxy.h"
#include "pve/views/InstanceStoryView.h"
#include "startup/ABLoader.h"
#include "startup/Configuration.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class StationTriggerCheckerTest : public GameTest {
protected:
    void EnterStation(List<int> running) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        List<Ptr<PveMission>> current;
        for (const int id : running) current.Add(Share(PveMission{.mission_id = id}));
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = 30000, .pve_current_mission = current})}});
        LogIn(player);
        ABLoader::UsePackedBundles();
        // The scene is written inline and must be defined before it is loaded under the same name.
        // It holds only the two components the tests need, so no real station scene has to be
        // built.
        Scene::Define("Station", New<Template>("Station", std::string(R"(<Scene>
          <Node name="Checker"><StationTriggerChecker/></Node><Node name="Effects"><InstanceEffctManager/></Node>
          </Scene>)")));
        Scene::Load("Station");
        Frame();
        Frame();
    }
    static List<int> Collected() {
        List<int> ids;
        for (const auto& event : Scene::FindComponent<StationTriggerChecker>()->EventVOList) ids.Add(event->ID);
        return ids;
    }
    static bool Effect() { return bool(Scene::Find("InstanceFullScreenEffct_1(Clone)")); }
};

TEST_F(StationTriggerCheckerTest, ARunningMissionsEventsAreCollectedAndAStartFiresItsOwn) {
    EnterStation({101});
    EXPECT_THAT(Collected(), ElementsAre(1));
    Pass(2);
    EXPECT_FALSE(InstanceStoryView::HasInstance()); // an award condition waits for its award
    // Event 2 joins the list while the message is handled, and event 1 stays. The story view and
    // the effect are looked for one frame later.
    Receive(CmdRspPveMissionBegin{.pve_mission = Share(PveMission{.mission_id = 102})});
    EXPECT_THAT(Collected(), ElementsAre(1, 2));
    Frame();
    EXPECT_TRUE(InstanceStoryView::HasInstance());
    EXPECT_TRUE(Effect()); // result 11 plays the alert for three seconds
    // The extra 0.2 seconds carry the check past the end of the three-second alert.
    Pass(3.2);
    EXPECT_FALSE(Effect());
}

TEST_F(StationTriggerCheckerTest, StationEventsReadTheirFirstConditionOnly) {
    EnterStation({});
    const Ptr<StationEventVO> event = StationEventProxy::GetInstance()->GetDataVOByID(2);
    // One condition is kept, but the results remain a full list. Result 11 is the alert that the
    // test above sees when mission 102 begins.
    EXPECT_THAT(event->ConditionList, ElementsAre(44));
    EXPECT_THAT(event->ResultID, ElementsAre(4, 11));
    // A mission without a trigger row gives null, so callers have to check before they read
    // EventIDList.
    EXPECT_FALSE(StationTriggerProxy::GetInstance()->GetStationTriggerVOByID(104));
    EXPECT_THAT(StationTriggerProxy::GetInstance()->GetStationTriggerVOByID(102)->EventIDList, ElementsAre(2));

    // A move to a server of another type drops every table; the missions' station events must come back with them.
    const int type = Configuration::ServerType();
    // Going one type up and back makes two changes, so the rows compared below have been read
    // anew. It also leaves the server type as the test found it.
    Configuration::SetServerType(type + 1);
    Configuration::SetServerType(type);
    EXPECT_THAT(StationTriggerProxy::GetInstance()->GetStationTriggerVOByID(102)->EventIDList, ElementsAre(2));
}

} // namespace
} // namespace zen
