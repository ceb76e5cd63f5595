/*
 * Checks which store and share addresses the configuration gives, and which addresses the link
 * opener accepts. ReadSettings supplies the application id and page templates, and ReadStores can
 * then override the store page with an entry for the current channel. Input that cannot be parsed
 * is logged and leaves the earlier values in place, so the tests build on one another's state
 * within a single body.
 */
#include "platform/PlatformConfig.h"
#include "core/DeviceInfo.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class PlatformConfigTest : public GameTest {
protected:
    PlatformConfigTest() {
        Config()->Initialize();
        // The unknown key "x" is there to show that extra settings do no harm.
        Config()->ReadSettings(R"({"application_id": "org.zen.game", "android_store_page": "https://s.example/{0}",
                                   "ios_store_page": "https://i.example/app{0}", "apple_app_id": 77, "x": "y"})");
    }
    static Ref<PlatformConfig> Config() { return PlatformConfig::GetInstance(); }
};

TEST_F(PlatformConfigTest, TheStorePageFallsBackToTheAndroidOne) {
    // The {0} in the Android page is replaced by the application id.
    EXPECT_EQ(Config()->StoreURL(), "https://s.example/org.zen.game");
    EXPECT_EQ(Config()->AppleStoreURL(), "");
    EXPECT_EQ(Config()->SharePageURL(), "");
    EXPECT_EQ(PlatformConfig::Platform(), 11);

    // This entry is for another platform's channel, so the Android page still applies.
    Config()->ReadStores("<Stores><STORE_ABROAD_IPHONEPLAYER>https://other</STORE_ABROAD_IPHONEPLAYER></Stores>");
    EXPECT_EQ(Config()->StoreURL(), "https://s.example/org.zen.game");

    // With two entries of the same name the later one wins, hence "two".
    Config()->ReadStores(
        "<Stores><STORE_ABROAD_LINUX>https://one</STORE_ABROAD_LINUX>"
        "<STORE_ABROAD_LINUX>https://two</STORE_ABROAD_LINUX><SHARE_ABROAD>https://share</SHARE_ABROAD>"
        "</Stores>");
    EXPECT_EQ(Config()->StoreURL(), "https://two");
    EXPECT_EQ(Config()->SharePageURL(), "https://share");

    {
        // The braces limit the expected error to this one cut-off table, and the address read
        // before it must survive.
        const ExpectError expected("store_url");
        Config()->ReadStores("<Stores><STORE_");
    }
    EXPECT_EQ(Config()->StoreURL(), "https://two");
}

TEST_F(PlatformConfigTest, TheShippedTableNamesThePagesOfThisChannel) {
    DeviceInfo::PretendPlatform(RuntimePlatform::Android);
    Config()->LoadXML();
    EXPECT_EQ(Config()->ChannelName(), "ABROAD_ANDROID");
    // Only the scheme is checked, so the shipped addresses can change without breaking this test.
    EXPECT_TRUE(Config()->StoreURL().starts_with("https://"));
    EXPECT_TRUE(Config()->SharePageURL().starts_with("https://"));
}

TEST_F(PlatformConfigTest, AMalformedSettingsFileIsLogged) {
    const ExpectError expected("platform.json");
    Config()->ReadSettings("[1, 2");
    // The value comes from the constructor's settings: a failed read does not reset it.
    EXPECT_EQ(Config()->ApplicationID, "org.zen.game");
}

} // namespace
} // namespace zen

#include "platform/links/LinkOpener.h"

namespace zen {
namespace {

TEST(LinkOpenerTest, OnlyWebAndMailAddressesAreOpened) {
    const struct {
        const char* url;
        bool isOpened;
    } cases[] = {
        {"https://zen.example/store?id=1", true},
        {"HTTPS://zen.example", true},
        {"mailto:help@zen.example", true},
        {"http://zen.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///x", false},
        {"https://a.example/ b", false},
        {"https://a.example/\"; rm -rf ~", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LinkOpener::IsOpenable(each.url), each.isOpened) << each.url;
    }
    EXPECT_TRUE(LinkOpener::Open("https://zen.example/store"));
    EXPECT_FALSE(LinkOpener::Open("smb://share"));
    EXPECT_THAT(DesktopLinkOpener::Shared().Opened, testing::ElementsAre("https://zen.example/store"));
}

} // namespace
} // namespace zen
