/*
 * Exercises the views that open for a single event: an announced event, a server closing, the
 * alliance fight, the drop events and the world story. Each fixture builds the state its view
 * reads, through login data, received messages or a change to a table row, before the view is
 * created. The tests then read labels and buttons by node path, let time pass, and check which
 * request was sent or whether the view closed itself. Where a rule can be tested without a scene,
 * such as the choice of the closing message, the function is called directly.
 */
#include "engine/ui/Label.h"
#include "events/model/ComingEventAwardVO.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/EventXMLVO.h"
#include "events/model/PvPService.h"
#include "events/tables/ConfEventProxy.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/StoryConfProxies.h"
#include "events/tables/TerminateServerConfProxy.h"
#include "events/views/ComingEventDetailView.h"
#include "events/views/ConfEventView.h"
#include "events/views/EventDetailView.h"
#include "events/views/EventHelpView.h"
#include "events/views/StoryView.h"
#include "events/views/TerminateServerView.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/buttons/TButton.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86'400;

class EventDetailViewsTest : public ViewTest {
protected:
    // Changes the table's own row for server 1, the player's home, so a view created afterwards
    // counts down to this moment. The argument is relative to the login.
    static void CloseHomeServerIn(int64_t seconds) {
        ServerConfProxy::GetInstance()->GetDataVOByID(1)->TerminateTime = int64_t{kLoginTime} + seconds;
    }
    static Ref<TButton> Button(std::string_view path) {
        return At(std::string("TerminateServerView(Clone)/Panel/") + std::string(path))->GetComponent<TButton>();
    }
};

TEST_F(EventDetailViewsTest, AnAnnouncedEventShowsItsRowAndItsRewardsOrdinaryFirst) {
    LogIn();
    const Ref<EventXMLFromServerProxy> schedule = EventXMLFromServerProxy::GetInstance();
    Frame();
    schedule->parseSerXML(fmt::format("<EventTime_Tab><EventTime><et_id>1004</et_id><et_group>1</et_group>"
                                      "<et_starttime>{}</et_starttime><et_ver>1</et_ver></EventTime></EventTime_Tab>",
                                      kLoginTime + 3 * kDay));
    // The entry is built from the parsed schedule row, as no list of the event centre is involved
    // here. Opening its details then needs only that row.
    const auto entry = New<EventXMLVO>(schedule->DataDictionary().GetOr(1004));
    entry->OnCreateDetailView();
    Settle();
    EXPECT_EQ(At("ComingEventDetailView(Clone)/Panel/TitlePanel/Text_1")->GetComponent<Label>()->Text(), "Kingdom War");
    const auto rewards = At("ComingEventDetailView(Clone)/Panel/LeftPanel/Scroll View/Viewport/Content/list")
                             ->GetComponent<SimpleVList>();
    ASSERT_EQ(rewards->Rows().Count(), 2);
    Shot("coming-event");

    // The two constructors make the two sorts of reward. The ordinary one ends with a rank, here
    // 9, and has no fixed amount to show; the special one carries a text that takes the amount's
    // place.
    const auto ordinary = New<ComingEventAwardVO>(1, 1, 0, 9);
    const auto special = New<ComingEventAwardVO>(3, "A title for the winner", 2);
    EXPECT_EQ(ordinary->NumStr(), "Varies");
    EXPECT_EQ(ordinary->RankColor(), New<ComingEventAwardVO>(1, 1, 0, 1)->RankColor()); // outside 1 to 6: rank 1
    EXPECT_EQ(special->IconStr(), "icon/event/eventaward/3");
    EXPECT_EQ(special->NumStr(), "A title for the winner");

    // The special lists run in parallel, one index for each reward: resource 5, its text and rank
    // 1. With no ordinary rewards set, the result holds the special one alone.
    const auto row = New<EventClientVO>();
    row->SpecialAwardResIDList = {5};
    row->SpecialAwardStrList = {"Banner"};
    row->SpecialAwardRankList = {1};
    const List<Ptr<ComingEventAwardVO>> onlySpecial = row->CEAVOList();
    ASSERT_EQ(onlySpecial.Count(), 1);
    EXPECT_TRUE(onlySpecial[0]->isSecial);
}

// MessageFor takes the closing time and the current time as arguments, so the cases run on a fixed
// number in place of the clock.
TEST_F(EventDetailViewsTest, TheClosingMessageFollowsTheDaysLeft) {
    TerminateServerVO row;
    row.LeftDayList = {7, 3, 1};
    row.MessageList = {"week", "days", "last day"};
    const int64_t now = 1'000'000;
    struct Case {
        int64_t left;
        std::string message;
    };
    // The messages pair with the day limits by index. Six days and five hours lie between 3 and 7
    // and take the message for 7; two days and one hour lie between 1 and 3 and take the one for
    // 3. A time already past, even by more than a day, keeps the last message.
    for (const Case& c : {Case{6 * kDay + 5 * kHour, "week"}, Case{2 * kDay + kHour, "days"},
                          Case{-3 * kHour, "last day"}, Case{-25 * kHour, "last day"}}) {
        EXPECT_EQ(TerminateServerView::MessageFor(row, now + c.left, now), c.message) << c.left;
    }
    row.MessageList = {"", "days", "fallback"};
    EXPECT_EQ(TerminateServerView::MessageFor(row, now + 6 * kDay, now), "fallback");
}

TEST_F(EventDetailViewsTest, TheClosingViewCountsDownAndMovesAPlayerWhoMeetsTheConditions) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // The score alone meets its limit, which shows that reaching one condition does not make a
    // veteran: the fleets count as well.
    player->home_user_data->base_info->score = 500'000; // exactly the station power a veteran server asks
    LogIn(player);
    CloseHomeServerIn(2 * kDay + kHour);
    TerminateServerView::Create();
    Settle();
    EXPECT_EQ(At("TerminateServerView(Clone)/Panel/Panel_Title/Text_Time")->GetComponent<Label>()->Text(),
              "2d 01:00:00");
    // The fleets are not strong enough, so this is a move to a newer server.
    const auto view = Scene::FindComponent<TerminateServerView>();
    EXPECT_FALSE(view->UserIsHighLevelUser());
    EXPECT_FALSE(Button("Panel_HighDetail/Panel/Button")->Interactable());
    // This switches to the details of the other kind of move, whose button the player may use.
    Tap("TerminateServerView(Clone)/Panel/Panel/Panel_Button/Button_2");
    Settle();
    EXPECT_TRUE(Button("Panel_LowDetail/Panel/Button")->Interactable());
    Shot("closing");

    // The handler is called directly because the disabled button would not pass a tap on. It has
    // to check the condition itself, and no confirmation may appear.
    view->OnHighLevelBtnClick(); // not for this player: nothing is asked
    EXPECT_FALSE(Scene::Find("Alert(Clone)"));
    Tap("TerminateServerView(Clone)/Panel/Panel_LowDetail/Panel/Button");
    Settle();
    // The request goes out only after the player confirms, so the alert has to be answered before
    // LastSent can find it.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    ASSERT_TRUE(LastSent<CmdReqAdvanceMove>());
}

TEST_F(EventDetailViewsTest, AfterTheClosingAPlayerWithAnAllianceCanOnlyFinishTheMove) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->union_data.Ensure().union_id = 12'000;
    player->home_user_data->union_user_info.Ensure();
    LogIn(player);
    // Two seconds leave room to look at the view before the closing and then to cross it with the
    // view still open.
    CloseHomeServerIn(2);
    TerminateServerView::Create();
    Settle();
    EXPECT_TRUE(Button("Panel_HighDetail/Panel/Button")->GetNode()->IsActive()); // not closed yet
    // Three more seconds take the clock past the closing. The countdown stops at zero with a
    // changed prefix, and the ordinary move button gives way to Button_Fix.
    Pass(3);
    EXPECT_EQ(At("TerminateServerView(Clone)/Panel/Panel_Title/Text_Time")->GetComponent<Label>()->Text(),
              "Closed 00:00:00");
    EXPECT_FALSE(Scene::Find("TerminateServerView(Clone)/Panel/Panel_HighDetail/Panel/Button"));
    Scene::FindComponent<TerminateServerView>()->OnFixBtnClick(); // the alliance's own loading covers the screen
    Frame();
    // The button is blocked as soon as the request is sent, so a second press cannot repeat it
    // while the answer is awaited.
    EXPECT_FALSE(Button("Panel_HighDetail/Panel/Button_Fix")->Interactable());
    ASSERT_TRUE(LastSent<CmdReqMergeForceBack>());
    // No answer comes: both are offered again after a moment, as this scene has no other way on.
    Pass(TerminateServerView::kFixRest + 0.5);
    EXPECT_TRUE(Button("Panel_HighDetail/Panel/Button_Fix")->Interactable());
}

} // namespace
} // namespace zen

namespace zen {
namespace {

class PvPDetailViewTest : public ViewTest {
protected:
    /// The own-server zone in its fight, with the core held by another alliance and the hubs by the player's, by
    /// nobody and by a third alliance.
    void OpenZone() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data.Ensure().union_id = kOwnUnion;
        player->union_data->union_nick = "OWN";
        player->home_user_data->union_user_info.Ensure();
        LogIn(player);
        const Ptr<NodeProxy> home = NodeProxy::getProxyByK(1);
        const List<Ptr<StarNode>> core = home->GetPvpNodesByRing(0);
        List<Ptr<StarNode>> hubs = home->GetPvpNodesByRing(1);
        // The view's hub panels are expected in index order. Sorting here makes hubs[0] the hub of
        // the first panel and hubs[1] that of the second.
        hubs.Sort([](const Ptr<StarNode>& a, const Ptr<StarNode>& b) { return a->index() < b->index(); });
        // A failed ASSERT returns from this helper only, and it compiles here because the function
        // returns void.
        ASSERT_FALSE(core.Empty());
        ASSERT_GE(hubs.Count(), 3);
        // Describes who holds a node and since when; the node is identified by its index, not by
        // its place in the message.
        const auto hinge = [](const Ptr<StarNode>& node, int holder, uint64_t since) {
            return Share(HingeStatus{
                .pos = Share(Position{.k = 1, .s = node->index()}), .union_id = holder, .begin_time = since});
        };
        // The fight began 600 seconds ago with 300 seconds of preparation, so it has been under
        // way for 300 of its 3,600 seconds. The holders are listed out of order on purpose of the
        // check: the view has to match them to nodes by position.
        Receive(
            CmdRspGetEventList{.k = 1,
                               .instanece_event_info = {Share(InstanceEventInfo{
                                   .id = PvPService::kPvPEventID,
                                   .begin_time = kLoginTime - 600,
                                   .pre_time = 300,
                                   .total_time = 3600,
                                   .gift_time = 1800,
                                   .status = 3,
                                   .hinge_status = {hinge(hubs[2], 13'000, 0), hinge(core[0], 12'345, kLoginTime - 100),
                                                    hinge(hubs[0], kOwnUnion, 0), hinge(hubs[1], 9'999, 0)}})},
                               .type = 0});
        NodeProxy::SetK(1);
    }
    static constexpr int kOwnUnion = 20'000;
    static std::string Text(std::string_view path) {
        return At(std::string("EventDetailView(Clone)/Panel/Panel/Panel/") + std::string(path))
            ->GetComponent<Label>()
            ->Text();
    }
};

TEST_F(PvPDetailViewTest, TheZoneShowsItsHoldersPhaseAndSuppression) {
    OpenZone();
    const auto view = EventDetailView::create();
    Settle();
    // The hub count is asserted first, as the texts below rely on the panels being filled.
    ASSERT_EQ(view->Hubs().Count(), 3);
    EXPECT_EQ(view->Core()->union_id, 12'345);
    EXPECT_EQ(Text("Panel_M/Panel/Panel_1/Text"), "OWN");
    EXPECT_EQ(Text("Panel_M/Panel/Panel_2/Text"), "Neutral"); // 9999 holds nothing
    EXPECT_EQ(Text("Panel_R/StatusText"), "Under way");
    // The fight ends at -600 + 300 + 3,600 = 3,300 seconds from the login, which is 55 minutes.
    EXPECT_EQ(Text("Panel_R/TimeText"), "00:55:00");
    // The core has been held for 100 seconds and 1,700 remain, so suppression takes 1,800 seconds
    // of holding in all.
    EXPECT_EQ(Text("Panel_M/Text"), "Suppressed in 00:28:20");
    EXPECT_TRUE(At("EventDetailView(Clone)/Panel/Panel/Panel/Panel_L/NoFleet")->IsActive());
    Shot("pvp-detail");

    view->OnHelpButtonClick();
    Settle();
    const auto help = Scene::FindComponent<EventHelpView>();
    ASSERT_TRUE(help);
    ASSERT_EQ(help->PagePlaces().Count(), 4);
    // The help opens on its first page, and moving up from there stays at 0. Index 9 is likewise
    // limited to the last of the four pages, 3.
    help->MoveUp();
    EXPECT_EQ(help->CurrentIndex(), 0);
    help->MoveToIndex(9);
    EXPECT_EQ(help->CurrentIndex(), 3);
    Shot("pvp-help");
    help->DestroyCanvas();
    Settle();

    // Going to a building leaves the detail view, which closes itself so that the map is not
    // covered.
    view->GoToPvPBuilding(2);
    Settle();
    EXPECT_FALSE(Scene::FindComponent<EventDetailView>());
}

} // namespace
} // namespace zen

namespace zen {
namespace {

class ConfEventViewTest : public ViewTest {
protected:
    // The drop events travel in the login data, so they must be complete before LogIn is called.
    void LogInWithDrops(List<Ptr<GameDropEvent>> drops) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_drop_event.Ensure().game_drop_event = std::move(drops);
        LogIn(player);
    }
    // Both times are relative to the login. The casts are required because brace initialisation
    // rejects narrowing from int64_t to uint32_t.
    static Ptr<GameDropEvent> Drop(uint64_t id, int type, int64_t from, int64_t to) {
        return Share(GameDropEvent{.inst_id = id,
                                   .type = type,
                                   .begin_time = static_cast<uint32_t>(kLoginTime + from),
                                   .end_time = static_cast<uint32_t>(kLoginTime + to)});
    }
    static std::string Text(std::string_view path) {
        return At(std::string("ConfEventView(Clone)/Panel/") + std::string(path))->GetComponent<Label>()->Text();
    }
};

TEST_F(ConfEventViewTest, ADropEventShowsItsRowsRewardsAndTimeUntilItEnds) {
    LogInWithDrops({Drop(1, 1, -600, 3)});
    const auto view = ConfEventView::create();
    // The view is created first and told its event kind afterwards. Kind 6 finds the drop record
    // of type 1, which ends three seconds after the login.
    view->InitView(6);
    Settle();
    EXPECT_EQ(Text("TitlePanel/TitleText"), "Supply Drop");
    ASSERT_TRUE(view->DataConfEventVO());
    EXPECT_EQ(view->DataConfEventVO()->ID, 1);
    const auto kinds =
        At("ConfEventView(Clone)/Panel/AwardPanel/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    ASSERT_EQ(kinds->Rows().Count(), 2);
    EXPECT_FALSE(view->DataConfEventVO()->confEventAwardVOList()[1]->CanClick);
    // Settling has not used up a whole second, so the full three seconds still show.
    EXPECT_EQ(Text("TimePanel/TextValue"), "00:00:03");
    Shot("drop-event");

    // A kind that is not marked clickable still opens the details.
    Tap(kinds->Rows()[1]->GetNode());
    Settle();
    const auto details = Scene::FindComponent<ConfEventDetailView>();
    ASSERT_TRUE(details);
    EXPECT_EQ(
        At("ConfEventDetailView(Clone)/Panel/mask/Panel/Panel/Content")->GetComponent<SimpleVList>()->Rows().Count(),
        3);
    Shot("drop-details");
    details->Close();
    // Three more seconds carry the clock past the end of the event while the view stays open.
    Pass(3);
    EXPECT_EQ(Text("TimePanel/TextValue"), ""); // ended
}

TEST_F(ConfEventViewTest, TheSecondKindFallsBackToTheFirstKindsRecord) {
    LogInWithDrops({Drop(1, 1, -600, 3600)});
    const auto view = ConfEventView::create();
    // Kind 7 has no record of its own here and uses the one of type 1. Title and background still
    // follow the requested kind, so only the data is shared.
    view->InitView(7);
    Settle();
    EXPECT_EQ(Text("TitlePanel/TitleText"), "Salvage Rush");
    EXPECT_EQ(view->DataConfEventVO()->ID, 1);
    EXPECT_TRUE(At("ConfEventView(Clone)/Panel/BGType7")->IsActive());
}

} // namespace
} // namespace zen

namespace zen {
namespace {

class StoryViewTest : public ViewTest {};

TEST_F(StoryViewTest, TheStagesFollowTheCurrentSectionAndTheViewClosesWithTheEvent) {
    LogIn();
    // The story stands at section 102, the second of three, with more points than that section
    // asks for.
    const auto record = Share(WorldEventInfo{.id = 1001, .main_id = 102, .main_point = 300'000});
    Receive(CmdRspGetEventList{.k = 1, .world_event_list = {record}, .type = 0});
    const auto view = StoryView::Create(record);
    Settle();
    const auto stages =
        At("StoryView(Clone)/Panel/Panel/Panel_List/Scroll View/Viewport/Content")->GetComponent<StoryVList>();
    std::vector<int> sizes;
    // Each item of the list is itself a list of strings, and its length tells the state of the
    // stage: two for a passed one, three for the current one and one for a future one.
    for (const Value& stage : *stages->dataProvider()) sizes.push_back(stage.As<List<std::string>>()->Count());
    EXPECT_THAT(sizes, ElementsAre(2, 3, 1)); // passed, current, future
    EXPECT_EQ(At("StoryView(Clone)/Panel/Panel/Slider/Panel/Text_Value")->GetComponent<Label>()->Text(),
              "300,000/250,000"); // beyond the goal the bar is full and both numbers stand

    // GetDesc puts the name into a copy of the text. The row is shared by its users, so replacing
    // the marker in place would fix the first name for good.
    const Ptr<StorySectionVO> section = StorySectionConfProxy::GetInstance()->GetDataVOByID(101);
    EXPECT_NE(section->GetDesc("Kai Rowan").find("Kai Rowan leads"), std::string::npos);
    EXPECT_NE(section->Desc.find("Story@UserName"), std::string::npos); // the row itself is left alone
    EXPECT_NE(section->GetDesc("").find("a commander"), std::string::npos);

    // A received list stands for the whole state: a story missing from it is over, and the open
    // view reacts by closing.
    Receive(CmdRspGetEventList{.k = 1, .type = 0}); // the story has ended
    Settle();
    EXPECT_FALSE(Scene::FindComponent<StoryView>());
}

} // namespace
} // namespace zen
