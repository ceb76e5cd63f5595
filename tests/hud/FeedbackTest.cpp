/*
 * Checks what the player is told and shown: toasts, alerts, go-to commands, small scene widgets,
 * the fleet panel, the server move and tap effects. Most tests dispatch a service event, run a
 * command or feed a server reply, and then look in the scene for the toast or alert that follows.
 * Time moves only when a test moves it, with Frame, Settle or Pass. A toast outlives the call that
 * raised it, so tests let about three seconds pass before they look for the next one.
 */
#include "alliance/model/UnionLegionService.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/GameHint.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "hud/feedback/ListenEvent.h"
#include "hud/feedback/SceneWidgets.h"
#include "hud/feedback/SmallFeedback.h"
#include "hud/menu/ZhuanFuPanel.h"
#include "hud/sidepanel/QuickHintShipPanel.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyUtil.h"
#include "map/hex/StarNode.h"
#include "map/tables/GalaxyTables.h"
#include "radar/model/DetectService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/scene/StationManager.h"
#include "station/slots/model/SlotBuildingService.h"
#include "support/game/PlainGalaxy.h"
#include "support/game/ViewTest.h"
#include "tutorial/idle/IdleGuide.h"
#include "tutorial/views/TutoAlert.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

// Logs in before each test body, which lets the tests reach the user's home, level and position
// through Login().
struct FeedbackTest : ViewTest {
    FeedbackTest() { LogIn(); }
};

// Checks the sentence built from a use reply: the buy flag adds "bought and", a count adds "×n",
// and awards replace the sentence with a list of what was received.
TEST_F(FeedbackTest, AnItemUseSaysWhatWasBoughtUsedAndReceived) {
    const auto use = [](int buyFlag, int count, List<Ptr<AwardInfo>> awards = {}) {
        return ListenEvent::UseItemText(CmdRspUseItem{.item_info = Share(DBItemInfo{.item_id = 1}),
                                                      .award_list = std::move(awards),
                                                      .buy_flag = buyFlag,
                                                      .use_num = count});
    };
    // Only the ending is compared, so the item's name from the table may change freely. A count of
    // 0 stands for a reply that gives none.
    EXPECT_THAT(use(0, 0), testing::EndsWith(" used."));
    EXPECT_THAT(use(1, 0), testing::EndsWith(" bought and used."));
    EXPECT_THAT(use(0, 3), testing::HasSubstr("×3 used."));
    EXPECT_THAT(use(1, 12), testing::HasSubstr("×12 bought and used."));
    // Two awards are needed here, as the separator appears only between entries.
    const std::string awards = use(0, 1,
                                   {Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 500}),
                                    Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 2, .param = 20})});
    EXPECT_THAT(awards, testing::StartsWith("You received: "));
    EXPECT_THAT(awards, testing::HasSubstr(" , ")) << "the awards are separated";
}

// Measures where a toast rests when alone, then checks that a window or a row of tabs pushes it
// down and that it returns once they are gone.
TEST_F(FeedbackTest, AToastKeepsClearOfAnOpenWindowsTitle) {
    // Corner 0 is the lower left and corner 1 the upper left, so the pair is bottom and top, with
    // y growing upwards. It dereferences the toast, so one must be showing.
    const auto toastEdges = [] {
        const auto corners = Scene::FindComponent<GameHint>()->GetNode()->Find("Panel")->WorldCorners();
        return std::pair{corners[0].y, corners[1].y};
    };
    GameHint::Show("Alone");
    Pass(1);
    const auto [aloneBottom, aloneTop] = toastEdges();
    // Outlasts the toast. Were it still there, the next search could find the old toast in place
    // of the new one.
    Pass(3);
    ASSERT_FALSE(Scene::FindComponent<GameHint>());

    const Ref<Node> window = Instantiate("kit/Dialog")->Find("Panel/Panel");
    // Gives the new window a frame to be laid out before its corners are read.
    Frame();
    const float windowTop = window->WorldCorners()[1].y;
    const float titleBottom = window->Find("TitleLine")->WorldCorners()[0].y;
    // Together the two checks place the window's top edge inside the resting toast's height.
    // Otherwise the toast would be clear of the title anyway, or the case would be a different
    // one.
    ASSERT_LT(windowTop, aloneTop) << "the fixture's window must reach up to where a toast rests";
    ASSERT_GT(windowTop, aloneBottom);
    GameHint::Show("Over a window");
    Pass(1);
    const auto [bottom, top] = toastEdges();
    EXPECT_LT(top, titleBottom) << "the toast lies below the window's title band";
    // The toast must be moved, not squeezed: its height stays the same within half a unit.
    EXPECT_NEAR(top - bottom, aloneTop - aloneBottom, 0.5f);
    Pass(3);

    // The window is hidden but not destroyed, so this also shows that a hidden window no longer
    // counts.
    window->SetActive(false);
    GameHint::Show("Alone again");
    Pass(1);
    EXPECT_FLOAT_EQ(toastEdges().second, aloneTop) << "with the window gone the toast rests where it did";
    Pass(3);

    // A row of tabs under a screen's heading, where a toast would rest.
    const Ref<Node> screen = Instantiate("kit/Screen");
    const Ref<Node> tabs = Node::Create("Tabs", screen->Find("Panel"));
    // Spans the full width from the top edge. With the pivot at the top, the row begins 40 below
    // the panel's upper edge and, being 44 high, ends 84 below it.
    tabs->SetAnchors({0, 1}, {1, 1});
    tabs->SetPivot({0.5f, 1});
    tabs->SetAnchoredPosition({0, -40});
    tabs->SetSizeDelta({0, 44});
    tabs->AddComponent<SimpleTab>();
    Frame();
    const auto row = tabs->WorldCorners();
    // The same precondition as for the window: the row must overlap the resting place, or avoiding
    // it would prove nothing.
    ASSERT_LT(row[0].y, aloneTop) << "the fixture's tabs must lie where a toast rests";
    ASSERT_GT(row[1].y, aloneBottom);
    GameHint::Show("Over tabs");
    Pass(1);
    EXPECT_LT(toastEdges().second, row[0].y) << "the toast lies below the tabs";
    Pass(3);

    // A group of tabs counts whether it is enabled or not, and not once it is removed.
    tabs->GetComponent<SimpleTab>()->SetEnabled(false);
    GameHint::Show("Over idle tabs");
    Pass(1);
    EXPECT_LT(toastEdges().second, row[0].y) << "the toast lies below disabled tabs";
    Pass(3);
    GameHint::Show("Tabs gone");
    // Only the component goes and the node stays, so it is the tab group that counts and not the
    // node's area. It is removed after Show, so the toast's place must still follow what is in the
    // scene afterwards.
    tabs->GetComponent<SimpleTab>()->Remove();
    Pass(1);
    EXPECT_FLOAT_EQ(toastEdges().second, aloneTop) << "with the tabs gone the toast rests where it did";
}

// Covers the timing and depth cases: a window opened in the same frame, one opened later, and one
// drawn at another distance from the camera.
TEST_F(FeedbackTest, AToastMovesClearOfAWindowThatOpensWithItOrWhileItShows) {
    const auto toastTop = [] {
        return Scene::FindComponent<GameHint>()->GetNode()->Find("Panel")->WorldCorners()[1].y;
    };
    const auto titleBottom = [](const Ref<Node>& view) {
        return view->Find("Panel/Panel/TitleLine")->WorldCorners()[0].y;
    };
    // Raised in the frame that opens the window, before the window has its final size.
    Ref<Node> window = Instantiate("kit/Dialog");
    GameHint::Show("With a window");
    Pass(1);
    EXPECT_LT(toastTop(), titleBottom(window)) << "the toast lies below the title band of the window opened with it";
    Pass(3);
    window->Destroy();
    // Lets the destroyed window leave the scene, so that the next toast starts out alone.
    Frame();

    // Opened while the toast already shows.
    GameHint::Show("Before a window");
    // Half a second lets the toast appear alone first. The window then opens while it still shows,
    // and the second half gives the toast time to move.
    Pass(0.5);
    window = Instantiate("kit/Dialog");
    Pass(0.5);
    EXPECT_LT(toastTop(), titleBottom(window)) << "the toast moves below the title band of a window opened later";
    Pass(3);

    // A window whose view lies deeper before the camera than the toast's: what counts is where it shows.
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    const Ref<Canvas> deeper = window->GetComponent<Canvas>();
    // Puts the window at distance 300 and, further down, the toast at 100. World heights at two
    // depths cannot be compared, since perspective changes where each one appears.
    deeper->SetSpace(Canvas::Space::Camera);
    deeper->SetCamera(camera);
    deeper->SetDistance(300);
    Frame();
    // Projects a corner through the root canvas of its own node, which brings both views into
    // screen coordinates.
    const auto screenY = [](const Ref<Node>& node, int corner) {
        return Canvas::RootOf(*node)->WorldToScreen(node->WorldCorners()[corner])->y;
    };
    GameHint::Show("Before a deeper window");
    // The toast's node must exist before its canvas can be moved to the camera.
    Frame();
    const Ref<GameHint> hint = Scene::FindComponent<GameHint>();
    const Ref<Canvas> nearer = hint->GetComponent<Canvas>();
    nearer->SetSpace(Canvas::Space::Camera);
    nearer->SetCamera(camera);
    nearer->SetDistance(100);
    Pass(1);
    const Ref<Node> toast = hint->GetNode()->Find("Panel");
    // The toast's upper corner against the title line's lower corner, both on screen.
    EXPECT_LT(screenY(toast, 1), screenY(window->Find("Panel/Panel/TitleLine"), 0));
}

// Checks that the listener hears the slot service even when the service was created before it, and
// that success gives a toast while failure gives an alert.
TEST_F(FeedbackTest, ModuleUpgradesAreToldWhenTheSlotServiceIsThereFirst) {
    // Gives an empty string when no toast is up, so a missing toast fails as a text mismatch and
    // not on a null access.
    const auto toast = [] {
        const auto hint = Scene::FindComponent<GameHint>();
        return hint ? hint->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text() : std::string();
    };
    // Fetched before the listener is added; this order is what the test is about.
    const auto slots = SlotBuildingService::GetInstance();
    Node::Create("Listener")->AddComponent<ListenEvent>();
    // Gives the listener a frame to start and subscribe. An event dispatched earlier could go
    // unheard.
    Frame();
    // This event carries the whole module, while the completion event below carries just the id.
    slots->DispatchEvent(SlotBuildingService::OnShowUpgradeSuccess, Share(DBCoreModel{.model_id = 11}));
    Pass(0.3);
    EXPECT_EQ(toast(), "Upgrading Flux Capacitor");
    Pass(3);
    slots->DispatchEvent(SlotBuildingService::OnUpgradeCompelte, 12);
    Pass(0.3);
    EXPECT_THAT(toast(), testing::EndsWith(" upgraded"));
    EXPECT_THAT(toast(), testing::HasSubstr("Flux Capac"));
    slots->DispatchEvent(SlotBuildingService::OnUpgradeFail);
    Settle();
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

// Checks that only an exploration with closing words raises the alert, and that the alert can lead
// back to where the exploration took place.
TEST_F(FeedbackTest, AFinishedExplorationWithClosingWordsSaysThemAndLeadsBackToItsStar) {
    Node::Create("Listener")->AddComponent<ListenEvent>();
    const auto place = Share(Position{.k = 1, .s = 2, .x = 30, .y = -40});
    // The finish reply below has no position, so the alert has to take it from this stored entry
    // with the same instance id, 9. Ensure provides the explore data if there is none yet.
    Login()->Home()->explore_info.Ensure().explore_list.Add(Share(ExploreInfo{.inst_id = 9, .pos = place, .id = 4}));
    Frame();
    const auto detect = DetectService::GetInstance();
    detect->DispatchEvent(DetectService::ON_DETECT_FINISH, Share(CmdRspExploreFinish{.inst_id = 3, .id = 1}));
    Settle();
    EXPECT_FALSE(Scene::FindComponent<TutoAlert>()) << "a plain find has nothing to say when it is over";

    detect->DispatchEvent(DetectService::ON_DETECT_FINISH, Share(CmdRspExploreFinish{.inst_id = 9, .id = 4}));
    Settle();
    const auto alert = Scene::FindComponent<TutoAlert>();
    // Stops the test if no alert came, as the following lines read its fields.
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->m_Text->Text(), "The survivors have told of a hidden base.");
    ASSERT_TRUE(alert->m_Position);
    EXPECT_EQ(alert->m_Position->x, 30);
    EXPECT_TRUE(alert->m_GotoButton->ActiveSelf());
}

// Checks the success sentences with and without a legion name, then that each of three failures
// raises an alert of its own.
TEST_F(FeedbackTest, LegionRepliesNameTheLegionAndFailuresAreAlerted) {
    const auto toast = [] {
        const auto hint = Scene::FindComponent<GameHint>();
        return hint ? hint->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text() : std::string();
    };
    Node::Create("Listener")->AddComponent<ListenEvent>();
    Frame();
    const auto legions = UnionLegionService::GetInstance();
    legions->DispatchEvent(UnionLegionService::ON_EXIT_UNION_LEGION_SUCCESS,
                           Share(UnionGroupInfo{.group_name = "Night Watch"}));
    Pass(0.3);
    EXPECT_EQ(toast(), "You have left the legion Night Watch.");
    Pass(3);
    // The group is sent without a name, so the sentence must fall back to other words and not end
    // in a blank.
    legions->DispatchEvent(UnionLegionService::ON_CREATE_UNION_LEGION_SUCCESS, Share(UnionGroupInfo{}));
    Pass(0.3);
    EXPECT_EQ(toast(), "You have formed the legion of your mission.") << "a mission's legion has no name";

    // The event's name is added to each message, since a failure in a loop would not otherwise
    // tell which event caused it.
    for (const Event<>& failure :
         {UnionLegionService::ON_CREATE_UNION_LEGION_FAIL, UnionLegionService::ON_ADD_UNION_LEGION_FAIL,
          UnionLegionService::ON_EXIT_UNION_LEGION_FAIL}) {
        legions->DispatchEvent(failure);
        Settle();
        ASSERT_TRUE(Scene::Find("Alert(Clone)")) << failure.Name().Name();
        EXPECT_THAT(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<Label>()->Text(), testing::StartsWith("You"))
            << failure.Name().Name();
        // Removes the alert before the next round, where a leftover one would let the check pass
        // without a new alert.
        At("Alert(Clone)")->Destroy();
        Settle();
    }
}

// Runs go-to types by number: some explain why they cannot open, one moves the station to a level,
// and the rest stay silent.
TEST_F(FeedbackTest, GoToTypesOpenWhatTheyCanAndSayWhyNot) {
    const auto toast = [] {
        const auto hint = Scene::FindComponent<GameHint>();
        return hint ? hint->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text() : std::string();
    };
    New<HandleGoToTypeCommand>()->Excute(99, {});
    Pass(0.3);
    EXPECT_EQ(toast(), "The store is not ready yet. Please try again in a moment.");
    Pass(3);
    New<HandleGoToTypeCommand>()->Excute(2, {});
    Pass(0.3);
    // The wording is left open; it matters only that the player is given some reason.
    EXPECT_THAT(toast(), testing::Not(testing::IsEmpty())) << "no academy stands";
    Pass(3);

    // Set before the command runs, because type 17 hands the user's current level on to the
    // station.
    Login()->BaseInfo()->level = 4;
    New<HandleGoToTypeCommand>()->Excute(17, {});
    EXPECT_EQ(StationManager::MoveToLevel(), 4);
    // The right number as a string is still not accepted, and 21 is a type without an action. Both
    // must pass without a toast.
    New<HandleGoToTypeCommand>()->Excute(Value("17"), {});
    New<HandleGoToTypeCommand>()->Excute(21, {});
    Pass(1);
    EXPECT_FALSE(Scene::FindComponent<GameHint>()) << "other types and other data do nothing";

    // At power 10,000 the threshold is 3,000 at level 3 but the full 10,000 at level 4. Power
    // 2,000 at level 1 stays 2,000, so a low level does not raise it.
    for (const auto& [power, level, threshold] :
         {std::tuple{10'000, 3, 3'000}, {10'000, 4, 10'000}, {2'000, 1, 2'000}}) {
        EXPECT_EQ(HandleGoToTypeCommand::MonsterThreshold(power, level), threshold) << power << " at " << level;
    }
}

// Walks the search step by step: the home star is asked first, then one neighbour for each answer
// without a hit, until a free ruin is found and the guide starts.
TEST_F(FeedbackTest, AMapGoToAsksTheNeighboursOneAtATimeAndGuidesToTheFirstHit) {
    // This is the user's own position object, so writing to it moves the home into the plain
    // galaxy that the test shows.
    const Ptr<Position> home = Login()->UserPosition();
    home->k = Login()->BaseK();
    home->s = ShowPlainGalaxy(home->k);
    // With no star selected, the search starts from the home star, as the first request below
    // confirms.
    GalaxyCreator::SetcurrentStarNode(nullptr);
    const List<Ptr<StarNode>> neighbours = GalaxyUtil::getNeighbors(home->k, home->s);
    // The hit comes at the first neighbour. A second one must exist, or the search would end there
    // anyway for want of stars to ask.
    ASSERT_GE(neighbours.Count(), 2);
    const auto answer = [&](List<Ptr<MapSouceNode>> nodes) { // to the latest request
        Server().Reply(CmdRspMapInfo{.mapsoucenode_list = std::move(nodes), .no_refresh_galaxy = 1});
    };
    // The worker goes into the node's id field, where 0 means that nobody is working it.
    const auto node = [](int worker, int type, int s) {
        return Share(MapSouceNode{.position = Share(Position{.s = s}), .type = type, .id = worker});
    };
    int ruin = 0, ore = 0;
    // Each pass overwrites the id, so the last row of each sort remains. The check below makes
    // sure that the table has both.
    for (const auto& row : SourceConfigProxy::GetInstance()->GetDataVOList()) (row->isRuins ? ruin : ore) = row->ID;
    ASSERT_TRUE(ruin && ore);

    New<HandleGoToTypeCommand>()->Excute(16, {});
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->s, home->s);
    TakeSent();
    // The content would be a hit, a free ruin at the home star. Only the foreign request number
    // 999 may keep the search from taking it.
    Receive(CmdRspMapInfo{.mapsoucenode_list = {node(0, ruin, home->s)}, .no_refresh_galaxy = 1}, 999);
    EXPECT_FALSE(IdleGuide::Instance()) << "an answer to another request is not the search's";
    // Each node meets one condition and misses the other, so both must hold for a hit: the place
    // is a ruin and it is free.
    answer({node(0, ore, home->s), node(9, ruin, home->s)}); // a free mine and a worked ruin: no hit
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->s, neighbours[0]->index()) << "the first neighbour is asked next";
    EXPECT_THAT(TakeSent(), testing::ElementsAre(CmdID::ReqMapInfo)) << "one request for each answer";
    EXPECT_FALSE(IdleGuide::Instance());
    const int there = neighbours[0]->index();
    answer({node(0, ruin, there)});
    // An empty list shows that the remaining neighbours are not asked after the hit.
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << "the search ends with its hit";
    ASSERT_TRUE(IdleGuide::Instance());
    ASSERT_TRUE(GalaxyCreator::currentStarNode());
    EXPECT_EQ(GalaxyCreator::currentStarNode()->index(), there);
    // Repeats the hit, which must start neither a new request nor another round of the search.
    answer({node(0, ruin, there)});
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << "a later answer is no longer heard";
}

// Gathers short checks for several small components: view size, drag threshold, ring layout,
// mirrored visibility and the camera mask.
TEST_F(FeedbackTest, SceneWidgetsKeepTheirRules) {
    // A view angle of 60 degrees at distance 1 sees a height of 2 × tan(30°) = 1.1547.
    EXPECT_NEAR(SpriteFull::ViewSize(60, 1, 1).y, 1.1547f, 1e-4f);
    // A move of 11 is still a click and 11.5 is a drag, so the limit lies between them and 11
    // itself does not count.
    EXPECT_FALSE(DisableWhenMouseDown::IsDrag({0, 0}, {11, 0}));
    EXPECT_TRUE(DisableWhenMouseDown::IsDrag({0, 0}, {11.5f, 0}));

    // One scene for three components: a ring with four children, a toggle set to show the opposite
    // of its own state, and a camera with two layers.
    const Ref<Node> ring = Open("Ring", R"(<Node>
        <Node name="Ring"><AlignInatanceObject m_Distance="2"/><Node/><Node/><Node/><Node/></Node>
        <Node name="Mirror"><ObjectToggle m_Toggle="../Shadow" m_Sync="false"/></Node>
        <Node name="Shadow"/>
        <Node name="Eye"><Camera layers="Default|UI"/><SetCameraCullingMask/></Node>
      </Node>)");
    // Enabling the component performs the layout once, after which it disables itself again.
    ring->Find("Ring")->GetComponent<AlignInatanceObject>()->SetEnabled(true);
    EXPECT_FALSE(ring->Find("Ring")->GetComponent<AlignInatanceObject>()->Enabled()) << "it switches itself off";
    // Four children share the circle, so child i is turned by 360 / 4 × i degrees and lies at
    // distance 2 from the centre.
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> child = ring->Find("Ring")->Child(i);
        EXPECT_NEAR(child->Euler().y, 90.0f * i, 1e-3f);
        EXPECT_NEAR(glm::length(child->LocalPosition()), 2, 1e-4f);
    }
    // Child 1 is turned by 90 degrees, which puts it on the x axis. This fixes the direction of
    // the ring, which distance and angle alone do not.
    EXPECT_NEAR(ring->Find("Ring")->Child(1)->LocalPosition().x, 2, 1e-4f);
    EXPECT_FALSE(ring->Find("Shadow")->ActiveSelf()) << "shown against its mirror";
    ring->Find("Mirror")->SetActive(false);
    EXPECT_TRUE(ring->Find("Shadow")->ActiveSelf());

    const auto eye = ring->Find("Eye")->GetComponent<Camera>();
    // Kept before any view change, for comparison with the mask that is restored at the end.
    const uint32_t mask = eye->LayerMask();
    ViewManager::GetInstance()->DispatchEvent(ViewManager::ON_VIEW_CHANGE, true);
    EXPECT_EQ(eye->LayerMask(), 0u);
    // Changes the mask while it is cleared. The value restored must be the one from the start, not
    // this 1 and not 0.
    eye->SetLayerMask(1);
    ViewManager::GetInstance()->DispatchEvent(ViewManager::ON_VIEW_CHANGE, false);
    EXPECT_EQ(eye->LayerMask(), mask) << "the mask of its start comes back";
}

// Checks that placement hides the visible object and afterwards restores the state each object had
// before, including one that was hidden already.
TEST_F(FeedbackTest, ObjectsStepAsideWhileABuildingPlaceIsChosenAndComeBackAsTheyWere) {
    const auto session = SpaceBuildingSession::GetInstance();
    session->Init();
    const Ref<Node> hud = Open("Hud", R"(<Node>
        <Node name="Menu"><DisableWhenChoosePosition/></Node>
        <Node name="Closed"><DisableWhenChoosePosition/></Node>
      </Node>)");
    // Both components need a frame to start while their nodes are active; only then is one of them
    // hidden.
    Frame();
    hud->Find("Closed")->SetActive(false); // hidden by its owner before the placement
    session->SetShowCoverRange(true);
    Pass(0.3);
    EXPECT_FALSE(hud->Find("Menu")->ActiveSelf());
    // If the hidden state were saved again at this point, the menu would stay hidden after the
    // placement.
    session->SetShowAttackRange(true); // a second change while choosing must not count as the state to restore
    Pass(0.3);
    session->SetShowCoverRange(false);
    Pass(0.3);
    EXPECT_TRUE(hud->Find("Menu")->ActiveSelf());
    // Its state before the placement was hidden, so ending the placement must not show it.
    EXPECT_FALSE(hud->Find("Closed")->ActiveSelf());
}

// Pins how the raw status, the fleet type, the end time and the galaxy together select the status
// shown, and how gathering progress is worked out.
TEST_F(FeedbackTest, AFleetShowsTheStateItIsIn) {
    const auto status = [](int raw, int type, int endTime, bool sameGalaxy) {
        return QuickHintFleetRender::DisplayStatus(ArmyShowInfo{.type = type, .status = raw, .end_time = endTime},
                                                   sameGalaxy);
    };
    EXPECT_EQ(status(10, 0, 0, true), 99);
    // Raw status 5 becomes 11 for type 4 but stays 5 for type 2.
    EXPECT_EQ(status(5, 4, 0, true), 11);
    EXPECT_EQ(status(5, 2, 0, true), 5);
    // Raw status 2 becomes 10 when an end time is set and stays 2 without one.
    EXPECT_EQ(status(2, 0, 30, true), 10);
    EXPECT_EQ(status(2, 0, 0, true), 2);
    // Status 1 shows as 9 when the fleet is not in the same galaxy.
    EXPECT_EQ(status(1, 0, 0, false), 9);
    EXPECT_EQ(status(8, 0, 0, true), 8);
    EXPECT_EQ(status(3, 0, 0, true), 3);

    // The speed is per hour and the start time is 0: 7,200 × 1,800 / 3,600 = 3,600 gathered, which
    // is 0.36 of 10,000.
    const OutArmySourceInfo mine{.getnum = 10000, .getspeed = 7200, .param = 0};
    const auto half = QuickHintFleetRender::GatheringAt(mine, 1800);
    EXPECT_FLOAT_EQ(half.progress, 0.36f);
    EXPECT_EQ(half.text, "3,600/10,000");
    // 50 seconds before the start the sum would be negative, so progress is held at 0.
    EXPECT_FLOAT_EQ(QuickHintFleetRender::GatheringAt(mine, -50).progress, 0) << "not before it began";
}

// Swaps which ships are out, and later which fleets exist, while the count stays at one. A panel
// that compared only counts would keep the old rows.
TEST_F(FeedbackTest, TheLoneShipListFollowsWhichShipsAreOutNotOnlyHowMany) {
    constexpr int kEngineeringDesign = 7;
    // Builds a fleet of a single ship, whose type refers to the design set up below.
    const auto lone = [](int inst, int status) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = status}),
                              .army_desc = {Share(ArmyDesc{.soldier_type = kEngineeringDesign, .soldier_num = 1})}});
    };
    const Ptr<WarShipPlanningInfo> plan =
        ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(11)->shipDesignVO()->warShipPlanningInfo;
    // The fleet's soldier_type is matched to a plan by id, so the plan takes the same number, 7,
    // before it joins the user's plans.
    plan->inst_id = plan->first_inst_id = kEngineeringDesign;
    Login()->Home()->plan_info->planing_info.Add(plan);
    Login()->Home()->building_info->building_list.Add(
        Share(BuildingBaseInfo{.inst = 1011, .pos = 11, .type = 102, .level = 2})); // the station core
    // The attribute paths start at the node named Panel, which carries the component. They must
    // match the nodes below, or the panel's fields stay unbound.
    const Ref<Node> panel = Open("Ships", R"(<kit.View><Node name="Panel">
        <QuickHintShipPanel m_EngshipText="Scroll View/Viewport/Content/Panel_Engship/EngshipIdle/Text_Total"
            m_HomeEngshipText="Scroll View/Viewport/Content/Panel_Engship/EngshipIdle/Text_AvailableNum"
            m_FleetSimpleVList="Scroll View/Viewport/Content/Panel_Fleet/List"
            m_FleetEmptyNote="Scroll View/Viewport/Content/Panel_Fleet/Empty"
            m_EngshipSimpleVList="Scroll View/Viewport/Content/Panel_Engship/List"/>
        <Node name="Scroll View"><Node name="Viewport"><Node name="Content">
          <Node name="Panel_Fleet"><Node name="Empty"/><Node name="List"><SimpleVList/></Node></Node>
          <Node name="Panel_Engship">
            <Node name="EngshipIdle"><kit.Caption name="Text_Total"/><kit.Caption name="Text_AvailableNum"/></Node>
            <Node name="List"><ColumnLayout/><SimpleVList renderPrefab="ui/hud/QuickHintFleetRender"/></Node>
          </Node>
        </Node></Node></Node></Node></kit.View>)");
    // Reads the instance ids from the list's data and not from drawn rows, so no frame has to
    // pass. A list that was never given data counts as empty.
    const auto listed = [&] {
        List<int> insts;
        const auto list = panel->Find("Panel/Scroll View/Viewport/Content/Panel_Engship/List");
        if (const Ptr<List<Value>> rows = list->GetComponent<SimpleVList>()->dataProvider()) {
            for (const Value& row : *rows) insts.Add(row.As<ArmyInfo>()->show_info->inst_id);
        }
        return insts;
    };
    // A reference to the live list: assigning to it replaces the user's fleets, and the panel sees
    // them at its next refresh.
    List<Ptr<ArmyInfo>>& out = Login()->Home()->army_info->out_army_list;
    // Status 6 is a ship at home and 1 is one that is out, so only 31 may be listed.
    out = {lone(31, 1), lone(30, 6)};
    panel->Find("Panel")->GetComponent<QuickHintShipPanel>()->RefreshView();
    EXPECT_EQ(listed(), List<int>{31}) << "a ship at home has no entry";
    // The two states are exchanged: still two ships with one of them out, but now it is 30.
    out = {lone(31, 6), lone(30, 1)};
    panel->Find("Panel")->GetComponent<QuickHintShipPanel>()->RefreshView();
    EXPECT_EQ(listed(), List<int>{30}) << "one came home as the other set out";

    // Formed fleets likewise: one disbanded and another formed keep the count, not the list.
    const Ptr<WarShipPlanningInfo> warPlan =
        ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(1)->shipDesignVO()->warShipPlanningInfo;
    warPlan->inst_id = warPlan->first_inst_id = 1;
    Login()->Home()->plan_info->planing_info.Add(warPlan);
    // A fleet of five warships. Its status is 6 as well, yet it is listed, because formed fleets
    // also appear while they are at home.
    const auto warFleet = [](int inst) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = 6}),
                              .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 5})}});
    };
    const auto formed = [&] {
        List<int> insts;
        const auto list = panel->Find("Panel/Scroll View/Viewport/Content/Panel_Fleet/List");
        if (const Ptr<List<Value>> rows = list->GetComponent<SimpleVList>()->dataProvider()) {
            for (const Value& row : *rows) insts.Add(row.As<ArmyInfo>()->show_info->inst_id);
        }
        return insts;
    };
    out = {warFleet(41)};
    panel->Find("Panel")->GetComponent<QuickHintShipPanel>()->RefreshView();
    // An ASSERT, since the swap below means nothing unless fleet 41 was listed first.
    ASSERT_EQ(formed(), List<int>{41});
    out = {warFleet(42)};
    panel->Find("Panel")->GetComponent<QuickHintShipPanel>()->RefreshView();
    EXPECT_EQ(formed(), List<int>{42});
}

// Checks that the button only opens a question and that cancelling sends neither the recall nor
// the move.
TEST_F(FeedbackTest, MovingServerAsksFirstAndSendsNothingOnCancel) {
    const Ref<Node> panel = Open("Move", R"(<kit.View><ZhuanFuPanel/><kit.Button name="Button"/></kit.View>)");
    // With no fleet to recall, the dialog asks about the move itself.
    EXPECT_TRUE(ZhuanFuPanel::FleetsToRecall().Empty());
    panel->GetComponent<ZhuanFuPanel>()->OnChangeServerBtn();
    Settle();
    EXPECT_THAT(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<Label>()->Text(), testing::StartsWith("Move your"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();
    EXPECT_FALSE(Scene::Find("Alert(Clone)"));
    // Kept in a variable because TakeSent empties the record, and a second call would find nothing
    // to check.
    const std::vector<CmdID> sent = TakeSent();
    EXPECT_THAT(sent, testing::Not(testing::Contains(CmdID::ReqBack)));
    EXPECT_THAT(sent, testing::Not(testing::Contains(CmdID::ReqMove)));
}

// Checks that a second overlay gives way to the first and that a finished effect is used again for
// the next tap.
TEST_F(FeedbackTest, TapsLeaveAnEffectThatIsReusedAndThereIsOneOverlay) {
    const std::string overlay = R"(<Node>
        <OverlayClickEffect m_Effect="ui/hud/TapEffect"/>
        <Node name="Camera"><Camera orthographic="true" size="5" layers="TapEffect"/></Node>
      </Node>)";
    Open("Overlay", overlay);
    const auto effects = OverlayClickEffect::Instance();
    ASSERT_TRUE(effects);
    Open("Second", overlay);
    // The instance must still be the first overlay. The newcomer takes its whole node with it, so
    // the scene no longer has that root.
    EXPECT_EQ(OverlayClickEffect::Instance(), effects) << "a second overlay removes itself";
    EXPECT_FALSE(Scene::Find("Second(Clone)"));

    // Press and release are fed in separate frames, so that each phase is seen. The position is
    // the same, which makes it a tap.
    const auto tap = [&] {
        Input::FeedTouch(0, TouchPhase::Began, {100, 100});
        Frame();
        Input::FeedTouch(0, TouchPhase::Ended, {100, 100});
        Frame();
    };
    tap();
    EXPECT_EQ(effects->GetNode()->ChildCount(), 2) << "the camera and one effect";
    // Long enough for the effect to finish and go back to the pool, where one is then counted.
    Pass(0.6);
    EXPECT_EQ(effects->Pooled(), 1);
    tap();
    // Two children again and an empty pool: the second tap took the pooled effect and created
    // none.
    EXPECT_EQ(effects->GetNode()->ChildCount(), 2) << "the effect is reused";
    EXPECT_EQ(effects->Pooled(), 0);
}

} // namespace
} // namespace zen
