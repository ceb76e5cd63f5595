/*
 * Opens the graphics settings, the what's-new notice, the resize handling and the new-version
 * prompt in a running scene and checks what the player would see. A test creates a prefab or
 * raises an event, lets frames run with Settle, Pass or Frame, and then reads nodes by their scene
 * path, so renaming a node in a prefab breaks the lookup. Settings are checked in two places, the
 * stored preference and the live engine value, because the two may change at different moments.
 * The prompt tests build on the same fixture and add a login and the component that listens for
 * the server's announcement.
 */
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "login/LoginService.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/CheckHaveNewGameVersion.h"
#include "startup/tables/NewVersionConfProxy.h"
#include "startup/views/GraphicsSettingView.h"
#include "startup/views/NewVersionView.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

class StartupViewsTest : public ViewTest {
protected:
    // The quality level outlives a test. The graphics test leaves it at 1 but expects to start at
    // kDefault, so it is put back here, which also happens after a failed ASSERT.
    ~StartupViewsTest() override { Quality::SetLevel(Quality::kDefault, true); }

    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    // Gives false both when no alert is open and when its text lacks the part, so a negative
    // result alone does not prove that there is no alert.
    static bool AlertSays(std::string_view part) {
        const Ref<Node> text = Scene::Find("Alert(Clone)/Panel/Panel/Text");
        return text && text->GetComponent<TText>()->Text().find(part) != std::string::npos;
    }
};

TEST_F(StartupViewsTest, TheFrameRateAppliesAtOnceAndTheQualityOnClosing) {
    Engine::SetFrameRate(30);
    const Ref<Node> panel = Instantiate("ui/setting/GraphicsSettingView");
    Settle();
    Shot("graphics");
    const std::string rate = "GraphicsSettingView(Clone)/Panel/Panel/Panel/Panel_FrameRate/Panel/Slider";
    const std::string quality = "GraphicsSettingView(Clone)/Panel/Panel/Panel/Panel_QualityLevel/Panel/Slider";
    EXPECT_EQ(At(quality)->GetComponent<Slider>()->GetValue(), Quality::kDefault);

    // Slider values are choices, not rates: 1 means 60 frames and 0 means 30. Starting from 30
    // makes the first step a real change.
    At(rate)->GetComponent<Slider>()->SetValue(1);
    EXPECT_EQ(Engine::FrameRate(), 60);
    EXPECT_EQ(Preferences::GetInt("GAME_FPS"), 60);
    At(rate)->GetComponent<Slider>()->SetValue(0);
    EXPECT_EQ(Preferences::GetInt("GAME_FPS"), 30);

    At(quality)->GetComponent<Slider>()->SetValue(1);
    EXPECT_EQ(Preferences::GetInt("QUALITY_LEVEL"), 1);
    EXPECT_EQ(Quality::Level(), Quality::kDefault);
    // Until the view is destroyed only the preference has changed. Closing is what applies the
    // level, and Settle must run before the result is read.
    panel->Destroy();
    Settle();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_TRUE(Quality::AntiAliasing()) << "the costly change waits for the next start";
    EXPECT_TRUE(AlertSays("next time"));
}

TEST_F(StartupViewsTest, ClosingWithoutAChangeSaysNothing) {
    const Ref<Node> panel = Instantiate("ui/setting/GraphicsSettingView");
    Settle();
    panel->Destroy();
    Settle();
    EXPECT_FALSE(Alert::HasInstance());
}

TEST_F(StartupViewsTest, TheNoticeShowsTheChosenEntry) {
    NewVersionView::Create();
    Settle();
    Pass(2);
    const List<Ptr<NewVersionVO>> entries = NewVersionConfProxy::GetInstance()->GetDataVOList();
    // An ASSERT, because entries[0] and entries[1] are read below and a shorter list has to end
    // the test here.
    ASSERT_GE(entries.Count(), 2);
    EXPECT_EQ(TextAt("NewVersionView(Clone)/Panel/Panel/Panel/Panel/Text_Title"), entries[0]->Title);
    // Looks the button up anew at each call, since choosing another entry may add or remove it.
    const auto goesSomewhere = [] { return bool(Scene::Find("NewVersionView(Clone)/Panel/Panel/Panel/Button")); };
    EXPECT_EQ(goesSomewhere(), entries[0]->GotoType != 0);
    Shot("whats-new");

    const Ref<Node> rows = At("NewVersionView(Clone)/Panel/Panel/Panel_List/Scroll View/Viewport/Content");
    ASSERT_EQ(rows->ChildCount(), entries.Count());
    const Vec2 second = HitTest::ScreenRect(*rows->Child(1)).value().Center();
    // A tap needs both phases, with a frame after each so that the input is processed. It goes
    // through the touch input, so the row must really be reachable at its centre.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::FeedTouch(0, phase, second);
        Frame();
    }
    Pass(2);
    EXPECT_EQ(NewVersionView::GetInstance()->NewVersionVO(), entries[1]);
    EXPECT_EQ(TextAt("NewVersionView(Clone)/Panel/Panel/Panel/Panel/Text_Title"), entries[1]->Title);
    EXPECT_EQ(goesSomewhere(), entries[1]->GotoType != 0);
    // The mask covers the rows that are not chosen: with row 1 chosen, row 0 has it active and row
    // 1 does not.
    for (int i = 0; i < rows->ChildCount(); ++i) {
        EXPECT_EQ(rows->Child(i)->Find("Image_Mask")->ActiveSelf(), i != 1) << i;
    }
}

TEST_F(StartupViewsTest, AResizeReloadsTheMapSceneOnceItHasSettled) {
    Node::Create("Resolution")->AddComponent<StandaloneResolutionUtil>();
    Frame();
    GetEngine().Resize(1600, 900);
    Pass(0.3);
    GetEngine().Resize(1920, 1080);
    // This is 0.7 after the first resize but only 0.4 after the second, and no reload has
    // happened. After another 0.2 the scene is fresh, so the reload falls between 0.4 and 0.6
    // after the last resize.
    Pass(0.4);
    EXPECT_GT(Scene::TimeSinceLoad(), 0.6f);
    Pass(0.2);
    EXPECT_LT(Scene::TimeSinceLoad(), 0.2f);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::StationScene);
}

/// The prompt outside the login scene, when the server announces a newer version.
class NewVersionPromptTest : public StartupViewsTest {
protected:
    NewVersionPromptTest() {
        LogIn();
        Node::Create("CheckHaveNewGameVersion")->AddComponent<CheckHaveNewGameVersion>();
        // The component gets a frame to start before a test announces anything.
        Frame();
    }

    static void Announce(const std::string& app, int platform) {
        const Ptr<LoginService> login = LoginService::GetInstance();
        // The event is dispatched without data, so the version and platform have to be on the
        // service before it goes out.
        login->ServerAppVer = app;
        login->ServerPlatfromID = platform;
        login->DispatchEvent(LoginService::ON_MEET_NEW_VERSION);
    }
};

TEST_F(NewVersionPromptTest, AsksForTheStoreOrToCloseTheGame) {
    // The version already running is no news, so no alert may open.
    Announce(GameConfig::AppVer, 1);
    Settle();
    EXPECT_FALSE(Alert::HasInstance());

    Announce("99.0.0", 1);
    Settle();
    EXPECT_TRUE(AlertSays("99.0.0"));
    EXPECT_TRUE(AlertSays(GameConfig::AppVer));
    Shot("new-version");

    // A later notice finds an alert open and shows nothing more.
    Announce("99.0.0", 2);
    Settle();
    EXPECT_TRUE(AlertSays("99.0.0"));
}

TEST_F(NewVersionPromptTest, AnotherPlatformsVersionAsksToSignInAgain) {
    // The same announcement that is ignored above while an alert is open; here none is open, so
    // its own text appears.
    Announce("99.0.0", 2);
    Settle();
    EXPECT_TRUE(AlertSays("another version"));
}

} // namespace
} // namespace zen
