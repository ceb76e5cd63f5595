/*
 * Drives the station's main screen the way a player and the server would and checks what it then
 * shows. The fixture logs a player in, a test may change that player's data, and EnterStation then
 * builds the scene, so data written earlier is there when the views are made. After that a test
 * sends server messages, raises login events or taps, lets frames or seconds pass, and reads
 * labels, fade values or static counters. Hide counts, the toast queue and the chosen overview tab
 * are held statically by their classes, so they outlive a single view, and several tests check
 * when they are kept or cleared.
 */
#include "core/ResourceUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hud/feedback/GameHint.h"
#include "hud/menu/MainMenuResourcePanel.h"
#include "hud/menu/MainMenuView.h"
#include "hud/menu/OptionView.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "hud/sidepanel/QuickHintProgressPanel.h"
#include "hud/sidepanel/QuickHintView.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "radar/model/DetectService.h"
#include "rules/model/ProgressService.h"
#include "startup/LevelNameEnum.h"
#include "support/game/ViewTest.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/effects/HideUIEffct.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

/// The station's world, as far as it stands, under the main screen.
constexpr std::string_view kScene = R"(<Scene>
  <ui.SceneBasics/>
  <Node name="Camera" tag="MainCamera" pos="0 5.2 -17" rot="16 0 0"><Camera fieldOfView="40" sky="skies/Blue"/></Node>
  <Node name="Station" pos="0.6 0.4 2" rot="0 20 -6"><MeshDrawable mesh="models/Station"/></Node>
  <Include template="ui/hud/MainScreen"/>
</Scene>)";

// The constructor only logs in; loading the scene is left to each test, because some need alliance
// data, extra buildings or an early Hide in place first.
struct MainScreenTest : ViewTest {
    static constexpr int kCore = 11;

    MainScreenTest() { LogIn(Player()); }

    static Ptr<CmdRspLogin> Player() {
        const auto reply = NewPlayer();
        reply->home_user_data->base_info->user_name = "Adm. Varga";
        reply->home_user_data->base_info->level = 3;
        reply->home_user_data->base_info->step_list = {1, 8};
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1011, .pos = kCore, .type = 103, .level = 3}));
        return reply;
    }

    // The template must be registered under the scene's name before Load asks for that name.
    // Settle then lets the views finish building, so a test can look up nodes straight afterwards.
    void EnterStation() {
        Scene::Define(LevelNameEnum::StationScene, New<Template>("Station", std::string(kScene)));
        Scene::Load(LevelNameEnum::StationScene);
        Settle();
    }

    // Returns the live login data by reference, so a write here changes what the screen reads. A
    // view that is already built may still need a refresh or a message before it shows the change.
    static CUserData& Home() { return *Login()->Home(); }

    // Sends a job as the server would, starting at the current server time, so that totaltime
    // equals the seconds left. A building job's param holds the position of the building, not its
    // inst. With helpflag left at 0 the job can still ask for alliance help.
    void AddJob(int inst, ProgressType type, std::string param, uint32_t secondsLeft, int helpflag = 0) {
        const auto job = Share(ProgressInfo{.progress_inst = inst,
                                            .begin = Login()->ServerTimeUInt32(),
                                            .totaltime = secondsLeft,
                                            .type = type,
                                            .param = std::move(param),
                                            .helpflag = helpflag});
        Receive(CmdRspProgressChange{.progress_list = {job}});
    }

    // The alliance id is written both to the login record and to the home user's record, so that
    // the two agree.
    static void JoinAlliance() {
        Login()->LoginInfo()->union_data.Ensure().union_id = Home().union_user_info.Ensure().union_id = 10001;
    }

    // Gives ExpectCounterRules, which stands outside the fixture, a way to let the fades finish.
    void Wait() { Settle(); }

    static std::string Text(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    static float Alpha(std::string_view path) { return At(path)->GetComponent<FadeGroup>()->Alpha(); }
};

// Checks that hides are counted and that surplus shows are not. The panel must exist and its count
// must be 0 on entry. On return one Hide is left open on purpose, so that the caller can see
// whether a scene change clears it.
template <class Panel>
void ExpectCounterRules(MainScreenTest& test, std::string_view path) {
    Panel::Hide();
    Panel::Hide();
    // Two hides less one show leave a count of 1, so the panel has to stay faded out.
    Panel::Show();
    test.Wait();
    EXPECT_TRUE(Panel::IsHide());
    EXPECT_EQ(Panel::HideCallCount(), 1);
    EXPECT_EQ(MainScreenTest::Alpha(path), 0) << path;
    Panel::Show();
    // The first Show brought the count from 1 to 0; this one has nothing to undo and must leave it
    // at 0, not -1. A negative count would swallow the next Hide.
    Panel::Show();
    test.Wait();
    EXPECT_EQ(Panel::HideCallCount(), 0);
    EXPECT_EQ(MainScreenTest::Alpha(path), 1) << path;
    Panel::Hide();
}

TEST_F(MainScreenTest, EveryHideNeedsAShowAndTheCounterEndsWithItsScene) {
    // No instance exists yet, so the call can do no more than raise the static count; IsHide
    // reports false until there is a menu to be hidden.
    MainMenuView::Hide();
    EXPECT_FALSE(MainMenuView::IsHide()) << "no menu yet";
    EnterStation();
    EXPECT_TRUE(MainMenuView::IsHide()) << "a hide before the scene still counts";
    EXPECT_EQ(Alpha("MainMenuView"), 1) << "but it does not fade a menu made later";
    // Pays back the early Hide, since ExpectCounterRules needs to start from 0.
    MainMenuView::Show();

    ExpectCounterRules<MainMenuView>(*this, "MainMenuView");
    ExpectCounterRules<QuickHintView>(*this, "QuickHintView");
    // Both counters stand at 1 here, left so by ExpectCounterRules, which makes the zeros below
    // the work of the scene change.
    Scene::Load(LevelNameEnum::StationScene);
    Frame();
    EXPECT_EQ(MainMenuView::HideCallCount(), 0);
    EXPECT_EQ(QuickHintView::HideCallCount(), 0);

    Receive(CmdNoticeSourceChange{});
    Settle();
    // The count is already 0, so the show that this event causes is a surplus one and must not
    // push it below zero.
    Login()->DispatchEvent(LoginService::ON_BASE_K_CHANGE, 2);
    EXPECT_EQ(MainMenuView::HideCallCount(), 0) << "a change of home server shows the menu like any Show";
}

// Both panels must go and come back together, without the caller of Create doing any hiding
// itself.
TEST_F(MainScreenTest, AFullScreenViewHidesTheMainScreenUntilItCloses) {
    EnterStation();
    const auto view = QuickHintInfoView::Create();
    Settle();
    EXPECT_TRUE(MainMenuView::IsHide());
    EXPECT_TRUE(QuickHintView::IsHide());
    // The view gives back its hides as it goes; if it failed to, the count would stay at 1 and the
    // main screen would remain faded out.
    view->Destroy();
    Settle();
    EXPECT_FALSE(MainMenuView::IsHide());
    EXPECT_EQ(Alpha("QuickHintView"), 1);
}

TEST_F(MainScreenTest, AnEffectThatClearsTheScreenBlocksItsTouchesUntilItEnds) {
    EnterStation();
    const Ref<Node> effect = Node::Create("Effect");
    effect->AddComponent<HideUIEffct>();
    Settle();
    const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)");
    ASSERT_TRUE(block);
    // Without a close button the player can't dismiss the block while the effect is still running.
    EXPECT_FALSE(block->Find("CloseBtn")->ActiveSelf());
    EXPECT_EQ(MainMenuView::HideCallCount(), 2) << "by the effect and by its block";
    // Ending the effect has to remove the block too. Were just one of the two hides returned, the
    // count would stop at 1 and the menu would stay hidden.
    effect->Destroy();
    Settle();
    EXPECT_FALSE(Scene::Find("GalaxyUIBlock(Clone)"));
    EXPECT_FALSE(MainMenuView::IsHide());
    EXPECT_FALSE(QuickHintView::IsHide());
}

TEST_F(MainScreenTest, OnANotchedScreenTheBottomPanelRisesByHalfTheInsetOnceHoweverOftenItIsLaidOut) {
    EnterStation();
    EXPECT_EQ(At("QuickHintView/BottomPanel")->AnchoredPosition(), Vec2(16, 176));
    // The insets are set before ScreenEdges is created, so they are in place from its first frame.
    Screen::SetInsets({0, 20}, {0, 0});
    const auto edges = ScreenEdges::Create();
    Frame();
    // Each event makes the panel lay itself out again. The offset must be worked out from the
    // original 176 and not from the current height: adding 10 on each of three passes would end at
    // 206 instead of 186.
    for (int i = 0; i < 3; ++i) Login()->DispatchEvent(LoginService::ON_BASE_K_CHANGE, 2);
    // Screen's insets are global, so they are put back at once and do not reach the tests that
    // follow. The panel keeps the height it was given.
    Screen::SetInsets({}, {});
    EXPECT_EQ(At("QuickHintView/BottomPanel")->AnchoredPosition(), Vec2(16, 186)); // half of the 20 units
}

TEST_F(MainScreenTest, TheSummaryShowsTheJobToLookAtNext) {
    JoinAlliance();
    // Position 30 is the one that the building job below names in its param.
    Home().building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 1030, .pos = 30, .type = 601, .level = 1}));
    EnterStation();
    EXPECT_EQ(Text("QuickHintButton/Text_Info"), "Idle");
    Shot("main-screen-idle");

    // The free allowance is 120 s: the building becomes free 30 s from now, and the research ends before it.
    AddJob(1, ProgressType::BuildProgress, "30", 150, 1);
    AddJob(2, ProgressType::ReseacheProgress, "10101", 140, 1);
    // The building job has 149.5 s left, still above the allowance, so the research wins with
    // 139.5 s. Both jobs carry helpflag 1, which is why the label reads "In progress" and not "Ask
    // for help".
    Pass(0.5);
    EXPECT_EQ(QuickHintView::GetInstance()->ShownProgressInfo()->progress_inst, 2);
    EXPECT_EQ(Text("QuickHintButton/Text_Info"), "In progress");
    // After 31.5 s in all the building job has 118.5 s left and has dropped under 120. The
    // research has 108.5 s left, which is less still, yet it is not offered as free: the allowance
    // counts for the building job, and a free job goes before one that merely ends sooner.
    Pass(31);
    EXPECT_EQ(QuickHintView::GetInstance()->ShownProgressInfo()->progress_inst, 1) << "no server message needed";
    EXPECT_EQ(Text("QuickHintButton/Text_Info"), "Free");
    EXPECT_TRUE(QuickHintView::GetInstance()->ProgressAction());
    Shot("main-screen-free");

    // A tap on a free job finishes it through the speed-up request, with item id 0 because no item
    // is spent.
    Tap("QuickHintView/QuickHintButton");
    EXPECT_EQ(LastSent<CmdReqProgressSpeed>()->progress_inst_id, 1);
    EXPECT_EQ(LastSent<CmdReqProgressSpeed>()->item_id, 0);
}

TEST_F(MainScreenTest, AJobThatCanAskForHelpLeadsAndATapOpensTheQueuesWhenIdle) {
    JoinAlliance();
    Home().building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 1030, .pos = 30, .type = 601, .level = 1}));
    EnterStation();
    // The helpflag stays at its default of 0, so with an alliance joined the job can still ask for
    // help.
    AddJob(2, ProgressType::ReseacheProgress, "10101", 900);
    Pass(0.5);
    EXPECT_EQ(Text("QuickHintButton/Text_Info"), "Ask for help");

    // A record that carries just the job's number and no times is how the server reports that the
    // job is over.
    Receive(CmdRspProgressChange{.progress_list = {Share(ProgressInfo{.progress_inst = 2})}});
    Pass(0.5);
    EXPECT_EQ(Text("QuickHintButton/Text_Info"), "Idle");
    // With no job to act on, the same button opens the overview of the queues instead of sending a
    // request.
    Tap("QuickHintView/QuickHintButton");
    Settle();
    ASSERT_TRUE(QuickHintInfoView::HasInstance());
    const auto queues = At("QuickHintInfoView(Clone)/Panel/Panel/Panel_1")->GetComponent<QuickHintProgressPanel>();
    EXPECT_EQ(queues->IdleCount(), 2) << "building and research";
    Shot("queues-idle");
}

TEST_F(MainScreenTest, TheQueueTabShowsAnUpgradedShipyardWithItsNewQueuePlaces) {
    Home().building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 1041, .pos = 41, .type = 401, .level = 1}));
    EnterStation();
    const auto view = QuickHintInfoView::Create();
    Settle();
    // Tab 0 is the one that holds the queues; it is chosen outright because the selected tab is
    // remembered between views.
    view->OnFuncBtnClick(0);
    Settle();
    const auto yards =
        At("QuickHintInfoView(Clone)/Panel/Panel/Panel_1/Scroll View/Viewport/Content/Panel_Traning/List")
            ->GetComponent<SimpleVList>();
    // Counts the open queue places, the entries equal to 0, in the inner list of the single
    // shipyard row. It returns -1 when there isn't exactly one row or the inner list has no data,
    // so a list that failed to build can't pass for one with no open places.
    const auto openPlaces = [&] {
        const List<Ref<ARender>> rows = yards->Rows();
        if (rows.Count() != 1) return -1;
        const auto places = rows[0]->GetNode()->GetComponentInChildren<SimpleVList>(Search::All);
        if (!places || !places->dataProvider()) return -1;
        return places->dataProvider()->Where([](const Value& v) { return v.As<int>() == 0; }).Count();
    };
    EXPECT_EQ(openPlaces(), 0) << "the first level trains one ship and queues none";

    // The upgrade's job ends and the shipyard comes back a level higher: as many shipyards, but not the same.
    AddJob(7, ProgressType::BuildProgress, "41", 600);
    // The new record keeps inst 1041 and position 41 and changes type and level. The row count
    // stays at 1, so a panel that compared counts alone would go on showing the old queue places.
    Receive(CmdRspGetBuildingList{
        .building_list = {Share(BuildingBaseInfo{.inst = 1041, .pos = 41, .type = 402, .level = 2})}});
    Receive(CmdRspProgressChange{.progress_list = {Share(ProgressInfo{.progress_inst = 7})}});
    Settle();
    EXPECT_EQ(openPlaces(), 1);
}

TEST_F(MainScreenTest, TheOverviewRemembersItsTabButNotAnEmptyBonusTab) {
    EnterStation();
    auto view = QuickHintInfoView::Create();
    Settle();
    view->OnFuncBtnClick(1);
    EXPECT_TRUE(At("QuickHintInfoView(Clone)/Panel/Panel/Panel_2")->IsActive());
    // The choice has to survive the view, because the next instance reads it from SelectedTab.
    view->Destroy();
    Settle();
    view = QuickHintInfoView::Create();
    Settle();
    EXPECT_EQ(QuickHintInfoView::SelectedTab(), 1);
    EXPECT_TRUE(At("QuickHintInfoView(Clone)/Panel/Panel/Panel_2")->IsActive());
    EXPECT_FALSE(At("QuickHintInfoView(Clone)")->Find("Panel/Panel/Panel_1")->IsActive());

    // Choosing the tab is allowed even when it is empty; it is RefreshView that finds nothing to
    // list and falls back to tab 0, so an empty tab isn't what the next visit opens on.
    view->OnFuncBtnClick(QuickHintInfoView::kEventBuffTab);
    view->RefreshView();
    EXPECT_EQ(QuickHintInfoView::SelectedTab(), 0) << "no alliance bonus runs";
}

TEST_F(MainScreenTest, ToastsShowOneAtATimeInTheOrderRaised) {
    EnterStation();
    for (const char* text : {"One", "Two", "Three"}) GameHint::Show(text);
    Pass(0.2);
    // Collects the texts of the toasts that are up at this moment; hints that exist but aren't
    // showing are passed over.
    const auto shown = [] {
        List<std::string> texts;
        for (const auto& hint : Scene::FindComponents<GameHint>()) {
            if (hint->IsShow()) texts.Add(hint->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text());
        }
        return texts;
    };
    EXPECT_EQ(shown(), List<std::string>{"One"});
    Shot("toast");
    // At 2.8 s in all the first toast has run its time and the second has taken its place.
    Pass(2.6);
    EXPECT_EQ(shown(), List<std::string>{"Two"});
    // The toast on view still counts as queued, so the 2 stands for "Two" and "Three".
    EXPECT_EQ(GameHint::QueueLength(), 2);

    // Leaving the scene must drop the toasts still waiting. Otherwise "Three" would come up in the
    // new scene and hold back "Four".
    Scene::Load(LevelNameEnum::StationScene);
    Frame();
    EXPECT_EQ(GameHint::QueueLength(), 0);
    GameHint::Show("Four");
    Pass(0.2);
    EXPECT_EQ(shown(), List<std::string>{"Four"});
}

TEST_F(MainScreenTest, TheResourceBarShowsNetGrowthAndFullStores) {
    EnterStation();
    auto& city = *Home().city_count;
    city.energy_recover = 500;
    city.upkeep = 800;
    city.mineral_recover = 300;
    // The figures were written straight into the login data, so the panel is asked to read them
    // again.
    At("ResourcePanel")->GetComponent<MainMenuResourcePanel>()->RefreshView();
    // Energy growth is shown less the upkeep: 500 - 800 = -300. Upkeep does not touch the
    // minerals, which show their full 300.
    EXPECT_EQ(Text("ResourcePanel/Panel1/Text_Add"), "-300/h");
    EXPECT_EQ(Text("ResourcePanel/Panel2/Text_Add"), "+300/h");
    EXPECT_FALSE(At("ResourcePanel")->Find("Panel3")->ActiveSelf()) << "no crystal yet";
    EXPECT_TRUE(At("ResourcePanel")->Find("Panel5")->ActiveSelf()) << "the explorations have their place";
    EXPECT_EQ(Text("ResourcePanel/Panel5/Text"),
              ResourceUtil::GetShortFormated(DetectService::GetInstance()->DetectCount()));

    // Whole intervals that have gone by are dropped first. In the first row 4,000 s have passed
    // since the charge, 400 s into the second interval, which leaves 3,200 s or 00:53:20. In the
    // third, 199,900 s are left, and the two full days go in front of a dot. An interval of 0
    // gives no text, as there is no charge to wait for.
    for (const auto& [now, charged, interval, text] : {std::tuple{10'000, 6'000, 3'600, "00:53:20"},
                                                       {0, 0, 3'600, "01:00:00"},
                                                       {100, 0, 200'000, "2.07:31:40"},
                                                       {5, 0, 0, ""}}) {
        EXPECT_EQ(MainMenuResourcePanel::NextChargeText(now, charged, interval), text);
    }
}

TEST_F(MainScreenTest, SettingsAreStoredAndQualityIsAppliedOnClosing) {
    EnterStation();
    Tap("MainMenuView/TopPanel/TopBtnPanel/Button_5");
    Settle();
    Shot("more");
    Tap("Panel_Settings/Button");
    Settle();
    Shot("settings");
    const Ref<Node> root = At("OptionView(Clone)/Panel/root");
    // The frame rate is stored and applied at once, unlike the quality level further down.
    root->Find("Panel_1/mask/list/Panel_FrameRate/Panel/Toggle")->GetComponent<Toggle>()->SetOn(false);
    EXPECT_EQ(Preferences::GetInt("GAME_FPS"), 30);
    EXPECT_EQ(Engine::FrameRate(), 30);
    root->Find("Panel_2/mask/list/soundContent/Panel_1/Panel/Slider")->GetComponent<Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(SoundManager::GetInstance()->SoundVolumeScale(), 0.25f);
    // The preference is stored the other way round from the toggle: switching off writes 1.
    root->Find("Panel_2/mask/list/otherContent/Panel_9/Panel/Toggle")->GetComponent<Toggle>()->SetOn(false);
    EXPECT_EQ(Preferences::GetInt("IdleTuto"), 1);

    const auto option = At("OptionView(Clone)")->GetComponent<OptionView>();
    // The whole code is keyed in twice, to show that the second entry changes nothing more. The
    // default of 1 in the check makes it fail if no value was stored at all.
    for (const char code : std::string("12221222") + "12221222") option->OnABButtonClick(std::string(1, code));
    EXPECT_EQ(Preferences::GetInt("Disable_Log", 1), 0) << "switched once only";

    // Quality is read beforehand because the slider must leave it alone until the view closes.
    const int level = Quality::Level();
    root->Find("Panel_1/mask/list/QualityLevelContent/Panel/Slider")->GetComponent<Slider>()->SetValue(1);
    EXPECT_EQ(Quality::Level(), level) << "not before the screen closes";
    Tap("OptionView(Clone)/ViewTopUI/Panel/CloseBtn");
    Settle();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Preferences::GetInt("QUALITY_LEVEL"), 1);
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

TEST_F(MainScreenTest, TheHelpEntryCountsSupportAnswersNotYetRead) {
    HelpShiftManager::GetInstance()->Initialize();
    // The count arrives before any scene or badge exists, so the manager has to keep it for the
    // panel opened later.
    HelpShiftManager::GetInstance()->didReceiveUnreadMessagesCount("3");
    EnterStation();
    Tap("MainMenuView/TopPanel/TopBtnPanel/Button_5");
    Settle();
    const Ref<NumPanel> badge = At("Panel_Feedback/Button/Image/Panel")->GetComponent<NumPanel>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Value(), 3);
    // No frame passes before the check, so the open badge has to follow the manager directly.
    HelpShiftManager::GetInstance()->didReceiveUnreadMessagesCount("0");
    EXPECT_EQ(badge->Value(), 0);
}

TEST_F(MainScreenTest, TheQuitButtonFoldsAwayAndGoesOnWhenItsClipSaysSo) {
    EnterStation();
    const Ref<Node> quit = At("MainMenuView")->Find("BottomPanel/Button_Quit");
    quit->SetActive(true); // as in an instance
    // The effect is added as a child of the button, so the child count tells whether it is
    // playing.
    const int children = quit->ChildCount();
    MainMenuView::GetInstance()->OnQuitBtnClick();
    Settle();
    // Answering yes must start the effect at once; nothing is awaited before the count is read.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    EXPECT_EQ(quit->ChildCount(), children + 1) << "the effect plays";
    Pass(1);
    EXPECT_EQ(quit->ChildCount(), children) << "and is gone";
}

} // namespace
} // namespace zen
