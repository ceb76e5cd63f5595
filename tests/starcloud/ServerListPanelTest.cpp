/*
 * Tests the server list panel: which servers get a row, how the search narrows them, how a row is
 * chosen and released, and what a row shows. The fixture logs in and opens the panel from its
 * template, Answer delivers open servers with their member counts, and Shown and Row read the
 * resulting rows back by server ID. The list stays closed until the first Answer, and later
 * answers add to the servers already known.
 */
#include "starcloud/servermap/ServerListPanel.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kContent = "ServerListPanel/scrollPanel/Scroll View/Viewport/Content";

// Servers 1 to 7 are in the table; 3 has ended, 6 and 7 are in the advanced cluster. The player is on server 1.
class ServerListPanelTest : public ViewTest {
protected:
    ServerListPanelTest() {
        LogIn();
        panel = Open("Side", R"(<kit.View><Include template="ui/servermap/ServerListPanel"/></kit.View>)")
                    ->GetComponentInChildren<ServerListPanel>();
    }

    // Each pair is a server number and its member count. The wait afterwards gives the panel time
    // to rebuild its rows.
    void Answer(std::initializer_list<std::pair<int, int>> servers) {
        CmdRspBigMap reply;
        for (const auto& [k, members] : servers)
            reply.openmap.Add(Share(BigMapInfo{.open_k = k, .member_num = members}));
        Receive(std::move(reply));
        Pass(0.3);
    }
    static Ref<SimpleVList> ListOf() { return At(kContent)->GetComponent<SimpleVList>(); }
    // IDs come back in row order, so comparing with a list checks the sorting as well as the
    // content.
    static List<int> Shown() {
        List<int> ids;
        for (const Ref<ARender>& row : ListOf()->Rows()) ids.Add(row->data().As<ServerVO>()->ID);
        return ids;
    }
    // Gives null for a server without a row. The tests use the result unchecked, so they ask for
    // listed servers only.
    static Ref<ServerRender> Row(int k) {
        for (const Ref<ARender>& row : ListOf()->Rows())
            if (row->data().As<ServerVO>()->ID == k) return row.As<ServerRender>();
        return nullptr;
    }
    // Setting the text is followed by a tap on the search button, and the checks come after the
    // list has had time to refill.
    void Search(std::string_view key) {
        At("ServerListPanel/searchInput")->GetComponent<InputField>()->SetText(key);
        Tap("ServerListPanel/searchBtn");
        Pass(0.2);
    }

    Ref<ServerListPanel> panel;
};

TEST_F(ServerListPanelTest, OnlyOpenServersAreListedAndTheListGrowsWithEachReply) {
    EXPECT_FALSE(panel->GetNode()->Find("scrollPanel")->ActiveSelf()) << "closed until the first reply";
    Answer({{4, 10}, {1, 10}});
    EXPECT_TRUE(panel->GetNode()->Find("scrollPanel")->ActiveSelf());
    EXPECT_EQ(Shown(), (List<int>{1, 4})) << "table order, not reply order";
    // Servers 1 and 4 are missing from this reply and still stay listed, because replies are
    // merged rather than replacing one another.
    Answer({{6, 10}, {2, 10}});
    EXPECT_EQ(Shown(), (List<int>{1, 2, 4, 6}));
    EXPECT_TRUE(panel->HasListRefreshDone());
    Shot("server-list");
}

TEST_F(ServerListPanelTest, SearchByNumberOrNameAndBack) {
    Answer({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}});
    struct Case {
        std::string_view key;
        List<int> shown;
    };
    const Case cases[] = {
        {"6", {6}},             // a number picks that server only
        {"  dRaCo ", {5}},      // trimmed, any case
        {"ex", {4}},            // part of a name
        {"a", {1, 2, 4, 5, 7}}, // Cygnus Drift and Perseus Crown have none
        {"12", {}},
    };
    // The cases run on one panel without clearing in between. After "6" leaves a single row,
    // "dRaCo" must still find server 5, so a search has to start from the open servers and not
    // from the rows left.
    for (const Case& c : cases) {
        Search(c.key);
        EXPECT_EQ(Shown(), c.shown) << c.key;
        // The hint for an empty result must also go away again once a later key finds something.
        EXPECT_EQ(panel->Tips()->ActiveSelf(), c.shown.Empty()) << c.key;
    }
    Shot("server-list-no-match");

    // Clearing the key brings every open server back and picks the player's own.
    Search("");
    EXPECT_EQ(Shown().Count(), 7);
    EXPECT_FALSE(panel->Tips()->ActiveSelf());
    const Ref<Node> chosen = ListOf()->getSelectedRender();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetComponent<ServerRender>()->data().As<ServerVO>()->ID, 1);
    EXPECT_TRUE(Row(1)->IsSelect());
    EXPECT_FALSE(Row(2)->IsSelect());
}

TEST_F(ServerListPanelTest, ChooseRenderSelectsOrClearsTheRowOfAServer) {
    Answer({{1, 10}, {2, 10}, {4, 10}});
    panel->ChooseRender(ServerConfProxy::GetInstance()->GetDataVOByID(4), true);
    EXPECT_TRUE(Row(4)->IsSelect());
    EXPECT_TRUE(Row(4)->GetNode()->Find("darkbg")->ActiveSelf());
    EXPECT_FALSE(Row(4)->GetComponent<Button>()->Interactable()) << "the chosen row takes no second tap";
    // Passing false releases the row and clears the list's own selection too; the two must stay in
    // step.
    panel->ChooseRender(ServerConfProxy::GetInstance()->GetDataVOByID(4), false);
    EXPECT_FALSE(Row(4)->IsSelect());
    EXPECT_FALSE(ListOf()->getSelectedRender());
    // A server that is not listed changes nothing.
    panel->ChooseRender(ServerConfProxy::GetInstance()->GetDataVOByID(3), true);
    EXPECT_FALSE(ListOf()->getSelectedRender());
}

TEST_F(ServerListPanelTest, ARowLeftDuringAClusterSpinCanBeTappedAgain) {
    Answer({{1, 10}, {2, 10}, {4, 10}});
    // Server 2 is chosen before the spin, which makes its row refuse taps. Moving on to server 4
    // has to undo that.
    panel->ChooseRender(ServerConfProxy::GetInstance()->GetDataVOByID(2), true);
    ASSERT_TRUE(Row(2)->IsSelect());
    // The panel was opened without a camera, so one is added here and given a frame before it is
    // told to spin.
    const auto camera = Open("Camera", "<Node><ServerMapCamera/></Node>")->GetComponent<ServerMapCamera>();
    Frame();
    camera->OnSwitchCloud(true, {});
    ASSERT_TRUE(camera->IsSwitching());
    // The change of row falls in the middle of the spin. If the release of row 2 were lost then,
    // it would stay dark and untappable after the camera has stopped, which is what the last three
    // checks rule out.
    panel->ChooseRender(ServerConfProxy::GetInstance()->GetDataVOByID(4), true);
    Pass(3);
    ASSERT_FALSE(camera->IsSwitching());
    EXPECT_FALSE(Row(2)->IsSelect());
    EXPECT_TRUE(Row(2)->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Row(2)->GetNode()->Find("darkbg")->ActiveSelf());
}

TEST_F(ServerListPanelTest, RowsShowCrowdEndAndWhoseServerItIs) {
    // Servers 1, 2 and 4 sit just below 8000, on it and on 10000, the bounds of a normal cluster,
    // so they get three different icons. Servers 6 and 7 are judged by the advanced bounds.
    Answer({{1, 7999}, {2, 8000}, {3, 50}, {4, 10000}, {6, 2999}, {7, 5000}});
    const auto icon = [](int k) {
        return Row(k)->GetNode()->Find("bg/stateicon")->GetComponent<Image>()->GetPicture();
    };
    const Ptr<Picture> low = icon(1);
    EXPECT_NE(icon(2), low);
    EXPECT_NE(icon(4), icon(2));
    EXPECT_NE(icon(3), icon(4)) << "an ended server shows the end, whatever its crowd";
    EXPECT_EQ(icon(6), low) << "advanced thresholds 500|1500|3000|5000|8000";
    // 5000 members give the middle icon in the advanced cluster, where a normal one needs 8000.
    EXPECT_EQ(icon(7), icon(2));

    EXPECT_EQ(Row(2)->GetNode()->Find("bg/namelb")->GetComponent<Label>()->Text(), "Altair Gate");
    EXPECT_EQ(Row(2)->GetNode()->Find("bg/namelb/idlb")->GetComponent<Label>()->Text(), "2");
    EXPECT_TRUE(Row(1)->GetNode()->Find("selfstateicon")->ActiveSelf()) << "the player's own server";
    EXPECT_FALSE(Row(2)->GetNode()->Find("selfstateicon")->ActiveSelf());
    const Ptr<Picture> normalBg = Row(1)->GetNode()->Find("bg")->GetComponent<Image>()->OverridePicture();
    EXPECT_NE(Row(6)->GetNode()->Find("bg")->GetComponent<Image>()->OverridePicture(), normalBg)
        << "advanced servers are gold";
}

TEST_F(ServerListPanelTest, TheLastTwoThresholdsPartTheThreeCrowdIcons) {
    // A normal cluster: 1000|3000|5000|8000|10000.
    const struct { int players, icon; } cases[] = {{0, 0}, {7999, 0}, {8000, 1}, {9999, 1}, {10000, 2}, {50000, 2}};
    // With a null server the normal thresholds apply. Reaching a bound is enough: 7999 gives 0 and
    // 8000 gives 1, 9999 gives 1 and 10000 gives 2.
    for (const auto& c : cases) EXPECT_EQ(ServerRender::GetServerState(nullptr, c.players), c.icon) << c.players;
}

} // namespace
} // namespace zen
