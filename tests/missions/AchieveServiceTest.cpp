/*
 * Checks achievements from the server's messages to the lists in the window, and then the sandbox
 * server's side of the same claims. The records in the login data are what notices and replies
 * change; rows of the achievement table get their progress from them through achInfo.
 * InitAchieveVOList sorts the rows into done and in progress, so it is called after LogInWith has
 * supplied the records. Later claims move rows between those lists, and a new login empties them.
 */
#include "missions/model/AchieveService.h"
#include "items/awards/AwardVO.h"
#include "missions/tables/AchieveProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// inst names the tracked entry and id the table row it stands at. They differ in lifetime: in the
// claim test inst 2 stays while its id goes from 12 to 13. A type of 1 makes it a daily task.
Ptr<AchieveInfo> Record(int inst, int id, int num, int gotFlag = 0, int type = 0) {
    return Share(AchieveInfo{.inst_id = inst, .id = id, .num = num, .got_flag = gotFlag, .type = type});
}

class AchieveServiceTest : public GameTest {
protected:
    // records are the entries being tracked and done the ids already claimed. Both go into the
    // player before LogIn, so the client meets them as part of its login data.
    void LogInWith(List<Ptr<AchieveInfo>> records, List<int> done = {}, int level = 1) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = level;
        DBAchieveInfo& achieve = *player->home_user_data->db_achieve_info;
        achieve.achieve_list = std::move(records);
        achieve.complete_achieve_list = std::move(done);
        LogIn(player);
    }

    static Ptr<AchieveService> Achieve() { return AchieveService::GetInstance(); }
    // Looked up through Login() on each call, so it gives the current account's data after a
    // second LogInWith too.
    DBAchieveInfo& Records() { return *Login()->Home()->db_achieve_info; }
    static std::vector<int> Ids(const List<Ptr<AchieveVO>>& rows) {
        std::vector<int> ids;
        for (const Ptr<AchieveVO>& row : rows) ids.push_back(row->ID);
        return ids;
    }
};

TEST_F(AchieveServiceTest, NoticesMergeIntoTheRecordsInPlace) {
    LogInWith({});
    Receive(CmdUpdateAchieve{.achieve_info = Record(5, 11, 3), .type = 0});
    ASSERT_EQ(Records().achieve_list.Count(), 1);
    // Kept to show that the next notice for inst 5 changes this object in place; rows hold
    // pointers to such records and would go stale if it were replaced.
    const Ptr<AchieveInfo> stored = Records().achieve_list[0];
    Receive(CmdUpdateAchieve{.achieve_info = Record(5, 11, 10, 1), .type = 0});
    ASSERT_EQ(Records().achieve_list.Count(), 1);
    EXPECT_EQ(Records().achieve_list[0], stored);
    EXPECT_EQ(stored->num, 10);
    EXPECT_EQ(stored->got_flag, 0); // an achievement's flag stays the server's business at claim time
    const auto sent = LastEvent(AchieveService::UPDATE_ACHIEVE_INFO).Data().As<AchieveVO>();
    // The event carries the notice's own flag, while the stored record above keeps 0. A listener
    // therefore sees the row as already claimed, although its progress of 10 is in.
    EXPECT_EQ(sent->achInfo->got_flag, 1);
    EXPECT_FALSE(AchieveProxy::thisAchieveVOCanReceive(sent));

    Records().day_mission_list = {Record(8, 21, 0, 0, 1)};
    Receive(CmdUpdateAchieve{.achieve_info = Record(8, 21, 1, 1, 1), .type = 1});
    // A daily task takes over the flag from the notice, unlike the achievement above.
    EXPECT_EQ(Records().day_mission_list[0]->got_flag, 1);
    Receive(CmdUpdateAchieve{.achieve_info = Record(9, 21, 0, 0, 1), .type = 2});
    Receive(CmdUpdateAchieve{.achieve_info = Record(10, 99999, 1), .type = 0}); // no such row: kept, not shown
    // The two are inst 5 and inst 10. The notice of type 2 for inst 9 went elsewhere and is not
    // among them.
    EXPECT_EQ(Records().achieve_list.Count(), 2);
    Refuse(CmdID::UpdateAchieve);
    // Six messages give three events: the notice of type 2, the one for an unknown row and the
    // refused one raise none.
    EXPECT_THAT(TakeEvents(), ElementsAre("UPDATE_ACHIEVE_INFO", "UPDATE_ACHIEVE_INFO", "UPDATE_DAILT_ACHIEVE_INFO"));
}

TEST_F(AchieveServiceTest, TheWindowsListsPutChainsWithARewardFirst) {
    // 12 is claimable; 1 and 90 are tracked but short; 11 is done.
    LogInWith({Record(1, 1, 0), Record(2, 12, 50), Record(3, 90, 0)}, {11});
    Achieve()->InitAchieveVOList();
    EXPECT_THAT(Ids(Achieve()->DoneAchieveVOList), ElementsAre(11));
    EXPECT_EQ(Achieve()->INGAchieveVOList.First()->ID, 12);
    // Row 11 is the one that is done, so the two lists together hold each row of the total once.
    EXPECT_EQ(Achieve()->INGAchieveVOList.Count() + 1, Achieve()->TotalAchieveVOList.Count());
    // The row points at the record itself, not at a copy, so a later merge into the record shows
    // in the row.
    EXPECT_EQ(Achieve()->INGAchieveVOList.First()->achInfo, Records().achieve_list[1]);

    std::vector<int> types;
    for (const Ptr<AchieveGroupVO>& group : Achieve()->getINGAchieveGroupVOList()) {
        types.push_back(group->TypeID());
        // Row 90 has a record and so comes before 89, although its number is higher.
        if (group->TypeID() == 9) EXPECT_THAT(Ids(group->menberList), ElementsAre(90, 89, 95, 96));
        if (group->TypeID() == 2) EXPECT_THAT(Ids(group->menberList), ElementsAre(12, 13));
    }
    // Group 2 holds the claimable row 12 and moves to the front; the others stay in ascending
    // order.
    EXPECT_THAT(types, ElementsAre(2, 1, 3, 4, 5, 6, 9));

    EXPECT_TRUE(Achieve()->HaveAchieveCanReceive());
    EXPECT_EQ(Achieve()->HowManyAchieveCanR(), 1);
    EXPECT_THAT(Achieve()->CanRAchieveIDList(), ElementsAre(12));
}

TEST_F(AchieveServiceTest, AClaimMovesTheRowAndReplacesTheRecords) {
    LogInWith({Record(2, 12, 50)}, {11});
    Achieve()->InitAchieveVOList();
    const int before = Achieve()->INGAchieveVOList.Count();
    Achieve()->ReqAchieveAward(Records().achieve_list[0]);
    // A claim names the tracked entry, inst 2, and not the table row 12.
    EXPECT_EQ(LastSent<CmdReqGetAchieveAward>()->inst_id, 2);

    Receive(CmdRspGetAchieveAward{.complete_achieve_id = 12, .achieve_list = {Record(2, 13, 50)}, .cash = 1200});
    // cash in a reply is the new balance, not an amount to add: after 1200 and then 1300 the
    // player has 1300, not 2500.
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 1200);
    EXPECT_THAT(Records().complete_achieve_list, ElementsAre(11, 12));
    // The reply's list takes the place of the old records, and the same inst now stands at the
    // next row.
    EXPECT_EQ(Records().achieve_list[0]->id, 13);
    EXPECT_EQ(Achieve()->INGAchieveVOList.Count(), before - 1);
    EXPECT_THAT(Ids(Achieve()->DoneAchieveVOList), ElementsAre(11, 12));
    EXPECT_EQ(LastEvent(AchieveService::RSP_ACHIEVE_AWARD).Data().As<int>(), 12);
    // Progress of 50 was enough for row 12 but is short for row 13, so nothing is left to claim.
    EXPECT_EQ(Achieve()->HowManyAchieveCanR(), 0);

    // A reply that names no achievement still pays, and touches no row.
    Receive(CmdRspGetAchieveAward{.complete_achieve_id = 0, .cash = 1300});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 1300);
    EXPECT_THAT(Records().complete_achieve_list, ElementsAre(11, 12));
    EXPECT_THAT(Ids(Achieve()->DoneAchieveVOList), ElementsAre(11, 12));
    Refuse(CmdID::RspGetAchieveAward);
    // Both accepted replies raise the event, the one without an achievement included; the refused
    // one does not.
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_ACHIEVE_AWARD", "RSP_ACHIEVE_AWARD"));
}

TEST_F(AchieveServiceTest, AnotherAccountSeesNoneOfTheFirstsProgress) {
    LogInWith({Record(2, 12, 50)}, {11});
    Achieve()->InitAchieveVOList();
    // The row belongs to the table and outlives the login. Its progress must be reset for the next
    // account, or 50 would still show there.
    const Ptr<AchieveVO> row = AchieveProxy::GetInstance()->getAchieveVOByID(12);
    EXPECT_EQ(row->achInfo->num, 50);
    LogInWith({});
    EXPECT_THAT(Achieve()->INGAchieveVOList, IsEmpty());
    EXPECT_THAT(Achieve()->DoneAchieveVOList, IsEmpty());
    EXPECT_EQ(row->achInfo->num, 0);
    EXPECT_FALSE(AchieveProxy::thisAchieveVOCanReceive(row));
}

TEST_F(AchieveServiceTest, RowsTellTheirRewardsIconsAndState) {
    LogInWith({}, {89});
    const Ptr<AchieveVO> row = AchieveProxy::GetInstance()->getAchieveVOByID(3); // 100 cash as a resource, a chest
    const List<Ptr<AwardVO>> awards = row->awardVOList();
    ASSERT_EQ(awards.Count(), 2);
    EXPECT_EQ(awards[0]->AwardInfo->type, AwardType::AWARD_CASH);
    EXPECT_EQ(awards[0]->AwardInfo->param, 100);
    EXPECT_EQ(awards[1]->AwardInfo->type, AwardType::AWARD_ITEM);
    // An unknown id throws when the table is asked for it, while a record with an unknown id gives
    // null at the end of this test. Records come from the server and may name rows the table
    // lacks.
    EXPECT_THROW(AchieveProxy::GetInstance()->getAchieveVOByID(12345), Error);

    // Row 3 needs a progress of 4: 3 is short, 4 is just enough and 9 is more than enough, but a
    // set flag rules out a claim whatever the progress.
    struct Case {
        int num, gotFlag;
        bool claimable;
    } cases[] = {{3, 0, false}, {4, 0, true}, {9, 0, true}, {9, 1, false}};
    for (const Case& c : cases) {
        const Ptr<AchieveVO> built = AchieveVO::FromRecord(Record(1, 3, c.num, c.gotFlag));
        EXPECT_EQ(AchieveProxy::thisAchieveVOCanReceive(built), c.claimable) << c.num << " " << c.gotFlag;
        EXPECT_FALSE(built->isReceived()); // by the completed list alone
    }
    // For an achievement, being received depends on the completed list: 89 is in it, and the
    // record's flag of 0 does not matter.
    EXPECT_TRUE(AchieveVO::FromRecord(Record(1, 89, 0))->isReceived());
    EXPECT_EQ(AchieveVO::FromRecord(Record(1, 89, 0))->IconStr(), "icon/achieve/achieve_icon/9");
    const Ptr<AchieveVO> task = AchieveVO::FromRecord(Record(1, 43, 0, 1, 1));
    EXPECT_EQ(task->IconStr(), "icon/dailytask/dailytask_icon/4");
    // For a daily task it is the flag that counts: 43 is not in the completed list.
    EXPECT_TRUE(task->isReceived());
    EXPECT_TRUE(task->isDailyTask());
    EXPECT_EQ(task->scorc, 20);
    // This row comes straight from the table, not from a record, and asking it whether it is a
    // daily task throws.
    EXPECT_THROW(AchieveProxy::GetInstance()->getAchieveVOByID(1)->isDailyTask(), Error);
    EXPECT_FALSE(AchieveVO::FromRecord(Record(1, 12345, 0)));
}

TEST(SandboxAchievements, DeedsCountAndAClaimOpensTheNextLevel) {
    SandboxPlayer me;
    const auto records = [&]() -> DBAchieveInfo& { return *me.Data().db_achieve_info; };
    const Ptr<AchieveInfo> curious = records().achieve_list.FindBy(&AchieveInfo::id, 89);
    ASSERT_TRUE(curious);
    // The number is kept because the claim moves this entry on to row 90, after which a search for
    // id 89 would no longer find it.
    const int inst = curious->inst_id;
    EXPECT_EQ(me.ResultOf(CmdReqGetAchieveAward{.inst_id = inst}), sandbox::Result::NotReady);
    me.Seed("achieve-progress 1");
    // The same request was refused as not ready a moment ago; the seeded progress is what makes it
    // succeed now.
    const Ptr<CmdRspGetAchieveAward> award = me.Ask<CmdRspGetAchieveAward>(CmdReqGetAchieveAward{.inst_id = inst});
    ASSERT_TRUE(award);
    EXPECT_EQ(award->complete_achieve_id, 89);
    // The sandbox also sends the balance after the award, in line with how the client reads this
    // field.
    EXPECT_EQ(award->cash, me.Cash());
    EXPECT_EQ(award->award_list.Count(), 2);
    EXPECT_EQ(award->achieve_list.FindBy(&AchieveInfo::inst_id, inst)->id, 90);
    EXPECT_THAT(records().complete_achieve_list, ElementsAre(89));

    me.Pass(1); // the station's level is judged
    EXPECT_EQ(records().achieve_list.FindBy(&AchieveInfo::id, 1)->num, me.Base().level);
}

} // namespace
} // namespace zen
