/*
 * Checks when menu features open for a player and how an opening is announced. The static rules
 * read the login data and the flags kept in Preferences. In the station, the manager applies them
 * on a timed pass, sets the flags, sends session events and starts the button effects, unless
 * another view or an alert holds it back. The notice view is driven directly, without the manager.
 * Login data and Preferences are shared state, so the order of edits inside a test decides what
 * each later check sees.
 */
#include "tutorial/unlock/OpenFuncManager.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "hud/menu/MainMenuView.h"
#include "startup/LevelNameEnum.h"
#include "support/game/ViewTest.h"
#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncSession.h"
#include "tutorial/unlock/OpenFuncView.h"

namespace zen {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Includes the real main screen, since the manager's effects are looked for on its buttons, and a
// camera for the screenshots.
constexpr std::string_view kScene = R"(<Scene>
  <ui.SceneBasics/>
  <Node name="Camera" tag="MainCamera" pos="0 5.2 -17"><Camera fieldOfView="40"/></Node>
  <Include template="ui/hud/MainScreen"/>
</Scene>)";

constexpr int kTutorialGalaxy = 5734;
constexpr int kNavySchool = 801;

struct OpenFuncManagerTest : ViewTest {
    // The step list leaves out 13, which one test adds later to open features. Registration at the
    // login time makes the account new, and that matters because older accounts get no effects.
    static Ptr<CmdRspLogin> Player(int level) {
        const auto reply = NewPlayer();
        reply->home_user_data->base_info->level = level;
        reply->home_user_data->base_info->step_list = {1, 8};
        reply->home_user_data->base_info->regist_time = static_cast<uint32_t>(kLoginTime);
        return reply;
    }

    // The position follows from the instance number, so buildings 1 and 2 stand at 31 and 32 and
    // never share a place.
    static void AddBuilding(const Ptr<CmdRspLogin>& reply, int inst, int type, int status) {
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = inst, .pos = 30 + inst, .type = type, .level = 1, .status = status}));
    }

    /// The manager comes with the configuration scene, before the station.
    void EnterStation() {
        Node::Create("OpenFuncManager")->AddComponent<OpenFuncManager>();
        Frame();
        Scene::Define(LevelNameEnum::StationScene, New<Template>("Station", std::string(kScene)));
        Scene::Load(LevelNameEnum::StationScene);
        Frame();
        // While this is true the manager puts its check off, so tests that expect the flags to be
        // set need it cleared.
        OpenFuncManager::GetInstance()->SetHasOtherView(false);
    }

    static Ref<Node> MailButton() { return At("MainMenuView/TopPanel/TopBtnPanel/Button_4"); }
};

TEST_F(OpenFuncManagerTest, RulesFollowLevelBuildingsTutorialAndFlags) {
    auto reply = Player(1);
    reply->home_user_data->base_info->position->s = kTutorialGalaxy;
    // The order of these two matters: the first has status 2 and the second status 0. If the rule
    // searched on for a usable building, the second would open recruitment and the check below
    // would fail.
    AddBuilding(reply, 1, kNavySchool, 2);
    AddBuilding(reply, 2, kNavySchool, 0);
    LogIn(reply);
    // A new player in the tutorial galaxy sees none of them.
    EXPECT_FALSE(OpenFuncManager::getMailCanShow(false));
    EXPECT_FALSE(OpenFuncManager::getUnionCanShow());
    EXPECT_FALSE(OpenFuncManager::getSignCanShow());
    EXPECT_FALSE(OpenFuncManager::getDailyTaskCanShow());
    EXPECT_FALSE(OpenFuncManager::getAchieveCanShow());
    // Only the first recruitment building counts, and it is being pulled down.
    EXPECT_FALSE(OpenFuncManager::getDrawCardCanShow());

    // The player's position still names the tutorial galaxy, so it is the added step alone that
    // opens the alliance and the sign-in.
    Login()->BaseInfo()->step_list.Add(13);
    EXPECT_TRUE(OpenFuncManager::getUnionCanShow());
    EXPECT_TRUE(OpenFuncManager::getSignCanShow());
    EXPECT_FALSE(OpenFuncManager::getEventCanShow()) << "the event centre also needs level 3";
    EXPECT_FALSE(OpenFuncManager::getDrawCardCanShow());
    // Changing the first building from status 2 to 1 is enough to open recruitment; the second is
    // left as it was.
    Login()->Home()->building_info->building_list[0]->status = 1;
    EXPECT_TRUE(OpenFuncManager::getDrawCardCanShow());
    EXPECT_FALSE(OpenFuncManager::getShipDesignCanShow()) << "no design centre";

    // A flag left on this device by an earlier account opens the achievements and the daily tasks at once.
    Preferences::SetInt(OpenFuncManager::kAchieveFlag, 1);
    Preferences::SetInt(OpenFuncManager::kDailyTaskFlag, 1);
    EXPECT_TRUE(OpenFuncManager::getAchieveCanShow());
    EXPECT_TRUE(OpenFuncManager::getDailyTaskCanShow());
    EXPECT_FALSE(OpenFuncManager::getMailCanShow(false));
    // The mail flag works differently from the two above: it opens the mail when the caller passes
    // true, but not when it passes false.
    Preferences::SetInt(OpenFuncManager::kMailFlag, 1);
    EXPECT_FALSE(OpenFuncManager::getMailCanShow(false));
    EXPECT_TRUE(OpenFuncManager::getMailCanShow(true));

    // One report opens the mail even for a caller passing false, and at level 1.
    Login()->Home()->db_mail.Ensure().report_info.Ensure().total_num = 1;
    EXPECT_TRUE(OpenFuncManager::getMailCanShow(false));
    // Level 4 has to carry the mail alone now, because the letters and all flags are removed
    // before the next checks.
    Login()->BaseInfo()->level = 4;
    Login()->Home()->db_mail = {};
    Preferences::DeleteAll();
    EXPECT_TRUE(OpenFuncManager::getMailCanShow(false));
    EXPECT_TRUE(OpenFuncManager::getAchieveCanShow());
    EXPECT_TRUE(OpenFuncManager::getEventCanShow());
}

TEST_F(OpenFuncManagerTest, FirstOpeningPlaysTheEffectOnceAndAnnouncesIt) {
    LogIn(Player(4));
    EnterStation();
    int mailEvents = 0;
    // Counts one event type only. Mail and alliance both send it, so a single pass that opens both
    // adds two.
    OpenFuncSession::GetInstance()->AddEventListener(OpenFuncSession::OPEN_MAIL, [&] { ++mailEvents; });
    EXPECT_TRUE(MailButton()->IsActive()) << "level 4 opens the mail";

    // The check runs on the manager's next one-second pass.
    for (int frame = 0; frame < 90 && Preferences::GetInt(OpenFuncManager::kMailFlag) == 0; ++frame) Frame();
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kMailFlag), 1);
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kAchieveFlag), 1);
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kUnionFlag), 1) << "not in the tutorial galaxy";
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kDailyTaskFlag), 1);
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kDrawCardFlag), 0) << "no recruitment building";
    EXPECT_EQ(mailEvents, 2) << "the mail and the alliance share their event";
    const auto effect = MailButton()->GetComponent<OpenFuncEffControl>();
    // The badge stays hidden from the moment the effect is requested, before anything is visible,
    // until the effect has ended.
    EXPECT_FALSE(MailButton()->Find("Badge")->IsActive());
    // Measured from the flag, the effect is absent at 0.9 seconds, present at 1.1 and gone again
    // by 2.1, with the screenshot taken at 1.3.
    Pass(0.9);
    EXPECT_FALSE(effect->m_Effect);
    Pass(0.2);
    ASSERT_TRUE(effect->m_Effect) << "the effect shows a second after the call";
    Pass(0.2);
    Shot("unlock-effect");
    Pass(0.8);
    EXPECT_FALSE(effect->m_Effect);
    EXPECT_TRUE(MailButton()->Find("Badge")->IsActive());

    // A building change asks again: the events come, the effects do not.
    OpenFuncManager::GetInstance()->SetActiveView(true);
    Pass(1.1);
    EXPECT_EQ(mailEvents, 4);
    Pass(1);
    EXPECT_FALSE(effect->m_Effect);
}

TEST_F(OpenFuncManagerTest, TheFirstMailOnTheFirstVisitBringsTheButtonAndItsEffect) {
    const Ptr<CmdRspLogin> player = Player(2);
    // A single letter in c2c_info is enough, where the rules test used report_info.
    player->home_user_data->db_mail = Share(DBMail{.c2c_info = Share(DBMailList{.total_num = 1})});
    LogIn(player);
    EnterStation();
    for (int frame = 0; frame < 90 && Preferences::GetInt(OpenFuncManager::kMailFlag) == 0; ++frame) Frame();
    ASSERT_EQ(Preferences::GetInt(OpenFuncManager::kMailFlag), 1);
    const Ref<Node> button = Scene::Find("MainMenuView/TopPanel/TopBtnPanel/Button_4");
    ASSERT_TRUE(button) << "shown on the first visit, not a later one";
    Pass(1.1);
    EXPECT_TRUE(button->GetComponent<OpenFuncEffControl>()->m_Effect) << "its effect plays where it can be seen";
}

TEST_F(OpenFuncManagerTest, WaitsForViewsAndAlertsAndSparesOldAccountsTheEffects) {
    const auto reply = Player(4);
    // Four days are 345600 seconds, so this account is one second older than that at login.
    reply->home_user_data->base_info->regist_time = static_cast<uint32_t>(kLoginTime - 345601);
    LogIn(reply);
    EnterStation();
    const auto manager = OpenFuncManager::GetInstance();
    manager->SetHasOtherView(true);
    // Two seconds leave room for at least one of the manager's passes, so the unset flag shows a
    // refusal and not a check that has yet to run.
    Pass(2);
    EXPECT_TRUE(manager->ActiveView()) << "postponed, not lost";
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kMailFlag), 0);

    // Nothing but the node's name marks it as an alert here, and the manager goes on waiting until
    // the node is destroyed.
    const Ref<Node> alert = Node::Create("Alert(Clone)");
    manager->SetHasOtherView(false);
    Pass(2);
    EXPECT_TRUE(manager->ActiveView());
    alert->Destroy();
    Pass(1.1);
    EXPECT_FALSE(manager->ActiveView());
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kMailFlag), 1);
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kSignFlag), 1) << "set for an old account, never by an effect";
    // Waits out the second that a new account's effect takes to appear, so its absence means it
    // was never started.
    Pass(1);
    EXPECT_FALSE(MailButton()->GetComponent<OpenFuncEffControl>()->m_Effect);
}

TEST_F(OpenFuncManagerTest, StationActionsOnlyInTheStationAndResearchWithoutEffect) {
    LogIn(Player(4));
    Scene::Define(LevelNameEnum::_GalaxyScene, New<Template>("Galaxy", "<Scene><ui.SceneBasics/></Scene>"));
    Scene::Load(LevelNameEnum::_GalaxyScene);
    Frame();
    // Empties the record of what loading the scene sent, so the later call returns just the events
    // of the three openings.
    TakeEvents();
    OpenFuncManager::OpenDailyTask();
    OpenFuncManager::OpenSignBox();
    // Research sets its flag and sends its event in the galaxy too, while the daily tasks called
    // above do neither there.
    OpenFuncManager::OpenResearch();
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kDailyTaskFlag), 0);
    EXPECT_EQ(Preferences::GetInt(OpenFuncManager::kResearchFlag), 1);
    const auto events = TakeEvents();
    EXPECT_THAT(events, Not(Contains("OPEN_DAILYTASK")));
    EXPECT_THAT(events, Contains("OPEN_RESEARCH"));
}

TEST_F(OpenFuncManagerTest, TheNoticeFliesItsIconsAwayAndCloses) {
    LogIn(Player(1));
    const Ref<OpenFuncView> view = OpenFuncView::create();
    EXPECT_EQ(OpenFuncView::create(), view) << "one notice at a time";
    // Kind 2 brings up icons 0 and 1 together. Kind 4 uses icon 3, which has to queue because
    // those two are already showing.
    view->initView(2);
    view->initView(4);
    Frame();
    EXPECT_TRUE(view->MoveObjList[0]->ActiveSelf()) << "the mail comes with the alliance";
    EXPECT_TRUE(view->MoveObjList[1]->ActiveSelf());
    EXPECT_FALSE(view->MoveObjList[3]->ActiveSelf()) << "waits for the icons on screen";
    Shot("unlock-notice");

    // Nobody presses anything: the flights start by themselves after kAutoStart, and MoveDelay
    // more brings them to their effects. The extra tenth keeps the check clear of the exact
    // boundary.
    Pass(OpenFuncView::kAutoStart + view->MoveDelay + 0.1f);
    EXPECT_TRUE(view->EffList[0]->ActiveSelf());
    EXPECT_TRUE(view->EffList[1]->ActiveSelf());
    EXPECT_TRUE(view->MoveObjList[3]->ActiveSelf()) << "shown after the flights, and left there";
    EXPECT_TRUE(OpenFuncView::HasInstnace());

    // Alone, the daily tasks fly to the supply box while they are closed, and the notice then closes.
    view->CloseView();
    Frame();
    // Closing released the single instance, so this call builds a fresh notice with no icons
    // queued, and kind 4 can show at once.
    const Ref<OpenFuncView> next = OpenFuncView::create();
    next->initView(4);
    Frame();
    // Starts the flight directly, which is why the waits below leave out kAutoStart.
    next->CloseAndShowEff();
    Pass(next->MoveDelay + 0.05f);
    EXPECT_TRUE(next->EffList[3]->ActiveSelf());
    EXPECT_NEAR(next->MoveObjList[3]->Position().x, next->PrizeBoxSTarget->Position().x, 1);
    Pass(next->MoveDelay + 0.2f);
    EXPECT_FALSE(OpenFuncView::HasInstnace());
}

} // namespace
} // namespace zen
