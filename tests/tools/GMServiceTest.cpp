/*
 * Drives the GM command service without a window, from splitting a typed line to the requests it
 * sends and the events it raises for the server's answers. Both fixtures hang on the global switch
 * GameConfig::diableGM, which rests at true: the first clears it before Initialize and puts it
 * back in its destructor, the second leaves it alone. Answers come in through Receive or Refuse,
 * and TakeEvents hands over the event names gathered since it was last called.
 */
#include "tools/gm/GMService.h"
#include "startup/GameConfig.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A logged-in player whose build allows the console.
class GMServiceTest : public GameTest {
protected:
    GMServiceTest() {
        LogIn();
        // Has to precede Initialize: with the switch on, Initialize leaves the service
        // uninitialised and requests throw, as the last test shows.
        GameConfig::diableGM = false;
        GMService::GetInstance()->Initialize();
        // Drops what login and setup raised, so each test compares only its own events.
        TakeEvents();
    }
    ~GMServiceTest() override { GameConfig::diableGM = true; }
    static std::vector<std::string> Split(std::string_view line) {
        const List<std::string> pieces = GMService::GetNeedStringList(line);
        return {pieces.begin(), pieces.end()};
    }
};

TEST_F(GMServiceTest, CommandLinesSplitByTheirFirstCharacter) {
    // After a leading "!" a space belongs to the piece; without it a space separates too, so "Add
    // Cash:100" gives three pieces instead of two.
    EXPECT_THAT(Split("!Set Level|5"), ElementsAre("Set Level", "5"));
    EXPECT_THAT(Split("!Add Cash:100"), ElementsAre("Add Cash", "100"));
    EXPECT_THAT(Split("level:5 6"), ElementsAre("level", "5", "6"));
    EXPECT_THAT(Split("Add Cash:100"), ElementsAre("Add", "Cash", "100"));
    EXPECT_THAT(Split("::"), IsEmpty());
}

TEST_F(GMServiceTest, RequestsCarryThePlayerAndTheCommandInOrder) {
    GMService::GetInstance()->ReqGMList();
    EXPECT_EQ(LastSent<CmdReqGetGmInfo>()->uin, kPlayerId);
    GMService::GetInstance()->ReqGMContent({"level", "5"});
    EXPECT_THAT(LastSent<CmdReqGM>()->gm_info->gm_cmd, ElementsAre("level", "5"));
    EXPECT_EQ(LastSent<CmdReqGM>()->revert, 0);
}

TEST_F(GMServiceTest, AnAddCashEchoSetsTheBalanceAndEveryEchoSucceeds) {
    Login()->UpdateResource(ResourceEnum::Cash, 900);
    // The echoed amount replaces the balance and is not added to it: 900 becomes 100, not 1000.
    Receive(CmdRspGM{.gm_info = Share(GMInfo{.gm_cmd = {"Add Cash", "100"}})});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 100);
    Receive(CmdRspGM{.gm_info = Share(GMInfo{.gm_cmd = {"level", "5"}})});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 100);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GM_SUCCESS", "ON_GM_SUCCESS"));

    Refuse(CmdID::RspGM);
    Refuse(CmdID::RspGetGmInfo);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GM_FAIL", "GET_GM_INFO_FAIL"));
    Receive(CmdRspGetGmInfo{.gm_cmd = {"Add Cash", "level"}});
    EXPECT_THAT(TakeEvents(), ElementsAre("GET_GM_INFO_SUCCESS"));
    const ExpectError missing("回包数据错误");
    // With 0 here neither event is raised; only the expected error is reported.
    Refuse(CmdID::RspGM, 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

class GMServiceSwitchTest : public GameTest {};

TEST_F(GMServiceSwitchTest, WhileTheBuildForbidsTheConsoleNothingCanBeSent) {
    ASSERT_TRUE(GameConfig::diableGM);
    LogIn();
    GMService::GetInstance()->Initialize();
    EXPECT_FALSE(GMService::GetInstance()->IsInit());
    EXPECT_ANY_THROW(GMService::GetInstance()->ReqGMList());
}

} // namespace
} // namespace zen
