/*
 * Plays through ship plans, shipbuilding, repair, captains, blueprints and kernel cores as a
 * client would: a request is sent, time is passed where an order takes time, and the answer, the
 * player's data and the notices are compared. Orders with a duration return their progress, and
 * the tests pass its total time plus one second before looking at the outcome. Many steps rely on
 * the ones before them, for instance when a default plan is replaced or a module is fitted before
 * its removal is refused.
 */
#include "sandbox/features/Station.h"
#include "support/game/SandboxPlayer.h"

#include <gtest/gtest.h>

namespace zen::sandbox {
namespace {

constexpr int kShipyardPos = 14;
constexpr int kSlotBuilding = 901;

// Finds the yard by its place, since orders need the building's instance number. The result is
// used unchecked, so the player must have a building there.
int ShipyardInst(const Player& player) { return Buildings(player).FindBy(&BuildingBaseInfo::pos, kShipyardPos)->inst; }

TEST(SandboxShips, ANewAccountHasAStockPlanOfEachClass) {
    SandboxPlayer me;
    const List<Ptr<WarShipPlanningInfo>>& plans = me.Data().plan_info->planing_info;
    ASSERT_EQ(plans.Count(), 7);
    EXPECT_EQ(plans[6]->start_ship_id, 11);
    // Six of the seven plans are defaults; one is there without being the default of its class.
    EXPECT_EQ(plans.CountIf([](const auto& plan) { return plan->default_build == 1; }), 6);

    const auto own = Clone(*plans[1]);
    // An instance number of 0 asks for a new plan. The answer brings the number it was given,
    // above 8 and so clear of the stock plans.
    own->inst_id = 0;
    own->name = "Picket";
    const auto saved = me.Ask<CmdRspSaveShipPlan>(CmdReqSaveShipPlan{.plan_info = own});
    EXPECT_GT(saved->plan_info->inst_id, 8);
    EXPECT_EQ(me.ResultOf(CmdReqDelShipPlan{.inst_id = 2}), Result::NotAllowed);
    // Plan 2 cannot be deleted while it is a default. Once the player's own plan takes its place
    // the protection passes to that one, which is why its deletion is refused next.
    EXPECT_EQ(me.ResultOf(CmdReqSetDefaultShip{.old_inst_id = 2, .new_inst_id = saved->plan_info->inst_id}),
              Result::Ok);
    EXPECT_EQ(me.ResultOf(CmdReqDelShipPlan{.inst_id = saved->plan_info->inst_id}), Result::NotAllowed);
    EXPECT_EQ(me.Data().plan_info->planing_info[1]->default_build, 0);
}

TEST(SandboxShips, AShipIsPaidQueuedBuiltAndDocked) {
    SandboxPlayer me;
    // Kept from before the order, to be compared with the stock after payment.
    const Cost before = me.Stock();
    const int yard = ShipyardInst(me);
    const auto queued = me.Ask<CmdRspTraining>(
        CmdReqTraining{.army_desc = Share(ArmyDesc{.soldier_type = 1, .soldier_num = 1}), .ship_yard_id = yard});
    ASSERT_TRUE(queued->progress_info);
    EXPECT_EQ(queued->progress_info->param, std::to_string(yard));
    EXPECT_EQ(queued->training_info->training_list.Count(), 1);
    // Covers fails as soon as the stock falls short of the earlier amounts, which shows that the
    // ship was paid for when it was queued.
    EXPECT_FALSE(me.Stock().Covers(before));
    // The same yard takes no second order while the first is running, whatever the stock.
    EXPECT_EQ(me.ResultOf(CmdReqTraining{.army_desc = Share(ArmyDesc{.soldier_type = 1, .soldier_num = 1}),
                                         .ship_yard_id = yard}),
              Result::Busy);

    // One second past the total time, so that the order is certainly due.
    me.Pass(queued->progress_info->totaltime + 1);
    const Ptr<ArmyDesc> docked = me.Data().army_info->army.FindBy(&ArmyDesc::soldier_type, 1);
    ASSERT_TRUE(docked);
    EXPECT_EQ(docked->soldier_num, 1);
    // A single ship at full strength: the stack's total equals the hit points of one ship.
    EXPECT_EQ(docked->total_hp, docked->per_hp);
    EXPECT_TRUE(me.Data().army_info->training_info.First()->training_list.Empty());
    const auto home = me.Received<CmdRspCityChange>();
    ASSERT_TRUE(home && home->city_show_info) << "the client learns of the new ship from the station's notice";
    EXPECT_EQ(home->city_show_info->id, me.Uin());
    ASSERT_EQ(home->city_show_info->army.Count(), 1);
    EXPECT_EQ(home->city_show_info->army[0]->soldier_num, 1);
}

TEST(SandboxShips, DamagedShipsAreRepairedOneOrderAtATime) {
    SandboxPlayer me({"ships 2 4"});
    const auto started = me.Ask<CmdRspRepair>(CmdReqRepair{});
    ASSERT_TRUE(started->progress_info);
    // A repair order is still running, so a second one is turned down.
    EXPECT_EQ(me.ResultOf(CmdReqRepair{}), Result::Busy);
    me.Pass(started->progress_info->totaltime + 1);
    const Ptr<ArmyDesc> stack = me.Data().army_info->army.First();
    EXPECT_EQ(stack->full_soldier, 4);
    // All four ships count as full again, so the total is four times the hit points of one ship.
    EXPECT_EQ(stack->total_hp, stack->per_hp * 4);
    EXPECT_TRUE(me.Received<CmdChangeArmyRepairInfo>());
}

TEST(SandboxHeroes, AFreshAccountHasTheCaptainOfItsFirstFleet) {
    // Only an account that starts with the tutorial holds a captain, assigned to fleet 0; the
    // default player below has none.
    SandboxPlayer fresh({"tutorial new"});
    ASSERT_EQ(fresh.Data().hero_info->hero_list.Count(), 1);
    EXPECT_EQ(fresh.Data().hero_info->hero_list[0]->fleet_id, 0);
    SandboxPlayer known;
    EXPECT_TRUE(known.Data().hero_info->hero_list.Empty());
}

TEST(SandboxHeroes, AFixedCaptainInAGiftJoinsAndIsAnnouncedOneByOne) {
    // Two of the second fixed captain, and an item beside them; the captain table gives kind 9 with skills 2 and 7.
    SandboxPlayer me({"gift 7|2 2|19 2|1"});
    const int held = me.ItemCount(19);
    // The seeded gift is the newest, so it is taken from the end of the list.
    const Ptr<GiftInfo> gift = me.Data().gift->gift_list.Last();
    const auto received = me.Ask<CmdRspGift>(CmdReqGift{.gift_inst = gift->inst});
    ASSERT_TRUE(received);
    const List<Ptr<HeroInfo>>& owned = me.Data().hero_info->hero_list;
    ASSERT_EQ(owned.Count(), 2);
    // Two copies of the same captain are two heroes, each with an instance number of its own.
    EXPECT_NE(owned[0]->hero_inst_id, owned[1]->hero_inst_id);
    std::vector<Ptr<CmdNoticeAddHero>> notices;
    // Goes through all messages because the number of notices matters: one for each captain, not
    // one for the gift.
    for (const Outgoing& message : me.Messages()) {
        if (message.command == static_cast<int>(CmdID::NoticeAddHero))
            notices.push_back(BodyOf<CmdNoticeAddHero>(*Decode<CsInfo>(message.envelope)));
    }
    ASSERT_EQ(notices.size(), 2u);
    for (size_t i = 0; i < notices.size(); ++i) {
        const HeroInfo& hero = *notices[i]->hero_info;
        // The notices come in the order in which the heroes stand in the player's list.
        EXPECT_EQ(hero.hero_inst_id, owned[i]->hero_inst_id);
        EXPECT_EQ(hero.hero_id, 9);
        EXPECT_EQ(hero.family_id, 5);
        EXPECT_EQ(hero.name_id, 2);
        EXPECT_EQ(hero.pic_id, 2);
        EXPECT_EQ(hero.hero_level, 1);
        EXPECT_EQ(hero.skill_id, (List<int>{2, 7}));
    }
    EXPECT_EQ(me.ItemCount(19), held + 1);
}

TEST(SandboxHeroes, ACandidateIsRecruitedOncePerDraw) {
    SandboxPlayer me;
    const List<Ptr<HeroInfo>> candidates = me.Data().hero_info->refreash_hero_list;
    ASSERT_EQ(candidates.Count(), 3);
    const auto recruited = me.Ask<CmdRspRecruitHero>(CmdReqRecruitHero{.hero_inst_id = candidates[0]->hero_inst_id});
    EXPECT_EQ(recruited->hero_info->hero_list.Count(), 1);
    // The limit belongs to the draw, not to the candidate: after the first recruit, another
    // candidate of the same draw is refused as well.
    EXPECT_EQ(me.ResultOf(CmdReqRecruitHero{.hero_inst_id = candidates[1]->hero_inst_id}), Result::NotAllowed);

    const auto free = me.Ask<CmdRspRefreashHero>(CmdReqRefreashHero{.cash = 0});
    EXPECT_EQ(free->refreash_hero_list.Count(), 3);
    // The free refresh was used just above, so an offer of 0 no longer matches the price, while 50
    // does.
    EXPECT_EQ(me.ResultOf(CmdReqRefreashHero{.cash = 0}), Result::BadRequest);
    EXPECT_EQ(me.ResultOf(CmdReqRefreashHero{.cash = 50}), Result::Ok);
}

TEST(SandboxHeroes, TheRefreshItemDrawsNewCandidates) {
    constexpr int kRefreshItem = 72;
    SandboxPlayer me;
    // Looks the item up without a check, so the starting pack must contain it.
    const int held = me.Data().pack_info->item_list.FindBy(&DBItemInfo::item_id, kRefreshItem)->item_num;
    const int before = me.Data().hero_info->refreash_hero_list[0]->hero_inst_id;
    const auto used = me.Ask<CmdRspUseItem>(CmdReqUseItem{.item_id = kRefreshItem, .use_num = 1});
    ASSERT_TRUE(used);
    EXPECT_EQ(used->item_info->item_num, held - 1);
    const auto drawn = me.Received<CmdRspRefreashHero>();
    ASSERT_TRUE(drawn) << "the client learns the new candidates as from a refresh";
    ASSERT_EQ(drawn->refreash_hero_list.Count(), 3);
    // A new instance number in first place shows that the candidates were drawn anew and not sent
    // again.
    EXPECT_NE(drawn->refreash_hero_list[0]->hero_inst_id, before);
    EXPECT_EQ(drawn->cash, me.Cash()) << "a full balance, as every answer gives";
}

TEST(SandboxHeroes, ABlueprintBringsItsPlan) {
    SandboxPlayer me({"pieces 301 25", "pieces 391 5"});
    // The 25 pieces of blueprint 301 are too few on their own. The same request succeeds once the
    // 5 common pieces of 391 are offered with it, and it uses up all five.
    EXPECT_EQ(me.ResultOf(CmdReqUnlockPiece{.id = 301}), Result::NotEnoughItems);
    const auto combined =
        me.Ask<CmdRspUnlockPiece>(CmdReqUnlockPiece{.id = 301, .comm_piece_id = 391, .comm_piece_num = 5});
    ASSERT_TRUE(combined->ship_plan_info);
    EXPECT_EQ(combined->ship_plan_info->start_ship_id, 101);
    EXPECT_EQ(combined->comm_piece_num, 0);
    // The seven stock plans and the one from the blueprint.
    EXPECT_EQ(me.Data().plan_info->planing_info.Count(), 8);
    // Now refused because the blueprint is unlocked, no longer for want of pieces as at the start.
    EXPECT_EQ(me.ResultOf(CmdReqUnlockPiece{.id = 301}), Result::NotAllowed);
}

TEST(SandboxSlots, TheStarterCoreIsInstalledAndFilled) {
    SandboxPlayer me;
    // The core cannot be installed before its building exists; the same request succeeds once
    // building 901 has been seeded.
    EXPECT_EQ(me.ResultOf(CmdReqActiveKernelCore{.build_id = kSlotBuilding, .kernel_core_id = 101}), Result::NotFound);
    me.Seed("building 30 901");
    const auto installed =
        me.Ask<CmdRspActiveKernelCore>(CmdReqActiveKernelCore{.build_id = kSlotBuilding, .kernel_core_id = 101});
    EXPECT_EQ(installed->build_core->build_cores.First()->build_id, kSlotBuilding);

    // Reads the list anew at each call, so later checks see the state after the latest request.
    const auto modules = [&] { return me.Data().db_user_core_models->user_core_models; };
    const List<int> all = modules().Map([](const auto& module) { return module->inst_id; });
    // A core is filled as a whole: one module with zeros in the other places is refused, and the
    // complete list is accepted.
    EXPECT_EQ(me.ResultOf(CmdReqEquipmentModel{.build_core_id = 101, .build_model_ids = {all[1], 0, 0}}),
              Result::NotAllowed);
    const auto filled =
        me.Ask<CmdRspEquipmentModel>(CmdReqEquipmentModel{.build_core_id = 101, .build_model_ids = all});
    EXPECT_EQ(filled->build_model_ids, all);
    EXPECT_EQ(modules()[0]->model_status, 1);
    // The first module is fitted in the core by now, and a fitted module cannot be taken apart.
    EXPECT_EQ(me.ResultOf(CmdReqDecomposeModel{.inst_id = all[0]}), Result::NotAllowed);
    // The upgrade fails for materials alone: after the two seeds below the same request is
    // accepted, although the module is still fitted.
    EXPECT_EQ(me.ResultOf(CmdReqUpdateModel{.inst_id = all[0]}), Result::NotEnoughItems);

    me.Seed("materials 1 100");
    me.Seed("materials 5 100");
    const auto upgrading = me.Ask<CmdRspUpdateModel>(CmdReqUpdateModel{.inst_id = all[0]});
    ASSERT_TRUE(upgrading->pro_info);
    me.Pass(upgrading->pro_info->totaltime + 1);
    // The model changes only when the upgrade's time has run out, and the client is told by a
    // notice of its own.
    EXPECT_EQ(modules()[0]->model_id, 12);
    EXPECT_TRUE(me.Received<CmdRspChangeMode>());
}

} // namespace
} // namespace zen::sandbox
