/*
 * Checks the messages that follow a request besides its direct reply, such as balances, resources,
 * core states and alliance stocks, and the ones that time alone brings. Each test seeds a
 * SandboxPlayer, sends requests with Ask or ResultOf, or moves the clock with Pass, then looks up
 * the follow-up messages with Received. Those belong to the latest step, so a check has to come
 * before the next request or Pass. Many expected amounts are worked out from the game tables, and
 * several deadlines are tested from both sides of their last second.
 */
#include "platform/store/AppStore.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Ships.h"
#include "sandbox/features/Station.h"
#include "support/game/SandboxPlayer.h"

#include <gmock/gmock.h>

namespace zen::sandbox {
namespace {

using testing::ElementsAre;

// The numbers in the seed strings below repeat some of these: 901 in "building 30 901", 14 in
// "building 14 405" and 18 in "item 18 100". Change them together.
constexpr int kSlotBuilding = 901;
constexpr int kHarvestCore = 101;
constexpr int kShipyardPos = 14;
constexpr int kSpeedUpItem = 18;

/// The commands of what the latest request sent, in order.
std::vector<int> Commands(const SandboxPlayer& me) {
    std::vector<int> commands;
    for (const Outgoing& message : me.Messages()) commands.push_back(message.command);
    return commands;
}

TEST(SandboxFollowUps, ACoreSkillSendsTheCoreStateWithItsCoolDown) {
    SandboxPlayer me({"building 30 901", "item 205 2"});
    me.Ask<CmdRspActiveKernelCore>(CmdReqActiveKernelCore{.build_id = kSlotBuilding, .kernel_core_id = kHarvestCore});
    const List<int> modules =
        me.Data().db_user_core_models->user_core_models.Map([](const auto& module) { return module->inst_id; });
    me.Ask<CmdRspEquipmentModel>(CmdReqEquipmentModel{.build_core_id = kHarvestCore, .build_model_ids = modules});

    const int held = me.ItemCount(205);
    const auto used = me.Ask<CmdRspAddCoreBuff>(CmdReqAddCoreBuff{.core_id = kHarvestCore});
    ASSERT_TRUE(used);
    EXPECT_EQ(used->item_num, held - 1);
    // ElementsAre fixes the whole sequence: the reply comes first, and a missing, extra or
    // reordered message fails the test.
    EXPECT_THAT(Commands(me),
                ElementsAre(static_cast<int>(CmdID::RspAddCoreBuff), static_cast<int>(CmdID::RspActiveCore),
                            static_cast<int>(CmdID::NoticeCoreBuffChange)));
    const auto cores = me.Received<CmdRspActiveKernelCore>();
    ASSERT_TRUE(cores && cores->build_core);
    const int coolDown = Table::Named("buildingcore_c").At(kHarvestCore)["bc_scolddown"].Int();
    // The client gets the moment at which the cool-down ends, not its length. The check works
    // because no time passes between the request and Now.
    EXPECT_EQ(cores->build_core->build_cores.First()->cool_down_time, me.Now() + coolDown);
    EXPECT_EQ(me.ResultOf(CmdReqAddCoreBuff{.core_id = kHarvestCore}), Result::Busy);
    // The skill is free again at the very second the cool-down ends. This second use takes another
    // item, which the seed's two allow for.
    me.Pass(coolDown);
    EXPECT_EQ(me.ResultOf(CmdReqAddCoreBuff{.core_id = kHarvestCore}), Result::Ok);
}

TEST(SandboxFollowUps, ABuyOutSendsTheBalanceAndTheResources) {
    SandboxPlayer me({"special-mission 1", "cash 1000"});
    const auto bought = me.Ask<CmdRspSpecialMissionAward>(CmdReqSpecialMissionAward{.mission_id = 0});
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->source_change_Info);
    EXPECT_EQ(bought->special_mission->mission_id, 0);
    EXPECT_FALSE(bought->award_info.Empty()) << "what is left of the storyline is paid out";
    int awarded = 0;
    for (const Ptr<AwardInfo>& award : bought->award_info) {
        // The awards of a buy-out can pay cash back, directly or as a resource with a cash part,
        // so that sum is needed for the expected balance. At a price of 300 and 50 awarded, 1000
        // would become 750.
        if (award->type == AwardType::AWARD_CASH) awarded += award->param;
        if (award->type == AwardType::AWARD_RES)
            awarded += static_cast<int>(Cost::OfResource(award->id, award->param).cash);
    }
    const auto cash = me.Received<CmdNoticeCashChange>();
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->cash, 1000 - Table::Param("spmission_all_complete").Int() + awarded);
    EXPECT_EQ(cash->cash, me.Cash());
}

/// Orders the pack and hands in its receipt; the result of whichever step fails first.
Result BuyPack(SandboxPlayer& me, int pack, int purchase) {
    const auto order = me.Ask<CmdRspCreatTradeSeq>(CmdReqCreatTradeSeq{.product_id = pack, .pay_type = 11});
    // Ask gives null on a refusal without the reason, so the same order is sent again for its
    // result code.
    if (!order) return me.ResultOf(CmdReqCreatTradeSeq{.product_id = pack, .pay_type = 11});
    const Row& charge = Table::Named("recharge_c").At(Table::Named("package_c").At(pack)["package_chargeid"].Int());
    const std::string guid = fmt::format("desktop-{}", purchase);
    // The receipt ties together the shop's product id, the purchase's guid and the serial of the
    // order just placed. The product id is found through the pack's row and the charge row it
    // points to.
    const std::string receipt =
        DesktopAppStore::ReceiptOf(charge["recharge_androidid"].Text(), guid, order->pay_info->orderserial);
    return me.ResultOf(CmdReqGetBuyResult{.session = receipt, .pay_type = 11, .guid = guid});
}

TEST(SandboxFollowUps, ALimitedPackSellsItsCountInACycleAndThenResets) {
    constexpr int kDailySupplies = 14; // three a day
    SandboxPlayer me;
    const uint32_t start = me.Now();
    for (int purchase = 1; purchase <= 3; ++purchase) ASSERT_EQ(BuyPack(me, kDailySupplies, purchase), Result::Ok);
    const List<Ptr<LimitPay>>& limits = me.Data().pay->limit_pay_list;
    ASSERT_EQ(limits.Count(), 1);
    EXPECT_EQ(limits[0]->product_id, kDailySupplies);
    EXPECT_EQ(limits[0]->num, 3);
    EXPECT_EQ(limits[0]->clear_time, start + 86400);
    EXPECT_EQ(BuyPack(me, kDailySupplies, 4), Result::LimitReached);

    me.Pass(86400);
    // The limit lifts once the clock is past clear_time, not on it: at start + 86400 it still
    // holds, one second later the pack sells.
    EXPECT_EQ(BuyPack(me, kDailySupplies, 4), Result::LimitReached) << "the cycle still runs at its last second";
    me.Pass(1);
    EXPECT_EQ(BuyPack(me, kDailySupplies, 5), Result::Ok);
    ASSERT_EQ(me.Data().pay->limit_pay_list.Count(), 1);
    EXPECT_EQ(me.Data().pay->limit_pay_list[0]->num, 1);
    // The new cycle is counted from this purchase and not from the end of the old one, and its
    // count starts again at 1.
    EXPECT_EQ(me.Data().pay->limit_pay_list[0]->clear_time, me.Now() + 86400);
}

TEST(SandboxFollowUps, ALegionMissionEndsWithItsPointsAwardsAndAFreshCopy) {
    constexpr int kSupplyRun = 1; // one player, an hour
    SandboxPlayer me({"alliance 0"});
    const uint64_t stock = me.Login().union_data->mineral;
    const auto legion = me.Ask<CmdRspCreateUnionGroup>(CmdReqCreateUnionGroup{.mission_inst_id = kSupplyRun});
    ASSERT_TRUE(legion);
    me.Ask<CmdRspStartUnionMission>(CmdReqStartUnionMission{.inst_id = legion->union_group_info->inst_id});
    me.Pass(3599);
    EXPECT_FALSE(me.Received<CmdNoticeUnionScoreChange>());
    // Reckons the stock one second ahead, so that the production of the final second is included
    // and the award is the whole difference left.
    const int64_t mineral = sandbox::StockOf(me.Data(), me.Now() + 1).mineral;
    me.Pass(1);
    const auto done = me.Received<CmdNoticeUnionScoreChange>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->mission_id, 101);
    EXPECT_EQ(done->add_score, 100);
    ASSERT_EQ(done->award_list.Count(), 1);
    EXPECT_EQ(me.Stock().mineral, mineral + done->award_list[0]->param);
    const auto missions = me.Received<CmdNoticeUnionMissionChange>();
    ASSERT_TRUE(missions);
    // The finished entry is replaced, not reset: its instance id 1 is gone, and the same mission
    // id 101 appears again with status 0 and no group.
    EXPECT_FALSE(missions->union_mission_info.FindBy(&UnionMissionInfo::inst_id, kSupplyRun));
    const Ptr<UnionMissionInfo> fresh = missions->union_mission_info.FindBy(&UnionMissionInfo::id, 101);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->status, 0);
    EXPECT_EQ(fresh->group_inst_id, 0);
    const auto disbanded = me.Received<CmdRspCreateUnionGroup>();
    ASSERT_TRUE(disbanded);
    EXPECT_EQ(disbanded->union_group_info->create_user, 0);
    EXPECT_EQ(me.Received<CmdNoticePerUnionMissionChange>()->per_mission_info->point, 100u);
    const auto alliance = me.Received<CmdRspNoticeUnionSourceChange>();
    ASSERT_TRUE(alliance && alliance->source_change_info);
    EXPECT_EQ(alliance->source_change_info->mineral, stock + 2000 + 300) << "the yield and its level bonus, as shown";
}

TEST(SandboxFollowUps, AMissionThatPutsAnItemAwayAddsItToTheWorkshopStockForEveryMember) {
    constexpr int kDeepSurvey = 103; // its kind puts two of workshop item 1 away
    SandboxPlayer me({"alliance 0"});
    const Ptr<DBUnionData> alliance =
        sandbox::Alliances(me.GetWorld()).FindBy(&DBUnionData::union_id, me.Login().union_data->union_id);
    ASSERT_TRUE(alliance);
    // Both the workshop and the item's entry may be absent, and either case counts as zero held.
    const auto held = [&] {
        const Ptr<DBUnionWorkShop>& shop = alliance->union_work_shop;
        const Ptr<UnionIteminfo> entry =
            shop ? shop->item_list.Find([](const Ptr<UnionIteminfo>& it) { return it->item_info->item_id == 1; })
                 : nullptr;
        return entry ? entry->item_info->item_num : 0;
    };
    const int before = held();
    // Places a mission that began three hours ago straight into the alliance's data, so that the
    // next second finishes it. Ensure is called because the mission record may not exist yet.
    alliance->db_union_mission.Ensure().union_mission_info.Add(
        Share(UnionMissionInfo{.inst_id = 900, .id = kDeepSurvey, .status = 2, .begin_time = me.Now() - 10'800}));
    me.Pass(1);
    const auto notice = me.Received<CmdNoticeUnionItemListChange>();
    ASSERT_TRUE(notice);
    ASSERT_EQ(notice->item_list.Count(), 1);
    EXPECT_EQ(notice->item_list[0]->item_info->item_id, 1);
    EXPECT_EQ(notice->item_list[0]->item_info->item_num, before + 2) << "the stock as it now stands";
    EXPECT_EQ(held(), before + 2);
    EXPECT_EQ(me.LogIn()
                  ->union_data->union_work_shop->item_list
                  .Find([](const Ptr<UnionIteminfo>& it) { return it->item_info->item_id == 1; })
                  ->item_info->item_num,
              before + 2);
}

TEST(SandboxFollowUps, TheReturningPlayersMoveTakesTheStationToTheRecommendedServer) {
    SandboxPlayer me({"returned 0"});
    const Ptr<Position> before = Clone(*me.Base().position);
    const auto moved = me.Ask<CmdRspMove>(CmdReqPlayReturnMove{});
    ASSERT_TRUE(moved && moved->target_position);
    EXPECT_EQ(moved->merge_flag, 2);
    EXPECT_EQ(moved->from_position->k, before->k);
    EXPECT_NE(moved->target_position->k, before->k);
    EXPECT_EQ(Table::Named("conf_kingdom_c").At(moved->target_position->k)["kingdom_recommend"].Int(), 1);
    EXPECT_EQ(moved->target_position->s, before->s);
    // base_k has to follow the move along with the position, and have_change_cloud records it, so
    // a second try gives AlreadyDone.
    EXPECT_EQ(me.Base().base_k, moved->target_position->k);
    EXPECT_EQ(me.Data().player_return_mission->have_change_cloud, 1);
    EXPECT_EQ(me.ResultOf(CmdReqPlayReturnMove{}), Result::AlreadyDone);
}

TEST(SandboxFollowUps, TheConsolesAddCashIsTakenAsTypedOrQuoted) {
    SandboxPlayer me({"cash 10"});
    for (const List<std::string>& typed :
         {List<std::string>{"Add", "Cash", "100"}, List<std::string>{"Add Cash", "5"}}) {
        // The command name arrives either as two words or as one quoted word. The echo has the
        // joined form with the new balance: 10 + 100 = 110, then 110 + 5 = 115.
        const auto echo = me.Ask<CmdRspGM>(CmdReqGM{.gm_info = Share(GMInfo{.gm_cmd = typed})});
        ASSERT_TRUE(echo);
        EXPECT_THAT(echo->gm_info->gm_cmd, ElementsAre("Add Cash", std::to_string(me.Cash())));
    }
    EXPECT_EQ(me.Cash(), 115);
    EXPECT_EQ(me.ResultOf(CmdReqGM{.gm_info = Share(GMInfo{.gm_cmd = {"Add", "Gold", "1"}})}), Result::Unsupported);
}

TEST(SandboxFollowUps, ASpeedUpOfAShipyardRunsThroughItsWholeQueue) {
    SandboxPlayer me({"item 18 100", "building 14 405"});
    const int yard = Buildings(me).FindBy(&BuildingBaseInfo::pos, kShipyardPos)->inst;
    const auto queued = me.Ask<CmdRspTraining>(
        CmdReqTraining{.army_desc = Share(ArmyDesc{.soldier_type = 1, .soldier_num = 5}), .ship_yard_id = yard});
    ASSERT_TRUE(queued && queued->progress_info);
    const int64_t queueLeft = queued->training_info->left_time;
    const int64_t perItem = Table::Named("items_c").At(kSpeedUpItem)["item_param1"].Long();
    const int64_t perShip = queued->training_info->army_train_list[0]->need_time;
    // The test needs an item that outlasts one ship but not the queue, since otherwise nothing
    // would carry over from ship to ship.
    ASSERT_GT(perItem, perShip) << "one item covers more than the ship in training";
    ASSERT_LT(perItem, queueLeft);
    me.Ask<CmdRspBatchOperation>(CmdReqBatchOperation{.batch_id = 3,
                                                      .item_id = kSpeedUpItem,
                                                      .use_num = 1,
                                                      .progress_inst_id = queued->progress_info->progress_inst});
    const Ptr<ProgressInfo> last = me.FindJob(ProgressType::TraningProgrss);
    ASSERT_TRUE(last);
    EXPECT_EQ(me.Data().army_info->army.FindBy(&ArmyDesc::soldier_type, 1)->soldier_num, perItem / perShip);
    const int waiting = me.Data().army_info->training_info.First()->training_list.Count() - 1;
    // Adds the seconds of the ship in training to those of the ones waiting behind it. With 40
    // seconds a ship and an item of 100, five ships need 200: two are finished, the third has 20
    // left and two wait for 80, which makes 100.
    EXPECT_EQ(me.SecondsLeft(*last) + waiting * perShip, queueLeft - perItem) << "no second of the item is lost";
}

TEST(SandboxFollowUps, EveryPlanCarriesThePowerThatFleetsCount) {
    SandboxPlayer me;
    for (const Ptr<WarShipPlanningInfo>& plan : me.Data().plan_info->planing_info) {
        EXPECT_EQ(plan->power, kPowerPerShip) << plan->inst_id;
    }
    const auto own = Clone(*me.Data().plan_info->planing_info[0]);
    // Instance id 0 asks for a new plan. The power sent as 0 must come back as kPowerPerShip, so
    // the client's number is not taken over.
    own->inst_id = 0;
    own->power = 0;
    own->name = "Lancer";
    EXPECT_EQ(me.Ask<CmdRspSaveShipPlan>(CmdReqSaveShipPlan{.plan_info = own})->plan_info->power, kPowerPerShip);
}

TEST(SandboxFollowUps, AnEventBuffThatRunsOutIsTakenOffWithTheBalance) {
    SandboxPlayer me({"alliance 3 3", "events", "cash 70"});
    ASSERT_EQ(me.Data().union_user_info->union_buff_list.Count(), 1);
    const uint32_t end = me.Data().union_user_info->union_buff_list[0]->end_time;
    me.Pass(end - me.Now() - 1);
    EXPECT_FALSE(me.Received<CmdNoticeEventBuff>()) << "still running";
    me.Pass(1);
    const auto notice = me.Received<CmdNoticeEventBuff>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->event_buff_list.Empty());
    EXPECT_EQ(notice->cash, 70);
    EXPECT_TRUE(notice->source_change_info);
    EXPECT_TRUE(me.Data().union_user_info->union_buff_list.Empty());
    // The buff was removed with the notice, so later seconds have nothing left to report.
    me.Pass(5);
    EXPECT_FALSE(me.Received<CmdNoticeEventBuff>()) << "told once";
}

TEST(SandboxFollowUps, BuiltShipsMoveAMissionEventsChainAndAnEndedEventIsDropped) {
    constexpr int kSurvey = 1;
    SandboxPlayer me({"events"});
    const auto survey = [&] {
        // Looks the event up at each call and gives null once it is dropped, which the last check
        // relies on.
        return me.Data().db_reach_mark->reach_mark_record.FindBy(&CmdReachMarkRecord::eventId, kSurvey);
    };
    const int points = survey()->accumulate;
    me.Did("ship-built", 1, 9);
    me.Pass(1);
    const auto progress = me.Received<CmdRspUpdateReachMarProgress>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->missionType, 2);
    EXPECT_EQ(progress->mission_id, 201);
    EXPECT_EQ(progress->mission_value, 9);
    EXPECT_FALSE(me.Received<CmdRspReachMarkMissionStatus>()) << "the first task wants ten ships";

    me.Did("ship-built", 1, 1);
    me.Pass(1);
    const auto done = me.Received<CmdRspReachMarkMissionStatus>();
    ASSERT_TRUE(done && done->next_mission);
    EXPECT_EQ(done->accumulate, points + Table::Named("grademission_c").At(201)["gm_score"].Int());
    EXPECT_EQ(done->next_mission->missionId, 202);
    // The tenth ship ends task 201 and the count is carried on, so task 202 begins at 10 and not
    // at 0.
    EXPECT_EQ(done->next_mission->mission_value, 10);

    const Row& event = Table::Named("gradeevent_c").At(survey()->event_type);
    // The event lives for its running time plus its closing time, both counted from begin_time;
    // taking off Now turns that moment into the seconds to pass.
    me.Pass(survey()->begin_time + event["gec_continue"].Long() + event["gec_endtime"].Long() - me.Now());
    const auto dropped = me.Received<CmdRspReachMarkDeleteEvent>();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->event_id, kSurvey);
    EXPECT_FALSE(survey());
}

TEST(SandboxFollowUps, ADropEventIsAnnouncedAndEndsWithItsTime) {
    SandboxPlayer me;
    me.Seed("drop-event");
    const auto opened = me.Received<CmdRspDropEvent>();
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->drop_event_list.Count(), 1);
    me.Pass(opened->drop_event_list[0]->end_time - me.Now() - 1);
    EXPECT_FALSE(me.Received<CmdRspDropEvent>());
    me.Pass(1);
    // The end uses the same message as the start, with an empty list in place of the event.
    const auto ended = me.Received<CmdRspDropEvent>();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(ended->drop_event_list.Empty());
}

} // namespace
} // namespace zen::sandbox
