/*
 * Checks the Facebook login and the games service's sign-in with its achievements, through the
 * events the managers raise and the analytics lines they leave. The desktop versions of both
 * services answer as scripted: Then queues an answer for one call, and Always sets the one used
 * otherwise. Facebook's Connect can come before its library is ready and is then held, with time
 * moved on by Pass. Achievements are loaded after sign-in, and player progress is sent to the
 * service as percentages.
 */
#include "hud/feedback/GameHint.h"
#include "missions/model/AchieveService.h"
#include "missions/tables/AchieveVO.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/social/AchievementSyncer.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialManager.h"
#include "platform/social/SocialNetworkSdk.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SocialLoginTest : public GameTest {
protected:
    SocialLoginTest() { AnalyticsManager::GetInstance()->Initialize(); }

    static DesktopSocialNetwork& Network() { return DesktopSocialNetwork::Shared(); }
    static Ref<FacebookManager> Facebook() { return FacebookManager::GetInstance(); }
    // Clears the whole recorder but returns only the authentication lines, so any other line is
    // gone after this call. Some tests call it just to discard earlier reports.
    static List<std::string> Reports() {
        List<std::string> lines = AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine);
        AnalyticsRecorder::Shared().Clear();
        return lines.Where([](const std::string& line) { return Contains(line, "authenticate"); });
    }
    // The event must carry a string as its data, as the failure events do.
    std::string LastReason(const Event<std::string>& event) const { return LastEvent(event).Data().As<std::string>(); }
};

TEST_F(SocialLoginTest, AConnectBeforeTheLibraryIsReadyWaitsForIt) {
    Facebook()->Initialize();
    Facebook()->Connect();
    // Connect has neither failed nor asked for anything yet: the login is held until the library
    // has started, which happens during the Pass.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Pass(0.1);
    ASSERT_TRUE(Facebook()->IsConnected());
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_SUCCESS"));
    EXPECT_THAT(Network().AskedPermissions(), ElementsAre("public_profile", "email"));

    const Ptr<FacebookUser>& player = Facebook()->Player();
    EXPECT_EQ(player->id(), Network().CurrentAccessToken().userId);
    EXPECT_EQ(player->accessToken, Network().CurrentAccessToken().token);
    // The player's id and token come from the access token, but this flag and the user name depend
    // on the network's answer about the user.
    EXPECT_TRUE(player->authenticated());
    EXPECT_EQ(player->userName(), DesktopSocialNetwork::kUserName);
    const std::string reports = Join(Reports(), "\n");
    // The second parameter holds the reason for a failure and is empty on success.
    EXPECT_EQ(reports, "facebook_authenticate\nsocial_authenticate_received{param_1: True, param_2: }");
    // The access token must never end up in analytics.
    EXPECT_THAT(reports, Not(HasSubstr(player->accessToken)));

    // When already connected, Connect just repeats the success event, without another login or
    // report.
    Facebook()->Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_SUCCESS"));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SocialLoginTest, AFailedOrLateStartFailsTheWaitingLogin) {
    const struct {
        ServiceAnswer init;
        // The wait is in seconds. A failure shows almost at once, while a library that never
        // answers is given up within 101 seconds.
        double wait;
        const char* reason;
    } cases[] = {{ServiceAnswer::Fail, 0.1, "Initialize Failed."}, {ServiceAnswer::Silent, 101, "Initialize TimeOut."}};
    for (const auto& each : cases) {
        Network().InitAnswers.Then(each.init);
        Facebook()->Initialize();
        Facebook()->Connect();
        {
            const ExpectError expected("Facebook");
            Pass(each.wait);
        }
        EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_FAIL"));
        EXPECT_EQ(LastReason(FacebookManager::ON_CONNECT_FAIL), each.reason);
        // Once the start has failed, a further Connect fails straight away instead of waiting
        // again, and the permission dialogue never appears.
        Facebook()->Connect();
        EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_FAIL"));
        EXPECT_TRUE(Network().AskedPermissions().Empty());
        // The next case needs a fresh manager, and the frame lets the destruction finish before
        // GetInstance is called again.
        Facebook()->Destroy();
        Frame();
    }
}

TEST_F(SocialLoginTest, EveryLoginOutcomeIsAnEventAndAReport) {
    Facebook()->Initialize();
    Pass(0.1);
    Reports();

    Network().LoginAnswers.Then(ServiceAnswer::Cancel);
    Facebook()->Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_CANCEL"));

    Network().LoginAnswers.Then(ServiceAnswer::Fail);
    Facebook()->Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_FAIL"));
    EXPECT_EQ(LastReason(FacebookManager::ON_CONNECT_FAIL), "The login was turned down.");

    Network().LoginAnswers.Then(ServiceAnswer::Silent);
    Facebook()->Connect();
    // A second Connect during a pending login is swallowed: the timeout below gives one failure
    // event, not two.
    Facebook()->Connect();
    // 99 seconds are still within the limit. The two that follow bring the total to 101 and end
    // the login with "Timeout".
    Pass(99);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Pass(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_FAIL"));
    EXPECT_EQ(LastReason(FacebookManager::ON_CONNECT_FAIL), "Timeout");
    EXPECT_FALSE(Facebook()->IsConnected());
    EXPECT_THAT(Reports(), testing::Contains("social_authenticate_received{param_1: False, param_2: Timeout}"));
}

TEST_F(SocialLoginTest, TheNetworkMustVouchForTheUser) {
    Facebook()->Initialize();
    Pass(0.1);
    // The network names another user than the access token does. The connection itself stands, but
    // the player is not authenticated and gets no name.
    Network().GraphUserId = "someone else";
    Facebook()->Connect();
    EXPECT_TRUE(Facebook()->IsConnected());
    EXPECT_FALSE(Facebook()->Player()->authenticated());
    EXPECT_TRUE(Facebook()->Player()->userName().empty());

    bool answered = false;
    FacebookUser stranger("", "token");
    // With an empty id the callback is called with false before Authenticate returns, with no
    // frame in between.
    stranger.Authenticate([&answered](bool isAuthenticated) { answered = !isAuthenticated; });
    EXPECT_TRUE(answered);
}

TEST_F(SocialLoginTest, TheDeferredLinkGivesItsPieces) {
    const struct {
        const char* link;
        List<std::string> pieces;
    } cases[] = {{"app://open?campaign=spring&source=mail", {"campaign=spring", "source=mail"}}, {"app://open", {}}};
    for (const auto& each : cases) {
        // A new network for each case, so that the link and the start of the earlier one have no
        // effect. The link is set before Initialize, because the manager picks it up while
        // starting.
        SocialNetworkSdk::Install(New<DesktopSocialNetwork>());
        Network().DeferredAppLink = each.link;
        Facebook()->Initialize();
        Pass(0.1);
        EXPECT_EQ(Facebook()->ReceivedDeferredLink(), each.link);
        // A link without a query is still kept as received, but its list of pieces is empty.
        EXPECT_EQ(Facebook()->ReceivedParamList(), each.pieces);
        Facebook()->Destroy();
        Frame();
    }
}

TEST_F(SocialLoginTest, SigningOutAndSharingNeedTheLibrary) {
    // Neither call has been preceded by Initialize, and both throw rather than fail silently.
    EXPECT_THROW(Facebook()->SignOut(), Error);
    EXPECT_ANY_THROW(Facebook()->ShareLink("t", "d", "p"));
}

// Builds on the Facebook fixture for its analytics start and Reports. Sign-in succeeds unless a
// test queues another answer first.
class GamesServiceTest : public SocialLoginTest {
protected:
    GamesServiceTest() { Service().SignInAnswers.Always(ServiceAnswer::Succeed); }

    static DesktopGamesService& Service() { return DesktopGamesService::Shared(); }
    // Initialises the manager on first use only, so tests can call this freely in every line.
    static Ref<SocialManager> Social() {
        const Ref<SocialManager> social = SocialManager::GetInstance();
        if (!social->IsInit()) social->Initialize();
        return social;
    }
};

TEST_F(GamesServiceTest, SignInOutcomes) {
    LogIn();
    // Applies to the first Connect alone; the second falls back to the fixture's success.
    Service().SignInAnswers.Then(ServiceAnswer::Fail);
    Social()->Connect();
    EXPECT_TRUE(Social()->IsFailed());
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_FAIL"));

    // Without a sign-in this does nothing, and not even a failure event is raised.
    Social()->LoadAchievements();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Social()->Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_SUCCESS"));
    EXPECT_EQ(Social()->UserID(), Social()->Player()->id());
    EXPECT_FALSE(Social()->UserID().empty());
    // Both attempts report a start and a result. The successful one adds a further line with the
    // user id, which must be the same id that UserID gives.
    EXPECT_THAT(Reports(), ElementsAre("social_authenticate",
                                       "social_authenticate_received{param_1: False, param_2: "
                                       "Sign-in failed.}",
                                       "social_authenticate", "social_authenticate_received{param_1: True, param_2: }",
                                       "authenticate_received{param_1: True, param_2: " + Social()->UserID() + "}"));
    Social()->Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CONNECT_SUCCESS"));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(GamesServiceTest, AchievementsLoadOnceAndKeepOnlyWhatTheServiceTook) {
    LogIn();
    Social()->Connect();
    Service().LoadAnswers.Then(ServiceAnswer::Fail);
    Social()->LoadAchievements();
    Service().Achievements = {{"first", false, 10}, {"second", true, 100}};
    // The first load failed, so this one asks the service again. The third call finds the
    // achievements loaded and asks nothing, which makes two requests in all.
    Social()->LoadAchievements();
    Social()->LoadAchievements();
    EXPECT_EQ(Service().LoadCount(), 2);
    TakeEvents();

    Service().ReportAnswers.Then(ServiceAnswer::Fail);
    // The service turns this report down, so the local copy has to stay at 10. If it moved to 50,
    // it would claim progress that the service does not have.
    Social()->ReportAchievement("first", 50);
    EXPECT_EQ(Social()->Achievements()[0].percentCompleted, 10);
    Social()->ReportAchievement("first", 60);
    EXPECT_EQ(Social()->Achievements()[0].percentCompleted, 60);
}

TEST_F(GamesServiceTest, TheSyncerLoadsOnceSignedInAndTellsOfAFailure) {
    LogIn();
    Service().LoadAnswers.Then(ServiceAnswer::Fail);
    Social()->Connect();
    // The syncer starts loading by itself after the sign-in, within a frame. The failed load is
    // not repeated at once and leaves one hint for the player.
    Frame();
    EXPECT_EQ(Service().LoadCount(), 1);
    EXPECT_EQ(GameHint::QueueLength(), 1);
}

TEST_F(GamesServiceTest, TheCatchUpReportsWhatDiffers) {
    LogIn();
    Social()->Connect();
    const List<ServiceAchievement> service = {
        {"done-open", false, 40}, {"done-closed", true, 100}, {"third", false, 33.33333432674408}, {"half", false, 0}};
    const std::map<int, SyncedAchievement> table = {
        {1, {"done-open", 5, 0}}, {2, {"done-closed", 5, 0}}, {3, {"third", 3, 0}}, {4, {"half", 4, 0}},
        {5, {"", 4, 0}},          {6, {"unknown", 1, 0}},
    };
    DBAchieveInfo record;
    // Finished achievements count as 100 percent. 1 stands at 40 with the service and is reported;
    // 2 is already at 100; 9 is not in the table; 5 has no service id. The last three give no
    // report.
    record.complete_achieve_list = {1, 2, 9, 5};
    // Here the count is set against the table's target. 3 has 1 of 3, which equals the service's
    // 33.33333432674408; 4 has 2 of 4, so 50 is reported against 0; 6 is unknown to the service
    // and is left out.
    for (const auto& [id, num] : {std::pair{3, 1}, {4, 2}, {6, 1}}) {
        record.achieve_list.Add(New<AchieveInfo>(AchieveInfo{.id = id, .num = num}));
    }
    AchievementSyncer::CatchUp(service, record, [&table](int id) -> std::optional<SyncedAchievement> {
        const auto found = table.find(id);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_THAT(Service().Reports(), ElementsAre("done-open: 100", "half: 50"));

    // This is a third in single precision, times 100. In double precision it would be
    // 33.3333333333, which differs from the stored value, and the third achievement would be
    // reported again at each catch-up.
    EXPECT_DOUBLE_EQ(AchievementSyncer::Percentage(1, 3), 33.33333432674408);
    // A target of 0 counts as complete instead of being divided by, and 7 of 5 is held at 100.
    EXPECT_EQ(AchievementSyncer::Percentage(4, 0), 100);
    EXPECT_EQ(AchievementSyncer::Percentage(7, 5), 100);
}

TEST_F(GamesServiceTest, AnUpdateWithoutProgressReportsNothing) {
    LogIn();
    Social()->Connect();
    // Created here so that it is listening before the events below are sent.
    AchievementSyncer::GetInstance();
    const auto row = New<AchieveVO>();
    row->GoogleAchievementID = "half";
    row->param0 = 4;
    // A row without progress information must be skipped, not read. Only the second event, with 2
    // of 4, leads to a report.
    row->achInfo = nullptr;
    AchieveService::GetInstance()->DispatchEvent(AchieveService::UPDATE_ACHIEVE_INFO, row);
    row->achInfo = New<AchieveInfo>(AchieveInfo{.num = 2});
    AchieveService::GetInstance()->DispatchEvent(AchieveService::UPDATE_ACHIEVE_INFO, row);
    EXPECT_THAT(Service().Reports(), ElementsAre("half: 50"));
}

TEST_F(GamesServiceTest, TheAvailabilityCodes) {
    using Fault = ServicesAvailability::Fault;
    // Codes 0 and 2 count as available, the other codes tried here do not. A fault outweighs the
    // code: 0 with a missing class is unavailable, and the fault's name is reported in place of
    // the number.
    const struct {
        ServicesAvailability answer;
        bool isAvailable;
        const char* reported;
    } cases[] = {
        {{0}, true, "0"},
        {{2}, true, "2"},
        {{1}, false, "1"},
        {{3}, false, "3"},
        {{9}, false, "9"},
        {{0, Fault::MissingClass}, false, "missing_class"},
        {{0, Fault::MissingInstance}, false, "missing_instances"},
    };
    for (const auto& each : cases) {
        Service().Availability = each.answer;
        // An error is logged for an unavailable code but not for a fault, so the expectation is
        // set up just for those cases. It lives to the end of the round and so covers the call
        // below.
        const bool isFailure = !each.isAvailable && each.answer.fault == Fault::None;
        const std::unique_ptr<ExpectError> expected =
            isFailure ? std::make_unique<ExpectError>("PlayServicesUtil") : nullptr;
        EXPECT_EQ(PlayServicesUtil::IsAvailable(), each.isAvailable);
        // The result is reported in each case, also when the service is available.
        EXPECT_EQ(AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine).Last(),
                  fmt::format("GoogleApiAvailability{{param: {}}}", each.reported));
    }
}

} // namespace
} // namespace zen
