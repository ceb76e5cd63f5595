/*
 * Runs the server map scene as a whole: which clusters are offered, how servers fill the slots,
 * how the camera spins, flies and is dragged, what the info panel says, and how the cover and the
 * way back work. Open logs in and calls Enter, which loads the scene, delivers the open servers
 * and waits out the opening zoom. From there the tests act through the manager and the camera and
 * read the scene's nodes. Time matters: a cluster switch starts a spin, and further switches are
 * refused until it ends.
 */
#include "core/FontColor.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/servermap/ServerMapPointNew.h"
#include "starcloud/servermap/ServerMapService.h"
#include "starcloud/servermap/ServerMapView.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int64_t kDay = 86'400;

// Orion Arm holds servers 1-5, 8 and 9 (the player's is 1, 3 has ended); Perseus Spur, advanced, 6, 7 and 10; Carina
// Rim 11 to 14 in that order.
class ServerMapSceneTest : public ViewTest {
protected:
    void Open(std::initializer_list<int> open) {
        LogIn();
        Enter(open);
    }
    // Separate from Open so that a test can visit the scene again under the same login.
    void Enter(std::initializer_list<int> open) {
        Scene::Load("ServerMapScene");
        Pass(0.2);
        Answer(open);
        Pass(1.5); // the opening zoom
    }
    void Answer(std::initializer_list<int> open) {
        CmdRspBigMap reply;
        // Servers open 50 days before the current server time with 4200 members. The info panel
        // test relies on both numbers for "2 months" and "Busy".
        const int64_t now = Login()->ServerTimeInt64();
        for (const int k : open)
            reply.openmap.Add(
                Share(BigMapInfo{.open_k = k, .open_time = uint32_t(now - 50 * kDay), .member_num = 4200}));
        Receive(std::move(reply));
        Pass(0.3);
    }
    /// Shown or not.
    static Ref<Node> View(std::string_view path) { return At("ServerMapMainView")->Find(path); }
    static Ref<ServerMapManager> Manager() { return ServerMapManager::Instance(); }
    static Ref<ServerMapCamera> Cam() { return ServerMapCamera::GetInstance(); }
    // Slots are the children of "Points" in order, counted from 0. The index is not checked.
    static Ref<Node> Slot(int i) { return Manager()->GetNode()->Find("Points")->Children()[i]; }
    // 0 stands for a dark slot, which holds no open server.
    static int ShownIn(int i) {
        const Ref<Node> slot = Slot(i);
        return slot->ActiveSelf() ? slot->GetComponent<ServerMapPointNew>()->ServerData()->ID : 0;
    }
    static Ptr<ServerVO> Server(int k) { return ServerConfProxy::GetInstance()->GetDataVOByID(k); }
    static Color Tint(int i) {
        return Slot(i)->Find("point")->GetComponent<Drawable>()->OwnMaterial()->GetColor("_TintColor");
    }
    static List<int> Clusters() {
        return Manager()->Groups().Map([](const Ptr<ServerCluster>& c) { return c->ID; });
    }
};

TEST_F(ServerMapSceneTest, OnlyClustersWithOpenServersAreOfferedAndThePlayersComesFirst) {
    Open({11, 2, 1, 6});
    EXPECT_EQ(Clusters(), (List<int>{1, 2, 3}));
    EXPECT_EQ(Manager()->CurrentCloudName(), "Orion Arm");
    // The range runs from the cluster's first server number to its last, though 6 and 7 in between
    // belong to another cluster.
    EXPECT_EQ(Manager()->CurrentCloudAreaStr(), "1-9");
    // HaveLast asks for a cluster before the current one, not for the final one.
    EXPECT_FALSE(Manager()->HaveLast());
    EXPECT_TRUE(Manager()->HaveNext());
    Shot("server-map");

    // Without the player's cluster the first one offered shows.
    ServerMapService::GetInstance()->Dispose();
    // The service was disposed first because it keeps the servers it has learned. Otherwise 1, 2
    // and 11 would still be open and Orion Arm would be offered again.
    Enter({13, 6});
    EXPECT_EQ(Clusters(), (List<int>{2, 3}));
    EXPECT_EQ(Manager()->CurrentCloudName(), "Perseus Spur");
    EXPECT_EQ(At("ServerMapMainView/ServerCloudSwitchPanel/nameLb")->GetComponent<Label>()->Text(), "Perseus Spur");
}

TEST_F(ServerMapSceneTest, SlotsFollowTheServersOrderAndClosedServersLeaveTheirSlotDark) {
    Open({1, 2, 5, 11, 13});
    // Orion Arm's order is 1, 2, 3, 4, 5, 8, 9. Servers 3 and 4 are not open, so slots 2 and 3
    // stay dark and server 5 keeps slot 4 instead of moving up.
    EXPECT_EQ((List<int>{ShownIn(0), ShownIn(1), ShownIn(2), ShownIn(3), ShownIn(4)}), (List<int>{1, 2, 0, 0, 5}));
    EXPECT_EQ(Tint(0), (Color{0, 1, 0, 1})) << "the player's own server";
    EXPECT_EQ(Tint(1), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(Slot(7)->ActiveSelf()) << "only seven servers in the cluster";

    // True goes forward. No server of Perseus Spur is open, so the next cluster offered after
    // Orion Arm is Carina Rim.
    Manager()->SwitchCloud(true);
    EXPECT_TRUE(Cam()->IsSwitching());
    Manager()->SwitchCloud(true);
    Pass(1);
    EXPECT_EQ(Manager()->CurrentCloudName(), "Carina Rim") << "a switch during the spin is refused";
    EXPECT_EQ((List<int>{ShownIn(0), ShownIn(1), ShownIn(2), ShownIn(3)}), (List<int>{11, 0, 13, 0}));
    // A slot's line is reached through its point component, because the line hangs under "Lines"
    // and not under the slot.
    const auto& line = [](int i) { return Slot(i)->GetComponent<ServerMapPointNew>()->Line(); };
    EXPECT_FALSE(line(2)->ActiveSelf()) << "the server before 13 is not open";
    EXPECT_FALSE(line(1)->ActiveSelf()) << "a dark slot hides its line";
    EXPECT_EQ(line(2)->Parent()->Name(), "Lines");

    // At the last cluster a switch changes nothing.
    Manager()->SwitchCloud(true);
    EXPECT_FALSE(Cam()->IsSwitching());
    // The index counts the clusters on offer, here 1 and 3, so Carina Rim is at 1 although its ID
    // is 3.
    EXPECT_EQ(Manager()->CurrentGloupIndex(), 1);
    EXPECT_FALSE(Manager()->HaveNext());
    EXPECT_TRUE(Manager()->HaveLast());
}

TEST_F(ServerMapSceneTest, GoingToAServerOfAnotherClusterTurnsFirstAndThenFliesToIt) {
    Open({1, 2, 11, 12});
    // Taken before the spin starts, as the reference for how far the camera has turned.
    const Quat far = Cam()->GetNode()->Rotation();
    Manager()->GotoServer(Server(12));
    EXPECT_TRUE(Cam()->IsSwitching());
    // The current cluster changes as soon as the switch starts, while the camera is still
    // spinning.
    EXPECT_EQ(Manager()->CurrentCloudName(), "Carina Rim");
    Pass(0.25);
    EXPECT_GT(AngleBetween(Cam()->GetNode()->Rotation(), far), 90) << "half-way through a full turn";
    // Long enough for the rest of the spin and for the flight that follows it.
    Pass(2);
    EXPECT_FALSE(Cam()->IsSwitching());
    const Ref<Node> point = Manager()->GetPointByServerID(12)->GetNode();
    EXPECT_EQ(Cam()->CurrentTarget(), point);
    const Ref<Node> camera = Cam()->GetNode();
    // A positive dot product means that the point lies on the side the camera looks towards.
    EXPECT_GT(glm::dot(camera->Forward(), point->Position() - camera->Position()), 0) << "the server is in front";
    // GetPosition yields the place that belongs to a rotation. Comparing it with the real position
    // shows that the flight ended where the camera would stand for that view.
    EXPECT_NEAR(glm::distance(camera->Position(), Cam()->GetPosition(camera->Rotation())), 0, 0.05f);
    EXPECT_TRUE(View("ServerInfoPanel")->ActiveSelf());
    // The chosen server's name carries its number in brackets, and the other names are hidden.
    // Back in the overview the names return without the number.
    EXPECT_EQ(point->Find("point/ServerNameCanvas/Text")->GetComponent<Label>()->Text(), "Carina Forge [12]");
    EXPECT_TRUE(point->Find("point/ServerNameCanvas/SelectEffct")->ActiveSelf());
    EXPECT_FALSE(Manager()->GetPointByServerID(11)->GetNode()->Find("point/ServerNameCanvas/Text")->ActiveSelf());
    Shot("server-map-server");

    // The back key returns to the overview, and the info closes.
    PressBack();
    Pass(1);
    EXPECT_FALSE(View("ServerInfoPanel")->ActiveSelf());
    EXPECT_EQ(Manager()
                  ->GetPointByServerID(11)
                  ->GetNode()
                  ->Find("point/ServerNameCanvas/Text")
                  ->GetComponent<Label>()
                  ->Text(),
              "Canopus Watch");
}

TEST_F(ServerMapSceneTest, ADragTurnsTheCameraAndThePitchHoldsAtItsLimits) {
    Open({11});
    const Ref<Node> camera = Cam()->GetNode();
    // The yaw checks compare with this value, as the opening view's own angle is not fixed by the
    // test.
    const float yaw = camera->Euler().y;
    Input::FeedTouch(0, TouchPhase::Began, {1150, 480});
    Frame();
    Input::FeedTouch(0, TouchPhase::Moved, {1250, 480});
    Frame();
    EXPECT_NEAR(camera->Euler().y - yaw, 3, 0.01f);
    Input::FeedTouch(0, TouchPhase::Stationary, {1250, 480});
    Frame();
    // A drag of 100 across turned the camera by 3 degrees. With the finger still, the next frame
    // adds 3 × 0.8 = 2.4, so the total is 5.4.
    EXPECT_NEAR(camera->Euler().y - yaw, 3 + 2.4f, 0.01f) << "the push dies away by a fifth a frame";

    std::vector<float> pitches;
    // Both moves are far larger than the pitch range, and thirty frames each let the camera run
    // into its limit.
    for (const float to : {4000.0f, -4000.0f}) {
        Input::FeedTouch(0, TouchPhase::Moved, {1250, 480 + to});
        for (int i = 0; i < 30; ++i) Frame();
        pitches.push_back(camera->Euler().x);
    }
    std::ranges::sort(pitches);
    // Angles are read between 0 and 360, so the limit of -60 degrees appears as 300. Sorting makes
    // the check independent of which drag reached which limit.
    EXPECT_NEAR(pitches[0], 80, 0.01f);
    EXPECT_NEAR(pitches[1], 300, 0.01f);
    EXPECT_NEAR(glm::distance(camera->Position(), Cam()->GetPosition(camera->Rotation())), 0, 1e-3f);

    // Let go, the camera rests for a second and then turns by itself.
    Input::FeedTouch(0, TouchPhase::Ended, {1250, 480});
    Frame();
    const float rested = camera->Euler().y;
    Pass(0.8);
    // 0.8 seconds is still inside the one-second rest. The further 0.5 takes it past the end, and
    // the camera must have begun to turn.
    EXPECT_NEAR(camera->Euler().y, rested, 1e-3f);
    Pass(0.5);
    // Adding 360 before fmod keeps the difference positive when the yaw passes 360: from 359.8 to
    // 0.6 it gives 0.8.
    EXPECT_GT(std::fmod(camera->Euler().y - rested + 360, 360), 0.5f);
}

TEST_F(ServerMapSceneTest, TheInfoPanelTellsTheCrowdTheAgeAndTheEnd) {
    Open({1, 3});
    const struct {
        int players, level;
        std::string text;
        FontColor color;
    } levels[] = {{999, 0, "Quiet", FontColor::GREEN},
                  {6000, 3, "Crowded", FontColor::ORANGE},
                  {12000, 5, "Full", FontColor::RED}};
    // The level is the number of thresholds reached. With the normal cluster's 1000, 3000, 5000,
    // 8000 and 10000, 999 reaches none, 6000 three and 12000 all five.
    for (const auto& c : levels) {
        EXPECT_EQ(ServerInfoPanel::GetCrowdLevel(nullptr, c.players), c.level) << c.players;
        EXPECT_EQ(ServerInfoPanel::GetNumText(nullptr, c.players), c.text) << c.players;
        EXPECT_EQ(ServerInfoPanel::GetNumTextColor(nullptr, c.players), FontColorExtensionMethods::GetColor(c.color));
    }
    // The panel's state icon changes at 4000 and 5000, unlike the list rows' 8000 and 10000, so
    // the two GetServerState functions are not interchangeable.
    for (const auto& [players, icon] : {std::pair{3999, 0}, {4000, 1}, {4999, 1}, {5000, 2}})
        EXPECT_EQ(ServerInfoPanel::GetServerState(players), icon) << players;
    const int64_t now = Login()->ServerTimeInt64();
    EXPECT_EQ(ServerInfoPanel::GetTimeText(now - 20 * kDay), "Open for less than 1 month");
    // 50 days is more than one month and less than two, and it reads as 2: the started month is
    // not cut off.
    EXPECT_EQ(ServerInfoPanel::GetTimeText(now - 50 * kDay), "Open for 2 months");

    Manager()->OnSelectServer(Server(1));
    const Ref<Node> state = View("ServerInfoPanel/panelState");
    // 4200 members pass the thresholds 1000 and 3000, which makes level 2, "Busy".
    EXPECT_EQ(state->Find("popularLb")->GetComponent<Label>()->Text(), "Players: Busy");
    EXPECT_EQ(state->Find("opentimelb")->GetComponent<Label>()->Text(), "Open for 2 months");
    EXPECT_TRUE(state->Find("selficon")->ActiveSelf());
    EXPECT_TRUE(state->Find("enterbtn")->ActiveSelf());
    EXPECT_FALSE(state->Find("serverdestroytips")->ActiveSelf());

    // The same panel is reused, so whatever server 1 switched on has to be switched off again for
    // an ended server.
    Manager()->OnSelectServer(Server(3));
    EXPECT_EQ(state->Find("namelb")->GetComponent<Label>()->Text(), "Cygnus Drift");
    EXPECT_TRUE(state->Find("serverdestroytips")->ActiveSelf());
    for (const char* hidden : {"enterbtn", "opentimelb", "popularLb", "statelb", "selficon", "tittle"})
        EXPECT_FALSE(state->Find(hidden)->ActiveSelf()) << hidden;
}

TEST_F(ServerMapSceneTest, TheCoverWaitsForTheFirstAnswerAndClosingGoesBackWhereTheMapWasOpened) {
    // Logs in without Open, because Open would deliver the first answer and lift the cover before
    // it can be checked.
    LogIn();
    // Set before the scene loads; closing the map at the end returns to this scene.
    ServerMapMainView::preScene = "StationScene";
    Scene::Load("ServerMapScene");
    Pass(0.3);
    EXPECT_TRUE(View("Loading")->ActiveSelf());
    // A refusal asks whether to try again and leaves the cover up; the retry's answer lifts it.
    Refuse(CmdID::RspBigMap);
    Settle();
    std::vector<std::string> asked;
    // Several alerts may be open at once, so the texts are gathered and searched instead of
    // looking at one alert.
    for (const Ref<Alert>& alert : Scene::FindComponents<Alert>())
        asked.push_back(alert->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text());
    EXPECT_THAT(asked, testing::Contains("The server map could not be reached. Try again?"));
    EXPECT_THAT(asked, testing::Not(testing::Contains("The list of servers could not be loaded.")));
    EXPECT_TRUE(View("Loading")->ActiveSelf());
    // The tap below finds its alert by node name, which alerts can share. Removing the others
    // makes sure that the retry button is the one tapped.
    for (const Ref<Alert>& alert : Scene::FindComponents<Alert>()) {
        if (alert->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text() !=
            "The server map could not be reached. Try again?")
            alert->GetNode()->Destroy();
    }
    Settle();
    // Empties the record of sent messages, so that the request found after the tap must come from
    // the retry.
    TakeSent();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_TRUE(LastSent<CmdReqBigMap>()) << "the retry asks again";
    Answer({1});
    EXPECT_FALSE(View("Loading")->ActiveSelf());

    // A second visit in the same run needs no cover.
    Scene::Load("ServerMapScene");
    // No answer is delivered on this visit. The servers learned on the first one are still held,
    // so the map can be shown at once.
    Pass(0.3);
    EXPECT_FALSE(View("Loading")->ActiveSelf());

    Settle();
    Tap("ServerMapMainView/ViewTopUI/Panel/CloseBtn");
    // Leaves time for the change back to the scene named in preScene.
    Pass(3);
    EXPECT_EQ(Scene::ActiveName(), "StationScene");
}

} // namespace
} // namespace zen
