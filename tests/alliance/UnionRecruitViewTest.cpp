/*
 * Drives the recruiting view through its buttons while the test plays the server. Opening the view
 * asks for candidate ids, the ids lead to a request for summaries in groups of at most ten, and
 * the summaries become rows. Replies have to come in that order, with a frame after them so that
 * the view can take them in. Further tests cover candidates without summaries, a refused request
 * and the wait between broadcasts.
 */
#include "alliance/views/UnionRecruitView.h"
#include "alliance/model/UnionRecruitService.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

class UnionRecruitViewTest : public ViewTest {
protected:
    UnionRecruitViewTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data =
            Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = kPlayerId})}});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        LogIn(player);
        Frame();
        // Supplies the player's own summary before the view exists; the sent commands are then
        // cleared so that the tests look at the view's requests.
        Server().Reply(CmdRspGetUserSimpleInfo{
            .user_simplet_info_list = {Share(UserSimpleInfo{.uin = kPlayerId, .name = "Commander"})}});
        Frame();
        TakeSent();
    }

    /// Answers the request for summaries with a candidate for every id.
    void AnswerSummaries() {
        const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
        ASSERT_TRUE(asked);
        // Copies the number of the request, so the reply can be matched to the page that asked for
        // it.
        CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
        const uint32_t now = Login()->ServerTimeUInt32();
        // The values derive from the id, which keeps rows distinct: id 7 becomes Pilot 7 with a
        // score of 7000, last seen seven hours ago, at level 8. The remainder keeps levels between
        // 1 and 30.
        for (const int uin : asked->uin_list) {
            reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = uin,
                                                                  .name = "Pilot " + std::to_string(uin),
                                                                  .score = uint64_t(uin) * 1000,
                                                                  .last_login_time = now - uint32_t(uin) * 3600,
                                                                  .user_level = uin % 30 + 1}));
        }
        Server().Reply(reply);
        Frame();
    }
    // Counts the entries behind the list, not the rows drawn on screen. A view with its list must
    // be open.
    static int Rows() { return Scene::FindComponent<SimpleVList>()->dataProvider()->Count(); }
};

TEST_F(UnionRecruitViewTest, CandidatesComeTenAtATimeAndTheListIsFetchedAgainWhenUsedUp) {
    UnionRecruitView::Create();
    Settle();
    EXPECT_EQ(LastSent<CmdReqGetUnionList>()->rank_id, 51);
    List<int> ids;
    for (int i = 1; i <= 23; ++i) ids.Add(i);
    // Id 0 is reported and dropped. The other 23 make pages of 10, 10 and 3; had it been kept, the
    // last page would hold 4.
    ids.Add(0);
    {
        const ExpectError zero("获取了ID是0的玩家");
        Server().Reply(CmdRspGetUnionList{.union_id_list = ids, .rank_id = 51});
        Frame();
    }
    EXPECT_EQ(LastSent<CmdReqGetUserSimpleInfo>()->uin_list.Count(), 10);
    AnswerSummaries();
    EXPECT_EQ(Rows(), 10);
    Settle();
    Shot("recruit");
    EXPECT_EQ(UnionRecruitView::RecruitMessage(), "com@RecruitDefaultMessage");

    Tap("UnionRecruitView(Clone)/Panel/Panel/Button_Refresh");
    AnswerSummaries();
    // The second page has been used up, so this tap moves on to the three ids that remain.
    Tap("UnionRecruitView(Clone)/Panel/Panel/Button_Refresh");
    EXPECT_EQ(LastSent<CmdReqGetUserSimpleInfo>()->uin_list.Count(), 3);
    AnswerSummaries();
    EXPECT_EQ(Rows(), 3);
    // Forgets the request made when the view opened, so the check below can only be met by the
    // next tap.
    TakeSent();
    Tap("UnionRecruitView(Clone)/Panel/Panel/Button_Refresh");
    EXPECT_THAT(TakeSent(), testing::Contains(CmdID::ReqGetUnionList));
    Server().Reply(CmdRspGetUnionList{.union_id_list = {40, 41}, .rank_id = 51});
    Frame();
    AnswerSummaries();
    EXPECT_EQ(Rows(), 2);

    Tap("UnionRecruitRender(Clone)/Button");
    // An invitation from a row carries the same text that RecruitMessage() returned above.
    EXPECT_EQ(LastSent<CmdReqInviteUnion>()->invite_info, "com@RecruitDefaultMessage");
}

TEST_F(UnionRecruitViewTest, CandidatesWithoutSummariesLeaveAnEmptyListAndAUsableRefreshButton) {
    UnionRecruitView::Create();
    Settle();
    Server().Reply(CmdRspGetUnionList{.union_id_list = {40, 41}, .rank_id = 51});
    Frame();
    const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
    ASSERT_TRUE(asked);
    // Looks the node up afresh on each call, so its state is read at that moment.
    const auto at = [](std::string_view path) {
        return Scene::Find("UnionRecruitView(Clone)/Panel/Panel")->Find(path);
    };
    EXPECT_TRUE(at("Panel_Mask")->ActiveSelf());
    // Both candidates are gone by the time their summaries are asked for.
    Server().Reply(CmdRspGetUserSimpleInfo{.trans_id = asked->trans_id});
    Frame();
    // An empty answer still has to end the wait: if the mask stayed up or the button stayed
    // disabled, the player could not try again.
    EXPECT_FALSE(at("Panel_Mask")->ActiveSelf());
    EXPECT_TRUE(at("Empty")->ActiveSelf());
    EXPECT_TRUE(at("Button_Refresh")->GetComponent<Button>()->Interactable());
    EXPECT_EQ(Rows(), 0);

    // A refused request for summaries is heard too: the view says so and closes.
    Tap(at("Button_Refresh"));
    Server().Reply(CmdRspGetUnionList{.union_id_list = {42}, .rank_id = 51});
    Frame();
    // Makes sure the view is waiting for summaries again, so that the refusal below meets an open
    // request.
    ASSERT_TRUE(at("Panel_Mask")->ActiveSelf());
    Server().Refuse(CmdID::RspGetUserSimpleInfo, 1);
    Frame();
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(UnionRecruitViewTest, ABroadcastWaitsADay) {
    // 86399 seconds is one short of a day, so the wait is not over yet. The server time is
    // unsigned and is cast before the subtraction because recruit_time is an int.
    Login()->LoginInfo()->union_data->recruit_time = static_cast<int>(Login()->ServerTimeUInt32()) - 86399;
    UnionRecruitView::Create();
    Settle();
    Tap("UnionRecruitView(Clone)/Panel/Panel/Button_Recruit");
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
}

} // namespace
} // namespace zen
