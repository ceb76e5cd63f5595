/*
 * Drives the special mission window from a scripted login and checks what the player sees and what
 * the client sends. Each test logs in with one mission record, opens the window, reads labels by
 * node path and taps buttons, and some then inspect the request that reached the fake server. The
 * record in the login data decides what the window shows, so a test moves the story on by letting
 * game time pass, by editing that record or by delivering a server message.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "items/awards/AwardVO.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "missions/views/special/SpecialMissionView.h"
#include "rules/tables/BuffConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kView = "SpecialMissionView(Clone)";

class SpecialMissionViewsTest : public ViewTest {
protected:
    // The meaning of value depends on the mission: mission 4 takes it as a count of finished
    // steps, mission 2 as the second at which its wait began.
    void LogInAt(int missionId, int value = 0) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_special_mission = Share(DBSpecialMission{
            .beginTime = kLoginTime, .base_mission = Share(DBBaseMission{.mission_id = missionId, .value = value})});
        // Called for its side effect: the service has to exist before the login data comes in.
        SpecialMissionService::GetInstance();
        LogIn(player);
        EnterMainScreen();
    }
    // Returns once the first page is fully typed; a label read earlier could hold only part of its
    // text.
    Ref<SpecialMissionView> Open() {
        const Ref<SpecialMissionView> view = SpecialMissionView::create();
        Settle();
        Pass(1.2); // the page types in
        return view;
    }
    // The path is relative to the window's root, so the window must be open and the node must
    // carry a Label.
    static std::string TextAt(std::string_view path) { return At(kView)->Find(path)->GetComponent<Label>()->Text(); }
    static Ref<Button> Action() { return At(std::string(kView) + "/Panel/DescPanel/Button")->GetComponent<Button>(); }
    // Taps the main button whatever its label says, so the same call turns a page or follows "Go".
    // The pause lets the next page finish typing.
    void Continue() {
        Tap(std::string(kView) + "/Panel/DescPanel/Button");
        Pass(1.2);
    }
};

// Mission 1 starts at page index 0 under "Continue". One tap leads to index 1, its last page,
// where the same button turns into "Go" and a second tap leaves the window.
TEST_F(SpecialMissionViewsTest, PagesLeadToTheGoToButtonOrToAWait) {
    LogInAt(1); // two pages, a way to the target
    const Ref<SpecialMissionView> view = Open();
    EXPECT_EQ(TextAt("Panel/LeftTopPanel/Text"), "Seal the Breach");
    EXPECT_EQ(TextAt("Panel/LeftTopPanel/num/Text"), "1");
    EXPECT_EQ(TextAt("Panel/DescPanel/DescText"), "Alarms everywhere: a freighter rammed the docking ring.");
    EXPECT_EQ(TextAt("Panel/DescPanel/Button/Text"), "Continue");
    EXPECT_EQ(TextAt("Panel/DescPanel/ProgressText"), "Progress: 0/1");
    EXPECT_TRUE(At(std::string(kView) + "/Panel/LeftTopPanel/Fire/4")->IsActive());
    Shot("special-mission");
    Continue();
    EXPECT_EQ(view->DialogIndex(), 1);
    EXPECT_EQ(TextAt("Panel/DescPanel/Button/Text"), "Go");
    EXPECT_TRUE(Action()->Interactable());
    Continue(); // goes, and closes the pop-ups on the way
    Settle();
    // Asks for an existing instance without creating one, which shows that following "Go" also
    // closed the mission window itself.
    EXPECT_FALSE(SpecialMissionView::HasInstnace());
}

TEST_F(SpecialMissionViewsTest, ARowWithoutATargetWaitsUnderItsOwnLabel) {
    LogInAt(4, 1); // three speed-ups, labelled "Rush", no way to the target
    Open();
    EXPECT_EQ(TextAt("Panel/DescPanel/Button/Text"), "Rush");
    // Both buttons take the row's own label, not just the one tapped below.
    EXPECT_EQ(TextAt("Panel/DescPanel/GreenButton/Text"), "Rush");
    Continue();
    // With no target to go to, the button stays visible after the last page but is disabled and
    // only reports the state.
    EXPECT_EQ(TextAt("Panel/DescPanel/Button/Text"), "In progress");
    EXPECT_FALSE(Action()->Interactable());
    // A counted row shows its figures with separators.
    EXPECT_EQ(TextAt("Panel/DescPanel/ProgressText"), "Progress: 1/3");
    // One of three steps fills a third of the bar, about 0.3333; the tolerance absorbs float
    // rounding.
    EXPECT_NEAR(At(std::string(kView) + "/Panel/DescPanel/Slider")->GetComponent<Slider>()->Fraction(), 1 / 3.f, 1e-4);
}

TEST_F(SpecialMissionViewsTest, AWaitCountsDownAndOffersTheRewardWhenItEnds) {
    LogInAt(2, static_cast<int>(kLoginTime) - 1710); // 90 s of 1800 left at login
    Open();
    // Logging in and opening the window use up game time, so the remainder is worked out from the
    // server clock. If 2 s have gone, left is 88 and the label ends in 00:01:28. The text built
    // this way is right while left lies between 70 and 119, where the seconds have two digits.
    const int64_t left = kLoginTime + 90 - Login()->ServerTimeInt64();
    EXPECT_EQ(TextAt("Panel/DescPanel/ProgressText"), "Time left: 00:01:" + std::to_string(left - 60));
    EXPECT_FALSE(At(kView)->Find("Panel/DescPanel/GreenButton")->ActiveSelf());
    // 91 s is longer than the whole remainder, so the wait is over however long opening took.
    Pass(91);
    EXPECT_EQ(TextAt("Panel/DescPanel/ProgressText"), "Completed");
    EXPECT_TRUE(At(std::string(kView) + "/Panel/DescPanel/GreenButton")->IsActive());
    EXPECT_EQ(TextAt("Panel/DescPanel/DescText"), "The plasma is gone. The ring can be rebuilt.");
    Tap(std::string(kView) + "/Panel/DescPanel/GreenButton");
    // An assertion that stops the test, because the next line dereferences the request.
    ASSERT_TRUE(LastSent<CmdReqSpecialMissionAward>());
    EXPECT_EQ(LastSent<CmdReqSpecialMissionAward>()->mission_id, 2);
    // While the claim is out the button takes no second claim.
    EXPECT_FALSE(At(std::string(kView) + "/Panel/DescPanel/GreenButton")->GetComponent<Button>()->Interactable());
    // A claim without a mission would be taken for the paid buy-out.
    Login()->Home()->db_special_mission->base_mission->mission_id = 0;
    // A return of 0 means that nothing was sent, and the count below confirms that the earlier
    // claim is still the only one.
    EXPECT_EQ(SpecialMissionService::GetInstance()->ReqGetSpecialMissionAward(false), 0u);
    EXPECT_EQ(Server().All<CmdReqSpecialMissionAward>().Count(), 1);
    // The id is put back so that the window's closing below comes from the server message and not
    // from the zeroed record.
    Login()->Home()->db_special_mission->base_mission->mission_id = 2;

    // The storyline ends: the window goes.
    Receive(CmdRspMissionProgress{.base_mission = Share(DBBaseMission{})});
    Settle();
    EXPECT_FALSE(SpecialMissionView::HasInstnace());
}

TEST_F(SpecialMissionViewsTest, TheStakesListTheDebuffTheBuffAndTheAwardsAndShowInFull) {
    LogInAt(3);
    Open();
    const auto list = At(std::string(kView) + "/Panel/AwardPanel/mask/list")->GetComponent<SimpleVList>();
    // The entries are of mixed types, so each is cast before use; a cast to the wrong type yields
    // null, which the loop below relies on.
    const auto entries = list->dataProvider();
    ASSERT_TRUE(entries);
    ASSERT_GE(entries->Count(), 2);
    // The debuff has to lead the list; buffs and awards may follow in either order.
    EXPECT_EQ(entries->First().As<BuffVO>()->ID, 703);
    for (int i = 1; i < entries->Count(); ++i) EXPECT_TRUE((*entries)[i].As<AwardVO>() || (*entries)[i].As<BuffVO>());
    Tap(list->Rows().First()->GetNode());
    Settle();
    const Ref<Node> card = At(std::string(kView) + "/Panel/ClickAlertPanel/Panel");
    EXPECT_EQ(card->Find("Card/Name")->GetComponent<Label>()->Text(), entries->First().As<BuffVO>()->Name);
    Shot("special-mission-detail");
    // Closing hides the card without destroying it, so the reference taken above can still be
    // asked for its state.
    SpecialMissionView::GetInstance()->OnClickAlertPanelBG();
    EXPECT_FALSE(card->ActiveSelf());
    // Each entry names its stake whole; its label cuts the name only where the row has no more room.
    const Ref<Node> firstRow = list->Rows().First()->GetNode();
    EXPECT_EQ(firstRow->Find("Text")->GetComponent<Label>()->Text(), entries->First().As<BuffVO>()->Name);
}

// Runs the purchase twice, first without credits and then with 500. Confirming sends a request
// only in the second run; in the first it leads to another alert and on to the shop.
TEST_F(SpecialMissionViewsTest, ABuyOutAsksFirstAndNeedsTheCredits) {
    LogInAt(1);
    Open();
    Tap(std::string(kView) + "/Panel/DescPanel/Button_Buyout");
    Settle();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_FALSE(LastSent<CmdReqSpecialMissionAward>()); // no credits
    // The second alert has the same node name as the first and is told apart by its OK button.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();
    // Either window counts as arriving at the shop, depending on how far the store has started.
    Ref<Node> shop = Scene::Find("BuyResourceView(Clone)");
    if (!shop) shop = Scene::Find("ProductInitView(Clone)");
    ASSERT_TRUE(shop) << "the way to the credits shop, through the store's start";
    shop->Destroy();
    Settle();
    Login()->UpdateResource(ResourceEnum::Cash, 500);
    Tap(std::string(kView) + "/Panel/DescPanel/Button_Buyout");
    Settle();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    ASSERT_TRUE(LastSent<CmdReqSpecialMissionAward>());
    // Mission id 0 marks the paid buy-out, whereas a free claim carries the mission's own id.
    EXPECT_EQ(LastSent<CmdReqSpecialMissionAward>()->mission_id, 0);
}

TEST_F(SpecialMissionViewsTest, TheHelpWindowSplitsTheFunctions) {
    LogInAt(3); // stage 2: construction is open again, research and shipbuilding stay locked
    Open();
    Tap(std::string(kView) + "/Panel/Button_Help");
    Settle();
    const auto open = At("SpecialMissionHelpAlertView(Clone)/Panel/mask/Panel/list_1")->GetComponent<SimpleVList>();
    const auto locked = At("SpecialMissionHelpAlertView(Clone)/Panel/mask/Panel/list_2")->GetComponent<SimpleVList>();
    ASSERT_TRUE(open->dataProvider() && locked->dataProvider());
    EXPECT_GE(open->dataProvider()->Count(), 1);
    EXPECT_GE(locked->dataProvider()->Count(), 1);
    // A loop over no rows would pass without checking anything, so the entries are counted first.
    for (const Ref<ARender>& row : locked->Rows()) EXPECT_TRUE(row->GetNode()->Find("LockPanel")->ActiveSelf());
    Shot("special-mission-help");
}

} // namespace
} // namespace zen
