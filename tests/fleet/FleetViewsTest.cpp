#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/AddFleetConditions.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "fleet/views/DockPanel.h"
#include "fleet/views/FleetInfoView.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetNameAlert.h"
#include "fleet/views/FleetPanel.h"
#include "fleet/views/MotherPortSession.h"
#include "fleet/views/QuickAddJumpPowerView.h"
#include "fleet/views/ShipFigures.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemVO.h"
#include "protocol/Codec.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/FormationGuide.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Instance id of the engineering design, which the fixture builds from start ship 11. Plans 1 to 6
// carry the same number as their start ship, so tests use one number for both; this plan is the
// exception.
constexpr int kEngineeringPlan = 7;
constexpr int kDock = FleetManageInDockView::kDock;
constexpr int kNew = FleetManageInDockView::kNewFleet;
constexpr int kLocked = FleetManageInDockView::kLocked;
constexpr std::string_view kPanel = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/";

// Gives each test a player with a level 2 core building and seven ship plans but no fleets, docked
// ships or captains of its own making. GoogleTest constructs the fixture anew for each test, so
// these additions are made again every time.
class FleetViews : public ViewTest {
protected:
    FleetViews() {
        LogIn();
        Home().base_info->level = 2;
        // This building is expected at index 0 of the list: the test of the add-fleet entry
        // rewrites its type and level there to move the player through the core levels.
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1011, .pos = 11, .type = 102, .level = 2}));
        // The instance id equals the start ship here. Tests that name design 3, for example, rely
        // on this to mean start ship 3 as well.
        for (int type = 1; type <= 6; ++type) Home().plan_info->planing_info.Add(StockPlan(type, type));
        Home().plan_info->planing_info.Add(StockPlan(kEngineeringPlan, 11));
    }

    static CUserData& Home() { return *Login()->Home(); }
    static DBArmyDesc& Army() { return *Home().army_info; }
    static Ptr<FleetManageService> Fleets() { return FleetManageService::GetInstance(); }

    // Builds a plan from a start ship's own design and gives it the wanted instance id. The id is
    // written to both inst_id and first_inst_id, so the plan counts as its own first version.
    // Calling it does not add the plan to the player; the caller does that.
    static Ptr<WarShipPlanningInfo> StockPlan(int inst, int startShip) {
        const Ptr<WarShipPlanningInfo> plan =
            ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(startShip)->shipDesignVO()->warShipPlanningInfo;
        plan->inst_id = plan->first_inst_id = inst;
        plan->name = fmt::format("ship_class_name_{}", startShip);
        return plan;
    }
    // Here full_soldier is the number of healthy ships within soldier_num, so the wounded are the
    // difference. Leaving out the last argument makes the whole stack healthy: Stack(1, 5) has no
    // wounded, Stack(1, 5, 2) has three, and Stack(2, 3, 0) is wounded throughout. The default is
    // -1 because 0 is a meaningful count.
    static Ptr<ArmyDesc> Stack(int design, int ships, int whole = -1) {
        return Share(ArmyDesc{.soldier_type = design, .soldier_num = ships, .full_soldier = whole < 0 ? ships : whole});
    }
    // A fleet made with the defaults is docked at home, which is status 6, and has no captain,
    // which is hero 0. Its name follows from its id, so fleet 9 is "F9". No position is set, so
    // tests of views that show or sort by place fill in from and target themselves.
    static Ptr<ArmyInfo> Fleet(int inst, List<Ptr<ArmyDesc>> stacks, int hero = 0, int status = 6) {
        return Share(
            ArmyInfo{.show_info = Share(ArmyShowInfo{
                         .inst_id = inst, .status = status, .fleet_name = fmt::format("F{}", inst), .power = 1000}),
                     .army_desc = std::move(stacks),
                     .hero_inst_id = hero});
    }
    // Leadership one ship of the design takes up. Limits in the tests are worked out from this
    // instead of being written as numbers, so they follow the game tables.
    static int Cost(int design) {
        return ShipDesignService::GetInstance()->GetDesignVOByInstID(design)->BaseShipVO->leadCost;
    }
    // Adds the captain to the player's heroes as well as returning it. Calling this is therefore
    // enough to make a captain available to the views, and a test that wants none must leave it
    // out or clear the list.
    static Ptr<HeroInfo> Captain(int inst, int kind = 19) {
        const auto hero = Share(HeroInfo{.hero_inst_id = inst,
                                         .hero_id = kind,
                                         .hero_level = 1,
                                         .name_id = 1,
                                         .family_id = 2,
                                         .pic_id = 3,
                                         .param = 1,
                                         .skill_id = {1}});
        Home().hero_info->hero_list.Add(hero);
        return hero;
    }

    // The code is either one of the tab constants or the instance id of a fleet to open at once.
    // The fleets and docked ships should be in the record before this call, because the view
    // builds its tabs and panels from them.
    Ref<FleetManageInDockView> OpenDock(int code) {
        const auto view = FleetManageInDockView::create();
        view->initView(code);
        Settle();
        return view;
    }
    // Turns the tab row into plain numbers. A tab for a real fleet has show_info and gives its
    // instance id; the dock, add and locked tabs are ArmyInfo objects without show_info that carry
    // their constant in hero_inst_id. Testing show_info first is what keeps a captain's id from
    // being taken for a tab code.
    static std::vector<int> TabCodes() {
        std::vector<int> codes;
        const auto list = At("FleetManageInDockView(Clone)/Panel/Tabs/Viewport/Content")->GetComponent<SimpleVList>();
        for (const Value& tab : *list->dataProvider()) {
            const auto fleet = tab.As<ArmyInfo>();
            codes.push_back(fleet->show_info ? fleet->show_info->inst_id : fleet->hero_inst_id);
        }
        return codes;
    }
    static std::string Text(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    static std::string PanelText(std::string_view path) { return Text(std::string(kPanel) + std::string(path)); }
    // A missing node counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when the path is
    // misspelt. Pairing it with a check that the same path is shown at another moment guards
    // against that.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    static Ref<FleetPanel> Panel() { return FleetManageInDockView::View()->GetFleetPanel(); }
    static Ref<Slider> NumSlider() {
        return At(std::string(kPanel) + "ArmyDescPanel/NumPanel/Panel/Slider")->GetComponent<Slider>();
    }
    /// Chooses the design's row and lets the slider go at `value`.
    void Release(int design, float value) {
        // The row has to be chosen first, since that sets up the slider's range and starting value
        // for this design. Setting the value alone sends no request; chooseNumSliderChangeEnd
        // stands for the finger leaving the slider and is the step that does.
        Panel()->SetSingleShipData(Panel()->GetFleetArmyVOBySoldierType(design, nullptr));
        NumSlider()->SetValue(value);
        Panel()->chooseNumSliderChangeEnd();
    }
};

// The row is filled up to seven tabs. With no fleets it is the dock, one add tab and five locked
// ones, even though the limit is at least two: a second free place stays locked until the first is
// used.
TEST_F(FleetViews, TheTabsAreTheDockTheFleetsOneToAddAndLockedPlaces) {
    const int limit = Fleets()->TotalFleets();
    ASSERT_GE(limit, 2);
    OpenDock(kDock);
    EXPECT_THAT(TabCodes(), ElementsAre(kDock, kNew, kLocked, kLocked, kLocked, kLocked, kLocked));

    for (int inst = 1; inst <= limit; ++inst) Army().out_army_list.Add(Fleet(inst, {Stack(1, 1)}));
    // The reply to a deletion carries the whole fleet list, so receiving it makes the open view
    // rebuild its tabs from the new record.
    Receive(CmdRspDeleteFleet{.out_army_list = Army().out_army_list});
    Settle();
    // The expected row is the dock, then the fleets, then locked places up to seven. With a limit
    // of 2 that is the dock, 1, 2 and four locked tabs.
    std::vector<int> full{kDock};
    for (int inst = 1; inst <= limit; ++inst) full.push_back(inst);
    while (full.size() < 7) full.push_back(kLocked);
    EXPECT_THAT(TabCodes(), ElementsAreArray(full)) << "at the limit no tab adds a fleet";

    // No tab offers a new fleet at the limit, so the method is called directly. It has to hold the
    // limit by itself and answer with an alert.
    FleetManageInDockView::View()->OnAddNewFleet();
    Settle();
    ASSERT_TRUE(Alert::HasInstance());
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

TEST_F(FleetViews, SixFleetsLeaveNoRoomForTheAddTabAndMoreGrowTheRow) {
    // This core buff lifts the fleet limit above eight, so that the length of the row, and not the
    // limit, decides whether an add tab appears. The assertion after it guards that premise.
    Home().db_new_build_core->core_buff_list.Add(Share(CoreBuff{.func_id = 10, .param = 20}));
    ASSERT_GT(Fleets()->TotalFleets(), 8);
    const struct {
        int fleets;
        std::vector<int> tail;
    } cases[] = {
        {5, {kNew}},
        {6, {}},
        {8, {}},
    };
    for (const auto& c : cases) {
        Army().out_army_list.Clear();
        for (int inst = 1; inst <= c.fleets; ++inst) Army().out_army_list.Add(Fleet(inst, {Stack(1, 1)}));
        const auto view = OpenDock(kDock);
        std::vector<int> expected{kDock};
        for (int inst = 1; inst <= c.fleets; ++inst) expected.push_back(inst);
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_THAT(TabCodes(), ElementsAreArray(expected)) << c.fleets << " fleets";
        // The view goes before the next round, because all rounds look the tabs up by the same
        // path and must not find an older view.
        view->GetNode()->Destroy();
        Settle();
    }
}

TEST_F(FleetViews, ANewFleetOffersTheHealthyWarshipsOfTheDockAndIsCreatedByTheFirstRelease) {
    Army().army_inst = 41;
    // Four stacks, of which two may be offered. Design 7 is the engineering ship, and the three
    // ships of design 2 are all wounded. The order 3 before 1 is deliberate, so that a list sorted
    // by id would fail the check.
    Army().army = {Stack(3, 4), Stack(kEngineeringPlan, 2), Stack(1, 5), Stack(2, 3, 0)};
    OpenDock(kNew);
    // The suggested name uses the number after army_inst: 41 gives "fleet 42".
    EXPECT_EQ(PanelText("FleetNamePanel/Text"), "fleet 42");
    EXPECT_FALSE(Shown(std::string(kPanel) + "FleetNamePanel/RemoveButton"));
    const auto rows = At(std::string(kPanel) + "ShipListPanel/mask/list")->GetComponent<SimpleVList>()->dataProvider();
    std::vector<int> designs;
    for (const Value& row : *rows) designs.push_back(row.As<FleetArmyVO>()->soldier_type());
    EXPECT_THAT(designs, ElementsAre(3, 1)) << "dock order; no engineering ships and no wounded-only stacks";
    Shot("new-fleet");

    // Halfway between two whole ships, so the count sent shows which way the slider value is
    // rounded: 2.5 becomes 3, where cutting off would give 2.
    Release(1, 2.5f);
    const auto sent = LastSent<CmdReqCreateFleet>();
    ASSERT_TRUE(sent);
    // Instance id 0 asks for a new fleet; the same request with a real id changes that fleet, as
    // the later tests show. The id of the new fleet is known only from new_inst_id in the reply.
    EXPECT_EQ(sent->inst_id, 0);
    EXPECT_EQ(sent->fleet_name, "fleet 42");
    ASSERT_EQ(sent->army_desc.Count(), 1);
    EXPECT_EQ(sent->army_desc[0]->soldier_type, 1);
    EXPECT_EQ(sent->army_desc[0]->soldier_num, 3) << "2.5 is rounded away from zero";
    EXPECT_EQ(sent->army_desc[0]->full_soldier, 0);

    // The reply holds the full new state: the fleet with its three ships and the dock with the two
    // of design 1 that remain from five. The view then moves from the add tab to fleet 9 on its
    // own, and the add tab shifts one place along.
    Receive(CmdRspCreateFleet{.out_army_list = {Fleet(9, {Stack(1, 3)})},
                              .inst_id = 0,
                              .army = {Stack(3, 4), Stack(1, 2)},
                              .new_inst_id = 9});
    Settle();
    EXPECT_EQ(FleetManageInDockView::View()->ManageFleetInst(), 9);
    EXPECT_EQ(PanelText("FleetNamePanel/Text"), "F9");
    EXPECT_TRUE(Shown(std::string(kPanel) + "FleetNamePanel/RemoveButton"));
    EXPECT_THAT(TabCodes(), ElementsAre(kDock, 9, kNew, kLocked, kLocked, kLocked, kLocked));
}

TEST_F(FleetViews, TheSliderReachesAsFarAsLeadershipAndTheDockAllow) {
    const int cost = Cost(2);
    ASSERT_GT(cost, 0);
    // Two ships of the design in the fleet, and few or very many in the dock.
    for (const int docked : {1, 1000}) {
        Army().army = {Stack(2, docked)};
        Army().out_army_list = {Fleet(5, {Stack(2, 2)})};
        const auto view = OpenDock(5);
        const int64_t left = Panel()->leftLead();
        ASSERT_GE(left, cost);
        Panel()->SetSingleShipData(Panel()->GetFleetArmyVOBySoldierType(2, nullptr));
        // The ships already aboard are counted in the maximum, because leftLead is what remains
        // after paying for them. The division is between integers, so leadership that does not
        // cover a whole ship adds nothing: 70 left at a cost of 30 would allow two more.
        EXPECT_EQ(NumSlider()->Max(), static_cast<float>(std::min<int64_t>(2 + docked, 2 + left / cost))) << docked;
        EXPECT_EQ(PanelText("ArmyDescPanel/NumPanel/Panel/FNumText"), "2");
        EXPECT_EQ(PanelText("ArmyDescPanel/NumPanel/Panel/MNumText"), LM::GetFormat(docked, 0));
        Settle();
        if (docked == 1000) Shot("ship-detail");
        view->GetNode()->Destroy();
        Settle();
    }
}

TEST_F(FleetViews, ReleasesChangeTheStackKeepItsWoundedAndDisbandAnEmptiedFleet) {
    Army().army = {Stack(1, 6), Stack(2, 6)};
    // Fleet 5 has one healthy stack and can be emptied completely. In fleet 6 the stack of design
    // 1 has five ships of which two are healthy, so three wounded cannot leave, and a second stack
    // stays aboard in any case.
    Army().out_army_list = {Fleet(5, {Stack(1, 3)}), Fleet(6, {Stack(1, 5, 2), Stack(2, 1)})};
    OpenDock(5);
    // Letting go at the starting number must send nothing, or merely touching the slider would
    // trouble the server.
    Release(1, 3);
    EXPECT_THAT(TakeSent(), IsEmpty()) << "the value it started at";
    // With no ship left, healthy or wounded, the fleet is disbanded by a delete request instead of
    // being saved with an empty list.
    Release(1, 0);
    EXPECT_EQ(LastSent<CmdReqDeleteFleet>()->inst_id, 5) << "the only stack, unwounded, emptied";

    FleetManageInDockView::View()->ChangeView(6);
    Settle();
    // Clears the delete request, so that what is read next can only come from the release on fleet
    // 6.
    TakeSent();
    Release(1, 0);
    const auto sent = LastSent<CmdReqCreateFleet>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->inst_id, 6);
    // The request lists the complete fleet, including the untouched stack of design 2. The slider
    // counts healthy ships only, so zero on it still leaves 5 - 2 = 3 ships of design 1, none of
    // them healthy.
    ASSERT_EQ(sent->army_desc.Count(), 2);
    const auto emptied = sent->army_desc.FindBy(&ArmyDesc::soldier_type, 1);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->soldier_num, 3) << "the wounded stay";
    EXPECT_EQ(emptied->full_soldier, 0);
    EXPECT_EQ(sent->army_desc.FindBy(&ArmyDesc::soldier_type, 2)->soldier_num, 1);
    // The edit is made on a copy. If the record itself changed before the reply, a refused request
    // would leave the player seeing a fleet the server does not have.
    EXPECT_EQ(Army().out_army_list[1]->army_desc.FindBy(&ArmyDesc::soldier_type, 1)->soldier_num, 5)
        << "the record waits for the reply";
}

TEST_F(FleetViews, TheAwayPanelOffersRecallUntilItIsSentAndGoesWhenTheFleetIsHome) {
    const auto away = Fleet(5, {Stack(1, 3)}, 0, 2);
    away->show_info->type = 1;
    away->show_info->from = away->show_info->target = Share(Position{.k = 1, .s = 1});
    Army().out_army_list = {away};
    OpenDock(5);
    const std::string recall = std::string(kPanel) + "OutHomePanel/Buttons/Button_1";
    EXPECT_TRUE(Shown(std::string(kPanel) + "OutHomePanel"));
    ASSERT_TRUE(Shown(recall));
    Tap(recall);
    ASSERT_TRUE(LastSent<CmdReqBack>());
    EXPECT_FALSE(Shown(recall)) << "a recall on its way is not offered again";
    // The refusal has to bring the recall button back; otherwise a single failed request would
    // leave the fleet without a way to be called home from this panel.
    Server().Refuse(CmdID::ReqBack, 5);
    Settle();
    EXPECT_TRUE(Shown(recall)) << "after a refusal the player may try again";
    for (const Ref<Alert>& open : Scene::FindComponents<Alert>()) open->GetNode()->Destroy();

    // A clone is changed, so that the record keeps its away status until the message arrives. The
    // panel must react to the message and not to a shared object altered by the test.
    const auto home = Clone(*away);
    home->show_info->status = 6;
    Receive(CmdRspArmyInfoChange{.user_id = kPlayerId, .armyinfo_list = home});
    Settle();
    EXPECT_FALSE(Shown(std::string(kPanel) + "OutHomePanel")) << "home again, the away panel goes";
}

TEST_F(FleetViews, AFleetWhoseCaptainIsMissingIsShownWithoutOne) {
    Army().army = {Stack(1, 6)};
    Army().out_army_list = {Fleet(5, {Stack(1, 3)}, 0), Fleet(6, {Stack(1, 2)}, 99)};
    OpenDock(5);
    // Announces the error in advance. It stands before ChangeView because that is the call
    // expected to report captain 99, who was not added to the player's heroes.
    const ExpectError missing("not among the heroes");
    FleetManageInDockView::View()->ChangeView(6);
    Settle();
    // Starting from fleet 5 makes a half-done switch visible: had the missing captain broken it
    // off, the panel or the session would still hold the fleet shown before.
    ASSERT_TRUE(Panel()->armyInfo());
    EXPECT_EQ(Panel()->armyInfo()->show_info->inst_id, 6) << "the panel is this fleet's, whole";
    EXPECT_EQ(MotherPortSession::GetInstance()->BeingEditFleetArmyInfo()->show_info->inst_id, 6);
}

TEST_F(FleetViews, ShipRowsSortByFleetThenStartShipThenDesignWhateverTheIds) {
    // A variant of start ship 1 with a higher plan id than the stock plan of start ship 2.
    const auto variant = Clone(*StockPlan(1, 1));
    variant->inst_id = 8;
    Home().plan_info->planing_info.Add(variant);
    // The first stack is the part in the fleet and the second the part in the dock, which is empty
    // here, so only the fleet's count tells rows with and without ships apart.
    const auto row = [](int plan, int ships) { return New<FleetArmyVO>(Stack(plan, ships), Stack(plan, 0)); };
    const struct {
        List<Ptr<FleetArmyVO>> rows;
        std::vector<int> order;
    } cases[] = {
        {{row(2, 1), row(8, 1)}, {8, 2}}, // start ship 1 before 2, though 8 is above 2
        {{row(1, 0), row(3, 1)}, {3, 1}}, // a row with ships in the fleet first
        {{row(8, 1), row(1, 1)}, {1, 8}}, // one start ship: by the fleet's design
    };
    // Each case is copied because the sort reorders the list it is given and the table is const.
    for (auto [rows, order] : cases) {
        FleetPanel::SortFleetArmy(rows);
        std::vector<int> sorted;
        for (const Ptr<FleetArmyVO>& each : rows) sorted.push_back(each->soldier_type());
        EXPECT_EQ(sorted, order);
    }
}

TEST_F(FleetViews, AFormationPlaceWithBytesThatMakeNoSenseShowsNoShip) {
    Army().army = {Stack(1, 6)};
    const auto fleet = Fleet(5, {Stack(1, 3)});
    // Two bits are set, so places 0 and 1 both claim to show a ship. Only the first has readable
    // bytes, and the bad one must drop out alone without taking its neighbour with it.
    fleet->show_info->army_show = 0b11;
    // Place 0 flies variant 0 of class 1; place 1 has a byte that is neither 0 nor 1.
    fleet->show_info->army_model = {0, 0, 0, 0, 0, 2, 0, 0};
    Army().out_army_list = {fleet};
    OpenDock(5);
    EXPECT_EQ(Panel()->currentBoats(), List<int>{1});
}

TEST_F(FleetViews, AnEleventhDesignIsRefused) {
    // Eleven designs with ids 20 to 30, all cloned from the same plan so that they share its low
    // cost. Ten go into the fleet and the last waits in the dock.
    for (int inst = 20; inst < 31; ++inst) {
        const auto plan = Clone(*ShipDesignService::GetInstance()->GetPlanningInfoByInstID(1));
        plan->inst_id = inst;
        plan->name = "Own";
        Home().plan_info->planing_info.Add(plan);
    }
    List<Ptr<ArmyDesc>> ten;
    for (int inst = 20; inst < 30; ++inst) ten.Add(Stack(inst, 1));
    Army().out_army_list = {Fleet(5, ten)};
    Army().army = {Stack(30, 4)};
    OpenDock(5);
    Panel()->SetSingleShipData(Panel()->GetFleetArmyVOBySoldierType(30, nullptr));
    // Makes sure the refusal below is about the number of designs. If leadership were already used
    // up, the slider could not reach 1 and the test would pass for the wrong reason.
    ASSERT_GE(NumSlider()->Max(), 1) << "leadership for an eleventh design";
    NumSlider()->SetValue(1);
    Panel()->chooseNumSliderChangeEnd();
    // After the refusal the slider returns to 0, so it does not show a ship that was not taken
    // aboard.
    EXPECT_EQ(NumSlider()->GetValue(), 0);
    EXPECT_FALSE(LastSent<CmdReqCreateFleet>());
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(FleetViews, ACaptainMustCarryTheShipsOfTheFleetBeingEdited) {
    const auto session = MotherPortSession::GetInstance();
    // The session is a singleton that outlives a test, so the fleet being edited is cleared before
    // the test and again at its end.
    session->SetBeingEditFleetArmyInfo(nullptr);
    session->SetsendHeroVO(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("SEND_HERO_TO_FLEET")) << "nothing is being edited: no check";

    const auto hero = New<HeroVO>(Captain(3), false);
    const int64_t lead = hero->fleetLimitTotal();
    const int cost = Cost(1);
    // Integer division gives the largest number of ships the captain can still lead. With a
    // leadership of 100 and a cost of 30 that would be 3 ships for 90, and the one added below
    // would need 120.
    const auto fleet = Fleet(5, {Stack(1, static_cast<int>(lead / cost))});
    session->SetBeingEditFleetArmyInfo(fleet);
    session->SetsendHeroVO(hero);
    EXPECT_THAT(TakeEvents(), ElementsAre("SEND_HERO_TO_FLEET")) << "leadership at least the cost";

    // The session holds this same fleet object, so the change is seen without setting it again.
    // Setting the same captain a second time still runs the check, and the missing event is what
    // tells listeners nothing changed.
    fleet->army_desc[0]->soldier_num = static_cast<int>(lead / cost) + 1;
    session->SetsendHeroVO(hero);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_EQ(session->sendHeroVO(), hero) << "the refused captain stays stored";
    session->SetBeingEditFleetArmyInfo(nullptr);
}

TEST_F(FleetViews, TheNameBoxTakesOneToSevenUnits) {
    Login()->Home()->army_info->army = {Stack(1, 3)};
    // Exactly one outcome holds in each row: the empty hint, the too-long hint, or an enabled OK
    // button. The limit lies between seven and eight units.
    const struct {
        std::string name;
        bool empty, tooLong, ok;
    } cases[] = {
        {"", true, false, false},
        {"Seven77", false, false, true},
        {"Eight888", false, true, false},
        {"\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80", false, true, false}, // 4 pairs: 8 units
    };
    for (const auto& c : cases) {
        const auto box = FleetNameAlert::Create();
        box->initView("fleet 1");
        Settle();
        const auto input = At("FleetNameAlert(Clone)/Panel/Panel/InputField")->GetComponent<InputField>();
        input->SetText(c.name);
        box->FleetNameInputEnd();
        EXPECT_EQ(Shown("FleetNameAlert(Clone)/Panel/Panel/Text"), c.empty) << c.name;
        EXPECT_EQ(Shown("FleetNameAlert(Clone)/Panel/Panel/Text_2"), c.tooLong) << c.name;
        EXPECT_EQ(At("FleetNameAlert(Clone)/Panel/Panel/Panel/okButton")->GetComponent<Button>()->Interactable(), c.ok)
            << c.name;
        box->GetNode()->Destroy();
        Settle();
    }
    const auto box = FleetNameAlert::Create();
    box->initView("x");
    Settle();
    // The spaces around the name are part of the test: they must reach the session untrimmed.
    At("FleetNameAlert(Clone)/Panel/Panel/InputField")->GetComponent<InputField>()->SetText(" Blue ");
    TakeEvents();
    box->okbtn();
    EXPECT_EQ(MotherPortSession::GetInstance()->currentFleetName(), " Blue ") << "as typed";
    EXPECT_THAT(TakeEvents(), ElementsAre("FLEET_MANAGE_CHANGE"));
}

TEST_F(FleetViews, TheDockCountsItsClassesAndSumsEveryUpkeep) {
    Army().army = {Stack(kEngineeringPlan, 3), Stack(2, 4), Stack(1, 5)};
    OpenDock(kDock);
    const std::string dock = "FleetManageInDockView(Clone)/Panel/DockPanel/Panel/";
    EXPECT_EQ(Text(dock + "OverViewPanel/Classes/numPanel/Panel_1/valueText"), "5");
    EXPECT_EQ(Text(dock + "OverViewPanel/Classes/numPanel/Panel_2/valueText"), "4");
    EXPECT_TRUE(Shown(dock + "OverViewPanel/Classes/numPanel/Panel_2/valueText"));
    EXPECT_FALSE(Shown(dock + "OverViewPanel/Classes/numPanel/Panel_3/valueText")) << "no ships, no design bureau";
    // Looks designs up the way the dock does, so the expected upkeep and hull figures come from
    // the same tables as the text being checked.
    const auto design = [](int inst) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(inst); };
    // All three stacks count, each as upkeep per ship times ships: 3 of design 7, 4 of design 2
    // and 5 of design 1. The engineering ships are missing from the list and the class counts but
    // not from this sum.
    const int64_t energy =
        design(7)->GainPowerUpkeep() * 3 + design(2)->GainPowerUpkeep() * 4 + design(1)->GainPowerUpkeep() * 5;
    EXPECT_EQ(Text(dock + "OverViewPanel/UpKeep/Energy/Text"), ResourceUtil::GetShortFormated(energy))
        << "engineering ships pay upkeep too";
    const auto list = At(dock + "ShipListPanel/mask/list")->GetComponent<SimpleVList>();
    std::vector<int> order;
    for (const Value& stack : *list->dataProvider()) order.push_back(stack.As<ArmyDesc>()->soldier_type);
    EXPECT_THAT(order, ElementsAre(1, 2)) << "by start ship, without engineering ships";
    Shot("dock");
    // Index 1 is the stack of four ships of design 2. The figure compared next is the hull of one
    // ship, not of the stack, and choosing a stack replaces the overview.
    FleetManageInDockView::View()->GetDockPanel()->clickBottomArmyDesc(Army().army[1]);
    Settle();
    EXPECT_EQ(Text(dock + "SinglePanel/Figures/Panel_2/valueText"), LM::GetFormat(design(2)->GainHP(), 0));
    EXPECT_FALSE(Shown(dock + "OverViewPanel"));
    Shot("dock-stack");

    Army().army = {Stack(kEngineeringPlan, 3)};
    // The record was replaced directly, so the panel is told to read it again. Only engineering
    // ships remain, which the list leaves out, so it shows its empty notice even though the dock
    // is not empty.
    FleetManageInDockView::View()->GetDockPanel()->OnSetData();
    Settle();
    EXPECT_TRUE(Shown(dock + "ShipListPanel/Empty"));
    EXPECT_EQ(Text(dock + "OverViewPanel/Classes/numPanel/Panel_1/valueText"), "0") << "an emptied class counts 0";
}

TEST_F(FleetViews, TheDockListTakesTheRepairPanelsRoomOnlyWhileThePanelIsHidden) {
    Army().army = {Stack(2, 4), Stack(1, 5)};
    OpenDock(kDock);
    const Ref<Node> list = At("FleetManageInDockView(Clone)/Panel/DockPanel/Panel/ShipListPanel");
    EXPECT_FALSE(Shown("FleetManageInDockView(Clone)/Panel/RepairPanel/Panel"));
    EXPECT_EQ(list->OffsetMin().y, 0) << "nothing to repair: the list runs down to the foot";

    // Two of the five ships of design 1 are now wounded, which is enough to bring up the repair
    // panel. The list must then give up the space at its foot, or its last entries would lie
    // beneath that panel.
    Army().army = {Stack(2, 4), Stack(1, 5, 3)};
    FleetManageInDockView::View()->GetDockPanel()->OnSetData();
    Settle();
    EXPECT_TRUE(Shown("FleetManageInDockView(Clone)/Panel/RepairPanel/Panel"));
    EXPECT_EQ(list->OffsetMin().y, 184) << "the list and its add entry stand clear of the repair panel";
}

TEST_F(FleetViews, TheFleetInformationNamesTheFleetAndReadsItsHull) {
    const struct {
        List<Ptr<ArmyDesc>> stacks;
        std::string name;
        int64_t hp;
        std::string title, hull;
    } cases[] = {
        {{Stack(kEngineeringPlan, 1)}, "", 9995, "Engineering ship", "99.9%"},
        {{Stack(1, 2), Stack(2, 1)}, "", 10000, "", "100.0%"},
        {{Stack(1, 2)}, "Blue", 5000, "Blue", "50.0%"},
    };
    for (const auto& c : cases) {
        const auto fleet = Fleet(5, c.stacks);
        fleet->show_info->fleet_name = c.name;
        fleet->show_info->hp = c.hp;
        fleet->show_info->total_hp = 10000;
        FleetInfoView::Create(fleet);
        Settle();
        const std::string view = "FleetInfoView(Clone)/Panel/Panel/";
        EXPECT_EQ(Text(view + "Name"), c.title);
        EXPECT_EQ(Text(view + "Figures/Hull/Text"), c.hull) << c.hp;
        // Leadership is shown for warships only; the row with the engineering ship is the one
        // where it must be hidden.
        EXPECT_EQ(Shown(view + "Figures/Lead"), c.stacks[0]->soldier_type != kEngineeringPlan);
        EXPECT_TRUE(Shown(view + "Panel_Button/Manage")) << "at home";
        EXPECT_FALSE(Shown(view + "Panel_Button/Home"));
        EXPECT_FALSE(Shown(view + "Panel_Button/Goto"));
        if (c.name == "Blue") Shot("fleet-info");
        At("FleetInfoView(Clone)")->Destroy();
        Settle();
    }
}

TEST_F(FleetViews, TheFleetInformationRecallsAFleetAwayAndClosesWhenItIsGone) {
    const auto fleet = Fleet(5, {Stack(1, 2)}, 0, 1);
    fleet->show_info->type = 1;
    Login()->SetUserPosition(Share(Position{.k = 1, .s = 1}));
    fleet->show_info->from = Share(Position{.k = 1, .s = 1});
    fleet->show_info->target = Share(Position{.k = 1, .s = 1, .x = 10, .y = 10});
    Army().out_army_list = {fleet};
    FleetInfoView::Create(fleet);
    Settle();
    const std::string view = "FleetInfoView(Clone)/Panel/Panel/";
    EXPECT_TRUE(Shown(view + "Panel_Button/Home"));
    EXPECT_TRUE(Shown(view + "Panel_Button/Goto"));
    EXPECT_TRUE(Shown(view + "Away"));
    Tap(view + "Panel_Button/Home");
    ASSERT_TRUE(LastSent<CmdReqBack>());
    EXPECT_EQ(LastSent<CmdReqBack>()->inst_id, 5);
    // The button stays visible but cannot be pressed while the recall is on its way, which
    // prevents a second request for the same fleet.
    EXPECT_FALSE(At(view + "Panel_Button/Home")->GetComponent<Button>()->Interactable());
    // A refused recall leaves the button for another try.
    Server().Refuse(CmdID::ReqBack, 5);
    Settle();
    EXPECT_TRUE(Shown(view + "Panel_Button/Home"));
    EXPECT_TRUE(At(view + "Panel_Button/Home")->GetComponent<Button>()->Interactable());
    for (const Ref<Alert>& open : Scene::FindComponents<Alert>()) open->GetNode()->Destroy();
    Settle();
    Tap(view + "Panel_Button/Home");
    EXPECT_FALSE(At(view + "Panel_Button/Home")->GetComponent<Button>()->Interactable());

    // Type 0 in the update means the fleet's journey is over. The clone leaves the fleet held by
    // the view as it was, so closing can only come from the message.
    const auto gone = Clone(*fleet);
    gone->show_info->type = 0;
    Receive(CmdRspArmyInfoChange{.user_id = kPlayerId, .armyinfo_list = gone});
    Settle();
    EXPECT_FALSE(Scene::Find("FleetInfoView(Clone)"));
}

TEST_F(FleetViews, TheFillingPromptRemembersNotToAsk) {
    Preferences::SetInt(FleetTipsView::kSkipPreference, 1);
    int filled = 0;
    int sent = 0;
    // The first callback belongs to OK and fills the fleet, the second to Cancel and sends it as
    // it is. Counting the calls shows that each button runs its own callback once.
    FleetTipsView::CreatView({[&] { ++filled; }}, {[&] { ++sent; }});
    Settle();
    const auto toggle = At("FleetTipsView(Clone)/Panel/Panel/Toggle")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    // The preference is written as soon as the toggle changes and does not wait for a button, so
    // the choice is kept however the prompt is left.
    toggle->SetOn(false);
    EXPECT_EQ(Preferences::GetInt(FleetTipsView::kSkipPreference), 0);
    Tap("FleetTipsView(Clone)/Panel/Panel/Panel_Button/Ok");
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(Scene::Find("FleetTipsView(Clone)")) << "OK leaves the prompt to the answer";
    Tap("FleetTipsView(Clone)/Panel/Panel/Panel_Button/Cancel");
    Settle();
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(Scene::Find("FleetTipsView(Clone)"));
}

TEST_F(FleetViews, TheAddFleetEntryNamesWhatOpensTheNextPlace) {
    // Expected texts are taken from the game tables by row, so the cases state which building or
    // research is named and not its wording.
    const auto building = [](int row) { return BuildingConfProxy::GetInstance()->FindDataVO(row)->Name; };
    const auto research = ResearchConfProxy::GetInstance()->FindDataVO(AddFleetConditions::kFleetResearch)->ShortName;
    const struct {
        int core;
        bool known;
        std::string text;
        bool noMore;
    } cases[] = {
        {102, false, building(104), false}, // the next level adds no place, the one after does
        {104, false, building(105), false},
        {106, false, LM::GetText("com@NeedResearch", research), false},
        {106, true, "", true},
    };
    for (const auto& c : cases) {
        Home().building_info->building_list[0]->type = c.core;
        // The last two digits of the building row are its level, so 104 is level 4. Type and level
        // are set together to keep the building consistent.
        Home().building_info->building_list[0]->level = c.core % 100;
        Army().out_army_list.Clear();
        // Fills all places the current core level gives, because the entry names a condition only
        // when no place is free. This has to come after the level is set, since the limit depends
        // on it.
        for (int inst = 1; inst <= Fleets()->TotalFleets(); ++inst)
            Army().out_army_list.Add(Fleet(inst, {Stack(1, 1)}));
        if (c.known) {
            const auto entry = Share(ReaeachClassInfo{.class_type = AddFleetConditions::kFleetResearch / 100,
                                                      .id = AddFleetConditions::kFleetResearch});
            // Ensure creates the research record if the player has none yet. The message that
            // follows lets the services take in the finished research before the entry is built.
            Home().building_info->reseach_info.Ensure().id_list.Add(entry);
            Receive(CmdRspReseachInfo{.reseach_info = Home().building_info->reseach_info});
        }
        Open("Entries", R"(<kit.View><Node name="List" size="600 400"><ColumnLayout/>
                             <Include template="ui/fleet/AddFleetEntry" name="Entry"/></Node></kit.View>)");
        Settle();
        EXPECT_FALSE(Shown("Entries(Clone)/List/Entry/FreePanel")) << c.core;
        EXPECT_EQ(Shown("Entries(Clone)/List/Entry/ConditionPanel"), !c.noMore) << c.core;
        EXPECT_EQ(Shown("Entries(Clone)/List/Entry/NoMorePanel"), c.noMore) << c.core;
        EXPECT_EQ(Shown("Entries(Clone)/List/Entry/Button"), !c.noMore) << "the button goes with the last place";
        if (!c.noMore) EXPECT_EQ(Text("Entries(Clone)/List/Entry/ConditionPanel/Text"), c.text) << c.core;
        At("Entries(Clone)")->Destroy();
        Settle();
    }
    // With every place taken the entry has no button; a fleet that goes frees a place and brings it back.
    Open("Entries", R"(<kit.View><Include template="ui/fleet/AddFleetEntry" name="Entry"/></kit.View>)");
    Settle();
    EXPECT_FALSE(Shown("Entries(Clone)/Entry/Button"));
    Army().out_army_list.Clear();
    // Clearing the list raises nothing by itself. The event stands for the notice a disbanded
    // fleet would give, and the entry must come back from it without being rebuilt.
    Fleets()->DispatchEvent(FleetManageService::FLEET_CHANGE, Share(FleetChange{}));
    Settle();
    EXPECT_TRUE(Shown("Entries(Clone)/Entry/FreePanel")) << "a place is free";
    EXPECT_TRUE(Shown("Entries(Clone)/Entry/Button"));
    EXPECT_TRUE(At("Entries(Clone)/Entry/Button")->GetComponent<Button>()->Interactable());
}

TEST_F(FleetViews, TheChooseFleetListPutsFleetsAtHomeFirstAndRefusesWithoutFleets) {
    // Without fleets there is nothing to choose, so the view closes itself and an alert explains
    // why.
    ChooseArmyView::Create()->InitView(Share(Position{.k = 1, .s = 1}), 5, 0, false);
    Settle();
    EXPECT_FALSE(Scene::Find("ChooseArmyView(Clone)"));
    EXPECT_TRUE(Alert::HasInstance()) << "no fleet";
    At("Alert(Clone)")->Destroy();
    Settle();

    const auto fleet = [&](int inst, const char* name, int status) {
        const auto f = Fleet(inst, {Stack(1, 1)}, 0, status);
        f->show_info->fleet_name = name;
        f->show_info->from = Share(Position{.k = 1, .s = 1});
        f->show_info->target = Share(Position{.k = 1, .s = 2});
        return f;
    };
    // Ids, names and statuses are mixed so that no simpler order gives the expected one. Bravo and
    // Charlie are home and sort by name; Alpha, with status 2, comes next in spite of its name,
    // then Echo with status 1 and Delta with status 3.
    Army().out_army_list = {fleet(1, "Echo", 1), fleet(2, "Delta", 3), fleet(3, "Bravo", 6), fleet(4, "Alpha", 2),
                            fleet(5, "Charlie", 6)};
    std::vector<int> order;
    for (const Ptr<ArmyInfo>& f : ChooseArmyView::SortedFleets()) order.push_back(f->show_info->inst_id);
    EXPECT_THAT(order, ElementsAre(3, 5, 4, 1, 2)) << "home by name, holding, on the way, the rest";
    // A target past 32 bits of strength keeps its whole strength for the warning.
    ChooseArmyView::Create()->InitView(Share(Position{.k = 1, .s = 1}), 5, 0, false);
    // The strength is 2^32 + 500. Passed through a 32-bit number anywhere on the way, it would
    // arrive as 500 and a strong target would look weak.
    ChooseArmyView::GetInstance()->InitView(Share(Position{.k = 1, .s = 1}), 2, nullptr, 4'294'967'796);
    EXPECT_EQ(ChooseArmyView::TargetFightPower(), 4'294'967'796);
    Settle();
    EXPECT_EQ(At("ChooseArmyView(Clone)/Panel/Panel/Scroll View/Viewport/Content")->ChildCount(), 5);
    Shot("choose-fleet");
}

TEST_F(FleetViews, FillingADockedFleetTakesTheCostliestShipsFirst) {
    Army().army = {Stack(6, 3), Stack(5, 10), Stack(kEngineeringPlan, 4)};
    Army().out_army_list = {Fleet(5, {Stack(1, 1)})};
    // The fleet has no captain, so its leadership is that of the empty hero, less the one ship of
    // design 1 it already has. The assertion makes sure that all three ships of design 6 fit.
    const int64_t left = DrawCardProxy::GetInstance()->getHeroVOZero()->fleetLimitTotal() - Cost(1);
    ASSERT_GE(left, Cost(6) * 3);
    ChooseArmyView::Create()->InitView(Share(Position{.k = 1, .s = 1}), 5, 0, false);
    Settle();
    const auto row = At("ChooseArmyView(Clone)/Panel/Panel/Scroll View/Viewport/Content")
                         ->GetComponentInChildren<ChooseArmyRender>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsAutoFormation());
    // The prompt is skipped when this preference is 1, and it may have been set before, so it is
    // cleared before the tap.
    Preferences::SetInt(FleetTipsView::kSkipPreference, 0);
    Tap(row->GetNode()->Find("Button"));
    Settle();
    ASSERT_TRUE(Scene::Find("FleetTipsView(Clone)")) << "a docked fleet with room is offered a filling";
    Tap("FleetTipsView(Clone)/Panel/Panel/Panel_Button/Ok");
    const auto sent = LastSent<CmdReqCreateFleet>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->inst_id, 5);
    // Repeats the filling step by step: as many of design 6 as the dock and leadership allow, then
    // design 5 from what is left. With 100 left and costs of 20 and 15 that would be 3 ships for
    // 60, then 40 / 15 = 2 ships.
    const int big = static_cast<int>(std::min<int64_t>(3, left / Cost(6)));
    const int64_t rest = left - int64_t{big} * Cost(6);
    ASSERT_TRUE(sent->army_desc.FindBy(&ArmyDesc::soldier_type, 6));
    EXPECT_EQ(sent->army_desc.FindBy(&ArmyDesc::soldier_type, 6)->soldier_num, big);
    const auto five = sent->army_desc.FindBy(&ArmyDesc::soldier_type, 5);
    // When the rest does not pay for a single ship of design 5, no stack of it is sent at all, so
    // a missing entry counts as 0.
    EXPECT_EQ(five ? five->soldier_num : 0, std::min<int64_t>(10, rest / Cost(5)));
    EXPECT_FALSE(sent->army_desc.FindBy(&ArmyDesc::soldier_type, kEngineeringPlan));
    // Filling adds to the fleet, so the ship already aboard must still be in the request.
    EXPECT_EQ(sent->army_desc.FindBy(&ArmyDesc::soldier_type, 1)->soldier_num, 1);
}

TEST_F(FleetViews, TheGroupChoiceKeepsItsToggleInStepWithTheLists) {
    const auto fleet = [&](int inst, int status) {
        const auto f = Fleet(inst, {Stack(1, 1)}, 0, status);
        f->show_info->from = Share(Position{.k = 1, .s = 1});
        f->show_info->target = Share(Position{.k = 1, .s = 1});
        return f;
    };
    Army().out_army_list = {fleet(1, 6), fleet(2, 6), fleet(3, 4)};
    const auto view = ChooseArmyGroupView::Create();
    view->InitView(Share(Position{.k = 1, .s = 1, .x = 5, .y = 5}), 5);
    Settle();
    const auto toggle = At("ChooseArmyGroupView(Clone)/Panel/Panel/Toggle")->GetComponent<Toggle>();
    const auto send = At("ChooseArmyGroupView(Clone)/Panel/Panel/Panel_Button/Send")->GetComponent<Button>();
    EXPECT_FALSE(send->Interactable()) << "nothing chosen";

    // Switching on moves over the fleets that can go: 1 and 2 are home, while fleet 3 with status
    // 4 stays on the left.
    toggle->SetOn(true);
    EXPECT_EQ(view->Left().Count(), 1) << "the fighting fleet cannot go";
    EXPECT_EQ(view->Chosen().Count(), 2);
    EXPECT_TRUE(send->Interactable());
    // Choosing a fleet that is already chosen puts it back. The toggle must then go off without
    // running its own handler, since that would send the other fleet back too.
    view->OnChooseArmy(view->Chosen()[0]);
    EXPECT_FALSE(toggle->IsOn()) << "a fleet back on the left switches the toggle off";
    EXPECT_EQ(view->Chosen().Count(), 1) << "without putting the others back";
    toggle->SetOn(false);
    EXPECT_EQ(view->Chosen().Count(), 1) << "switching it off quietly did nothing";
    Settle();
    Shot("group-choice");

    TakeSent();
    view->OnSendBtnClick();
    Settle();
    EXPECT_EQ(LastSent<CmdReqArmyAction>() ? 1 : 0, 1);
    EXPECT_FALSE(Scene::Find("ChooseArmyGroupView(Clone)"));
}

TEST_F(FleetViews, TheGroupChoiceLeavesRepairsOutAndSendsEachFleetAsItIsNow) {
    const auto fleet = [&](int inst, int ships) {
        const auto f = Fleet(inst, {Stack(1, ships)});
        f->show_info->from = f->show_info->target = Share(Position{.k = 1, .s = 1});
        return f;
    };
    Army().out_army_list = {fleet(1, 1), fleet(2, 1), fleet(3, 1)};
    // Both parts are needed to mark fleet 2 as under repair: the record names the fleet, and a
    // repair in progress shows that the work is running. It starts at the current server time and
    // lasts 600, so it cannot have ended during the test.
    Army().army_repair_info = Share(ArmyRepairInfo{.repair_army_inst = 2});
    Receive(CmdRspProgressChange{.progress_list = {Share(ProgressInfo{.progress_inst = 77,
                                                                      .begin = Login()->ServerTimeUInt32(),
                                                                      .totaltime = 600,
                                                                      .type = ProgressType::RepairProgrss})}});
    const auto view = ChooseArmyGroupView::Create();
    view->InitView(Share(Position{.k = 1, .s = 1, .x = 5, .y = 5}), 5);
    Settle();
    At("ChooseArmyGroupView(Clone)/Panel/Panel/Toggle")->GetComponent<Toggle>()->SetOn(true);
    std::vector<int> chosen;
    for (const Ptr<ArmyInfo>& f : view->Chosen()) chosen.push_back(f->show_info->inst_id);
    EXPECT_THAT(chosen, ElementsAre(1, 3)) << "the fleet under repair stays behind";

    // Fleet 1 has grown since it was listed, and fleet 3 is gone.
    Army().out_army_list = {fleet(1, 4), fleet(2, 1)};
    TakeSent();
    view->OnSendBtnClick();
    Settle();
    const auto orders = Server().All<CmdReqArmyAction>();
    ASSERT_EQ(orders.Count(), 1);
    EXPECT_EQ(orders[0]->army_info->show_info->inst_id, 1);
    EXPECT_EQ(orders[0]->army_info->army_desc[0]->soldier_num, 4);
}

TEST_F(FleetViews, TheChooseFleetListRedrawsWhenAFleetIsSwappedForAnother) {
    const auto fleet = [&](int inst) {
        const auto f = Fleet(inst, {Stack(1, 1)});
        f->show_info->from = f->show_info->target = Share(Position{.k = 1, .s = 1});
        return f;
    };
    Army().out_army_list = {fleet(1), fleet(2)};
    ChooseArmyView::Create()->InitView(Share(Position{.k = 1, .s = 1}), 5, 0, false);
    Settle();
    // The number of fleets stays at two, so a view that compared only counts would miss the change
    // and go on offering fleet 2.
    Army().out_army_list = {fleet(1), fleet(3)};
    ArmyService::GetInstance()->DispatchEvent(ArmyService::ON_ARMY_CHANGE, Ptr<ArmyInfo>());
    Settle();
    std::vector<int> shown;
    const auto list = At("ChooseArmyView(Clone)/Panel/Panel/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    for (const Value& row : *list->dataProvider()) shown.push_back(row.As<ArmyInfo>()->show_info->inst_id);
    EXPECT_THAT(shown, ElementsAre(1, 3));
}

TEST_F(FleetViews, TheJumpPowerViewShowsThePowerAndTheItemsThatCanBeHad) {
    Login()->UpdateResource(ResourceEnum::Power, 50);
    const auto items = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(
        ParamConfProxy::GetInstance()->GetParam<int>("func_add_res5"));
    ASSERT_FALSE(items.Empty());
    const auto held = items.Find([](const Ptr<ItemVO>& item) { return !item->IsProduct; });
    // Gives the player two of an item the shop does not sell, if the table has one. Such an item
    // may be listed only because it is held, which is the second of the two reasons checked below.
    if (held) Home().pack_info.Ensure().item_list.Add(Share(DBItemInfo{.item_id = held->ID, .item_num = 2}));
    QuickAddJumpPowerView::create();
    Settle();
    const std::string view = "QuickAddJumpPowerView(Clone)/Panel/Panel/";
    const float max = ParamConfProxy::GetInstance()->GetParam<float>("base_max_power");
    EXPECT_EQ(Text(view + "Power/Text"), "50 / " + LM::GetFormat(max, 0));
    // The maximum is a float, so the division keeps its fraction. The bar stops at full even when
    // the power is above the maximum, as 50 out of 40 would be.
    EXPECT_FLOAT_EQ(At(view + "Power/Total")->GetComponent<TProgressBar>()->value(), std::min(1.f, 50 / max));
    const auto list = At(view + "Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    int listed = 0;
    for (const Ptr<ItemVO>& item : items) listed += item->IsProduct || item == held ? 1 : 0;
    EXPECT_EQ(list->dataProvider()->Count(), listed) << "sold in the shop or held";

    ItemSelectSession::GetInstance()->SelectItem(items[0]);
    EXPECT_EQ(Text(view + "Info/Text"), items[0]->Desc);
    ItemSelectSession::GetInstance()->Reset();
    EXPECT_EQ(Text(view + "Info/Text"), LM::GetText("com@FreeAccDesc"));
    Login()->UpdateResource(ResourceEnum::Power, 80);
    // Updating the resource only changes the number; the view redraws its text on this event.
    Login()->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, ResourceEnum::Power);
    EXPECT_EQ(Text(view + "Power/Text"), "80 / " + LM::GetFormat(max, 0));
    Shot("jump-power");
}

// The value is placed on a logarithmic scale and held between 0 and 1: the exponent of the base,
// divided by six. The base cubed gives 3 / 6 = 0.5, and the seventh power would give 7 / 6 and is
// held at 1. Values of 1 and below give 0, including zero and negatives, which have no logarithm.
TEST(ShipFigures, RadarAxesRunFromOneToTheBaseToTheSixth) {
    EXPECT_EQ(ShipFigures::RadarValue(1, 4.9324f), 0);
    EXPECT_EQ(ShipFigures::RadarValue(0, 4.9324f), 0);
    EXPECT_EQ(ShipFigures::RadarValue(-3, 2.8125f), 0);
    EXPECT_FLOAT_EQ(ShipFigures::RadarValue(std::pow(4.9324, 3), 4.9324f), 0.5f);
    EXPECT_EQ(ShipFigures::RadarValue(std::pow(1.9129, 7), 1.9129f), 1);
}

TEST_F(FleetViews, TheTipsButtonsGuideLeadsFromTheCaptainToTheShipsAndLeavesNoRecord) {
    Army().army = {Stack(1, 6)};
    Captain(5);
    const auto view = OpenDock(kNew);
    // Copied before the guide starts, to show at the end that running it left the player's
    // finished tutorial steps as they were.
    const List<int> done = Login()->BaseInfo()->step_list;
    TakeEvents();
    TakeSent();
    view->OnTipsBtnClick();
    view->OnTipsBtnClick();
    EXPECT_TRUE(view->IsTips);
    EXPECT_THAT(TakeEvents(), ElementsAre("START_GUIDE")) << "a second press starts no second guide";
    const Ref<TutoFormation> guide = view->GetComponent<TutoFormation>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->IsTuto);
    Pass(1.5);

    const auto pointedAt = [](std::string_view path) {
        const Ref<Node> node = Scene::Find(std::string(kPanel) + std::string(path));
        return node && node->GetComponent<TutoIndicator>();
    };
    // A free captain and no captain in the fleet: the empty seat first, or the overview that shows it.
    const int captainStep = Shown(std::string(kPanel) + "OverViewPanel") ? 2 : 1;
    EXPECT_EQ(guide->currentStep(), captainStep);
    EXPECT_EQ(TutoIndicator::currentTutoID, ATuto::kFormationGuide);
    if (captainStep == 2) EXPECT_TRUE(pointedAt("OverViewPanel/HeroShipNumPanel/HeroPanel/noPanel"));

    // With no captain to choose, a ship type that ships can still join, then its number.
    Home().hero_info->hero_list.Clear();
    Settle();
    EXPECT_EQ(guide->currentStep(), 4);
    // The answer is 0 with one ship type that can join, and -1 when there is none, as the next
    // test shows.
    EXPECT_EQ(Panel()->IsGuideFormation(), 0);
    Panel()->SetSingleShipData(Panel()->GetFleetArmyVOBySoldierType(1, nullptr));
    Settle();
    EXPECT_EQ(guide->currentStep(), 5);
    EXPECT_TRUE(Panel()->IsCurrentFleetFormation());
    const Ref<Node> slider = NumSlider()->GetNode();
    ASSERT_TRUE(slider->GetComponent<TutoIndicator>());
    // The slider is dragged sideways, so its pointer must not move vertically.
    EXPECT_FALSE(slider->GetComponent<TutoIndicator>()->AnniIsVertical);

    view->GetNode()->Destroy();
    Settle();
    // Destroying the view takes the guide component with it, which empties this reference. The
    // current tutorial id has to return to 0 as well, or other guides would find one still
    // running.
    EXPECT_FALSE(guide);
    EXPECT_EQ(TutoIndicator::currentTutoID, 0);
    // The events were emptied after the two presses, so this one was raised later, between the
    // first step and the closing of the view.
    EXPECT_EQ(std::ranges::count(TakeEvents(), "START_GUIDE"), 1);
    EXPECT_FALSE(std::ranges::count(TakeSent(), CmdID::ReqGuideSet)) << "the guide is never recorded";
    EXPECT_EQ(Login()->BaseInfo()->step_list, done);
}

TEST_F(FleetViews, TheGuideWithNothingToGuidePointsNowhere) {
    // No ships and no captains are left to suggest. The guide may still start, but it must stay at
    // step 0 and put no pointer anywhere in the view.
    Army().army.Clear();
    const auto view = OpenDock(kNew);
    view->OnTipsBtnClick();
    Pass(1.5);
    const Ref<TutoFormation> guide = view->GetComponent<TutoFormation>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->canStart());
    EXPECT_EQ(guide->currentStep(), 0);
    EXPECT_FALSE(view->GetNode()->GetComponentInChildren<TutoIndicator>(Search::All));
    EXPECT_EQ(Panel()->IsGuideFormation(), -1);
}

} // namespace
} // namespace zen
