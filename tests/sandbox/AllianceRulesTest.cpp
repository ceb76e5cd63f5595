#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;

TEST(AllianceRulesTest, TheSeedPutsThePlayerInAnAllianceOfOtherPlayers) {
    SandboxPlayer me({"alliance"});
    const Ptr<CmdRspLogin> login = me.LogIn();
    ASSERT_TRUE(login->union_data);
    EXPECT_EQ(login->union_data->user_list.Count(), 4);
    EXPECT_EQ(login->union_data->union_boss, me.Uin());
    EXPECT_EQ(login->home_user_data->union_user_info->union_id, login->union_data->union_id);

    List<int> members;
    for (const Ptr<DBUnionUser>& member : login->union_data->user_list) members.Add(member->user_id);
    const auto summaries = me.Ask<CmdRspGetUserSimpleInfo>(CmdReqGetUserSimpleInfo{.uin_list = members, .trans_id = 3});
    EXPECT_EQ(summaries->user_simplet_info_list.Count(), 4);
    EXPECT_EQ(summaries->trans_id, 3u);

    const auto found = me.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "nova"});
    ASSERT_EQ(found->union_id_list.Count(), 1);
    const auto summary =
        me.Ask<CmdRspGetUnionSimpleInfo>(CmdReqGetUnionSimpleInfo{.union_id_list = found->union_id_list});
    EXPECT_EQ(summary->union_simple_info_list[0]->union_member_num, 1);
    EXPECT_EQ(me.ResultOf(CmdReqJoinUnion{.union_id = found->union_id_list[0]}), sandbox::Result::AlreadyDone);
}

TEST(AllianceRulesTest, LeavingThenJoiningAnOpenAllianceAnswersWithTheWholeRecord) {
    SandboxPlayer me({"alliance 2 1"});
    const int nova = me.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "NOV"})->union_id_list[0];
    EXPECT_TRUE(me.Ask<CmdRspQuitUnion>(CmdReqQuitUnion{}));
    EXPECT_EQ(me.Received<CmdRspJoinLimit>()->leave_union_info.Count(), 1);
    EXPECT_FALSE(me.Login().union_data);

    const auto joined = me.Ask<CmdRspCreateUnion>(CmdReqJoinUnion{.union_id = nova});
    ASSERT_TRUE(joined && joined->union_data);
    EXPECT_EQ(joined->union_data->union_id, nova);
    EXPECT_EQ(joined->union_data->user_list.Count(), 2);
    EXPECT_EQ(me.LogIn()->union_data->union_id, nova);
}

TEST(AllianceRulesTest, ANewAllianceNeedsFreeNamesAndCash) {
    SandboxPlayer me({"alliance 1", "cash 1000"});
    EXPECT_EQ(me.ResultOf(CmdReqCreateUnion{.name = "Mine", .nick = "MIN"}), sandbox::Result::AlreadyDone);
    EXPECT_TRUE(me.Ask<CmdRspQuitUnion>(CmdReqQuitUnion{}) == nullptr); // the leader of two may not just go

    SandboxPlayer fresh({"alliance 1", "cash 1000"});
    const auto check = [&](const std::string& name, int kind) {
        return fresh.Ask<CmdRspCheckName>(CmdReqCheckName{.type = kind, .name = name})->flag;
    };
    EXPECT_EQ(check("star wardens", 1), 0);
    EXPECT_EQ(check("Fresh Start", 1), 1);
    EXPECT_EQ(check("NOV", 2), 0);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST(AllianceStoreRulesTest, TheStoreHandsOutItsStockAndTakesGifts) {
    SandboxPlayer me({"alliance 1"});
    const int before = me.ItemCount(17);
    const auto bought = me.Ask<CmdRspUnionItemChange>(CmdReqBuyUnionItem{.item_id = 17, .item_num = 2});
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->type, 2);
    EXPECT_EQ(bought->store_info->item_info->item_num, 10);
    EXPECT_EQ(me.ItemCount(17), before + 2);
    EXPECT_EQ(me.ResultOf(CmdReqBuyUnionItem{.item_id = 18, .item_num = 4}), sandbox::Result::NotEnoughItems);
    const auto restocked = me.Ask<CmdRspUnionItemChange>(CmdReqUpUnionItem{.item_id = 17, .item_num = 1});
    EXPECT_EQ(restocked->store_info->item_info->item_num, 11);
    const auto wished = me.Ask<CmdRspUnionItemChange>(CmdReqMarkUnionItem{.item_id = 18});
    EXPECT_THAT(wished->store_info->request_uin_list, testing::ElementsAre(me.Uin()));
    const int alliance = me.LogIn()->union_data->union_id;
    EXPECT_EQ(me.Ask<CmdRspGetUnionstoreHistory>(CmdReqGetUnionstoreHistory{.union_id = alliance})->hitory_list.Count(),
              1);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST(AllianceWorkShopRulesTest, ShipsAndItemsComeOutOfTheWorkshop) {
    SandboxPlayer me({"alliance 1", "cash 1000"});
    const int alliance = me.LogIn()->union_data->union_id;
    EXPECT_EQ(me.Ask<CmdRspGetUnionWorkShop>(CmdReqGetUnionWorkShop{.union_id = alliance})
                  ->db_union_work_shop->ship_list.Count(),
              1);
    const auto ships = me.Ask<CmdRspBuyUnionShip>(CmdReqBuyUnionShip{.id = 101, .num = 2});
    ASSERT_TRUE(ships);
    EXPECT_EQ(ships->award_info->param, 2);
    EXPECT_EQ(me.Received<CmdNoticeUnionShipChange>()->ship_list->num, 6);
    EXPECT_EQ(me.ResultOf(CmdReqBuyUnionShip{.id = 101, .num = 1, .cash = 1}), sandbox::Result::BadRequest);
    EXPECT_EQ(me.Ask<CmdRspBuyUnionShip>(CmdReqBuyUnionShip{.id = 101, .num = 2, .cash = 100})->cash, 900);
    const int before = me.ItemCount(17);
    EXPECT_TRUE(me.Ask<CmdRspExchangeUnionItem>(CmdReqExchangeUnionItem{.id = 17, .num = 5}));
    EXPECT_EQ(me.ItemCount(17), before + 5);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST(AllianceLegionRulesTest, MissionLegionsFormStartAndDisband) {
    SandboxPlayer me({"alliance 2"});
    const auto created = me.Ask<CmdRspCreateUnionGroup>(CmdReqCreateUnionGroup{.mission_inst_id = 2});
    ASSERT_TRUE(created);
    EXPECT_EQ(created->union_group_info->create_user, me.Uin());
    EXPECT_EQ(me.Received<CmdNoticeUnionMissionUpdate>()->union_mission_info->group_inst_id,
              created->union_group_info->inst_id);
    EXPECT_EQ(me.Received<CmdNoticePerUnionMissionChange>()->mission_num, 1);
    const int legion = created->union_group_info->inst_id;
    // Two members are needed to start a mission of that kind.
    EXPECT_EQ(me.ResultOf(CmdReqStartUnionMission{.inst_id = legion}), sandbox::Result::NotReady);
    EXPECT_TRUE(me.Ask<CmdRspShareUnionMission>(CmdReqShareUnionMission{.inst_id = legion}));
    EXPECT_EQ(me.ResultOf(CmdReqShareUnionMission{.inst_id = legion}), sandbox::Result::NotAllowed);
    const auto gone = me.Ask<CmdRspExitUnionGroup>(CmdReqExitUnionGroup{.inst_id = legion});
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->union_group_info->create_user, 0);
    EXPECT_EQ(me.LogIn()->union_data->union_group_info->union_group_list.Count(), 0);
}

} // namespace
} // namespace zen
