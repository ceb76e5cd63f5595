/*
 * Checks building cores, the modules in their slots and the materials spent on them, from a single
 * core's status up to the bonuses that installed modules give. Own and OwnCore write records
 * straight into Home(), and the service and the configuration rows read them at each call, so a
 * test can edit a record in place and simply ask again. Two kinds of id must be kept apart: a
 * module's model_id names its configuration row, while a core's build_model_ids holds the instance
 * ids of modules in slot order, with 0 for an empty slot. Other tests send replies through Receive
 * and compare the events in order.
 */
#include "heroes/model/HeroVO.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Func { kOutput = 1, kModuleDefence = 43 };

class SlotBuildingTest : public StationTest {
protected:
    static constexpr int kSlotBuilding = 901;

    static Ptr<SlotBuildingService> Slots() { return SlotBuildingService::GetInstance(); }
    static Ptr<BuildingCoreVO> Core(int id) { return BuildingCoreProxy::GetInstance()->GetDataVOByID(id); }

    // Takes the instance id first and the row second. Status 0 is a module that is not installed;
    // the tests use 1 and 3 for installed ones.
    static Ptr<DBCoreModel> Own(int inst, int row, int status = 0, int core = 0) {
        return Home().db_user_core_models->user_core_models.Add(
            Share(DBCoreModel{.model_id = row, .inst_id = inst, .model_status = status, .core_id = core}));
    }
    // The type follows from the row: 101 and 102 are type 1, 201 is type 2. The cool-down is a
    // moment on the Now() clock, not a duration.
    static Ptr<DBBuildCore> OwnCore(int row, int building, List<int> modules, uint32_t coolDown = 0) {
        return Home().db_new_build_core->build_cores.Add(Share(DBBuildCore{.build_core_id = row,
                                                                           .build_id = building,
                                                                           .build_model_ids = modules,
                                                                           .cool_down_time = coolDown,
                                                                           .type = row / 100}));
    }
};

TEST_F(SlotBuildingTest, CoreRowsKnowTheirSlots) {
    const auto harvest = Core(101);
    EXPECT_THAT(harvest->SlotTypeList, ElementsAre(1, 2, 3));
    // Counts the slots by type over six types, so slots of types 1, 2 and 3 give 1, 1, 1 and then
    // zeros.
    EXPECT_THAT(harvest->SlotNumTypeList, ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(harvest->BSlotVOList().Count(), 3);
    EXPECT_EQ(harvest->NextCoreVO()->ID, 102);
    // The last level has no next row and gives null.
    EXPECT_FALSE(Core(103)->NextCoreVO());
    // Colour channels run from 0 to 1, so a table value of 80 becomes 80 / 255.
    EXPECT_EQ(harvest->TypeLightColor().r, 80 / 255.0f);
    EXPECT_EQ(harvest->InactiveIconStr(), "icon/slotbuilding/101B");
    const auto place = BuildingCorePosProxy::GetInstance()->GetDataVOByID(kSlotBuilding);
    EXPECT_THAT(place->CanUseType, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(place->TypeTextPosList.Count(), 6);
}

TEST_F(SlotBuildingTest, ACoreIsActiveOnlyWithEverySlotFilled) {
    EXPECT_EQ(Core(101)->BuildingCoreStatu(), 0);
    // The player owns row 102 while the status is asked of row 101: the match goes by type, not by
    // row. The status climbs from 0 for not owned, over 1 for owned and 2 for installed with a
    // gap, to 3 for installed and full.
    const auto core = OwnCore(102, 0, {12, 0, 15});
    EXPECT_EQ(Core(101)->BuildingCoreStatu(), 1);
    core->build_id = kSlotBuilding;
    EXPECT_EQ(Core(101)->BuildingCoreStatu(), 2);
    EXPECT_FALSE(AdvancedBuildingCoreVO(core).IsActive());
    core->build_model_ids = {12, 14, 15};
    EXPECT_EQ(Core(101)->BuildingCoreStatu(), 3);
    EXPECT_TRUE(AdvancedBuildingCoreVO(core).IsActive());
    // No entry is 0, but two modules do not fill three slots. The length of the list counts as
    // well.
    core->build_model_ids = {12, 14};
    EXPECT_FALSE(AdvancedBuildingCoreVO(core).IsActive());
    // Made from a configuration row alone, with no owned record behind it, so it cannot be active.
    EXPECT_FALSE(AdvancedBuildingCoreVO(Core(201)).IsActive());
}

TEST_F(SlotBuildingTest, SkillsNeedAFullInstalledCoreAndTheirCoolDown) {
    // The cool-down is already over at Now(), so the empty second slot is what blocks the skill in
    // both checks.
    OwnCore(201, kSlotBuilding, {5, 0, 7, 8}, Now());
    EXPECT_FALSE(Slots()->HaveCoreSkillAndCanUseByCoreType(2));
    EXPECT_FALSE(Slots()->HaveCoreSkillAndCanUseByCoreTypeWithOutCD(2));
    Home().db_new_build_core->build_cores.First()->build_model_ids = {5, 6, 7, 8};
    EXPECT_TRUE(Slots()->HaveCoreSkillAndCanUseByCoreType(2));
    // One past the present is enough to block the skill, while the variant without the cool-down
    // still allows it.
    Home().db_new_build_core->build_cores.First()->cool_down_time = Now() + 1;
    EXPECT_FALSE(Slots()->HaveCoreSkillAndCanUseByCoreType(2));
    EXPECT_TRUE(Slots()->HaveCoreSkillAndCanUseByCoreTypeWithOutCD(2));
    {
        // The two methods treat type 0 differently: this one reports an error and returns false,
        // the other throws. The inner block ends the expected error before the second call.
        const ExpectError none("缺少对应核心类型");
        EXPECT_FALSE(Slots()->HaveCoreSkillAndCanUseByCoreType(0));
    }
    EXPECT_THROW(Slots()->HaveCoreSkillAndCanUseByCoreTypeWithOutCD(0), Error);

    // With func_id 15 a past end time means that the buff is over. With func_id 0 the same past
    // end time is not held against it, and the buff counts.
    Home().db_new_build_core->core_buff_list = {Share(CoreBuff{.buff_id = 1101, .func_id = 15, .end_time = Now() - 5})};
    EXPECT_FALSE(Slots()->HaveCoreBuffByCoreType(2));
    Home().db_new_build_core->core_buff_list.First()->func_id = 0;
    EXPECT_TRUE(Slots()->HaveCoreBuffByCoreType(2));
    EXPECT_FALSE(Slots()->HaveCoreBuffByCoreType(1));
}

TEST_F(SlotBuildingTest, RepliesChangeCoresAndModules) {
    OwnCore(101, kSlotBuilding, {0, 0, 0});
    // The request carries the whole slot list, not just the slot that changed.
    Slots()->ReqInstallModel(101, {0, 21, 0});
    EXPECT_THAT(LastSent<CmdReqEquipmentModel>()->build_model_ids, ElementsAre(0, 21, 0));
    Receive(CmdRspEquipmentModel{.build_core_id = 101, .build_model_ids = {0, 21, 0}, .build_id = kSlotBuilding});
    // This reply names building 77 and no modules. It raises the event all the same but leaves the
    // module list of the core as it was.
    Receive(CmdRspEquipmentModel{.build_core_id = 101, .build_id = 77});
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_CORE_CHANGE", "RSP_CORE_CHANGE"));
    EXPECT_THAT(Slots()->GetDBBuildCoreByCoreType(1)->build_model_ids, ElementsAre(0, 21, 0));

    Own(21, 31, 1, 101);
    Own(22, 11);
    // Three cases in one reply: 21 moves from row 31 to 32 and counts as upgraded, 22 stays the
    // same, and 23 is new and gets added. The module notice is raised once for all of them.
    Receive(CmdRspChangeMode{.core_model = {Share(DBCoreModel{.model_id = 32, .inst_id = 21, .model_status = 1}),
                                            Share(DBCoreModel{.model_id = 11, .inst_id = 22}),
                                            Share(DBCoreModel{.model_id = 41, .inst_id = 23})}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UPGRADE_COMPELTE", "ON_NOTICE_MODULE_Change"));
    EXPECT_EQ(Slots()->GetModuleVOByInstID(21)->Level, 2);
    EXPECT_EQ(Slots()->GetAllAdvancedModuleVOList().Count(), 3);
    // The list 0, 21, 0 yields a single module, since empty slots are skipped.
    EXPECT_EQ(Slots()->GetAdvancedModuleVOListByDBBuildCore(Slots()->GetDBBuildCoreByCoreType(1)).Count(), 1);

    Receive(CmdRspDecomposeModel{.model_material = New<DBModelMaterial>(), .model_inst_id = 22});
    // Instance 99 is not owned, so no module changes and that event is left out, while the
    // materials are still updated and the success is told.
    Receive(CmdRspDecomposeModel{.model_material = New<DBModelMaterial>(), .model_inst_id = 99});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_NOTICE_MATIRALS_CHANGE", "ON_NOTICE_MODULE_Change",
                                          "ON_DISMANTLE_SUCCESS", "ON_NOTICE_MATIRALS_CHANGE", "ON_DISMANTLE_SUCCESS"));
    // The reply replaces the whole core state, so an empty one leaves the player without cores.
    Receive(CmdRspActiveKernelCore{.build_core = New<DBNewBuildCore>()});
    EXPECT_THAT(Slots()->GetOwnAdvancedBuildingCoreVOList(), IsEmpty());
}

TEST_F(SlotBuildingTest, AnUpgradeTellsWhetherItRunsOrIsDone) {
    Own(21, 31);
    const auto job = Job(8, ProgressType::ModelProgress, "21", 600);
    // A reply with a job means that the upgrade is running: the row is still 31 and no completion
    // is raised.
    Receive(CmdRspUpdateModel{.core_model = Share(DBCoreModel{.model_id = 31, .inst_id = 21}),
                              .pro_info = job,
                              .model_material = New<DBModelMaterial>(),
                              .cash = 5});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_NOTICE_MATIRALS_CHANGE", "ON_PROGRESS_UPDATE", "ON_UPGRADE_SUCCESS",
                                          "ON_SHOW_UPGRADE_SUCCESS"));
    EXPECT_EQ(Slots()->ModelProgressInfo()->progress_inst, 8);
    // Without a job the upgrade is already done. The completion event carries the new row, 32, as
    // its data.
    Receive(CmdRspUpdateModel{.core_model = Share(DBCoreModel{.model_id = 32, .inst_id = 21}),
                              .model_material = New<DBModelMaterial>(),
                              .cash = 5});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_NOTICE_MATIRALS_CHANGE", "ON_UPGRADE_SUCCESS", "ON_UPGRADE_COMPELTE"));
    EXPECT_EQ(LastEvent(SlotBuildingService::OnUpgradeCompelte).Data().As<int>(), 32);
    Refuse(CmdID::RspUpdateModel, 9);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UPGRADE_FAIL"));
}

TEST_F(SlotBuildingTest, TheGainOfMaterialsIsToldOnce) {
    const auto before = Share(
        DBModelMaterial{.model_materials = {Share(ModelMaterial{.id = 3, .count = 5})}, .decompose_black_coin = 10});
    const auto after = Share(DBModelMaterial{
        .model_materials = {Share(ModelMaterial{.id = 3, .count = 5}), Share(ModelMaterial{.id = 2, .count = 2})},
        .decompose_black_coin = 12});
    // Only differences are told: 12 - 10 gives 2 coins, material 3 stays at 5 and is left out, and
    // material 2 counts from zero because it was not there before.
    EXPECT_EQ(SlotBuildingService::MaterialGainText(before, after),
              "You received: Black Coins ×2,Refined Alloy Mesh ×2");
    // Without a gain the text is empty, not a heading with nothing after it.
    EXPECT_EQ(SlotBuildingService::MaterialGainText(after, after), "");
    // With null as the state before, everything held counts as gained.
    EXPECT_EQ(SlotBuildingService::MaterialGainText(nullptr, before),
              "You received: Black Coins ×10,Exotic Crystal Matrix ×5");
}

TEST_F(SlotBuildingTest, TheChooserOffersOneModuleOfAClassToACore) {
    const auto core = OwnCore(101, kSlotBuilding, {21, 0, 0});
    Own(21, 11, 1, 101); // class 1, in the core
    Own(22, 21);         // class 2, free, type 1
    Own(23, 12);         // class 1, free
    Own(24, 13, 3, 201); // class 1, in another core
    const auto session = SlotBuildingSession::GetInstance();
    // The chooser reads the core and the selection from this shared session, so the core has to be
    // set before the first question.
    session->CurrentDBBuildCore = core;
    const auto offered = [&] {
        return Slots()->GetOwnCanUseAdvancedModuleVOListByType(1).Map(
            [](const Ptr<AdvancedModuleVO>& module) { return module->coreModel->inst_id; });
    };
    // 21 sits in the core and blocks its class, which rules out 23, and 24 belongs to another
    // core. Only 22 remains.
    EXPECT_THAT(offered(), ElementsAre(22));
    // A selected module is about to be replaced, so it no longer blocks its class: 21 and 23 are
    // offered, while 24 stays out.
    session->SelectedAdvancedModuleVO = New<AdvancedModuleVO>(21);
    EXPECT_THAT(offered(), ElementsAre(21, 22, 23));
}

TEST_F(SlotBuildingTest, InstalledModulesCountAsBonuses) {
    Own(21, 11, 1); // output +200
    Own(22, 12, 0); // not installed
    Own(23, 45, 3); // module firepower +1000
    // Counts as installed, but its row adds nothing to the sums below.
    Own(24, 999, 1);
    // Only instance 21 contributes; 22 has status 0 and is ignored. The next check shows that
    // status 3 counts just as 1 does.
    EXPECT_EQ(CalculateBuffUtil::GetBuffByModule({kOutput}), 200);
    EXPECT_EQ(HeroVO().CurrentDefenseBuffByLv(0), 1000);

    Slots()->FinishTuto27();
    // The first call records step 27 on the client, so the second finds it there and sends no
    // further request.
    Slots()->FinishTuto27();
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGuideSet));
    EXPECT_TRUE(Home().base_info->step_list.Contains(27));
}

} // namespace
} // namespace zen
