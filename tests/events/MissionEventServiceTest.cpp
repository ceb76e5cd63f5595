/*
 * Drives the mission event and rank event services with server messages and checks the player's
 * stored records, the requests sent and the events raised. A test logs in with a prepared record,
 * feeds replies through Receive, and then reads the record back from the login data, which the
 * services change in place. The order of the raised events is part of what is checked, since
 * ElementsAre compares the whole sequence. The rank tests also cover a pure helper that needs no
 * login.
 */
#include "events/model/MissionEventService.h"
#include "events/model/RankEventService.h"
#include "events/tables/MissionEventConfProxy.h"
#include "hud/feedback/GameHint.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionEventServiceTest : public GameTest {
protected:
    static Ptr<MissionEventService> Events() { return MissionEventService::GetInstance(); }
    // The row is fetched by ID 1, which matches the event_type of the record below and not its
    // eventId of 7. Mixing up the two ids would find the wrong price or phase lengths.
    static Ptr<MissionEventV0> Survey() { return MissionEventConfProxy::GetInstance()->GetDataVOByID(1); }

    /// A player with one record of the survey event, begun `ago` seconds before the login.
    void LogInWith(int64_t ago, int points = 0) {
        // The record holds two task chains, type 1 at task 101 and type 2 at task 201, in that
        // order. Later checks by index depend on it.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_reach_mark = Share(DBReachMark{
            .reach_mark_record = {Share(CmdReachMarkRecord{
                .eventId = 7,
                .begin_time = static_cast<uint32_t>(kLoginTime - ago),
                .reach_mark_mission_record = {Share(ReachMarkMissionRecord{.missionType = 1, .missionId = 101}),
                                              Share(ReachMarkMissionRecord{.missionType = 2, .missionId = 201})},
                .accumulate = points,
                .event_type = 1})}});
        LogIn(player);
    }
    // Index 0 is whichever record stands first now, so after a deletion it names the one that
    // moved up.
    static Ptr<CmdReachMarkRecord> Record() { return Login()->Home()->db_reach_mark->reach_mark_record.GetOr(0); }
};

TEST_F(MissionEventServiceTest, AnEventIsOpenFromItsBeginUntilItsClosingPhaseRunsOut) {
    const int64_t window = int64_t{Survey()->ContinueTime} + Survey()->EndTime;
    // The window includes its begin and excludes its end: open at 0 and at window - 1 seconds,
    // closed at window. An age of -1 is an event that begins one second after the login.
    for (const auto& [ago, open] :
         std::vector<std::pair<int64_t, bool>>{{0, true}, {window - 1, true}, {window, false}, {-1, false}}) {
        LogInWith(ago);
        EXPECT_EQ(Events()->IsMissionEventOpen(), open) << ago;
        EXPECT_EQ(Events()->GetOpenMissionEventList().Count(), open ? 1 : 0) << ago;
    }
    LogIn();
    EXPECT_FALSE(Events()->IsMissionEventOpen());
}

TEST_F(MissionEventServiceTest, ADrawNeedsTheEventsPrice) {
    // The player starts with exactly the price, which is enough; one point less is not. Event 8
    // has no record and so cannot be explored either.
    LogInWith(0, Survey()->UsePoint);
    EXPECT_TRUE(Events()->GetIsCanExploreByID(7));
    Record()->accumulate -= 1;
    EXPECT_FALSE(Events()->GetIsCanExploreByID(7));
    EXPECT_FALSE(Events()->GetIsCanExploreByID(8));

    Events()->ReqGetAward(7);
    EXPECT_EQ(LastSent<CmdReqReachMarkTakePrize>()->event_id, 7);
    // The reply carries the new balance, not a difference: the points become 3 whatever they were
    // before.
    Receive(CmdRspReachMarkTakePrize{.eventId = 7, .accumulate = 3, .multiple = 2});
    EXPECT_EQ(Record()->accumulate, 3);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_POINT_CHANGE", "ON_GETAWARD_SUCCESS"));
    EXPECT_EQ(MissionEventService::ListToString({1, 2, 3}), "1,2,3");
    EXPECT_EQ(MissionEventService::ListToString({}), "");
}

TEST_F(MissionEventServiceTest, ACompletedTaskMovesItsChainToTheEndAndNamesTheTaskBefore) {
    LogInWith(0);
    const auto done = [&](int type, int next) {
        Receive(CmdRspReachMarkMissionStatus{
            .event_id = 7,
            .accumulate = 40,
            .next_mission = Share(ReachMarkMissionRecord{.missionType = type, .missionId = next})});
    };
    // The finished chain's entry is taken out and its next task appended, so {type 1: 101, type 2:
    // 201} becomes {type 2: 201, type 1: 102}.
    done(1, 102);
    EXPECT_EQ(Record()->accumulate, 40);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_POINT_CHANGE", "ON_MISSION_FINISH"));
    ASSERT_EQ(Record()->reach_mark_mission_record.Count(), 2);
    EXPECT_EQ(Record()->reach_mark_mission_record[0]->missionType, 2);
    EXPECT_EQ(Record()->reach_mark_mission_record[1]->missionId, 102);

    done(1, 0); // the chain is through: the last task is named
    EXPECT_EQ(Record()->reach_mark_mission_record[1]->missionId, 0);

    // Lets toasts of the two completions above reach the queue before the baseline is taken, or
    // they could be mistaken for one caused by the next reply.
    Frame();
    const int toasts = GameHint::QueueLength();
    // Event 99 has no record and the reply names no next task. The events are still raised, so
    // listeners must cope with an id they cannot find.
    Receive(CmdRspReachMarkMissionStatus{.event_id = 99, .accumulate = 1});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_POINT_CHANGE", "ON_MISSION_FINISH"));
    Frame();
    EXPECT_EQ(GameHint::QueueLength(), toasts) << "no finished task, no empty toast";

    // Task 201 sits at index 0 by now because the type 1 chain moved behind it.
    Receive(CmdRspUpdateReachMarProgress{.eventId = 7, .mission_id = 201, .mission_value = 6});
    EXPECT_EQ(Record()->reach_mark_mission_record[0]->mission_value, 6);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MISSION_UPDATE"));
}

TEST_F(MissionEventServiceTest, RecordsComeGoAndAreReplacedInPlace) {
    LogInWith(0);
    // A record with a new id joins the list without raising an event, while the next one, for the
    // known id 7, replaces its record at the same index.
    Receive(CmdReachMarkRecord{.eventId = 8, .event_type = 2});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Receive(CmdReachMarkRecord{.eventId = 7, .take_prize_times = 3, .event_type = 1});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_EVENT_UPDATE"));
    EXPECT_EQ(Record()->take_prize_times, 3);
    EXPECT_EQ(Login()->Home()->db_reach_mark->reach_mark_record.Count(), 2);

    Receive(CmdRspReachMarkDeleteEvent{.event_id = 7});
    // Deleting an unknown id changes no record but is still announced, with the id as the event's
    // data.
    Receive(CmdRspReachMarkDeleteEvent{.event_id = 70});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_EVENT_DELETE", "ON_EVENT_DELETE"));
    EXPECT_EQ(Record()->eventId, 8);
    EXPECT_EQ(LastEvent(MissionEventService::ON_EVENT_DELETE).Data().As<int>(), 70);

    Events()->reqMapInfo(1, 55);
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->no_refresh_galaxy, 1);
    // A map reply without the flag is not announced as CONST_GET_MAPINFO; the flag sent with the
    // request has to come back in the reply.
    Receive(CmdRspMapInfo{});
    EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("CONST_GET_MAPINFO")));
    Receive(CmdRspMapInfo{.no_refresh_galaxy = 1});
    EXPECT_THAT(TakeEvents(), testing::Contains("CONST_GET_MAPINFO"));
}

TEST(RankEventTips, TheShareDestroyedPicksTheTaunt) {
    // Steps lie at 40, 60, 80 and 100 percent, each reached exactly: 399 of 1000 gives 1 and 400
    // gives 2. Damage beyond the total stays at 5.
    for (const auto& [destroyed, index] : std::vector<std::pair<double, int>>{
             {0, 1}, {399, 1}, {400, 2}, {600, 3}, {800, 4}, {999, 4}, {1000, 5}, {2000, 5}}) {
        EXPECT_EQ(RankEventService::TipIndex(destroyed, 1000, false), index) << destroyed;
    }
    // The flag overrides the share, and a total of 0 gives -1 instead of a division, so callers
    // must handle an index that names no tip.
    EXPECT_EQ(RankEventService::TipIndex(900, 1000, true), 0);
    EXPECT_EQ(RankEventService::TipIndex(0, 0, false), -1);
}

class RankEventServiceTest : public GameTest {};

TEST_F(RankEventServiceTest, TheHuntReplacesThePlayersRankRecord) {
    LogIn();
    Receive(CmdRspGetRankMission{.cash = 321, .rank_event_info = Share(GameRankEventInfo{.id = 4, .point = 8})});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 321);
    EXPECT_EQ(Login()->Home()->game_event_info->rank_event_info->id, 4);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_RANKMISSION_SUCCESS", "ON_MONSTER_INFO_CHANGE"));
    // The notice replaces the monster inside the rank record stored above, which is why it follows
    // the mission reply.
    Receive(CmdNoticeMonsterInfo{.rank_event_info = Share(RankMonsterInfo{.des_hp = 5})});
    EXPECT_EQ(Login()->Home()->game_event_info->rank_event_info->rank_monster_info->des_hp, 5u);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MONSTER_INFO_CHANGE"));
    Receive(CmdRspGetRankMonsterPos{.cash = 300});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RankEventService::GetInstance()->OnReqGetMonsterPos();
    EXPECT_EQ(LastSent<CmdReqGetRankMonsterPos>()->revert, 0);
}

} // namespace
} // namespace zen
