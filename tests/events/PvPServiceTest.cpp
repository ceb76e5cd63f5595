/*
 * Tests the service that keeps the running events of five kinds: PvP zone, world, alliance, war
 * and rank. Server lists replace what is stored, and the service then raises events, sends
 * follow-up requests and resets the player's own points when a different event runs. The tests
 * feed messages through Receive, then drain the raised events or sent requests with TakeEvents and
 * TakeSent, so each check covers what came since the last drain. The last tests read the same
 * state through the chest sale rules and play against the sandbox server.
 */
#include "events/model/PvPService.h"
#include "items/chests/SaleRules.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PvPServiceTest : public GameTest {
protected:
    static Ptr<PvPService> Events() { return PvPService::GetInstance(); }

    // Builds a war that begins at the login with a 600 second lead. Each inner list is one group
    // of servers fighting each other.
    static Ptr<FightEventInfo> War(int status, List<List<int>> groups, int id = 7) {
        const auto war =
            Share(FightEventInfo{.begin_time = kLoginTime, .pre_interval = 600, .status = status, .id = id});
        for (List<int>& group : groups) war->server_list.Add(Share(EventFightServer{.server_list = std::move(group)}));
        return war;
    }
    // The inst_id of 50 is what the award replies further down refer to, apart from the event's
    // own id.
    static Ptr<RankEventInfo> Rank(int id, int status, int type = 1) {
        return Share(RankEventInfo{.inst_id = 50, .id = id, .status = status, .type = type});
    }
    static Ptr<InstanceEventInfo> Zone(int id, int status, int flag = 0) {
        return Share(
            InstanceEventInfo{.id = id, .begin_time = kLoginTime, .pre_time = 300, .status = status, .flag = flag});
    }
};

TEST_F(PvPServiceTest, TheFullListIsAskedForAtLoginAndEachKindIsReplacedWhole) {
    LogIn();

    // Type 0 covers all kinds at once, and k = 1 is the player's home server. Of the two
    // instances, only the one with kPvPEventID becomes the zone; the other, with its flag set,
    // marks the suppression as ended.
    Receive(CmdRspGetEventList{.k = 1,
                               .instanece_event_info = {Zone(3, 2, 1), Zone(PvPService::kPvPEventID, 3)},
                               .world_event_list = {Share(WorldEventInfo{.main_id = 4})},
                               .type = 0,
                               .union_event_list = {Share(UnionEventInfo{.status = 2})},
                               .fight_event_info = {War(2, {{1, 2}})},
                               .rank_event_info = {Rank(9, 3)}});
    // Kinds are announced in a fixed order, each with its status change before its general change.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("PVP_EVENT_STATUS_CHANGE", "PVP_EVENT_CHANGE", "ON_WORLD_EVENT_STATUS_CHANGE",
                            "ON_WORLD_EVENT_CHANGE", "ON_UNION_EVENT_INFO_STATUS_CHANGE", "ON_UNION_EVENT_INFO_CHANGE",
                            "ON_FIGHT_EVENT_INFO_STATUS_CHANGE", "ON_FIGHT_EVENT_INFO_CHANGE",
                            "ON_RANK_EVENT_INFO_STATUS_CHANGE", "ON_RANK_EVENT_INFO_CHANGE"));
    EXPECT_EQ(Events()->PVPInstanceEventInfo()->id, PvPService::kPvPEventID); // the other instance is only listed
    EXPECT_EQ(Events()->InstanceEventList().Count(), 2);
    EXPECT_TRUE(Events()->isRepressEnd());
    EXPECT_TRUE(Events()->isPVPEventBeginFight());
    EXPECT_TRUE(Events()->IsEventBuffOpen());
    EXPECT_TRUE(Events()->IsRankEventOpen());
    EXPECT_FALSE(Events()->IsBossRankEventOpen());
    // The war at status 2 has the home server in its group but has not started, so the player will
    // be in the fight and is not in it yet.
    EXPECT_TRUE(Events()->IsSelfWillInFight());
    EXPECT_FALSE(Events()->IsSelfInFight());

    // A list of all kinds without world, war or rank drops those; the zone and the alliance event stay.
    Receive(CmdRspGetEventList{.k = 1, .type = 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_WORLD_EVENT_STATUS_CHANGE", "ON_WORLD_EVENT_CHANGE",
                                          "ON_FIGHT_EVENT_INFO_STATUS_CHANGE", "ON_FIGHT_EVENT_INFO_CHANGE",
                                          "ON_RANK_EVENT_INFO_STATUS_CHANGE", "ON_RANK_EVENT_INFO_CHANGE"));
    EXPECT_FALSE(Events()->WorldEInfo());
    EXPECT_TRUE(Events()->UnionEventInfo());
    EXPECT_TRUE(Events()->PVPInstanceEventInfo());

    // Another server's list only says whose it was: not even whether the home server's repression ended.
    Receive(CmdRspGetEventList{
        .k = 5, .instanece_event_info = {Zone(3, 2, 0)}, .type = 0, .rank_event_info = {Rank(9, 3)}});
    // The foreign list is remembered by its server number alone: its rank event is not stored, and
    // its instance without the flag does not undo the ended suppression.
    EXPECT_EQ(Events()->PVPEvent_K(), 5);
    EXPECT_TRUE(Events()->isRepressEnd());
    EXPECT_FALSE(Events()->RankEventInfo());
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Events()->GetHowManyTimeToBeginFight(0), -1);
}

TEST_F(PvPServiceTest, AStatusChangeIsToldOnlyWhenTheStatusDiffers) {
    LogIn();
    // Describes the fight shared by servers 1 and 2, which is open on server 1.
    const auto shared = [](int status) {
        return Share(InstanceFightEventInfo{.status = status, .open_k = 1, .k_list = {1, 2}});
    };
    Receive(CmdRspGetEventInfo{.instance_fight_event_list = shared(2)});
    // Drains the events of the first reply, so that the next check sees what a repeated status
    // causes.
    TakeEvents();
    // The zone's status stays at 2, so its status event is missing while its general change is
    // still raised. That comparison applies to the zone: the alliance kind is announced in full
    // although neither reply carries an alliance event.
    Receive(CmdRspGetEventInfo{.rank_event_info = Rank(9, 3), .instance_fight_event_list = shared(2)});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("PVP_EVENT_CHANGE", "ON_UNION_EVENT_INFO_STATUS_CHANGE", "ON_UNION_EVENT_INFO_CHANGE",
                            "ON_RANK_EVENT_INFO_STATUS_CHANGE", "ON_RANK_EVENT_INFO_CHANGE"));
    Receive(CmdRspGetEventInfo{.instance_fight_event_list = shared(3)});
    EXPECT_THAT(TakeEvents(), ElementsAre("PVP_EVENT_STATUS_CHANGE", "PVP_EVENT_CHANGE",
                                          "ON_UNION_EVENT_INFO_STATUS_CHANGE", "ON_UNION_EVENT_INFO_CHANGE",
                                          "ON_RANK_EVENT_INFO_STATUS_CHANGE", "ON_RANK_EVENT_INFO_CHANGE"));
    EXPECT_FALSE(Events()->RankEventInfo()); // a single-event reply covers every kind
    EXPECT_TRUE(Events()->isServerPvPOpen());
    // The target is the open_k server alone. Server 2 is in k_list and still does not count.
    EXPECT_TRUE(Events()->IsInTargetServerPVPK(1));
    EXPECT_FALSE(Events()->IsInTargetServerPVPK(2));
    EXPECT_TRUE(Events()->CanSpyPVPBuilding());
}

TEST_F(PvPServiceTest, TheWarAsksForCapturesOncePerRunAndPerServerWhenItGathers) {
    LogIn();
    // Drops the requests sent by the login, which would otherwise show up in the exact list below.
    TakeSent();
    // The home server 1 stands in the second group, so its opponents are 2 and 6, with 2 as the
    // base. Server 3 fights in another group and is no enemy.
    Receive(CmdRspGetEventList{.k = 1, .type = 4, .fight_event_info = {War(3, {{3, 4}, {2, 1, 6}})}});
    EXPECT_TRUE(Events()->IsSelfInFight());
    EXPECT_EQ(Events()->GetEnemyBaseK(), 2);
    EXPECT_TRUE(Events()->IsEnemyServer(6));
    EXPECT_FALSE(Events()->IsEnemyServer(3));
    EXPECT_FALSE(Events()->IsEnemyServer(1));
    // The argument is a lead in minutes: 600 seconds until the fight less 5 x 60 leaves 300.
    EXPECT_EQ(Events()->GetHowManyTimeToBeginCountryBattle(5), 600 - 300);
    ASSERT_TRUE(LastSent<CmdReqGetCaptureInfo>());
    EXPECT_EQ(LastSent<CmdReqGetCaptureInfo>()->k, 2);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetCaptureInfo));

    Receive(CmdRspGetEventList{.k = 1, .type = 4, .fight_event_info = {War(3, {{2, 1, 6}})}});
    EXPECT_THAT(TakeSent(), IsEmpty()); // the enemy was asked about already
    // Moving from status 3 to 4 asks again, this time with three requests, as many as the group
    // has servers.
    Receive(CmdRspGetEventList{.k = 1, .type = 4, .fight_event_info = {War(4, {{2, 1, 6}})}});
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetCaptureInfo, CmdID::ReqGetCaptureInfo, CmdID::ReqGetCaptureInfo));

    // Without any capture results the standing is -1, which callers must tell apart from a real
    // one.
    EXPECT_EQ(Events()->FightEventStatus(), -1);
    Receive(CmdRspGetCaputreSys{.k = 1, .capture_sys_info = {Share(CaptureSysInfo{.col_num = 4})}});
    Receive(CmdRspGetCaputreSys{.k = 2, .capture_sys_info = {Share(CaptureSysInfo{.col_num = 3})}});
    // The home server leads with 4 against 3, which gives 1, even though server 6 has not answered
    // yet. Its 5 then beats the home server and turns the standing to 2.
    EXPECT_EQ(Events()->FightEventStatus(), 1);
    Receive(CmdRspGetCaputreSys{.k = 6, .capture_sys_info = {Share(CaptureSysInfo{.col_num = 5})}});
    EXPECT_EQ(Events()->FightEventStatus(), 2);

    // With no other server in the group there is no enemy, reported as 0.
    Receive(CmdRspGetEventList{.k = 1, .type = 4, .fight_event_info = {War(3, {{1}})}});
    EXPECT_EQ(Events()->GetEnemyBaseK(), 0);
}

TEST_F(PvPServiceTest, ClaimsAndNoticesPatchThePlayersOwnNumbers) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // The ids 7 and 9 tie the player's points to particular events; a live event with a different
    // id makes them stale.
    player->home_user_data->game_event_info =
        Share(DBGameEventInfo{.fight_event_info = Share(GameFightEventInfo{.id = 7, .point = 90}),
                              .rank_event_info = Share(GameRankEventInfo{.id = 9, .point = 40, .gift_list = {1}})});
    LogIn(player);
    const Ptr<DBGameEventInfo> own = Login()->Home()->game_event_info;

    // Type 1 addresses the rank record. The reply holds the full list of claimed tiers, and the
    // event's data is the one that is new: {1} becomes {1, 2}, so 2 is reported.
    Receive(CmdRspGetFightAward{.inst_id = 50, .gift_list = {1, 2}, .type = 1});
    EXPECT_THAT(own->rank_event_info->gift_list, ElementsAre(1, 2));
    EXPECT_EQ(LastEvent(PvPService::ON_GET_RANK_AWARD).Data().As<int>(), 2);
    // Repeating the same list adds no tier, so the data is 0 and a listener has no reward to show.
    Receive(CmdRspGetFightAward{.inst_id = 50, .gift_list = {1, 2}, .type = 1});
    EXPECT_EQ(LastEvent(PvPService::ON_GET_RANK_AWARD).Data().As<int>(), 0);
    // Type 0 addresses the war record instead, whose list was empty, so tier 3 is the new one.
    Receive(CmdRspGetFightAward{.gift_list = {3}, .type = 0});
    EXPECT_THAT(own->fight_event_info->gift_list, ElementsAre(3));
    EXPECT_EQ(LastEvent(PvPService::ON_GET_FIGHT_AWARD).Data().As<int>(), 3);

    // The notice carries no gift list. Copying the whole record would wipe the claimed tiers,
    // hence the check that they survive.
    Receive(CmdNoticeFightEvent{.game_rank_event_info = Share(GameRankEventInfo{.id = 9, .point = 77}), .type = 1});
    EXPECT_EQ(own->rank_event_info->point, 77u);
    EXPECT_THAT(own->rank_event_info->gift_list, ElementsAre(1, 2)); // only the points are taken
    TakeEvents();

    // A live record of another event resets the player's own.
    Receive(CmdRspGetEventList{.k = 1, .type = 5, .rank_event_info = {Rank(10, 3)}});
    EXPECT_EQ(own->rank_event_info->id, 0);
    EXPECT_EQ(own->rank_event_info->point, 0u);
    EXPECT_THAT(own->rank_event_info->gift_list, IsEmpty());
    // The war works the same way: the live id 8 differs from the player's 7, so the 90 points are
    // gone.
    Receive(CmdRspGetEventList{.k = 1, .type = 4, .fight_event_info = {War(3, {{1, 2}}, 8)}});
    EXPECT_EQ(own->fight_event_info->point, 0u);
}

TEST_F(PvPServiceTest, AvoidingWarAndDropEvents) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->union_data = Share(DBUnionData{.avoid_war_info = Share(AvoidWarInfo{.event_id = 3})});
    // The drop event's window spans ten seconds either side of the login, so it is open now. Being
    // of type 1, it leaves the check for type 2 closed.
    player->home_user_data->db_drop_event =
        Share(DBDropEvent{.game_drop_event = {Share(
                              GameDropEvent{.type = 1, .begin_time = kLoginTime - 10, .end_time = kLoginTime + 10})}});
    LogIn(player);
    EXPECT_TRUE(Events()->isConfEventType_1_Open());
    EXPECT_FALSE(Events()->isConfEventType_2_Open());

    Receive(MakeEnvelope(CmdID::RspAvoidWar)); // no body: nothing happened
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The end time is an absolute time and is stored as it comes, not added to the current one.
    Receive(CmdRspAvoidWar{.end_time = static_cast<int>(kLoginTime + 500)});
    EXPECT_EQ(Login()->LoginInfo()->union_data->avoid_war_info->avoid_war_end_time, kLoginTime + 500);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_AVOIDWAR_SUCCESS"));

    // An empty reply replaces the stored drop events, which closes the running one before its
    // end_time.
    Receive(CmdRspDropEvent{});
    EXPECT_FALSE(Events()->isConfEventType_1_Open());
}

TEST_F(PvPServiceTest, AnotherAccountStartsAfresh) {
    LogIn();
    Receive(CmdRspGetEventList{.k = 1, .type = 5, .rank_event_info = {Rank(9, 3)}});
    ASSERT_TRUE(Events()->RankEventInfo());
    const Ptr<CmdRspLogin> other = NewPlayer();
    // A different uin is what makes this another account; the rest is an ordinary new player.
    other->home_user_data->base_info->uin = kPlayerId + 1;
    // Drained so that the list request found below belongs to the second login.
    TakeSent();
    // The login reply is fed in directly, so the service has to clear its state and ask for the
    // full list by itself.
    Receive(MakeEnvelope(other));
    EXPECT_FALSE(Events()->RankEventInfo());
    ASSERT_TRUE(LastSent<CmdReqGetEventList>());
    EXPECT_EQ(LastSent<CmdReqGetEventList>()->type, 0);
}

TEST_F(PvPServiceTest, ARewardWaitsWhileAReachedTierIsUnclaimed) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // With 600 points, the tiers at 100 and 500 are reached and the one at 2000 is not. Tier 1 is
    // already claimed, which leaves tier 2 waiting.
    player->home_user_data->game_event_info =
        Share(DBGameEventInfo{.rank_event_info = Share(GameRankEventInfo{.id = 9, .point = 600, .gift_list = {1}})});
    LogIn(player);
    const Ptr<RankEventInfo> rank = Rank(9, 3);
    rank->gift_id = 1; // tiers at 100, 500 and 2000 points
    Receive(CmdRspGetEventList{.k = 1, .type = 5, .rank_event_info = {rank}});
    EXPECT_TRUE(Events()->IsRankEventCanGetAward());
    // Once tier 2 is claimed too, the third tier alone remains, and it is out of reach.
    Login()->Home()->game_event_info->rank_event_info->gift_list.Add(2);
    EXPECT_FALSE(Events()->IsRankEventCanGetAward());
    rank->gift_id = 404;
    EXPECT_FALSE(Events()->IsRankEventCanGetAward());
    // The running event has type 1, so it never counts as a boss rank event, whatever the points
    // are.
    EXPECT_FALSE(Events()->IsBossRankEventCanGetAward());
}

TEST_F(PvPServiceTest, ChestSaleConditionsReadTheEvents) {
    using C = SaleRules::Condition;
    LogIn();
    Receive(
        CmdRspGetEventList{.k = 1, .type = 0, .fight_event_info = {War(3, {{1, 2}})}, .rank_event_info = {Rank(9, 3)}});
    // An event id of 0 accepts whichever rank event is running, while 9 has to match and 8 does
    // not. For the war at status 3, a second value of 6 holds just as 3 does, so it is not
    // compared as a plain status.
    for (const auto& [condition, first, second, holds] : std::vector<std::tuple<C, int, int, bool>>{
             {C::RankEvent, 0, 0, true},
             {C::RankEvent, 9, 0, true},
             {C::RankEvent, 8, 0, false},
             {C::WorldEvent, 0, 0, false},
             {C::AllianceEvent, 0, 0, false},
             {C::PvPEvent, 0, 0, false},
             {C::FightEventStatus, 7, 6, true},
             {C::FightEventStatus, 7, 3, true},
             {C::FightEventStatus, 7, 4, false},
             {C::FightEventStatus, 8, 6, false},
             {C::FightEventPhase, 0, -1, true}, // no capture results yet
             {C::FightEventPhase, 0, 1, false},
         }) {
        // The condition is cast to a number so that a failure message can name the row of the
        // table that broke.
        EXPECT_EQ(SaleRules::Holds(condition, first, second), holds)
            << static_cast<int>(condition) << " " << first << " " << second;
    }
}

TEST(SandboxEvents, ListsTheRunningEventsAndDrawsForPoints) {
    SandboxPlayer me({"events"});
    // The sandbox answers like a server, and its event lists depend on the server asked for: 1 has
    // a running rank event and 2 has none.
    const Ptr<CmdRspGetEventList> list = me.Ask<CmdRspGetEventList>(CmdReqGetEventList{.k = 1, .type = 0});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rank_event_info.Count(), 1);
    EXPECT_EQ(list->union_event_list.Count(), 1);
    EXPECT_TRUE(me.Ask<CmdRspGetEventList>(CmdReqGetEventList{.k = 2, .type = 0})->rank_event_info.Empty());

    // Copied before the draw, because the balance is changed by it and the comparison below needs
    // the old value.
    const int points = me.Data().db_reach_mark->reach_mark_record.First()->accumulate;
    const Ptr<CmdRspReachMarkTakePrize> draw =
        me.Ask<CmdRspReachMarkTakePrize>(CmdReqReachMarkTakePrize{.event_id = 1});
    ASSERT_TRUE(draw);
    // The seed has four draws taken: this fifth reaches the first explore grade, whose reward comes with the find.
    EXPECT_EQ(draw->award_info.Count(), 2);
    EXPECT_LT(draw->accumulate, points);
    // Besides the reply, the draw also delivers the updated record, whose count has gone from four
    // to five.
    EXPECT_EQ(me.Received<CmdReachMarkRecord>()->take_prize_times, 5);
    me.Ask<CmdRspReachMarkTakePrize>(CmdReqReachMarkTakePrize{.event_id = 1});
    // After the two draws above the remaining points no longer cover the price, so this one is
    // refused.
    EXPECT_EQ(me.ResultOf(CmdReqReachMarkTakePrize{.event_id = 1}), sandbox::Result::NotEnoughResources);
}

} // namespace
} // namespace zen
