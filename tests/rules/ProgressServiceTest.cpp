/*
 * Follows timed jobs through the client: announced by the server, kept in a list, timed against
 * the client's clock, and removed when they are deleted, stopped or due. A job that runs out or is
 * sped up to its end can trigger a request for fresh data, whereas a deleted or stopped one goes
 * quietly. The clock helpers that tell remaining time and progress are also tested directly on
 * jobs, fleets and buffs. The jobs are built by hand, so a test can place start, pause and
 * speed-up where it needs them.
 */
#include "rules/model/ProgressService.h"

#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressUpdateManager.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Clock = ProgressUpdateManager;
using enum ProgressType;

class ProgressServiceTest : public StationTest {
protected:
    static Ptr<ProgressService> Jobs() { return ProgressService::GetInstance(); }
    // Ids in list order, which lets the tests see that a replaced job keeps its place.
    static List<int> Running() { return Jobs()->GetProgressInfoList().Map(&ProgressInfo::progress_inst); }

    void Announce(const List<Ptr<ProgressInfo>>& jobs) { Receive(CmdRspProgressChange{.progress_list = jobs}); }
};

TEST_F(ProgressServiceTest, JobsAreAddedReplacedInPlaceAndDeleted) {
    Announce({Job(1, BuildProgress, "21", 60), Job(2, TraningProgrss, "7", 60), Job(3, TraningProgrss, "8", 60)});
    // Job 1 is replaced, job 2 deleted, and the deletion of the unknown job 9 is harmless, though
    // it is announced like the rest: 3 + 3 events.
    Announce({Job(1, BuildProgress, "21", 90), Job(2, DeleteProgress, "", 0), Job(9, DeleteProgress, "", 0)});

    EXPECT_THAT(Running(), ElementsAre(1, 3));
    EXPECT_EQ(Jobs()->GetProgressInfo(BuildProgress, 21)->totaltime, 90u);
    EXPECT_FALSE(Jobs()->GetProgressInfo(TraningProgrss, 7));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>(6, "ON_PROGRESS_UPDATE"));
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(ProgressServiceTest, AJobThatFallsDueIsFollowedUpEvenBehindABrokenOne) {
    // Job 1 names no building position and comes first, so it would block jobs 2 to 4 if its error
    // ended the pass over the list.
    Announce({Job(1, BuildProgress, "nowhere", 5), Job(2, BuildProgress, "21", 5), Job(3, ReseacheProgress, "10101", 5),
              Job(4, RadarProgress, "", 5), Job(5, RepairProgrss, "", 8)});
    Pass(4.5);
    EXPECT_THAT(TakeSent(), IsEmpty());
    {
        const ExpectError broken("nowhere");
        // Now 6.5 seconds in: the four jobs of 5 seconds are due, the repair of 8 is not.
        Pass(2);
    }
    EXPECT_THAT(LastSent<CmdReqGetBuildingList>()->pos_list, ElementsAre(21));
    // One request for the building and one for the research; the radar job ends without any.
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetBuildingList, CmdID::ReqReseachInfo));
    EXPECT_THAT(Running(), ElementsAre(5));

    Pass(3);
    EXPECT_FALSE(Jobs()->HasProgress());
}

TEST_F(ProgressServiceTest, APausedJobStandsStillHoweverOldItIs) {
    const auto job = Job(1, TraningProgrss, "7", 100);
    // By the clock this job would have ended 900 seconds ago. The pause freezes it at 20 seconds,
    // and the speed-up adds 5: 100 - 25 = 75 left, a quarter done.
    job->begin -= 1000;
    job->stop_flag = 1;
    job->stop_time = job->begin + 20;
    job->speedtime = 5;
    Announce({job});
    Pass(3);
    EXPECT_THAT(Running(), ElementsAre(1));
    EXPECT_EQ(Clock::GetLeftTime(job), 75);
    EXPECT_EQ(Clock::GetProgress(job), 0.25f);
}

TEST_F(ProgressServiceTest, TellsTimesAtTheEdges) {
    const auto future = Job(1, BuildProgress, "21", 100);
    // A start 50 seconds ahead does not lengthen the job: the time left stays at the full 100.
    future->begin += 50;
    EXPECT_EQ(Clock::GetLeftTime(future), 100);
    EXPECT_EQ(Clock::GetProgress(future), 0);
    // A job without length counts as done, which avoids dividing by zero.
    EXPECT_EQ(Clock::GetProgress(Job(1, BuildProgress, "21", 0)), 1);
    EXPECT_EQ(Clock::GetLeftTime(Ptr<ProgressInfo>()), 0);

    const auto fleet = New<ArmyInfo>();
    EXPECT_EQ(Clock::GetProgress(fleet), 0);
    // Here end_time is a length, not a moment: 10 of 40 seconds have gone.
    fleet->show_info = Share(ArmyShowInfo{.end_time = 40, .end_begin_time = static_cast<int>(Now()) - 10});
    EXPECT_EQ(Clock::GetLeftTime(fleet), 30);
    EXPECT_EQ(Clock::GetProgress(fleet), 0.25f);

    // Progress for this item is measured against two hours, so 3600 seconds left is half. More
    // than 7200 left, or an end already past, gives -1.
    const auto visa = [](int left) { return Share(ItemBuff{.item_id = -2, .end_time = Now() + left}); };
    EXPECT_EQ(Clock::GetProgress(visa(3600)), 0.5f);
    EXPECT_EQ(Clock::GetProgress(visa(7201)), -1);
    EXPECT_EQ(Clock::GetProgress(visa(-1)), -1);
}

TEST_F(ProgressServiceTest, OnlyTheEndOfABuildJobIsFree) {
    // The limit is inclusive: 120 seconds left is free, 121 is not. Research 10501 raises the
    // limit to 180 below.
    EXPECT_TRUE(Clock::IsFree(Job(1, BuildProgress, "11", 120)));
    EXPECT_FALSE(Clock::IsFree(Job(1, BuildProgress, "11", 121)));
    EXPECT_FALSE(Clock::IsFree(Job(1, ReseacheProgress, "10101", 1)));
    Know(10501);
    EXPECT_EQ(Clock::GetFreeTime(), 180);

    JoinAlliance();
    // In an alliance help could be asked for instead, but a job within the free time is finished
    // at once, with item id 0 for no item used.
    New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(Job(4, BuildProgress, "11", 180)));
    EXPECT_EQ(LastSent<CmdReqProgressSpeed>()->progress_inst_id, 4);
    EXPECT_EQ(LastSent<CmdReqProgressSpeed>()->item_id, 0);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqProgressSpeed));
}

TEST_F(ProgressServiceTest, AlliesCanBeAskedOnceAboutBuildingAndResearch) {
    const auto research = Job(1, ReseacheProgress, "10101", 600);
    // True means there is nothing to ask: no alliance, a kind of job allies cannot help with, or
    // help already requested.
    EXPECT_TRUE(Jobs()->HasSendHelp(research));
    JoinAlliance();
    EXPECT_FALSE(Jobs()->HasSendHelp(research));
    EXPECT_TRUE(Jobs()->HasSendHelp(Job(2, RepairProgrss, "", 600)));
    research->helpflag = 1;
    EXPECT_TRUE(Jobs()->HasSendHelp(research));
}

TEST_F(ProgressServiceTest, ASpeedUpCanFinishTheJobAndSetsTheClock) {
    const auto job = Job(1, BuildProgress, "11", 100);
    Announce({job});
    // Speed-up equal to the full length leaves nothing to wait for, so the reply itself ends the
    // job and sends the follow-up.
    job->speedtime = 100;
    Receive(CmdRspProgressSpeed{.progress_info = job, .svr_time = kLoginTime + 7});
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetBuildingList));
    EXPECT_EQ(Now(), kLoginTime + 7);
}

TEST_F(ProgressServiceTest, AStoppedJobGoesWithoutAFollowUp) {
    const auto job = Job(1, BuildProgress, "11", 100);
    Announce({job});
    TakeEvents();

    // Neither a refusal nor a reply without its job may remove anything; the two together raise a
    // single failure event.
    Refuse(CmdID::RspProgressStop);
    {
        const ExpectError incomplete("RspProgressStop");
        Receive(CmdRspProgressStop{});
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_STOP_FAIL"));
    EXPECT_THAT(Running(), ElementsAre(1));

    // The reply also carries the new stock, and unlike a finished job a stopped one asks for no
    // building data.
    Receive(CmdRspProgressStop{.del_progress = job, .source_change_info = Share(SourceChangeInfo{.energy = 70})});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_UPDATE", "ON_PROGRESS_STOP_SUCCESS"));
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Energy), 70);
}

} // namespace
} // namespace zen
