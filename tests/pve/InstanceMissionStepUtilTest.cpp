#include "pve/model/InstanceMissionStepUtil.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class InstanceMissionStepUtilTest : public GameTest {
protected:
    static const List<uint8_t>& Steps() { return Login()->Home()->db_pve_instance->ins_step_list; }
};

TEST_F(InstanceMissionStepUtilTest, StepsAreBitsThatGrowTheListAndAreReportedOnce) {
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(1)); // before login
    InstanceMissionStepUtil::SetStep(1);
    LogIn();
    TakeSent();
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(1));
    EXPECT_EQ(Steps().Count(), 8);

    InstanceMissionStepUtil::SetStep(63);
    EXPECT_EQ(Steps().Count(), 8);
    EXPECT_EQ(Steps()[7], 128);
    InstanceMissionStepUtil::SetStep(9);
    InstanceMissionStepUtil::SetStep(9);
    EXPECT_EQ(Steps()[1], 2);
    InstanceMissionStepUtil::SetStep(64);
    EXPECT_EQ(Steps().Count(), 9);
    EXPECT_EQ(Steps()[8], 1);
    EXPECT_EQ(Steps()[7], 128); // kept while growing
    EXPECT_TRUE(InstanceMissionStepUtil::HasStep(64));
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(65));
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(800));
    EXPECT_EQ(LastSent<CmdReqUpdateInsStep>()->ins_step, 64);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqUpdateInsStep, CmdID::ReqUpdateInsStep, CmdID::ReqUpdateInsStep));

    Receive(CmdRspUpdateInsStep{.ins_step_list = {0, 2}}); // the server's copy wins
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(64));
    EXPECT_TRUE(InstanceMissionStepUtil::HasStep(9));
}

} // namespace
} // namespace zen
