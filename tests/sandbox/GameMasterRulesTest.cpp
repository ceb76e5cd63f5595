/*
 * Sends game master commands as one list of texts, the command's name first and its arguments
 * after it, and compares the echoed texts with the player's own data. One test follows commands
 * that take effect; the other runs a table of commands that are refused, each with the result it
 * must give.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using sandbox::Result;
using testing::ElementsAre;

CmdReqGM Command(List<std::string> texts) { return {.gm_info = Share(GMInfo{.gm_cmd = std::move(texts)})}; }

TEST(GameMasterRulesTest, TheCommandsChangeThePlayerAndEchoWhatTheyDid) {
    SandboxPlayer me({"cash 100"});
    EXPECT_THAT(me.Ask<CmdRspGetGmInfo>(CmdReqGetGmInfo{.uin = me.Uin()})->gm_cmd,
                ElementsAre("Add Cash", "Add Item", "Add Resource", "Set Level"));

    // The echo carries the new balance, not the amount added: 100 + 250 = 350. Add Item echoes its
    // arguments as they were sent.
    EXPECT_THAT(me.Ask<CmdRspGM>(Command({"Add Cash", "250"}))->gm_info->gm_cmd, ElementsAre("Add Cash", "350"));
    EXPECT_EQ(me.Cash(), 350);
    const int before = me.ItemCount(17);
    EXPECT_THAT(me.Ask<CmdRspGM>(Command({"Add Item", "17", "3"}))->gm_info->gm_cmd,
                ElementsAre("Add Item", "17", "3"));
    EXPECT_EQ(me.ItemCount(17), before + 3);
    EXPECT_TRUE(me.Received<CmdNoticeChangeAward>());
    const int64_t mineral = me.Stock().mineral;
    me.Ask<CmdRspGM>(Command({"Add Resource", "1000"}));
    EXPECT_EQ(me.Stock().mineral, mineral + 1000);
    me.Ask<CmdRspGM>(Command({"Set Level", "12"}));
    EXPECT_EQ(me.Base().level, 12);
}

TEST(GameMasterRulesTest, ACommandThatCannotRunIsTurnedDown) {
    SandboxPlayer me({"cash 100"});
    // An empty list and a missing, unreadable or out-of-range argument give BadRequest, an item
    // that does not exist gives NotFound, and an unknown command name gives Unsupported.
    const struct {
        List<std::string> texts;
        Result result;
    } cases[] = {
        {{}, Result::BadRequest},
        {{"Add Cash"}, Result::BadRequest},
        {{"Add Cash", "lots"}, Result::BadRequest},
        {{"Add Cash", "-101"}, Result::BadRequest},
        {{"Add Item", "999999", "1"}, Result::NotFound},
        {{"Add Item", "17", "0"}, Result::BadRequest},
        {{"Set Level", "99"}, Result::BadRequest},
        {{"Teleport", "1"}, Result::Unsupported},
    };
    for (const auto& [texts, result] : cases) {
        EXPECT_EQ(me.ResultOf(Command(texts)), result) << (texts.Empty() ? "" : texts[0]);
    }
    // Adding -101 to the seeded 100 would have left -1, so the whole command is refused and the
    // balance stays as it was.
    EXPECT_EQ(me.Cash(), 100);
}

} // namespace
} // namespace zen
