/*
 * Opens the station's screens on a made-up home and checks what they show and which requests a tap
 * sends. The fixture logs in and places four buildings; the tests add what they need, let a view
 * settle and read nodes by path. Answers from the server are fed in by hand, so a view's reaction
 * can be followed step by step. BuildingSelectSession holds the selection that the main view, its
 * rings and its panel share.
 */
#include "core/LM.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "login/LoginService.h"
#include "rules/model/ProgressService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/BuildingService.h"
#include "station/model/PrisonService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/views/ResearchInfoView.h"
#include "station/research/views/ResearchRender.h"
#include "station/research/views/ResearchView.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingAwardPanel.h"
#include "station/views/BuildingDetailView.h"
#include "station/views/BuildingIncrementPanel.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "station/views/DefenseBuildingView.h"
#include "station/views/PrisonView.h"
#include "station/views/ResourceInfoView.h"
#include "support/game/FakeServer.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using testing::ElementsAre;

// The home has a level-2 core at 11 and other buildings at 12, 13 and 15, while 14 stays free for
// construction. Several expectations rest on this layout, such as the open second ring.
class StationViews : public ViewTest {
protected:
    StationViews() {
        LogIn();
        Home().base_info->level = 2;
        Put(11, 102);
        Put(12, 203);
        Put(13, 303);
        Put(15, 601);
        Login()->UpdateResource(ResourceEnum::Energy, 50'000);
        Login()->UpdateResource(ResourceEnum::Mineral, 50'000);
    }

    static CUserData& Home() { return *Login()->Home(); }
    // Derives the record from its arguments: Put(13, 303) gives instance 1013 and level 303 % 100
    // = 3. The shared record is returned so that a test can go on using it or send it in an
    // answer.
    static Ptr<BuildingBaseInfo> Put(int pos, int row, int status = 0) {
        const auto record =
            Share(BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = row, .level = row % 100, .status = status});
        Home().building_info->building_list.Add(record);
        return record;
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
};

// Each listener notes the event, its target and the position held at that moment. Choosing 23
// announces station 2 and then building 23 while the position still reads 12. Choosing station 3
// clears the position before it announces building 0, hence the final 0 0.
TEST_F(StationViews, TheSessionAnnouncesATargetBeforeItTakesIt) {
    const auto session = BuildingSelectSession::GetInstance();
    List<std::string> heard;
    for (const Event<int>& event :
         {BuildingSelectSession::ON_CHOOSE_STATION, BuildingSelectSession::ON_CHOOSE_BUILDING}) {
        session->AddEventListener(event, [&, name = event.Name().Name()](int target) {
            heard.Add(fmt::format("{} {} {}", name, target, session->SelectBuildingPosition));
        });
    }
    session->SelectBuildingPosition = 12;
    session->ChooseBuilding(23);
    session->ChooseStation(3);
    EXPECT_THAT(heard, ElementsAre("ON_CHOOSE_STATION 2 12", "ON_CHOOSE_BUILDING 23 12", "ON_CHOOSE_STATION 3 12",
                                   "ON_CHOOSE_BUILDING 0 0"));
    // Still the station of position 23: announcing station 3 has not made it the selected one.
    EXPECT_EQ(session->SelectStationLevel, 2);
    session->Reset();
    EXPECT_EQ(session->SelectStationLevel + session->SelectBuildingPosition, 0);
    // Numbers off either end are held to the nearest station row, 101 or 106.
    EXPECT_EQ(BuildingSelectSession::GetStationID(0), 101);
    EXPECT_EQ(BuildingSelectSession::GetStationID(9), 106);
}

TEST_F(StationViews, TheConstructionListPutsReadyClassesFirstAndLeavesOutFullOnes) {
    const auto types = [](int position, int lead) {
        List<int> order;
        for (const auto& choice : BuildingUpgradeView::ConstructionList(position, lead)) order.Add(choice.row->Type);
        return order;
    };
    const List<int> plain = types(14, -1);
    ASSERT_FALSE(plain.Empty());
    EXPECT_FALSE(plain.Contains(6)) << "one research centre is all a level-2 core allows";
    const auto list = BuildingUpgradeView::ConstructionList(14);
    // From the first blocked entry on, none may be ready. A negative index means that no entry is
    // blocked, and the order then needs no check.
    const int firstBlocked = list.FindIndex([](const auto& choice) { return !choice.isReady; });
    if (firstBlocked >= 0) {
        for (int index = firstBlocked; index < list.Count(); ++index) EXPECT_FALSE(list[index].isReady);
    }
    EXPECT_EQ(types(14, plain.Last())[0], plain.Last());
}

// Follows one order through both answers: the request carries the row on show, a refusal keeps the
// view, and a building list with the slot under construction closes it.
TEST_F(StationViews, BuildingOnAnEmptySlotSendsTheChosenRowAndWaitsForTheServer) {
    BuildingUpgradeView::Create()->InitView(14, nullptr);
    Settle();
    Shot("upgrade-construction");
    const auto view = BuildingUpgradeView::GetInstance();
    ASSERT_TRUE(view->BuildingVO());
    const int row = view->BuildingVO()->ID;
    Tap("BuildButton");
    EXPECT_EQ(LastSent<CmdReqBuild>()->build_type, row);
    EXPECT_EQ(LastSent<CmdReqBuild>()->pos, 14);
    EXPECT_EQ(LastSent<CmdReqBuild>()->quick, 0);
    Refuse(CmdID::RspBuild, 5);
    Settle();
    EXPECT_TRUE(BuildingUpgradeView::HasInstance()) << "a refusal leaves the view open";

    Receive(CmdRspGetBuildingList{.building_list = {Put(14, row, BuildingStatus::kUnderConstruction)}});
    Settle();
    EXPECT_FALSE(BuildingUpgradeView::HasInstance());
}

TEST_F(StationViews, AnUpgradeThatLacksABuildingOffersTheWayThere) {
    const auto core = BuildingService::GetInstance()->GetBuildingVOByPos(11);
    BuildingUpgradeView::Create()->InitView(core, nullptr);
    Settle();
    Shot("upgrade-blocked");
    EXPECT_TRUE(Shown("GotoButton"));
    EXPECT_FALSE(Shown("BuildButton"));
    EXPECT_THAT(TextAt("AlertText/Text"), testing::StartsWith("Needs "));
    const std::string alert = TextAt("AlertText/Text");
    // Missing buildings are joined by commas, so three of them give two commas. The lower bound of
    // 0 covers an empty list, which would otherwise ask for -1.
    EXPECT_EQ(std::ranges::count(alert, ','), std::max<long>(0, core->NextBuildingVO()->FillPreBuilding().Count() - 1));
}

// Both stocks are empty, yet the alert names only energy, the first one short. GetButton replaces
// BuildButton, while the instant way stays open.
TEST_F(StationViews, ShortResourcesTurnRedAndNameTheFirstOne) {
    Login()->UpdateResource(ResourceEnum::Energy, 0);
    Login()->UpdateResource(ResourceEnum::Mineral, 0);
    BuildingUpgradeView::Create()->InitView(BuildingService::GetInstance()->GetBuildingVOByPos(12), nullptr);
    Settle();
    Shot("upgrade-short");
    EXPECT_EQ(TextAt("AlertText/Text"), "Not enough energy.");
    EXPECT_TRUE(Shown("GetButton"));
    EXPECT_FALSE(Shown("BuildButton"));
    EXPECT_TRUE(Shown("InstantlyButton"));
}

// Cells are read by index: 0 holds the figure's name, 2 the gain as text, 3 and 4 the numbers
// compared below.
TEST_F(StationViews, IncrementRowsShowTheLevelBelowAndTheGain) {
    const auto rows = [](int id) {
        return BuildingIncrementPanel::MakeRows(*BuildingConfProxy::GetInstance()->GetDataVOByID(id));
    };
    EXPECT_TRUE(rows(501).Empty()) << "a design centre has no figures";
    const auto trade = rows(303);
    ASSERT_FALSE(trade.Empty());
    EXPECT_EQ(trade[0][0].As<std::string>(), "Mineral output / h");
    // Cell 3 has to lie between 0 and 1, and cell 4 may reach it but not pass it.
    for (const auto& row : trade) {
        EXPECT_GE(row[3].As<float>(), 0);
        EXPECT_LE(row[3].As<float>(), 1);
        EXPECT_LE(row[4].As<float>(), row[3].As<float>());
    }
    const auto first = rows(301);
    EXPECT_TRUE(first[0][2].As<std::string>().starts_with("+ "));
}

TEST_F(StationViews, AJobShowsOneOfFreeHelpAndSpeedUp) {
    // The job starts now, so its full length is still to run. Both calls use instance 7 and param
    // 13, the position of the building on show, so the ten-second job takes over from the
    // hour-long one.
    const auto job = [&](uint32_t seconds) {
        const auto info = Share(ProgressInfo{.progress_inst = 7,
                                             .begin = Login()->ServerTimeUInt32(),
                                             .totaltime = seconds,
                                             .type = ProgressType::BuildProgress,
                                             .param = "13"});
        ProgressService::GetInstance()->UpdateProgressInfo(info);
        return info;
    };
    // More than a second passes first, to let the view refresh its buttons. The names of visible
    // buttons are joined, so two at once would give a text such as FreeButtonSpeedButton and fail.
    const auto shown = [&] {
        Pass(1.1);
        std::string buttons;
        for (const char* name : {"HelpButton", "FreeButton", "SpeedButton"}) buttons += Shown(name) ? name : "";
        return buttons;
    };
    job(3600);
    const auto building = BuildingService::GetInstance()->GetBuildingVOByPos(13);
    BuildingDetailView::Create(building);
    Settle();
    EXPECT_EQ(shown(), "SpeedButton") << "without an alliance there is nobody to ask";
    // The building's kind is pictured under its name.
    const auto picture =
        At("BuildingDetailView(Clone)/Panel/Info/Picture/Frame/Icon")->GetComponent<Image>()->GetPicture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(building->BuildingVO()->Icon().ends_with("/" + picture->Name())) << picture->Name();
    EXPECT_FALSE(Shown("DestructButton"));
    auto& alliance = Login()->LoginInfo()->union_data.Ensure();
    // The same id goes into the home and the login data, which makes the player a member on both
    // sides.
    alliance.union_id = Home().union_user_info.Ensure().union_id = 10001;
    EXPECT_EQ(shown(), "HelpButton");
    job(10);
    EXPECT_EQ(shown(), "FreeButton");
    Shot("detail-job");
}

// The icons are those of classes whose allowance grows at the given core level. ElementsAre also
// fixes their order, and a row of another class, such as 303, yields nothing.
TEST_F(StationViews, ACoreLevelShowsTheClassesThatItAllowsMoreOf) {
    const auto icons = [](int row) {
        return BuildingAwardPanel::UnlockedIcons(*BuildingConfProxy::GetInstance()->GetDataVOByID(row));
    };
    EXPECT_THAT(icons(103), ElementsAre("icon/building/901", "icon/building/1001")) << "the module before the prison";
    EXPECT_THAT(icons(102), ElementsAre("icon/building/501", "icon/building/801", "icon/building/1101"));
    EXPECT_THAT(icons(303), testing::IsEmpty());
}

// Design 7 lies in three places: 5 ships at home, 3 in a fleet and 2 in a source army. They merge
// into one entry of 5 + 3 + 2 = 10 ships with 50 + 30 + 20 = 100 hit points, and design 9 makes
// the second entry.
TEST_F(StationViews, TheShipyardCountsADesignOnceWhereverItsShipsAre) {
    const auto stack = [](int design, int count) {
        return Share(ArmyDesc{.soldier_type = design, .soldier_num = count, .total_hp = uint64_t(count) * 10});
    };
    auto& army = Home().army_info.Ensure();
    army.army = {stack(7, 5), stack(9, 1)};
    army.out_army_list = {Share(ArmyInfo{.army_desc = {stack(7, 3)}})};
    army.out_source_army_list = {Share(OutArmySourceInfo{.army_info = Share(ArmyInfo{.army_desc = {stack(7, 2)}})})};
    const auto ships = BuildingDetailView::MergedShips();
    ASSERT_EQ(ships.Count(), 2);
    EXPECT_EQ(ships[0]->soldier_type, 7);
    EXPECT_EQ(ships[0]->soldier_num, 10);
    EXPECT_EQ(ships[0]->total_hp, 100u);
    // The sum has to be built in a copy; adding to the first stack found would raise the home's
    // own 5 to 10.
    EXPECT_EQ(army.army[0]->soldier_num, 5) << "the player's own stacks stay as they are";
}

// With the core at level 2, ring 2 is open, ring 3 is the next to gain and ring 4 lies beyond
// that. A tap on ring 3 therefore leads to row 103, the core's next level, and selects the core's
// position 11.
TEST_F(StationViews, RingButtonsShowWhichRingsAreOpenAndTheNextOneUpgradesTheCore) {
    BuildingMainView::Create();
    Settle();
    EXPECT_TRUE(Shown("Ring2/Selectable"));
    EXPECT_TRUE(Shown("Ring3/Locked"));
    EXPECT_TRUE(Shown("Ring4/Unexplored"));
    Tap("Ring3");
    Settle();
    ASSERT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->BuildingVO()->ID, 103);
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, 11);
}

TEST_F(StationViews, ARowOfTheBuildingTheCameraIsOnShowsItsPanel) {
    BuildingMainView::Create();
    Settle();
    Tap("Ring1");
    Settle();
    // As after a tap on the core in the scene: the camera has arrived, and no panel is up.
    BuildingSelectSession::GetInstance()->SelectBuildingPosition = StationPosition::kCore;
    // The position already equals the row's target, so the tap brings no change of position to
    // react to; the panel has to open all the same.
    Tap("BuildingRender(Clone)/BuildingButton");
    Settle();
    EXPECT_TRUE(BuildingMainView::GetInstance()->InfoPanel()->GetNode()->IsActive());
}

// The covered node is handed to the detail view and has to outlive the change from that view to
// the construction view that follows demolition.
TEST_F(StationViews, DetailsThenDemolishReplaceTheViewWithAConstruction) {
    const Ref<Node> cover = Open("Cover", R"(<kit.Screen titleText="Cover"><BaseCanvas/></kit.Screen>)");
    BuildingDetailView::Create(BuildingService::GetInstance()->GetBuildingVOByPos(13))->SetPreView(cover, true);
    Settle();
    Shot("detail");
    Tap("DestructButton");
    Settle();
    Tap("Button_Yes");
    EXPECT_EQ(LastSent<CmdReqBuildCancel>()->inst_id, 1013);
    // The record names the slot but no building type, which leaves the position empty and ready
    // for a new building.
    Receive(CmdRspBuildCancel{.building_info = Share(BuildingBaseInfo{.inst = 1013, .pos = 13})});
    Settle();
    EXPECT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->Position(), 13);
    BuildingUpgradeView::GetInstance()->DestroyCanvas();
    Settle();
    EXPECT_TRUE(cover) << "the covered view comes back";
}

TEST_F(StationViews, TheMainViewFollowsTheFocus) {
    BuildingMainView::Create();
    Settle();
    // ChooseBuilding only announces the target, so the position is set by hand afterwards, as the
    // end of the camera's move would do.
    BuildingSelectSession::GetInstance()->ChooseBuilding(12);
    BuildingSelectSession::GetInstance()->SelectBuildingPosition = 12; // the camera has arrived
    Settle();
    Shot("main");
    const auto view = BuildingMainView::GetInstance();
    EXPECT_EQ(TextAt("BuildingPanel/Header/Text"), "Station Core") << "the ring's name, not the core's";
    EXPECT_EQ(view->InfoPanel()->BuildingBaseInfo()->pos, 12);
    EXPECT_TRUE(view->InfoPanel()->GetNode()->IsActive());
    BuildingSelectSession::GetInstance()->ChooseStation(2);
    Settle();
    EXPECT_EQ(TextAt("BuildingPanel/Header/Text"), "Habitat Ring");
    EXPECT_FALSE(view->InfoPanel()->GetNode()->ActiveSelf());
    view->DestroyCanvas();
    Settle();
    // Closing the main view resets the shared session, so no station stays selected.
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectStationLevel, 0);
}

TEST_F(StationViews, ThePrisonCountsCaptivesAndReleasesTheOneOnTheRow) {
    Home().prision->hero_list_ = {Share(DBPrisonInfo{.inst_id = 7, .hero_level = 3, .uin = 55}),
                                  Share(DBPrisonInfo{.inst_id = 8, .hero_level = 5, .uin = 56})};
    PrisonView::create()->initView(nullptr);
    Settle();
    Shot("prison");
    EXPECT_EQ(TextAt("numText"), "2 / 0");
    // With flag 0 the captives in the message take the place of the old list: it carries number 8
    // alone, and 8 is the one that the row then releases.
    Receive(CmdRspPrisonChange{.prision_info_change = {Home().prision->hero_list_[1]}, .flag = 0});
    Settle();
    EXPECT_EQ(TextAt("numText"), "1 / 0");
    const auto row = At("PrisonRender(Clone)")->GetComponent<PrisonRender>();
    // Uin 55 belongs to captive 7, but the row now shows captive 8 with uin 56, so the name that
    // arrives for 55 has to be ignored.
    row->OnOwnerName(55, Share(DBPrisonInfo{.inst_id = 7, .uin = 55}), "Late");
    EXPECT_EQ(TextAt("PrisonRender(Clone)/Panel_1_1/nameText/Text_2"), "") << "a late summary of another is dropped";
    Tap("PrisonRender(Clone)/Panel_1_2/Button");
    EXPECT_EQ(LastSent<CmdReqReleaseHero>()->inst_id, 8);
}

TEST_F(StationViews, DefenceFiguresComeFromTheLevelWithoutFittings) {
    const auto battery = Put(21, 701);
    Home().db_defence->defence_info.Add(Share(DefenceInfo{.inst_id = battery->inst, .build_id = 701}));
    DefenseBuildingView::create()->initView(BuildingService::GetInstance()->GetBuildingVOByPos(21), nullptr);
    Settle();
    Shot("defence");
    const auto figures = DefenseBuildingView::FourAttributes(DefenceInfo{}, 701);
    EXPECT_GT(figures[0], 0);
    EXPECT_EQ(figures[3], 0);
    EXPECT_EQ(TextAt("Panel_1/Text_2"), LM::GetFormat(figures[0]));
    // Frame numbers start at 0, so size 3 takes frame 2 and size 5 takes frame 4. Sizes 0 and 6
    // are out of range and fall back to frame 0.
    for (const auto& [size, frame] : std::initializer_list<std::pair<int, int>>{{3, 2}, {0, 0}, {6, 0}, {5, 4}}) {
        DefenseBuildingRenderVO part(DefenseBuildingRenderVO::kPowerPart, Share(DefenceSlots{.id = 1, .pos = 1}));
        part.size = size;
        EXPECT_EQ(DefenseBuildingRender::FrameIndex(part), frame) << size;
    }
    // A pulse laser of 30 damage that fires once a second, a shield generator and an armour plate; an empty weapon
    // slot and an unknown part add nothing.
    DefenceInfo fitted;
    fitted.w_slot_list = {Share(DefenceSlots{.id = 11, .pos = 1}), Share(DefenceSlots{.id = 0, .pos = 2})};
    fitted.p_slot_list = {Share(DefenceSlots{.id = 21, .pos = 1}), Share(DefenceSlots{.id = 31, .pos = 2}),
                          Share(DefenceSlots{.id = 999, .pos = 3})};
    const auto withFittings = DefenseBuildingView::FourAttributes(fitted, 701);
    const auto plate = ShipDesignProxy::GetInstance()->getDesignPowerPartVOByid(31);
    const auto generator = ShipDesignProxy::GetInstance()->getDesignPowerPartVOByid(21);
    // The order of the figures is hit points, damage per second, ac and shield. Hit points and ac
    // start from the building's own values; shield comes from the fittings alone, and the 30 is
    // the laser's 30 damage at one shot a second.
    EXPECT_EQ(withFittings[1], 30);
    EXPECT_EQ(withFittings[0], figures[0] + plate->hp() + generator->hp());
    EXPECT_EQ(withFittings[2], figures[2] + plate->ac() + generator->ac());
    EXPECT_EQ(withFittings[3], generator->shield() + plate->shield());
    // Keeps the check above from passing as 0 = 0.
    EXPECT_GT(withFittings[3], 0);
    const DefenseBuildingRenderVO laser(DefenseBuildingRenderVO::kWeapon, fitted.w_slot_list[0]);
    EXPECT_EQ(laser.size, 1);
    EXPECT_FALSE(laser.iconStr.empty());
    // A fitted tile is named after its fitting.
    EXPECT_FALSE(laser.name.empty());
    EXPECT_EQ(laser.name, ShipDesignProxy::GetInstance()->getDesignWeaponVOByid(11)->name);
    EXPECT_EQ(DefenseBuildingRenderVO(DefenseBuildingRenderVO::kWeapon, fitted.w_slot_list[1]).size, 0);
}

TEST_F(StationViews, ANodeOpensItsDetailsWhichStartATimedResearch) {
    ResearchView::Create(0);
    Settle();
    Shot("research");
    const auto node = At("Type1/ResearchRender(Clone)")->GetComponent<ResearchRender>();
    ASSERT_TRUE(node->ResearchVO());
    EXPECT_EQ(node->ResearchVO()->ID, 10101);
    Tap("Type1/ResearchRender(Clone)");
    Settle();
    Shot("research-info");
    ASSERT_TRUE(Shown("ResearchButton"));
    // With the connection down nothing goes out, and both buttons stay for another try.
    Disconnect();
    Tap("ResearchButton");
    EXPECT_FALSE(LastSent<CmdReqReseach>());
    EXPECT_TRUE(At("InstantlyButton")->GetComponent<Button>()->Interactable());
    // A new server brings the connection back, and has to live until the request has been read
    // from it.
    const FakeServer back;
    Tap("ResearchButton");
    const auto sent = back.Last<CmdReqReseach>();
    EXPECT_EQ(sent->id, 10101);
    // The request carries the time with bonuses applied, and its cash of 0 marks it as timed and
    // not bought.
    EXPECT_EQ(sent->use_time, ResearchConfProxy::GetInstance()->GetDataVOByID(10101)->GainCostTime());
    EXPECT_EQ(sent->cash, 0);
    EXPECT_FALSE(At("InstantlyButton")->GetComponent<Button>()->Interactable());
}

TEST_F(StationViews, AResearchWithoutAnEffectShowsNoneInItsEffectLine) {
    // This is the table's own object, so a change made here would reach other users of the row.
    // The guard owns no pointer: setting it up takes the effect out, and its deleter, which runs
    // for a null pointer too, puts it back.
    const Ptr<ResearchVO> row = ResearchConfProxy::GetInstance()->GetDataVOByID(10101);
    // The table's row is put back however the test ends.
    const std::shared_ptr<void> restore(
        nullptr, [row, effect = std::exchange(row->FuncDescVO, nullptr)](void*) { row->FuncDescVO = effect; });
    // Without a description that could be shown by mistake, an empty effect line would prove
    // nothing.
    ASSERT_FALSE(row->Desc.empty());
    ResearchView::Create(0);
    Settle();
    Tap("Type1/ResearchRender(Clone)");
    Settle();
    ASSERT_TRUE(Shown("Effects/Right"));
    EXPECT_EQ(TextAt("Effects/Right/Func"), "") << "the description is no effect";
}

TEST_F(StationViews, ACompleteLineLightsItsConnectorsAndOffersNoMore) {
    Home().building_info->reseach_info.Ensure().id_list.Add(Share(ReaeachClassInfo{.class_type = 101, .id = 10105}));
    ResearchView::Create(1);
    Settle();
    Shot("research-complete");
    const Ref<Node> node = At("Type1/ResearchRender(Clone)");
    EXPECT_EQ(node->Find("Text_Level")->GetComponent<TText>()->Text(), "Completed");
    // A connector lights up when the line it starts from is researched: 101 is, 102 is not.
    EXPECT_FALSE(At("Line_101_102")->GetComponent<Widget>()->Grey());
    EXPECT_TRUE(At("Line_102_104")->GetComponent<Widget>()->Grey()) << "the next line has not been researched";
    Tap("Type1/ResearchRender(Clone)");
    Settle();
    EXPECT_FALSE(Shown("ResearchButton"));
    EXPECT_FALSE(Shown("InstantlyButton"));
    EXPECT_TRUE(Shown("Effects/Left"));
    EXPECT_FALSE(Shown("Effects/Right"));
}

TEST_F(StationViews, AMissingPrerequisiteNamesEveryRowThatIsMissing) {
    const auto rows = List<Ptr<BuildingVO>>{BuildingConfProxy::GetInstance()->GetDataVOByID(501),
                                            BuildingConfProxy::GetInstance()->GetDataVOByID(701)};
    EXPECT_EQ(ResearchRender::Names(rows), rows[0]->Name + "," + rows[1]->Name);
    const auto locked = ResearchConfProxy::GetInstance()->GetDataVOByID(10201);
    // The second argument says whether another research is running. It is false here, which leaves
    // the missing prerequisite as the reason; for 10101 it is true, and the busy message comes up.
    EXPECT_EQ(ResearchInfoView::Blocker(*locked, false), LM::GetText("com@NeedResearch", "Plasma Containment Lv.1"));
    const auto open = ResearchConfProxy::GetInstance()->GetDataVOByID(10101);
    EXPECT_EQ(ResearchInfoView::Blocker(*open, true), "Another research is running.");
}

TEST_F(StationViews, TheResourceWindowMarksAFullStoreAndThePanelIgnoresCash) {
    EXPECT_EQ(ResourceInfoView::CapacityPair("12", 1'234'567, false), LM::GetSlashText("12", "1.23M"));
    // The mark for a full store leaves the amount readable. Only its presence is checked, not its
    // exact form.
    EXPECT_NE(ResourceInfoView::CapacityPair("12", 10, true).find("12"), std::string::npos);
    EXPECT_NE(ResourceInfoView::CapacityPair("12", 10, true), ResourceInfoView::CapacityPair("12", 10, false));
    ResourceInfoView::Create();
    Settle();
    Shot("resources");
    EXPECT_THAT(TextAt("Energy/Consum"), testing::StartsWith("Upkeep "));

    const Ref<Node> panel = Open("Panel", R"(<kit.View><ResourcePanel m_Resource1Text="Energy"/>
                                               <kit.Text name="Energy"/></kit.View>)");
    EXPECT_EQ(TextAt("Panel(Clone)/Energy"), "50.0K");
    Login()->UpdateResource(ResourceEnum::Energy, 70'000);
    const auto resources = panel->GetComponent<ResourcePanel>();
    // The new amount alone has not redrawn the text. A cash change is skipped, so 50.0K stays,
    // whereas a power change refreshes the energy text as well and brings 70.0K.
    resources->OnResourceChange(ResourceEnum::Cash);
    EXPECT_EQ(TextAt("Panel(Clone)/Energy"), "50.0K");
    resources->OnResourceChange(ResourceEnum::Power);
    EXPECT_EQ(TextAt("Panel(Clone)/Energy"), "70.0K");
}

} // namespace
} // namespace zen
