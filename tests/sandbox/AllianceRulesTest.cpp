/*
 * Plays alliance requests against the sandbox server and checks the replies, the notices that
 * follow and the record handed out at the next login. Each test builds its own SandboxPlayer from
 * seed strings, then sends requests with Ask, which gives a typed reply, or with ResultOf, which
 * gives the result code. Received and ReceivedBy look up notices, the latter for a chosen user, so
 * effects on other members can be checked too. Builds and wars run on the server's clock, which
 * the tests move with Pass.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;

TEST(AllianceRulesTest, TheSeedPutsThePlayerInAnAllianceOfOtherPlayers) {
    // The bare seed makes the player the leader, at rank 4, of an alliance of four.
    SandboxPlayer me({"alliance"});
    const Ptr<CmdRspLogin> login = me.LogIn();
    ASSERT_TRUE(login->union_data);
    EXPECT_EQ(login->union_data->user_list.Count(), 4);
    EXPECT_EQ(login->union_data->union_boss, me.Uin());
    // The alliance's id is kept both in the alliance record and in the player's own data, and the
    // two have to agree.
    EXPECT_EQ(login->home_user_data->union_user_info->union_id, login->union_data->union_id);

    List<int> members;
    for (const Ptr<DBUnionUser>& member : login->union_data->user_list) members.Add(member->user_id);
    // trans_id comes back as it was sent, which lets a client match a reply to its request.
    const auto summaries = me.Ask<CmdRspGetUserSimpleInfo>(CmdReqGetUserSimpleInfo{.uin_list = members, .trans_id = 3});
    EXPECT_EQ(summaries->user_simplet_info_list.Count(), 4);
    EXPECT_EQ(summaries->trans_id, 3u);
    // The leader's own summary says the rank it holds and the cards it has.
    me.Seed("card 2");
    const Ptr<UserSimpleInfo> own =
        me.Ask<CmdRspGetUserSimpleInfo>(CmdReqGetUserSimpleInfo{.uin_list = {me.Uin()}})->user_simplet_info_list[0];
    EXPECT_EQ(own->rank, 4);
    EXPECT_EQ(own->union_id, login->union_data->union_id);
    EXPECT_EQ(own->year_flag, 1);
    EXPECT_EQ(own->month_flag, 0);

    const auto found = me.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "nova"});
    // Has to hold before going on, because the one id found is used for both the summary and the
    // join below.
    ASSERT_EQ(found->union_id_list.Count(), 1);
    const auto summary =
        me.Ask<CmdRspGetUnionSimpleInfo>(CmdReqGetUnionSimpleInfo{.union_id_list = found->union_id_list});
    EXPECT_EQ(summary->union_simple_info_list[0]->union_member_num, 1);
    // The refusal comes from the player already being in an alliance and not from the target: the
    // next test joins the alliance it finds after leaving first.
    EXPECT_EQ(me.ResultOf(CmdReqJoinUnion{.union_id = found->union_id_list[0]}), sandbox::Result::AlreadyDone);
}

TEST(AllianceRulesTest, LeavingThenJoiningAnOpenAllianceAnswersWithTheWholeRecord) {
    SandboxPlayer me({"alliance 2 1"});
    // With this seed the player does not lead the alliance, so it may quit at once. The leader in
    // the test after this one may not.
    const int nova = me.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "NOV"})->union_id_list[0];
    EXPECT_TRUE(me.Ask<CmdRspQuitUnion>(CmdReqQuitUnion{}));
    // Leaving is also recorded against the player: the join-limit notice lists the alliance just
    // left.
    EXPECT_EQ(me.Received<CmdRspJoinLimit>()->leave_union_info.Count(), 1);
    EXPECT_FALSE(me.Login().union_data);

    // A join is answered with the same message as the founding of an alliance, since both hand
    // over the whole record. That is why the reply type differs from the request's name.
    const auto joined = me.Ask<CmdRspCreateUnion>(CmdReqJoinUnion{.union_id = nova});
    ASSERT_TRUE(joined && joined->union_data);
    EXPECT_EQ(joined->union_data->union_id, nova);
    // The alliance had one member before, as its summary in the test above shows, so the player
    // makes two.
    EXPECT_EQ(joined->union_data->user_list.Count(), 2);
    // A new login shows that the membership was stored and not merely reported in the reply.
    EXPECT_EQ(me.LogIn()->union_data->union_id, nova);
}

TEST(AllianceRulesTest, ANewAllianceNeedsFreeNamesAndCash) {
    SandboxPlayer me({"alliance 1", "cash 1000"});
    // The cash is there, so what stands in the way is the alliance the player already has.
    EXPECT_EQ(me.ResultOf(CmdReqCreateUnion{.name = "Mine", .nick = "MIN"}), sandbox::Result::AlreadyDone);
    // Ask gives null when the expected reply does not come, which is how a refusal shows here.
    EXPECT_TRUE(me.Ask<CmdRspQuitUnion>(CmdReqQuitUnion{}) == nullptr); // the leader of two may not just go

    SandboxPlayer fresh({"alliance 1", "cash 1000"});
    // A flag of 1 means that the name is free and 0 that it is taken. Type 1 asks about full names
    // and type 2 about the short ones.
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
    // Taken first because the seed may already put some of these items in the bag. The test then
    // compares the difference only.
    const int before = me.ItemCount(17);
    const auto bought = me.Ask<CmdRspUnionItemChange>(CmdReqBuyUnionItem{.item_id = 17, .item_num = 2});
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->type, 2);
    // The reply gives what is left in the store and not what was bought: 12 less 2 is 10. Giving
    // one back below makes it 11.
    EXPECT_EQ(bought->store_info->item_info->item_num, 10);
    EXPECT_EQ(me.ItemCount(17), before + 2);
    // The store holds fewer than four of item 18, and the request is refused as a whole rather
    // than filled in part.
    EXPECT_EQ(me.ResultOf(CmdReqBuyUnionItem{.item_id = 18, .item_num = 4}), sandbox::Result::NotEnoughItems);
    const auto restocked = me.Ask<CmdRspUnionItemChange>(CmdReqUpUnionItem{.item_id = 17, .item_num = 1});
    EXPECT_EQ(restocked->store_info->item_info->item_num, 11);
    // A wish moves no items. It puts the player's id on the item's list of requests.
    const auto wished = me.Ask<CmdRspUnionItemChange>(CmdReqMarkUnionItem{.item_id = 18});
    EXPECT_THAT(wished->store_info->request_uin_list, testing::ElementsAre(me.Uin()));
    const int alliance = me.LogIn()->union_data->union_id;
    // One entry after a purchase, a gift and a wish, so these do not each leave one.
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
    // Without cash the ships are taken from the stock: two of eight leave the six that the notice
    // reports.
    const auto ships = me.Ask<CmdRspBuyUnionShip>(CmdReqBuyUnionShip{.id = 101, .num = 2});
    ASSERT_TRUE(ships);
    EXPECT_EQ(ships->award_info->param, 2);
    EXPECT_EQ(me.Received<CmdNoticeUnionShipChange>()->ship_list->num, 6);
    // The client states the price and the server checks it. Two ships cost 100 below, so 1 for a
    // single ship does not match and the request is turned down instead of being corrected.
    EXPECT_EQ(me.ResultOf(CmdReqBuyUnionShip{.id = 101, .num = 1, .cash = 1}), sandbox::Result::BadRequest);
    // Paid at the right price: 1000 less 100 leaves 900.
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
    // The mission has to point at the new legion. Clients link the two by this id, which the
    // mission's notice and the legion's own record must share.
    EXPECT_EQ(me.Received<CmdNoticeUnionMissionUpdate>()->union_mission_info->group_inst_id,
              created->union_group_info->inst_id);
    EXPECT_EQ(me.Received<CmdNoticePerUnionMissionChange>()->mission_num, 1);
    const int legion = created->union_group_info->inst_id;
    // Two members are needed to start a mission of that kind.
    EXPECT_EQ(me.ResultOf(CmdReqStartUnionMission{.inst_id = legion}), sandbox::Result::NotReady);
    EXPECT_TRUE(me.Ask<CmdRspShareUnionMission>(CmdReqShareUnionMission{.inst_id = legion}));
    // A legion can be shared once, so the same request is turned down the second time.
    EXPECT_EQ(me.ResultOf(CmdReqShareUnionMission{.inst_id = legion}), sandbox::Result::NotAllowed);
    const auto gone = me.Ask<CmdRspExitUnionGroup>(CmdReqExitUnionGroup{.inst_id = legion});
    ASSERT_TRUE(gone);
    // The only member leaves, which disbands the legion. A creator of 0 is how the reply says so,
    // and the next login no longer lists it.
    EXPECT_EQ(gone->union_group_info->create_user, 0);
    EXPECT_EQ(me.LogIn()->union_data->union_group_info->union_group_list.Count(), 0);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

// Gives the first member of that rank, or 0 when nobody holds it. The login must carry an
// alliance, since union_data is used without a check.
int MemberOfRank(const CmdRspLogin& login, int rank) {
    const Ptr<DBUnionUser> member =
        login.union_data->user_list.Find([&](const Ptr<DBUnionUser>& m) { return m->user_level == rank; });
    return member ? member->user_id : 0;
}

TEST(AllianceLeaderRulesTest, TheFormerLeaderHearsOfTheRankItNowHolds) {
    SandboxPlayer me({"alliance 3"});
    // Rank 3 is the one just below the leader's 4. The hand-over swaps the two ranks, as the map
    // below expects.
    const int heir = MemberOfRank(*me.LogIn(), 3);
    const auto handed = me.Ask<CmdRspChangeLeader>(CmdReqChangeLeader{.new_leader = heir});
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->new_leader, heir);
    // Each member hears of both ranks: the former leader's own record comes to the former leader too.
    std::map<int, int> ranks;
    // All the messages are walked because two notices of the same type are expected, one for each
    // changed rank. A look-up of a single notice would show only one of them.
    for (const sandbox::Outgoing& message : me.Messages()) {
        // The other members receive the same notices, and theirs would hide a missing one to the
        // former leader.
        if (message.uin != me.Uin()) continue;
        if (const auto change = BodyOf<CmdRspUnionMemberChange>(*Decode<CsInfo>(message.envelope)))
            ranks[change->user_info->user_id] = change->user_info->user_level;
    }
    EXPECT_EQ(ranks, (std::map<int, int>{{me.Uin(), 3}, {heir, 4}}));
    EXPECT_TRUE(me.ReceivedBy<CmdRspChangeLeader>(heir));
    // No longer the leader: no second hand-over, and leaving is allowed at once.
    EXPECT_EQ(me.ResultOf(CmdReqChangeLeader{.new_leader = heir}), sandbox::Result::NotAllowed);
    EXPECT_TRUE(me.Ask<CmdRspQuitUnion>(CmdReqQuitUnion{}));
}

TEST(AllianceDonationRulesTest, ADonationMovesTheAllianceResourcesAndExperienceByTheShownSteps) {
    SandboxPlayer me({"alliance 1", "resources 500000"});
    const Ptr<CmdRspLogin> login = me.LogIn();
    const int alliance = login->union_data->union_id;
    // The figures before the first donation are kept because the seed's own amounts are not fixed
    // here. Every check below is a sum on top of them.
    const uint64_t mineral = login->union_data->mineral;
    const uint64_t experience = login->union_data->union_exp;
    const int points = login->home_user_data->union_user_info->union_score;
    struct Case {
        int64_t amount;
        uint64_t week; ///< The points of the week after it: 1 a 100 up to 1000, then half, then a fifth.
    };
    uint64_t given = 0;
    // 95000 gives 950 points at the full rate. The next 10000 is worth 100: 50 fill the first 1000
    // and the other 50 count half, which makes 1025. The last 100000 is worth 1000, all at half,
    // so 500 more give 1525. The rate of a fifth is not reached.
    for (const Case& c : {Case{95000, 950}, Case{10000, 1025}, Case{100000, 1525}}) {
        // The amount stands in the second place of the four, which is mineral; the other resources
        // stay at 0.
        const auto rsp = me.Ask<CmdRspUnionCitySourceHelp>(
            CmdReqUnionCitySourceHelp{.union_id = alliance, .source = {0, static_cast<int>(c.amount), 0, 0}});
        ASSERT_TRUE(rsp) << c.amount;
        given += static_cast<uint64_t>(c.amount);
        EXPECT_EQ(rsp->week_union_help_, c.week);
        const auto resources = me.ReceivedBy<CmdRspNoticeUnionSourceChange>(me.Uin());
        ASSERT_TRUE(resources);
        EXPECT_EQ(resources->union_id, alliance);
        EXPECT_EQ(resources->source_change_info->mineral, mineral + given);
        // The alliance gains the points and not the raw amount. Adding the whole week's total to
        // the first figure is right because the week started at 0.
        EXPECT_EQ(resources->union_exp, experience + c.week);
        EXPECT_EQ(me.ReceivedBy<CmdRspNoticeUnionScoreChange>(me.Uin())->union_exp, experience + c.week);
        EXPECT_EQ(me.Received<CmdNoticeUserUnionInfoChange>()->user_union_score, points + static_cast<int>(c.week));
        // The other member holds the same figures.
        EXPECT_EQ(me.ReceivedBy<CmdRspNoticeUnionSourceChange>(MemberOfRank(*login, 1))->union_exp,
                  experience + c.week);
    }
    // 100000 was accepted just above, so this is one over the most that a single donation may
    // hold.
    EXPECT_EQ(me.ResultOf(CmdReqUnionCitySourceHelp{.union_id = alliance, .source = {0, 100001, 0, 0}}),
              sandbox::Result::BadRequest);
    // The new login also shows that the refused donation moved nothing: the sums are still those
    // of the three accepted ones.
    const Ptr<CmdRspLogin> again = me.LogIn();
    EXPECT_EQ(again->union_data->mineral, mineral + given);
    EXPECT_EQ(again->union_data->union_exp, experience + 1525);
}

TEST(AllianceWorkShopRulesTest, AQuickBuildFillsTheStockAndSaysWhoBoughtIt) {
    SandboxPlayer me({"alliance 2", "cash 1000"});
    const Ptr<CmdRspLogin> login = me.LogIn();
    const uint64_t mineral = login->union_data->mineral;
    // With cash the ships are built into the stock at once, which is the opposite of a purchase
    // without it: eight and two more make the ten checked below.
    const auto bought = me.Ask<CmdRspBuyUnionShip>(CmdReqBuyUnionShip{.id = 101, .num = 2, .cash = 100});
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->cash, 900);
    const auto stock = me.ReceivedBy<CmdNoticeUnionShipChange>(me.Uin());
    ASSERT_TRUE(stock && stock->ship_list);
    EXPECT_EQ(stock->flag, 1);
    EXPECT_EQ(stock->buy_uin, me.Uin());
    EXPECT_EQ(stock->ship_list->num, 10);
    // The build that was already in the queue is left alone by the quick one.
    EXPECT_EQ(stock->ship_build_list.Count(), 1);
    // Each ship takes its build cost out of the alliance's mineral.
    EXPECT_EQ(me.ReceivedBy<CmdRspNoticeUnionSourceChange>(me.Uin())->source_change_info->mineral, mineral - 40000);
    // The mineral is now too low for the same order. The cash is still 900 afterwards, so a build
    // that fails for lack of resources must not have charged the player.
    EXPECT_EQ(me.ResultOf(CmdReqBuyUnionShip{.id = 101, .num = 2, .cash = 100}), sandbox::Result::NotEnoughResources);
    EXPECT_EQ(me.Cash(), 900);

    SandboxPlayer member({"alliance 2 1", "cash 1000"});
    // 50 is the right price for one ship, so the refusal is about the player's rank and not about
    // the request.
    EXPECT_EQ(member.ResultOf(CmdReqBuyUnionShip{.id = 101, .num = 1, .cash = 50}), sandbox::Result::NotAllowed);
}

TEST(AllianceWarRulesTest, AWarRunsThroughItsPhasesOnBothSides) {
    SandboxPlayer me({"alliance 1", "cash 1000"});
    const int nova = me.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "NOV"})->union_id_list[0];
    // The other side's leader is needed to check that the declaration reaches both alliances.
    const int leader = me.Ask<CmdRspGetUnionSimpleInfo>(CmdReqGetUnionSimpleInfo{.union_id_list = {nova}})
                           ->union_simple_info_list[0]
                           ->union_boss_id;
    EXPECT_EQ(me.ResultOf(CmdAddUnionFight{.union_id = nova}), sandbox::Result::Ok);
    // Without a building of its own the alliance pays the forced war of a level 2 alliance.
    EXPECT_EQ(me.Cash(), 200);
    const auto ours = me.ReceivedBy<CmdNoticeUnionFight>(me.Uin());
    ASSERT_TRUE(ours);
    ASSERT_EQ(ours->fight_info.Count(), 1);
    EXPECT_EQ(ours->fight_info[0]->union_id, nova);
    EXPECT_EQ(ours->fight_info[0]->type, 1);
    EXPECT_EQ(me.ReceivedBy<CmdNoticeUnionFight>(leader)->fight_info[0]->type, 1);
    const int alliance = me.LogIn()->union_data->union_id;
    // The same pair cannot be at war twice, and the second try is refused while the first war
    // runs.
    EXPECT_EQ(me.ResultOf(CmdAddUnionFight{.union_id = nova}), sandbox::Result::AlreadyDone);

    for (const auto [seconds, phase] : {std::pair{3600, 2}, {7200, 3}}) {
        // Each step adds to the one before: an hour brings phase 2, and two hours more bring phase
        // 3.
        me.Pass(seconds);
        const auto now = me.ReceivedBy<CmdNoticeUnionFight>(me.Uin());
        ASSERT_TRUE(now) << phase;
        EXPECT_EQ(now->fight_info[0]->type, phase);
    }
    me.Pass(86400);
    // The end is announced by a notice with an empty list, so a client must take it as "no wars
    // left" and not as "nothing new".
    EXPECT_TRUE(me.ReceivedBy<CmdNoticeUnionFight>(me.Uin())->fight_info.Empty());
    EXPECT_TRUE(me.Ask<CmdRspGetUnionFightList>(CmdReqGetUnionFightList{.union_id = alliance})->fight_info.Empty());

    SandboxPlayer member({"alliance 1 1", "cash 1000"});
    const int other = member.Ask<CmdRspSearchUnion>(CmdReqSearchUnion{.key_word = "NOV"})->union_id_list[0];
    EXPECT_EQ(member.ResultOf(CmdAddUnionFight{.union_id = other}), sandbox::Result::NotAllowed);
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST(AllianceWorkShopRulesTest, AFinishedBuildPutsItsBatchIntoTheStock) {
    SandboxPlayer me({"alliance 1"});
    // The end times are read from this login's record throughout, also after the clock has moved.
    const Ptr<DBUnionWorkShop> shop = me.LogIn()->union_data->union_work_shop;
    ASSERT_EQ(shop->ship_build_list.Count(), 1);
    const uint32_t itemsDone = shop->item_build_info->end_time;
    // Pass takes a span and end_time is a moment, so the current time is taken off to land exactly
    // on the end of the build.
    me.Pass(itemsDone - static_cast<uint32_t>(me.Now()));
    const auto items = me.ReceivedBy<CmdNoticeUnionItemChange>(me.Uin());
    ASSERT_TRUE(items);
    // Row 2 of the workshop's items makes five at a time, on top of the ten in stock.
    EXPECT_EQ(items->item_list->item_info->item_id, 2);
    EXPECT_EQ(items->item_list->item_info->item_num, 15);
    // An id of 0 marks the place for item builds as free again.
    EXPECT_EQ(items->item_build_info->id, 0);
    // The ship build ends later, so nothing may be said of it yet. This keeps the two builds from
    // being finished together.
    EXPECT_FALSE(me.ReceivedBy<CmdNoticeUnionShipChange>(me.Uin()));

    me.Pass(shop->ship_build_list[0]->end_time - static_cast<uint32_t>(me.Now()));
    const auto ships = me.ReceivedBy<CmdNoticeUnionShipChange>(me.Uin());
    ASSERT_TRUE(ships);
    EXPECT_EQ(ships->ship_list->id, 102);
    // Ship 102 was not in the stock, so its batch of five makes a new entry. That is why the
    // workshop has two kinds of ship at the end, where it began with one.
    EXPECT_EQ(ships->ship_list->num, 5);
    EXPECT_TRUE(ships->ship_build_list.Empty());
    const int alliance = me.Login().union_data->union_id;
    const auto now = me.Ask<CmdRspGetUnionWorkShop>(CmdReqGetUnionWorkShop{.union_id = alliance})->db_union_work_shop;
    EXPECT_TRUE(now->ship_build_list.Empty());
    EXPECT_EQ(now->ship_list.Count(), 2);
}

} // namespace
} // namespace zen
