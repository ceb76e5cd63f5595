/*
 * Follows the game from a login through the reading of its tables into a scene, and checks the
 * loading bar, the events sent on the way and the overlay between scenes. The fixture puts bare
 * scenes under the names that the loading may lead to, and ReachScene() steps frames until one of
 * them is active, while Pass() serves where a span of time matters. Further tests cover ways out
 * of a failed loading, the volume under the overlay, the tips and the reading ahead of views. For
 * the last of these, a small asset type counts its living objects to show when they are released.
 */
#include "base/PendingWork.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "galaxy/objects/ObjectPoolGalaxy.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "rules/tables/FuncConfProxy.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/InitConfigScene.h"
#include "startup/scene/LoadFirstABs.h"
#include "startup/scene/SceneTimeRecorder.h"
#include "startup/scene/ThroughLoading.h"
#include "startup/scene/UIPreLoader.h"
#include "startup/views/LoadingView.h"
#include "support/Packing.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

#include <thread>

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kBare = "<Scene><ui.SceneBasics/></Scene>";

class SceneLoadingTest : public GameTest {
protected:
    SceneLoadingTest() {
        for (const char* scene : {LevelNameEnum::StationScene, LevelNameEnum::ReconnectingScene,
                                  LevelNameEnum::InitScene, LevelNameEnum::StarCloudScene}) {
            Scene::Define(scene, New<Template>(scene, kBare));
        }
        // Both managers are set up before the recorder is cleared, so that lines from the setup do
        // not count among a test's events.
        FirebaseManager::GetInstance()->Initialize();
        AnalyticsManager::GetInstance()->Initialize();
        AnalyticsRecorder::Shared().Clear();
    }

    /// Steps until the scene is active; false after a minute.
    /// Tables parse on threads of their own, which a busy machine may hold up for many frames: each frame waits for
    /// them.
    bool ReachScene(std::string_view scene) {
        // The name is tested before the first frame, so no time passes when the scene is active
        // already.
        for (int frame = 0; frame < 60 * 60 && Scene::ActiveName() != scene; ++frame) {
            Frame();
            while (PendingWork::Count() > 0) std::this_thread::yield();
        }
        return Scene::ActiveName() == scene;
    }

    static List<std::string> Events() { return AnalyticsRecorder::Shared().Lines(AnalyticsService::Primary); }
};

TEST_F(SceneLoadingTest, TheBarSharesItselfOutAmongTheSteps) {
    const Ref<LoadingView> view = LoadingView::Show();
    Frame();
    view->SetStep(LoadingStepEnum::INIT_CONF);
    view->setProgress(0.5f);
    // Half of this step stands at 0.275 of the whole bar, and the text cuts 27.5 down to 27.
    EXPECT_FLOAT_EQ(view->Target(), 0.275f);
    EXPECT_EQ(view->ProgressText(), "Loading the configuration  27%");

    view->SetStep(LoadingStepEnum::LOAD_AB);
    view->setProgress(1.0f);
    EXPECT_THAT(view->ProgressText(), testing::EndsWith("  100%"));
    // While a download is shown, the caption changes and a text of the caller's takes the place of
    // the percentage.
    view->SetDownloadingAB(true);
    view->setProgress("[ 0 / 12 ]1.50 KB/s");
    EXPECT_EQ(view->ProgressText(), "Downloading game data  [ 0 / 12 ]1.50 KB/s");

    view->SetStep(LoadingStepEnum::INIT_AB);
    view->setProgress(1.0f);
    // Setting the same step again must not send the bar back to where that step began: it stays at
    // the step's end, 0.8.
    view->SetStep(LoadingStepEnum::INIT_AB);
    EXPECT_FLOAT_EQ(view->Target(), 0.8f);
    EXPECT_THAT(view->ProgressText(), testing::EndsWith("  80%"));

    LoadingView::Destroy(0.5f);
    // The old view has half a second left, and Show() must not hand it out again. It is still
    // there at 0.2 seconds and gone at 0.7, while the new one stays.
    const Ref<LoadingView> next = LoadingView::Show();
    EXPECT_NE(next.Get(), view.Get());
    Pass(0.2);
    EXPECT_TRUE(view);
    Pass(0.5);
    EXPECT_FALSE(view);
    EXPECT_TRUE(next);
}

TEST_F(SceneLoadingTest, ReadsTheConfigurationThenEntersTheStationOnce) {
    LogIn();
    const Ref<LoadingView> view = LoadingView::Show();
    InitConfigScene::LoadScene();
    Frame();
    Frame();
    const Ref<Configuration> configuration = Configuration::GetInstance();
    List<float> seen;
    while (!configuration->IsDone()) {
        // Notes a value only when it differs from the last one, so the count below is one of
        // changes and not of frames.
        if (seen.Empty() || seen.Last() != configuration->Progress()) seen.Add(configuration->Progress());
        Frame();
    }
    // Noted while the loading was not yet done, so the bar is seen full before IsDone() turns
    // true.
    EXPECT_FLOAT_EQ(seen.Last(), 1.0f);
    // There are 22 steps, listed by name in the next test, and each should move the bar.
    EXPECT_GE(seen.Count(), 22);
    EXPECT_FALSE(FuncConfProxy::GetInstance()->GetDataVOList().Empty());

    ASSERT_TRUE(ReachScene(LevelNameEnum::StationScene));
    EXPECT_TRUE(LoadFirstABs::GetInstance()->IsDone());
    // The galaxy filled its pools behind the last part of the bar.
    EXPECT_TRUE(ObjectPoolGalaxy::instance());
    EXPECT_THAT(Events(), Contains(HasSubstr("start_upload_ab_to_mem")));
    EXPECT_THAT(Events(), Contains(HasSubstr("finish_upload_ab_to_mem")));
    Pass(0.2);
    EXPECT_FALSE(view);

    // A second login in the same process reads the tables again, but brings in no bundles.
    InitConfigScene::LoadScene();
    Frame();
    Frame();
    // The second loading has a Configuration of its own, and two frames in it is not done, so the
    // tables are not taken over from the first.
    EXPECT_NE(Configuration::GetInstance().Get(), configuration.Get());
    EXPECT_FALSE(Configuration::GetInstance()->IsDone());
    ASSERT_TRUE(ReachScene(LevelNameEnum::StationScene));
}

TEST_F(SceneLoadingTest, TheFeaturesHandTheLoadingItsStepsAndDisposalsInTheFixedOrder) {
    // The match is exact: a feature that adds a step or takes another place in the order has to be
    // entered here too.
    EXPECT_THAT(Configuration::StepNames(),
                ElementsAre("FuncConfProxy", "BuildingConfProxy", "StationBuildingConfProxy", "SpaceBuildingConfProxy",
                            "ItemConfProxy", "ProductConfProxy", "PackageConfProxy", "ResearchConfProxy",
                            "MissionConfProxy", "BuffConfProxy", "NotificationConfProxy", "BuildingPositionUtil",
                            "AchieveProxy", "LanguageFilter", "SystemMessageConfProxy", "ProductResourceConfProxy",
                            "ProductRuleConfigProxy", "DropConfProxy", "UnionMissionProxy", "RewardDropConfProxy",
                            "DetectConfProxy", "EventWithXMLProxy"));
    // Only 15 of the 22 steps have a disposal, and the order differs: BuildingPositionUtil is read
    // twelfth but disposed of third.
    EXPECT_THAT(Configuration::DisposalNames(),
                ElementsAre("FuncConfProxy", "BuildingConfProxy", "BuildingPositionUtil", "StationBuildingConfProxy",
                            "SpaceBuildingConfProxy", "ItemConfProxy", "ProductConfProxy", "PackageConfProxy",
                            "ResearchConfProxy", "MissionConfProxy", "NotificationConfProxy", "LanguageFilter",
                            "SystemMessageConfProxy", "ProductResourceConfProxy", "ProductRuleConfigProxy"));
}

TEST_F(SceneLoadingTest, ATableThatCannotBeReadLeadsBackToTheLogin) {
    Scene::Define(LevelNameEnum::LoginScene, New<Template>("Login", kBare));
    LogIn();
    // The number becomes part of the folder's name, bundle_conf_99, where no table can be read. It
    // has to be set before the loading starts.
    Configuration::SetServerType(99);
    const ExpectError missing("from xmls/bundle_conf_99");
    InitConfigScene::LoadScene();
    Pass(1);
    const Ref<Node> text = Scene::Find("Alert(Clone)/Panel/Panel/Text");
    ASSERT_TRUE(text);
    EXPECT_THAT(text->GetComponent<TText>()->Text(), HasSubstr("login"));
    // Calls the button's handler directly; agreeing to the alert is what leads to the login.
    Scene::Find("Alert(Clone)")->GetComponent<Alert>()->OnYesBtnClick();
    EXPECT_TRUE(ReachScene(LevelNameEnum::LoginScene));
}

TEST_F(SceneLoadingTest, ALostConnectionLeadsToTheReconnectScene) {
    LogIn();
    // The connection goes before the loading starts, so the player is logged in but has no server
    // to go on with.
    Disconnect();
    InitConfigScene::LoadScene();
    EXPECT_TRUE(ReachScene(LevelNameEnum::ReconnectingScene));
}

TEST_F(SceneLoadingTest, WithoutALoginTheProcessStartsOver) {
    InitConfigScene::LoadScene();
    EXPECT_TRUE(ReachScene(LevelNameEnum::InitScene));
}

TEST_F(SceneLoadingTest, PreloadingReadsEachViewOnce) {
    List<float> progress;
    int completed = 0;
    // The second view does not exist. It still counts as a step, so the progress goes 0.5 and 1
    // and the loading completes.
    const List<std::string> paths = {"ui/LoadingView", "ui/no/SuchView"};
    UIPreLoader::load(
        paths, [&](float share) { progress.Add(share); }, [&] { ++completed; });
    Pass(0.1);
    EXPECT_EQ(progress, (List<float>{0.5f, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Scene::Find("UIPreLoader"));

    UIPreLoader::load(
        paths, [&](float share) { progress.Add(share); }, [&] { ++completed; });
    Pass(0.1);
    EXPECT_EQ(completed, 2);
    // The second call completes without reporting progress: neither path is read again, not even
    // the one that failed.
    EXPECT_EQ(progress.Count(), 2);
}

TEST_F(SceneLoadingTest, TheOverlayReportsTheLoadAndTheRecorderTheStay) {
    LogIn();
    Scene::Load(LevelNameEnum::StationScene);
    Frame();
    Node::Create("SceneTimeRecorder")->AddComponent<SceneTimeRecorder>();
    Pass(3.2);

    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    EXPECT_TRUE(ThroughLoading::HasInstance());
    Pass(0.65);
    // A picture is saved only when the variable names a folder; no check depends on it.
    if (const char* folder = std::getenv("ZEN_SHOTS"))
        GetEngine().SaveScreenshot(fmt::format("{}/transition.png", folder));
    ASSERT_TRUE(ReachScene(LevelNameEnum::StarCloudScene));
    Pass(0.2);
    const Ptr<CmdReqReportTime> report = LastSent<CmdReqReportTime>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->type, LevelNameEnum::StarCloudScene);
    EXPECT_EQ(report->use_time, 0);
    // Eight bars divide the text into nine parts.
    EXPECT_EQ(std::ranges::count(report->info, '|'), 8);
    EXPECT_THAT(Events(), Contains(HasSubstr("load_scene{")));
    // The 3.2 seconds in the station and the 0.65 under the overlay, with the frames around them,
    // are reported as 4.
    EXPECT_THAT(Events(), Contains(HasSubstr("scene_duration{name: StationScene, time: 4}")));
    Pass(1);
    EXPECT_FALSE(ThroughLoading::HasInstance());

    // Staying in the same scene counts on.
    AnalyticsRecorder::Shared().Clear();
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    Pass(2);
    EXPECT_THAT(Events(), Contains(HasSubstr("load_scene{")));
    EXPECT_THAT(Events(), Not(Contains(HasSubstr("scene_duration"))));
}

TEST_F(SceneLoadingTest, TheOverlayDipsTheEffectsWithoutTouchingTheStoredVolume) {
    const Ref<SoundManager> sound = Instantiate<SoundManager>("ui/SoundManager");
    sound->SetSoundVolumeScale(0.6f);
    LogIn();
    Scene::Load(LevelNameEnum::StationScene);
    Frame();
    // Two trips, because a volume that the first one left lowered would be taken as the normal one
    // by the second.
    for (int trip = 0; trip < 2; ++trip) {
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
        Pass(0.65);
        // A game that ended now would start again with this.
        EXPECT_FLOAT_EQ(Preferences::GetFloat("SOUND_VOL", 1), 0.6f);
        EXPECT_FLOAT_EQ(sound->SoundVolumeScale(), 0.6f);
        ASSERT_TRUE(ReachScene(LevelNameEnum::StarCloudScene));
        Pass(1.5);
        EXPECT_FALSE(ThroughLoading::HasInstance());
    }
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SOUND_VOL", 1), 0.6f);
    // The manager has come through the scene changes, so it has to be removed by hand.
    sound->GetNode()->Destroy();
}

TEST_F(SceneLoadingTest, EveryTipComesOnceARound) {
    List<int> round;
    // As many draws as there are tips. Sorted, they must be 0, 1, 2 and so on, which leaves no
    // room for a repeat or a gap; the order of the draws is free.
    for (int i = 0; i < ThroughLoadingUI::TOTAL_NUM; ++i) round.Add(ThroughLoadingUI::NextTip());
    List<int> sorted = round;
    sorted.Sort();
    for (int i = 0; i < ThroughLoadingUI::TOTAL_NUM; ++i) EXPECT_EQ(sorted[i], i);
    // The first draw of the next round must be a valid index again.
    const int next = ThroughLoadingUI::NextTip();
    EXPECT_GE(next, 0);
    EXPECT_LT(next, ThroughLoadingUI::TOTAL_NUM);
}

/// An asset that counts how many of it are alive.
struct Gauge {
    Gauge() { ++alive; }
    // A copy would lower the count when destroyed without ever having raised it.
    Gauge(const Gauge&) = delete;
    ~Gauge() { --alive; }
    static inline int alive = 0;
};

struct GaugeHolder : Component {
    // Gives the field the name under which the view's XML sets it, as in
    // gauge='bundle_gauges/Dial'.
    static void Describe(Type<GaugeHolder>& type) { type.Field("gauge", &GaugeHolder::gauge); }
    Ptr<Gauge> gauge;
};

} // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed one is
// closed around it. It must also come before the first use of the loader for this type.
template <>
struct AssetLoader<Gauge> {
    static constexpr std::string_view kExtensions[] = {".gauge"};
    // The content of the file does not matter; each load makes a new object, which the count then
    // shows.
    static Ptr<Gauge> Load(const AssetFile&) { return New<Gauge>(); }
};

namespace {

TEST_F(SceneLoadingTest, AViewReadAheadKeepsWhatItNamesOnlyWhileTheViewIsOpen) {
    // The view's XML names this component, so it is registered before anything is read.
    RegisterComponents<GaugeHolder>();
    const TempFolder folder;
    PackContent({{"t/bundle_gauges/View.xml", "<Node><GaugeHolder gauge='bundle_gauges/Dial'/></Node>"},
                 {"t/bundle_gauges/Dial.gauge", "dial"}},
                folder.Path());
    const auto bundle = New<Bundle>("bundle_gauges", ReadFile(folder.Path() / "bundles/bundle_gauges").value());
    // Answers for this one bundle and gives null for other names, so no server or cache is needed.
    Resources::SetBundleSource([bundle](const std::string& name) { return name == bundle->Name() ? bundle : nullptr; });
    UIPreLoader::load({"bundle_gauges/View"}, {}, {});
    Pass(0.1);

    Ref<Node> view = Instantiate("bundle_gauges/View");
    EXPECT_EQ(Gauge::alive, 1);
    UIPreLoader::ReleaseUnused();
    // The open view still holds the gauge, so a release must leave it alone.
    EXPECT_EQ(Gauge::alive, 1);
    view->Destroy();
    Frame();
    // What only the read-ahead view's compiled form held goes; the view opens again as before.
    UIPreLoader::ReleaseUnused();
    EXPECT_EQ(Gauge::alive, 0);
    // The gauge was gone, so opening the view again has to load a new one and set the field as
    // before.
    view = Instantiate("bundle_gauges/View");
    EXPECT_EQ(Gauge::alive, 1);
    EXPECT_TRUE(view->GetComponent<GaugeHolder>()->gauge);
    view->Destroy();
    Frame();
    UIPreLoader::ReleaseUnused();
    EXPECT_EQ(Gauge::alive, 0);
    // The source belongs to the process and its lambda holds the bundle, so it is taken out again
    // at the end.
    Resources::SetBundleSource({});
}

} // namespace
} // namespace zen
