/*
 * Checks the permission dialogue, the community pages and notices, the messaging app's payment
 * reports and the community screenshot, all on one fixture. For permissions, the desktop system
 * object holds the scripted answers and button presses and records the boxes shown, while the
 * fixture collects the replies in answers. A reply comes a frame after the request, or, for a
 * critical permission that was refused, once the game resumes with the permission held.
 */
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformConfig.h"
#include "platform/community/CommunitySdk.h"
#include "platform/community/PlugManager.h"
#include "platform/links/LinkOpener.h"
#include "platform/permissions/AndroidPermissionUtil.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class PermissionsTest : public GameTest {
protected:
    static DesktopPermissions& System() { return DesktopPermissions::Shared(); }
    // Even a permission that is already held must not answer inside Create, so answers has to be
    // empty until the Frame. Tests that call Ask twice clear answers in between.
    void Ask(bool isCritical) {
        AndroidPermissionUtil::Create(Permission::WRITE_EXTERNAL_STORAGE,
                                      {this, [this](bool isGranted) { answers.Add(isGranted); }}, isCritical);
        EXPECT_TRUE(answers.Empty());
        Frame();
    }
    List<std::string> Boxes() const {
        return System().Shown.Map([](const NativeMessageBox& box) { return box.message; });
    }

    List<bool> answers;
};

TEST_F(PermissionsTest, AHeldPermissionAnswersAtOnce) {
    Ask(true);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(System().Shown.Empty());
    EXPECT_FALSE(Scene::Find("AndroidPermissionUtil - WRITE_EXTERNAL_STORAGE"));
}

TEST_F(PermissionsTest, ARefusalIsAskedAgainOrSentToTheSettings) {
    System().Granted = false;
    System().RequestAnswers.Always(ServiceAnswer::Fail);
    // A request that is not critical takes the refusal as its answer and ends there.
    Ask(false);
    EXPECT_THAT(answers, ElementsAre(false));

    answers.Clear();
    System().Shown.Clear();
    // One press for each box, in order. After -1 on the first alert the request fails and the
    // retry box comes; 0 there asks again, which fails and brings the same box; 1 moves on to the
    // second alert, whose 0 opens the settings.
    System().Presses = {-1, 0, 1, 0};
    Ask(true);
    EXPECT_THAT(Boxes(),
                ElementsAre(LM::GetText("com@AndroidPermissionAlert1"), LM::GetText("com@AndroidRetryPermissionAlert"),
                            LM::GetText("com@AndroidRetryPermissionAlert"),
                            LM::GetText("com@AndroidPermissionAlert2")));
    EXPECT_EQ(System().SettingsOpened, 1);
    // A critical request stays open while the player is in the settings: it reports neither a
    // refusal nor a success yet.
    EXPECT_TRUE(answers.Empty());

    System().Granted = true;
    // Pausing and resuming acts out the return from the settings. The permission is looked up
    // again on resume, and since it is now held the pending request answers true.
    Stage::Current().SetPaused(true);
    Stage::Current().SetPaused(false);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PermissionsTest, NeverAskingAgainGoesStraightToTheSettings) {
    System().Granted = false;
    // Without a rationale the system will not ask again, so the retry box is skipped and the
    // second alert follows the first directly.
    System().Rationale = false;
    System().RequestAnswers.Always(ServiceAnswer::Fail);
    Ask(true);
    EXPECT_THAT(Boxes(),
                ElementsAre(LM::GetText("com@AndroidPermissionAlert1"), LM::GetText("com@AndroidPermissionAlert2")));
}

TEST_F(PermissionsTest, TheCommunitySpeaksThePlayersLanguageAndANewNoticeShowsOnce) {
    // The channel code is not simply the system language: Ukrainian gets "ru" and Vietnamese gets
    // "en".
    for (const auto& [language, code] :
         {std::pair{"Ukrainian", "ru"}, {"Vietnamese", "en"}, {"ChineseSimplified", "zh_CN"}}) {
        DeviceInfo::PretendSystemLanguage(language);
        EXPECT_EQ(PlugManager::ChannelCode(), code);
    }
    DeviceInfo::PretendSystemLanguage("Korean");
    // The {0} is filled with the language code, which is "en" for Korean here.
    PlatformConfig::GetInstance()->CommunityURL = "https://community.example/{0}";
    EXPECT_EQ(NoticeConfig::NoticeURL(), "https://community.example/en/notices");

    PlugManager::GetInstance()->Initialize();
    LogIn();
    Login()->BaseInfo()->notice_version = 5;
    // A stored index that is no number must not stop the notice: version 5 counts as new and is
    // stored in its place within a frame.
    Preferences::SetString("NoticeIndex", "not a number");
    Node::Create("Notices")->AddComponent<NoticeManager>();
    Frame();
    EXPECT_EQ(Preferences::GetString("NoticeIndex"), "5");
    NoticeManager::GetInstance()->ShowNotice();
    EXPECT_THAT(DesktopCommunity::Shared().Calls, testing::Contains("home"));
    // By the end exactly one address has been opened, the community page itself without
    // "/notices".
    EXPECT_THAT(DesktopLinkOpener::Shared().Opened, ElementsAre("https://community.example/en"));
}

} // namespace
} // namespace zen

#include "platform/payment/WeChatSDKManager.h"

namespace zen {
namespace {

TEST_F(PermissionsTest, TheMessagingAppsPaymentReadsOnlyWellFormedReports) {
    const Ref<WeChatSDKManager> payment = WeChatSDKManager::GetInstance();
    List<std::string> heard;
    payment->AddInitializeListener([&heard](bool isInit) { heard.Add(fmt::format("init {}", isInit)); });
    payment->AddPurchaseListener([&heard](int code, const std::string& a, const std::string& b) {
        heard.Add(fmt::format("pay {} {} {}", code, a, b));
    });
    payment->Initialize("app", "key");
    EXPECT_FALSE(payment->IsInit());
    // A report has three fields parted by bars. The first says whether the start worked, the other
    // two whether the app is installed and supports the API, so a start can succeed with both of
    // those false.
    payment->OnInitResult("true|false|false");
    EXPECT_TRUE(payment->IsInit());
    EXPECT_FALSE(payment->IsAppInstalled() || payment->IsAppSupportAPI());
    // Two fields, four fields or none are ignored as a whole. If the first two were read,
    // IsAppInstalled would turn true, and the listener would hear more than the two init lines
    // expected below.
    for (const char* odd : {"true|true", "true|true|true|true", ""}) payment->OnInitResult(odd);
    EXPECT_FALSE(payment->IsAppInstalled());
    // "x" is not a number, so this report never reaches the listener, while the negative code in
    // the next one does.
    payment->OnPayResult("x|a|b");
    payment->OnPayResult("-2|cancelled|order");
    EXPECT_THAT(heard, ElementsAre("init false", "init true", "pay -2 cancelled order"));
    EXPECT_EQ(WeChatSDKManager::GetInstance(), payment);
}

} // namespace
} // namespace zen

#include "core/Profile.h"
#include "platform/community/GLinkScreenShot.h"
#include "support/TempFolder.h"

namespace zen {
namespace {

TEST_F(PermissionsTest, AScreenshotForTheCommunityReplacesTheLastOne) {
    const TempFolder temp;
    // The screenshot is written into the profile's folder, so the profile has to be open before
    // the first share.
    Profile::Open(temp.Path(), Profile::SecretPlace::Folder);
    for (int share = 0; share < 2; ++share) {
        GLinkScreenShot::Create();
        // Four frames are enough for a share to take its picture, post it and remove its node.
        // Both rounds use the same file name, so the second picture takes the first one's place,
        // yet each round makes its own post.
        for (int frame = 0; frame < 4; ++frame) Frame();
    }
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "GLShareImage.png"));
    EXPECT_EQ(std::ranges::count(DesktopCommunity::Shared().Calls, std::string("post")), 2);
    EXPECT_FALSE(Scene::Find("GLinkScreenShot"));
    // Closed while temp still exists, because the profile was opened in that folder.
    Profile::Close();
}

} // namespace
} // namespace zen
