/*
 * Tests what the game rules stand on: the order of replies and pushes, the undoing of failed
 * requests, timed jobs, capped production, accounts and table lookups. The first four tests
 * install AddToyFeature, whose small handlers give known figures: a new player starts with 1000
 * minerals, 10 cash and one potion. The last two do without it, one checking the login data of a
 * player and the other a Table parsed from a string.
 */
#include "sandbox/FieldPath.h"
#include "support/ExpectError.h"
#include "support/game/SandboxPlayer.h"

namespace zen::sandbox {
namespace {

constexpr int kPotion = 7;

// Pays, pushes, starts a job and takes an item before it can fail, so a failure at the end has
// four kinds of change to undo.
void Build(const CmdReqBuild& req, CmdRspBuild& rsp, Player& player) {
    // quick serves as the cash price, which lets a test choose the outcome: 4 leaves 6 of the 10,
    // 11 is more than the player has, and -5 is a bad request.
    player.Pay({.mineral = 100, .cash = req.quick});
    player.Push(CmdNoticeStopServer{});
    rsp.progress_info = player.StartJob(ProgressType::BuildProgress, std::to_string(req.pos), 60);
    player.TakeItem(kPotion);
    if (req.pos < 0) Fail("a bug in the handler");
    player.FillTotals(rsp);
}

void Dismantle(const CmdReqBuildCancel&, Player& player) { player.Gain({.mineral = 50}); }

void AddToyFeature(Rulebook& rules) {
    rules.On(Build);
    rules.On(Dismantle);
    // Both callbacks have to run for a new player: Build needs the minerals and cash from this one
    // and the potion from the next.
    rules.OnNewPlayer([](Player& player) { player.Gain({.mineral = 1000, .cash = 10}); });
    rules.OnNewPlayer([](Player& player) { player.Grant({MakeAward(AwardType::AWARD_ITEM, kPotion, 1)}); });
    rules.OnJobDone(ProgressType::BuildProgress,
                    [](Player& player, const ProgressInfo&) { ++player.Saved().Number("built"); });
    rules.Seed("mine", [](Player& player) {
        // 3600 an hour is one mineral a second, and the cap lies only 100 above the starting 1000,
        // so it is soon reached.
        player.Data().city_count->mineral_recover = 3600;
        player.Data().city_count->mineral_max = 1100;
    });
}

TEST(SandboxWorld, RepliesBeforeItPushesAndEndsJobsOnTime) {
    SandboxPlayer me({}, AddToyFeature);
    const Ptr<CmdRspBuild> reply = me.Ask<CmdRspBuild>(CmdReqBuild{.pos = 3, .quick = 4});
    EXPECT_EQ(reply->cash, 6);
    EXPECT_EQ(reply->source_change_info->mineral, 900u);
    EXPECT_EQ(me.ItemCount(kPotion), 0);
    // The reply and the stop notice. The reply has to come first even though Build pushed the
    // notice before it returned.
    ASSERT_EQ(me.Messages().size(), 2u);
    EXPECT_TRUE(me.Messages()[0].isReply);

    // Stops one second short of the 60-second job to show that it does not end early.
    me.Pass(59);
    EXPECT_EQ(me.Saved().Number("built"), 0);
    me.Pass(1);
    EXPECT_EQ(me.Saved().Number("built"), 1);
    EXPECT_FALSE(me.FindJob(ProgressType::BuildProgress));
}

TEST(SandboxWorld, UndoesARequestThatIsRefusedOrFails) {
    SandboxPlayer me({}, AddToyFeature);
    const std::string before = Dump(me.Data());
    EXPECT_EQ(me.ResultOf(CmdReqBuild{.quick = 11}), Result::NotEnoughCash);
    EXPECT_EQ(me.ResultOf(CmdReqBuild{.quick = -5}), Result::BadRequest);
    EXPECT_EQ(me.ResultOf(CmdID::ReqBuild), Result::BadRequest);
    {
        const ExpectError error("a bug in the handler");
        EXPECT_EQ(me.ResultOf(CmdReqBuild{.pos = -1}), Result::Unsupported);
    }
    // Only the reply is left: the notice that the failing handler had pushed is dropped along with
    // its changes to the data.
    ASSERT_EQ(me.Messages().size(), 1u);
    EXPECT_EQ(me.Messages()[0].command, static_cast<int>(CmdID::RspBuild));
    EXPECT_EQ(Dump(me.Data()), before);

    const ExpectError error("No handler for ReqTraining");
    EXPECT_EQ(me.ResultOf(CmdReqTraining{}), Result::Unsupported);
}

TEST(SandboxWorld, GrowsResourcesToTheirCapAndPushesAnOwedSnapshot) {
    SandboxPlayer me({"mine"}, AddToyFeature);
    me.Pass(30);
    EXPECT_EQ(me.Stock().mineral, 1030);
    me.Pass(3600);
    // Growth stops at 1100 although an hour would bring 3600, and the 50 gained by dismantling
    // goes on top of the cap. Dismantle fills no reply, so the new total goes out as a push.
    EXPECT_EQ(me.Ask<CmdNoticeSourceChange>(CmdReqBuildCancel{})->source_change_info->mineral, 1150u);
    me.Pass(3600);
    // A stock above the cap neither grows nor is cut back to it.
    EXPECT_EQ(me.Stock().mineral, 1150);
}

TEST(SandboxWorld, ChecksAccountsAndKeepsNoCredential) {
    SandboxPlayer me({}, AddToyFeature);
    const CmdReqLogin login{.user_name = "admiral", .password = "swordfish"};
    CmdReqLogin registration = login;
    registration.regist_flag = 1;

    EXPECT_EQ(me.ResultOf(login), Result::WrongPassword);
    EXPECT_EQ(me.ResultOf(registration), Result::Ok);
    EXPECT_EQ(me.ResultOf(registration), Result::NameTaken);
    EXPECT_EQ(me.ResultOf(CmdReqLogin{.user_name = "admiral"}), Result::WrongPassword);
    EXPECT_EQ(me.ResultOf(CmdReqLogin{.user_name = "admiral", .password = "tuna"}), Result::WrongPassword);
    // The registered account has the next uin after the first player's, and logging in to it must
    // not change whom LogIn reaches.
    EXPECT_EQ(me.Ask<CmdRspLogin>(login)->home_user_data->base_info->uin, me.Uin() + 1);
    EXPECT_EQ(me.LogIn()->home_user_data->base_info->uin, me.Uin());

    const std::string saved = me.GetWorld().Saved().Save();
    for (const char* secret : {"swordfish", "test device"}) EXPECT_EQ(saved.find(secret), std::string::npos);
}

TEST(SandboxWorld, LogsANewPlayerInWithEverySubRecord) {
    SandboxPlayer me({"cash 77", "set base_info.step_list 1|2"});
    const Ptr<CUserData> data = me.LogIn()->home_user_data;
    // Walks the type's own field list, so a sub-record added later is checked too; "1" is what
    // GetField gives for one that is present.
    for (const FieldInfo& field : CUserData::kType.fields) {
        EXPECT_EQ(GetField(CUserData::kType, data.Get(), field.name), "1") << field.name;
    }
    EXPECT_EQ(data->base_info->credits, 77u);
    EXPECT_EQ(GetField(CUserData::kType, data.Get(), "base_info.step_list"), "1|2");
    EXPECT_EQ(me.Ask<CmdRspHeart>(CmdReqHeart{})->revert, SandboxPlayer::kStartTime);
}

TEST(SandboxTable, FindsRowsByIdAndByColumns) {
    const Table table(
        "<T><R><id>4</id><level>1</level><cost>5|6</cost></R><R><id>9</id><level>2</level><cost/></R></T>");
    // Amounts go by position: the first is energy and the second mineral, and those not listed
    // stay at zero.
    EXPECT_EQ(Cost::FromList(table.At(4)["cost"]), (Cost{.energy = 5, .mineral = 6}));
    EXPECT_EQ(table.First({{"level", 2}}).Id(), 9);
    // An unknown id is a Refusal, which a request can run into; an unknown column or a list read
    // as one number is an Error.
    EXPECT_THROW(table.At(5), Refusal);
    EXPECT_THROW(table.At(4)["price"], Error);
    EXPECT_THROW(table.At(4)["cost"].Int(), Error);
}

} // namespace
} // namespace zen::sandbox
