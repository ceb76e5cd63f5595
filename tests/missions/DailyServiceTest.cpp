/*
 * Checks daily tasks, the daily sign-in and the activity chests. Most tests build login data by
 * hand, let DailyService send requests, and feed it replies or refusals, then compare the stored
 * records and the events raised. Records gives access to the live login data, so a test can change
 * a value in place and the next query sees it. The last test uses SandboxPlayer instead, where
 * requests get real answers and a day can pass.
 */
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveVO.h"
#include "missions/tables/DailyProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Whole-number division drops the seconds since midnight: a time of 100000 gives 100000 / 86400 =
// 1, and 1 * 86400 = 86400, the start of that day.
constexpr uint32_t kDayStart = GameTest::kLoginTime / 86400 * 86400;

// Type 1 marks a daily task, where the achievement tests use 0. A gotFlag of 1 means that the
// reward has been claimed.
Ptr<AchieveInfo> Task(int inst, int id, int num, int gotFlag = 0) {
    return Share(AchieveInfo{.inst_id = inst, .id = id, .num = num, .got_flag = gotFlag, .type = 1});
}

class DailyServiceTest : public GameTest {
protected:
    // The bars start at 10 and 100 points so that a gain can be told apart on each. Events raised
    // by the login are thrown away at the end, so a later TakeEvents lists only what the test
    // caused.
    void LogInWith(List<Ptr<AchieveInfo>> tasks, int level = 1) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = level;
        DBAchieveInfo& records = *player->home_user_data->db_achieve_info;
        records.day_mission_list = std::move(tasks);
        records.day_activity = Share(ActivityInfo{.point = 10});
        records.week_activity = Share(ActivityInfo{.point = 100});
        LogIn(player);
        TakeEvents();
    }

    static Ptr<DailyService> Daily() { return DailyService::GetInstance(); }
    DBAchieveInfo& Records() { return *Login()->Home()->db_achieve_info; }
    static std::vector<int> Ids(const List<Ptr<AchieveVO>>& tasks) {
        std::vector<int> ids;
        for (const Ptr<AchieveVO>& task : tasks) ids.push_back(task->ID);
        return ids;
    }
};

TEST_F(DailyServiceTest, SigningInIsOncePerServerDay) {
    LogInWith({});
    struct Case {
        uint32_t lastSign;
        int instance;
        bool can;
    } cases[] = {
        {kDayStart - 1, 0, true},  // the last second of yesterday
        {kDayStart, 0, false},     // earlier today
        {0, 0, true},              // never
        {kDayStart - 1, 1, false}, // inside the first instance
    };
    for (const Case& c : cases) {
        // Both values are set on every pass, so no case inherits from the one before. The last
        // case has the same sign time as the first and differs only in the instance, which is
        // enough to forbid signing in.
        Login()->BaseInfo()->sign_time = c.lastSign;
        Login()->Home()->instance_monster->instance_id = c.instance;
        EXPECT_EQ(Daily()->canSign(), c.can) << c.lastSign << " " << c.instance;
    }
}

TEST_F(DailyServiceTest, ASignInReplyRecordsTheGiftAndTheTime) {
    LogInWith({});
    Daily()->ReqDailyAttendanceAward();
    EXPECT_EQ(LastSent<CmdReqSignIn>()->week_day, 0);

    Receive(CmdRspSignIn{.id = 3, .sign_time = kLoginTime, .cash = 1234});
    EXPECT_THAT(Login()->BaseInfo()->sign_in_list, ElementsAre(3));
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 1234);
    // The reply's sign time lies within the current server day, so signing in again is refused
    // until the next one.
    EXPECT_FALSE(Daily()->canSign());
    EXPECT_EQ(LastEvent(DailyService::RSP_AWARD_DAILY_ATTENDANCE).Data().As<int>(), 3);

    // An id of 0 names no gift: the list stays as it was, but the time is still stored and the
    // event still raised.
    Receive(CmdRspSignIn{.id = 0, .sign_time = kLoginTime + 5});
    EXPECT_THAT(Login()->BaseInfo()->sign_in_list, ElementsAre(3));
    EXPECT_EQ(Login()->BaseInfo()->sign_time, kLoginTime + 5);
    EXPECT_EQ(LastEvent(DailyService::RSP_AWARD_DAILY_ATTENDANCE).Data().As<int>(), 0);

    Refuse(CmdID::RspSignIn, 1010);
    // Two events for three answers: the refusal raised none.
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_AWARD_DAILY_ATTENDANCE", "RSP_AWARD_DAILY_ATTENDANCE"));
}

TEST_F(DailyServiceTest, WaitingRewardsListFirstAndOnlyListedTasksCount) {
    // Task 61 (list order 500) is done, 21 (800) is not, 43 (650) is claimed, and 31 is done but above the level.
    LogInWith({Task(1, 21, 0), Task(2, 43, 3, 1), Task(3, 61, 2), Task(4, 31, 1), Task(5, 9999, 7)});
    // State comes before list order: 61 is done and waits, 21 is unfinished, and 43 is last
    // because it is claimed, although its 650 is below 21's 800. Task 9999 is left out even at
    // level 1 with progress.
    EXPECT_THAT(Ids(Daily()->GetDailyTaskAchieveVOList()), ElementsAre(61, 21, 43));
    EXPECT_EQ(Daily()->HaveHowManyDailtTaskCanGet(), 1);
    Login()->BaseInfo()->level = 2;
    // At level 2 task 31 joins the list, and it is done as well, so the count of waiting rewards
    // rises from 1 to 2.
    EXPECT_THAT(Ids(Daily()->GetDailyTaskAchieveVOList()), ElementsAre(31, 61, 21, 43));
    EXPECT_EQ(Daily()->HaveHowManyDailtTaskCanGet(), 2);

    EXPECT_TRUE(Daily()->IsCompleteByID(43));
    EXPECT_TRUE(Daily()->IsCompleteByID(61));
    EXPECT_FALSE(Daily()->IsCompleteByID(21));
    EXPECT_TRUE(Daily()->IsCompleteByID(51)); // no record
    // The two queries differ for a task without a record: IsCompleteByID takes it as complete,
    // IsCompleteByID_1 does not.
    EXPECT_FALSE(Daily()->IsCompleteByID_1(51));
    EXPECT_TRUE(Daily()->IsCompleteByID_1(43));
}

TEST_F(DailyServiceTest, AStepIsFinishedWhenTheChainIsPastIt) {
    LogInWith({Task(1, 12, 0)});
    // The only record stands at step 12, so step 11 must be behind it, while 12 is open and 13 has
    // not begun.
    EXPECT_TRUE(Daily()->GetDailyTaskIsFinishedByIDAndType(11, 1));
    EXPECT_FALSE(Daily()->GetDailyTaskIsFinishedByIDAndType(12, 1));
    EXPECT_FALSE(Daily()->GetDailyTaskIsFinishedByIDAndType(13, 1));
    EXPECT_FALSE(Daily()->GetDailyTaskIsFinishedByIDAndType(11, 2)); // no task of that kind
    // Claiming the current step finishes it, even though the record has not moved on to 13.
    Records().day_mission_list[0]->got_flag = 1;
    EXPECT_TRUE(Daily()->GetDailyTaskIsFinishedByIDAndType(12, 1));
}

TEST_F(DailyServiceTest, ClaimsMovePointsAndChestsButNotTheRecord) {
    LogInWith({Task(7, 21, 1)});
    Daily()->ReqDailtTaskAward(Records().day_mission_list[0]);
    // The request names the record's inst_id, 7, and not the task id, 21.
    EXPECT_EQ(LastSent<CmdReqGetDayMissionAward>()->inst_id, 7);
    Receive(CmdRspGetDayMissionAward{.inst_id = 7, .cash = 50, .point = 5});
    // One claim pays into both bars: 10 + 5 = 15 for the day and 100 + 5 = 105 for the week.
    EXPECT_EQ(Records().day_activity->point, 15);
    EXPECT_EQ(Records().week_activity->point, 105);
    // The reply does not mark the task as claimed. In the sandbox test below the flag comes with a
    // separate CmdUpdateAchieve.
    EXPECT_EQ(Records().day_mission_list[0]->got_flag, 0);
    EXPECT_EQ(LastEvent(DailyService::RSP_GET_DAILY_TASK_AWARD).Data().As<int>(), 7);

    Daily()->ReqActivityAward(12, 1);
    EXPECT_EQ(LastSent<CmdReqGetActivityAward>()->id, 12);
    EXPECT_EQ(LastSent<CmdReqGetActivityAward>()->type, 1);
    // The type picks the bar: 1 files the chest under the week, 0 under the day.
    Receive(CmdRspGetActivityAward{.id = 12, .type = 1, .cash = 70});
    Receive(CmdRspGetActivityAward{.id = 11, .type = 0, .cash = 80});
    EXPECT_THAT(Records().week_activity->id_list, ElementsAre(12));
    EXPECT_THAT(Records().day_activity->id_list, ElementsAre(11));
    EXPECT_EQ(Records().day_activity->point, 15);
    // Cash in a reply is the new total and not a gain: after 70 and then 80 the player has 80, not
    // 150.
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 80);

    Refuse(CmdID::RspGetDayMissionAward, 1010);
    EXPECT_EQ(Records().day_activity->point, 15);
    // Only the three accepted claims raised events; the refusal changed no points and raised
    // nothing.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("RSP_GET_DAILY_TASK_AWARD", "RSP_GET_ACTIVITY_AWARD", "RSP_GET_ACTIVITY_AWARD"));
}

TEST_F(DailyServiceTest, TheServersRefreshReplacesTheDay) {
    LogInWith({Task(1, 21, 1)});
    Records().day_activity->id_list = {11};
    // The message has no task list, so the old tasks must be dropped and not kept. The chest
    // claimed above goes with the replaced day bar.
    Receive(CmdRefreshDayMission{.day_activity = Share(ActivityInfo{.point = 0}),
                                 .week_activity = Share(ActivityInfo{.point = 40})});
    EXPECT_THAT(Records().day_mission_list, IsEmpty());
    EXPECT_THAT(Records().day_activity->id_list, IsEmpty());
    EXPECT_EQ(Records().week_activity->point, 40);
    EXPECT_THAT(TakeEvents(), ElementsAre("REFRESH_DAILY_TASK"));
}

TEST_F(DailyServiceTest, EveryLevelHasItsChestsAndStagesShareTheirClaim) {
    LogInWith({});
    // Levels 1 to 6 each have four day chests and two week stages. The lookups depend on the
    // player's current level, so it is set before each round.
    for (int level = 1; level <= 6; ++level) {
        Login()->BaseInfo()->level = level;
        const List<Ptr<ActivityVO>> chests = DailyProxy::GetInstance()->DayActivityVOList();
        ASSERT_EQ(chests.Count(), 4) << level;
        EXPECT_EQ(chests.First()->stage, 1);
        EXPECT_EQ(DailyProxy::GetInstance()->LastDayActivityVO()->stage, 4);
        ASSERT_TRUE(DailyProxy::GetInstance()->getWeekActivityVOByStage(2)) << level;
        EXPECT_EQ(DailyProxy::GetInstance()->getWeekActivityVOByStage(2)->level, level);
        EXPECT_FALSE(DailyProxy::GetInstance()->getWeekActivityVOByStage(3));
    }
    Login()->BaseInfo()->level = 7;
    // A level without chests gives an empty list; no other level's chests fill in.
    EXPECT_THAT(DailyProxy::GetInstance()->DayActivityVOList(), IsEmpty());

    // A lookup by id works whatever the player's level, which is 7 at this point.
    const Ptr<ActivityVO> mine = DailyProxy::GetInstance()->getDayActivityVOByID(12); // level 1, stage 2
    const Ptr<ActivityVO> sameStage = DailyProxy::GetInstance()->getDayActivityVOByID(22);
    Records().day_activity->id_list = {22};
    // A claim counts for the stage and not for the id: 22 is stage 2 like 12, so 12 is collected,
    // while 11 of stage 1 is not.
    EXPECT_TRUE(mine->Collected());
    EXPECT_FALSE(DailyProxy::GetInstance()->getDayActivityVOByID(11)->Collected());
    EXPECT_FALSE(DailyProxy::GetInstance()->getWeekActivityVOByID(12)->Collected()); // the week's bar is apart
    Records().day_activity->point = sameStage->Score - 1;
    EXPECT_FALSE(sameStage->CanGet());
    Records().day_activity->point = sameStage->Score;
    // Exactly the score is enough, one point less is not. The claim of 22 is still listed, so
    // CanGet does not take claims into account.
    EXPECT_TRUE(sameStage->CanGet());
    ActivityVO blank;
    blank.ColorStr = "not a colour";
    EXPECT_EQ(blank.color(), Color::Clear());
}

TEST(SandboxDaily, TasksCountDeedsPayPointsAndChestsOpen) {
    SandboxPlayer me;
    // The record is fetched again on each call, so the checks always see the sandbox's current
    // data.
    const auto records = [&]() -> DBAchieveInfo& { return *me.Data().db_achieve_info; };
    ASSERT_TRUE(records().day_mission_list.FindBy(&AchieveInfo::id, 21));
    // Claims go by inst_id, which the sandbox hands out, so it is looked up from the task id.
    const int speedUp = records().day_mission_list.FindBy(&AchieveInfo::id, 21)->inst_id;
    EXPECT_TRUE(records().day_mission_list.FindBy(&AchieveInfo::id, 43));
    EXPECT_TRUE(records().day_mission_list.FindBy(&AchieveInfo::id, 51));
    EXPECT_EQ(me.ResultOf(CmdReqGetDayMissionAward{.inst_id = speedUp}), sandbox::Result::NotReady);

    // Progress moves for more than one task: both 21 and 61 can be claimed after this.
    me.Seed("achieve-progress 3");
    const Ptr<CmdRspGetDayMissionAward> award =
        me.Ask<CmdRspGetDayMissionAward>(CmdReqGetDayMissionAward{.inst_id = speedUp});
    ASSERT_TRUE(award);
    EXPECT_EQ(award->point, 10);
    EXPECT_EQ(award->cash, me.Cash());
    EXPECT_EQ(me.Received<CmdUpdateAchieve>()->achieve_info->got_flag, 1);
    EXPECT_EQ(me.ResultOf(CmdReqGetDayMissionAward{.inst_id = speedUp}), sandbox::Result::AlreadyDone);
    const int supplyRun = records().day_mission_list.FindBy(&AchieveInfo::id, 61)->inst_id;
    ASSERT_TRUE(me.Ask<CmdRspGetDayMissionAward>(CmdReqGetDayMissionAward{.inst_id = supplyRun}));
    EXPECT_EQ(records().day_activity->point, 20);

    const int first = me.Base().level * 10 + 1; // each level has chests of its own
    // Asks for a chest of another level: 11 as a rule, or 21 when the player is level 1 and 11 is
    // their own.
    EXPECT_EQ(me.ResultOf(CmdReqGetActivityAward{.id = 11 == first ? 21 : 11}), sandbox::Result::NotAllowed);
    // The second chest needs 40 points, and the two claims have brought only 20.
    EXPECT_EQ(me.ResultOf(CmdReqGetActivityAward{.id = first + 1}), sandbox::Result::NotReady); // 40 points
    const Ptr<CmdRspGetActivityAward> chest = me.Ask<CmdRspGetActivityAward>(CmdReqGetActivityAward{.id = first});
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->award_info.Count(), 3);
    EXPECT_THAT(records().day_activity->id_list, ElementsAre(first));

    const Ptr<CmdRspSignIn> sign = me.Ask<CmdRspSignIn>(CmdReqSignIn{});
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->id, 1);
    EXPECT_EQ(me.ResultOf(CmdReqSignIn{}), sandbox::Result::AlreadyDone);

    // A full day passes, so the sandbox sends a refresh on its own: chests can be claimed again,
    // task 21 is back at 0, and the next sign-in gives gift 2.
    me.Pass(86400);
    const Ptr<CmdRefreshDayMission> refresh = me.Received<CmdRefreshDayMission>();
    ASSERT_TRUE(refresh);
    EXPECT_THAT(refresh->day_activity->id_list, IsEmpty());
    EXPECT_EQ(refresh->day_mission_list.FindBy(&AchieveInfo::id, 21)->num, 0);
    EXPECT_EQ(me.Ask<CmdRspSignIn>(CmdReqSignIn{})->id, 2);
}

} // namespace
} // namespace zen
