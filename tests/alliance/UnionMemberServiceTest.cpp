/*
 * Checks the order and lookup of members, rank changes, kicks, alliance settings and mutes against
 * one alliance record in the login data. The tests call a service, inspect the command it sent,
 * play in the server's answer and read the record again through Record(). Requests for a kick or
 * for new settings leave the record as it is, and the settings change when the reply arrives. The
 * fixture's six members have ranks and scores picked to make the sorting rules visible.
 */
#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionManageService.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnionMemberServiceTest : public GameTest {
protected:
    UnionMemberServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        const auto member = [](int id, int level, uint64_t score) {
            return Share(DBUnionUser{.user_id = id, .score = score, .user_level = level});
        };
        // Member 4 has the highest rank with a score of just 10, and the player ties with member 2
        // on rank 3. The score of member 5 does not fit in 32 bits, so a sort that narrows it
        // would go wrong.
        player->union_data =
            Share(DBUnionData{.union_id = 20001,
                              .union_boss = 4,
                              .user_list = {member(1, 1, 9999), member(2, 3, 20), member(kPlayerId, 3, 500),
                                            member(4, 4, 10), member(5, 1, 20'000'000'000), member(6, 2, 0)},
                              .open_flag = 1,
                              .limit_score = 300});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        LogIn(player);
        TakeEvents();
    }

    static Ptr<UnionMemberService> Members() { return UnionMemberService::GetInstance(); }
    static Ptr<UnionManageService> Manage() { return UnionManageService::GetInstance(); }
    // Gives the live record and not a copy, so the tests can both check it and change it.
    static DBUnionData& Record() { return *Login()->LoginInfo()->union_data; }
    static std::vector<int> Ids(const List<Ptr<DBUnionUser>>& members) {
        std::vector<int> ids;
        for (const auto& member : members) ids.push_back(member->user_id);
        return ids;
    }
};

TEST_F(UnionMemberServiceTest, MembersGoByRankThenPowerWithoutACap) {
    // Rank weighs heavily but not absolutely: member 5 at rank 1 passes member 6 at rank 2 thanks
    // to 20 billion points, yet stays behind both members of rank 3. Within rank 3 the player's
    // 500 beats 20.
    EXPECT_THAT(Ids(Members()->GetUnionUserList()), ElementsAre(4, kPlayerId, 2, 5, 6, 1));
    EXPECT_THAT(Ids(Record().user_list), ElementsAre(4, kPlayerId, 2, 5, 6, 1)); // sorted where it is kept
    // The result follows the sorted member list and not the order of the ids asked for, and the
    // unknown 777 is left out.
    EXPECT_THAT(Ids(Members()->GetUnionUserListByID({1, 4, 777})), ElementsAre(4, 1));
    EXPECT_THAT(Ids(Members()->GetUnionUserListByID({})), IsEmpty());
    EXPECT_EQ(Members()->MyUnionUser()->user_level, 3);
    EXPECT_FALSE(Members()->GetUnionUserByID(777));

    Record().user_list.Remove(Members()->MyUnionUser());
    const ExpectError missing("union_data.user_list中不存在自己的信息!");
    // With the player's own entry gone, the call reports an error and returns a user of level 0
    // instead of null, so callers can still read it.
    EXPECT_EQ(Members()->MyUnionUser()->user_level, 0);
}

TEST_F(UnionMemberServiceTest, RankChangesAndBanishmentsWaitForTheServer) {
    EXPECT_NE(Members()->ChengeAuthority(6, 1), 0u);
    EXPECT_EQ(LastSent<CmdReqUnionChangeLevel>()->user, 6);
    EXPECT_EQ(LastSent<CmdReqUnionChangeLevel>()->level, 1);
    Members()->BanishMember(Members()->GetUnionUserByID(1), "idle");
    EXPECT_EQ(LastSent<CmdReqKickMember>()->kick_user, 1);
    EXPECT_EQ(LastSent<CmdReqKickMember>()->reason, "idle");
    // Both requests are out but unanswered, so member 1 is still in the list.
    EXPECT_EQ(Record().user_list.Count(), 6);

    Members()->OnAuthorityChange(Share(DBUnionUser{.user_id = 6, .user_level = 3}));
    // This is the one event collected, so neither the rank request nor the kick request raised
    // any.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_AUTHORITY_CHANGR"));
}

TEST_F(UnionMemberServiceTest, ManagementRepliesPatchTheAlliance) {
    // A value of -1 means keep the current setting. The command carries both fields, so the flag
    // is filled in from the record.
    Manage()->reqChangeOpenUnion(-1, 500);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->open_flag, 1);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 500);
    Manage()->reqChangeOpenUnion(2, -1);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->open_flag, 2);
    // The limit is still the record's 300 and not the 500 asked for above, because that request
    // has had no reply.
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 300);
    TakeSent();
    EXPECT_EQ(Manage()->reqAllUnionRank(), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());

    Refuse(CmdID::RspOpenUnion);
    // Both leader notices raise the event, but IamNewLeader is set just for the one that names the
    // player. The refusal before them raises nothing.
    Receive(CmdRspChangeLeader{.new_leader = 2});
    EXPECT_FALSE(Login()->IamNewLeader);
    Receive(CmdRspChangeLeader{.new_leader = kPlayerId});
    EXPECT_EQ(Record().union_boss, kPlayerId);
    EXPECT_TRUE(Login()->IamNewLeader);
    Receive(CmdRspOpenUnion{.open_flag = 0, .limit_score = 50});
    EXPECT_EQ(Record().open_flag, 0);
    EXPECT_EQ(Record().limit_score, 50);
    EXPECT_THAT(TakeEvents(), ElementsAre("AL_LEADER_CHANGE", "AL_LEADER_CHANGE", "ALCAJ_CHANGE_SUCCESS"));

    Manage()->ReqChangeUnionSimpleData(3, std::string("Hold the line"));
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->info, "Hold the line");
    // The kind of value picks the field: text goes into info, a number into param. Type 5 without
    // a value throws.
    Manage()->ReqChangeUnionSimpleData(5, 2);
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->param, 2);
    EXPECT_ANY_THROW(Manage()->ReqChangeUnionSimpleData(5, {}));
    Receive(CmdRspNoticeUnionInfoChange{.type = 5, .param = 2});
    EXPECT_EQ(Record().word, 2);
}

TEST_F(UnionMemberServiceTest, MutesToggle) {
    const auto ban = UnionBanService::GetInstance();
    ban->banUser(42);
    EXPECT_EQ(LastSent<CmdReqRefuseSpeak>()->type, 2);
    // The same reply adds an id that is missing and removes one that is present, so 42 is gone
    // after its second arrival. Type 2 concerns players and type 1 alliances.
    Receive(CmdRspRefuseSpeak{.type = 2, .id = 42});
    Receive(CmdRspRefuseSpeak{.type = 1, .id = 30001});
    EXPECT_THAT(Record().refuse_member, ElementsAre(42));
    EXPECT_THAT(Record().refuse_union, ElementsAre(30001));
    Receive(CmdRspRefuseSpeak{.type = 2, .id = 42});
    EXPECT_THAT(Record().refuse_member, IsEmpty());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_BAN_USER_LIST_CHANGE", "ON_BAN_ALLIANCE_LIST_CHANGE", "ON_BAN_USER_LIST_CHANGE"));
}

} // namespace
} // namespace zen
