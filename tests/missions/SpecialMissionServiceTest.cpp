/*
 * Checks the special-mission storyline and the programmes for returning players, first in the
 * client services and then in the sandbox server. The client tests log in with a prepared record
 * and then either edit that live record or feed in replies, comparing state, requests and events.
 * One value field serves both kinds of storyline row: a count of deeds, or the time at which a
 * wait began. The sandbox tests perform deeds, let a second pass and claim, so progress has to
 * arrive before payment.
 */
#include "missions/model/SpecialMissionService.h"
#include "core/ParamConfProxy.h"
#include "items/awards/AwardVO.h"
#include "missions/model/BackFlowService.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "rules/tables/BuffConfProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpecialMissionServiceTest : public GameTest {
protected:
    void LogInAt(int missionId, int value = 0, uint32_t begin = kLoginTime, List<Ptr<ItemBuff>> buffs = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        // begin sets the time from which the award grade is reckoned; value belongs to the current
        // row and is read according to its kind.
        player->home_user_data->db_special_mission = Share(DBSpecialMission{
            .beginTime = begin, .base_mission = Share(DBBaseMission{.mission_id = missionId, .value = value})});
        player->home_user_data->buff_info->item_buff = std::move(buffs);
        LogIn(player);
    }
    static Ptr<SpecialMissionService> Special() { return SpecialMissionService::GetInstance(); }
    // Gives the live record, not a copy, so a test can move the storyline without a server
    // message.
    DBSpecialMission& Record() { return *Login()->Home()->db_special_mission; }
};

TEST_F(SpecialMissionServiceTest, TheGradeFallsAsTheRowDrags) {
    LogInAt(1);
    // The cases sit on both sides of each limit: 3599 seconds is still grade 1 and 3600 is grade
    // 2, 14399 is still grade 2 and 14400 is grade 3.
    struct Case {
        int elapsed, grade;
    } cases[] = {{0, 1}, {3599, 1}, {3600, 2}, {14399, 2}, {14400, 3}, {99999, 3}};
    for (const Case& c : cases) {
        Record().beginTime = Login()->ServerTimeUInt32() - c.elapsed;
        EXPECT_EQ(SpecialMissionProxy::GetInstance()->SpecialMissionAwardGrade(), c.grade) << c.elapsed;
    }
    // 4000 seconds lie between 3600 and 14400, so the grade is 2. Row, player level and grade
    // together choose the award, here 30502 for row 3 at level 5.
    Record().beginTime = Login()->ServerTimeUInt32() - 4000;
    Login()->BaseInfo()->level = 5;
    const Ptr<SpecialMissionVO> row = SpecialMissionProxy::GetInstance()->GetSpecialMissionVOByID(3);
    EXPECT_EQ(row->_SpecialMissionAwardVO()->ID, 30502);
    EXPECT_THAT(row->BeginDescList.Count(), 2);
    EXPECT_EQ(row->_SpecialMissionStageVO()->DeBuffVO->ID, 703);

    ParamConfProxy::GetInstance()->SetParam("offline_time_rank", "");
    // The time limits are kept here once read, so a changed parameter takes effect after the list
    // is cleared. Without limits the grade is 1.
    SpecialMissionProxy::GetInstance()->m_GradeTimeList.Clear();
    EXPECT_EQ(SpecialMissionProxy::GetInstance()->SpecialMissionAwardGrade(), 1);
}

TEST_F(SpecialMissionServiceTest, RowsFinishByCountOrByTime) {
    LogInAt(2, static_cast<int>(kLoginTime)); // a wait of 1800 s that began at login
    EXPECT_TRUE(Special()->isInSpecialMission());
    EXPECT_FALSE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
    // One second short of the wait; at exactly 1800 seconds the row counts as finished.
    Login()->SetServerTimeInt64(kLoginTime + 1799);
    EXPECT_FALSE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
    Login()->SetServerTimeInt64(kLoginTime + 1800);
    EXPECT_TRUE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
    EXPECT_EQ(Special()->GetCurrentSpecialMissionVO()->EffID(), 4);

    Record().base_mission->mission_id = 4; // three speed-ups
    // The same field is a count now: two of three is not enough.
    Record().base_mission->value = 2;
    EXPECT_FALSE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
    Record().base_mission->value = 3;
    EXPECT_TRUE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
    // Id 0 means that no storyline runs. The current row can still be asked for, and it reports
    // itself unfinished.
    Record().base_mission->mission_id = 0;
    EXPECT_FALSE(Special()->isInSpecialMission());
    EXPECT_FALSE(Special()->GetCurrentSpecialMissionVO()->IsFinished());
}

TEST_F(SpecialMissionServiceTest, LocksAreTheFirstBuffOfTheirId) {
    const uint32_t later = kLoginTime + 600;
    LogInAt(1, 0, kLoginTime,
            {Share(ItemBuff{.item_id = 7701, .buff_id = 701, .end_time = kLoginTime - 1}),
             Share(ItemBuff{.item_id = 7701, .buff_id = 701, .end_time = later}),
             Share(ItemBuff{.item_id = 7705, .buff_id = 705, .end_time = later})});
    // Buff 701 is listed twice, first expired and then still running. The first one decides, so
    // the building lock is off although a valid one follows.
    EXPECT_FALSE(Special()->IsBuildFuncNotWorking());
    EXPECT_TRUE(Special()->IsInResourceDebuff_M());
    EXPECT_FALSE(Special()->IsInResourceDebuff_E());
    EXPECT_TRUE(Special()->IsInResourceDebuff());
    EXPECT_FALSE(Special()->IsResearchFuncNotWorking());
    // A player without buff data has no locks, and asking must not fail.
    Login()->Home()->buff_info = nullptr;
    EXPECT_FALSE(Special()->IsInResourceDebuff());
}

TEST_F(SpecialMissionServiceTest, RepliesAndPushesMoveTheStoryline) {
    // Begins at 1000 so that the checks can tell a kept start time from a replaced one.
    LogInAt(1, 1, 1000);
    Special()->ReqGetSpecialMissionAward(false);
    EXPECT_EQ(LastSent<CmdReqSpecialMissionAward>()->mission_id, 1);
    // With true the request carries 0 instead of the current row, which the server takes as buying
    // off the rows that are left.
    Special()->ReqGetSpecialMissionAward(true);
    EXPECT_EQ(LastSent<CmdReqSpecialMissionAward>()->mission_id, 0);

    Receive(CmdRspSpecialMissionAward{.special_mission = Share(DBBaseMission{.mission_id = 2, .value = 77})});
    EXPECT_EQ(Record().base_mission->mission_id, 2);
    EXPECT_EQ(Record().base_mission->value, 77);
    // The answer to a claim replaces the row and its value but leaves the start time alone; the
    // progress push below brings a new one, 5000.
    EXPECT_EQ(Record().beginTime, 1000u);

    Receive(CmdRspMissionProgress{.base_mission = Share(DBBaseMission{.mission_id = 3, .value = 0}),
                                  .mission_begin_time = 5000});
    EXPECT_EQ(Record().base_mission->mission_id, 3);
    EXPECT_EQ(Record().beginTime, 5000u);
    // Raises no event: the three listed at the end belong to the two award replies and the one
    // push.
    Refuse(CmdID::RspSpecialMissionProgress);
    // An empty mission has id 0, which ends the storyline.
    Receive(CmdRspSpecialMissionAward{.special_mission = Share(DBBaseMission{})});
    EXPECT_FALSE(Special()->isInSpecialMission());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("SPECIAL_MISSION_CHANGE", "SPECIAL_MISSION_CHANGE", "SPECIAL_MISSION_CHANGE"));
}

TEST_F(SpecialMissionServiceTest, TheHelpListSplitsByBuildingAndStage) {
    LogInAt(2); // stage 1
    const auto ids = [](const List<Ptr<SpecialMissionLockVO>>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row->ID);
        return out;
    };
    const Ptr<SpecialMissionLockProxy> help = SpecialMissionLockProxy::GetInstance();
    // The two lists divide the table between them, so no row is lost or shown twice in the count.
    EXPECT_EQ(help->GetLockVO().Count() + help->GetUnLockVO().Count(), help->GetDataVOList().Count());
    EXPECT_THAT(ids(help->GetLockVO()), testing::Contains(1)); // construction, to stage 1
    EXPECT_THAT(ids(help->GetLockVO()), testing::Contains(4)); // no trade centre stands
    // The lists are worked out anew on request, so editing the record is enough to move row 1 to
    // the unlocked side.
    Record().base_mission->mission_id = 5;                     // stage 4
    EXPECT_THAT(ids(help->GetUnLockVO()), testing::Contains(1));
}

TEST_F(SpecialMissionServiceTest, ResourceAndShipAwardsAreShownAsThePlayerGetsThem) {
    LogInAt(0);
    SpecialMissionAwardVO row;
    // Parallel lists again. Resource 6 turns into a cash award, resource 3 stays a resource, and
    // the third entry, of type 2, keeps its count of 2.
    row.dropTypeList = {1, 1, 2};
    row.dropIDList = {6, 3, 18};
    row.dropCountList = {100, 5000, 2};
    const List<Ptr<AwardVO>> awards = row.awardVOList();
    ASSERT_EQ(awards.Count(), 3);
    EXPECT_EQ(awards[0]->AwardInfo->type, AwardType::AWARD_CASH);
    EXPECT_EQ(awards[1]->AwardInfo->type, AwardType::AWARD_RES);
    EXPECT_EQ(awards[1]->AwardInfo->id, 3);
    EXPECT_EQ(awards[2]->AwardInfo->param, 2);
    // One count for three gifts: lists of unequal length give no awards at all, rather than a
    // partial list.
    row.dropCountList = {100};
    EXPECT_THAT(row.awardVOList(), IsEmpty());
}

class BackFlowServiceTest : public GameTest {
protected:
    /// A player of that level who was last here `away` seconds before this login.
    void LogInAfter(int64_t away, int level = 3, int missionDay = 0) {
        // The absence is measured from the time in db_user_reflux, while base_info already holds
        // the current login. That is why the two are set apart here.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = level;
        player->home_user_data->base_info->last_login_time = kLoginTime;
        player->home_user_data->db_user_reflux =
            Share(DBUserReflux{.last_login_time = static_cast<uint32_t>(kLoginTime - away)});
        player->home_user_data->player_return_mission = Share(DBPlayerReturnMissionInfo{.mission_day = missionDay});
        LogIn(player);
    }
    static Ptr<BackFlowService> Back() { return BackFlowService::GetInstance(); }
};

TEST_F(BackFlowServiceTest, WhoCountsAsReturning) {
    // The limits are strict: 259200 seconds is three days and one more second is needed, and
    // likewise 1209600 is fourteen days. Level 3 is the lowest that qualifies for either gift, and
    // a long absence turns the small one off.
    struct Case {
        int64_t away;
        int level;
        bool small, large;
    } cases[] = {
        {259200, 3, false, false},  // exactly the small absence is not enough
        {259201, 3, true, false},   //
        {259201, 2, false, false},  // too young for the small gift
        {1209601, 3, false, true},  // a long absence wants the large programme instead
        {1209601, 2, false, false}, // below its level
        {0, 3, false, false},       //
    };
    for (const Case& c : cases) {
        LogInAfter(c.away, c.level);
        EXPECT_EQ(Back()->IsSmallBackFlow(), c.small) << c.away << " " << c.level;
        EXPECT_EQ(Back()->IsLargeBackFlow(), c.large) << c.away << " " << c.level;
        EXPECT_EQ(Back()->CanPushNotification(), c.level > 2) << c.level; // never rewarded, so past the cool-down
    }
    // A fresh login is needed, as the last case left an absence of 0. Ending the guide then ends
    // the return state as well.
    LogInAfter(259201);
    Back()->SetIsGuidOver(true);
    EXPECT_FALSE(Back()->IsAnyBackFlow());
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BACKFLOWGUID_OVER"));
}

TEST_F(BackFlowServiceTest, AnotherAccountStartsWithItsOwnGuide) {
    LogInAfter(259201);
    Back()->SetIsGuidOver(true);
    Back()->SetIsLargePopup(true);
    LogInAfter(259201);
    EXPECT_TRUE(Back()->IsGuidOver()); // the same account again
    const Ptr<CmdRspLogin> other = NewPlayer();
    // A different uin marks another account, so the two flags are reset, whereas the login before
    // it with the same uin kept them.
    other->home_user_data->base_info->uin = 4242;
    other->home_user_data->base_info->level = 3;
    other->home_user_data->db_user_reflux = Share(DBUserReflux{.last_login_time = kLoginTime - 259201});
    LogIn(other);
    EXPECT_FALSE(Back()->IsGuidOver());
    EXPECT_FALSE(Back()->IsLargePopup());
    EXPECT_TRUE(Back()->IsSmallBackFlow());
}

TEST_F(BackFlowServiceTest, ClaimsAndProgressOfTheReturnMissions) {
    // No absence, but mission day 2: a programme that has begun goes on without a new absence.
    LogInAfter(0, 3, 2);
    EXPECT_TRUE(Back()->IsLargeBackFlowConstance());
    Back()->ReqPlayerReturnReward(201);
    EXPECT_EQ(LastSent<CmdReqPlayerReturnReward>()->mission_id, 201);
    Back()->ReqPlayReturnMove();
    EXPECT_EQ(LastSent<CmdReqPlayReturnMove>()->revert, 0);

    Receive(CmdRspPlayReturnMissionProgress{.mission_id = 201, .mission_value = 5});
    // A second push for the same mission overwrites the first value instead of adding an entry, so
    // the count stays at 1.
    Receive(CmdRspPlayReturnMissionProgress{.mission_id = 201, .mission_value = 20});
    EXPECT_EQ(Back()->LargeBackFlow()->player_return_mission_info.Count(), 1);
    EXPECT_EQ(Back()->GetLargeBackFlowMissionInfo(201)->mission_value, 20);
    // A mission without progress yields an entry with 0, so callers get an object to read even
    // before the first push.
    EXPECT_EQ(Back()->GetLargeBackFlowMissionInfo(202)->mission_value, 0);

    Receive(CmdRspPlayReturnMissionReward{.mission_id = 201, .cash = 4321});
    EXPECT_TRUE(Back()->IsGetLargeBackFlowMissionAward(201));
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 4321);
    Refuse(CmdID::RspPlayReturnMissionReward);
    Receive(CmdRspUserReflux{.award_info = {Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 5})},
                             .last_reward_time = 777});
    EXPECT_EQ(Back()->SmallBackFlow()->last_reward_time, 777u);
    Refuse(CmdID::RspUserRefluxAward);
    // In order: one change for each of the two pushes, then success and failure of the large
    // claim, then of the small one.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BACKFLOWAWARD_LARGE_CHANGE", "ON_BACKFLOWAWARD_LARGE_CHANGE",
                                          "ON_GET_BACKFLOWAWARD_LARGE_SUCCESS", "ON_GET_BACKFLOWAWARD_LARGE_FAIL",
                                          "ON_GET_BACKFLOWAWARD_SUCCESS", "ON_GET_BACKFLOWAWARD_FAIL"));
}

TEST(SandboxSpecialMissions, DeedsFinishRowsThatPayAndLiftTheirDebuffs) {
    SandboxPlayer me({"special-mission 1"});
    // Read afresh on each call, since a claim moves the storyline on and a copy taken now would go
    // stale.
    const auto current = [&] { return me.Data().db_special_mission->base_mission; };
    const auto buffs = [&] { return me.Data().buff_info->item_buff; };
    EXPECT_EQ(current()->mission_id, 1);
    EXPECT_TRUE(buffs().FindBy(&ItemBuff::buff_id, 701));
    EXPECT_EQ(me.ResultOf(CmdReqSpecialMissionAward{.mission_id = 1}), sandbox::Result::NotReady);
    // The deed is done first, and the second that passes lets the progress push arrive before it
    // is read.
    me.Did("build");
    me.Pass(1);
    EXPECT_EQ(me.Received<CmdRspMissionProgress>()->base_mission->value, 1);
    const Ptr<CmdRspSpecialMissionAward> award =
        me.Ask<CmdRspSpecialMissionAward>(CmdReqSpecialMissionAward{.mission_id = 1});
    ASSERT_TRUE(award);
    EXPECT_EQ(award->award_info.Count(), 3);
    EXPECT_EQ(award->special_mission->mission_id, 2);
    // The next row is a wait, so its value is the current time instead of a count starting at 0.
    EXPECT_EQ(current()->value, static_cast<int>(me.Now())); // a wait begins

    const int cash = me.Cash();
    const auto bought = me.Ask<CmdRspSpecialMissionAward>(CmdReqSpecialMissionAward{.mission_id = 0});
    ASSERT_TRUE(bought);
    // Buying off costs 500 but also pays the remaining awards, and those worth credits come back.
    // With 200 credits among them the balance would fall by 300.
    int awarded = 0;
    for (const Ptr<AwardInfo>& paid : bought->award_info) {
        if (paid->type == AwardType::AWARD_RES)
            awarded += static_cast<int>(sandbox::Cost::OfResource(paid->id, paid->param).cash);
    }
    EXPECT_EQ(me.Cash(), cash - 500 + awarded) << "the price, less the credits of the rows that were left";
    EXPECT_EQ(current()->mission_id, 0);
    EXPECT_FALSE(buffs().FindBy(&ItemBuff::buff_id, 701));
}

TEST(SandboxReturningPlayers, ReturnMissionsCountAndPayOnTheirDay) {
    SandboxPlayer me({"returned 1"});
    const auto programme = [&] { return me.Data().player_return_mission; };
    EXPECT_EQ(programme()->mission_day, 2);
    // The first day's mission 101 is met on return and can be claimed at once, but not twice; 102
    // first needs a building to go up.
    ASSERT_TRUE(me.Ask<CmdRspPlayReturnMissionReward>(CmdReqPlayerReturnReward{.mission_id = 101}));
    EXPECT_EQ(me.ResultOf(CmdReqPlayerReturnReward{.mission_id = 101}), sandbox::Result::AlreadyDone);
    EXPECT_EQ(me.ResultOf(CmdReqPlayerReturnReward{.mission_id = 102}), sandbox::Result::NotReady);
    me.Did("build");
    me.Pass(1);
    ASSERT_TRUE(me.Received<CmdRspPlayReturnMissionProgress>());
    EXPECT_EQ(programme()->player_return_mission_info.FindBy(&DBMissionValueReward::mission_id, 102)->mission_value, 1);
    const Ptr<CmdRspPlayReturnMissionReward> award =
        me.Ask<CmdRspPlayReturnMissionReward>(CmdReqPlayerReturnReward{.mission_id = 102});
    ASSERT_TRUE(award);
    EXPECT_FALSE(award->award_list.Empty());
    // The cash in the answer is the new balance, not the amount paid.
    EXPECT_EQ(award->cash, me.Cash());
    EXPECT_EQ(me.ResultOf(CmdReqPlayerReturnReward{.mission_id = 401}), sandbox::Result::NotReady); // day 4

    // The free move is granted once; a second request is turned down.
    EXPECT_EQ(me.Ask<CmdRspMove>(CmdReqPlayReturnMove{})->merge_flag, 2);
    EXPECT_EQ(me.ResultOf(CmdReqPlayReturnMove{}), sandbox::Result::AlreadyDone);
    EXPECT_EQ(me.ResultOf(CmdID::ReqUserRefluxAward), sandbox::Result::LevelTooLow); // a level 2 station
}

} // namespace
} // namespace zen
