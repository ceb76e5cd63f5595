/*
 * Covers how the client sorts goals into open and completed ones, which goal it asks the server to
 * track, and how the sandbox server completes and pays them. The client tests log in with a
 * prepared mission record, generate the lists, then feed in replies and compare requests, lists
 * and events. The last test has no client service and questions the sandbox directly.
 */
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionServiceTest : public GameTest {
protected:
    /// A player whose mission record says this.
    void LogInWith(int active, List<int> got = {}, List<int> done = {}) {
        // The lists are built from the record, so GenerateMissionList has to come after LogIn. got
        // holds claimed goals, done those finished but not yet claimed.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->mission_info = Share(DBMissionData{
            .base_complete_mission = std::move(done), .base_got_mission = std::move(got), .active_mission = active});
        LogIn(player);
        Missions()->GenerateMissionList();
    }

    static Ptr<MissionService> Missions() { return MissionService::GetInstance(); }
    static std::vector<int> Ids(const List<Ptr<MissionVO>>& missions) {
        std::vector<int> ids;
        for (const Ptr<MissionVO>& mission : missions) ids.push_back(mission->ID);
        return ids;
    }
};

TEST_F(MissionServiceTest, AFreshPlayerTracksTheFirstGoalOnceTheServerAgrees) {
    // An active mission of 0 means that nothing is tracked yet, so the service asks for the first
    // open goal. CurrentMission stays empty until the server confirms it.
    LogInWith(0);
    EXPECT_THAT(Ids(Missions()->ActiveMissionList()), ElementsAre(1001));
    EXPECT_FALSE(Missions()->CurrentMission());
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->inst_id, 1001);
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->revert, 0);
    Receive(CmdRspActiveMission{.revert = 0, .inst_id = 1001});
    EXPECT_EQ(Missions()->CurrentMission()->ID, 1001);
    EXPECT_EQ(Missions()->CurrentMission()->TutoID, 2);
}

TEST_F(MissionServiceTest, AWaitingRewardStopsTheTracking) {
    LogInWith(1001, {}, {1001});
    EXPECT_THAT(Ids(Missions()->CompleteMissionList()), ElementsAre(1001));
    // A request for 0 drops the tracked goal while its reward waits.
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->inst_id, 0);

    // Empties the record of requests, so the one checked below must have been sent after the
    // claim.
    TakeSent();
    Receive(CmdRspMissionGift{.inst_id = 1001, .cash = 777});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 777);
    EXPECT_THAT(Missions()->MissionData()->base_got_mission, ElementsAre(1001));
    EXPECT_THAT(Ids(Missions()->ActiveMissionList()), ElementsAre(1002));
    EXPECT_EQ(LastSent<CmdReqActiveMission>()->inst_id, 1002);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MISSION_AWARD_SUCCESS", "ON_MISSION_CHANGE"));

    Refuse(CmdID::RspMissionGift, 5);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MISSION_AWARD_FAIL"));
}

TEST_F(MissionServiceTest, GoalsOpenOnlyWhenAllThatComeBeforeAreClaimed) {
    // An active mission of -1 means that the player switched tracking off, unlike 0, which makes
    // the service ask for a goal. With 1001 to 1008 claimed, both 1009 and 2001 open.
    LogInWith(-1, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008});
    EXPECT_THAT(Ids(Missions()->ActiveMissionList()), ElementsAre(1009, 2001));
    EXPECT_THAT(TakeSent(), IsEmpty()); // tracking is off
    EXPECT_FALSE(Missions()->CurrentMission());

    Receive(CmdRspNoticeMissionComplete{.complete_mission = {1009}});
    EXPECT_THAT(Ids(Missions()->CompleteMissionList()), ElementsAre(1009));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MISSION_COMPLETE", "ON_MISSION_CHANGE"));
    Receive(CmdRspActiveMission{.revert = 1, .inst_id = -1});
    EXPECT_FALSE(Missions()->CurrentMission());
    EXPECT_EQ(Missions()->MissionData()->active_mission, -1);
}

TEST_F(MissionServiceTest, TheChainCarriesTheTutorialAndPaysOut) {
    // The set sorts the ids and merges repeats, so the expected list below is ascending and says
    // nothing of the order in the table. Goals with a TutoID of 0 are left out.
    std::set<int> tutorials;
    for (const Ptr<MissionVO>& mission : MissionConfProxy::GetInstance()->GetDataVOList()) {
        if (mission->TutoID) tutorials.insert(mission->TutoID);
        EXPECT_FALSE(mission->AwardList.Empty()) << mission->ID;
        EXPECT_FALSE(mission->FuncDesc.empty()) << mission->ID;
    }
    EXPECT_THAT(tutorials, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 17, 18, 20, 25, 26));
    for (const int id : {1019, 2001, 2002, 1010402}) EXPECT_TRUE(MissionConfProxy::GetInstance()->FindDataVO(id)) << id;
    // A lower bound, so that goals can be added to the table without touching this test.
    EXPECT_GE(MissionConfProxy::GetInstance()->GetDataVOList().Count(), 30);
}

TEST(SandboxMissions, TheStationsDeedsCompleteGoalsAndClaimsPay) {
    SandboxPlayer me;
    EXPECT_THAT(me.Data().mission_info->base_complete_mission, ElementsAre(1001));
    // The second goal can't be paid yet: it is completed when the first is claimed, as the notice
    // below shows.
    EXPECT_EQ(me.ResultOf(CmdReqMissionGift{.inst_id = 1002}), sandbox::Result::NotReady);
    const Ptr<CmdRspMissionGift> gift = me.Ask<CmdRspMissionGift>(CmdReqMissionGift{.inst_id = 1001});
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->award_list.Count(), 2);
    // The next goal's plant stands already: it is met in the same burst as the claim's answer.
    ASSERT_TRUE(me.Received<CmdRspNoticeMissionComplete>());
    EXPECT_THAT(me.Received<CmdRspNoticeMissionComplete>()->complete_mission, ElementsAre(1002));
    EXPECT_EQ(me.Ask<CmdRspActiveMission>(CmdReqActiveMission{.inst_id = 1002, .revert = 1})->revert, 1);
}

} // namespace
} // namespace zen
