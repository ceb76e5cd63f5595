/*
 * Checks the repair screens of a logged-in test player: the dock panel, the salvage window, the
 * quick dock repair and the boost window. The tests write stacks, fleets and resources straight
 * into the login data, open or refresh a view, and then read its texts, its visible nodes and the
 * requests it sent. Views take frames to catch up, so Settle or Frame usually stands between an
 * action and its check. LastSent looks at a request, and TakeSent also empties the record so that
 * a later check starts from nothing.
 */
#include "core/ResourceUtil.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "fleet/views/FleetManageInDockView.h"
#include "protocol/Codec.h"
#include "rules/model/UpdateSourceManager.h"
#include "ships/DesignViewTest.h"
#include "ships/repair/RepairBuffView.h"
#include "ships/repair/RepairCosts.h"
#include "ships/repair/RepairPanel.h"
#include "ships/repair/RepairView.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Adds the main screen and a large stock of four resources to the logged-in player, so a cost
// matters only where a test lowers a resource itself. The helpers write to the live login data,
// which the views read.
class RepairViews : public DesignViewTest {
protected:
    RepairViews() {
        Put(11, 102);
        EnterMainScreen();
        Node::Create("Growth")->AddComponent<UpdateSourceManager>();
        for (const ResourceEnum resource :
             {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal, ResourceEnum::Alloy})
            Login()->UpdateResource(resource, kPlenty);
    }

    static constexpr int64_t kPlenty = 10'000'000;

    static CUserData& Home() { return *Login()->Home(); }
    static List<Ptr<ArmyDesc>>& Dock() { return Home().army_info->army; }
    /// That many ships of the stock plan, `whole` of them undamaged, the others at half their hit points.
    static Ptr<ArmyDesc> Stack(int plan, int count, int whole) {
        // Ten ships with seven whole have 1000 * 7 + 1000 * 3 / 2 = 8500 of their 10,000 hit
        // points.
        const uint64_t hp = 1000;
        return Share(ArmyDesc{.soldier_type = plan,
                              .soldier_num = count,
                              .total_hp = hp * whole + hp * (count - whole) / 2,
                              .full_soldier = whole,
                              .per_hp = hp});
    }
    // Both the node and its TText must exist, as neither is checked here.
    static std::string TextOf(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<TText>()->Text();
    }
    // A node that does not exist counts as hidden, the same as an inactive one.
    static bool Shown(const Ref<Node>& root, std::string_view path) {
        const Ref<Node> node = root->Find(path);
        return node && node->IsActive();
    }
    // Gives an empty string when no alert is open, so a comparison fails with a readable message
    // and nothing null is followed.
    static std::string AlertText() {
        const Ref<Node> alert = Scene::Find("Alert(Clone)");
        return alert ? TextOf(alert, "Panel/Panel/Text") : std::string();
    }
    // A running repair is described in two places: the repair record names the fleet, and a
    // progress job carries the time. The record is set first, so whatever reacts to the message
    // finds the fleet already there.
    void StartRepairJob(int fleet) {
        Home().army_info->army_repair_info = Share(ArmyRepairInfo{.repair_army_inst = fleet});
        Receive(CmdRspProgressChange{.progress_list = {Job(77, ProgressType::RepairProgrss, "", 600)}});
    }
    // The job begins at the current server time, so `seconds` is both its length and the time
    // left.
    static Ptr<ProgressInfo> Job(int inst, ProgressType type, std::string param, uint32_t seconds) {
        return Share(ProgressInfo{.progress_inst = inst,
                                  .begin = Login()->ServerTimeUInt32(),
                                  .totaltime = seconds,
                                  .type = type,
                                  .param = std::move(param)});
    }
    // Docked fleets go on this list too; the status tells them apart, with 6 for one at home.
    static Ptr<ArmyInfo> Fleet(int inst, int status, List<Ptr<ArmyDesc>> stacks) {
        auto fleet = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = status}),
                                    .army_desc = std::move(stacks)});
        Home().army_info->out_army_list.Add(fleet);
        return fleet;
    }

    /// The dock screen's panel.
    Ref<RepairPanel> Panel() {
        // The screen opens at the first call, so a test can fill the dock beforehand; later calls
        // return the same panel.
        if (!m_Panel) {
            FleetManageInDockView::create()->initView(FleetManageInDockView::kDock);
            Settle();
            m_Panel = At("FleetManageInDockView(Clone)")->GetComponentInChildren<RepairPanel>(Search::All);
        }
        return m_Panel;
    }
    Ref<RepairPanel> m_Panel;
};

TEST_F(RepairViews, TheDockPanelSumsItsSubjectAndHidesWithNothingToMend) {
    Dock().Add(Stack(1, 10, 7));
    Dock().Add(Stack(2, 4, 4));
    Dock().Add(Stack(1, 5, 0)); // a second stack of the first design, which the stack mode leaves out
    Frame();
    const Ref<Node> root = Panel()->GetNode();

    // The first argument tells the dock from a fleet, and the third says that the id between them
    // names a whole fleet and not a design. In the dock, an id of 0 stands for all stacks.
    Panel()->OnSetData(true, 1, false);
    Frame();
    EXPECT_TRUE(Shown(root, "Panel"));
    // Ten ships less seven whole ones. The five damaged ships of the second stack are not in this
    // figure.
    EXPECT_EQ(TextOf(root, "Panel/Panel/DamagedNumValueText"), "3");
    EXPECT_EQ(TextOf(root, "Panel/Panel/RepairButton/Text"), "Repair");
    EXPECT_GT(Panel()->RepairCost().mineralCost, 0);
    EXPECT_NE(TextOf(root, "Panel/Panel/timeValueText"), "00:00:00");

    Panel()->OnSetData(true, 0, false);
    // Now every stack counts: 3 + 0 + 5 = 8, including the one passed over above.
    EXPECT_EQ(TextOf(root, "Panel/Panel/DamagedNumValueText"), "8");
    EXPECT_EQ(TextOf(root, "Panel/Panel/RepairButton/Text"), "Repair all");

    Panel()->OnSetData(true, 2, false);
    EXPECT_FALSE(Shown(root, "Panel")) << "a whole stack has nothing to repair";
    Panel()->OnSetData(false, 2, false);
    EXPECT_FALSE(Shown(root, "Panel")) << "a stack of a fleet";

    // Fleets 31 and 32 have the same damage and differ only in id and status, so the status
    // decides whether the panel appears.
    Fleet(31, 3, {Stack(1, 2, 0)});
    Panel()->OnSetData(false, 31, true);
    EXPECT_FALSE(Shown(root, "Panel")) << "a damaged fleet away from home";
    Fleet(32, 6, {Stack(1, 2, 0)});
    Panel()->OnSetData(false, 32, true);
    EXPECT_TRUE(Shown(root, "Panel"));

    // The two values lie on either side of the change: amounts are written in full up to 999,999
    // and shortened from a million.
    EXPECT_EQ(RepairAmountText(999'999), "999,999");
    EXPECT_EQ(RepairAmountText(1'000'000), ResourceUtil::GetShortFormated(int64_t(1'000'000)));
}

TEST_F(RepairViews, TheRepairButtonOrdersOnceAndOffersWhatIsShort) {
    Dock().Add(Stack(1, 10, 7));
    Fleet(32, 6, {Stack(2, 2, 0)});
    Panel()->OnSetData(true, 1, false);
    Panel()->OnRepairBtnClick();
    ASSERT_TRUE(LastSent<CmdReqRepair>());
    // army_inst 0 stands for the dock, and soldier_type narrows the order to one design.
    EXPECT_EQ(LastSent<CmdReqRepair>()->army_inst, 0);
    EXPECT_EQ(LastSent<CmdReqRepair>()->soldier_type, 1);
    // Empties the record, so the check after the next click cannot be met or spoiled by this
    // order.
    TakeSent();

    Login()->UpdateResource(ResourceEnum::Energy, 0);
    Panel()->OnSetData(true, 0, false);
    Panel()->OnRepairBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), "You do not have enough energy. Buy more?");
    EXPECT_TRUE(TakeSent().empty());
    // AlertText finds the alert by its name, so the old one has to go before another is expected.
    Scene::Find("Alert(Clone)")->Destroy();
    Login()->UpdateResource(ResourceEnum::Energy, kPlenty);

    StartRepairJob(32);
    Panel()->OnSetData(true, 0, false);
    Settle();
    EXPECT_TRUE(Shown(Panel()->GetNode(), "Panel/INGPanel")) << "in the dock any running repair shows";
    EXPECT_FALSE(Shown(Panel()->GetNode(), "Panel/Panel"));
    EXPECT_NE(TextOf(Panel()->GetNode(), "Panel/INGPanel/timeText"), "00:00");

    // The running job belongs to fleet 32, so the panel of fleet 33 shows its ordinary side with
    // the button. That only one repair may run is checked at the click, which raises the alert and
    // sends nothing.
    Fleet(33, 6, {Stack(2, 2, 0)});
    Panel()->OnSetData(false, 33, true);
    EXPECT_TRUE(Shown(Panel()->GetNode(), "Panel/Panel")) << "another fleet's overview orders";
    Panel()->OnRepairBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), "Another repair is under way. Wait until it is done.");
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(RepairViews, ARefreshBeforeTheFirstSubjectChangesNothing) {
    Dock().Add(Stack(1, 10, 7));
    const Ref<Node> root = Instantiate("ui/repair/RepairPanel");
    // The message arrives before any OnSetData call. The panel has no subject yet, so it must stay
    // hidden at 0 and not add up the three damaged ships in the dock.
    Receive(CmdChangeArmyRepairInfo{.army_repair_info = New<ArmyRepairInfo>()});
    Frame();
    EXPECT_FALSE(Shown(root, "Panel"));
    EXPECT_EQ(TextOf(root, "Panel/Panel/DamagedNumValueText"), "0");
}

TEST_F(RepairViews, ARowShowsTheWholeDesignNameWhereItsRowHasRoom) {
    Home().army_info->army_hospital = Share(ArmyHospital{.leader_ship = 120, .hos_army = {Stack(2, 3, 0)}});
    const std::string name = Plans()->GetDesignVOByInstID(2)->nameStr();
    // Guards the premise: with a short name, the overflow check below would prove nothing.
    ASSERT_GT(name.size(), 12u) << "a name longer than the old cut";
    const auto view = RepairView::create();
    Settle();
    const Ref<Node> label = view->GetNode()->Find("Panel/Panel/list/Viewport/Content")->Child(0)->Find("namelb");
    EXPECT_EQ(label->GetComponent<TText>()->Text(), name);
    // The arranged size is read next, so the layout has to be brought up to date first.
    Layout::Flush();
    EXPECT_FALSE(label->GetComponent<Label>()->Arranged().Overflows()) << "the row has room for the whole name";
    // The result agrees with one hundredth of 1001 * 3 = 3003, that is 30.03, rounded up to 31.
    EXPECT_EQ(RepairView::RecoveryShare(1001, 3), 31);
}

TEST_F(RepairViews, TheSalvageWindowShowsTheHospitalAndRecoversIt) {
    Home().army_info->army_hospital = Share(ArmyHospital{.leader_ship = 120, .hos_army = {Stack(2, 3, 0)}});
    const auto view = RepairView::create();
    Settle();
    const Ref<Node> root = view->GetNode();
    // 120 is the hospital's leader_ship. Only the part up to the slash is matched, which leaves
    // the figure after it open.
    EXPECT_NE(TextOf(root, "Panel/Panel/toppanel/contentlb").find("120/"), std::string::npos);
    EXPECT_EQ(TextOf(root, "Panel/Panel/toppanel/buffbtn/statulb"), "Not active");
    EXPECT_TRUE(Shown(root, "Panel/Panel/repariBtn"));
    EXPECT_FALSE(Shown(root, "Panel/Panel/getbtn"));
    EXPECT_EQ(root->Find("Panel/Panel/list/Viewport/Content")->ChildCount(), 1);
    Shot("salvage");

    // The window is already open, so getbtn has to appear through the resource update alone,
    // without the view being created again.
    Login()->UpdateResource(ResourceEnum::Mineral, 0);
    Settle();
    EXPECT_TRUE(Shown(root, "Panel/Panel/getbtn")) << "the costs follow the resources";

    Login()->UpdateResource(ResourceEnum::Mineral, kPlenty);
    // Here the ships in repair_army alone mark a repair as under way; no fleet id and no progress
    // job are set.
    Home().army_info->army_repair_info = Share(ArmyRepairInfo{.repair_army = {Stack(1, 1, 0)}});
    view->onRepair();
    Settle();
    EXPECT_EQ(AlertText(), "Another repair is under way. Wait until it is done.");
    Scene::Find("Alert(Clone)")->Destroy();

    // An empty repair record means that nothing is being repaired, so the same call now sends the
    // order and closes the window.
    Home().army_info->army_repair_info = New<ArmyRepairInfo>();
    view->onRepair();
    Settle();
    EXPECT_TRUE(LastSent<CmdReqRecycle>());
    EXPECT_FALSE(Scene::Find("RepairView(Clone)"));
}

TEST_F(RepairViews, TheSalvageIsCheckedAgainstTheCostsTheWindowShows) {
    constexpr int kRepairCostBonus = 71;
    Home().army_info->army_hospital = Share(ArmyHospital{.leader_ship = 120, .hos_army = {Stack(2, 300, 0)}});
    // Repairs cost half, so the window asks for half of what the plain build costs would give.
    Home().db_new_build_core->core_buff_list.Add(Share(CoreBuff{.func_id = kRepairCostBonus, .param = 5000}));
    const int64_t plain = RepairView::RecoveryShare(Plans()->GetDesignVOByInstID(2)->CostUpkeepVO().mineralCost, 300);
    // Keeps the amounts apart: with a plain cost of 3, the stock below is 2, which still covers
    // the half of 1.5 when rounded up.
    ASSERT_GT(plain, 2);
    // One less than the plain cost, yet enough for the halved one. If onRepair left the bonus out,
    // it would raise an alert although the window shows the cost as covered.
    Login()->UpdateResource(ResourceEnum::Mineral, plain - 1);
    const auto view = RepairView::create();
    Settle();
    EXPECT_FALSE(Shown(view->GetNode(), "Panel/Panel/getbtn")) << "what is shown is held";
    view->onRepair();
    Settle();
    EXPECT_TRUE(LastSent<CmdReqRecycle>());
    EXPECT_FALSE(Scene::Find("Alert(Clone)"));
}

TEST_F(RepairViews, TheQuickDockRepairListsTheDamagedShipsAndNeedsNoEnergy) {
    Dock().Add(Stack(1, 10, 7));
    Dock().Add(Stack(2, 4, 4));
    Login()->UpdateResource(ResourceEnum::Energy, 0);
    const auto view = QuickMotherPortRepairView::create();
    Settle();
    const Ref<Node> list = view->GetNode()->Find("Panel/Panel/list/Viewport/Content");
    // The undamaged stack of design 2 gets no row, and the row that is left counts 10 - 7 = 3
    // ships.
    ASSERT_EQ(list->ChildCount(), 1);
    EXPECT_EQ(TextOf(list->Child(0), "Text"), "Ships: 3");
    EXPECT_FALSE(Shown(view->GetNode(), "Panel/Panel/Costs/Alloy/Add"));
    Shot("quick-dock-repair");
    view->onRepair();
    Settle();
    ASSERT_TRUE(LastSent<CmdReqRepair>());
    // The order carries 0 instead of a design number, so it covers the whole dock even though a
    // single design is listed.
    EXPECT_EQ(LastSent<CmdReqRepair>()->soldier_type, 0);
}

TEST_F(RepairViews, TheBuffViewShowsItsStateAndFillsItsLines) {
    // One number carries two values: 30,001,500 divided by a million gives 30 for #0#, and the
    // remainder of 1500 goes to #1#. The plus sign is part of the text.
    EXPECT_EQ(RepairBuffView::FillLines({"+#1# room, #0# days"}, 30'001'500), List<std::string>{"+1500 room, 30 days"});
    const auto view = RepairBuffView::Creat();
    Settle();
    const Ref<Node> root = view->GetNode();
    EXPECT_EQ(TextOf(root, "panel/content/tipslb"), "Not active");
    EXPECT_EQ(TextOf(root, "panel/content/usebtn/Text"), "Use");
    EXPECT_FALSE(Shown(root, "panel/content/timelb"));
    EXPECT_FALSE(Shown(root, "panel/content/activepanel"));
    EXPECT_TRUE(root->Find("panel/content/buffpanel/icon")->GetComponent<Image>()->Grey());
    Shot("repair-buff");
    // The test has given the player no matching item, so the click has to end in an alert.
    view->OnUseBtnClick();
    Settle();
    EXPECT_EQ(AlertText(), "You have no item that gives this boost.");
}

TEST_F(RepairViews, AnExpiredBuffIsAskedForOnceAndItsCountdownEnds) {
    // The boost ends two seconds from now, well within the ten that pass below, so it runs out
    // while the view is open.
    Home().buff_info.Ensure().item_buff.Add(
        Share(ItemBuff{.buff_id = RepairBuffView::kRepairBuff, .end_time = Login()->ServerTimeUInt32() + 2}));
    RepairBuffView::Creat();
    Settle();
    // Drops the events raised by opening the view, so the count below covers only what happens as
    // time passes.
    TakeEvents();
    Pass(10);
    const std::vector<std::string> events = TakeEvents();
    // Some of the ten seconds lie after the end, so exactly one event shows that the countdown
    // stops there and does not announce the change again.
    EXPECT_EQ(std::ranges::count(events, std::string("ON_BUFF_CHANGE")), 1);
}

} // namespace
} // namespace zen
