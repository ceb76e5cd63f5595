/*
 * Drives the login service through its requests and the server's replies, and checks the player
 * record and account it keeps. A test usually calls LogIn, with a prepared reply where the default
 * player will not do, then feeds replies through Receive and Refuse or calls the service directly.
 * The outcome is read from three places: the service's getters, the events it raised and the last
 * request sent. State builds up within a test, so many checks depend on the steps before them.
 */
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "net/SocketWrapper.h"
#include "startup/GameConfig.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ResourceEnum;

class LoginServiceTest : public GameTest {
protected:
    // Builds a login reply for a player who is in an alliance. Ensure comes first on union_data,
    // because the lines after it write through that pointer. The figures 11 and 33 differ from
    // each other so that a mix-up of the two alliance resources would show.
    static Ptr<CmdRspLogin> Member() {
        const Ptr<CmdRspLogin> reply = NewPlayer();
        reply->union_data.Ensure().union_id = 10007;
        reply->union_data->energy = 11;
        reply->union_data->crystal = 33;
        reply->home_user_data->union_user_info.Ensure().union_score = 5;
        return reply;
    }
    static Ptr<UserData> Account() { return Cookie::GetData<UserData>(Cookie::USER_DATA); }
};

TEST_F(LoginServiceTest, BeforeLoginOnlyTheVersionReplyIsHeard) {
    Login()->ReqVersion(1);
    EXPECT_EQ(LastSent<CmdReqGetVersion>()->client_version, GameConfig::AppVer);

    // The registration reply arrives before login and is dropped: the event list below holds the
    // version's event alone.
    Receive(CmdRspRegist{.login_name = "early"});
    Receive(CmdRspGetVersion{.client_version = "1.8.0", .res_version = "1.80.0", .mutil_map_flag = 1});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_VERSION"));
    EXPECT_EQ(Login()->ServerSourceVer, "1.80.0");
    EXPECT_TRUE(SocketWrapper::RequestServerEnable);
    // -1 is the id reported while no player is logged in.
    EXPECT_EQ(Login()->UID(), -1);

    const ExpectError error("RspGetVersion 回包数据错误!");
    // A refusal with reason 0 counts as a broken reply. It logs the expected error, the event
    // carries -9527 in place of a reason, and the version received earlier stays.
    Refuse(CmdID::RspGetVersion, 0);
    EXPECT_EQ(LastEvent(LoginService::ON_GET_VERSION).Data().As<int>(), -9527);
    EXPECT_EQ(Login()->ServerSourceVer, "1.80.0");

    // A refusal without a body is no fault of the reply, and keeps its reason.
    Refuse(CmdID::RspGetVersion, 3);
    EXPECT_EQ(LastEvent(LoginService::ON_GET_VERSION).Data().As<int>(), 3);
}

TEST_F(LoginServiceTest, TheLoginRequestCarriesTheDeviceButTheLogDoesNot) {
    std::string log;
    // The listener appends to log by reference, so log is declared first and outlives it.
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    const std::string device = DeviceInfo::UniqueIdentifier();

    EXPECT_NE(Login()->ReqLogin(device, "", 0), 0u);
    EXPECT_EQ(LastSent<CmdReqLogin>()->device_uid, device);
    // No version reply has come in this test, so the request goes out with "0.0.0".
    EXPECT_EQ(LastSent<CmdReqLogin>()->source_ver, "0.0.0");
    Login()->ReqLogin("nova", "hunter2", 0, "n@example.org", true);
    EXPECT_EQ(LastSent<CmdReqLogin>()->regist_flag, 1);

    EXPECT_TRUE(Contains(log, "nova"));
    EXPECT_FALSE(Contains(log, device) || Contains(log, "hunter2"));

    // Without a connection the request returns 0, where the first one returned a non-zero number.
    Disconnect();
    EXPECT_EQ(Login()->ReqLogin("nova", "hunter2", 0), 0u);
}

TEST_F(LoginServiceTest, ALoginInstallsTheRecordAndABadOneLeavesIt) {
    Login();
    Receive(MakeEnvelope(NewPlayer()));
    const std::vector<std::string> events = TakeEvents();
    EXPECT_THAT(events, testing::Contains("ON_GET_UNION_USER_SIMPLE_INFO"));
    // Success is announced last, after the events for the parts of the record, so its listeners
    // run once those have been heard.
    EXPECT_EQ(events.back(), "ON_LOGIN_SUCCESS");

    Refuse(CmdID::RspNewLogin, 7);
    EXPECT_EQ(LastEvent(LoginService::ON_LOGIN_FAIL).Data().As<int>(), 7);
    const ExpectError error("RspNewLogin 回包数据错误!");
    // An empty login reply is reported as an error and leaves both the player's id and the login
    // status from the good reply before it.
    Receive(CmdRspLogin{});
    EXPECT_EQ(Login()->UID(), kPlayerId);
    EXPECT_TRUE(Login()->InLoginStatus());

    Login()->CleanUserData();
    EXPECT_FALSE(Login()->IsLogined());
    // UserPosition still gives an object after the cleanup, with k at 0, so reading it does not
    // fail once the record is gone.
    EXPECT_EQ(Login()->UserPosition()->k, 0);
}

TEST_F(LoginServiceTest, TheEndOfAMergeTakesThePlayerOutOfTheAlliance) {
    const Ptr<CmdRspLogin> reply = Member();
    // The reply still names alliance 10007; the flag alone makes UnionID report -1.
    reply->merge_event_end = 1;
    LogIn(reply);
    EXPECT_EQ(Login()->UnionID(), -1);
}

TEST_F(LoginServiceTest, TheClockCountsWholeSecondsFromTheServersWord) {
    LogIn();
    // 2.9 seconds count as 2. The fraction must be kept: with 0.1 more the sum reaches 3.0, and a
    // clock that cut off each step would still stand at 2.
    Pass(2.9);
    EXPECT_EQ(Login()->ServerTimeInt64(), kLoginTime + 2);
    Pass(0.1);
    EXPECT_EQ(Login()->ServerTimeInt64(), kLoginTime + 3);

    // 0x80000001 is 2147483649, two above the largest 32-bit signed value. The 64-bit getter
    // returns it unchanged, while the 32-bit one wraps round to -2147483647. Setting the time also
    // moves LoginStamp.
    Login()->SetServerTimeUInt32(0x8000'0001);
    EXPECT_EQ(Login()->ServerTimeInt64(), 0x8000'0001);
    EXPECT_EQ(Login()->ServerTimeInt32(), INT32_MIN + 1);
    EXPECT_EQ(Login()->LoginStamp(), 0x8000'0001);
}

TEST_F(LoginServiceTest, GrowingResourcesLeaveTheRecordAloneUntilTheNextLogin) {
    const Ptr<CmdRspLogin> reply = Member();
    reply->home_user_data->base_info->energy = 100;
    LogIn(reply);
    EXPECT_EQ(Login()->GetResource(Energy), 100);
    EXPECT_EQ(Login()->GetResource(UnionEnergy), 11);

    // Energy is tracked beside the record, so the getter gives 500 while base_info keeps 100. The
    // alliance's crystal and the cash notice are written into the record itself.
    Login()->UpdateResource(Energy, 500);
    Login()->UpdateResource(UnionCrystal, 34);
    Receive(CmdNoticeCashChange{.cash = 70});
    EXPECT_EQ(Login()->GetResource(Energy), 500);
    EXPECT_EQ(Login()->BaseInfo()->energy, 100u);
    EXPECT_EQ(Login()->BaseInfo()->credits, 70u);
    EXPECT_EQ(Login()->LoginInfo()->union_data->crystal, 34u);

    // This login is without an alliance and replaces the earlier figures, so the 500 is gone. The
    // update of UnionCrystal to 9 has no alliance to land in, and the combination Energy | Alloy
    // is no single resource, so both read 0.
    LogIn();
    Login()->UpdateResource(UnionCrystal, 9);
    for (const ResourceEnum resource : {Energy, UnionEnergy, UnionCrystal, Energy | Alloy}) {
        EXPECT_EQ(Login()->GetResource(resource), 0);
    }
    const ExpectError error("UpdateSource");
    Login()->UpdateResource(BlackCoin, 1);
}

TEST_F(LoginServiceTest, AccountRepliesUpdateTheRememberedAccount) {
    LogIn();
    // No account is remembered yet, so there are no old credentials to send and the request
    // returns 0.
    EXPECT_EQ(Login()->ReqCheckLogin("other", "pw"), 0u);

    Receive(CmdRspRegist{.login_name = "nova", .password = "one", .mail = "n@example.org"});
    // A reply with bind_third_part set marks the player as bound but does not replace the
    // remembered "nova". The password change for "stranger" is likewise ignored, because the name
    // does not match.
    Receive(CmdRspRegist{.login_name = "platform", .bind_third_part = 1});
    Receive(CmdRspChangeAccoutInfo{.login_name = "nova", .param = "two", .type = LoginService::kChangePassword});
    Receive(CmdRspChangeAccoutInfo{.login_name = "stranger", .param = "x", .type = LoginService::kChangePassword});
    EXPECT_EQ(Login()->BaseInfo()->bind_third_part, 1);

    Login()->ReqCheckLogin("other", "pw");
    EXPECT_EQ(LastSent<CmdReqCheckLogin>()->old_user_name, "nova");
    EXPECT_EQ(LastSent<CmdReqCheckLogin>()->old_password, "two");
    Receive(CmdRspCheckLogin{.login_name = "other", .password = "pw"});
    // The three fields are joined to check them at once: name and password come from the latest
    // reply, the mail address from the registration.
    EXPECT_EQ(Account()->Name + Account()->Pwd + Account()->Mail, "otherpwn@example.org");

    TakeEvents();
    // The two refused account changes, -2 and -1, raise one failure event between them.
    Refuse(CmdID::RspChangeAccoutInfo, -2);
    Refuse(CmdID::RspChangeAccoutInfo, -1);
    Refuse(CmdID::RspRegist);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CHANGE_PWD_OR_MAIL_FAIL", "ON_REGISTER_FAIL"));
}

TEST_F(LoginServiceTest, PortraitsAndGuideStepsAreAddedOnce) {
    LogIn();
    Receive(CmdNoticeUnlockUserPic{.pic_unlock_id = {4, 2}});
    // Portrait 2 is already owned, so the record gains 9 alone, yet the event passes on the list
    // as it was given.
    Login()->UnlockPlayerIcon({2, 9});
    EXPECT_THAT(Login()->Home()->user_pic_info->pic_ids, ElementsAre(4, 2, 9));
    EXPECT_THAT(*LastEvent(LoginService::ON_USER_ICON_UNLOCK).Data().As<List<int>>(), ElementsAre(2, 9));

    Receive(CmdRspGuideSet{.guide_id = 3});
    Receive(CmdRspGuideSet{.guide_id = 3});
    EXPECT_THAT(Login()->BaseInfo()->step_list, ElementsAre(kLastNewPlayerLesson, 3));
}

TEST_F(LoginServiceTest, AllianceChangesNeedAnAlliance) {
    const auto language = Share(CmdRspNoticeUnionInfoChange{});
    language->type = 5;
    language->param = 3;
    const auto rename = New<CmdRspNoticeChangeUnionName>();
    rename->name = "Vanguard";

    LogIn();
    // The default player has no alliance, so both calls return without raising an event.
    Login()->UpdateSelfUnionData(language);
    Login()->UpdateUnionName(0, rename);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    LogIn(Member());
    Login()->UpdateSelfUnionData(language);
    // The rename is passed twice, with first argument 1 and then 0, but the name event is raised
    // once.
    Login()->UpdateUnionName(1, rename);
    Login()->UpdateUnionName(0, rename);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNION_LANGUAGE_CHANGE", "ON_UNION_DATA_CHAGNE", "ON_UNION_NAME_CHAGNE"));
    EXPECT_EQ(Login()->LoginInfo()->union_data->word, 3);
    EXPECT_EQ(Login()->LoginInfo()->union_data->union_name, "Vanguard");
}

TEST_F(LoginServiceTest, MovesAreAnnouncedByHowFarTheyGo) {
    LogIn();
    Login()->SetUserPosition(Share(Position{.k = 1, .s = 5734}));
    Login()->SetBaseK(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MOVE_STATION"));
    EXPECT_TRUE(Login()->IsInTutoGalaxy());

    // Now k changes from 1 to 2, which is announced as a move to another K. Further events may
    // accompany it, hence the superset check instead of an exact list.
    Login()->SetUserPosition(Share(Position{.k = 2}));
    Login()->SetBaseK(2);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"ON_MOVE_STATION_TO_OTHER_K", "ON_BASE_K_CHANGE"}));
}

TEST_F(LoginServiceTest, AStationChangeCountsOnlyWhileLoggedIn) {
    LogIn();
    CmdRspCityChange change;
    change.city_army_fight_army = 900;
    change.city_show_info.Ensure().id = kPlayerId;
    change.city_show_info->army.Add(New<ArmyDesc>());

    // The same change is delivered twice, and the flag is the only difference between the two
    // deliveries.
    Login()->SetInLoginStatus(false);
    Receive(change);
    EXPECT_TRUE(Login()->Home()->army_info->army.Empty());
    Login()->SetInLoginStatus(true);
    Receive(change);
    EXPECT_EQ(Login()->Home()->army_info->army.Count(), 1);
    EXPECT_EQ(LastEvent(LoginService::ON_ARMY_FIGHT_CHANGE).Data().As<int>(), 900);
}

TEST_F(LoginServiceTest, ThePushAddressIsSentOnlyWhenNew) {
    LogIn();
    Login()->UpdateDeviceID("token");
    // The repeated token equals the one already sent, so one request goes out for two calls.
    Login()->UpdateDeviceID("token");
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqUpdateDeviceID));
}

TEST_F(LoginServiceTest, OnlyIOSKnowsAVersionUnderReview) {
    EXPECT_FALSE(LoginService::IsVerifyVersion());
    // The answer depends on the stage. On the iPhone platform it is true before login, false after
    // a login that leaves ServerVerifyVer different from the app's version, and true again once
    // the two match.
    DeviceInfo::PretendPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(LoginService::IsVerifyVersion());
    LogIn();
    EXPECT_FALSE(LoginService::IsVerifyVersion());
    Login()->ServerVerifyVer = GameConfig::AppVer;
    EXPECT_TRUE(LoginService::IsVerifyVersion());
}

} // namespace
} // namespace zen
