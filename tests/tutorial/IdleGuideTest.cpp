/*
 * Covers the idle guide from the choice of hints, through the button that lights up and the view
 * that pages through them, to the map search and the pointer in a galaxy. The first fixture logs
 * in a level 3 player with a core, a ship plan and a laboratory. Its tests then edit that live
 * home data, and the manager judges the hints by it when asked. Table rows outlive a test, so a
 * test that changes one puts it back before it ends. The second fixture builds a galaxy scene with
 * real bodies, for the guide that looks for its target there.
 */
#include "tutorial/idle/IdleGuide.h"
#include "core/LMForConf.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/FadeGroup.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/GameHint.h"
#include "map/model/GalaxyService.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/views/ResearchView.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "support/game/ViewTest.h"
#include "tutorial/help/BuildingImageConfigProxy.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/idle/IdletutoView.h"
#include "tutorial/scene/TutoIndicator.h"

namespace zen {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Enough of each resource that cost should not rule out a suggestion, and still within a 32-bit
// int.
constexpr int kRich = 900'000'000;

struct IdleGuideTest : ViewTest {
    IdleGuideTest() {
        FirebaseManager::GetInstance()->Initialize();
        AnalyticsManager::GetInstance()->Initialize();
        AnalyticsRecorder::Shared().Clear();
        // Showing counts and the off switch live in the preferences, so they are emptied before a
        // test can read what an earlier one left.
        Preferences::DeleteAll();
        auto reply = NewPlayer();
        reply->home_user_data->base_info->level = 3;
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1011, .pos = 11, .type = 103, .level = 3}));
        LogIn(reply);
        const auto plan =
            ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(1)->shipDesignVO()->warShipPlanningInfo;
        // The plan gets instance 1, the same number that Stack gives its ships as soldier_type.
        plan->inst_id = plan->first_inst_id = 1;
        Home().plan_info->planing_info.Add(plan);
        BuildingImageConfigProxy::GetInstance()->Initialize();
        // A laboratory, for the research hint.
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1021, .pos = 21, .type = 601, .level = 1}));
        // The table is parsed only when no instance exists yet, so later tests get the same row
        // objects, with whatever was changed on them.
        if (!IdletutoConfigProxy::HasInstance()) IdletutoConfigProxy::GetInstance()->ParseConfig();
    }

    // Hands out the logged-in player's own data, not a copy, so an edit here is what the manager
    // sees on its next check.
    static CUserData& Home() { return *Login()->Home(); }
    static Ptr<IdletutoManager> Idle() { return IdletutoManager::GetInstance(); }
    static Ptr<IdletutoVO> Row(int id) { return IdletutoConfigProxy::GetInstance()->GetDataVOByID(id); }
    static void Rich() {
        DBBaseInfo& base = *Home().base_info;
        base.energy = base.mineral = base.crystal = base.alloy = kRich;
    }
    // Adds a job that starts now and runs 600 seconds, so it is still running when the checks
    // look. For a building job the param is the position as text, such as "11" for the core.
    static void Job(ProgressType type, std::string param) {
        Home().progress_info->progress_info.Add(Share(ProgressInfo{.progress_inst = 77,
                                                                   .begin = Login()->ServerTimeUInt32(),
                                                                   .totaltime = 600,
                                                                   .type = type,
                                                                   .param = std::move(param)}));
    }
    // The damaged ships of a stack are the total minus the sound ones: Stack(40, 20) has twenty.
    static Ptr<ArmyDesc> Stack(int ships, int sound) {
        return Share(ArmyDesc{.soldier_type = 1, .soldier_num = ships, .full_soldier = sound});
    }
    // In these tests status 6 is a fleet at home and free, and 1 is one that is away.
    static Ptr<ArmyInfo> Fleet(int status, int64_t hp, int64_t total) {
        auto fleet = Share(ArmyInfo{});
        fleet->show_info = Share(ArmyShowInfo{.status = status, .hp = hp, .total_hp = total});
        return fleet;
    }
    // Puts the home in system 5 and then delivers a map on which that system belongs to the given
    // holder, so the zone checks have both halves of their answer.
    void HomeZone(int holder) {
        Home().base_info->position->s = 5;
        Receive(CmdRspCloudMap{
            .flag = 1, .sys_list = {Share(MapSysInfo{.inst = 5, .union_id = holder})}, .k = NodeProxy::K()});
    }
    static Ref<IdletutoBtn> Button() { return IdletutoBtn::View(); }
};

TEST_F(IdleGuideTest, TheGuideIsOfferedFromTheSecondLevelWhileTheCoreGrowsAndUntilSwitchedOff) {
    struct Case {
        int level;
        bool coreUpgrading;
        int switchedOff;
        bool tips;
        bool effect;
    };
    // Level 1 gets nothing even while the core grows, level 2 needs the core's job, and level 3
    // needs neither. Only the value 1 switches the guide off, since 2 leaves the tips on, and the
    // effect does not depend on the switch at all.
    const Case cases[] = {
        {1, true, 0, false, false}, {2, false, 0, false, false}, {2, true, 0, true, true},
        {3, false, 0, true, true},  {3, false, 1, false, true},  {3, false, 2, true, true},
    };
    for (const Case& c : cases) {
        Home().base_info->level = c.level;
        // Without this the core's job from one case would carry over into the next and make level
        // 2 pass without its own.
        Home().progress_info->progress_info.Clear();
        if (c.coreUpgrading) Job(ProgressType::BuildProgress, "11");
        Preferences::SetInt("IdleTuto", c.switchedOff);
        EXPECT_EQ(Idle()->IsTips(), c.tips) << c.level << " " << c.switchedOff;
        EXPECT_EQ(Idle()->IsShowEffect(), c.effect) << c.level << " " << c.switchedOff;
    }
}

TEST_F(IdleGuideTest, ARowShowsWithinItsLevelsAndUntilItsCountIsUsedUp) {
    const auto counted = Row(3003);
    ASSERT_EQ(counted->TipsCount, 5);
    // The count is kept per player and per row, so another player on the same device starts from
    // zero.
    const std::string key = fmt::format("{}_IdleTuto_Count_3003", Login()->UID());
    EXPECT_TRUE(counted->IsTips());
    for (int shown = 0; shown < 5; ++shown) Idle()->FinishIdletuto(counted);
    EXPECT_EQ(Preferences::GetInt(key), 5);
    EXPECT_FALSE(counted->IsTips());

    // A TipsCount of 0 means no limit: adding showings writes no key, the count stays 0 and the
    // row goes on showing.
    const auto unlimited = Row(1001);
    ASSERT_EQ(unlimited->TipsCount, 0);
    unlimited->AddTipsNum(3);
    EXPECT_FALSE(Preferences::HasKey(fmt::format("{}_IdleTuto_Count_1001", Login()->UID())));
    EXPECT_EQ(unlimited->TipsNum(), 0);
    EXPECT_TRUE(unlimited->IsTips());

    const auto late = Row(4001);
    // The lower level limit is inclusive: one level below it the row is hidden, at the limit it
    // shows.
    Home().base_info->level = late->LvLimit[0] - 1;
    EXPECT_FALSE(late->IsTips());
    Home().base_info->level = late->LvLimit[0];
    EXPECT_TRUE(late->IsTips());
    late->SetLastTime(Login()->ServerTimeInt64());
    late->IntervalTime = {60};
    EXPECT_FALSE(late->IsTips()) << "shown a moment ago";
    // The interval is in seconds and its end counts as over: with 60 set, a showing exactly 60
    // seconds ago no longer holds the row back.
    late->SetLastTime(Login()->ServerTimeInt64() - 60);
    EXPECT_TRUE(late->IsTips());
    // The row is shared with the other tests, so its interval and last showing go back to zero.
    late->IntervalTime = {0};
    late->SetLastTime(0);
}

TEST_F(IdleGuideTest, TheChecksDrawTheirLinesWhereTheyShould) {
    DBArmyDesc& army = *Home().army_info;
    // Damage is added up over the stacks: 20 and 10 make 30, which is not enough. Taking one more
    // sound ship from the second stack makes 31, and the hint holds.
    army.army = {Stack(40, 20), Stack(12, 2)};
    EXPECT_FALSE(Idle()->IsMatherRepair()) << "thirty damaged";
    army.army[1]->full_soldier = 1;
    EXPECT_TRUE(Idle()->IsMatherRepair());
    army.army_hospital = Share(ArmyHospital{.hos_army = {Stack(31, 0)}});
    EXPECT_TRUE(Idle()->IsRecoveryShip());
    EXPECT_TRUE(Idle()->IsAchieve(Row(4004)));
    // The thirty-one ships in the hospital are still there; the running repair job alone turns the
    // hint off.
    Job(ProgressType::RepairProgrss, "");
    EXPECT_FALSE(Idle()->IsAchieve(Row(4004))) << "the dock is busy repairing";

    // A fleet needs repair below 70 per cent and at home. The first is exactly at the line and the
    // second is away, so only the third, at 69, is returned.
    army.out_army_list = {Fleet(6, 70, 100)};
    EXPECT_FALSE(Idle()->GetRepairArmyInfo()) << "exactly seventy per cent";
    army.out_army_list.Add(Fleet(1, 10, 100));
    EXPECT_FALSE(Idle()->GetRepairArmyInfo()) << "not at home";
    army.out_army_list.Add(Fleet(6, 69, 100));
    EXPECT_EQ(Idle()->GetRepairArmyInfo(), army.out_army_list[2]);
    // Being free looks at the status and not at the damage, so the first fleet at home is the
    // answer.
    EXPECT_EQ(Idle()->IsShipFree(), army.out_army_list[0]);

    // The line runs between 9000 and 9001. Zero is not safe, while a negative holder such as
    // -90000 is.
    for (const auto& [holder, safe] :
         std::initializer_list<std::pair<int, bool>>{{9000, true}, {9001, false}, {0, false}, {-90000, true}}) {
        HomeZone(holder);
        EXPECT_EQ(Idle()->IsInSafetyZone(), safe) << holder;
    }
    // Here the line lies one higher than the number itself: holder 10000 is not yet another union,
    // 10001 is.
    HomeZone(10000);
    EXPECT_FALSE(Idle()->IsInOtherUnionZone());
    HomeZone(10001);
    EXPECT_TRUE(Idle()->IsInOtherUnionZone());

    const int64_t cooldown = GalaxyService::GetInstance()->CityTransmissionFixedCD();
    // A move exactly one cooldown ago leaves the jump ready; a move one second later still has a
    // second to wait.
    Home().base_info->move_time = static_cast<uint32_t>(Login()->ServerTimeInt64() - cooldown);
    EXPECT_TRUE(Idle()->IsHaveTP());
    Home().base_info->move_time += 1;
    EXPECT_FALSE(Idle()->IsHaveTP());

    const uint64_t power = FleetManageService::GetInstance()->GetSelfZhanLi();
    // Equal power is enough; a single point more is not.
    EXPECT_TRUE(Idle()->IsCombatEnough(power));
    EXPECT_FALSE(Idle()->IsCombatEnough(power + 1));
}

TEST_F(IdleGuideTest, TheBuildAndResearchHintsNameWhatTheySuggestAndEveryKeyHasAText) {
    Rich();
    const auto build = Idle()->IsCanBuilding(Row(1001));
    ASSERT_TRUE(build);
    ASSERT_TRUE(build->IsPos);
    EXPECT_EQ(build->stationLv, 3) << "the newest ring first";
    // Position 31 goes with station level 3 and stationPos 0, so the position counts the slot from
    // one where stationPos counts it from zero.
    EXPECT_EQ(build->pos, 31);
    EXPECT_EQ(build->stationPos, 0);
    const std::string key = Idle()->GetDescribleId(Row(1001));
    EXPECT_EQ(key, fmt::format("aihint.build_{}_{}", build->_BuildingVO->Type, build->_BuildingVO->Level));
    // A key without a text comes back unchanged, so a result that differs from the key shows that
    // the text exists. The loops below rely on the same rule.
    EXPECT_NE(Idle()->GetDescrible(Row(1001)), key);
    EXPECT_FALSE(Idle()->GetImagePath(Row(1001)).empty());

    const auto research = Idle()->IsResearchTips();
    ASSERT_TRUE(research);
    // The key ends in 0 for this suggestion; the loop over the research table asks for the form
    // ending in 1 as well.
    EXPECT_EQ(Idle()->GetDescribleId(Row(1002)), fmt::format("aihint.research_{}_0", research->Class));

    // Whatever a row can suggest has a text and a picture.
    for (const auto& row : BuildingConfProxy::GetInstance()->GetDataVOList()) {
        // Types 7 and 9 are left out, so a missing text or picture for them does not fail here.
        if (row->Type == 7 || row->Type == 9) continue;
        const List<int> params = {row->Type, row->Level};
        EXPECT_NE(LMForConf::GetText(Row(1001)->GetDescribleId(params)), Row(1001)->GetDescribleId(params));
        EXPECT_FALSE(Row(1001)->GetShowImagePath(params).empty()) << row->ID;
    }
    for (const auto& row : ResearchConfProxy::GetInstance()->GetDataVOList()) {
        for (const int later : {0, 1}) {
            const std::string id = Row(1002)->GetDescribleId({row->Class, later});
            EXPECT_NE(LMForConf::GetText(id), id);
        }
    }
    for (const auto& row : IdletutoConfigProxy::GetInstance()->GetDataVOList()) {
        // These two rows build their key from what they suggest and were checked above; the others
        // have a fixed key and take no parameters.
        if (row->ID == 1001 || row->ID == 1002) continue;
        EXPECT_NE(LMForConf::GetText(row->GetDescribleId({})), row->GetDescribleId({})) << row->ID;
        EXPECT_FALSE(row->GetShowImagePath({}).empty()) << row->ID;
    }
}

TEST_F(IdleGuideTest, TheButtonLightsUpAfterTheIdleTimeAndAValidOperationStartsTheCountOver) {
    EnterMainScreen();
    ASSERT_TRUE(Button());
    const int idle = Button()->IntervalTime();
    // The passes below subtract up to 2.5 seconds from the idle time, so a shorter one would make
    // them negative.
    ASSERT_GT(idle, 2);
    // With an idle time of 10, this passes 7.5 seconds, and 8.5 follow after the operation: 16 in
    // all without a light, because the count began again. The next second lights it, 9.5 seconds
    // after the operation, so the test does not pin the exact moment.
    Pass(idle - 2.5);
    IdletutoBtn::ValidOperation();
    EXPECT_FALSE(Button()->EffectObj());
    Pass(idle - 1.5);
    EXPECT_FALSE(Button()->EffectObj()) << "the count began again";
    Pass(1);
    EXPECT_TRUE(Button()->EffectObj());
    Pass(0.7);
    Shot("idle-effect");
    IdletutoBtn::ValidOperation();
    EXPECT_FALSE(Button()->EffectObj());

    // The core's upgrade to level 2 lights it at once.
    BuildingService::GetInstance()->DispatchEvent(BuildingService::ON_BUILDING_CHANGE,
                                                  Share(BuildingBaseInfo{.pos = 11, .level = 2, .status = 1}));
    EXPECT_TRUE(Button()->EffectObj());

    // Switched off, it hides, and comes back with a fresh count.
    Preferences::SetInt("IdleTuto", 1);
    // The button takes up the changed preference on a frame, so one has to run before the check.
    // It hides by its alpha and holds its count at zero, and the object itself stays.
    Frame();
    EXPECT_EQ(Button()->GetComponent<FadeGroup>()->Alpha(), 0);
    EXPECT_EQ(Button()->Timing(), 0);
    Preferences::SetInt("IdleTuto", 0);
    Frame();
    EXPECT_EQ(Button()->GetComponent<FadeGroup>()->Alpha(), 1);
}

TEST_F(IdleGuideTest, TheViewPagesThroughHintsThenTipsAndCountsOnlyWhatItClosesOn) {
    Rich();
    // All forty ships are damaged, which makes the dock's repair hint, row 2001, hold.
    Home().army_info->army = {Stack(40, 0)};
    const auto repair = Row(2001);
    // The limit of two lets the test use the row up with two closings; the last line sets it back
    // to 0.
    repair->TipsCount = 2;
    EnterMainScreen();
    Shot("idle-button");
    Tap("IdletutoBtn");
    Settle();

    Ref<IdletutoView> view = IdletutoView::View();
    ASSERT_TRUE(view);
    EXPECT_THAT(AnalyticsRecorder::Shared().Lines(AnalyticsService::Primary), Contains(HasSubstr("btn_ai_tap")));
    // Points at the view's live list, so it must be taken again whenever a new view is created.
    const auto* rows = &view->Rows();
    ASSERT_GE(rows->Count(), 3);
    EXPECT_EQ((*rows)[0]->ID, 1001);
    // Hints come first and general tips after them, so the last row is a tip.
    EXPECT_TRUE(rows->Last()->isTips);
    // Captures the view by reference, so after a reassignment it reads the buttons of the new
    // view.
    const auto buttons = [&](std::string_view name) {
        return view->GetNode()->Find(fmt::format("bgRoot/Button_Panel/{}", name))->ActiveSelf();
    };
    EXPECT_FALSE(buttons("Button_Last"));
    EXPECT_TRUE(buttons("Button_Next"));
    EXPECT_TRUE(buttons("Button_Goto"));
    Pass(3);
    Shot("idle-view");
    // A forced hint is never counted; once seen it comes after the others.
    view->CloseClickEvent();
    Settle();
    EXPECT_FALSE(IdletutoView::View());
    EXPECT_EQ(Row(1001)->TipsNum(), 0);
    EXPECT_GT(Button()->Timing(), 0) << "the count runs again";

    view = IdletutoView::CreatView();
    Settle();
    rows = &view->Rows();
    // Row 1001 was seen in the view just closed, so it gives up the first place without dropping
    // out of the list.
    EXPECT_NE((*rows)[0]->ID, 1001);
    while (view->Index() < rows->Count() - 1) view->NextBtnClickEvent();
    EXPECT_TRUE((*rows)[view->Index()]->isTips);
    // A tip has nowhere to go, so its page has no such button; as the last page it has no next
    // button either.
    EXPECT_FALSE(buttons("Button_Goto"));
    EXPECT_FALSE(buttons("Button_Next"));
    EXPECT_TRUE(buttons("Button_Last"));
    Pass(3);
    Shot("idle-tip");
    // Back to the dock's hint, and closed there: one showing of two.
    while ((*rows)[view->Index()]->ID != 2001) view->LastBtnClickEvent();
    view->CloseClickEvent();
    Settle();
    // Paging past the row does not count. It has been on screen more than once by now, but only
    // the closing on it added a showing.
    EXPECT_EQ(repair->TipsNum(), 1);

    view = IdletutoView::CreatView();
    Settle();
    while (view->Rows()[view->Index()]->ID != 2001) view->NextBtnClickEvent();
    view->CloseClickEvent();
    Settle();
    EXPECT_EQ(repair->TipsNum(), 2);
    // Two showings of two: the row still holds, since the ships are still damaged, but it is no
    // longer offered.
    EXPECT_FALSE(Idle()->GetIdletutoVoList().Contains(repair)) << "shown as often as it may be";
    repair->TipsCount = 0;
}

TEST_F(IdleGuideTest, AHintThatNoLongerHoldsDropsOutAndPagingPastTheLastKeepsThePage) {
    Rich();
    Home().army_info->army = {Stack(40, 0)};
    EnterMainScreen();
    const auto view = IdletutoView::CreatView();
    Settle();
    const auto& rows = view->Rows();
    // The row must not come first, because the test has to reach it by paging from the one before
    // it.
    const int repairAt = rows.FindIndex([](const auto& row) { return row->ID == 2001; });
    ASSERT_GT(repairAt, 0);
    while (view->Index() < repairAt - 1) view->NextBtnClickEvent();
    // With the damaged ships gone the repair hint stops holding while the view is open. The next
    // click checks the row it is about to show and removes it, so the row behind moves up to the
    // same index.
    Home().army_info->army = {};
    const int before = rows.Count();
    view->NextBtnClickEvent();
    EXPECT_EQ(rows.Count(), before - 1);
    EXPECT_EQ(view->Index(), repairAt);
    EXPECT_NE(rows[view->Index()]->ID, 2001);

    // Nothing after the last hint holds any more: the page stays, and a toast says so.
    const auto only = IdletutoView::CreatView();
    Settle();
    // Writes into the view's own list to leave just two rows, the second of which, 4003, does not
    // hold for this player.
    auto& hints = const_cast<List<Ptr<IdletutoVO>>&>(only->Rows());
    ASSERT_FALSE(hints.Empty());
    const auto first = hints[0];
    hints = {first, Row(4003)};
    only->NextBtnClickEvent();
    // The row that failed is removed even though no other takes its place, and the index stays
    // valid at 0.
    EXPECT_EQ(hints.Count(), 1);
    EXPECT_EQ(hints[0], first);
    EXPECT_EQ(only->Index(), 0);
    EXPECT_FALSE(Scene::FindComponents<GameHint>().Empty());
}

TEST_F(IdleGuideTest, GoingThereClosesTheHintsAndOpensWhereTheAdviceIsCarriedOut) {
    Rich();
    EnterMainScreen();
    auto view = IdletutoView::CreatView();
    Settle();
    ASSERT_EQ(view->Rows()[0]->ID, 1001);
    view->GotoBtnClickEvent();
    Settle();
    EXPECT_FALSE(IdletutoView::View());
    ASSERT_TRUE(BuildingUpgradeView::HasInstance());
    // The same slot that the build hint suggests for this player in the test above.
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->Position(), 31);
    // The building list opens only after the upgrade view has closed, so the close has to settle
    // before the next checks.
    BuildingUpgradeView::GetInstance()->DestroyCanvas();
    Settle();
    EXPECT_TRUE(BuildingMainView::HasInstance()) << "the building list follows, on the suggested slot";
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectStationLevel, 3);
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, 0);

    view = IdletutoView::CreatView();
    Settle();
    while (view->Rows()[view->Index()]->ID != 1002) view->NextBtnClickEvent();
    view->GotoBtnClickEvent();
    Settle();
    EXPECT_FALSE(IdletutoView::View());
    // The research hint leads to the research view in the same way, and the hints close first.
    EXPECT_FALSE(Scene::FindComponents<ResearchView>().Empty());
}

TEST_F(IdleGuideTest, ARefusedMapSearchEndsAndOnlyItsOwnAnswerCounts) {
    EnterMainScreen();
    IdletutoView::CreatView();
    Settle();
    // The loading node can be found only while a search is waiting for its answer, so it stands
    // for the search itself.
    const auto spinning = [] { return bool(Scene::Find("IdletutoView(Clone)/bgRoot/Button_Panel/ButtonLoading")); };
    Idle()->GotoEvent(Row(3001), {});
    ASSERT_TRUE(LastSent<CmdReqMapInfo>());
    EXPECT_TRUE(spinning());
    // A refusal has to end the search too, or the button would spin on with no answer to come.
    Server().Refuse(CmdID::RspMapInfo, 1);
    Frame();
    EXPECT_FALSE(spinning());

    // A late answer to the refused request, or someone else's, moves the search on no further.
    const CmdRspMapInfo empty{.no_refresh_galaxy = 1};
    const int asked = Server().All<CmdReqMapInfo>().Count();
    // The number 12345 belongs to no request of the search, so the answer must cause neither
    // another request nor a toast.
    Receive(empty, 12345);
    Frame();
    EXPECT_EQ(Server().All<CmdReqMapInfo>().Count(), asked);
    EXPECT_EQ(GameHint::QueueLength(), 0);

    // A new search takes its own answer: with nothing free there, it asks the next galaxy or says so.
    Idle()->GotoEvent(Row(3001), {});
    EXPECT_TRUE(spinning());
    // This answers the request just sent, so the search accepts it.
    Server().Reply(empty);
    Frame();
    // The new search sent one request itself, which makes asked + 1; anything above that is the
    // next galaxy being asked. The toast is the other way it may end.
    EXPECT_TRUE(Server().All<CmdReqMapInfo>().Count() > asked + 1 || GameHint::QueueLength() > 0);
}

TEST_F(IdleGuideTest, TheStrongestFreeFleetIsTheFirstOfTheMostPowerful) {
    DBArmyDesc& army = *Home().army_info;
    EXPECT_FALSE(Idle()->GetMaxPowerFreeShip());
    // The strongest, with 900, is away. The two at 800 tie and the earlier one wins, so the answer
    // is index 2.
    army.out_army_list = {Fleet(6, 1, 1), Fleet(1, 1, 1), Fleet(6, 1, 1), Fleet(6, 1, 1)};
    for (const auto& [at, power] : {std::pair{0, 500}, {1, 900}, {2, 800}, {3, 800}})
        army.out_army_list[at]->show_info->power = power;
    EXPECT_EQ(Idle()->GetMaxPowerFreeShip(), army.out_army_list[2]);
}

TEST_F(IdleGuideTest, TheMapSearchTakesTheFirstFreeNodeAndAPirateBandBelowWhatTheFleetCanBeat) {
    CmdRspMapInfo reply;
    EXPECT_FALSE(IdletutoManager::FreeSourceNode(reply));
    // A node with a worker ID is taken and 0 means free, so the first of the two free nodes, index
    // 1, is expected.
    for (const int worker : {7, 0, 0}) {
        reply.mapsoucenode_list.Add(Share(MapSouceNode{.position = New<Position>(), .id = worker}));
    }
    EXPECT_EQ(IdletutoManager::FreeSourceNode(reply), reply.mapsoucenode_list[1]);

    const auto band = [](int64_t power, int alliance = 0, int status = 1) {
        return Share(ArmyShowInfo{.status = status, .union_id = alliance, .power = power});
    };
    // The first two bands are weak enough but barred, one by its alliance and one by its status 4,
    // so only the last three can be chosen.
    reply.mapmonsternode_list = {band(100, 10000), band(100, 0, 4), band(3000), band(2999), band(4999)};
    const struct {
        int64_t fleetPower;
        int level;
        int expected; // index in the list, or -1
    } cases[] = {
        {5000, 3, 3}, // a young player is held to bands below 3000
        {5000, 4, 2}, // the first band below 5000 that is a pirate and not fighting
        {2999, 4, -1}, {3000, 4, 3}, {1000, 3, -1},
    };
    for (const auto& test : cases) {
        const Ptr<ArmyShowInfo> found = IdletutoManager::WeakMonster(reply, test.fleetPower, test.level);
        EXPECT_EQ(found, test.expected < 0 ? nullptr : reply.mapmonsternode_list[test.expected])
            << test.fleetPower << " at level " << test.level;
    }
}

TEST_F(IdleGuideTest, ANewMapTargetPointerReplacesTheLastAndATouchOnTheMapRemovesIt) {
    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
    Idle()->SetGuideTutoIndicator(first->AddComponent<TutoIndicator>());
    Idle()->SetGuideTutoIndicator(second->AddComponent<TutoIndicator>());
    // The old pointer's removal takes effect only after this; the node it sat on stays.
    Settle();
    EXPECT_FALSE(first->GetComponent<TutoIndicator>());
    EXPECT_TRUE(second->GetComponent<TutoIndicator>());
    IdletutoManager::DropGuidePointer();
    Settle();
    EXPECT_FALSE(second->GetComponent<TutoIndicator>());
    // The manager must let go of the pointer as well, so that the next one does not start from a
    // removed object.
    EXPECT_FALSE(Idle()->GuideTutoIndicator());
}

/// A galaxy scene of the home galaxy, with its bodies, for the guide to find one.
class IdleGuidePointerTest : public GameTest {
protected:
    // The order matters: the login gives the home cloud, the cloud gives the galaxy, and the
    // galaxy has to be current before the scene loads, because the GalaxyCreator in that scene
    // makes its bodies. Two frames let them appear.
    IdleGuidePointerTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
        // Takes the first galaxy of the home cloud that is not a PvP node.
        galaxy = cloud->nodes().Find([&](const Ptr<StarNode>& n) { return !cloud->isPvPNode(n->index()); });
        GalaxyCreator::SetcurrentStarNode(galaxy);
        Scene::Define(LevelNameEnum::GalaxyScene(),
                      New<Template>("Galaxy", std::string(R"(<Node><Node name="World" tag="World"><GalaxyCreator/>
                                                              </Node></Node>)")));
        Scene::Load(LevelNameEnum::GalaxyScene());
        Frame();
        Frame();
    }
    // The guide and the current galaxy are static and would outlast the scene, so both are
    // cleared. The frame between them lets the guide go before its galaxy does.
    ~IdleGuidePointerTest() override {
        if (const Ref<IdleGuide> guide = IdleGuide::Instance()) guide->GetNode()->Destroy();
        Frame();
        GalaxyCreator::SetcurrentStarNode(nullptr);
    }

    // Kept for the test, which hands its index to the guide.
    Ptr<StarNode> galaxy;
};

TEST_F(IdleGuidePointerTest, AGuideWhoseTargetGoesBeforeThePointerGivesWayToTheNext) {
    const auto creator = Scene::FindWithTag("World")->GetComponent<GalaxyCreator>();
    ASSERT_TRUE(creator);
    ASSERT_FALSE(creator->starObjects.Empty());
    const Ref<Node> star = creator->starObjects[0];
    const Ptr<StarVO> row = star->GetComponent<GalaxyObjectStar>()->star();
    ASSERT_TRUE(star->Find("graphic"));
    // The guide is given the table row and the galaxy, not the node, so it has to find the body
    // itself.
    IdleGuide::Create(Value(row), NodeProxy::K(), galaxy->index());
    Frame(); // the guide's first look finds the body
    ASSERT_TRUE(IdleGuide::Instance());
    star->Destroy(); // gone before the pointer is due
    // One step beyond the wait, so the pointer has come due with its target already gone.
    Pass(IdleGuide::kBeforePointer + IdleGuide::kStepSeconds);
    EXPECT_FALSE(IdleGuide::Instance()) << "a guide that cannot place its pointer no longer blocks the next one";
}

} // namespace
} // namespace zen
