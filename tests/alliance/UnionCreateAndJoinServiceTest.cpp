/*
 * Drives the alliance service through a fake server and checks three things: the records it
 * patches, the events it raises and the requests it sends. Most tests log in as a member of one
 * alliance, feed in notices, then compare the member, war or building lists with the queued
 * events. The later tests cover the level table, the process that holds the login back until the
 * members' summaries arrive, and the zone check. Frames and clock time are advanced by hand, so a
 * request or callback that needs a frame is seen only after Frame(). TakeEvents and TakeSent empty
 * their queues, so their place between steps matters.
 */
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "items/awards/ShowAwardListView.h"
#include "net/SocketWrapper.h"
#include "starcloud/model/InfluenceService.h"
#include "startup/views/StageLoading.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notices carrying this id concern the player's own alliance; the tests use other ids for foreign
// ones.
constexpr int kAlliance = 20001;

class UnionCreateAndJoinServiceTest : public GameTest {
protected:
    /// The player is in alliance 20001 with players 2001 and 2002.
    static Ptr<CmdRspLogin> Member() {
        // Membership is set in both records, the alliance's and the player's own, under the same
        // id. Player 2001 leads, and the player is listed first, which fixes the order expected in
        // member lists and summary requests.
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data = Share(DBUnionData{.union_id = kAlliance,
                                               .union_boss = 2001,
                                               .user_list = {Share(DBUnionUser{.user_id = kPlayerId}),
                                                             Share(DBUnionUser{.user_id = 2001, .user_level = 4}),
                                                             Share(DBUnionUser{.user_id = 2002})}});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = kAlliance});
        return player;
    }

    void LogInAsMember() {
        LogIn(Member());
        // The login waits for the members' summaries.
        Frame();
        Server().Reply(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Summary(2001)}});
        Frame();
        // Empties both queues, so that a test's exact event and request lists hold nothing left
        // over from the login.
        TakeEvents();
        TakeSent();
    }

    static Ptr<UserSimpleInfo> Summary(int uin) {
        return Share(UserSimpleInfo{.uin = uin, .name = "P" + std::to_string(uin)});
    }
    static Ptr<UnionCreateAndJoinService> Alliance() { return UnionCreateAndJoinService::GetInstance(); }
    // A reference into the live login data: writes through it change what the service sees. It
    // needs an alliance record, so it must not be used before one is set or after the player has
    // left.
    static DBUnionData& Record() { return *Login()->LoginInfo()->union_data; }
    // Also used by tests whose player logs in without an alliance, to fill in past departures and
    // join counts.
    static DBUnionUserData& UserRecord() { return Login()->Home()->union_user_info.Ensure(); }
    static std::vector<int> Members() {
        std::vector<int> ids;
        for (const Ptr<DBUnionUser>& member : Record().user_list) ids.push_back(member->user_id);
        return ids;
    }
};

TEST_F(UnionCreateAndJoinServiceTest, TheFirstAllianceReplacesTheRecordsAndShowsItsReward) {
    LogIn();
    EXPECT_FALSE(Login()->HasUnion());
    // The records are borrowed from Member(), but the player logged in without them, so the
    // alliance seen below can come only from this answer.
    Receive(CmdRspCreateUnion{
        .union_data = Member()->union_data, .union_user = Member()->home_user_data->union_user_info, .cash = 345});
    EXPECT_TRUE(Login()->HasUnion());
    EXPECT_EQ(Login()->UnionID(), kAlliance);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 345);
    EXPECT_EQ(Login()->BaseInfo()->union_join_flag, 1);
    EXPECT_TRUE(ShowAwardListView::HasInstance());
    EXPECT_TRUE(GetUserSimpleInfoProcess::HasInstance());
    EXPECT_EQ(LastEvent(UnionCreateAndJoinService::ON_CREATE_UNION).Name(), "ON_CREATE_UNION");
    // The process exists right after the answer, but its request is looked for only after a frame.
    Frame();
    EXPECT_THAT(LastSent<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(kPlayerId, 2001, 2002));
    // NextTransaction is the number the next request will get, so one less is the number this
    // request took.
    EXPECT_EQ(LastSent<CmdReqGetUserSimpleInfo>()->trans_id, SocketWrapper::GetInstance()->NextTransaction() - 1);

    // A refusal changes nothing.
    Refuse(CmdID::RspCreateUnion);
    EXPECT_EQ(Login()->UnionID(), kAlliance);
}

TEST_F(UnionCreateAndJoinServiceTest, MemberChangesPatchTheListAndTheSummaries) {
    LogInAsMember();
    Record().join_id_list = {3001};
    Record().invite_id_list = {3001};

    // Type 1 adds or replaces a member and type 2 removes one. The summary is optional, as a
    // notice may come without it.
    const auto change = [&](int type, int user, uint64_t score, Ptr<UserSimpleInfo> summary = nullptr) {
        Receive(CmdRspUnionMemberChange{
            .type = type, .user_info = Share(DBUnionUser{.user_id = user, .score = score}), .simple_info = summary});
    };
    // Player 3001 stands in both the application and the invitation list; joining must clear both.
    // The summary was built without a score, so the 50 found in it below comes from the member
    // entry.
    change(1, 3001, 50, Summary(3001));
    EXPECT_THAT(Members(), ElementsAre(kPlayerId, 2001, 2002, 3001));
    EXPECT_THAT(Record().join_id_list, IsEmpty());
    EXPECT_THAT(Record().invite_id_list, IsEmpty());
    EXPECT_EQ(Alliance()->GetUserSimpleInfoByID(3001, false)->score, 50u);
    // The order is part of the check: both lists first, then the summaries, and the member change
    // last, when the data is complete.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_INVITE_LIST_CHANGE", "ON_UNION_APPLY_LIST_CHANGE",
                                          "ON_UNION_USER_SIMPLE_INFO_CHANGE", "ON_UNION_MEMBER_CHANGE"));

    change(1, 2001, 99); // already a member: replaced, the lists untouched
    EXPECT_EQ(Alliance()->GetUnionMemberByID(2001)->score, 99u);
    // No summary came with this notice, yet the kept one takes over the score 99 from the member
    // entry.
    EXPECT_EQ(Alliance()->GetUserSimpleInfoByID(2001)->score, 99u);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_MEMBER_CHANGE"));

    change(2, 2002, 0);
    change(2, 4444, 0); // not a member: nothing, but still told
    EXPECT_THAT(Members(), ElementsAre(kPlayerId, 2001, 3001));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_MEMBER_CHANGE", "ON_UNION_MEMBER_CHANGE"));

    // A stand-in is never kept.
    Alliance()->GetUserSimpleInfoByID(2002)->name = "changed";
    EXPECT_EQ(Alliance()->GetUserSimpleInfoByID(2002)->name, "???");
    EXPECT_FALSE(Alliance()->GetUserSimpleInfoByID(2002, false));
}

TEST_F(UnionCreateAndJoinServiceTest, NoticesOfApplicationsAndInvitationsGoToTheRightList) {
    LogInAsMember();
    // The ids decide the list. The player's own user id with a foreign alliance goes to the
    // player's record, storing the alliance id; the own alliance with another user goes to the
    // alliance record, storing the user id.
    Receive(CmdRspNoticeJoin{.union_id = 30001, .user_id = kPlayerId});
    Receive(CmdRspNoticeJoin{.union_id = kAlliance, .user_id = 5});
    Receive(CmdRspNoticeJoin{.union_id = kAlliance, .user_id = 5}); // no duplicates
    Receive(CmdRspNoticeInvite{.union_id = 30002, .user_id = kPlayerId});
    Receive(CmdRspNoticeInvite{.union_id = kAlliance, .user_id = 6});
    EXPECT_THAT(UserRecord().join_union, ElementsAre(30001));
    EXPECT_THAT(Record().join_id_list, ElementsAre(5));
    EXPECT_THAT(UserRecord().invite_union, ElementsAre(30002));
    EXPECT_THAT(Record().invite_id_list, ElementsAre(6));
    EXPECT_EQ(LastEvent(UnionCreateAndJoinService::ON_UNION_INVITE_LIST_CHANGE).Data().As<int>(), 6);

    Receive(CmdRspNoticeRefuseInvite{.refuse_user = kPlayerId, .refuse_union = 30002});
    Receive(CmdRspNoticeRefuseInvite{.refuse_user = 6, .refuse_union = kAlliance});
    Receive(CmdRspNoticeRefuseJoin{.refuse_user = kPlayerId, .refuse_union = 30001});
    Receive(CmdRspNoticeRefuseJoin{.refuse_user = 5, .refuse_union = kAlliance});
    Receive(CmdRspNoticeRefuseJoin{.refuse_user = 5, .refuse_union = kAlliance}); // told, though nothing changed
    EXPECT_THAT(UserRecord().join_union, IsEmpty());
    EXPECT_THAT(Record().join_id_list, IsEmpty());
    EXPECT_THAT(UserRecord().invite_union, IsEmpty());
    EXPECT_THAT(Record().invite_id_list, IsEmpty());
    // Five notices and five refusals make ten events, so the repeated application and the repeated
    // refusal are announced too.
    EXPECT_EQ(TakeEvents().size(), 10u);
}

TEST_F(UnionCreateAndJoinServiceTest, LeavingDropsTheAllianceRecordOnly) {
    LogInAsMember();
    // The refusal comes first because it must leave the membership intact for the accepted request
    // that follows.
    Refuse(CmdID::RspQuitUnion);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_LEAVE_UNION_FAIL"));
    EXPECT_TRUE(Login()->HasUnion());
    Receive(MakeEnvelope(CmdID::RspQuitUnion, 0));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_LEAVE_UNION"));
    // Without an alliance the id reads -1, not 0.
    EXPECT_EQ(Login()->UnionID(), -1);
    EXPECT_FALSE(Alliance()->GetUnionMemberByID(2001));
    // The player's own record outlives the alliance's; it is where past departures and join counts
    // are held.
    EXPECT_TRUE(Login()->Home()->union_user_info);
    {
        // Expects the error text for this scope only, so the call below may log it without failing
        // the test.
        const ExpectError none("no alliance record");
        EXPECT_EQ(Alliance()->UnionExperience(), 0u); // logged, not thrown
    }

    // Notices that need an alliance now change nothing.
    Receive(CmdRspUnionMemberChange{.type = 1, .user_info = Share(DBUnionUser{.user_id = 7})});
    // The notice still names the former alliance. With no record left there is nothing to patch,
    // and no event may be raised.
    Receive(CmdRspNoticeUnionScoreChange{.union_id = kAlliance, .union_cash = 5});
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(UnionCreateAndJoinServiceTest, TotalsComeFromNoticesOfTheOwnAllianceOnly) {
    LogInAsMember();
    Receive(CmdRspNoticeUnionSourceChange{
        .union_id = kAlliance, .union_exp = 700, .source_change_info = Share(UnionSourceChangeInfo{.mineral = 12})});
    EXPECT_EQ(Alliance()->UnionExperience(), 700u);
    EXPECT_EQ(Record().mineral, 12u);
    const std::vector<std::string> events = TakeEvents();
    // The experience event comes twice for one notice and must also be the last one. The other
    // events are left open, so the list is searched and not matched as a whole.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ON_UNION_EXPERIENCE_CHANGE"), 2);
    EXPECT_EQ(events.back(), "ON_UNION_EXPERIENCE_CHANGE");

    // This notice carries both totals, and each raises its own event, cash before experience.
    Receive(CmdRspNoticeUnionScoreChange{.union_id = kAlliance, .union_cash = 40, .union_exp = 900});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_CASH_CHANGE", "ON_UNION_EXPERIENCE_CHANGE"));
    // Id 99999 is not the player's alliance. The cash staying at 40 below shows that the 1 sent
    // here was not taken over.
    Receive(CmdRspNoticeUnionScoreChange{.union_id = 99999, .union_cash = 1});
    Receive(CmdRspNoticeUnionSourceChange{.union_id = 99999, .union_exp = 1});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Alliance()->UnionCash(), 40u);
    {
        const ExpectError missing("RspNoticeUnionScoreChange");
        // An envelope without a body must end in a logged error that names the command.
        Receive(MakeEnvelope(CmdID::RspNoticeUnionScoreChange, 0));
    }
}

TEST_F(UnionCreateAndJoinServiceTest, SummariesOfPlayersKeepOnlyTheMembers) {
    LogInAsMember();
    // An empty answer is an answer: whoever asked hears it, though no summary changes.
    Receive(CmdRspGetUserSimpleInfo{.trans_id = 40});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_USER_SIMPLE_INFO"));
    // The event passes on the transaction number of the answer, which lets a caller recognise the
    // reply to its own request.
    EXPECT_EQ(LastEvent(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO).TransDex(), 40u);
    Receive(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Summary(2002), Summary(8888)}, .trans_id = 41});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_USER_SIMPLE_INFO_CHANGE", "ON_GET_USER_SIMPLE_INFO"));
    EXPECT_EQ(LastEvent(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO).TransDex(), 41u);
    // Only 2002 is named: 8888 is no member, so its summary is neither stored nor announced as
    // changed. The asker's event follows all the same.
    EXPECT_THAT(*LastEvent(UnionCreateAndJoinService::ON_UNION_USER_SIMPLE_INFO_CHANGE).Data().As<List<int>>(),
                ElementsAre(2002));
    EXPECT_FALSE(Alliance()->GetUserSimpleInfoByID(8888, false));
}

TEST_F(UnionCreateAndJoinServiceTest, JoiningIsRefusedAfterFiveJoinsAndForADayAfterLeaving) {
    LogIn();
    DBUnionUserData& user = UserRecord();
    const uint32_t now = Login()->ServerTimeUInt32();
    // Two departures from the same alliance, one exactly 86400 seconds old and one far older. The
    // recent one alone must be enough to block joining.
    user.leave_union_info = {Share(LeaveUnionInfo{.union_id = 30001, .leave_time = now - 86400}),
                             Share(LeaveUnionInfo{.union_id = 30001, .leave_time = now - 200000})};
    // Four joins are still allowed, so the refusal below can come only from the departure.
    user.join_times = 4;
    // A return value of 0 means no request was sent; a sent one returns its nonzero transaction
    // number.
    EXPECT_EQ(Alliance()->ReqJoinUnion(30001), 0u); // the end of the day itself still counts
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_TRUE(Alliance()->IsUnionLimit(30001));
    EXPECT_FALSE(Alliance()->IsUnionLimit(30002));
    // The waiting time belongs to the alliance that was left, so another one can be asked at once.
    EXPECT_NE(Alliance()->ReqJoinUnion(30002), 0u);
    // Moves the clock past the boundary: the departure is now more than 86400 seconds old, and the
    // same alliance accepts a request.
    Pass(1.5);
    EXPECT_FALSE(Alliance()->IsUnionLimit(30001));
    EXPECT_NE(Alliance()->ReqJoinUnion(30001), 0u);
    EXPECT_EQ(LastSent<CmdReqJoinUnion>()->union_id, 30001);

    // The fifth join is the limit. Alliance 30002 has no departure recorded, so the count alone
    // refuses it.
    user.join_times = 5;
    TakeSent();
    EXPECT_EQ(Alliance()->ReqJoinUnion(30002), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(LastSent<CmdReqJoinUnion>(), nullptr);
}

TEST_F(UnionCreateAndJoinServiceTest, TheActivityListDropsGameAlliancesIdleOnesAndThoseJustLeft) {
    LogIn();
    UserRecord().leave_union_info = {
        Share(LeaveUnionInfo{.union_id = 30003, .leave_time = Login()->ServerTimeUInt32()})};
    {
        // Id 9999 lies below the bound of 10000 that the expected error names; it is logged and
        // dropped.
        const ExpectError npc("10000");
        Receive(CmdRspGetUnionList{
            .union_id_list = {30001, 9999, 30002, 30003, 30004}, .rank_id = 50, .union_value = {5, 80, 0, 90, 7}});
    }
    std::vector<int> ids;
    for (const auto& item :
         *LastEvent(UnionCreateAndJoinService::ON_SEARCH_ALL_UNION_IDS).Data().As<List<Ptr<UnionActivityItem>>>()) {
        ids.push_back(item->UnionId());
    }
    // Ids and values pair up by position: 30001 has 5, 30002 has 0, 30003 has 90 and 30004 has 7.
    // The idle 30002 and the just left 30003 drop out, and the rest are sorted by falling value,
    // so 7 comes before 5.
    EXPECT_THAT(ids, ElementsAre(30004, 30001));

    // One id but no value: the lists cannot be paired, so listeners get an empty list, not a
    // partial one.
    Receive(CmdRspGetUnionList{.union_id_list = {30001}, .rank_id = 50, .union_value = {}});
    EXPECT_TRUE(LastEvent(UnionCreateAndJoinService::ON_SEARCH_ALL_UNION_IDS)
                    .Data()
                    .As<List<Ptr<UnionActivityItem>>>()
                    ->Empty());
    TakeEvents();
    // The rank id selects the event: 50 answers the activity search, while 51 raises only this
    // other one.
    Receive(CmdRspGetUnionList{.union_id_list = {30001}, .rank_id = 51, .union_value = {5}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_USER_LIST_SUCCESS")); // the recruiters' list
}

TEST_F(UnionCreateAndJoinServiceTest, TheFindListPutsJoinableAlliancesOfTheLanguageFirstAndPages) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // The score that the limits below are compared with: 1000 meets a limit of 1000 but not one of
    // 1001.
    player->home_user_data->base_info->score = 1000;
    LogIn(player);
    const auto alliance = [](int id, uint64_t score, int limit, int open, int members, int server = 1) {
        return Share(UnionSimpleInfo{.union_id = id,
                                     .union_member_num = members,
                                     .union_score = score,
                                     .union_server = server,
                                     .limit_score = limit,
                                     .open_flag = open});
    };
    Receive(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {alliance(1, 900, 0, 0, 20),   // full at level 1
                                                                alliance(2, 5, 1000, 0, 3),   // limit met exactly
                                                                alliance(3, 800, 0, 1, 3),    // by application
                                                                alliance(4, 10, 0, 0, 3, 2),  // another server
                                                                alliance(5, 50, 1001, 0, 3)}, // limit not met
                                     .trans_id = 9});
    std::vector<int> ids;
    for (const auto& info : Alliance()->CreateAndJoinUnionViewUnionSimpleInfoList) ids.push_back(info->union_id);
    // Alliance 2 leads despite its score of 5, because it is the only one the player can enter
    // directly. The others follow by falling score, 900, 800, 50. Alliance 4 is left out.
    EXPECT_THAT(ids, ElementsAre(2, 1, 3, 5));
    EXPECT_EQ(LastEvent(UnionCreateAndJoinService::ON_C_A_J_U_V_UNIONSIMPLEINFO_LIST_CHANGE).TransDex(), 9u);
    // The plain answer event carries all five alliances, including the one filtered from the
    // view's list.
    EXPECT_EQ(
        LastEvent(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO).Data().As<List<Ptr<UnionSimpleInfo>>>()->Count(),
        5);

    // A reference to the service's own list, so the edits below change what the paging reads.
    List<Ptr<UnionSimpleInfo>>& list = Alliance()->CreateAndJoinUnionViewUnionSimpleInfoList;
    list.Clear();
    for (int i = 0; i < 41; ++i) list.Add(alliance(i, 0, 0, 0, 0));
    // A page holds at most 20 entries from the given index. With 41 entries, index 20 gives 20 to
    // 39 and index 40 gives the one left.
    EXPECT_EQ(Alliance()->GetCAJUVDataListByBeginIndex(20).Count(), 20);
    EXPECT_EQ(Alliance()->GetCAJUVDataListByBeginIndex(40).Count(), 1);
    list.RemoveLast();
    // Forty entries end at index 39, so a start at 40 is past the end and gives an empty page.
    EXPECT_TRUE(Alliance()->GetCAJUVDataListByBeginIndex(40).Empty());

    TakeEvents();
    Refuse(CmdID::RspGetUnionSimpleInfo);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_UNION_SIMPLE_INFO_FAIL"));
    // A refused request keeps the list already loaded.
    EXPECT_EQ(list.Count(), 40);
}

TEST_F(UnionCreateAndJoinServiceTest, NameChecksAreKeptPerKind) {
    LogIn();
    Receive(CmdRspCheckName{.flag = 1, .name = "Wardens", .type = 1});
    Receive(CmdRspCheckName{.flag = 0, .name = "SWD", .type = 2});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CHECK_UNION_NAME_RESPONSE", "ON_CHECK_UNION_NICK_RESPONSE"));
    // Flag 1 marks the name as free for the kind that was asked about. The same name under kinds 3
    // and 4 was never checked and counts as not usable.
    EXPECT_TRUE(Alliance()->getIsNameEnable("Wardens", 1));
    EXPECT_FALSE(Alliance()->getIsNameEnable("Wardens", 3));
    EXPECT_FALSE(Alliance()->getIsNameEnable("Wardens", 4));
    EXPECT_FALSE(Alliance()->getIsNameEnable("SWD", 2));
    Alliance()->resetNameDic();
    // After the reset an earlier approval is gone, so the name would have to be checked again.
    EXPECT_FALSE(Alliance()->getIsNameEnable("Wardens", 1));
}

TEST_F(UnionCreateAndJoinServiceTest, WarsAreMergedWithOneSoundAndDecideWhoIsAnEnemy) {
    LogInAsMember();
    const uint32_t now = Login()->ServerTimeUInt32();
    const auto war = [now](int id, int type) {
        return Share(FightInfo{.union_id = id, .begin_time = now, .type = type});
    };
    // One war is already known as type 1, so the notice below has one entry to replace and two to
    // add.
    Record().fight_list = {war(30001, 1)};
    Receive(CmdNoticeUnionFight{.fight_info = {war(30001, 2), war(30002, 1), war(30003, 0)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_WAR_INFO_CHANGE"));
    // The entry of type 0 is counted in the list, although the lookup by alliance below does not
    // return it.
    EXPECT_EQ(Record().fight_list.Count(), 3);
    EXPECT_TRUE(Alliance()->IsEnemyUnion(30001));
    EXPECT_FALSE(Alliance()->IsEnemyUnion(30002)); // declared, not yet fought
    EXPECT_FALSE(Alliance()->GetFightInfoByUnionID(30003));
    // Ids 5 and -3 have no war entry and are enemies all the same, while 0 is not.
    EXPECT_TRUE(Alliance()->IsEnemyUnion(5));
    EXPECT_TRUE(Alliance()->IsEnemyUnion(-3));
    EXPECT_FALSE(Alliance()->IsEnemyUnion(0));

    // Type 0 ends the enmity with 30001, and type 2 makes 30004 an enemy at once. Two changes in
    // one call raise a single event.
    Alliance()->UpdateUnionFightInfo({war(30001, 0), war(30004, 2)}, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_WAR_INFO_CHANGE"));
    EXPECT_FALSE(Alliance()->IsEnemyUnion(30001));
    EXPECT_TRUE(Alliance()->IsEnemyUnion(30004));
    // With false as the second argument the war is updated without an event.
    Alliance()->UpdateUnionFightInfo(war(30004, 1), false);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // A war whose cooldown is over asks for the list again instead.
    TakeSent();
    // Type 3 with a start 200000 seconds back is past its cooldown. The service sends exactly one
    // request for a fresh list and raises no event.
    Alliance()->UpdateUnionFightInfo({Share(FightInfo{.union_id = 30004, .begin_time = now - 200'000, .type = 3})},
                                     true);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetUnionFightList));

    {
        const ExpectError missing("NoticeUnionFight 回包数据错误!");
        Receive(MakeEnvelope(CmdID::NoticeUnionFight, 0));
    }
}

TEST_F(UnionCreateAndJoinServiceTest, BuildingsAreMergedByPlace) {
    LogInAsMember();
    const auto at = [](int id, int status, float x) {
        return Share(ExBuildingInfo{.status = status, .bulid_id = id, .pos = Share(Position{.k = 1, .s = 3, .x = x})});
    };
    // The x coordinates 10 and 20 tell the places apart; the other coordinates given are the same.
    Record().union_build_list = {at(101, 1, 10), at(201, 1, 20)};
    // Building 102 replaces 101 at x 10. Status 6 removes what stands at x 20, although the ids
    // 202 and 201 differ. The third entry, at x 30, matches nothing and must not be added.
    Receive(CmdRspNoticeCityStatusChange{.build_list = {at(102, 1, 10), at(202, 6, 20), at(201, 6, 30)}});
    // Three buildings came in one notice, but each of these events is raised once.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_BASE_LEVEL_UPDATE", "ON_UNION_BUILD_COMPLETE",
                                          "ON_UNION_BUILD_UPDATE", "ONEVENT_BUILDING_CHANGE"));
    ASSERT_EQ(Record().union_build_list.Count(), 1);
    EXPECT_EQ(Record().union_build_list[0]->bulid_id, 102);

    // An event building is kept by its row, whatever its status.
    Record().union_build_list.Add(at(901, 1, 50));
    // Both place and status differ from the stored 901. It is found by its id, and status 6 moves
    // it to x 60 where it would remove an ordinary building.
    Alliance()->UpdateEventBuilding({at(901, 6, 60)});
    EXPECT_EQ(Record().union_build_list.Count(), 2);
    EXPECT_EQ(Record().union_build_list.Last()->pos->x, 60);

    // The alliance's building counts follow its level.
    Alliance()->SetUnionExperience(8000);
    EXPECT_EQ(UnionLevelConfProxy::GetInstance()->GetUnionLevelVO(Alliance()->UnionExperience())->ID, 3);
}

/// A level table with the rows a test gives.
class LevelsOf : public UnionLevelConfProxy {
public:
    // Takes the rows as text without the root element, which LoadText adds.
    explicit LevelsOf(std::string rows) : m_Rows(std::move(rows)) {}

private:
    // A virtual call made in a base constructor would not reach this override, so the text has to
    // be loaded after construction, when m_Rows is set.
    std::string LoadText() const override { return "<Union_Tab>" + m_Rows + "</Union_Tab>"; }
    std::string m_Rows;
};

// Builds one row whose population limits reveal their origin: level 2 gives 20, 21 and 22 for the
// three columns, so a result shows both the level and the column read.
std::string LevelRow(int id, uint64_t start) {
    std::string rest;
    // These columns play no part in the level tests and are filled with 0.
    for (const char* column : {"union_exp", "union_fortress", "union_base", "union_defense", "union_forced_war"}) {
        rest += fmt::format("<{0}>0</{0}>", column);
    }
    return fmt::format("<Union><union_rank>{}</union_rank><union_expall>{}</union_expall><union_pop>{}</union_pop>"
                       "<union_pop_1>{}</union_pop_1><union_pop_2>{}</union_pop_2>{}</Union>",
                       id, start, id * 10, id * 10 + 1, id * 10 + 2, rest);
}

TEST_F(UnionCreateAndJoinServiceTest, LevelsFollowTheExperienceInAnyRowOrder) {
    // The rows are deliberately out of order; a lookup that relied on their order in the text
    // would pick a wrong level.
    const auto levels = New<LevelsOf>(LevelRow(3, 5000) + LevelRow(1, 0) + LevelRow(2, 1000));
    // A level begins exactly at its start value: 999 is still level 1 and 1000 is level 2.
    EXPECT_EQ(levels->GetUnionLevel(999), 1);
    EXPECT_EQ(levels->GetUnionLevel(1000), 2);
    // The value does not fit into 32 bits, so narrowing it on the way would show here.
    EXPECT_EQ(levels->GetUnionLevel(1'000'000'000'000), 3);
    const auto late = New<LevelsOf>(LevelRow(1, 100) + LevelRow(2, 1000));
    EXPECT_EQ(late->GetUnionLevel(50), 1); // below every start: the lowest level

    // Server 1 is of class 0, server 4 of class 1.
    EXPECT_EQ(levels->GetUnionPopulationLimitByKAndLevel(1, 2), 20);
    // Same level, other server class: the limit comes from union_pop_1, hence 21 in place of 20.
    EXPECT_EQ(levels->GetUnionPopulationLimitByKAndLevel(4, 2), 21);
}

TEST_F(UnionCreateAndJoinServiceTest, TheLoginWaitsForTheMembersBehindAnOverlay) {
    // Logs in without the fixture's ready-made answer, so the request for the summaries is still
    // open.
    LogIn(Member());
    int loggedOn = 0;
    Frame();
    EXPECT_TRUE(StageLoading::HasInstance());
    EXPECT_EQ(StageLoading::Text(), "Loading your alliance…");
    EXPECT_THAT(LastSent<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(kPlayerId, 2001, 2002));

    // A failure offers to try again, and the retry still ends the login.
    Server().Refuse(CmdID::RspGetUserSimpleInfo, 1);
    Frame();
    EXPECT_FALSE(GetUserSimpleInfoProcess::HasInstance());
    EXPECT_TRUE(Alert::HasInstance());
    // The failed process is gone, so this call starts a new one and hands it the callback to be
    // run at the end.
    GetUserSimpleInfoProcess::Run([&] { ++loggedOn; });
    Frame();
    // Joining meanwhile starts over without losing whoever waits; a second caller with its own callback is heard too.
    GetUserSimpleInfoProcess::Run({});
    Frame();
    int second = 0;
    GetUserSimpleInfoProcess::Run([&] { ++second; });
    Frame();
    Pass(31); // no answer: asked again
    // Neither the refusal, the restarts nor the timeout may end the login; only an answer does.
    EXPECT_EQ(loggedOn, 0);
    // A summary of a single member is enough to finish. Both callbacks run once, and process and
    // overlay are gone.
    Server().Reply(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Summary(2002)}});
    Frame();
    EXPECT_EQ(loggedOn, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(GetUserSimpleInfoProcess::HasInstance());
    EXPECT_FALSE(StageLoading::HasInstance());
}

TEST_F(UnionCreateAndJoinServiceTest, TheLoginTakesOnlyTheAnswerToItsOwnRequest) {
    LogIn(Member());
    bool loggedOn = false;
    GetUserSimpleInfoProcess::Run([&] { loggedOn = true; });
    Frame();
    // Kept now, because later requests replace the last sent one, and the answer at the end must
    // carry this number.
    const uint32_t own = LastSent<CmdReqGetUserSimpleInfo>()->trans_id;

    // Another view's summaries, answered and then refused, before the login's own answer: the login goes on waiting,
    // also once a reconnect forgets what was in flight.
    const uint32_t other = Alliance()->reqUserSimpleInfo({3001});
    ASSERT_NE(other, own);
    Server().Reply(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Summary(3001)}});
    // Clears the transactions in flight between the foreign answer and the next frame; the process
    // must still know that the answer was not its own.
    SocketWrapper::RestTrans();
    Frame();
    EXPECT_FALSE(loggedOn);
    EXPECT_TRUE(GetUserSimpleInfoProcess::HasInstance());
    Alliance()->reqUserSimpleInfo({3002});
    Server().Refuse(CmdID::RspGetUserSimpleInfo, 1);
    Frame();
    // A refusal of the other request must not stop the login: the process and its overlay stay,
    // and no alert appears.
    EXPECT_TRUE(GetUserSimpleInfoProcess::HasInstance());
    EXPECT_FALSE(Alert::HasInstance());
    EXPECT_TRUE(StageLoading::HasInstance());

    // Delivered explicitly under the number kept above, since newer requests have been sent in the
    // meantime.
    Server().Deliver(MakeEnvelope(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Summary(2001)}, .trans_id = own}),
                     own);
    Frame();
    EXPECT_TRUE(loggedOn);
    EXPECT_FALSE(GetUserSimpleInfoProcess::HasInstance());
}

TEST_F(UnionCreateAndJoinServiceTest, APlayerWithoutAnAllianceGoesOnAtOnce) {
    LogIn();
    bool called = false;
    GetUserSimpleInfoProcess::Run([&] { called = true; });
    // No frame passes in between: the callback runs inside Run itself, and no process is left
    // behind.
    EXPECT_TRUE(called);
    EXPECT_FALSE(GetUserSimpleInfoProcess::HasInstance());
    // With no members to ask about nothing is sent, which the return value 0 shows.
    EXPECT_EQ(Alliance()->ReqMyUnionUserSimpleInfo(), 0u);
}

TEST_F(UnionCreateAndJoinServiceTest, AZoneOfAStandingBuildingCountsWhateverStandsBeforeItInTheList) {
    LogInAsMember();
    if (!InfluenceService::GetInstance()->IsInit()) InfluenceService::GetInstance()->Initialize();
    const Ptr<Position> home = Login()->UserPosition();
    ASSERT_TRUE(home);
    // The player's galaxy is another alliance's.
    Receive(CmdRspCloudMap{
        .flag = 1, .sys_list = {Share(MapSysInfo{.inst = home->s, .union_id = kAlliance + 1})}, .k = Login()->BaseK()});
    // Takes the first row with an influence above 0, so the test does not depend on a fixed
    // building id.
    const Ptr<SpaceBuildingVO> zone = SpaceBuildingConfProxy::GetInstance()->GetDataVOList().Find(
        [](const Ptr<SpaceBuildingVO>& row) { return row->Influenc > 0; });
    ASSERT_TRUE(zone);
    // Two entries of the same row, neither with a status that counts as standing, come first in
    // the list.
    Record().union_build_list = {Share(ExBuildingInfo{.status = 0, .bulid_id = zone->ID}),
                                 Share(ExBuildingInfo{.status = 5, .bulid_id = zone->ID})};
    EXPECT_FALSE(Alliance()->haveUnionZoneAndNotInIt()) << "none of them stands";
    // The standing building, status 1, goes last: the search must pass over both earlier entries
    // of the same row and not stop at the first match.
    Record().union_build_list.Add(Share(ExBuildingInfo{.status = 1, .bulid_id = zone->ID}));
    EXPECT_TRUE(Alliance()->haveUnionZoneAndNotInIt());
}

} // namespace
} // namespace zen
