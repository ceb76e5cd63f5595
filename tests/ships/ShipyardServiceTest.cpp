/*
 * Checks what the shipyard and repair services send, and how replies change the player's state and
 * raise events. A test makes a request, reads the sent command, feeds a reply through Receive() or
 * an error through Refuse(), then compares the state and the exact order of events. TakeEvents()
 * empties the recorded list, so each comparison covers only what happened since the last one. Both
 * services write to the player's shared data, so results are read from Login() and the army record
 * as well as from the services.
 */
#include "ships/model/ShipyardService.h"
#include "rules/model/ProgressService.h"
#include "ships/ShipsTest.h"
#include "ships/model/RepairShipSerivce.h"
#include "station/model/AdvancedBuildingVO.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShipyardServiceTest : public ShipsTest {
protected:
    static constexpr int kShipyard = 1014;

    static Ptr<ShipyardService> Yards() { return ShipyardService::GetInstance(); }
    static Ptr<RepairShipSerivce> Repairs() { return RepairShipSerivce::GetInstance(); }

    // A training state for the one yard used here. The fixed yard id matters: replies are stored
    // under it, so a second Queue() replaces the first instead of standing beside it.
    static Ptr<TrainingInfo> Queue(List<int> ships) {
        return Share(TrainingInfo{.ship_yard_id = kShipyard, .training_list = std::move(ships), .left_time = 120});
    }
};

TEST_F(ShipyardServiceTest, ATrainingReplyIsWhollyAppliedBeforeItIsAnnounced) {
    Yards()->ReqTraining(2, 100, 200, 0, 0, 60, kShipyard, 1, false);
    const auto sent = LastSent<CmdReqTraining>();
    EXPECT_EQ(sent->army_desc->soldier_type, 2);
    EXPECT_EQ(sent->mineral, 200);
    EXPECT_EQ(sent->flag, 0);

    // Checks the state from inside the event, where a listener would see a half-applied reply. It
    // stays registered for the two later replies, so these must also leave cash at 40 and minerals
    // at 700. Three replies of 40 that still read 40 show that the field is the new balance and
    // not a difference.
    Yards()->AddEventListener(ShipyardService::ON_TRAININGINFO_CHANGE, [] {
        EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 40);
        EXPECT_EQ(Login()->GetResource(ResourceEnum::Mineral), 700);
        EXPECT_TRUE(ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss));
    });
    Receive(CmdRspTraining{
        .cash = 40,
        .progress_info = Job(5, ProgressType::TraningProgrss, std::to_string(kShipyard), 60),
        .source_change_info = Share(SourceChangeInfo{.mineral = 700}),
        .training_info = Queue({2}),
    });
    // The progress event comes first, so by the time the training events are raised the job can
    // already be looked up.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_UPDATE", "ON_TRAININGINFO_CHANGE", "ON_TRAINING_SUCCESS"));
    EXPECT_THAT(Yards()->GetTrainingInfoByShipyardInst(kShipyard)->training_list, ElementsAre(2));

    // With notice_flag set, the queue is updated and the change announced, but no success is
    // reported. The longer queue replaces the old one, which keeps the list at one entry.
    Receive(CmdRspTraining{.cash = 40, .training_info = Queue({2, 3}), .notice_flag = 1});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TRAININGINFO_CHANGE"));
    EXPECT_EQ(Yards()->TrainingInfoList().Count(), 1);
    EXPECT_THAT(Yards()->GetTrainingInfoByShipyardInst(kShipyard)->training_list, ElementsAre(2, 3));

    // A reply without training_info must leave the stored queue alone instead of clearing it. Both
    // events are raised all the same.
    Receive(CmdRspTraining{.cash = 40});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TRAININGINFO_CHANGE", "ON_TRAINING_SUCCESS"));
    EXPECT_EQ(Yards()->TrainingInfoList().Count(), 1);
}

TEST_F(ShipyardServiceTest, CancellingAndRefusals) {
    Yards()->ReqCancelTraining(3, 1, kShipyard);
    EXPECT_EQ(LastSent<CmdReqCancelTraining>()->index, 1);
    Receive(CmdRspCancelTraining{.cash = 50, .training_info = Queue({2})});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TRAININGINFO_CHANGE", "ON_CANCEL_TRAINING_SUCCESS"));

    // The error code travels as the event's data, so listeners can tell refusals apart.
    // LastEvent() does not remove the event, which is why TakeEvents() still finds it two lines
    // on.
    Refuse(CmdID::RspTraining, 7);
    EXPECT_EQ(LastEvent(ShipyardService::ON_TRAINING_FAIL).Data().As<int>(), 7);
    Refuse(CmdID::RspCancelTraining, 7);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TRAINING_FAIL", "ON_CANCEL_TRAINING_FAIL"));
    {
        // Code 0 is no usable refusal: it is logged as an error naming the reply and raises no
        // event. The braces limit the expected error to this one call.
        const ExpectError empty("RspTraining");
        Refuse(CmdID::RspTraining, 0);
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The balance is still that of the cancel reply, so none of the refusals wrote to it.
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 50);

    Yards()->ReqTrainingInfo(kShipyard);
    EXPECT_EQ(LastSent<CmdReqTrainingInfo>()->ship_yard_id, kShipyard);
    // An unknown yard gives an empty training state, not null, and asking for it must not add an
    // entry to the list.
    EXPECT_THAT(Yards()->GetTrainingInfoByShipyardInst(99)->training_list, IsEmpty());
    EXPECT_EQ(Yards()->TrainingInfoList().Count(), 1);
}

TEST_F(ShipyardServiceTest, ShipyardsSortByLevelThenInstance) {
    const auto yard = [](int pos, int row) { return New<AdvancedBuildingVO>(Building(pos, row)); };
    // The row decides first, with 402 before 403. With equal rows the place breaks the tie, so 34
    // comes after 24. A yard compared with itself must give 0, or a sort using this function could
    // misbehave.
    EXPECT_EQ(ShipyardService::SortShipyard(yard(14, 402), yard(24, 403)), -1);
    EXPECT_EQ(ShipyardService::SortShipyard(yard(34, 403), yard(24, 403)), 1);
    const auto same = yard(14, 402);
    EXPECT_EQ(ShipyardService::SortShipyard(same, same), 0);
}

TEST_F(ShipyardServiceTest, ARepairRunsFromItsReplyToTheServersEnd) {
    // A reference to the player's own army record. The replies below update this same object, so
    // the checks can read the results through it.
    DBArmyDesc& army = *Home().army_info;
    army.army.Add(Share(ArmyDesc{.soldier_type = 2, .soldier_num = 5, .total_hp = 1000, .full_soldier = 3}));
    Repairs()->ReqRepairShip(0, 0);
    EXPECT_EQ(LastSent<CmdReqRepair>()->army_inst, 0);

    Receive(CmdRspRepair{
        .progress_info = Job(6, ProgressType::RepairProgrss, "", 100),
        .army_repair_info = Share(ArmyRepairInfo{.repair_army_inst = 30, .repair_army = {army.army.First()}}),
    });
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_UPDATE", "RSP_REPAIR_SHIP"));
    EXPECT_TRUE(Repairs()->haveShipUnderRepair());
    // Only the fleet named by repair_army_inst counts as under repair, so 31 is not, even while a
    // repair is running.
    EXPECT_TRUE(Repairs()->thisFleetIsUnderRepair(30));
    EXPECT_FALSE(Repairs()->thisFleetIsUnderRepair(31));
    // One second beyond the job's 100. The fleet stops counting as under repair by the clock
    // alone, before the server's message with the cleared repair info arrives.
    Pass(101);
    EXPECT_FALSE(Repairs()->thisFleetIsUnderRepair(30));
    // Drops whatever was raised while the time passed, so the next comparison sees the server's
    // message alone.
    TakeEvents();

    Receive(CmdChangeArmyRepairInfo{.army_repair_info = Share(ArmyRepairInfo{})});
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_RECYCLE_HOSPITAL"));
    EXPECT_TRUE(army.army_repair_info->repair_army.Empty());

    // A refused repair is silent, and the repair info has to survive it: overwriting it from a
    // reply without content would leave null for later readers.
    Refuse(CmdID::RspRepair, 2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(army.army_repair_info);
}

TEST_F(ShipyardServiceTest, RecoveredShipsJoinTheirStacksInTheDock) {
    DBArmyDesc& army = *Home().army_info;
    army.army.Add(Share(ArmyDesc{.soldier_type = 2, .soldier_num = 5, .total_hp = 1000, .full_soldier = 3}));
    Repairs()->reqRecycle();
    EXPECT_TRUE(LastSent<CmdReqRecycle>());
    Receive(CmdRspRecycle{
        .army_repair_info =
            Share(ArmyRepairInfo{.repair_army =
                                     {
                                         Share(ArmyDesc{.soldier_type = 2, .soldier_num = 2, .total_hp = 400}),
                                         Share(ArmyDesc{.soldier_type = 3, .soldier_num = 1, .total_hp = 90}),
                                     }}),
        .army_hospital_info = Share(ArmyHospital{.leader_ship = 0}),
    });
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_RECYCLE_HOSPITAL"));
    // Recovered ships are merged by soldier_type. Type 2 finds its stack, giving 5 + 2 = 7 ships
    // and 1000 + 400 = 1400 hit points with full_soldier still 3. Type 3 has no stack and is
    // appended as a new one.
    ASSERT_EQ(army.army.Count(), 2);
    EXPECT_EQ(army.army[0]->soldier_num, 7);
    EXPECT_EQ(army.army[0]->full_soldier, 3);
    EXPECT_EQ(army.army[0]->total_hp, 1400u);
    EXPECT_EQ(army.army[1]->soldier_type, 3);

    // The server may also send the hospital state unasked. It takes the place of the one from the
    // reply and raises the same event, so a view needs a single listener for both.
    Receive(CmdNoticeHospital{.army_hospital_info = Share(ArmyHospital{.leader_ship = 12})});
    EXPECT_EQ(army.army_hospital->leader_ship, 12);
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_RECYCLE_HOSPITAL"));
}

} // namespace
} // namespace zen
