/*
 * Checks how legions, invitations and missions follow the server's notices, and which events are
 * raised on the way. The fixture logs in a member whose alliance has two missions, then the tests
 * play in notices and compare the stored state with the order of events. The same notice creates,
 * changes or removes a legion depending on its content, so Created() serves for all three. The
 * state sits in a shared service instance, which is why the last test looks at what survives a
 * second login.
 */
#include "alliance/model/UnionLegionService.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnionLegionServiceTest : public GameTest {
protected:
    UnionLegionServiceTest() {
        LogIn(Member());
        TakeEvents();
    }

    // The id goes into both the base info and the alliance's user list, so the last test can log
    // in as a different account that is still a proper member.
    static Ptr<CmdRspLogin> Member(int uid = kPlayerId) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->uin = uid;
        player->union_data = Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = uid})}});
        player->union_data->db_union_mission = Share(DBUnionMission{
            .union_mission_info = {Share(UnionMissionInfo{.inst_id = 7, .id = 101, .status = 1}),    // one player
                                   Share(UnionMissionInfo{.inst_id = 8, .id = 102, .status = 1})}}); // up to three
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        return player;
    }
    static Ptr<UnionLegionService> Legions() { return UnionLegionService::GetInstance(); }
    // A founder of 0 marks a legion that is gone, and a mission of 0 one that was founded without
    // a mission.
    static Ptr<UnionGroupInfo> Legion(int inst, int founder, List<int> members = {}, int mission = 0) {
        return Share(UnionGroupInfo{
            .inst_id = inst, .create_user = founder, .user_list = std::move(members), .mission_inst_id = mission});
    }
    // Type 1 is used for legions the client is told about; the founding test passes 0 for the
    // answer to the player's own request.
    void Created(const Ptr<UnionGroupInfo>& legion, int type = 1) {
        Receive(CmdRspCreateUnionGroup{.union_group_info = legion, .type = type});
    }
};

TEST_F(UnionLegionServiceTest, NewLegionsInviteOnlyPlayersWithoutOne) {
    Created(Legion(1, 5, {5}));     // custom: an invitation
    Created(Legion(2, 6, {6}, 7));  // for a one-player mission: announced only
    Created(Legion(3, 7, {7}, 99)); // for an unknown mission: announced only
    Created(Legion(4, 8, {8}, 8));  // for a mission of three: an invitation
    Created(Legion(9, 0));          // gone before it was known: nothing kept, still told
    std::vector<int> invited;
    for (const auto& legion : Legions()->InviteUnion) invited.push_back(legion->inst_id);
    EXPECT_THAT(invited, ElementsAre(1, 4));
    // Five notices leave four legions, because number 9 has founder 0 and is not stored.
    EXPECT_EQ(Legions()->UnionGroupInfoList().Count(), 4);
    const auto events = TakeEvents();
    // The invite event is raised for legions 2 and 3 too, although they are missing from
    // InviteUnion. The change event also covers legion 9, hence five against four.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ON_CREAT_LEGION_INVITE"), 4);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ON_UNION_LEGION_CHANGE"), 5);

    // Founding one's own: the player is in it, so it invites nobody.
    Receive(CmdRspCreateUnionGroup{.union_group_info = Legion(10, kPlayerId, {kPlayerId}), .type = 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_LEGION_CHANGE", "ON_CREATE_UNION_LEGION_SUCCESS"));
    EXPECT_EQ(Legions()->UserUnionGroupInfo()->inst_id, 10);
    Created(Legion(11, 9, {9}));
    // Legion 11 is custom like legion 1, but the player now belongs to legion 10. The list stays
    // at the two earlier invitations, 1 and 4.
    EXPECT_EQ(Legions()->InviteUnion.Count(), 2);

    // A known id with founder 0 removes the stored legion.
    Created(Legion(1, 0)); // disbanded
    EXPECT_FALSE(Legions()->GetUnionGroupInfo(1));
}

TEST_F(UnionLegionServiceTest, AMovedTargetIsToldToLegionMembers) {
    // Puts the player in a legion first. The target that moves belongs to legion 1, which the
    // player is not in.
    Created(Legion(10, kPlayerId, {kPlayerId}));
    Created(Legion(1, 5, {5}));
    TakeEvents();
    // A negative x builds the legion without any position, which is how the test expresses a
    // removed target.
    const auto withTarget = [](float x) {
        const auto legion = Legion(1, 5, {5});
        if (x >= 0) legion->pos_list = {Share(Position{.k = 1, .s = 2, .x = x, .y = 3})};
        return legion;
    };
    Created(withTarget(4));
    Created(withTarget(4));      // the same place
    Created(withTarget(4.001f)); // any difference
    Created(withTarget(-1));     // the target removed
    // Four notices give six events. The first target and the step from 4 to 4.001 raise the
    // position event before the change event; the repeated place and the removed target raise the
    // change event alone.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_LEGION_POS_CHANG", "ON_UNION_LEGION_CHANGE", "ON_UNION_LEGION_CHANGE",
                                          "ON_LEGION_POS_CHANG", "ON_UNION_LEGION_CHANGE", "ON_UNION_LEGION_CHANGE"));
}

TEST_F(UnionLegionServiceTest, MissionNoticesPatchTheListsInPlace) {
    Created(Legion(10, kPlayerId, {kPlayerId}, 8));
    // Keeps the address of the list to show that notices alter this very object. Code holding a
    // reference to it would otherwise be left with an outdated list.
    const List<Ptr<UnionMissionInfo>>* stored = &Login()->LoginInfo()->union_data->db_union_mission->union_mission_info;
    Receive(CmdNoticeUnionMissionUpdate{.union_mission_info =
                                            Share(UnionMissionInfo{.inst_id = 8, .id = 102, .status = 2})});
    Receive(CmdNoticeUnionMissionUpdate{.union_mission_info =
                                            Share(UnionMissionInfo{.inst_id = 8, .id = 102, .status = 2})});
    // Mission 12 is unknown and gets appended, so the count goes from 2 to 3. The repeated update
    // of mission 8 adds no entry but still raises its event.
    Receive(CmdNoticeUnionMissionUpdate{.union_mission_info = Share(UnionMissionInfo{.inst_id = 12, .id = 101})});
    EXPECT_EQ(Legions()->GetMissionByID(8)->status, 2);
    EXPECT_EQ(stored->Count(), 3);
    // This notice replaces the whole content, from three missions to one, while the list object
    // stays the same.
    Receive(CmdNoticeUnionMissionChange{.union_mission_info = {Share(UnionMissionInfo{.inst_id = 20, .id = 101})}});
    EXPECT_EQ(&Login()->LoginInfo()->union_data->db_union_mission->union_mission_info, stored);
    EXPECT_EQ(stored->Count(), 1);
    Receive(CmdNoticePerUnionMissionChange{.mission_num = 2,
                                           .per_mission_info = Share(UnionPerMissionInfo{.inst_id = 20})});
    EXPECT_EQ(Login()->Home()->union_user_info->mission_num, 2);
    Receive(CmdNoticeUnionScoreChange{.mission_id = 101, .add_score = 30});
    EXPECT_EQ(Legions()->MissionCompeleteInfo->add_score, 30);
    Refuse(CmdID::RspAddUnionGroup);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_UNION_LEGION_CHANGE", "On_UNION_MISSION_UPDATE", "On_UNION_MISSION_UPDATE",
                            "On_UNION_MISSION_UPDATE", "ON_UNION_MISSION_CHANGE", "ON_PER_MISSION_CHANGE",
                            "ON_UNION_MISSION_COMPELETE", "ON_ADD_UNION_LEGION_FAIL"));
}

TEST_F(UnionLegionServiceTest, RequestsAndAnotherAccountsLeftovers) {
    const uint32_t join = Legions()->ReqAddUnionGroup(4);
    // The event carries the number returned by the request, so a listener can tie the two
    // together.
    EXPECT_EQ(LastEvent(UnionLegionService::ON_REQUEST_ADD_UNION_LEGION).TransDex(), join);
    Legions()->ReqChangeUnionGroup(4, std::nullopt, std::string("Meet at the gate"), 0, Share(Position{.k = 1, .s = 9}),
                                   0);
    const auto change = LastSent<CmdReqChangeUnionGroup>();
    EXPECT_EQ(change->gruop_notice, "Meet at the gate");
    // No legion 4 was announced in this test, yet the command holds an old position with s at 0
    // beside the new one, and not a null.
    EXPECT_EQ(change->change_pos->old_pos->s, 0);
    EXPECT_EQ(change->change_pos->new_pos->s, 9);

    Created(Legion(1, 5, {5}));
    // Fills MissionCompeleteInfo before the account changes; without it the final check would pass
    // with nothing to clear.
    Receive(CmdNoticeUnionScoreChange{.mission_id = 101});
    ASSERT_EQ(Legions()->InviteUnion.Count(), 1);
    LogIn(Member()); // the same account keeps them
    EXPECT_EQ(Legions()->InviteUnion.Count(), 1);
    // Another uid drops the invitations and the mission result, so one account's leftovers do not
    // show up under the next.
    LogIn(Member(2002));
    EXPECT_TRUE(Legions()->InviteUnion.Empty());
    EXPECT_FALSE(Legions()->MissionCompeleteInfo);
}

} // namespace
} // namespace zen
