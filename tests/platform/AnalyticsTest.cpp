/*
 * Drives the analytics managers and reads back what each service was sent, as text lines such as
 * "named{k: True}". The fixture starts the Firebase manager, then the analytics manager, and drops
 * whatever the two starts recorded. Take reads one service's lines and then clears the recorder
 * without naming a service, so a test that looks at two services reads the other one through
 * Recorder().Lines first. Events raised on another thread reach the recorder as the stage steps,
 * not at the call.
 */
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "engine/assets/Preferences.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/EngineAnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/analytics/TalkingDataManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class AnalyticsTest : public GameTest {
protected:
    static Ref<AnalyticsManager> Analytics() { return AnalyticsManager::GetInstance(); }
    static AnalyticsRecorder& Recorder() { return AnalyticsRecorder::Shared(); }

    static void Start() {
        FirebaseManager::GetInstance()->Initialize();
        Analytics()->Initialize();
        Recorder().Clear();
    }
    static List<std::string> Take(AnalyticsService service = AnalyticsService::Engine) {
        const List<std::string> lines = Recorder().Lines(service);
        Recorder().Clear();
        return lines;
    }
};

// Nothing sent before the start is kept for later: the early event and the socket counter would
// otherwise show up as extra calls beside "late". EventLogin still returns a usable name then,
// "firebase_unavailable".
TEST_F(AnalyticsTest, NothingIsReportedBeforeTheStartOrToAServiceThatRefusedIt) {
    Analytics()->CustomEvent("early");
    AnalyticsManager::OnSocketCounter(true, SocketCounterType::Fail);
    EXPECT_EQ(FirebaseAnalyticsEvent::EventLogin(), "firebase_unavailable");

    // The refusal covers the start alone. It is lifted before "late" is sent, which shows that a
    // service that refused at the start stays out afterwards.
    Recorder().SetRefusing(AnalyticsService::Engine, true);
    Start();
    Recorder().SetRefusing(AnalyticsService::Engine, false);
    Pass(0.1);
    Analytics()->CustomEvent("late");
    EXPECT_EQ(Recorder().Calls().size(), 1u);
    EXPECT_THAT(Take(AnalyticsService::Primary), ElementsAre("late"));
}

TEST_F(AnalyticsTest, ValuesAreNamedByPositionAndConvertedForThePrimaryService) {
    Start();
    Analytics()->CustomEvent("one", "x");
    Analytics()->CustomEvent("two", 1, 2.5f);
    // An empty value list sends no event at all, so "none" is missing from the lines below. One
    // value is called param, several are numbered from param_1, and named values keep their names.
    Analytics()->CustomEventOfValues("none", {});
    Analytics()->CustomEvent("named", {{"k", true}});
    EXPECT_THAT(Take(), ElementsAre("one{param: x}", "two{param_1: 1, param_2: 2.5}", "named{k: True}"));

    // The primary service gets the unsigned 5 as an int, the 64-bit 7 as the double 7.0, a bool as
    // the text "True" and null as empty text.
    EXPECT_EQ(FirebaseAnalyticsManager::GetParameter({{"a", 5u}, {"b", uint64_t{7}}, {"c", true}, {"d", nullptr}}),
              (AnalyticsParams{{"a", 5}, {"b", 7.0}, {"c", "True"}, {"d", ""}}));
}

TEST_F(AnalyticsTest, EventsOfOtherThreadsLeaveOneEachFixedStep) {
    Start();
    Frame();
    // The join makes sure both events are waiting, in this order, before the stage moves.
    std::jthread([] {
        AnalyticsManager::OnSocketCounter(true, SocketCounterType::TimeOut);
        AnalyticsManager::OnSocketCounter(false, SocketCounterType::Exception, "reset");
    }).join();
    // This step releases the first event and leaves the second waiting until the Pass below.
    Stage::Current().Step(0.021);
    EXPECT_THAT(Take(), ElementsAre("socket_login_counter{type: TimeOut}"));
    Pass(0.1);
    EXPECT_THAT(Take(), ElementsAre("socket_chat_counter{type: Exception, param: reset}"));
}

TEST_F(AnalyticsTest, ALoginReportsWhoButNoCredential) {
    Start();
    Cookie::SetData(Cookie::USER_DATA, UserData{.Name = "nova", .Pwd = "sesame"});
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->base_info->level = 6;
    LogIn(player);
    const std::string first = Join(Take(), "\n");
    EXPECT_THAT(first, HasSubstr("user_id 1001\nlogin\nname{value: Tester}\naccount{value: REGISTERED}"));
    // The first login must not contain the device identifier or the password, nor a level or
    // alliance line.
    for (const std::string& absent : {DeviceInfo::UniqueIdentifier(), {"sesame"}, {"level_up"}, {"alliance_id"}}) {
        EXPECT_THAT(first, Not(HasSubstr(absent)));
    }

    // Puts the stored level below the player's 6, so the next login sees a rise, reports level_up
    // with the new level and stores 6.
    Preferences::SetInt("user_level", 4);
    LogIn(player);
    EXPECT_THAT(Take(), testing::Contains("level_up{value: 6}"));
    EXPECT_EQ(Preferences::GetInt("user_level"), 6);
}

TEST_F(AnalyticsTest, ALinkCannotSetTheGamesOwnProperties) {
    Start();
    // One of the five pieces passes: "a=b=c" has two equals signs, "bare" has none, and name and
    // Server belong to the game. The 3 becomes app_launch_count.
    Analytics()->SetDynamicLinks({"campaign=spring", "a=b=c", "bare", "name=Admin", "Server=9"}, 3);
    EXPECT_THAT(Take(), ElementsAre("campaign{value: spring}", "app_launch_count{value: 3}"));
}

TEST_F(AnalyticsTest, OnlyASuccessfulPurchaseIsRevenue) {
    TalkingDataManager::GetInstance()->Initialize();
    Start();
    const PurchasedProduct product{"pack.small", "order-1", 4.99, "EUR"};
    // A result of 3 is not a success: the second service hears of the purchase, the engine does
    // not. With 0 below, the engine gets a transaction with its amount and currency.
    Analytics()->OnPurchase(12, product, 3, "sig");
    EXPECT_THAT(Recorder().Lines(AnalyticsService::Second), ElementsAre(StartsWith("purchase{")));
    EXPECT_THAT(Take(), IsEmpty());

    Analytics()->OnPurchase(12, product, 0, "sig");
    EXPECT_THAT(Recorder().Lines(AnalyticsService::Second), testing::Contains("charge_success order-1"));
    EXPECT_THAT(Take(), ElementsAre(StartsWith("transaction pack.small{amount: 4.99, currency: EUR")));
}

TEST_F(AnalyticsTest, AFailuresDetailHasItsNameFromEachService) {
    Start();
    // False selects the chat counter, and an empty detail adds no parameter. The "404" below is
    // called value by the primary service but param by the engine.
    Analytics()->OnConnectFail(false, "");
    Analytics()->OnLoadServerConfigFail("http://host/", "404");
    EXPECT_THAT(Recorder().Lines(AnalyticsService::Primary), testing::Contains("load_serverconfig_fail{value: 404}"));
    EXPECT_THAT(Take(), ElementsAre("connect_fail_chat_counter", "load_serverconfig_fail{param: 404}"));
}

TEST_F(AnalyticsTest, TheRecorderKeepsOnlyTheLatestCalls) {
    Start();
    // The loop runs kCapacity + 1 times, so exactly one call too many arrives: "0" is dropped and
    // "1" becomes the oldest.
    for (size_t i = 0; i <= AnalyticsRecorder::kCapacity; ++i) EngineAnalyticsManager::CustomEvent(std::to_string(i));
    EXPECT_EQ(Recorder().Calls().size(), AnalyticsRecorder::kCapacity);
    EXPECT_EQ(Recorder().Calls().front().name, "1");
}

} // namespace
} // namespace zen
