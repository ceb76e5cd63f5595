/*
 * Checks how alliance help requests are counted, merged, announced and sent. The fixture logs in a
 * member of an alliance with no open requests; the tests play in change notices and then compare
 * the list kept in the login data with the events raised. Events pile up until TakeEvents()
 * collects them, so leftovers have to be taken before the next step is judged. The last test
 * leaves the client services aside and puts the sandbox server's own rules to work.
 */
#include "alliance/model/UnionHelpService.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnionHelpServiceTest : public GameTest {
protected:
    UnionHelpServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data =
            Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = kPlayerId})}});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        LogIn(player);
        TakeEvents();
    }

    static Ptr<UnionHelpService> Help() { return UnionHelpService::GetInstance(); }
    // Returns the stored list by reference, so a test sees changes as soon as a notice is handled.
    // It needs a login with alliance data.
    static List<Ptr<UnionHelpInfo>>& Open() { return Login()->LoginInfo()->union_data->help_list; }
    static Ptr<UnionHelpInfo> Request(int inst, int uin, List<int> helpers = {}, int most = 3) {
        return Share(
            UnionHelpInfo{.uin = uin, .type = 1, .max_num = most, .uin_list = std::move(helpers), .inst = inst});
    }
    // Packs the records into one notice under a single type. In these tests 1 brings new or
    // changed requests and 2 closes them.
    void Change(List<Ptr<UnionHelpInfo>> records, int type = 1) {
        CmdRspUnionSpeedListChange notice;
        for (const auto& record : records) notice.change_info_list.Add(Share(UnionSpeedChangeInfo{record, type}));
        Receive(notice);
    }
    static std::vector<int> Insts() {
        std::vector<int> insts;
        for (const auto& record : Open()) insts.push_back(record->inst);
        return insts;
    }
};

TEST_F(UnionHelpServiceTest, OnlyOthersOpenRequestsCountAndGetHelped) {
    // Just request 1 can be helped: 2 is the player's own, 3 already has its three helpers out of
    // three, and 4 has the player among its helpers.
    Change({Request(1, 7), Request(2, kPlayerId), Request(3, 8, {5, 6, 9}), Request(4, 9, {kPlayerId})});
    EXPECT_THAT(Insts(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_I_SEND_HELP_REQUIRE", "ON_HELP_LIST_CHANGE"));
    EXPECT_EQ(Help()->NeedHelpNumWithoutSelf(), 1);
    const auto helpable = Help()->HelpableRequests();
    ASSERT_EQ(helpable.Count(), 1);
    EXPECT_EQ(helpable[0]->help_inst, 1);
    EXPECT_EQ(helpable[0]->uin, 7);

    TakeSent();
    // Must be alive when the call below reports the message. An empty list yields request number 0
    // and nothing is sent.
    const ExpectError empty("帮助的数组元素数量不能等于0");
    EXPECT_EQ(Help()->ReqHelpAlliance({}), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(UnionHelpServiceTest, AnnouncementsCarryTheRecordThatCausedThem) {
    Change({Request(1, 7), Request(2, kPlayerId)});
    TakeEvents();
    // Someone else's record comes first; the player's help and the help the player got come after it.
    Change({Request(5, 8), Request(1, 7, {kPlayerId}), Request(2, kPlayerId, {7})});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_UNION_USER_DATA_CHAGNE", "ON_HELP_LIST_CHANGE", "ON_HELP_OTHER", "ON_OTHER_HELP"));
    // The event carries request 1 although request 5 came first in the notice, so listeners get
    // the record that concerns them.
    EXPECT_EQ(LastEvent(UnionHelpService::ON_HELP_OTHER).Data().As<UnionHelpInfo>()->inst, 1);
    EXPECT_EQ(LastEvent(UnionHelpService::ON_OTHER_HELP).Data().As<UnionHelpInfo>()->inst, 2);
    EXPECT_THAT(Insts(), ElementsAre(2, 5)); // the one the player helped has left the list

    Change({Request(77, 8)}, 2); // closing an unknown record changes nothing but is still told
    // Closing goes by the request's inst, so the record sent here need not repeat the helper list.
    // The stored list shrinks from 2 and 5 to 5.
    Change({Request(2, kPlayerId)}, 2);
    EXPECT_THAT(Insts(), ElementsAre(5));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_HELP_LIST_CHANGE", "ON_HELP_LIST_CHANGE"));

    Help()->RemoveRecord(Open()[0]);
    EXPECT_TRUE(Open().Empty());
}

TEST_F(UnionHelpServiceTest, ARefusedAskMarksEveryJobAsAsked) {
    // Job 3 starts without the help flag and job 4 already has it, so the check on job 3 shows
    // what the refusal changes.
    Login()->Home()->progress_info->progress_info = {Share(ProgressInfo{.progress_inst = 3}),
                                                     Share(ProgressInfo{.progress_inst = 4, .helpflag = 1})};
    Help()->ReqUnionNeedSpeed(UnionHelpService::Research, 10101);
    EXPECT_EQ(LastSent<CmdReqUnionNeedSpeed>()->type, 2);
    // The refusal is given by command id and names no job, so the flags are set across the list
    // and not for one job.
    Refuse(CmdID::RspUnionNeedHelp);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_UPDATE"));
    EXPECT_EQ(Login()->Home()->progress_info->progress_info[0]->helpflag, 1);
}

TEST(AllianceHelpRulesTest, MembersOfTheSeedAskForHelpAndTheirRequestsCanBeHelped) {
    SandboxPlayer me({"alliance 2"});
    const List<Ptr<UnionHelpInfo>> open = me.LogIn()->union_data->help_list;
    // The seed provides two open requests at login, and the single command below helps both.
    ASSERT_EQ(open.Count(), 2);
    List<Ptr<CSUnionSpeedInfo>> all;
    for (const auto& help : open) all.Add(Share(CSUnionSpeedInfo{.help_inst = help->inst, .uin = help->uin}));
    const auto changed = me.Ask<CmdRspUnionSpeedListChange>(CmdReqUnionSpeed{.union_help_inst_list = all});
    ASSERT_EQ(changed->change_info_list.Count(), 2);
    EXPECT_THAT(changed->change_info_list[0]->helpInfo->uin_list, ElementsAre(me.Uin()));
    // Repeating the same list is refused with NotFound, so a player cannot help the same requests
    // twice.
    EXPECT_EQ(me.ResultOf(CmdReqUnionSpeed{.union_help_inst_list = all}), sandbox::Result::NotFound);
}

} // namespace
} // namespace zen
