/*
 * Drives the help button, the plain help list and the step-by-step walk-through panels in a small
 * scene that holds the scene basics and the HelpSystemManager. Tests pick an entry through the
 * manager or the table, open its view, and judge the result by which nodes are active and how many
 * lines a list shows. The fixture clears the analytics recorder after start-up, so what is
 * recorded there comes from the test itself. Opening and closing take time, so Settle or Pass has
 * to stand between an action and its check.
 */
#include "engine/assets/Preferences.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "startup/LevelNameEnum.h"
#include "support/game/ViewTest.h"
#include "tutorial/help/BuildingImageConfigProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "tutorial/help/HelpSystemView.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using ::testing::Contains;

struct HelpSystemTest : ViewTest {
    HelpSystemTest() {
        Scene::Define(LevelNameEnum::StationScene,
                      New<Template>("Help", "<Scene><ui.SceneBasics/><ui.helpsystem.HelpSystemManager/></Scene>"));
        Scene::Load(LevelNameEnum::StationScene);
        Settle();
        FirebaseManager::GetInstance()->Initialize();
        AnalyticsManager::GetInstance()->Initialize();
        AnalyticsRecorder::Shared().Clear();
    }

    static Ref<HelpSystemManager> Help() { return HelpSystemManager::GetInstance(); }
    static bool ButtonShown() { return At("HelpSystemManager")->Find("Button")->IsActive(); }
    // The path has to lead to the node that carries the SimpleVList, which in these views is the
    // scroll view's Content.
    static int Lines(std::string_view list) { return Scene::Find(list)->GetComponent<SimpleVList>()->getRenderNum(); }
};

TEST_F(HelpSystemTest, EveryEntryHasItsLinesAndTheWalkThroughsFitTheirPanels) {
    const List<Ptr<HelpSystemVO>> rows = HelpSystemProxy::GetInstance()->GetDataVOList();
    ASSERT_FALSE(rows.Empty());
    for (const Ptr<HelpSystemVO>& row : rows) {
        ASSERT_FALSE(row->ContentList.Empty()) << row->ID;
        // A line that equals its original counts as one without a text, so the two lists are
        // compared index by index.
        for (int line = 0; line < row->ContentList.Count(); ++line)
            EXPECT_NE(row->ContentList[line], row->ContentOriginalList[line]) << "no text for a line of " << row->ID;
    }
    // The walk-throughs show a fixed number of lines; the views name these entries.
    const std::pair<int, int> panels[] = {{10, 2}, {18, 3}, {27, 2}, {28, 3}};
    // Each pair is an entry's ID and its line count; 18 with 3 lines matches Desc_1 to Desc_3,
    // which the walk-through test steps through.
    for (const auto& [id, lines] : panels) {
        const Ptr<HelpSystemVO> row = HelpSystemProxy::GetInstance()->GetDataVOByID(id);
        EXPECT_TRUE(row->IsSpecialHelp) << id;
        EXPECT_EQ(row->ContentList.Count(), lines) << id;
    }
    for (const int id : {1, 9, 13, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25, 26, 29})
        EXPECT_FALSE(HelpSystemProxy::GetInstance()->GetDataVOByID(id)->IsSpecialHelp) << id;
}

TEST_F(HelpSystemTest, ABuildingTypeWithoutAnEntryKeepsTheLastOneAndStillShowsTheButton) {
    EXPECT_FALSE(ButtonShown());
    // Building type 1 leads to entry 22 and type 11 to entry 4, while 0, 10 and 12 have none, so
    // 22 stays in place through the loop.
    Help()->OpenBuildingDetailView(1);
    EXPECT_EQ(Help()->data->ID, 22);
    EXPECT_TRUE(ButtonShown());
    for (const int type : {0, 10, 12}) {
        // Hiding the button first proves that the next call shows it again, even though the entry
        // does not change.
        Help()->OnJustHideBtn();
        Help()->OpenBuildingDetailView(type);
        EXPECT_EQ(Help()->data->ID, 22) << type;
        EXPECT_TRUE(Help()->IsBtnShow);
    }
    Help()->OpenBuildingDetailView(11);
    EXPECT_EQ(Help()->data->ID, 4);
    // Withdrawing drops the entry as well as the button, which sets up the click without an entry
    // below.
    HelpSystemManager::Withdraw();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Help()->data, nullptr);
    Help()->OnHelpBtnClick(); // without an entry it only hides the button
    Settle();
    EXPECT_FALSE(Scene::Find("HelpSystemView(Clone)"));
}

TEST_F(HelpSystemTest, TheButtonOpensThePlainHelpAndHidesWhileItIsOpen) {
    HelpSystemManager::Announce(19);
    Tap("HelpSystemManager/Button");
    Settle();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Lines("HelpSystemView(Clone)/Panel/Panel/mask/list/Viewport/Content"), 3);
    EXPECT_THAT(AnalyticsRecorder::Shared().Lines(AnalyticsService::Primary),
                Contains(testing::HasSubstr("btn_help_system")));
    Shot("help-plain");
    // Closing the view brings the button back with its entry kept, so the help can be opened again
    // without a new announcement.
    At("HelpSystemView(Clone)")->GetComponent<HelpSystemView>()->DestroyCanvas();
    Settle();
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Help()->data->ID, 19);
}

TEST_F(HelpSystemTest, AWalkThroughGoesOnOnlyOnceAStepHasBeenUpForASecond) {
    HelpSystemManager::Announce(18); // the academy's entry has the recruitment panel
    Tap("HelpSystemManager/Button");
    // Long enough for the panel to appear, but well under the second a step must have been up.
    Pass(0.3);
    const Ref<Node> panel = At("HelpSystemSpecialView7(Clone)");
    const auto view = panel->GetComponent<HelpSystemSpecialView>();
    EXPECT_TRUE(panel->Find("Desc_1")->IsActive());
    view->OnBGClick(); // too soon
    EXPECT_TRUE(panel->Find("Desc_1")->IsActive());
    EXPECT_FALSE(panel->Find("Desc_2")->IsActive());
    Pass(1);
    Shot("help-walk-1");
    // After 1.3 seconds the click counts. Step two starts its own second, so the click right after
    // it is refused.
    view->OnBGClick();
    EXPECT_FALSE(panel->Find("Desc_1")->IsActive());
    EXPECT_TRUE(panel->Find("Desc_2")->IsActive());
    view->OnBGClick(); // step two has not been up for a second: it slides in again
    EXPECT_TRUE(panel->Find("Desc_2")->IsActive());
    EXPECT_FALSE(panel->Find("Desc_3")->IsActive());
    Pass(1.1);
    view->OnBGClick();
    EXPECT_TRUE(panel->Find("Desc_3")->IsActive());
    EXPECT_FALSE(panel->Find("Step3Obj")->IsActive()) << "a player without captains";
    Pass(1.1);
    // On the last step an accepted click closes the panel.
    view->OnBGClick();
    Settle();
    EXPECT_FALSE(Scene::Find("HelpSystemSpecialView7(Clone)"));
}

TEST_F(HelpSystemTest, TheModulesHelpPutsItsFirstFiveLinesOnTheLeft) {
    // Opened directly, without the button. The seven lines of entry 30 are split five and two
    // between the lists.
    HelpSystemSpecialView30::create()->initView(HelpSystemProxy::GetInstance()->GetDataVOByID(30));
    Settle();
    EXPECT_EQ(Lines("HelpSystemSpecialView30(Clone)/Panel/Panel/mask/TotalList/list_1/Viewport/Content"), 5);
    EXPECT_EQ(Lines("HelpSystemSpecialView30(Clone)/Panel/Panel/mask/TotalList/list_2/Viewport/Content"), 2);
    Shot("help-modules");
}

TEST_F(HelpSystemTest, AFirstVisitIsLitForFiveSecondsOnce) {
    const Ref<Node> glow = At("HelpSystemManager")->Find("Panel");
    // True means not visited yet; showing the view stores 1 in the preferences and turns the flag
    // false.
    EXPECT_TRUE(Help()->IsFirstDailyTaskView);
    Help()->ShowFirstDailyTaskView();
    EXPECT_EQ(Preferences::GetInt(HelpSystemManager::kFirstDailyTaskView), 1);
    EXPECT_FALSE(Help()->IsFirstDailyTaskView);
    EXPECT_TRUE(glow->IsActive());
    // 4.8 and then 0.4 more make 5.2 seconds, so the two checks stand on either side of the
    // five-second mark.
    Pass(4.8);
    EXPECT_TRUE(glow->IsActive());
    Pass(0.4);
    EXPECT_FALSE(glow->IsActive());
    // The next scene's button remembers the visit.
    Scene::Load(LevelNameEnum::StationScene);
    Settle();
    EXPECT_FALSE(Help()->IsFirstDailyTaskView);
    // Each view has its own flag, so the visit to the daily tasks leaves this one true.
    EXPECT_TRUE(Help()->IsFirstDrawCardView);
}

TEST_F(HelpSystemTest, AHintPictureGrowsWithThePlayerAndIsReadAgainAfterAReset) {
    const auto images = BuildingImageConfigProxy::GetInstance();
    // A lookup before Initialize throws, while an unknown ID after it just gives null.
    EXPECT_THROW(images->GetDataVOByID("core"), Error);
    images->Initialize();
    EXPECT_EQ(images->GetDataVOByID("nothing"), nullptr);
    const Ptr<BuildingImageVO> core = images->GetDataVOByID("core");
    ASSERT_TRUE(core);
    ASSERT_GE(core->iconPath.Count(), 4);
    EXPECT_EQ(core->GetPath(), core->iconPath[0]) << "before login";
    auto reply = NewPlayer();
    reply->home_user_data->base_info->level = 4;
    LogIn(reply);
    // The index is the level minus one, so level 4 takes picture 3; a level beyond the list takes
    // the last picture.
    EXPECT_EQ(core->GetPath(), core->iconPath[3]);
    Login()->BaseInfo()->level = 60;
    EXPECT_EQ(core->GetPath(), core->iconPath.Last());
    images->OnResetConf();
    EXPECT_NE(images->GetDataVOByID("core"), core) << "read anew";
    // A row without pictures gives an empty path instead of reading past its list.
    EXPECT_EQ(BuildingImageVO{}.GetPath(), "");
}

} // namespace
} // namespace zen
