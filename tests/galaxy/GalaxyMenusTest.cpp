/*
 * Drives the pop-up menus and the panel of the galaxy map through their real views, with a
 * logged-in player and server messages fed in by the test. The base fixture shows a plain galaxy
 * and puts the player in it; derived fixtures open one kind of menu on a made-up record and list
 * its visible buttons as one string. A test sets alliance, ownership and resources, opens the
 * menu, calls a button's handler or taps it, and then reads the alert, the toast or the last
 * message sent. The current galaxy and server are static state, so their order of setting matters
 * throughout.
 */
#include "alliance/views/build/ChooseBuildingPositionView.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/interface/GalaxyCityView.h"
#include "galaxy/interface/GalaxyFTLWarningView.h"
#include "galaxy/interface/GalaxyGroundView.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/interface/GalaxyPanel.h"
#include "galaxy/interface/GalaxyPersonalBuildingView.h"
#include "galaxy/interface/GalaxySourceView.h"
#include "galaxy/interface/GalaxyStarInfoView.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/interface/KeLaKenWarningButton.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/GameHint.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/pools/ObjectPool.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// The mission whose end lets the radar see into the first instance's gate.
constexpr int kGateScan = 105;

// Starts each test in a plain galaxy on the player's own server, with that galaxy on show and no
// menu open.
class GalaxyMenusTest : public ViewTest {
protected:
    GalaxyMenusTest() {
        LogIn();
        // The server number comes first, because the proxy below and the positions made by Here
        // are both looked up with it.
        NodeProxy::SetK(Login()->BaseK());
        cloud = NodeProxy::getProxyByK(NodeProxy::K());
        // Index 2 serves as the ordinary galaxy here; index 5 is used by later tests as a place
        // from which this one is out of radar range.
        plain = cloud->nodes()[2];
        Show(plain);
        // Standing in the galaxy on show keeps the radar from hiding buttons until a test moves
        // the player away.
        Login()->UserPosition()->s = plain->index();
        // The first view that the view manager counts shows the bars; let that be over.
        Open("Warm", R"(<kit.View><BaseCanvas m_CanvasType="Ignore"/></kit.View>)")->Destroy();
        Settle();
    }
    // Clears the static current galaxy, so that it does not point at this test's node afterwards.
    ~GalaxyMenusTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    // Also decides what Here returns, since that reads the galaxy back from GalaxyCreator. Call it
    // before making records for the galaxy.
    static void Show(const Ptr<StarNode>& node) { GalaxyCreator::SetcurrentStarNode(node); }
    // Makes a new object on each call, so a test may change the position of one record without
    // touching another. The position's y is the world's z: Here(40, 60) goes with a menu opened at
    // {40, 0, 60}.
    Ptr<Position> Here(float x = 100, float y = -50) const {
        return Share(Position{.k = NodeProxy::K(), .s = GalaxyCreator::S(), .x = x, .y = y});
    }
    // Needs the previous ground menu to be closed. With one open, Create only closes it and
    // returns null, and the caller would dereference that.
    Ref<GalaxyGroundView> OpenGround() {
        const auto view = GalaxyGroundView::Create(Here(), {});
        Pass(0.5);
        return view;
    }
    /// The galaxy's record in the star cloud, held by that alliance.
    void Influence(int s, int holder, uint32_t colTime = 0, int colUnion = 0) {
        Receive(CmdRspCloudMap{.flag = 1,
                               .sys_list = {Share(MapSysInfo{
                                   .inst = s, .union_id = holder, .col_union_id = colUnion, .col_time = colTime})},
                               .k = NodeProxy::K()});
    }
    // A missing node counts as not shown. The path may start anywhere in the scene, so a bare
    // button name will do as long as only one open menu has a button of that name.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    /// Whether that toast comes up within a few seconds; toasts wait for each other.
    bool Toasted(std::string_view key) {
        // The check runs before each frame, so a toast that is already up is found at once. After
        // 300 frames without a match the answer is false.
        for (int frame = 0; frame < 300; ++frame, Frame()) {
            for (const auto& hint : Scene::FindComponents<GameHint>()) {
                if (hint->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text() == LM::GetText(key)) return true;
            }
        }
        return false;
    }
    // Empty when no alert is up, so that a comparison fails with a readable message instead of a
    // null dereference.
    static std::string AlertText() {
        const Ref<Node> text = Scene::Find("Alert(Clone)/Panel/Panel/Text");
        return text ? text->GetComponent<Label>()->Text() : std::string();
    }
    // Only presses. The test has to feed the release itself before it starts another gesture.
    static void Press(Vec2 at) { Input::FeedMouseButton(MouseButton::Primary, true, at); }

    Ptr<NodeProxy> cloud;
    Ptr<StarNode> plain;
};

TEST_F(GalaxyMenusTest, AMenuHidesTheBarsUntilItIsClosedOnce) {
    const auto view = OpenGround();
    ASSERT_TRUE(GalaxyGroundView::HasInstnace());
    // The bars count how often they were asked to hide, and an open menu accounts for one call in
    // each.
    EXPECT_EQ(MainMenuView::HideCallCount(), 1);
    EXPECT_EQ(QuickHintView::HideCallCount(), 1);
    view->CloseView();
    // The second close must not give back a hide call again, or the counts below would miss 0.
    view->CloseView();
    EXPECT_FALSE(GalaxyGroundView::HasInstnace()) << "closing takes effect at once";
    Frame();
    EXPECT_EQ(MainMenuView::HideCallCount(), 0);
    EXPECT_EQ(QuickHintView::HideCallCount(), 0);
}

TEST_F(GalaxyMenusTest, APanOfTheMapClosesTheMenuButAPressOnTheInterfaceDoesNot) {
    OpenGround();
    const Vec2 start{20, 20};
    Press(start);
    Frame();
    Input::FeedMouseMove(start + Vec2{3, 0});
    Frame();
    EXPECT_TRUE(GalaxyGroundView::HasInstnace()) << "3 pixels are still a tap";
    // The distance is measured from the press, not from the last move: this step is only 0.01
    // long, yet it takes the total past the limit of 3.
    Input::FeedMouseMove(start + Vec2{3.01f, 0});
    Frame();
    EXPECT_FALSE(GalaxyGroundView::HasInstnace());
    // Ends the first gesture, so that the next press is a new one.
    Input::FeedMouseButton(MouseButton::Primary, false, start);
    Frame();

    // A press that begins on a panel of the interface may wander anywhere.
    Open("Hud", R"(<kit.View order="3"><kit.Panel name="Hud" anchor="bottom-left" size="200 200"/></kit.View>)");
    OpenGround();
    // The panel spans 200 by 200 from the bottom left, so the press lands on it, while the move to
    // {600, 400} ends far outside.
    Press({60, 60});
    Frame();
    Input::FeedMouseMove({600, 400});
    Frame();
    EXPECT_TRUE(GalaxyGroundView::HasInstnace());
    Input::FeedMouseButton(MouseButton::Primary, false, {600, 400});
    Frame();
}

TEST_F(GalaxyMenusTest, ATapOnEmptySpaceFirstClosesTheOpenMenu) {
    OpenGround();
    EXPECT_FALSE(GalaxyGroundView::Create(Here(), {})) << "the open menu closes and nothing opens";
    Frame();
    EXPECT_FALSE(GalaxyGroundView::HasInstnace());
    // With the first menu gone, the same call opens one again.
    EXPECT_TRUE(GalaxyGroundView::Create(Here(), {}));
}

TEST_F(GalaxyMenusTest, TheServerTestsFollowThePlayersStationAndHome) {
    const auto view = OpenGround();
    EXPECT_TRUE(view->IsSameServer());
    EXPECT_TRUE(view->IsBaseServer());
    // Station and home are on the same server in this fixture, so one foreign position turns both
    // answers to false.
    view->SetObjectPosition(Share(Position{.k = NodeProxy::K() + 1, .s = plain->index()}));
    EXPECT_FALSE(view->IsSameServer());
    EXPECT_FALSE(view->IsBaseServer());
    // Without a position both tests must answer no rather than read through null.
    view->SetObjectPosition(nullptr);
    EXPECT_FALSE(view->IsSameServer());
    EXPECT_FALSE(view->IsBaseServer());
}

TEST_F(GalaxyMenusTest, TheGroundMenuOffersWhatTheGalaxyAllows) {
    // What the ground menu is expected to offer in one galaxy: group is the joint move, jump the
    // station's teleport, bookmark the Pos button.
    struct Case {
        Ptr<StarNode> node;
        bool group, jump, bookmark;
    };
    // In order: the plain galaxy, one from the second PvP ring, and an instance.
    const Case cases[] = {
        {plain, true, true, true},
        {cloud->getNodeOrPVPNode(cloud->GetPvpNodesByRing(2)[0]->index()), false, false, true},
        {cloud->getAllInstanceNodes()[0], true, false, false},
    };
    for (const Case& c : cases) {
        Show(c.node);
        // The record matters even though nobody holds the galaxy: without one the radar filter
        // lets every listed button through.
        Influence(c.node->index(), 0);
        OpenGround();
        SCOPED_TRACE(c.node->name());
        if (c.node == plain) Shot("ground-menu");
        EXPECT_TRUE(Shown("GalaxyGroundView(Clone)/Panel/mask/Panel/Button_Move"));
        EXPECT_EQ(Shown("Button_GroupMove"), c.group);
        EXPECT_EQ(Shown("Button_Teleport"), c.jump);
        EXPECT_EQ(Shown("Button_Pos"), c.bookmark);
        EXPECT_FALSE(Shown("Button_Build")) << "the player has no alliance";
        GalaxyGroundView::GetInstance()->CloseView();
        Frame();
    }
    Show(plain);
}

TEST_F(GalaxyMenusTest, BuildingWaitsUntilATakeoverIsOver) {
    // The alliance number is kept in two places, and both are set to the same value. The check
    // below makes sure that a missing build button is not due to a missing alliance.
    Login()->LoginInfo()->union_data.Ensure().union_id = Login()->Home()->union_user_info.Ensure().union_id = 10500;
    ASSERT_TRUE(Login()->HasUnion());
    const uint32_t now = Login()->ServerTimeUInt32();
    // The takeover ends at exactly the current second, which is the edge that still counts as
    // running.
    Influence(plain->index(), 0, now);
    OpenGround();
    EXPECT_FALSE(Shown("Button_Build")) << "a takeover that ends this very second still runs";
    GalaxyGroundView::GetInstance()->CloseView();
    Frame();
    // One second earlier is enough for the takeover to be over, and the galaxy now belongs to the
    // player's own alliance.
    Influence(plain->index(), 10500, now - 1);
    OpenGround();
    EXPECT_TRUE(Shown("Button_Build"));
}

TEST_F(GalaxyMenusTest, TheStationJumpChecksRadarCoolDownAndPower) {
    // A reference into the home data, so the changes below reach the record that the menu reads.
    auto& base = *Login()->Home()->base_info;
    // Gives the galaxy a record, because the radar is only consulted for a galaxy that has one.
    Influence(plain->index(), 0);
    // Beyond the radar.
    Login()->UserPosition()->s = cloud->nodes()[5]->index();
    OpenGround()->OnTeleportBtnClick();
    EXPECT_FALSE(GalaxyGroundView::HasInstnace());
    EXPECT_TRUE(Toasted("com@CantJumpWithoutInRadar"));

    // Back in range, so that the next refusal must come from the cool-down.
    Login()->UserPosition()->s = plain->index();
    // The cool-down began 100 seconds ago and lasts 101, which leaves one second.
    base.move_time = static_cast<int32_t>(Login()->ServerTimeInt64() - 100);
    base.move_cool_down = 101;
    OpenGround()->OnTeleportBtnClick();
    EXPECT_TRUE(Toasted("com@CoolingUnFinished"));
    // The refusal left the menu open, and OpenGround needs it closed.
    GalaxyGroundView::GetInstance()->CloseView();

    base.move_time -= 1; // the cool-down ends this very second
    // One unit short of the price, so that power is the only thing lacking.
    Login()->UpdateResource(ResourceEnum::Power, GalaxyService::GetInstance()->HowManyPowerCanReqMove() - 1);
    OpenGround()->OnTeleportBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@TransferEnergyShortage"));
    EXPECT_TRUE(GalaxyGroundView::HasInstnace()) << "the menu stays for another try";
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();

    // Exactly the price must be enough.
    Login()->UpdateResource(ResourceEnum::Power, GalaxyService::GetInstance()->HowManyPowerCanReqMove());
    // Uses the menu that stayed open after the refusal instead of opening another.
    GalaxyGroundView::GetInstance()->OnTeleportBtnClick();
    {
        // This scene has no galaxy camera to place the station with.
        ExpectError noCamera("Scene has no GalaxySession");
        Settle();
    }
    EXPECT_FALSE(Alert::HasInstance()) << "with every ship docked the placement begins";
    EXPECT_FALSE(GalaxyGroundView::HasInstnace());
    EXPECT_TRUE(Scene::FindComponent<ChooseBuildingPositionView>());
}

TEST_F(GalaxyMenusTest, AFullStoreOfJumpPowerPaysForEveryKindOfTeleport) {
    // Compares configured prices with the configured cap, so a change to the tables can fail this
    // test as well as a change to the code.
    const auto most = ParamConfProxy::GetInstance()->GetParam<int64_t>("base_max_power");
    const auto galaxy = GalaxyService::GetInstance();
    for (const int64_t need : {galaxy->HowManyPowerCanReqMove(), galaxy->HowManyPowerCanReqMoveOtherUnion(),
                               galaxy->HowManyPowerCanReqMoveToPressZone()}) {
        EXPECT_GT(need, 0);
        EXPECT_LE(need, most) << "power stops growing at the cap, and items are refused there";
    }
}

TEST_F(GalaxyMenusTest, HexDistancesAndTheRadarFilter) {
    const int centre = HexNameAndIndexUtil::getIndexByName("0_0");
    EXPECT_EQ(GalaxyDistanceHelper::getDistance(centre, centre), 0);
    EXPECT_EQ(GalaxyDistanceHelper::getDistance(centre, HexNameAndIndexUtil::getIndexByName("1_0")), 1);
    // The names are axial coordinates. From 0_0 to 3_-2 the steps are 3, -2 and, for the implied
    // third axis, -1; the largest of these without its sign is the distance, 3.
    EXPECT_EQ(GalaxyDistanceHelper::getDistance(centre, HexNameAndIndexUtil::getIndexByName("3_-2")), 3);
    // An index that belongs to no hex gives -1 instead of a distance.
    EXPECT_EQ(GalaxyDistanceHelper::getDistance(-5, centre), -1);

    // Beyond the radar the listed buttons go; the move button is not listed.
    Login()->UserPosition()->s = cloud->nodes()[5]->index();
    Influence(plain->index(), 0);
    OpenGround();
    EXPECT_TRUE(Shown("Button_Move"));
    EXPECT_FALSE(Shown("Button_Teleport"));
    // With no record of the galaxy the filter leaves everything.
    GalaxyGroundView::GetInstance()->CloseView();
    Frame();
    // This test has received no record for the neighbour, and the player is still at the far
    // galaxy. The teleport button shows only because the filter has nothing to go by.
    Show(plain->neighbors[0]);
    OpenGround();
    EXPECT_TRUE(Shown("Button_Teleport"));
}

TEST_F(GalaxyMenusTest, TheInputBlockerHidesTheBarsAndMayHaveNoCloseButton) {
    const auto block = GalaxyUIBlock::create(false);
    Frame();
    EXPECT_FALSE(Shown("GalaxyUIBlock(Clone)/CloseBtn"));
    EXPECT_EQ(MainMenuView::HideCallCount(), 1);
    // The handler closes the blocker even though its button is hidden, and gives the bars their
    // one hide call back.
    block->OnCloseBtn();
    Frame();
    EXPECT_EQ(MainMenuView::HideCallCount(), 0);
    EXPECT_FALSE(Scene::Find("GalaxyUIBlock(Clone)"));
    GalaxyUIBlock::create(true);
    Frame();
    EXPECT_TRUE(Shown("GalaxyUIBlock(Clone)/CloseBtn"));
}

// Adds fleet records and the fleet menu. The star menu tests build on this class too, since a
// star's buttons depend on the fleet that is there.
class GalaxyArmyMenuTest : public GalaxyMenusTest {
protected:
    // Makes a fleet bound for Here() in the current galaxy. The index joins owner and instance,
    // such as "78_4", so two fleets made for one owner share an index. Owner 0 together with a
    // pirate number is used for fleets that no player commands.
    Ptr<ArmyShowInfo> Fleet(int owner, int status = 1, int unionID = 0, int pirate = 0) const {
        return Share(ArmyShowInfo{.id = owner,
                                  .name = "Blue Wing",
                                  .type = 2,
                                  .from = Here(0, 0),
                                  .target = Here(),
                                  .inst_id = 4,
                                  .index = fmt::format("{}_4", owner),
                                  .status = status,
                                  .ani_param = pirate,
                                  .union_id = unionID,
                                  .hp = 100,
                                  .power = 12345});
    }
    void OpenFleet(const Ptr<ArmyShowInfo>& army) {
        // Closes a menu left from the step before and lets a frame pass, so that tests can open
        // one fleet after another.
        if (GalaxyArmyView::HasInstnace()) {
            GalaxyArmyView::GetInstance()->CloseView();
            Frame();
        }
        GalaxyArmyView::Create(army, {100, 0, -50}, false);
        Pass(0.5);
    }
    // Lists the visible buttons in this fixed order, each followed by a space, as in "Back Pos ".
    // Comparing the whole string also catches a button that should not be there.
    static std::string Buttons() {
        std::string shown;
        for (const char* name : {"Attack", "GroupAttack", "Back", "View", "Pos"}) {
            if (Shown(fmt::format("GalaxyArmyView(Clone)/Panel/mask/Panel/Button_{}", name)))
                shown += name + std::string(" ");
        }
        return shown;
    }
};

TEST_F(GalaxyArmyMenuTest, TheButtonsFollowWhoOwnsTheFleet) {
    Login()->LoginInfo()->union_data.Ensure().union_id = Login()->Home()->union_user_info.Ensure().union_id = 10500;
    // No alliance number is given for this fleet, so the owner's id alone must make it the
    // player's own.
    OpenFleet(Fleet(kPlayerId));
    Shot("fleet-menu-own");
    EXPECT_EQ(Buttons(), "Back Pos ");
    EXPECT_EQ(At("NameText")->GetComponent<TText>()->Text(), "Blue Wing");
    EXPECT_EQ(At("PowerText")->GetComponent<TText>()->Text(), "12,345");
    // The fleet carries the alliance number that the player was just given, which makes it an
    // ally's.
    OpenFleet(Fleet(77, 1, 10500));
    EXPECT_EQ(Buttons(), "Pos ") << "an ally's fleet is neither fought nor recalled";
    OpenFleet(Fleet(78, 1, 20000));
    EXPECT_EQ(Buttons(), "Attack GroupAttack Pos ") << "the view button keeps the template's state while revenge is on";
    // Someone else's fleet seen from the next galaxy tapped keeps its layout. The radar sees into the instance's
    // gate once the gate has been scanned.
    Login()->Home()->db_pve_instance.Ensure().pve_ins_list.Add(
        Share(PveInstance{.id = 30000, .pve_finished_mission = {kGateScan}}));
    // Has to come before Fleet is called, because the fleet takes its positions from the galaxy on
    // show.
    Show(cloud->getAllInstanceNodes()[0]);
    OpenFleet(Fleet(0, 1, -3, 900));
    EXPECT_EQ(Buttons(), "") << "a friendly fleet of an instance cannot be fought";
    // Owner and pirate number are the same as above; only the alliance number has changed, and
    // that alone decides whether the fleet can be fought.
    OpenFleet(Fleet(0, 1, 9001, 900));
    EXPECT_EQ(Buttons(), "Attack GroupAttack ");
    Show(plain);
}

TEST_F(GalaxyArmyMenuTest, RecallingAsksWhenTheFleetIsBusyAndSendsTheRouteHome) {
    // Status 4 gives the button its own caption and makes the recall ask first.
    OpenFleet(Fleet(kPlayerId, 4));
    EXPECT_EQ(At("Button_Back/Text")->GetComponent<TText>()->Text(), LM::GetText("com@FightingBack"));
    GalaxyArmyView::GetInstance()->OnBackBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@confirmBack"));
    // Nothing may go out before the player has agreed.
    EXPECT_FALSE(LastSent<CmdReqBack>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    ASSERT_TRUE(LastSent<CmdReqBack>());
    EXPECT_EQ(LastSent<CmdReqBack>()->inst_id, 4);
    EXPECT_FALSE(GalaxyArmyView::HasInstnace());

    // Status 10 asks as well, but with a different text.
    OpenFleet(Fleet(kPlayerId, 10));
    GalaxyArmyView::GetInstance()->OnBackBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@FreezeStatusBackAlert"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();

    // Drops the recall sent above. Otherwise the last check would find that one and pass without a
    // new message.
    Server().Forget();
    // Status 1 needs no question, so the request goes out with the click.
    OpenFleet(Fleet(kPlayerId, 1));
    GalaxyArmyView::GetInstance()->OnBackBtnClick();
    Settle();
    EXPECT_FALSE(Alert::HasInstance());
    EXPECT_TRUE(LastSent<CmdReqBack>());
}

TEST_F(GalaxyArmyMenuTest, AttacksAreRefusedInProtectedZonesAndAskBeforeBreakingTheShield) {
    // A holder numbered 500 makes this a protected zone, where the attack on another player's
    // fleet is refused.
    Influence(plain->index(), 500);
    OpenFleet(Fleet(78));
    GalaxyArmyView::GetInstance()->OnAttackBtnClick(false);
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@gongjitishi"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();
    // The pirate fleet gets past the zone check, so what stops the attack now is the player's lack
    // of ships.
    OpenFleet(Fleet(0, 1, 0, 900));
    GalaxyArmyView::GetInstance()->OnAttackBtnClick(false);
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@NoFleetAlert")) << "a lone pirate band may be fought there, with a fleet";
    EXPECT_FALSE(GalaxyArmyView::HasInstnace());
    Scene::Find("Alert(Clone)")->Destroy();
    Settle();

    // Without a holder the zone no longer protects the fleet, which leaves the player's own shield
    // as the thing to ask about.
    Influence(plain->index(), 0);
    Login()->Home()->buff_info.Ensure().item_buff.Add(
        Share(ItemBuff{.buff_id = BuffService::kShieldBuff, .end_time = Login()->ServerTimeUInt32() + 600}));
    OpenFleet(Fleet(78));
    GalaxyArmyView::GetInstance()->OnAttackBtnClick(false);
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@AttackCancelShield"));
}

// Opens the menu of a star made up for the test and can place fleets at it.
class GalaxyStarMenuTest : public GalaxyArmyMenuTest {
protected:
    // Does not close an open star menu first. The tests call this several times in a row, so
    // Create has to replace the menu that is there. The default place is the one where most fleets
    // are stationed.
    Ref<GalaxyStarView> OpenStar(int type, float x = 300, float z = 200) {
        star = New<StarVO>();
        star->name = "Tarsis";
        star->k = NodeProxy::K();
        star->x = x;
        star->z = z;
        star->index = 3;
        star->type = type;
        star->param = 2;
        star->subType = 1;
        const auto layout = New<GalaxyVO>();
        layout->k = NodeProxy::K();
        layout->sysName = "Tarsis System";
        const auto view = GalaxyStarView::Create(star, layout, {x, -110, z});
        Pass(0.5);
        return view;
    }
    // Uses the full path, so that a button of the same name in another menu is not counted.
    static std::string StarButtons() {
        std::string shown;
        for (const char* name :
             {"Attack", "GroupAttack", "Back", "Build", "Detect", "View", "ViewBuilding", "SaFen", "Pos"}) {
            if (Shown(fmt::format("GalaxyStarView(Clone)/Panel/mask/Panel/Button_{}", name)))
                shown += name + std::string(" ");
        }
        return shown;
    }
    // A fleet is at a star when its reference position matches, and that position keeps the star's
    // z in y. The service must know of the fleet before the star's menu is opened.
    void Station(const Ptr<ArmyShowInfo>& army, float x, float z) {
        army->refer_pos = Share(Position{.k = NodeProxy::K(), .s = plain->index(), .x = x, .y = z});
        GalaxyService::GetInstance()->updateArmyShowInfo(army, false);
    }
    Ptr<StarVO> star;
};

TEST_F(GalaxyStarMenuTest, APlanetOffersExplorationAndTheFleetThatIsThere) {
    OpenStar(2);
    Shot("star-menu");
    EXPECT_EQ(StarButtons(), "Detect Pos ");
    EXPECT_EQ(At("GalaxyStarView(Clone)/Panel/Title/NameText")->GetComponent<TText>()->Text(), "Tarsis");
    EXPECT_TRUE(Shown("GalaxyStarView(Clone)/Panel/Title/TypePanel"));

    // Of two fleets about the star, the later in the galaxy's list is the star's.
    Station(Fleet(78), 300, 200);
    Station(Fleet(kPlayerId), 300, 200);
    // One unit further along x, and so at a different star.
    Station(Fleet(79), 301, 200);
    OpenStar(2);
    // Fleets 78 and the player's share this place. The player's was reported later, so it is the
    // one the menu takes up.
    EXPECT_EQ(GalaxyStarView::GetInstance()->ArmyShowInfo()->id, kPlayerId);
    EXPECT_EQ(StarButtons(), "Back Detect Pos ");
    // Fleet 79 is found here, and as it is not the player's own, the attack buttons replace the
    // recall.
    OpenStar(2, 301, 200);
    EXPECT_EQ(StarButtons(), "Attack GroupAttack Detect View Pos ");
}

TEST_F(GalaxyStarMenuTest, ASunOffersItsInformationAndNoFleet) {
    // Stationed at the default place of OpenStar. A planet there would offer an attack, so the
    // missing buttons are due to the star being a sun.
    Station(Fleet(78), 300, 200);
    OpenStar(1);
    EXPECT_EQ(StarButtons(), "View Pos ") << "a sun keeps no fleet and has no exploration";
    EXPECT_FALSE(Shown("GalaxyStarView(Clone)/Panel/Title/TypePanel"));
}

// Opens the menu of a player's station. The menu works on the same record that the fixture keeps,
// so a test can change the record after opening.
class GalaxyCityMenuTest : public GalaxyMenusTest {
protected:
    // Leaves the station without any status, and so without a shield; tests add one themselves. An
    // alliance number of 0 stands for an owner without an alliance.
    void OpenCity(int owner, int unionID = 0) {
        if (GalaxyCityView::HasInstnace()) {
            GalaxyCityView::GetInstance()->CloseView();
            Frame();
        }
        city = Share(MapCityNode{.position = Here(40, 60),
                                 .id = owner,
                                 .name = "Vega Hold",
                                 .level = 7,
                                 .base_k = NodeProxy::K(),
                                 .union_id = unionID,
                                 .fight_power = 5000});
        GalaxyCityView::Create(city, {40, 0, 60});
        Pass(0.5);
    }
    // Lists the visible station buttons in this order, each followed by a space, for comparison as
    // one string.
    static std::string CityButtons() {
        std::string shown;
        for (const char* name :
             {"Attack", "GroupAttack", "EnterStation", "Reinforce", "ResourceHelp", "Spy", "View", "Pos"}) {
            if (Shown(fmt::format("GalaxyCityView(Clone)/Panel/mask/Panel/Button_{}", name)))
                shown += name + std::string(" ");
        }
        return shown;
    }
    // Shared with the open menu: a shield added here or a changed server counts at the next click.
    Ptr<MapCityNode> city;
};

TEST_F(GalaxyCityMenuTest, TheButtonsFollowTheRelationToTheOwner) {
    OpenCity(kPlayerId);
    EXPECT_EQ(CityButtons(), "EnterStation Pos ");
    OpenCity(77);
    Shot("station-menu");
    EXPECT_EQ(CityButtons(), "Attack GroupAttack View Pos ") << "no spying without a radar above level 1";
    // A radar of level 2 is the least that brings up the spy button.
    Login()->Home()->building_info->building_list.Add(
        Share(BuildingBaseInfo{.inst = 1050, .pos = 50, .type = 1102, .level = 2}));
    OpenCity(78, 500);
    EXPECT_EQ(CityButtons(), "Attack GroupAttack Spy View Pos ") << "an alliance of the game itself is hostile";
    // Only from here on is the player in an alliance, so the next station with the same number is
    // an ally's: reinforcing replaces attacking.
    Login()->LoginInfo()->union_data.Ensure().union_id = Login()->Home()->union_user_info.Ensure().union_id = 10500;
    OpenCity(79, 10500);
    EXPECT_EQ(CityButtons(), "Reinforce View Pos ");
}

TEST_F(GalaxyCityMenuTest, TheStationsOwnLabelStepsAsideWhileItsMenuIsOpen) {
    // The pool has to know the bundle before the manager asks it for a station.
    ObjectPool::GetInstance()->setPrefabBundleName("GalaxyObjectCity", "galaxy/bundle_galaxy_others_galaxyobjectcity");
    const auto manager = Template("Objects", "<Node><RefreshGalaxyObjectManager/></Node>")
                             .Instantiate()
                             ->GetComponent<RefreshGalaxyObjectManager>();
    Pass(0.6);
    // The station is put on the map at the same place at which OpenCity later opens its menu,
    // which is how the two belong together.
    Receive(CmdRspMapInfo{.mapcitynode_list = {Share(MapCityNode{.position = Here(40, 60), .id = 77, .level = 2})},
                          .client_push = 1});
    Pass(1);
    const Ref<Node> station = manager->getGalaxyObjectByPos(Here(40, 60));
    ASSERT_TRUE(station);
    // The label is no child of the station's node, so the global canvas is asked for it.
    const Ref<Node> label = GlobalCanvasDelegate::ViewOf(station);
    ASSERT_TRUE(label && label->IsActive());

    OpenCity(77);
    EXPECT_FALSE(label->IsActive()) << "its hull bar would run through the top button's caption";
    GalaxyCityView::GetInstance()->CloseView();
    Frame();
    // A frame after the menu has closed the label must be back, or the station would stay unnamed
    // on the map.
    EXPECT_TRUE(label->IsActive());
}

TEST_F(GalaxyCityMenuTest, AShieldIsRefusedFirstAndAttacksFromAProtectedZoneAsk) {
    OpenCity(77);
    city->status.Add(Share(MapCityStatus{.type = 5, .end_time = Login()->ServerTimeUInt32() + 60}));
    // The target is now both shielded and on another server, so the alert tells which check comes
    // first.
    city->position->k = NodeProxy::K() + 1;
    GalaxyCityView::GetInstance()->OnAttackBtnClick(false);
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@Gezibunengda")) << "the shield is told before the server";
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();

    city->status.Clear();
    city->position->k = NodeProxy::K();
    // Here it is the player's own galaxy that is protected, not the target's. The target must be
    // free of shield and server trouble for this to be reached.
    const int home = cloud->nodes()[5]->index();
    Login()->UserPosition()->s = home;
    Receive(
        CmdRspCloudMap{.flag = 1, .sys_list = {Share(MapSysInfo{.inst = home, .union_id = 500})}, .k = NodeProxy::K()});
    // With a shield of his own the player has two things to confirm, and they are asked one after
    // the other.
    Login()->Home()->buff_info.Ensure().item_buff.Add(
        Share(ItemBuff{.buff_id = BuffService::kShieldBuff, .end_time = Login()->ServerTimeUInt32() + 600}));
    GalaxyCityView::GetInstance()->OnAttackBtnClick(false);
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@AttackCancelShield"));
    // Agreeing to lose the shield must lead on to the second question and not straight to the
    // attack.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@ProtectZoneBuffWarning")) << "then the protected zone";
}

TEST_F(GalaxyCityMenuTest, SpyingUnderTheOwnShieldAsksWithAWordedButton) {
    OpenCity(77);
    // Energy is plentiful, so that a lack of it cannot stop the spying before the question about
    // the shield.
    Login()->UpdateResource(ResourceEnum::Energy, 100000);
    Login()->Home()->buff_info.Ensure().item_buff.Add(
        Share(ItemBuff{.buff_id = BuffService::kShieldBuff, .end_time = Login()->ServerTimeUInt32() + 600}));
    GalaxyCityView::GetInstance()->OnSpyBtnClick();
    Settle();
    ASSERT_EQ(AlertText(), LM::GetText("com@SypCancelShield"));
    // The button's caption is the action itself. The expected word is written out here, so the
    // test relies on English texts.
    EXPECT_EQ(
        At("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes")->GetComponentInChildren<Label>(Search::All)->Text(),
        "Spy");
}

// Opens the menu of a resource node. Besides the holder's relation to the player, it matters
// whether the node is being gathered or only occupied.
class GalaxySourceMenuTest : public GalaxyMenusTest {
protected:
    // A held node also gets a fleet instance, while a free one has 0 for both. A speed above 0
    // means that the holder is gathering; a held node with speed 0 is merely occupied.
    void OpenNode(int holder, int speed = 0, int status = 0) {
        if (GalaxySourceView::HasInstnace()) {
            GalaxySourceView::GetInstance()->CloseView();
            Frame();
        }
        node = Share(MapSouceNode{.position = Here(80, 20),
                                  .type = 101,
                                  .status = status,
                                  .id = holder,
                                  .armyinst = holder ? 3 : 0,
                                  .leftnum = 48000,
                                  .getspeed = speed});
        GalaxySourceView::Create(node, {80, 0, 20});
        Pass(0.5);
    }
    // Lists the visible node buttons in this order, each followed by a space.
    static std::string NodeButtons() {
        std::string shown;
        for (const char* name : {"Attack", "GroupAttack", "Back", "Collect", "View", "Pos", "Land"}) {
            if (Shown(fmt::format("GalaxySourceView(Clone)/Panel/mask/Panel/Button_{}", name)))
                shown += name + std::string(" ");
        }
        return shown;
    }
    // Reads a line of the menu's title by its path below Title. The line has to exist.
    static std::string Line(std::string_view name) {
        return At(fmt::format("GalaxySourceView(Clone)/Panel/Title/{}", name))->GetComponent<TText>()->Text();
    }
    Ptr<MapSouceNode> node;
};

TEST_F(GalaxySourceMenuTest, TheButtonsFollowWhoHoldsTheNode) {
    OpenNode(0);
    Shot("resource-menu");
    EXPECT_EQ(NodeButtons(), "Collect Pos ");
    EXPECT_EQ(Line("Value/PowerText"), "48,000");
    EXPECT_EQ(Line("NameText"), ResourceUtil::GetName(ResourceEnum::Energy));
    OpenNode(kPlayerId, 100);
    EXPECT_EQ(NodeButtons(), "Back Pos ");
    Login()->LoginInfo()->union_data.Ensure().union_id = Login()->Home()->union_user_info.Ensure().union_id = 10500;
    // The node's record names its holder only by id, without an alliance. Player 77 therefore has
    // to be in the member list to be recognised as an ally.
    Login()->LoginInfo()->union_data->user_list.Add(Share(DBUnionUser{.user_id = 77}));
    OpenNode(77, 100);
    EXPECT_EQ(NodeButtons(), "View Pos ") << "an ally's gatherers are left alone";
    OpenNode(78, 100);
    EXPECT_EQ(NodeButtons(), "Attack GroupAttack View Pos ");

    // A node that is only occupied can be fought even in a protected zone; one that is gathered cannot.
    Influence(plain->index(), 500);
    OpenNode(78, 0);
    EXPECT_EQ(NodeButtons(), "Attack GroupAttack Pos ");
    EXPECT_EQ(Line("Value/PowerText"), LM::GetText("com@Occupation"));
    OpenNode(78, 100);
    EXPECT_EQ(NodeButtons(), "View Pos ");
}

TEST_F(GalaxySourceMenuTest, AGatherersNameArrivingLateIsShownOnlyForItsOwnNode) {
    OpenNode(78, 100);
    // The node's record holds no name, so the menu asks the server for it. After this wait the
    // request has gone out.
    Pass(1.1);
    const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
    ASSERT_TRUE(asked);
    // The menu moves on to a node that nobody holds before the name comes.
    GalaxySourceView::Create(Share(MapSouceNode{.position = Here(90, 30), .type = 101, .leftnum = 500}), {90, 0, 30});
    Pass(0.5);
    // Answers the request of the first node by its transaction number, although the menu now shows
    // another.
    CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
    reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = 78, .name = "Pilot 78"}));
    Server().Reply(reply);
    Pass(0.2);
    // Looks through all texts of the menu, so that the late name is noticed in whatever line it
    // might turn up.
    for (const Ref<TText>& text : At("GalaxySourceView(Clone)")->GetComponentsInChildren<TText>(Search::All))
        EXPECT_NE(text->Text(), "Pilot 78");
}

TEST_F(GalaxySourceMenuTest, GatheringNeedsTheHomeServerAndAFreeEngineeringShip) {
    Login()->Home()->building_info->building_list.Add(
        Share(BuildingBaseInfo{.inst = 1011, .pos = 11, .type = 102, .level = 2}));
    OpenNode(0);
    // Only the server on show changes, which is enough for gathering to be refused.
    NodeProxy::SetK(Login()->BaseK() + 1);
    GalaxySourceView::GetInstance()->OnCollectBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@NotSameServerCantCollect"));
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    // The server number is static, and the second try needs it back to get past the first check.
    NodeProxy::SetK(Login()->BaseK());
    Settle();
    GalaxySourceView::GetInstance()->OnCollectBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@NoAvailableEngships"));
    EXPECT_TRUE(GalaxySourceView::HasInstnace()) << "the menu stays for another try";
    // Neither of the two refusals may have sent a fleet order.
    EXPECT_FALSE(LastSent<CmdReqArmyAction>());
}

// Covers the panel that stays on the galaxy map, as opposed to the menus that open on a tap.
class GalaxyPanelTest : public GalaxyMenusTest {
protected:
    // The panel is no view itself, so it is included in a bare one. Opening it takes two seconds
    // off any running time, which the cool-down and charge tests have to count in.
    Ref<GalaxyPanel> OpenPanel() {
        const Ref<Node> view = Open("Hud", R"(<kit.View><Include template="ui/galaxy/GalaxyPanel"/></kit.View>)");
        Pass(2);
        return view->Find("GalaxyPanel")->GetComponent<GalaxyPanel>();
    }
    static std::string CoolDown() { return At("GalaxyPanel/Row/Power/Text")->GetComponent<TText>()->Text(); }
};

TEST_F(GalaxyPanelTest, TheOwnerEmblemTellsWhoHoldsTheGalaxy) {
    struct Case {
        int owner;
        const char* text;
    };
    // One number for each kind of holder that has a text of its own, with 0 for nobody.
    const Case cases[] = {{0, "com@GalaxyPanelUnionAlert1"},
                          {9500, "com@PirateUnionIconClikc"},
                          {8999, "com@GalaxyPanelUnionAlert6"},
                          {500, "com@GalaxyPanelUnionAlert3"}};
    const auto panel = OpenPanel();
    // The panel stays open through all cases, so each new record has to reach it within a single
    // frame.
    for (const Case& c : cases) {
        Influence(plain->index(), c.owner);
        Frame();
        EXPECT_EQ(panel->UnionID(), c.owner);
        if (c.owner == 0) EXPECT_TRUE(Shown("GalaxyPanel/Row/Panel/Mask"));
        panel->OnUnionClick();
        Settle();
        EXPECT_EQ(AlertText(), LM::GetText(c.text)) << c.owner;
        Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
        Settle();
    }
}

TEST_F(GalaxyPanelTest, TheJumpCoolDownCountsToReady) {
    auto& base = *Login()->Home()->base_info;
    // Of these 10 seconds the opening of the panel uses 2. The 8 that pass further down bring the
    // rest to exactly 0, the edge at which the panel must read as ready.
    base.move_cool_down = 10;
    base.move_time = static_cast<int32_t>(Login()->ServerTimeInt64());
    OpenPanel();
    Shot("galaxy-panel");
    EXPECT_NE(CoolDown(), LM::GetText("com@JumpCoolDown"));
    EXPECT_EQ(CoolDown(), TimeUtil::GetTimeString(base.move_time + 10 - Login()->ServerTimeInt64()));
    Pass(8);
    EXPECT_EQ(CoolDown(), LM::GetText("com@JumpCoolDown")) << "no time left reads as ready";
}

TEST_F(GalaxyPanelTest, AScanNeedsEnergyAndGoesOutWithTheGalaxy) {
    const auto panel = OpenPanel();
    Login()->UpdateResource(ResourceEnum::Energy, 0);
    panel->OnInvestigateCurrentGalaxy();
    Settle();
    EXPECT_EQ(AlertText(), LM::GetText("com@EnergyNotEnough"));
    // The refusal must come before anything is sent.
    EXPECT_FALSE(LastSent<CmdReqScout>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Login()->UpdateResource(ResourceEnum::Energy, 100000);
    panel->OnInvestigateCurrentGalaxy();
    ASSERT_TRUE(LastSent<CmdReqScout>());
    // The step is recorded together with sending the scan, without waiting for an answer.
    EXPECT_TRUE(Login()->Home()->base_info->step_list.Contains(10));
}

TEST_F(GalaxyMenusTest, AHyperspaceWarningCountsDownAndClosesWithItsLastFleet) {
    const int32_t now = Login()->ServerTimeInt32();
    // All fleets set out now, so the total time is also the time left, here 3 and 30 seconds.
    const auto fleet = [&](std::string name, int32_t left) {
        return Share(ArmyShowInfo{.name = std::move(name), .begin_time = now, .total_time = left, .union_id = 0});
    };
    const auto view = GalaxyFTLWarningView::create();
    view->initView({fleet("Blue Wing", 3), fleet("Red Wing", 30)});
    Settle();
    Shot("hyperspace-warning");
    const auto rows = Scene::FindComponents<GalaxyArmyInHyperRender>();
    ASSERT_EQ(rows.Count(), 2);
    // The first row wears the background and the second does not.
    EXPECT_TRUE(rows[0]->GetNode()->Find("Background")->IsActive());
    EXPECT_FALSE(rows[1]->GetNode()->Find("Background")->IsActive()) << "rows alternate their background";
    Pass(4);
    EXPECT_EQ(Scene::FindComponents<GalaxyArmyInHyperRender>().Count(), 1) << "an arrived fleet leaves the list";
    // With the 4 seconds before, this makes 34 in all, past the 30 of the second fleet.
    Pass(30);
    EXPECT_FALSE(Scene::Find("GalaxyFTLWarningView(Clone)")) << "the view goes with its last row";
}

TEST_F(GalaxyMenusTest, APersonalBuildingHasOneMenuAtATime) {
    const auto outpost = Share(MapBuildNode{.position = Here(60, 20), .id = kPlayerId, .status = 1, .build_id = 401});
    GalaxyPersonalBuildingView::Create(outpost, {60, 0, 20});
    // The second call comes while the first menu is still open and must not leave two of them.
    GalaxyPersonalBuildingView::Create(outpost, {60, 0, 20});
    Settle();
    EXPECT_EQ(Scene::FindComponents<GalaxyPersonalBuildingView>().Count(), 1);
}

TEST_F(GalaxyMenusTest, AHyperspaceWarningShowsACommandersNameAsWritten) {
    const int32_t now = Login()->ServerTimeInt32();
    // The name is deliberately spelled like a text key. If the row looked it up, a translated
    // sentence would stand in its place.
    GalaxyFTLWarningView::create()->initView(
        {Share(ArmyShowInfo{.name = "com@CantMoveToPvPPos", .begin_time = now, .total_time = 30, .union_id = 0})});
    Settle();
    const auto rows = Scene::FindComponents<GalaxyArmyInHyperRender>();
    ASSERT_EQ(rows.Count(), 1);
    // All texts of the row are gathered, so the test does not depend on which label holds the
    // name.
    List<std::string> texts;
    for (const Ref<TText>& text : rows[0]->GetNode()->GetComponentsInChildren<TText>(Search::All))
        texts.Add(text->Text());
    EXPECT_TRUE(texts.Contains("com@CantMoveToPvPPos")) << "a player's name is no text key";
}

TEST_F(GalaxyPanelTest, TheScanComesBackWithTheFirstChargeOfSeveral) {
    // A detector of three charges, of which none is held just now, and a galaxy out of radar range on show.
    Login()->Home()->building_info->building_list.Add(
        Share(BuildingBaseInfo{.inst = 1100, .pos = 40, .type = 1103, .level = 1}));
    // Nothing is in store and charging begins now, at 600 seconds a charge.
    Login()->Home()->db_radar = Share(DBRadar{.r_count = 0, .charge_time = Login()->ServerTimeUInt32(), .r_cd = 600});
    // With a maximum of one, the first charge would also be a full store, and the test could not
    // tell the two conditions apart.
    ASSERT_GT(RadarService::GetInstance()->RadarMaxCount(), 1);
    // Looks for another ordinary galaxy, since neither a PvP galaxy nor an instance would be a
    // fair stand for the scan button.
    const Ptr<StarNode> away = cloud->nodes().Find([&](const Ptr<StarNode>& n) {
        return n != plain && !cloud->isPvPNode(n->index()) && !cloud->isInstanceNode(n->index());
    });
    Show(away);
    OpenPanel();
    const auto scan = At("GalaxyPanel/Row/Button_Spy")->GetComponent<Button>();
    ASSERT_TRUE(Shown("GalaxyPanel/Row/Button_Spy"));
    EXPECT_FALSE(scan->Interactable());
    // Long enough for one charge of 600 seconds but not for a second, so the store is still not
    // full.
    Pass(601);
    EXPECT_TRUE(scan->Interactable()) << "one charge is enough";
}

TEST_F(GalaxyPanelTest, ThePenaltyButtonStaysOnlyWhereThePenaltyApplies) {
    OpenPanel();
    EXPECT_FALSE(Scene::Find("GalaxyPanel/Row/KeLaKenWarningButton")) << "outside the battle map it goes";
    // Made directly, because the button that would open it is gone in this galaxy.
    KeLaKenDeBuffAlert::create();
    Settle();
    EXPECT_EQ(At("KeLaKenDeBuffAlert(Clone)/Panel/Text")->GetComponent<TText>()->Text(),
              LM::Replace(LMForConf::GetText("ka_debuff_text")));
    // Nobody closes the alert; it has to go by itself within this time.
    Pass(5);
    EXPECT_FALSE(Scene::Find("KeLaKenDeBuffAlert(Clone)"));
}

TEST_F(GalaxyMenusTest, TheInfluencePanelTakesOnlyTheGainsOfTheGalaxyItAskedFor) {
    // The service is a singleton that may already have been set up by an earlier test.
    if (!InfluenceService::GetInstance()->IsInit()) InfluenceService::GetInstance()->Initialize();
    // A bare node will do: the panel writes its text into the label beside it.
    const Ref<Node> node = Template("Influence", "<Node><GalaxyStarInfluencePanel/><Label/></Node>").Instantiate();
    const auto panel = node->GetComponent<GalaxyStarInfluencePanel>();
    // Two alliances with influence, so that there is something to ask gains for; the request goes
    // out by the next frame.
    panel->SetData(
        {Share(SysIfuInfo{.union_id = 30001, .value = 900}), Share(SysIfuInfo{.union_id = 30002, .value = 500})}, 0);
    Frame();
    const Ptr<CmdReqSysValue> asked = LastSent<CmdReqSysValue>();
    ASSERT_TRUE(asked);
    const auto text = [&] { return node->GetComponent<Label>()->Text(); };
    // A reply of another galaxy, asked for by someone else.
    Receive(CmdRspSysValue{.s = asked->s + 1, .k = asked->k});
    Frame();
    EXPECT_EQ(text(), "");
    // The reply for the right galaxy lists no gains, and the panel answers that with a text
    // instead of staying blank.
    Receive(CmdRspSysValue{.s = asked->s, .k = asked->k});
    Frame();
    EXPECT_EQ(text(), LM::GetText("GalaxyStarInfluencePanel@Desc1"));
    node->Destroy();
}

} // namespace
} // namespace zen
