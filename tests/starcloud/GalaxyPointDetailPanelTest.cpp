/*
 * Checks the rule that decides which fleets count as present in a galaxy, then the detail panel of
 * a galaxy in the loaded star cloud scene. A panel test calls Open once and then Show for each
 * galaxy: Open completes the login data, logs in and loads the scene, and Show delivers the
 * galaxy's record before opening the panel on its point. What the panel says is read back from
 * eight numbered count labels and from the active state of its buttons.
 */
#include "starcloud/views/GalaxyPointDetailPanel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Palette.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"
#include "starcloud/views/SelfFleetsInGalaxy.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr int kHere = 40, kElsewhere = 41, kK = 1;

// The server defaults to kK. The row that passes 2 instead shows that an equal s is not enough to
// place a fleet here.
Ptr<Position> Place(int s, int k = kK) { return Share(Position{.k = k, .s = s}); }

ArmyInfo Fleet(int status, Ptr<Position> from, Ptr<Position> target) {
    return ArmyInfo{.show_info =
                        Share(ArmyShowInfo{.from = std::move(from), .target = std::move(target), .status = status})};
}

TEST(SelfFleetsInGalaxy, AFleetIsWhereItsStatusPutsIt) {
    struct Case {
        const char* what;
        ArmyInfo fleet;
        bool out, source;
    };
    // The shown ends lie elsewhere and the true ends lie here. For a march, OutFleetIsHere goes by
    // the shown pair and SourceFleetIsHere by the true pair, so this fleet gives false and true,
    // the reverse of the plain march inside the galaxy.
    ArmyInfo collectingMarch = Fleet(1, Place(kElsewhere), Place(kElsewhere));
    collectingMarch.true_from = Place(kHere);
    collectingMarch.true_target = Place(kHere);
    const Case cases[] = {
        {"marching inside the galaxy", Fleet(1, Place(kHere), Place(kHere)), true, false},
        {"marching in from elsewhere", Fleet(1, Place(kElsewhere), Place(kHere)), false, false},
        {"marching, whole trip inside", collectingMarch, false, true},
        {"halted here", Fleet(2, Place(kElsewhere), Place(kHere)), true, true},
        {"garrisoned here", Fleet(5, nullptr, Place(kHere)), true, true},
        {"collecting on another server", Fleet(3, Place(kHere), Place(kHere, 2)), false, false},
        {"at home", Fleet(6, Place(kHere), Place(kHere)), false, false},
        {"negative", Fleet(-1, Place(kHere), Place(kHere)), false, false},
    };
    for (const Case& c : cases) {
        // Marching needs both ends inside the galaxy: arriving from elsewhere is not enough. For a
        // halted or garrisoned fleet the target alone decides, and a garrisoned one may have no
        // from at all.
        EXPECT_EQ(SelfFleetsInGalaxy::OutFleetIsHere(c.fleet, kHere, kK), c.out) << c.what;
        EXPECT_EQ(SelfFleetsInGalaxy::SourceFleetIsHere(c.fleet, kHere, kK), c.source) << c.what;
    }
    // Status 0 also answers false, but it reports an error on the way. The guard has to exist
    // before the call that reports it.
    const ExpectError fault("status 为 0");
    EXPECT_FALSE(SelfFleetsInGalaxy::OutFleetIsHere(Fleet(0, Place(kHere), Place(kHere)), kHere, kK));
}

/// The star cloud with the player's station in its first free galaxy, and the panel of a galaxy opened on it.
class GalaxyPointDetailPanelTest : public ViewTest {
protected:
    // The player's data must be complete before LogIn takes it, and the star cloud is chosen
    // before the scene that displays it is loaded.
    void Open(const Ptr<CmdRspLogin>& player) {
        // The position has to name a galaxy that exists in the star cloud's table, so it is looked
        // up there rather than written as a number.
        home = NodeProxy::getProxyByK(1)->nodes().Find(
            [](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
        player->home_user_data->base_info->position = Place(home->index());
        // A detector of three charges, of which none is held just now.
        player->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1100, .pos = 40, .type = 1103, .level = 1}));
        // Charging starts at the login's server time and takes 600 seconds, so the first charge is
        // due 600 seconds into the test.
        player->home_user_data->db_radar = Share(DBRadar{.r_count = 0, .charge_time = player->svr_time, .r_cd = 600});
        LogIn(player);
        NodeProxy::SetK(1);
        Scene::Load("StarCloudScene");
        Pass(0.5);
    }
    // The record is received first, because the panel reads its counts when it opens. The point is
    // found by the node's name, and its data is what the panel is opened with.
    void Show(const Ptr<StarNode>& node, Ptr<MapSysInfo> record) {
        Receive(CmdRspCloudMap{.flag = 0, .sys_list = {std::move(record)}, .k = 1});
        const Ref<Node> point = Scene::Find("World")->GetComponent<GalaxyManager>()->dic().at(node->name());
        GalaxyPointDetailPanelView::create()->initView(point->GetComponent<GalaxyPoint>()->data());
        Pass(0.3);
    }
    static std::string Count(int n) {
        return At(fmt::format("GalaxyPointDetailPanel/Panel/Panel/Panel/Panel_{}/Text", n))
            ->GetComponent<TText>()
            ->Text();
    }
    static Color CountColor(int n) {
        return At(fmt::format("GalaxyPointDetailPanel/Panel/Panel/Panel/Panel_{}/Text", n))
            ->GetComponent<TText>()
            ->GetColor();
    }
    // Starts at the view's own node and reads the button's flag, so it can answer for a hidden
    // button as well.
    static bool Shown(std::string_view button) {
        const Ref<Node> view = GalaxyPointDetailPanelView::GetInstance()->GetNode();
        return view->Find(fmt::format("GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/{}", button))->ActiveSelf();
    }
    Ptr<StarNode> home;
};

TEST_F(GalaxyPointDetailPanelTest, TheHomeGalaxyCountsWhatTheRadarSeesLessThePlayer) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    Open(player);
    // The player is in no alliance; one of the two neutral players here is the player.
    const auto record = Share(MapSysInfo{.inst = home->index(), .fight_area_num = 2});
    // This is the value that label 7 shows, and fight_area_num, 2, is the one that label 8 shows.
    record->radar_info = Share(SysRadarInfo{.union_build_num = 1});
    record->radar_info->source_list = {Share(SysSrcInfo{.num = 2}), Share(SysSrcInfo{.num = 3})};
    record->radar_info->moster_list = {Share(SysSrcInfo{.num = 4})};
    // With the player left out, the two users of union 0 count as one: 2 - 1 = 1.
    record->radar_info->union_list = {Share(SysUnionInfo{.union_id = 0, .user_num = 2}),
                                      Share(SysUnionInfo{.union_id = 500, .user_num = 3}), // a game faction
                                      Share(SysUnionInfo{.union_id = 12000, .user_num = 0})};
    Show(home, record);
    EXPECT_TRUE(GalaxyPointSession::GetInstance()->GalaxyPointDetailPanelIsOn());
    const std::vector<std::string> expected = {"5", "4", "1", "0", "1", "3", "1", "2"};
    // Labels are numbered from 1 and the vector from 0, hence the i + 1.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Count(i + 1), expected[i]) << "count " << i + 1;
    EXPECT_FALSE(Shown("Btn_2")); // in radar range: nothing to scout

    // Told again without the radar's findings, the galaxy counts no alliance buildings either.
    Show(home, Share(MapSysInfo{.inst = home->index()}));
    // The label stood at 1 after the first record. It must fall to 0 and not keep the earlier
    // finding when radar_info is null.
    EXPECT_EQ(Count(7), "0");
}

TEST_F(GalaxyPointDetailPanelTest, AFarGalaxyHidesItsCountsAndTheScoutWaitsForTheRadar) {
    Open(NewPlayer());
    // Must differ from the home galaxy, which lies in radar range and would show its counts.
    const Ptr<StarNode> far = NodeProxy::getProxyByK(1)->nodes().Find(
        [&](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0 && n->index() != home->index(); });
    Show(home, Share(MapSysInfo{.inst = home->index(), .fight_area_num = 2}));
    EXPECT_EQ(Count(8), "2");
    Show(far, Share(MapSysInfo{.inst = far->index()}));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Count(i), "???");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(CountColor(i), Palette::kFaint) << "an unknown count reads quieter";
    ASSERT_TRUE(Shown("Btn_2"));
    EXPECT_FALSE(Shown("Btn_3"));
    // No charge held and none back yet: the button waits, showing the time to the next one.
    EXPECT_TRUE(Shown("Btn_2/CDING"));
    EXPECT_FALSE(At("GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_2/CDING/Image/Text")
                     ->GetComponent<TText>()
                     ->Text()
                     .empty());

    // Once a charge is back the scan is offered, though the radar is not full again.
    PassBySeconds(601);
    // 601 seconds is one more than a charge takes. The record still says r_count = 0, so the panel
    // must work out from the elapsed time that a charge is back.
    EXPECT_FALSE(Shown("Btn_2/CDING"));
    EXPECT_TRUE(At("GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_2")->GetComponent<Button>()->Interactable());
    // The opposite case: one charge is held and the timer starts afresh, so none is due by elapsed
    // time. The held charge alone must be enough to offer the scan.
    Login()->Home()->db_radar->r_count = 1;
    Login()->Home()->db_radar->charge_time = Login()->ServerTimeUInt32();
    Show(far, Share(MapSysInfo{.inst = far->index()}));
    EXPECT_FALSE(Shown("Btn_2/CDING")) << "one charge of three held";
    EXPECT_TRUE(At("GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_2")->GetComponent<Button>()->Interactable());

    // Closing clears the open mark.
    GalaxyPointSession::GetInstance()->SetClosePanel(1);
    // The session only carries the wish to close. The panel needs some frames to act on it, remove
    // itself and clear the open mark.
    Pass(0.2);
    EXPECT_FALSE(GalaxyPointDetailPanelView::HasInstnace());
    EXPECT_FALSE(GalaxyPointSession::GetInstance()->GalaxyPointDetailPanelIsOn());
}

} // namespace
} // namespace zen
