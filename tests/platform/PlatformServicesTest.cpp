/*
 * Checks the Firebase manager and the services that depend on it: remote configuration, messaging,
 * crash notes and dynamic links. The desktop platform object scripts the dependency status, the
 * fetch answers and the incoming links. Services become available once the status is 0, either at
 * Initialize or after FixDependencies, and until then calls to them are harmless and give
 * defaults. Link pieces gather in one list that goes out with the login request.
 */
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/firebase/PlatformServicesSdk.h"
#include "platform/notifications/FirebaseMessagingManager.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class PlatformServicesTest : public GameTest {
protected:
    static DesktopPlatformServices& Platform() { return DesktopPlatformServices::Shared(); }
    static Ref<FirebaseManager> Manager() { return FirebaseManager::GetInstance(); }
};

TEST_F(PlatformServicesTest, TheServicesStartOnceThePlatformIsUsable) {
    // Any status but 0 keeps the services off; 2 can be mended here. FixDependencies then finds
    // StatusAfterFix, and its 0 starts them without a second Initialize.
    Platform().Status = 2;
    Platform().StatusAfterFix = 0;
    Manager()->Initialize();
    EXPECT_FALSE(FirebaseRemoteConfigManager::Available());
    EXPECT_EQ(FirebaseRemoteConfigManager::GetABPackSort(), "");
    Manager()->FixDependencies();
    EXPECT_TRUE(FirebaseRemoteConfigManager::Available());
    EXPECT_TRUE(FirebaseMessagingManager::Available());
    EXPECT_FALSE(FirebaseMessagingManager::RegistrationID().empty());
    EXPECT_TRUE(FirebaseDynamicLinksManager::Available());
}

TEST_F(PlatformServicesTest, AFailedMendLeavesEverythingOff) {
    Platform().Status = 2;
    // The mend itself ends in status 3, which the logged error calls missing.
    Platform().StatusAfterFix = 3;
    Manager()->Initialize();
    {
        const ExpectError expected("Could not resolve all Firebase dependencies: missing");
        Manager()->FixDependencies();
    }
    // Calls to services that are off must be ignored quietly: no crash note is written, and the
    // test index reads as 0.
    FirebaseRemoteConfigManager::FetchConfig();
    FirebaseCrashlyticsManager::SetUserId("1001");
    EXPECT_TRUE(Platform().CrashNotes.Empty());
    EXPECT_EQ(FirebaseRemoteConfigManager::GetABTestIndex(), 0);
    EXPECT_FALSE(FirebaseMessagingManager::Available());
}

TEST_F(PlatformServicesTest, EveryFetchReportsEveryKey) {
    AnalyticsManager::GetInstance()->Initialize();
    Manager()->Initialize();
    Platform().Fetched.Set("pack_popup", "3");
    // The failure is queued for one fetch, so the first call below fails and the second gets the
    // value "3".
    Platform().FetchAnswers.Then(ServiceAnswer::Fail);
    Platform().FailedStatus = RemoteFetchStatus::Throttled;
    AnalyticsRecorder::Shared().Clear();
    FirebaseRemoteConfigManager::FetchConfig();
    // The platform already holds "3", but a failed fetch must not bring it in, so the default 0
    // stands.
    EXPECT_EQ(FirebaseRemoteConfigManager::GetABPackPopup(), 0);
    const List<std::string> first = AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine);
    // A failed fetch still reports all eight keys, with the values in force. The third line is
    // checked by its index, so the order of the keys matters to this test.
    EXPECT_EQ(first.Count(), 8);
    EXPECT_EQ(first[2], "pack_popup{value: 0}");

    AnalyticsRecorder::Shared().Clear();
    FirebaseRemoteConfigManager::FetchConfig();
    EXPECT_EQ(FirebaseRemoteConfigManager::GetABPackPopup(), 3);
    EXPECT_EQ(AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine)[2], "pack_popup{value: 3}");
}

TEST_F(PlatformServicesTest, LinksGiveTheirPiecesAndInvitationsNameThePlayer) {
    Manager()->Initialize();
    // A link without a query gives no pieces. The next link comes twice and is not merged, which
    // makes 2 x 2 = 4 pieces.
    Platform().OpenLink("https://zen.example/go");
    Platform().OpenLink("https://zen.example/go?campaign=spring&source=mail");
    Platform().OpenLink("https://zen.example/go?campaign=spring&source=mail");
    EXPECT_EQ(FirebaseDynamicLinksManager::ReceivedDynamicLink(), "https://zen.example/go?campaign=spring&source=mail");
    EXPECT_THAT(FirebaseDynamicLinksManager::ReceivedParamList(),
                ElementsAre("campaign=spring", "source=mail", "campaign=spring", "source=mail"));

    LogIn();
    EXPECT_EQ(FirebaseDynamicLinksManager::LongLink(), "https://zentarion.example/?uid=1001&unid=-1");
    std::string made;
    FirebaseDynamicLinksManager::AddShortLinkListener([&made](const std::string& url) { made = url; });
    FirebaseDynamicLinksManager::CreateShortLink();
    // The desktop service hands the long link back as the short one, so the listener must receive
    // exactly that.
    EXPECT_EQ(made, FirebaseDynamicLinksManager::LongLink());
    EXPECT_EQ(Platform().LastShortLink.androidMinimumVersion > 0, true);

    // The login request carries all the pieces in order, followed by one "count=" entry.
    Login()->ReqLogin("nova", "pw", 0);
    EXPECT_THAT(
        LastSent<CmdReqLogin>()->dynamic_link_param,
        ElementsAre("campaign=spring", "source=mail", "campaign=spring", "source=mail", testing::StartsWith("count=")));
}

TEST_F(PlatformServicesTest, OutsideLinksLeaveOnlyAFewShortPieces) {
    Manager()->Initialize();
    // The 300-character value is too long and its piece is dropped, but the rest of the same link
    // is kept.
    Platform().OpenLink("https://zen.example/go?huge=" + std::string(300, 'x') + "&ok=1");
    EXPECT_THAT(FirebaseDynamicLinksManager::ReceivedParamList(), ElementsAre("ok=1"));
    for (int i = 0; i < 40; ++i) Platform().OpenLink(fmt::format("https://zen.example/go?n={}", i));
    const List<std::string> kept = FirebaseDynamicLinksManager::ReceivedParamList();
    // The list holds 32 pieces and drops the oldest first. With "ok=1" and forty more there are
    // 41, so nine go: "ok=1" and "n=0" to "n=7", leaving "n=8" in front.
    EXPECT_EQ(kept.Count(), 32);
    EXPECT_EQ(kept.First(), "n=8");
    EXPECT_EQ(kept.Last(), "n=39");
}

} // namespace
} // namespace zen
