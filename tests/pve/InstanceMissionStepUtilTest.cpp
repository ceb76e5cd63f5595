/*
 * Checks the step flags of an instance and the component that waits to offer one. Steps are stored
 * as bits in a byte list within the login data: setting one changes the list locally and reports
 * it, and a reply from the server replaces the list. The second fixture logs in with a fleet
 * fighting at the station and follows how the component notices that the fight ends or begins
 * again.
 */
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/CheckInstanceMissionUtil.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class InstanceMissionStepUtilTest : public GameTest {
protected:
    // Reads the list of the logged-in player, so it can be used only after LogIn.
    static const List<uint8_t>& Steps() { return Login()->Home()->db_pve_instance->ins_step_list; }
};

TEST_F(InstanceMissionStepUtilTest, StepsAreBitsThatGrowTheListAndAreReportedOnce) {
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(1)); // before login
    // Without a login there is no list to write to. The step is not remembered, as the check after
    // the login shows.
    InstanceMissionStepUtil::SetStep(1);
    LogIn();
    TakeSent();
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(1));
    EXPECT_EQ(Steps().Count(), 8);

    // Step 63 is the last that fits in eight bytes: 63 / 8 = 7 and 63 % 8 = 7, so byte 7 becomes
    // 128.
    InstanceMissionStepUtil::SetStep(63);
    EXPECT_EQ(Steps().Count(), 8);
    EXPECT_EQ(Steps()[7], 128);
    InstanceMissionStepUtil::SetStep(9);
    InstanceMissionStepUtil::SetStep(9);
    EXPECT_EQ(Steps()[1], 2);
    // Step 64 needs byte 8, so the list grows to nine bytes and bit 0 of the new one is set.
    InstanceMissionStepUtil::SetStep(64);
    EXPECT_EQ(Steps().Count(), 9);
    EXPECT_EQ(Steps()[8], 1);
    EXPECT_EQ(Steps()[7], 128); // kept while growing
    EXPECT_TRUE(InstanceMissionStepUtil::HasStep(64));
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(65));
    // Step 800 would lie in byte 100, far past the end. Reading it gives false and does not grow
    // the list.
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(800));
    EXPECT_EQ(LastSent<CmdReqUpdateInsStep>()->ins_step, 64);
    // Four calls after the login give three requests, because the second call for step 9 finds its
    // bit already set.
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqUpdateInsStep, CmdID::ReqUpdateInsStep, CmdID::ReqUpdateInsStep));

    Receive(CmdRspUpdateInsStep{.ins_step_list = {0, 2}}); // the server's copy wins
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(64));
    EXPECT_TRUE(InstanceMissionStepUtil::HasStep(9));
}

} // namespace
} // namespace zen

namespace zen {
namespace {

class CheckInstanceMissionUtilTest : public GameTest {
protected:
    void LogInFighting(bool withInstance) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        if (withInstance) {
            player->home_user_data->db_pve_instance =
                Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{.id = 30000})}});
        }
        player->home_user_data->army_info.Ensure().city_army_fight_army = 77;
        LogIn(player);
    }
};

TEST_F(CheckInstanceMissionUtilTest, AFightAtTheStationPutsTheOfferOffUntilItChanges) {
    LogInFighting(false);
    const Ref<Node> idle = Node::Create("Idle");
    idle->AddComponent<CheckInstanceMissionUtil>();
    Frame();
    // The component removes its whole node, so the reference to it turns empty.
    EXPECT_FALSE(idle); // nothing to offer without an instance

    LogInFighting(true);
    const Ref<CheckInstanceMissionUtil> check = Node::Create("Check")->AddComponent<CheckInstanceMissionUtil>();
    Frame();
    EXPECT_TRUE(check->m_CheckFightArmy);
    Login()->Home()->army_info->city_army_fight_army = 0;
    Login()->DispatchEvent(LoginService::ON_ARMY_FIGHT_CHANGE, uint64_t{0});
    EXPECT_FALSE(check->m_CheckFightArmy);
    // No event announces this new fight. The component has to find it by itself within the next
    // 0.2 seconds.
    Login()->Home()->army_info->city_army_fight_army = 5;
    Pass(0.2);
    EXPECT_TRUE(check->m_CheckFightArmy); // checked again, and still fighting

    CheckInstanceMissionUtil::OnBeginTuto({}); // not in the station scene
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(CheckInstanceMissionUtil::Mission_ID));
}

} // namespace
} // namespace zen
