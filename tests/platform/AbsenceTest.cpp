#include "core/ParamConfProxy.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "platform/app/AppStatusManager.h"
#include "platform/helpdesk/HelpDeskSdk.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/notifications/LocalNotificationSdk.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/social/GamesServiceSdk.h"
#include "rules/model/BuffAdvancedVO.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts logged in with one AppStatusManager in the scene, the component whose reaction to pause
// and resume is tested here.
class AbsenceTest : public GameTest {
protected:
    AbsenceTest() {
        LogIn();
        Login()->SetInLoginStatus(true);
        Node::Create("AppStatus")->AddComponent<AppStatusManager>();
        HelpShiftManager::GetInstance()->Initialize();
        Frame();
    }

    // The time has to pass between pause and resume, since the length of that gap decides whether
    // the login survives.
    void Leave(double seconds) {
        Stage::Current().SetPaused(true);
        Pass(seconds);
        Stage::Current().SetPaused(false);
    }
    // Copies the recorded calls and clears them, so the next call returns just what was added
    // since.
    static List<std::string> DeskCalls() {
        List<std::string> calls = DesktopHelpDesk::Shared().Calls;
        DesktopHelpDesk::Shared().Calls.Clear();
        return calls;
    }
};

TEST_F(AbsenceTest, OnlyALongAbsenceEndsTheLogin) {
    DesktopHelpDesk::Shared().UnreadCount = "4";
    // 29.9 seconds keep the login and 30.5 end it, so the limit lies between them. Coming back
    // also refreshes the unread count from the desk.
    Leave(29.9);
    EXPECT_TRUE(Login()->InLoginStatus());
    EXPECT_EQ(Engine::FrameRate(), AppStatusManager::kDefaultFrameRate);
    EXPECT_EQ(HelpShiftManager::GetInstance()->NotificationCount(), 4);

    // With no preference stored, the return restored the default rate. Now it must restore the
    // player's own 60, after the lower background rate during the pause.
    Preferences::SetInt("GAME_FPS", 60);
    Stage::Current().SetPaused(true);
    EXPECT_EQ(Engine::FrameRate(), AppStatusManager::kBackgroundFrameRate);
    Pass(30.5);
    Stage::Current().SetPaused(false);
    EXPECT_FALSE(Login()->InLoginStatus());
    EXPECT_EQ(Engine::FrameRate(), 60);
}

TEST_F(AbsenceTest, AnAbsenceTheGameCausedDoesNotCount) {
    // The exemption covers one absence and is used up by it. While it holds, the pause does not
    // lower the frame rate either.
    AppStatusManager::SetIgnoreOnce(true);
    Stage::Current().SetPaused(true);
    EXPECT_NE(Engine::FrameRate(), AppStatusManager::kBackgroundFrameRate);
    Pass(60);
    Stage::Current().SetPaused(false);
    EXPECT_TRUE(Login()->InLoginStatus());
    EXPECT_FALSE(AppStatusManager::IgnoreOnce());

    AppStatusManager::SetIgnorePermanently(true);
    // Two absences in a row show that the permanent exemption is not used up, unlike the single
    // one. It lasts until it is switched off.
    Leave(60);
    Leave(60);
    EXPECT_TRUE(Login()->InLoginStatus());
    AppStatusManager::SetIgnorePermanently(false);
    Leave(60);
    EXPECT_FALSE(Login()->InLoginStatus());
}

TEST_F(AbsenceTest, ASecondWatchGoesAway) {
    const Ref<Node> second = Node::Create("Second");
    second->AddComponent<AppStatusManager>();
    Frame();
    // The reference turns false once its node is destroyed. The login still ends after 31 seconds,
    // so the first watch keeps working.
    EXPECT_FALSE(second);
    Leave(31);
    EXPECT_FALSE(Login()->InLoginStatus());
}

TEST_F(AbsenceTest, TheHelpDeskKnowsThePlayerAndItsScreensDoNotCountAsLeaving) {
    // Throws away the calls made while the fixture was set up, so the login below is the sole
    // entry.
    DeskCalls();
    Login()->DispatchEvent(LoginService::ON_LOGIN_SUCCESS);
    EXPECT_THAT(DeskCalls(), ElementsAre("login 1001"));

    DesktopHelpDesk::Shared().UnreadCount = "2";
    // The desk's screen pauses and resumes the game within this call, which is why the exemption
    // is already used up and the unread count already 2 on the next lines.
    HelpShiftManager::GetInstance()->OnPurchaseFail("order 7 failed");
    // Its screen came and went without ending the login, and the next real absence counts again.
    EXPECT_TRUE(Login()->InLoginStatus());
    EXPECT_FALSE(AppStatusManager::IgnoreOnce());
    EXPECT_EQ(HelpShiftManager::GetInstance()->NotificationCount(), 2);
    const std::string ticket = DeskCalls().Last();
    EXPECT_THAT(ticket, testing::StartsWith("conversation "));
    EXPECT_THAT(ticket, testing::HasSubstr(R"("BillingData":"order 7 failed")"));
    EXPECT_THAT(ticket, testing::HasSubstr(R"("BillingIssues"])"));
    EXPECT_THAT(ticket, testing::HasSubstr(R"("UserUniqueIdentifier":1001)"));

    // A count that is not a number is taken as 0 and replaces the 2 from before.
    HelpShiftManager::GetInstance()->didReceiveInAppNotificationCount("many");
    EXPECT_EQ(HelpShiftManager::GetInstance()->NotificationCount(), 0);

    HelpShiftManager::GetInstance()->ShowFAQ();
    // The FAQ screen has used up its own exemption, so this absence counts in full.
    Leave(31);
    EXPECT_FALSE(Login()->InLoginStatus());
}

TEST_F(AbsenceTest, TheAchievementsScreenEndsTheAbsenceItAnnounced) {
    // The achievements window announces the outside screen before asking for it, as it does for the help desk.
    AppStatusManager::SetIgnoreOnce(true);
    // Pauses and resumes the game within the call. Without that resume the exemption would remain
    // set and wrongly cover the next real absence.
    DesktopGamesService::Shared().ShowAchievementsUI();
    EXPECT_TRUE(Login()->InLoginStatus());
    EXPECT_FALSE(AppStatusManager::IgnoreOnce()) << "the next real absence counts again";
    Leave(31);
    EXPECT_FALSE(Login()->InLoginStatus());
}

TEST_F(AbsenceTest, TagsSayWhoThePlayerIs) {
    // Each row sits on a limit. 172,800 seconds are two days: one second less is still a new user.
    // 100,000 points give t8 and one more gives t9.
    const struct {
        int points;
        uint32_t registeredAgo;
        List<std::string> last;
    } cases[] = {
        {0, 172'799, {"new-user", "t0"}},
        {100'000, 172'800, {"level-1", "paid", "t8"}},
        {100'001, 172'800, {"level-1", "paid", "t9"}},
    };
    for (const auto& each : cases) {
        Login()->Home()->pay.Ensure().normal_points = each.points;
        Login()->BaseInfo()->regist_time = Login()->ServerTimeUInt32() - each.registeredAgo;
        // The user tag comes first. The loop below then drops tags from the front until as many
        // are left as the row expects, so just the tail is compared.
        List<std::string> tags = HelpShiftManager::GetTag();
        EXPECT_EQ(tags[0], "user-id-1001");
        while (tags.Count() > each.last.Count()) tags.RemoveAt(0);
        EXPECT_EQ(tags, each.last);
    }
    // Spaces, plus signs and ampersands are percent-encoded. A bare ampersand in the body would
    // start a new field of the mail link.
    EXPECT_EQ(SendEmailUtil::Address("help@zen.example", "Order 7", "a+b c&d"),
              "mailto:help@zen.example?subject=Order%207&body=a%2Bb%20c%26d");
}

} // namespace
} // namespace zen

namespace zen {
namespace {

// Logs in with a jump charge under way, at 40 and last charged an hour ago. The pointer refers to
// the player's live record, so a test changes what gets scheduled by writing to it. The time is
// read once and is the base for the start and end times set in the tests.
class NotificationsTest : public GameTest {
protected:
    NotificationsTest() {
        NotificationConfProxy::GetInstance()->ParseConfig();
        LogIn();
        base = Login()->BaseInfo();
        now = static_cast<uint32_t>(Login()->ServerTimeInt64());
        base->power = 40;
        base->power_charge_time = now - 3600;
    }
    // Builds the list afresh and turns each entry into "ID seconds: message". Tests can then look
    // for one ID by the start of the string.
    static List<std::string> Scheduled() {
        return NotificationManager::Build().Map([](const LocalNotificationVO& each) {
            return fmt::format("{} {}: {}", each.ID, each.Second, each.Message());
        });
    }

    Ptr<DBBaseInfo> base;
    uint32_t now = 0;
};

TEST_F(NotificationsTest, ChargesAreAnnouncedWhenTheyWillBeFull) {
    // An hour of the charge is already behind, and 7200 seconds remain. At 100 there is nothing
    // left to wait for, so no notice is made.
    EXPECT_THAT(Scheduled(), testing::Contains("997 7200: Jump power is fully charged."));
    base->power = 100;
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("997"))));

    base->power = 40;
    // With no regain the charge would never be full, so there is no time to announce.
    ParamConfProxy::GetInstance()->SetParam("base_power_regain", "0");
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("997"))));
}

TEST_F(NotificationsTest, TheRadarIsFullAtTheCountOfItsBuilding) {
    // A reference to the stored record, so the assignments below change what the next build reads.
    DBRadar& radar = Login()->Home()->db_radar.Ensure();
    radar = {.r_count = 1, .charge_time = now - 100, .r_cd = 480};
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("995")))) << "no radar building";
    // A third-level radar holds three charges: two more, 480 s apart, counted from the last charge.
    Login()->Home()->building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 5, .pos = 21, .type = 1103}));
    // Two missing charges take 2 * 480 = 960 seconds, of which 100 have passed, leaving 860. With
    // three charges in hand the notice disappears.
    EXPECT_THAT(Scheduled(), testing::Contains(testing::StartsWith("995 860:")));
    radar.r_count = 3;
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("995"))));
}

TEST_F(NotificationsTest, TheServersEndIsAnnouncedFiveMinutesBeforeItsLastWeek) {
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("986")))) << "no end, no notice";
    // Widened to 64 bits before adding, so the sum cannot wrap. The closing window opens
    // kEndWindow before the end, which is 3600 seconds from now, and the notice comes 300 seconds
    // earlier, at 3300.
    const int64_t end = int64_t{now} + ServerConfProxy::kEndWindow + 3600;
    int64_t& terminates = ServerConfProxy::GetInstance()->GetDataVOByID(Login()->BaseK())->TerminateTime;
    // The record belongs to a shared table, so the old value is kept and put back at the end for
    // whatever reads it next.
    const int64_t before = std::exchange(terminates, end);
    EXPECT_THAT(Scheduled(),
                testing::Contains(testing::StartsWith(fmt::format("986 {}: Your server closes", 3600 - 300))));
    // An hour less puts the opening of the window at this very moment, so its notice is no longer
    // due.
    terminates = end - 3600;
    EXPECT_THAT(Scheduled(), testing::Not(testing::Contains(testing::StartsWith("986")))) << "the window is open";
    terminates = before;
}

TEST_F(NotificationsTest, AJobNamesWhatItWorksOn) {
    Login()->Home()->building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 1, .pos = 11, .type = 102}));
    // The job's number becomes the notification ID, and the delay is the total less the time
    // already spent: 30 - 10 = 20, and 90 - 0 = 90. The build job's parameter is a position, 11,
    // which leads to the building of type 102 and its name. The research parameter matches no
    // known research, so it is shown as it stands.
    Receive(CmdRspProgressChange{.progress_list = {
                                     Share(ProgressInfo{.progress_inst = 70,
                                                        .begin = now - 10,
                                                        .totaltime = 30,
                                                        .type = ProgressType::BuildProgress,
                                                        .param = "11"}),
                                     Share(ProgressInfo{.progress_inst = 71,
                                                        .begin = now,
                                                        .totaltime = 90,
                                                        .type = ProgressType::ReseacheProgress,
                                                        .param = "999999"}),
                                 }});
    const std::string name = BuildingConfProxy::GetInstance()->GetDataVOByID(102)->Name;
    const List<std::string> scheduled = Scheduled();
    EXPECT_THAT(scheduled, testing::Contains("70 20: Construction of " + name +
                                             " is complete. Your station is ready for its next order."));
    EXPECT_THAT(scheduled, testing::Contains("71 90: Research on 999999 is complete."));
}

TEST_F(NotificationsTest, APauseSchedulesAndAResumeCancels) {
    NotificationManager::GetInstance()->Initialize();
    NotificationManager::GetInstance()->OnAppPause(true);
    // A reference to the live list, so it shows the later cancelling without being fetched again.
    const List<DesktopNotifications::Scheduled>& pending = DesktopNotifications::Shared().Pending;
    ASSERT_FALSE(pending.Empty());
    EXPECT_EQ(pending[0].title, "Zentarion");
    EXPECT_TRUE(pending[0].hasSound && pending[0].isVibrating);
    NotificationManager::GetInstance()->OnAppPause(false);
    EXPECT_TRUE(pending.Empty());

    // A pause that the game is told to ignore schedules nothing.
    AppStatusManager::SetIgnorePermanently(true);
    NotificationManager::GetInstance()->OnAppPause(true);
    EXPECT_TRUE(pending.Empty());

    LocalNotificationVO silent(1, 5);
    // Flag 4 still schedules, but without sound or vibration. Flag 1 further down schedules
    // nothing.
    silent.PushFlag = 4;
    EXPECT_NE(NotificationManager::GetInstance()->SetLocalNotification(&silent), 0);
    EXPECT_FALSE(pending.Last().hasSound || pending.Last().isVibrating);
    LocalNotificationVO past(1, -1);
    LocalNotificationVO unflagged(1, 5);
    unflagged.PushFlag = 1;
    // A delay in the past, a flag that forbids it and a null pointer are all refused with 0, the
    // result that means nothing was scheduled.
    const LocalNotificationVO* const nevers[] = {&past, &unflagged, nullptr};
    for (const LocalNotificationVO* never : nevers) {
        EXPECT_EQ(NotificationManager::GetInstance()->SetLocalNotification(never), 0);
    }
}

TEST_F(NotificationsTest, EachSourceIsNeededAndATrainingQueueWithoutItsRecordIsDone) {
    // Each entry tries to build a notification from an empty source. All must throw with the same
    // opening text; reaching the line after make() is the failure.
    const std::function<void()> sources[] = {
        [] { LocalNotificationVO(Ptr<ProgressInfo>()); },
        [] { LocalNotificationVO(Ptr<DBReward>()); },
        [] { LocalNotificationVO(Ptr<DBBaseInfo>(), LocalNotificationType::JumpPower); },
        [] { LocalNotificationVO(Ptr<DBExploreInfo>()); },
        [] { LocalNotificationVO(Ptr<DBRadar>()); },
        [] { LocalNotificationVO(Ptr<BuffAdvancedVO>(), 10); },
        [] { LocalNotificationVO(0, 10); },
    };
    for (const auto& make : sources) {
        try {
            make();
            ADD_FAILURE() << "made a notification from nothing";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("创建本地推送失败,传入"));
        }
    }
    // By the clock 590 of the 600 seconds remain, but for training the queue's record decides.
    // Without that record the delay is 0.
    const auto training = Share(ProgressInfo{
        .progress_inst = 72, .begin = now - 10, .totaltime = 600, .type = ProgressType::TraningProgrss, .param = "9"});
    const LocalNotificationVO whole(training);
    EXPECT_EQ(whole.ID, 72);
    EXPECT_EQ(whole.Second, 0) << "a shipyard without a queue has nothing left to train";
    EXPECT_EQ(whole.Title(), "Zentarion");
}

TEST_F(NotificationsTest, TheFeaturesHandItTheirSourcesInTheFixedOrder) {
    // Compares order and number, so adding, removing or moving a source means changing this list
    // too.
    EXPECT_THAT(NotificationManager::SourceNames(),
                testing::ElementsAre("jobs", "prize box", "jump", "exploration", "radar", "buffs", "events",
                                     "return reminders", "server end"));
}

TEST_F(NotificationsTest, ATappedProductMessageWaitsForTheStation) {
    // The message values are text: "31" is read as a number, while "x" cannot be and turns the
    // action into None.
    const Ref<NotificationAction> action =
        NotificationAction::Create({{"origin", "action"}, {"type", "product"}, {"value", "31"}});
    Frame();
    EXPECT_EQ(action->Action(), NotificationAction::NotificationActionEnum::Product);
    EXPECT_EQ(action->ActionValue(), 31);
    const Ref<NotificationAction> unreadable = NotificationAction::Create({{"type", "product"}, {"value", "x"}});
    Frame();
    EXPECT_EQ(unreadable->Action(), NotificationAction::NotificationActionEnum::None);

    Preferences::SetInt("APP_START_COUNT", 6);
    // Raises the scene-loaded event by hand, without loading a scene. The waiting product action
    // then runs and its node goes away, and the start count of 6 is stored as the popup count.
    Scene::OnLoaded()("StationScene");
    Frame();
    EXPECT_FALSE(action);
    EXPECT_EQ(Preferences::GetInt("PackPopupCount"), 6);
}

} // namespace
} // namespace zen
