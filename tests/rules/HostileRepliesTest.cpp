/*
 * Floods the client with randomly filled server replies and checks that the rules can still be
 * queried. In each round one message of each listed kind arrives, time passes, and sums, buff
 * lists and research are asked for. At the end a well-formed reply must bring a building back to
 * normal.
 */
#include "protocol/RandomFiller.h"
#include "rules/model/BuffService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/UpdateSourceManager.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using HostileRepliesTest = StationTest;

TEST_F(HostileRepliesTest, NonsenseLeavesTheRulesAndTheStationWorking) {
    using enum CmdID;
    constexpr int kRounds = 100;
    // Puts the stock updates into the scene, so they too run on the nonsense while time passes.
    Node::Create("Growth")->AddComponent<UpdateSourceManager>();
    JoinAlliance();
    RandomFiller random(7);
    {
        // Complaints are expected in this block alone; the final check runs outside it.
        const AllowErrors complaints;
        for (int round = 0; round < kRounds; ++round) {
            for (const CmdID cmd :
                 {RspBuild, RspBuildUpdate, RspBuildCancel, RspGetBuildingList, RspBuildingStop, RspReseach,
                  RspReseachInfo, RspProgressChange, RspProgressSpeed, RspProgressStop, RspAddBuff, RspNoticeBuffChange,
                  NoticeEventBuff, RspNoticeProtectInfo, RspGetDefenceInfo, RspPrisonChange}) {
                Receive(random.MakeMessage(cmd));
            }
            // Lets timers and jobs falling due act on what was just received.
            Pass(0.5);
            EXPECT_NO_THROW(CalculateBuffUtil::GetTotalBuff({1, 2, 3, 4, 5}));
            EXPECT_NO_THROW(BuffService::GetInstance()->GetBuffAdvancedVOListByType(1));
            EXPECT_NO_THROW(ResearchService::GetInstance()->GetTopResearchVO(101));
        }
    }
    // A sound list has to win over whatever the rounds left at position 24.
    Receive(CmdRspGetBuildingList{.building_list = {Building(24, 201)}});
    EXPECT_TRUE(BuildingService::GetInstance()->GetBuildingVOByPos(24)->CanUpgrade());
}

} // namespace
} // namespace zen
