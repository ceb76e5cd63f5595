/*
 * Checks who is asked to rate the game and what each answer causes. Prompt runs the command and
 * lets the view settle; Answer taps a button and returns the analytics line it produced. An answer
 * also sends the server a rate status, and the rating button opens the store page built from the
 * settings in the constructor.
 */
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/links/LinkOpener.h"
#include "platform/rating/HandleRateUsCommand.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr std::string_view kView = "RateUsView(Clone)/Panel/Panel";

class RateUsTest : public ViewTest {
protected:
    RateUsTest() {
        AnalyticsManager::GetInstance()->Initialize();
        PlatformConfig::GetInstance()->ReadSettings(
            R"({"application_id": "org.zen.game", "android_store_page": "https://store.example/{0}"})");
    }
    void Prompt() {
        New<HandleRateUsCommand>()->Excute();
        Settle();
    }
    static bool IsOpen() { return bool(Scene::Find("RateUsView(Clone)")); }
    // Clearing first makes sure that the last line belongs to this tap. The view must be open, and
    // the tap must produce a report, since Last needs a line to return.
    std::string Answer(std::string_view button) {
        AnalyticsRecorder::Shared().Clear();
        Tap(fmt::format("{}/Panel_Button/{}", kView, button));
        Settle();
        return AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine).Last();
    }
};

TEST_F(RateUsTest, OnlyAPlayerWhoHasNotAnsweredIsAsked) {
    // Nobody is logged in yet, so there is no player to ask.
    Prompt();
    EXPECT_FALSE(IsOpen());
    // Both a rating (1) and a refusal (-1) count as answered.
    for (const int answered : {1, -1}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->rate_status = answered;
        LogIn(player);
        Prompt();
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_TRUE(TakeSent().empty() || std::ranges::count(TakeSent(), CmdID::ReqChangeRateStatus) == 0);
}

TEST_F(RateUsTest, EachAnswerIsReportedAndStored) {
    LogIn();
    const struct {
        const char* button;
        const char* name;
        // The status sent to the server: 0 leaves the question open, -1 is a refusal and 1 a
        // rating.
        int status;
    } cases[] = {{"Button_Later", "REMIND", 0}, {"Button_No", "DECLINED", -1}, {"Button_Rate", "RATED", 1}};
    for (const auto& each : cases) {
        // The prompt has to open in each round, after "No" as well: sending an answer does not
        // change the status the command looks at in this test.
        Prompt();
        ASSERT_TRUE(IsOpen());
        if (std::string_view(each.button) == "Button_Rate") Shot("rate-us");
        // Doubled braces are literal ones for fmt, so this gives, for example,
        // "review_prompt{param: RATED}".
        EXPECT_EQ(Answer(each.button), fmt::format("review_prompt{{param: {}}}", each.name));
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(LastSent<CmdReqChangeRateStatus>()->rate_status, each.status);
    }
    // One address for three answers: of the buttons, only the rating one opens the store.
    EXPECT_THAT(DesktopLinkOpener::Shared().Opened, ElementsAre("https://store.example/org.zen.game"));

    Prompt();
    PressBack();
    Settle();
    // Leaving with the back button is stored like a refusal, but reported under a name of its own,
    // CLOSED.
    EXPECT_EQ(LastSent<CmdReqChangeRateStatus>()->rate_status, -1);
    EXPECT_THAT(AnalyticsRecorder::Shared().Lines(AnalyticsService::Engine),
                testing::Contains("review_prompt{param: CLOSED}"));
}

} // namespace
} // namespace zen
