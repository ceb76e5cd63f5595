/*
 * Checks recruiting from both ends: which broadcasts a player without an alliance hears, and what
 * a member's own recruiting sends and takes from the replies. The client tests pass notices and
 * replies through the service and compare the events raised with the login data. The last test
 * works on the sandbox server, where the price, the daily limit and the rules for rank changes and
 * kicks are applied.
 */
#include "alliance/model/UnionRecruitService.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Does not log in by itself, since the tests need different players; a client test must do so
// before it uses the service.
class UnionRecruitServiceTest : public GameTest {
protected:
    static Ptr<UnionRecruitService> Recruits() { return UnionRecruitService::GetInstance(); }
};

TEST_F(UnionRecruitServiceTest, BroadcastsReachOnlyPlayersInTheirRanges) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->base_info->level = 5;
    player->home_user_data->base_info->score = 3000;
    LogIn(player);
    struct Case {
        int levelMin, levelMax;
        uint64_t powerMin, powerMax;
        bool reaches;
    };
    // The player has level 5 and power 3000. Four zeros mean no limits, but a minimum of 1 with a
    // maximum of 0 shuts the player out. Bounds are inclusive, as 5 to 5 and 3000 to 3000 show,
    // and powers of 3001 as minimum or 2999 as maximum miss by one.
    for (const Case& c : {Case{0, 0, 0, 0, true}, Case{1, 0, 0, 0, false}, Case{5, 5, 3000, 3000, true},
                          Case{6, 9, 0, 5000, false}, Case{1, 9, 3001, 5000, false}, Case{1, 9, 0, 2999, false}}) {
        // Clears what login or the previous case raised, because the check below counts events.
        TakeEvents();
        Receive(CmdNoticeRecruit{.level_min = c.levelMin,
                                 .level_max = c.levelMax,
                                 .power_min = c.powerMin,
                                 .power_max = c.powerMax,
                                 .union_id = 20001});
        EXPECT_EQ(TakeEvents().size(), c.reaches ? 1u : 0u) << c.levelMin << " " << c.levelMax << " " << c.powerMin;
    }
}

TEST_F(UnionRecruitServiceTest, ListsAndBroadcastRepliesAreApplied) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->union_data = Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = kPlayerId})}});
    player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
    LogIn(player);
    // The ranges are left at zero, which reaches a player without an alliance in the test above,
    // so membership alone stops the broadcast here.
    Receive(CmdNoticeRecruit{.union_id = 20002}); // in an alliance: never
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Recruits()->GetUserList();
    EXPECT_EQ(LastSent<CmdReqGetUnionList>()->rank_id, 51);
    // The rank id tells the two replies apart: 51 brings players to recruit, 50 brings alliance
    // ids, and they raise different events.
    Receive(CmdRspGetUnionList{.union_id_list = {7, 8}, .rank_id = 51});
    Receive(CmdRspGetUnionList{.union_id_list = {30009}, .rank_id = 50, .union_value = {1}});
    Refuse(CmdID::RspGetUnionList);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_GET_USER_LIST_SUCCESS", "ON_SEARCH_ALL_UNION_IDS", "ON_GET_USER_LIST_FAIL"));

    Recruits()->Recruit(7);
    EXPECT_EQ(LastSent<CmdReqInviteUnion>()->union_id, 20001);
    EXPECT_EQ(LastSent<CmdReqInviteUnion>()->invite_uin, 7);
    // Four numbers make this a broadcast with a level range and a power range, whereas a single id
    // invites one player.
    Recruits()->Recruit(1, 10, 0, 9000);
    EXPECT_EQ(LastSent<CmdReqAnnoRecruit>()->level_max, 10);
    Refuse(CmdID::RspAnnoRecruit);
    // The cash in the reply is the new balance and not the price, so it is stored as it comes.
    Receive(CmdRspAnnoRecruit{.cash = 40, .recruit_time = 1234});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_RECRUIT_USER_FAIL", "ON_RECRUIT_USER_SUCCESS"));
    EXPECT_EQ(Login()->LoginInfo()->union_data->recruit_time, 1234);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 40);
}

TEST(AllianceRecruitRulesTest, OfficersRecruitOnceADayAndRanksChangeOnlyBelowTheirOwn) {
    SandboxPlayer me({"alliance 3", "cash 1000"});
    const auto rsp = me.Ask<CmdRspAnnoRecruit>(CmdReqAnnoRecruit{.level_min = 1, .level_max = 30});
    ASSERT_TRUE(rsp);
    // The broadcast costs 100 of the seeded 1000.
    EXPECT_EQ(rsp->cash, 900);
    EXPECT_EQ(me.ResultOf(CmdReqAnnoRecruit{}), sandbox::Result::Busy);
    // Moves the clock on by 86400 seconds, one full day, after which the same request is accepted
    // again.
    me.Pass(86400);
    EXPECT_EQ(me.ResultOf(CmdReqAnnoRecruit{}), sandbox::Result::Ok);

    const List<Ptr<DBUnionUser>> members = me.LogIn()->union_data->user_list;
    const int other = members.Find([&](const Ptr<DBUnionUser>& m) { return m->user_id != me.Uin(); })->user_id;
    const auto changed = me.Ask<CmdRspUnionMemberChange>(CmdReqUnionChangeLevel{.user = other, .level = 2});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->user_info->user_level, 2);
    // The same member could be set to level 2 above, but level 4 is refused.
    EXPECT_EQ(me.ResultOf(CmdReqUnionChangeLevel{.user = other, .level = 4}), sandbox::Result::NotAllowed);
    EXPECT_TRUE(me.Ask<CmdRspUnionMemberChange>(CmdReqKickMember{.kick_user = other}));
    // Logs in again to read the list from the server, so the kick is checked in the stored
    // alliance and not just in the reply.
    EXPECT_EQ(me.LogIn()->union_data->user_list.Count(), 3);
}

} // namespace
} // namespace zen
