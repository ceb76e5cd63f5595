/*
 * Checks the slot-building screens against a logged-in player's records. The fixture puts empty
 * core, module and material holders into the home data, and the helpers add records to them, tied
 * together by numbers: a core's slot list holds module instance ids, and its build_id holds the
 * type of its building. The view tests fill these records first, open a view, let it settle, and
 * then read nodes by path or look at the commands sent. Session, services and tables are reached
 * as singletons, so what a test writes there is shared state.
 */
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "login/LoginService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/model/SlotBuildingSlotVO.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/CoreHandleBookPanel.h"
#include "station/slots/views/ModulePanel.h"
#include "station/slots/views/ModuleUpgradeView.h"
#include "station/slots/views/SlotBuildingView.h"
#include "station/slots/views/SlotChooserAlerts.h"
#include "support/game/FakeServer.h"
#include "support/game/ViewTest.h"
#include "ui/block/ButtonLoading.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Links a core to a building: Nexus() stores it as the building's type, and the tests pass it to
// Core() as the build_id.
constexpr int kNexus = 901;
constexpr int kNexusPosition = 30;

// The helpers are static and reach the records through Login(), so they keep no state of their own
// and work only once the constructor has run.
class SlotViews : public ViewTest {
protected:
    // Home() dereferences the login's home record without a check, so LogIn comes before its first
    // use. Core() and Module() then write through the holders made here.
    SlotViews() {
        LogIn();
        Home().db_new_build_core = New<DBNewBuildCore>();
        Home().db_user_core_models = New<DBUserCoreModels>();
        Home().db_model_material = New<DBModelMaterial>();
    }
    static CUserData& Home() { return *Login()->Home(); }
    // The type is read from the table row so that record and table agree; the row must exist, as
    // the lookup is dereferenced unchecked. The list has one module instance id for each slot,
    // with 0 for an empty one. Tests use the returned record to alter it further.
    static Ptr<DBBuildCore> Core(int row, List<int> modules, int building = 0) {
        const int type = BuildingCoreProxy::GetInstance()->GetDataVOByID(row)->CoreType;
        return Home().db_new_build_core->build_cores.Add(Share(DBBuildCore{
            .build_core_id = row, .build_id = building, .build_model_ids = std::move(modules), .type = type}));
    }
    // The row is the kind of module in the table, while inst is the id that a core's slot list
    // refers to. The tests give status 1 to a module that is fitted and leave 0 for a free one.
    static Ptr<DBCoreModel> Module(int row, int inst, int status = 0) {
        return Home().db_user_core_models->user_core_models.Add(
            Share(DBCoreModel{.model_id = row, .inst_id = inst, .model_status = status}));
    }
    static void Nexus() {
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1030, .pos = kNexusPosition, .type = kNexus, .level = 1}));
    }
    // Neither the node nor its text component is checked, so the path must lead to a node that has
    // a TText.
    static std::string TextAt(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<TText>()->Text();
    }
};

TEST_F(SlotViews, ModulesSortByGradeThenClassThenInstance) {
    // Row 31 is grade 1 and class 3, row 21 grade 3 and class 2: the higher grade goes first, however large the other's
    // instance id.
    const DBCoreModel lowGrade{.model_id = 31, .inst_id = 20000};
    const DBCoreModel highGrade{.model_id = 21, .inst_id = 5};
    EXPECT_TRUE(ModulePanel::ServerModelSort(highGrade, lowGrade));
    // The reverse order must be false: a sort needs a strict order, in which two modules never
    // both go before each other.
    EXPECT_FALSE(ModulePanel::ServerModelSort(lowGrade, highGrade));
    // Both have row 11, so grade and class are equal and only the instance id decides: 9 goes
    // before 4.
    const DBCoreModel low{.model_id = 11, .inst_id = 4}, high{.model_id = 11, .inst_id = 9};
    EXPECT_TRUE(ModulePanel::ServerModelSort(high, low));
}

TEST_F(SlotViews, TheHandbookListsOwnedCoresThenOneGreyedRowForEachOtherType) {
    // The list is built anew on every call, so the same lambda serves before and after a core is
    // added.
    const auto ids = [] {
        return CoreHandleBookPanel::GetShowList().Map(
            [](const Ptr<AdvancedBuildingCoreVO>& core) { return core->buildingCoreVO->ID; });
    };
    // With no core owned there is one row for each of the four types, and none of them carries a
    // server record.
    EXPECT_THAT(ids(), ElementsAre(101, 201, 301, 401));
    EXPECT_TRUE(CoreHandleBookPanel::GetShowList().All([](const auto& core) { return !core->dbBuildCore; }));
    // Core 103 takes the place of 101, so the list still has four rows: an owned core stands in
    // for the greyed row of its type.
    Core(103, {0, 0, 0});
    EXPECT_THAT(ids(), ElementsAre(103, 201, 301, 401));
    EXPECT_TRUE(CoreHandleBookPanel::GetShowList().First()->dbBuildCore);
}

TEST_F(SlotViews, TheSlotPanelCountsFittedModulesOfEachType) {
    Nexus();
    Module(11, 7, 1);
    Core(101, {7, 0, 0}, kNexus);
    SlotBuildingView::Create(SlotBuildingView::kSlotsTab, nullptr);
    Settle();
    Shot("slot-panel");
    const Ref<Node> page = At("Panel/Pages/BuildingSlotPanel(Clone)");
    const auto panel = page->GetComponent<BuildingSlotPanel>();
    // Module 7 is the only one fitted, so the first type counts 1 and the five others 0. The
    // titles below set these counts against the slots: 1 of 1 for the first type, 0 of 0 for the
    // fourth.
    EXPECT_THAT(panel->HaveSlotNumList(), ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(TextAt(page, "Stage/Titles/Title1"),
              LM::GetText("com@ModelTypeNameWithParam_1", LM::GetText("com@Slash", 1, 1)));
    EXPECT_EQ(TextAt(page, "Stage/Titles/Title4"),
              LM::GetText("com@ModelTypeNameWithParam_4", LM::GetText("com@Slash", 0, 0)));
    EXPECT_FALSE(page->Find("Buildings/Building2")->ActiveSelf()) << "only one nexus stands";
    const Ref<Node> slots = page->Find("Stage/Slots");
    ASSERT_EQ(slots->ChildCount(), 3);
    EXPECT_TRUE(slots->Child(0)->Find("Nomal")->ActiveSelf());
    EXPECT_TRUE(slots->Child(1)->Find("Empty")->ActiveSelf());
    // Opening the panel also points the shared session at the core of the building on show.
    EXPECT_EQ(SlotBuildingSession::GetInstance()->CurrentDBBuildCore->build_core_id, 101);

    // Touching the second slot offers the free modules of its type; fitting one sends the whole slot list.
    Module(31, 8);
    // Module 8 was added after the panel was drawn, so the chooser has to read the module list at
    // the time of the touch.
    slots->Child(1)->GetComponent<SlotPanel>()->OnPointerClick({});
    Settle();
    Shot("module-chooser");
    const Ref<Node> chooser = At("ChangeSlotBuldingModAlert(Clone)");
    EXPECT_EQ(TextAt(chooser, "Panel/Panel/Text_Title"), LM::GetText("com@ModelTypeName_2"));
    // Takes away what was sent while the views opened, so that the command read below is the
    // button's.
    TakeSent();
    chooser->GetComponent<ChangeSlotBuldingModAlert>()->OnclickBtn();
    // One entry for each of the three slots: instance 8 stands at the index of the touched slot,
    // and the other entries are 0.
    EXPECT_THAT(LastSent<CmdReqEquipmentModel>()->build_model_ids, ElementsAre(0, 8, 0));
}

TEST_F(SlotViews, TheSlotPanelDrawsNoMoreEntriesThanTheBuildingHasSlots) {
    Nexus();
    // Five entries against three slots: the panel must not take its number of slots from the
    // length of the record's list.
    Core(101, {0, 0, 0, 0, 0}, kNexus);
    SlotBuildingView::Create(SlotBuildingView::kSlotsTab, nullptr);
    Settle();
    EXPECT_EQ(At("Panel/Pages/BuildingSlotPanel(Clone)/Stage/Slots")->ChildCount(), 3);
}

TEST_F(SlotViews, ABuildingWithoutACoreKeepsNoSlotTitlesOfTheOneBefore) {
    Nexus();
    Core(101, {0, 0, 0}, kNexus);
    SlotBuildingView::Create(SlotBuildingView::kSlotsTab, nullptr);
    Settle();
    const Ref<Node> page = At("Panel/Pages/BuildingSlotPanel(Clone)");
    // Without this check the empty titles at the end would prove nothing, as they might never have
    // been filled.
    ASSERT_NE(TextAt(page, "Stage/Titles/Title1"), "");
    // The core is gone, and the panel is drawn again for a building without one.
    Home().db_new_build_core->build_cores.Clear();
    // The same panel is drawn again rather than a new one opened, since only a panel that has
    // drawn a core can have old titles left over.
    page->GetComponent<BuildingSlotPanel>()->OnChange();
    Settle();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(TextAt(page, fmt::format("Stage/Titles/Title{}", n)), "") << n;
}

TEST_F(SlotViews, AModuleChooserReportsSuccessOnlyForTheModuleItAskedFor) {
    Nexus();
    Module(11, 7, 1);
    Core(101, {7, 0, 0}, kNexus);
    SlotBuildingView::Create(SlotBuildingView::kSlotsTab, nullptr);
    Settle();
    // A second free module gives the chooser something other than the fitted one to pick.
    Module(11, 8);
    const Ref<Node> slots = At("Panel/Pages/BuildingSlotPanel(Clone)/Stage/Slots");
    slots->Child(0)->GetComponent<SlotPanel>()->OnPointerClick({});
    Settle();
    // A notice while the chooser shows the module already fitted: this chooser sent nothing, and stays.
    SlotBuildingService::GetInstance()->DispatchEvent(SlotBuildingService::OnNoticeModuleChange);
    Settle();
    ASSERT_TRUE(Scene::Find("ChangeSlotBuldingModAlert(Clone)"));
    const auto chooser = At("ChangeSlotBuldingModAlert(Clone)")->GetComponent<ChangeSlotBuldingModAlert>();
    // Stands for a touch on module 8 in the list; Last() finds it because it was added last.
    chooser->OnRenderClickToSetData(New<AdvancedModuleVO>(Home().db_user_core_models->user_core_models.Last()), 1);
    chooser->OnclickBtn();
    ASSERT_TRUE(LastSent<CmdReqEquipmentModel>());
    // The record changes before the event goes out, as the chooser can only tell from the module's
    // status that its own request went through.
    Home().db_user_core_models->user_core_models.FindBy(&DBCoreModel::inst_id, 8)->model_status = 1;
    SlotBuildingService::GetInstance()->DispatchEvent(SlotBuildingService::OnNoticeModuleChange);
    Settle();
    EXPECT_FALSE(Scene::Find("ChangeSlotBuldingModAlert(Clone)")) << "its own module is in";
}

TEST_F(SlotViews, AModuleChooserWithNothingToOfferSaysSo) {
    const auto chooser = ChangeSlotBuldingModAlert::create();
    // The chooser gets an empty list of modules. The 4 is the slot's module type, which comes back
    // in the key of the title.
    chooser->initView({}, New<SlotBuildingSlotVO>(0, 0, 4, 1));
    Settle();
    const Ref<Node> root = chooser->GetNode();
    EXPECT_EQ(TextAt(root, "Panel/Panel/Text_Title"), LM::GetText("com@ModelTypeName_4"));
    EXPECT_TRUE(root->Find("Panel/Panel/NoModule")->ActiveSelf());
    EXPECT_FALSE(root->Find("Panel/Panel/Panel_Button/Btn")->ActiveSelf());
}

TEST_F(SlotViews, ACoreChangedTooLatelyWaitsOutItsCoolDown) {
    Nexus();
    const Ptr<DBBuildCore> core = Core(101, {0, 0, 0});
    // The time lies 90 seconds ahead of the server's clock, so the cool-down cannot run out while
    // the test does.
    Home().db_new_build_core->last_change_core_time = Login()->ServerTimeUInt32() + 90;
    // The alert is opened without the slot panel, so the test sets the session's building itself;
    // Last() is the one Nexus() just added.
    SlotBuildingSession::GetInstance()->CurrentBuildingBaseInfo = Home().building_info->building_list.Last();
    const auto chooser = ChangeCoreSlotAlert::create();
    chooser->initView({New<AdvancedBuildingCoreVO>(core)}, nullptr, nullptr);
    Settle();
    Shot("core-chooser");
    TakeSent();
    chooser->OnclickBtn();
    Settle();
    // The button must lead to an alert and not to a request.
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqActiveCore)));
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

TEST_F(SlotViews, TheUpgradeShowsWhatIsShortInRedAndPricesTheWholeMaterial) {
    const Ptr<DBCoreModel> record = Module(11, 7);
    Home().db_model_material->model_materials = {Share(ModelMaterial{.id = 1, .count = 3}),
                                                 Share(ModelMaterial{.id = 5, .count = 9})};
    const auto view = ModuleUpgradeView::Creat();
    view->InitView(New<AdvancedModuleVO>(record));
    Settle();
    Shot("module-upgrade");
    const ModuleVO& row = *SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(11);
    // These two checks hold the table to what the test rests on: the first cost is material 1, and
    // more of it is needed than the three held.
    ASSERT_EQ(row.UpdateCostID.First(), 1);
    ASSERT_GT(row.UpdateCostCount.First(), 3);
    const Ref<Node> costs =
        view->GetNode()->Find("Panel/Panel/panel/infopanel/content/detailpanel/expendpanel/content");
    EXPECT_EQ(costs->Child(0)->GetComponent<TText>()->GetColor(), FontColorExtensionMethods::GetColor(FontColor::RED));
    EXPECT_FALSE(view->isCanUpdate());
    EXPECT_FALSE(view->GetNode()
                     ->Find("Panel/Panel/panel/infopanel/content/buttonpanel/updatebtn")
                     ->GetComponent<Button>()
                     ->Interactable());
    // This changes the amount held as well as reading the price. The price with too little is
    // therefore stored first: within a single subtraction C++ does not fix which side is worked
    // out first.
    const auto withoutMaterial = [&] {
        Home().db_model_material->model_materials[0]->count = 100;
        return view->GetCash();
    };
    const int64_t short_ = view->GetCash();
    // With a cost of five, the difference is 5 * 2 = 10. Pricing only the missing two would give 2
    // * 2 = 4.
    EXPECT_EQ(short_ - withoutMaterial(), row.UpdateCostCount.First() * 2) << "five at two each, not the two missing";

    // With the connection down nothing goes out: no spinner turns for good, and the window stays.
    Disconnect();
    view->OnInstantlyBtnClick();
    Settle();
    EXPECT_TRUE(view->GetNode()->GetComponentsInChildren<ButtonLoading>(Search::All).Empty());
    EXPECT_TRUE(view);

    // A named object lives until the end of the test; a temporary would be gone before the second
    // view is made.
    const FakeServer back;
    const auto top = ModuleUpgradeView::Creat();
    // Row 15 is a module at its top level, so the view shows the panel for that in place of the
    // upgrade button.
    top->InitView(New<AdvancedModuleVO>(Module(15, 9)));
    Settle();
    EXPECT_TRUE(top->GetNode()->Find("Panel/Panel/panel/infopanel/content/detailpanel/maxlevelpanel")->ActiveSelf());
    EXPECT_FALSE(top->GetNode()->Find("Panel/Panel/panel/infopanel/content/buttonpanel/updatebtn")->ActiveSelf());
}

TEST_F(SlotViews, AnUpgradeAsksForTheMaterialsItShowsAndPricesMissingOnesWhole) {
    const Ptr<DBCoreModel> record = Module(11, 7);
    // A reference, so the edits below change the shared table itself. The guard after it copies
    // the row before the edits, and a shared_ptr runs its deleter even when it holds null.
    ModuleVO& row = *SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(11);
    // The table's row is put back however the test ends.
    const std::shared_ptr<void> restore(nullptr, [&, before = row](void*) { row = before; });
    // Entries of no material or of no amount are no cost: the view lists none of them.
    row.UpdateCostID = {1, 0, 5};
    // Read in pairs with the ids above: two of material 1 is a cost, four of material 0 names no
    // material, and none of material 5 has no amount.
    row.UpdateCostCount = {2, 4, 0};
    // Ample resources leave the materials as the only thing that can stop the upgrade.
    for (const ResourceEnum kind :
         {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal, ResourceEnum::Alloy})
        Login()->UpdateResource(kind, 100'000'000);
    Home().db_model_material->model_materials = {Share(ModelMaterial{.id = 1, .count = 3})};
    const auto view = ModuleUpgradeView::Creat();
    view->InitView(New<AdvancedModuleVO>(record));
    Settle();
    EXPECT_TRUE(view->isCanUpdate()) << "only the two of material 1 are asked for, and three are held";
    EXPECT_TRUE(view->GetNode()
                    ->Find("Panel/Panel/panel/infopanel/content/buttonpanel/updatebtn")
                    ->GetComponent<Button>()
                    ->Interactable());

    // No record of materials is holding none: each is paid for whole, as with an empty record.
    Home().db_model_material->model_materials.Clear();
    // Priced while the record is there but empty, to compare with the price once the pointer
    // itself is null.
    const int64_t none = view->GetCash();
    Home().db_model_material = nullptr;
    EXPECT_EQ(view->GetCash(), none);
    EXPECT_FALSE(view->isCanUpdate());
}

TEST_F(SlotViews, ACoreSkillCountsDownThenOffersItsUse) {
    const Ptr<DBBuildCore> core = Core(101, {1, 2, 3}, kNexus);
    // The end is five seconds ahead: 0.1 seconds in, the label still reads 00:00:05, and after 5.6
    // seconds in all the button has replaced it.
    core->cool_down_time = Login()->ServerTimeUInt32() + 5;
    const auto row = Open("Skill", "<kit.View><Include template=\"ui/slotbuilding/CoreSkillRender\"/></kit.View>")
                         ->GetComponentInChildren<CoreSkillRender>();
    row->SetData(New<AdvancedBuildingCoreVO>(core));
    Pass(0.1);
    const Ref<Node> node = row->GetNode();
    EXPECT_TRUE(node->Find("CD")->ActiveSelf());
    EXPECT_FALSE(node->Find("UseBtn")->ActiveSelf());
    EXPECT_EQ(TextAt(node, "CD/Text"), LM::GetText("com@CoreSkillCd", "00:00:05"));
    Pass(5.5);
    EXPECT_TRUE(node->Find("UseBtn")->ActiveSelf());
    EXPECT_FALSE(node->Find("CD")->ActiveSelf());
    TakeSent();
    row->OnUseBtnClick();
    Settle();
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqAddCoreBuff))) << "the item is missing";
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
}

} // namespace
} // namespace zen
