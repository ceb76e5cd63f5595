/*
 * Checks the account and profile requests against one sandbox player per test: registering and
 * changing a password, renaming, buying and wearing portraits, and redeeming a code. The player's
 * state carries over from request to request, so the order of the steps matters. Where a request
 * is repeated, its second result shows what the first one left behind.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using sandbox::Result;

TEST(ProfilesTest, AGuestRegistersChangesThePasswordAndSwitchesBack) {
    SandboxPlayer me;
    const auto registered =
        me.Ask<CmdRspRegist>(CmdReqRegist{.login_name = "nova77", .password = "secret1", .type = 0});
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->bind_third_part, 0);
    EXPECT_EQ(me.ResultOf(CmdReqRegist{.login_name = "NOVA77", .password = "x"}), Result::Ok)
        << "names are told apart by case";
    // The name stays taken even for the player who registered it, and even after that player has
    // registered another.
    EXPECT_EQ(me.ResultOf(CmdReqRegist{.login_name = "nova77", .password = "x"}), Result::NameTaken);

    const CmdReqChangeAccoutInfo change{.login_name = "nova77", .password = "wrong1", .param = "secret2", .type = 2};
    EXPECT_EQ(me.ResultOf(change), Result::Quiet);
    // The copy keeps the new password in param and the type, so the current password is the one
    // difference from the refused request.
    CmdReqChangeAccoutInfo good = change;
    good.password = "secret1";
    EXPECT_EQ(me.Ask<CmdRspChangeAccoutInfo>(good)->param, "secret2");

    // The old password stops working as soon as the change is confirmed.
    EXPECT_EQ(me.ResultOf(CmdReqCheckLogin{.login_name = "nova77", .password = "secret1"}), Result::WrongPassword);
    EXPECT_EQ(me.Ask<CmdRspCheckLogin>(CmdReqCheckLogin{.login_name = "nova77", .password = "secret2"})->login_name,
              "nova77");
}

TEST(ProfilesTest, ARenameTakesTheItemAndAFreeName) {
    SandboxPlayer me;
    const auto free = me.Ask<CmdRspCheckName>(CmdReqCheckName{.type = 3, .name = "Orion"});
    EXPECT_EQ(free->flag, 1);
    const auto taken = me.Ask<CmdRspCheckName>(CmdReqCheckName{.type = 3, .name = me.Base().user_name});
    EXPECT_EQ(taken->flag, 1) << "one's own name is no one else's";

    const auto renamed = me.Ask<CmdRspChangeUserName>(CmdReqChangeUserName{.new_name = "Orion"});
    ASSERT_TRUE(renamed);
    EXPECT_EQ(me.Base().user_name, "Orion");
    // The rename uses up the last item, so the second rename fails although nothing is wrong with
    // the name asked for.
    EXPECT_EQ(renamed->item_info->item_num, 0);
    EXPECT_EQ(me.ResultOf(CmdReqChangeUserName{.new_name = "Vega"}), Result::NotEnoughItems);
}

TEST(ProfilesTest, PortraitsAreWornWhenOwnedAndBoughtOnce) {
    SandboxPlayer me({"cash 250"});
    EXPECT_EQ(me.ResultOf(CmdReqChangeUserPic{.pic_id = 5}), Result::NotAllowed);
    EXPECT_EQ(me.ResultOf(CmdReqGecBuyUserPic{.pic_id = 13, .pic_gec = 0}), Result::NotAllowed);
    const auto bought = me.Ask<CmdNoticeUnlockUserPic>(CmdReqGecBuyUserPic{.pic_id = 5, .pic_gec = 200});
    ASSERT_TRUE(bought);
    // 250 - 200 = 50.
    EXPECT_EQ(bought->cash, 50);
    // The remaining 50 would not pay for this portrait either, so AlreadyDone shows that ownership
    // is judged before the balance.
    EXPECT_EQ(me.ResultOf(CmdReqGecBuyUserPic{.pic_id = 5, .pic_gec = 200}), Result::AlreadyDone);
    EXPECT_EQ(me.ResultOf(CmdReqGecBuyUserPic{.pic_id = 6, .pic_gec = 200}), Result::NotEnoughCash);
    EXPECT_EQ(me.Ask<CmdRspChangeUserPic>(CmdReqChangeUserPic{.pic_id = 5})->pic_id, 5);
    EXPECT_EQ(me.Base().user_pic, 5);
}

TEST(ProfilesTest, APromotionCodeGivesItsAwardsOnce) {
    SandboxPlayer me({"cash 0"});
    // Codes are told apart by case: the lower-case form is not found and does not use up the real
    // one.
    EXPECT_EQ(me.ResultOf(CmdReqGetCDKeyAward{.cd_key = "welcome"}), Result::NotFound);
    const auto awarded = me.Ask<CmdRspGetCDKeyAward>(CmdReqGetCDKeyAward{.cd_key = "WELCOME"});
    ASSERT_TRUE(awarded);
    EXPECT_EQ(awarded->award_info.Count(), 3u);
    EXPECT_EQ(awarded->cash, 300);
    EXPECT_EQ(me.ResultOf(CmdReqGetCDKeyAward{.cd_key = "WELCOME"}), Result::AlreadyDone);
}

} // namespace
} // namespace zen
