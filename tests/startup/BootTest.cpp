/*
 * Checks the way from the start of the process to the login scene: the version and language
 * helpers alone, then whole boots, then the subtitles of a film. BootTest defines a bare login
 * scene to arrive at, and after Boot() the tests read the preferences, the active scene and the
 * recorded analytics lines. Preferences written before Boot() play the part of an earlier run.
 * SubtitleTest hands its lines to the proxy first, then sets the control playing and reads the
 * text beside it as time passes.
 */
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "startup/LevelNameEnum.h"
#include "startup/model/VersionUtil.h"
#include "startup/movie/MediaPlayTextCtrl.h"
#include "startup/movie/OpeningMovieControl.h"
#include "startup/scene/InitApplication.h"
#include "support/game/GameTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(VersionUtilTest, ComparesPartsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // A missing part counts as 0, so 1.7 equals 1.7.0, and so does a part that is no number, so
    // 1.x.3 equals 1.0.3. Compared as text, 1.10 would come before 1.9.
    for (const Case& test : {Case{"1.7.2", "1.7", 1}, Case{"1.7", "1.7.0", 0}, Case{"1.10", "1.9", 1},
                             Case{"2", "1.99.99", 1}, Case{"1.7.2", "1.7.10", -1}, Case{"1.x.3", "1.0.3", 0}}) {
        EXPECT_EQ(VersionUtil::CompareVers(test.a, test.b), test.expected) << test.a << " against " << test.b;
    }
    // The two later parts take two decimal digits each: 1 * 10000 + 7 * 100 + 2 = 10702. The way
    // back splits the number at the same places.
    EXPECT_EQ(VersionUtil::GetBundleVersionCode("1.7.2"), 10702);
    EXPECT_EQ(VersionUtil::GetBundleVersionCode("2.0.0"), 20000);
    EXPECT_EQ(VersionUtil::GetBundleVersion(10702), "1.7.2");
}

TEST(InitLangTest, MapsTheDevicesLanguage) {
    EXPECT_EQ(InitLang::LanguageOfDevice("French"), 6);
    // Swedish and Unknown both land on 0, the same number that a stored 17 turns into in the later
    // start below.
    EXPECT_EQ(InitLang::LanguageOfDevice("Swedish"), 0);
    EXPECT_EQ(InitLang::LanguageOfDevice("Ukrainian"), 3);
    EXPECT_EQ(InitLang::LanguageOfDevice("ChineseTraditional"), 2);
    EXPECT_EQ(InitLang::LanguageOfDevice("Unknown"), 0);
}

/// From the first scene to a stand-in login scene.
class BootTest : public GameTest {
protected:
    BootTest() {
        Scene::Define(LevelNameEnum::LoginScene, New<Template>("Login", "<Scene><ui.SceneBasics/></Scene>"));
        // The recorder is shared by the whole process, so lines left by an earlier test could
        // satisfy EventSent().
        AnalyticsRecorder::Shared().Clear();
    }
    // A boot applies the stored quality level to the process, and a test that stores 0 would
    // otherwise leave it to the next one.
    ~BootTest() override { Quality::SetLevel(Quality::kDefault, true); }

    void Boot() {
        Scene::Load(LevelNameEnum::InitScene);
        Pass(0.5);
    }

    static List<std::string> Events() { return AnalyticsRecorder::Shared().Lines(AnalyticsService::Primary); }
    // Compares only the start of a line, since the event's parameters follow its name, as in
    // "intro_end{time: 1".
    static bool EventSent(std::string_view name) {
        return Events().Any([&](const std::string& line) { return line.starts_with(name); });
    }
};

TEST_F(BootTest, AFreshProfileGetsItsDefaultsAndTheMovieOnce) {
    // Has to be set before the boot, which turns the device's language into the stored number 6.
    DeviceInfo::PretendSystemLanguage("French");
    Boot();
    EXPECT_EQ(Preferences::GetInt("APP_START_COUNT"), 1);
    EXPECT_EQ(Preferences::GetInt("CURRENT_LANG"), 6);
    EXPECT_EQ(LM::CURRENT_LANG(), 6);
    for (const char* key : {"IP", "PORT", "CHAT_IP", "CHAT_PORT", "CDN", "GAME_FPS", "Translate_Status",
                            "Show_ExpInterface", "IdleTuto", "AutoFormationTips", "QUALITY_LEVEL"}) {
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(Preferences::GetInt("GAME_FPS"), 30);
    EXPECT_TRUE(InitCookie::IsInit);

    // The flag is down before the movie has played, so that a kill now does not show it again.
    EXPECT_EQ(Preferences::GetInt("played_open_video"), 1);
    const Ref<OpeningMovieControl> movie = Scene::FindComponent<OpeningMovieControl>();
    ASSERT_TRUE(movie);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::InitScene);
    // One second of film before the skip, so that the end is reported with a time that begins with
    // 1.
    Pass(1);
    movie->OnSkip();
    Pass(0.2);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::LoginScene);
    EXPECT_FALSE(Scene::FindComponent<OpeningMovieControl>());
    EXPECT_TRUE(EventSent("intro_start"));
    EXPECT_TRUE(EventSent("intro_skip"));
    EXPECT_THAT(Events(), Contains(HasSubstr("intro_end{time: 1")));
}

TEST_F(BootTest, TheMovieThatEndsByItselfLeadsToTheLogin) {
    Boot();
    // Long enough for the film to run out without a tap.
    Pass(18);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::LoginScene);
    EXPECT_FALSE(EventSent("intro_skip"));
    EXPECT_TRUE(EventSent("intro_end"));
}

TEST_F(BootTest, ALaterStartKeepsWhatIsStoredAndSkipsTheMovie) {
    // A count of 1 makes this the second start, and the flag holds the movie back. The stored 17
    // is not taken over as a language: LM reports 0 after the boot.
    for (const auto& [key, value] : {std::pair{"APP_START_COUNT", 1},
                                     {"played_open_video", 1},
                                     {"GAME_FPS", 60},
                                     {"QUALITY_LEVEL", 0},
                                     {"CURRENT_LANG", 17}}) {
        Preferences::SetInt(key, value);
    }
    Preferences::SetString("CDN", "http://127.0.0.1:9/mine/");
    Boot();
    EXPECT_EQ(Preferences::GetInt("APP_START_COUNT"), 2);
    EXPECT_EQ(Preferences::GetString("CDN"), "http://127.0.0.1:9/mine/");
    EXPECT_EQ(Engine::FrameRate(), 60);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_FALSE(Quality::AntiAliasing());
    EXPECT_EQ(LM::CURRENT_LANG(), 0);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::LoginScene);
    EXPECT_FALSE(EventSent("intro_ready"));
}

/// Subtitles on the clock of a film.
class SubtitleTest : public GameTest {
protected:
    static Ptr<MediaPlayerTextVO> Line(const std::string& text, float start, float end) {
        const Ptr<MediaPlayerTextVO> line = New<MediaPlayerTextVO>();
        line->Text = text;
        line->StartTime = start;
        line->EndTime = end;
        return line;
    }

    // The control and the text share a node, and no other link between them is made here. The
    // closing frame gives the control a first update.
    Ref<TText> Start(List<Ptr<MediaPlayerTextVO>> lines) {
        MediaPlayerTextProxy::SetDataVOList(std::move(lines));
        const Ref<Node> node = Node::Create("Subtitle");
        const Ref<TText> text = node->AddComponent<TText>();
        node->AddComponent<MediaPlayTextCtrl>()->SetPlayState(true);
        Frame();
        return text;
    }
};

TEST_F(SubtitleTest, ALineThatWasMissedHoldsUpNoneAfterIt) {
    // The looks fall at about 0.7, 1.2, 2.6 and 4.1 seconds: within the first line, in the gap,
    // within the second line and after its end. A control that waited to show "gone", which lasts
    // 0.02 seconds, would never get to the others.
    const Ref<TText> text = Start({Line("gone", 0.1f, 0.12f), Line("first", 0.5f, 1), Line("second", 2.5f, 4)});
    Pass(0.7);
    EXPECT_EQ(text->Text(), "first");
    Pass(0.5);
    EXPECT_EQ(text->Text(), "");
    Pass(1.4);
    EXPECT_EQ(text->Text(), "second");
    Pass(1.5);
    EXPECT_EQ(text->Text(), "");
}

TEST(SubtitleFileTest, TakesTheLanguageOrElseEnglish) {
    // The first entry has a start and an end divided by a bar and two languages; the second has
    // only a start and only English.
    const std::string file = "<lang_Tab><lang><id>1</id><time>2.5|4</time><en-US>Hello</en-US><zh-CN>你好</zh-CN>"
                             "</lang><lang><id>2</id><time>5</time><en-US>Odd</en-US></lang></lang_Tab>";
    LM::SetCURRENT_LANG(14);
    List<Ptr<MediaPlayerTextVO>> lines = MediaPlayerTextProxy::Parse(file);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0]->Text, "Hello");
    EXPECT_EQ(lines[0]->StartTime, 2.5f);
    EXPECT_EQ(lines[0]->EndTime, 4.0f);
    // Without a bar the end stays 0 and does not take over the start of 5.
    EXPECT_EQ(lines[1]->EndTime, 0.0f);
    LM::SetCURRENT_LANG(1);
    EXPECT_EQ(MediaPlayerTextProxy::Parse(file)[0]->Text, "你好");
    // The language belongs to the process, so it is put back for the tests that follow.
    LM::SetCURRENT_LANG(0);
}

} // namespace
} // namespace zen
