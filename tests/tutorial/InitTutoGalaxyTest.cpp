/*
 * Feeds a hand-built login reply to InitTutoGalaxy and steps the clock to watch what reaches
 * GalaxyService. The reply holds the content, while NodeProxy and the current StarNode say which
 * galaxy is on show, so login and both selections come before init. Fleets are expected first,
 * then the station, then the resource field, each at its own moment.
 */
#include "tutorial/scene/InitTutoGalaxy.h"

#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using ::testing::ElementsAre;

/// The tutorial galaxy's hex.
constexpr int kCol = -1;
constexpr int kRow = -1;
constexpr int kAtHome = 6;

struct InitTutoGalaxyTest : GameTest {
    // Built from the name "-1_-1". Positions store this index in s, so it decides whether a fleet
    // or field counts as being in the galaxy.
    int galaxy = HexNameAndIndexUtil::getIndexByName(fmt::format("{}_{}", kCol, kRow));

    Ptr<Position> At(int s, float x) const { return Share(Position{.k = 1, .s = s, .x = x, .y = 10}); }

    Ptr<ArmyInfo> Fleet(const std::string& index, int fromS, int toS, int status) const {
        return Share(
            ArmyInfo{.show_info = Share(ArmyShowInfo{
                         .from = At(fromS, 1), .target = At(toS, 2), .index = index, .status = status, .hp = 100})});
    }

    // Asks for a fixed list of candidates, so the result has a known order whatever the service's
    // own storage order. A fleet under another index would go unnoticed here; add its index when a
    // test introduces one.
    static std::vector<std::string> Armies() {
        std::vector<std::string> known;
        for (const std::string index : {"0_99999", "1001_1", "1001_2", "1001_3", "7_7"}) {
            if (GalaxyService::GetInstance()->getArmyInfoByIndex(index)) known.push_back(index);
        }
        return known;
    }
};

TEST_F(InitTutoGalaxyTest, TheLoginDataFillsTheGalaxyFleetsFirstThenStationThenFields) {
    auto reply = NewPlayer();
    CUserData& home = *reply->home_user_data;
    home.base_info->position = At(galaxy, 5);
    home.base_info->hp = 900;
    home.instance_monster = Share(DBInstance{.col = kCol, .row = kRow, .instance_id = 3});
    home.instance_monster->monster_node_list.Add(Fleet("0_99999", galaxy, galaxy, 2));
    home.instance_monster->monster_node_list[0]->show_info->ani_param = 99999;
    home.instance_monster->source_info.Add(Share(InstanceSrcInfo{.type = 1, .left_num = 40, .pos = At(galaxy, 9)}));
    // The three differ from one another in one point at a time: 1001_2 has the at-home status, and
    // 1001_3 has a target one index past the galaxy. Only 1001_1 should survive.
    home.army_info->out_army_list = {Fleet("1001_1", galaxy, galaxy, 1), Fleet("1001_2", galaxy, galaxy, kAtHome),
                                     Fleet("1001_3", galaxy, galaxy + 1, 1)};
    LogIn(reply);
    NodeProxy::SetK(1);
    GalaxyCreator::SetcurrentStarNode(Share(StarNode(kCol, kRow)));
    const auto service = GalaxyService::GetInstance();
    // Known to the service before init runs, so its absence afterwards shows that the old fleets
    // were dropped.
    service->updateArmyInfo(CmdRspArmyInfo{.armyinfo_list = {Fleet("7_7", galaxy, galaxy, 1)->show_info}});

    InitTutoGalaxy setUp;
    EXPECT_TRUE(setUp.needCreateOwnCity());
    setUp.init();
    Pass(0.2);
    EXPECT_THAT(Armies(), ElementsAre("0_99999", "1001_1"))
        << "the reply replaces all; a fleet at home or bound elsewhere stays out";
    EXPECT_TRUE(service->mapInfoDic().Empty());
    // The waits add up: fleets are checked at 0.2 seconds, the station at 0.7 and the field at
    // 1.0.
    Pass(0.5);
    EXPECT_EQ(service->mapInfoDic().Count(), 1) << "the station";
    Pass(0.3);
    EXPECT_EQ(service->mapInfoDic().Count(), 2) << "and the resource field";

    GalaxyCreator::SetcurrentStarNode(Share(StarNode(kCol + 3, kRow)));
    EXPECT_FALSE(setUp.needCreateOwnCity()) << "another galaxy gets no station";
    GalaxyCreator::SetcurrentStarNode(nullptr);
}

} // namespace
} // namespace zen
