#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/LM.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "galaxy/fight/FightLoseList.h"
#include "galaxy/fight/FightResultDispatcher.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/fight/FightUnitRender.h"
#include "galaxy/fight/GalaxyMiniFightIconRender.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/fight/SimpleVListForFightUnit.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"
#include "galaxy/objects/GalaxyObjectCity.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "galaxy/objects/GalaxyObjectUnionBuilding.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "support/game/PlainGalaxy.h"
#include "support/game/ViewTest.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

#include <cmath>
#include <limits>

namespace zen {
namespace {

template <class T>
Ref<T> GetComponentIn(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponent<T>() : Ref<T>();
}

class FightPanelTest : public ViewTest {
protected:
    FightPanelTest() {
        LogIn();
        s = ShowPlainGalaxy(Login()->BaseK());
        area->pos = At(500, 500);
    }
    ~FightPanelTest() override {
        if (FightUI::instance()) FightUI::instance()->quit();
        GalaxyCreator::SetcurrentStarNode(nullptr);
    }

    Ptr<Position> At(float x, float y) const { return Share(Position{.k = Login()->BaseK(), .s = s, .x = x, .y = y}); }

    /// A fleet known to the map, leading a new group of the area that fights the group `foe` when there is one.
    Ptr<ArmyShowInfo> Group(int owner, int alliance, const std::string& index, uint64_t power = 100, int foe = -1) {
        auto army = Fleet(owner, alliance, index, power);
        auto group = New<FightArmyListBase>();
        group->army_base_list.Add(Share(FightArmyInfo{.army_base = index}));
        if (foe >= 0) group->fight_index.Add(foe);
        area->army_list.Add(group);
        return army;
    }
    Ptr<ArmyShowInfo> Fleet(int owner, int alliance, const std::string& index, uint64_t power = 100) {
        auto army = Share(ArmyShowInfo{.id = owner,
                                       .from = At(0, 0),
                                       .target = At(500, 500),
                                       .index = index,
                                       .union_id = alliance,
                                       .hp = 500,
                                       .fleet_name = "Fleet " + index,
                                       .power = static_cast<int64_t>(power),
                                       .total_hp = 800,
                                       .begin_hp = 1000,
                                       .total_shiled = 200,
                                       .shiled = 50});
        GalaxyService::GetInstance()->updateArmyShowInfo(army, false);
        return army;
    }
    /// Another fleet in the area's first group.
    void Join(const Ptr<ArmyShowInfo>& army, int group = 0) {
        area->army_list[group]->army_base_list.Add(Share(FightArmyInfo{.army_base = army->index}));
    }
    Ptr<GalaxyMapInfoVO> Station(int owner, int alliance, float x, int64_t power) {
        auto city = Share(MapCityNode{.position = At(x, 0), .id = owner, .union_id = alliance, .fight_power = power});
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.mapcitynode_list = {city}}, false);
        area->build_list.Add(Share(FightBuildListBase{.build_base_list = city->position}));
        return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(city->position));
    }
    /// A strength bar in a host that fades.
    static Ref<Node> MakeBar() {
        return Template("Bar", R"(<Node><FadeGroup/><Node name="Bar"><Slider/>
        <GalaxyFightAreaSliderPanel m_pHPSlider="."/></Node></Node>)")
            .Instantiate();
    }
    /// Puts the area on the map.
    void Publish() { GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.map_fight_list = {area}}, false); }
    void JoinAlliance(int id) {
        Login()->LoginInfo()->union_data.Ensure().union_id = id;
        Login()->Home()->union_user_info.Ensure().union_id = id;
    }
    Ref<FightUI> OpenPanel() {
        Publish();
        const Ref<FightUI> panel = FightUI::create(area->inst, false);
        Frame();
        Frame();
        return panel;
    }
    static List<std::string> Names(const Ref<SimpleVListForFightUnit>& list) {
        List<std::string> names;
        for (const Ref<ARender>& row : list->Rows()) {
            const auto army = row->data().As<ArmyShowInfo>();
            names.Add(army ? army->index : row->data() ? "building" : "-");
        }
        return names;
    }

    int s = 0;
    Ptr<MapFightAreaNode> area = Share(MapFightAreaNode{.inst = 9001});
};

TEST_F(FightPanelTest, TheRangeCircleHasThreePointsAUnitWithinItsBounds) {
    for (const auto& [radius, segments] : {std::pair{50.0f, 150}, {20.0f, 100}, {400.0f, 1000}}) {
        EXPECT_EQ(FightAreaCircle::segmentsFor(radius), segments) << radius;
    }
    const Ref<Node> node = Template("Circle", R"(<Node pos="30 0 40"><Line/><FightAreaCircle/></Node>)").Instantiate();
    Frame();
    const auto circle = node->GetComponent<FightAreaCircle>();
    const List<Vec3>& points = node->GetComponent<Line>()->Points();
    ASSERT_EQ(points.Count(), 151);
    EXPECT_NEAR(glm::distance(points[0], points[150]), 0, 1e-3);
    EXPECT_NEAR(glm::length(points[37]), circle->radius, 1e-3);
    EXPECT_EQ(node->GetComponent<Line>()->OwnMaterial()->GetVector(FightAreaCircle::_WorldPos), Vec4(30, 0, 40, 1));
    node->SetPosition({70, 0, 10});
    Frame();
    EXPECT_EQ(node->GetComponent<Line>()->OwnMaterial()->GetVector(FightAreaCircle::_WorldPos), Vec4(70, 0, 10, 1));
}

TEST_F(FightPanelTest, TheStrengthBarWeighsThePlayersSideAgainstTheOther) {
    JoinAlliance(300);
    const int me = Login()->UID();
    const Ref<Node> host = MakeBar();
    const auto bar = host->GetComponentInChildren<GalaxyFightAreaSliderPanel>();
    const auto slider = host->Find("Bar")->GetComponent<Slider>();
    const auto weigh = [&] {
        bar->InitView(area, Vec3());
        Frame();
        return std::pair{slider->Max(), slider->GetValue()};
    };
    EXPECT_EQ(weigh(), (std::pair{0.0f, 0.0f})); // nobody at all

    // Own party: own fleets, allies and a friendly monster count; a third alliance counts for nobody.
    Group(me, 300, std::to_string(me) + "_1", 1000, 1);
    Join(Fleet(600, 300, "600_1", 200));
    Join(Fleet(700, 999, "700_1", 5000));
    Join(Fleet(800, -1, "800_1", 30));
    Group(900, 400, "900_1", 4000, 0);
    Station(910, 0, 40, 700); // an enemy station
    Station(-5, 0, 60, 11);   // a station with no real owner counts as allied
    EXPECT_EQ(weigh(), (std::pair{1000.0f + 200 + 30 + 4000 + 700 + 11, 1000.0f + 200 + 30 + 11}));

    // No own party: the side rules decide for every fleet and building.
    area->army_list.Clear();
    area->build_list.Clear();
    Group(600, 300, "600_1", 200, 1);
    Group(900, 400, "900_1", 4000, 0);
    EXPECT_EQ(weigh(), (std::pair{4200.0f, 200.0f}));
    // The bar shows at its first frame; its host fades when the fight leaves the map.
    EXPECT_EQ(bar->GetComponent<FadeGroup>()->Alpha(), 1);
    Publish();
    GalaxyService::GetInstance()->updateMapInfo(
        CmdRspMapInfo{.map_fight_list = {Share(MapFightAreaNode{.inst = 0, .pos = area->pos})}}, false);
    Frame();
    EXPECT_EQ(host->GetComponent<FadeGroup>()->Alpha(), 0);
}

TEST_F(FightPanelTest, TheStrengthBarWeighsAgainAfterEachNoticeThatMayChangeIt) {
    const Ref<Node> host = MakeBar();
    const auto bar = host->GetComponentInChildren<GalaxyFightAreaSliderPanel>();
    const auto slider = host->Find("Bar")->GetComponent<Slider>();
    const auto weighs = [&] {
        Frame();
        return std::pair{slider->Max(), slider->GetValue()};
    };
    const auto notice = [](uint64_t fight, const std::string& named, bool buildings) {
        auto result = Share(FightResult{.fight_area = fight});
        if (!named.empty())
            result->army_result.Add(Share(FightArmyResult{.show_info = Share(ArmyShowInfo{.index = named})}));
        if (buildings) result->map_city_node.Add(Share(MapCityNode{}));
        GalaxyService::GetInstance()->updateFightInfo(result);
    };
    Group(600, 300, "600_1", 200, 1);
    Group(900, 400, "900_1", 4000, 0);
    bar->InitView(area, Vec3());
    EXPECT_EQ(weighs(), (std::pair{4200.0f, 200.0f}));

    // Each time the records change unseen, and then a notice comes that may concern the bar: one of its own fight
    // that names nobody, one of another fight that names one of its fleets, and one that carries buildings' rows.
    Fleet(600, 300, "600_1", 300);
    notice(9001, "", false);
    EXPECT_EQ(weighs(), (std::pair{4300.0f, 300.0f}));
    Fleet(900, 400, "900_1", 5000);
    notice(9002, "900_1", false);
    EXPECT_EQ(weighs(), (std::pair{5300.0f, 300.0f}));
    Fleet(600, 300, "600_1", 400);
    notice(9002, "77_1", true);
    EXPECT_EQ(weighs(), (std::pair{5400.0f, 400.0f}));

    // Word that fleets changed, whichever they are, has it weigh again.
    Fleet(900, 400, "900_1", 6000);
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, List<std::string>{"77_1"});
    EXPECT_EQ(weighs(), (std::pair{6400.0f, 400.0f}));
    Fleet(900, 400, "900_1", 5000);
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, List<std::string>{});
    EXPECT_EQ(weighs(), (std::pair{5400.0f, 400.0f}));

    // A fleet that joins the fight is heard of as well, and a bar that is gone hears nothing.
    Join(Fleet(700, 300, "700_1", 50));
    bar->InitView(area, Vec3());
    EXPECT_EQ(weighs(), (std::pair{5450.0f, 450.0f}));
    Fleet(700, 300, "700_1", 60);
    notice(9002, "700_1", false);
    EXPECT_EQ(weighs(), (std::pair{5460.0f, 460.0f}));
    host->Destroy();
    Frame();
    notice(9001, "700_1", true);
}

TEST_F(FightPanelTest, AFightsLossReachesItsOwnBarAndEachBarWeighsWhatChangedSinceItsLast) {
    const auto bar = [](const Ref<Node>& host) {
        return std::pair{host->GetComponentInChildren<GalaxyFightAreaSliderPanel>(),
                         host->Find("Bar")->GetComponent<Slider>()};
    };
    const auto shows = [](const Ref<Slider>& slider) { return std::pair{slider->Max(), slider->GetValue()}; };
    const auto handOver = [](const List<std::string>& fleets) {
        GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, fleets);
    };
    Group(600, 300, "600_1", 200, 1);
    Group(900, 400, "900_1", 4000, 0);
    const Ptr<MapFightAreaNode> near = area;
    area = Share(MapFightAreaNode{.inst = 9002, .pos = At(800, 800)});
    Group(610, 500, "610_1", 70, 1);
    Group(910, 600, "910_1", 30, 0);
    const Ptr<MapFightAreaNode> far = area;
    const auto [nearBar, nearSlider] = bar(MakeBar());
    const auto [farBar, farSlider] = bar(MakeBar());
    nearBar->InitView(near, Vec3());
    farBar->InitView(far, Vec3());
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4200.0f, 200.0f}));
    EXPECT_EQ(shows(farSlider), (std::pair{100.0f, 70.0f}));

    // A loss in the near fight, as its fleets take their new records; the far fight's record changes unannounced.
    Fleet(600, 300, "600_1", 300);
    Fleet(610, 500, "610_1", 80);
    GalaxyService::GetInstance()->updateFightInfo(Share(FightResult{.fight_area = 9001}));
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4300.0f, 300.0f}));
    EXPECT_EQ(shows(farSlider), (std::pair{100.0f, 70.0f}));
    // The fleets are handed their records: each bar weighs what its fleets hold now.
    handOver({"600_1"});
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4300.0f, 300.0f}));
    EXPECT_EQ(shows(farSlider), (std::pair{110.0f, 80.0f}));
    // A loss that leaves the near fight's first leader its power but takes it out of its alliance: the sides now go
    // by the other leader's.
    Fleet(600, 0, "600_1", 300);
    GalaxyService::GetInstance()->updateFightInfo(Share(FightResult{.fight_area = 9001}));
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4300.0f, 4000.0f}));

    // The player joins the near fight's other alliance: the same records stand on the other side.
    JoinAlliance(400);
    handOver({});
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4300.0f, 4000.0f}));
    EXPECT_EQ(shows(farSlider), (std::pair{110.0f, 80.0f}));
    // The same area's record, its sides changed in place and shown again.
    near->army_list[1]->fight_index.Clear();
    nearBar->InitView(near, Vec3());
    Frame();
    EXPECT_EQ(shows(nearSlider), (std::pair{4000.0f, 4000.0f}));
}

TEST_F(FightPanelTest, ARoundOfLossesIsHandedOverOnceASecondAfterTheLastAndAfterWhatWasArmedBeforeIt) {
    std::vector<std::string> heard;
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                                   [&](const List<std::string>& fleets) {
                                                       std::string names;
                                                       for (const std::string& fleet : fleets) names += fleet + " ";
                                                       heard.push_back(names);
                                                   });
    const Ref<FadeGroup> other =
        Template("Other", "<Node><FadeGroup/></Node>").Instantiate()->GetComponent<FadeGroup>();
    const auto lost = [](const std::string& index) {
        FightResultDispatcher::instance()->dispatch(ArmyShowInfo{.index = index});
    };
    // Something else arms a call for the same moment between two losses: it comes first, as it was armed first.
    lost("7_1");
    other->CallLater(FightResultDispatcher::kDelay, [&] { heard.push_back("shot"); });
    lost("7_2");
    lost("7_3");
    Pass(0.5);
    EXPECT_TRUE(heard.empty());
    Pass(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"shot", "7_1 7_2 7_3 "}));

    // A loss half a second after another puts the hand-over off to a second after it.
    heard.clear();
    lost("7_4");
    Pass(0.5);
    lost("7_5");
    Pass(0.6);
    EXPECT_TRUE(heard.empty());
    Pass(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"7_4 7_5 "}));

    // A loss told while a hand-over is heard leaves the list handed over as it is, and comes with the next.
    heard.clear();
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                                   [&](const List<std::string>& fleets) {
                                                       if (fleets.Contains("7_6")) lost("7_7");
                                                       heard.push_back(std::to_string(fleets.Count()));
                                                   });
    lost("7_6");
    Pass(1.1);
    Pass(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"7_6 ", "1", "7_7 ", "1"}));
}

TEST_F(FightPanelTest, ThePanelSplitsTheFightIntoTwoColumns) {
    const int me = Login()->UID();
    // A lone group of others goes to the right; the left is topped up with four free slots, the right with five.
    Group(500, 0, "500_1");
    const Ref<FightUI> panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(FightUI::create(area->inst, false)); // one panel at a time
    EXPECT_EQ(Names(panel->myList), (List<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(Names(panel->enemeyList), (List<std::string>{"500_1", "-", "-", "-", "-"}));
    EXPECT_FALSE(panel->GetNode()->Find("friendPanel/addBtn")->ActiveSelf());

    // The player joins with two fleets beside an ally; the own ones lead the left column.
    JoinAlliance(300);
    area->army_list.Clear();
    Group(600, 300, "600_1", 100, 1);
    Join(Fleet(me, 0, std::to_string(me) + "_1"));
    Join(Fleet(me, 0, std::to_string(me) + "_2"));
    for (int i = 2; i <= 7; ++i) Group(500 + i, 0, fmt::format("{}_1", 500 + i), 100, 0);
    panel->needRefreshView = true;
    Frame();
    Frame();
    const List<std::string> left = Names(panel->myList);
    ASSERT_EQ(left.Count(), 4);
    EXPECT_TRUE(left[0].starts_with(std::to_string(me)) && left[1].starts_with(std::to_string(me)));
    EXPECT_EQ(left[2], "600_1");
    EXPECT_EQ(panel->enemeyList->Rows().Count(), 6);
    EXPECT_FALSE(panel->GetNode()->Find("friendPanel/arrowImage")->ActiveSelf()); // 4 on the left
    EXPECT_TRUE(panel->GetNode()->Find("enemeyPanel/arrowImage")->ActiveSelf());  // 6 on the right
    EXPECT_TRUE(panel->GetNode()->Find("friendPanel/addBtn")->ActiveSelf());

    // A row keeps its place while its fleet's index stays; its bars show the fleet's hull and shield.
    const Ref<ARender> kept = panel->enemeyList->Rows()[0];
    panel->needRefreshView = true;
    Frame();
    Frame();
    EXPECT_EQ(panel->enemeyList->Rows()[0], kept);
    const auto row = kept->GetNode()->GetComponent<FightUnitRender>();
    EXPECT_FLOAT_EQ(row->lifeBar_e->bar1->GetNode()->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(row->lifeBar_e->bar2->GetNode()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(row->sheildBar_e->bar1->GetNode()->LocalScale().x, 0.25f);

    // The fight ends: with no result to show the panel goes half a second later.
    GalaxyService::GetInstance()->updateMapInfo(
        CmdRspMapInfo{.map_fight_list = {Share(MapFightAreaNode{.inst = 0, .pos = area->pos})}}, false);
    panel->needRefreshView = true;
    Frame();
    EXPECT_TRUE(FightUI::instance());
    Pass(0.6);
    EXPECT_FALSE(FightUI::instance());
}

TEST_F(FightPanelTest, AFleetIsIncomingWhenItsTargetLiesCloserThanFiftyEachWay) {
    const int me = Login()->UID();
    Group(500, 0, "500_1");
    const Ref<FightUI> panel = OpenPanel();
    const auto marching = [&](const std::string& index, float x) {
        auto army = Fleet(me, 0, index);
        army->status = 1;
        army->target = At(x, 500);
        GalaxyService::GetInstance()->updateArmyShowInfo(army, false);
    };
    marching(std::to_string(me) + "_5", 550);
    panel->CheckInComingFleet();
    EXPECT_TRUE(panel->LeftICArmyList.Empty());
    marching(std::to_string(me) + "_6", 549.9f);
    panel->CheckInComingFleet();
    ASSERT_EQ(panel->LeftICArmyList.Count(), 1);
    EXPECT_EQ(panel->LeftICArmyList[0]->index, std::to_string(me) + "_6");
    EXPECT_TRUE(panel->GetNode()->Find("LeftICButton")->ActiveSelf());
    EXPECT_FALSE(panel->GetNode()->Find("RightICButton")->ActiveSelf());
    // Its button lists the fleets on their way.
    panel->OnInComingBtnClick(true);
    Pass(0.5);
    const Ref<Node> list = Scene::Find("FightInComingView(Clone)");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetComponentInChildren<TText>()->Text(), LM::GetText("com@FightInComingLeft"));
    EXPECT_EQ(list->GetComponentsInChildren<FightUnitRender>().Count(), 1);
    Shot("fight-incoming");

    // Once no fleet is left on the map, the buttons go.
    GalaxyService::GetInstance()->ResetArmy();
    panel->CheckInComingFleet();
    EXPECT_FALSE(panel->GetNode()->Find("LeftICButton")->ActiveSelf());
}

TEST_F(FightPanelTest, LossesPopUpOneAfterAnotherOnTheirSide) {
    const auto raiders = Group(500, 0, "500_1");
    const Ref<FightUI> panel = OpenPanel();
    const Ref<FightLoseList> right = panel->enemeyLoseList;
    const Ref<FightLoseList> left = panel->myLoseList;
    auto notice = Share(FightResult{.fight_area = area->inst});
    auto losses = Share(FightArmyResult{.show_info = raiders});
    for (const auto& [type, lost] : {std::pair{1203, 5}, {7, 4}, {2, 1}})
        losses->lose_info.Add(Share(FightArmyLose{.type = type, .num = lost, .lose = lost}));
    losses->lose_info.Add(Share(FightArmyLose{.type = 3, .num = 1, .lose = 0})); // nothing really lost
    notice->army_result.Add(losses);
    notice->map_union_build_node.Add(Share(MapUnionBuildNode{.position = At(9, 9), .union_id = 9999, .hp = 0}));
    notice->map_union_build_node.Add(Share(MapUnionBuildNode{.position = At(8, 8), .union_id = 10000, .hp = 0}));
    notice->map_city_node.Add(Share(MapCityNode{.position = At(7, 7), .id = 42, .level = 3, .hp = 0}));
    notice->map_city_node.Add(Share(MapCityNode{.position = At(6, 6), .id = 43, .hp = 10}));
    notice->target_info.Add(
        Share(FightTargetInfo{.attack_node = Share(FightNode{.army_index = "500_1"}),
                              .special_fight_info = {Share(SpeicalFightInfo{.special_weapon_id = 1})}}));
    GalaxyService::GetInstance()->updateFightInfo(notice);
    EXPECT_EQ(left->pending(), 0);
    // Three ship losses, then the ruined station and the alliance building of a real alliance.
    EXPECT_EQ(right->pending(), 5);
    Frame();
    // The skill shows at once; the first loss comes in the same frame, and only the last of the two pops up.
    ASSERT_EQ(right->currentList().Count(), 2);
    const auto rows = [&] { return right->GetNode()->GetComponentsInChildren<UnitLoseRender>(); };
    ASSERT_EQ(rows().Count(), 1);
    const auto first = right->currentList()[1].As<FightUnitLoseData>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->boatName(), LM::GetText("com@BattleShipName_3"));
    EXPECT_EQ(rows()[0]->numTxt->Text(), "-5");
    EXPECT_EQ(rows()[0]->numTxt->fontColor(), FontColor::YELLOW);
    Pass(0.25);
    EXPECT_EQ(right->currentList().Count(), 2);
    Pass(0.1);
    ASSERT_EQ(right->currentList().Count(), 3);
    EXPECT_EQ(right->currentList()[2].As<FightUnitLoseData>()->num, 4);
    Pass(1);
    ASSERT_EQ(right->currentList().Count(), 6);
    EXPECT_EQ(right->currentList()[4].As<FightUnitLoseData>()->uin, 42);
    EXPECT_EQ(right->currentList()[4].As<FightUnitLoseData>()->cityLevel, 3);
    EXPECT_EQ(right->currentList()[5].As<FightUnitLoseData>()->buildingType, FightUnitLoseData::kAllianceBuilding);
    // Every row is gone two seconds after it popped up.
    Pass(2.5);
    EXPECT_TRUE(rows().Empty());
}

TEST_F(FightPanelTest, BarsAndIconArcsFollowTheirRules) {
    const Ref<Node> node = Template("Bars", R"(<Node><MultipleLineLifeBar/>
        <Node name="bar1"><Image/></Node><Node name="bar2"><Image/></Node></Node>)")
                               .Instantiate();
    const auto bar = node->GetComponent<MultipleLineLifeBar>();
    for (const auto& [value, shown] : {std::pair{0.8f, 0.8f},
                                       {std::nanf(""), 0.0f},
                                       {std::numeric_limits<float>::infinity(), 1.0f},
                                       {-2.0f, 0.0f}}) {
        bar->setProgress1(value, 0);
        EXPECT_FLOAT_EQ(bar->bar1->GetNode()->LocalScale().x, shown) << value;
    }
    EXPECT_EQ(FightUnitLoseData{.boatType = 1203}.orgBoatType(), 3);
    EXPECT_EQ(FightUnitLoseData{.boatType = 7}.orgBoatType(), 7);

    const List<float> angles = {FightUI::GetAngle(6, 0, 1), FightUI::GetAngle(6, 1, 1), FightUI::GetAngle(6, 2, 1),
                                FightUI::GetAngle(6, 3, 1), FightUI::GetAngle(5, 0, 2), FightUI::GetAngle(7, 4, 0)};
    EXPECT_EQ(angles, (List<float>{183, 177, 189, 171, 180, 200}));
    const Ref<Node> arcs =
        Template("Arcs", R"(<Node><FightUI/><Node name="L" pos="-300 0"/><Node name="R" pos="300 0"/></Node>)")
            .Instantiate();
    const auto ui = arcs->GetComponent<FightUI>();
    ui->yuandian_L = arcs->Find("L");
    ui->yuandian_R = arcs->Find("R");
    ui->GetIconPos();
    ASSERT_EQ(ui->LeftPosList().Count(), 27);
    ASSERT_EQ(ui->RightPosList().Count(), 27);
    const double radians = 183 * 3.14159265358979 / 180;
    EXPECT_NEAR(ui->LeftPosList()[0].x, -300 + std::cos(radians) * 555, 1e-3);
    EXPECT_NEAR(ui->LeftPosList()[0].y, std::sin(radians) * 555 + 50, 1e-3);
    EXPECT_NEAR(ui->RightPosList()[0].x, 300 - std::cos(radians) * 555, 1e-3);
    EXPECT_NEAR(ui->LeftPosList()[9].x, -300 - 650, 1e-3); // the outer arc starts at 180 degrees
}

TEST_F(FightPanelTest, AStationInAFightFiresItsWeaponsAndTakesItsHitPointsFromTheNotices) {
    for (const auto& [weapon, bullet] : {std::pair{0, "Bullet_0"}, {48, "Bullet_48"}, {60, "Bullet_48"}}) {
        EXPECT_EQ(GalaxyObjectBuildingFight::bulletName(weapon), bullet) << weapon;
    }
    auto city = Share(MapCityNode{.position = At(40, 0), .id = 700, .hp = 500, .hp_max = 1000, .fight_area = 9001});
    GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.mapcitynode_list = {city}}, false);
    const auto cell = GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(city->position));
    const auto model =
        ABLoader::loadAsset<Template>("GalaxyObjectCity", "galaxy/bundle_galaxy_others_galaxyobjectcity");
    const Ref<Node> station = model->Instantiate();
    station->GetComponent<GalaxyObjectCity>()->Setdata(cell);
    Frame();
    const auto fight = station->GetComponent<GalaxyObjectBuildingFight>();
    EXPECT_TRUE(fight->getWeapons().Empty()); // the fight is not on the map yet
    area->build_list.Add(Share(FightBuildListBase{.build_base_list = city->position, .weapon = 0b1001}));
    Publish();
    const List<int> weapons = fight->getWeapons().Map([](const Ptr<WeaponEffectVO>& row) { return row->ID; });
    EXPECT_EQ(weapons, (List<int>{0, 3}));

    // A notice names this station and another one of the same galaxy: only its own entry reaches the map.
    auto notice = Share(FightResult{.fight_area = area->inst});
    notice->map_city_node.Add(Share(MapCityNode{.position = At(41, 0), .id = 701, .hp = 5, .hp_max = 1000}));
    notice->map_city_node.Add(
        Share(MapCityNode{.position = At(40, 0), .id = 700, .hp = 250, .hp_max = 1000, .fight_area = 9001}));
    GalaxyService::GetInstance()->updateFightInfo(notice);
    Frame();
    const auto now = GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(city->position));
    EXPECT_EQ(now->cityInfo()->hp, 250u);
    EXPECT_FALSE(GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(At(41, 0))));
    const auto bar = GetComponentIn<Slider>(station->GetComponent<GlobalCanvasDelegate>()->view(), "Panel_N/Slider");
    EXPECT_FLOAT_EQ(bar->GetValue() / bar->Max(), 0.25f);
}

TEST_F(FightPanelTest, AFlatBuildingKeepsTheMapCurrentFromNoticesButFiresNothing) {
    auto building = Share(MapUnionBuildNode{.position = At(60, 0),
                                            .union_id = 77,
                                            .status = 4,
                                            .hp = 900,
                                            .max_hp = 1000,
                                            .build_id = 1,
                                            .fight_area = 9001});
    GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.union_build_list = {building}}, false);
    area->build_list.Add(Share(FightBuildListBase{.build_base_list = building->position, .weapon = 0b1}));
    Publish();
    const auto cell = GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(building->position));
    EXPECT_EQ(cell->data()->fightArea, 9001);
    EXPECT_EQ(cell->data()->totalHp, 1000);
    const auto model = ABLoader::loadAsset<Template>("GalaxyObjectUnionBuildingMini",
                                                     "galaxy/bundle_galaxy_others_galaxyobjectunionbuildingmini");
    const Ref<Node> flat = model->Instantiate();
    flat->GetComponent<GalaxyObjectUnionBuilding>()->Setdata(cell);
    Frame();
    const auto fight = flat->GetComponent<GalaxyObjectBuildingFight>();
    ASSERT_TRUE(fight.As<GalaxyObjectBuildingFightMini>());

    auto notice = Share(FightResult{.fight_area = area->inst});
    notice->map_union_build_node.Add(Share(MapUnionBuildNode{.position = At(60, 0),
                                                             .union_id = 77,
                                                             .status = 4,
                                                             .hp = 300,
                                                             .max_hp = 1000,
                                                             .build_id = 1,
                                                             .fight_area = 9001}));
    GalaxyService::GetInstance()->updateFightInfo(notice);
    Frame();
    const auto now = GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(building->position));
    EXPECT_EQ(now->data()->hp, 300);
}

TEST_F(FightPanelTest, FlatIconsTakeTheirSideSlotAndColourAndLinkToTheirFoe) {
    const int me = Login()->UID();
    // Relations: own; anyone while the player has no alliance; then allies, others and enemy alliances.
    const auto relation = [](int id, int alliance) {
        return GalaxyMiniFightIconRender::GetType(ArmyShowInfo{.id = id, .union_id = alliance});
    };
    EXPECT_EQ(relation(me, 0), GalaxyMiniFightIconRender::kOwn);
    EXPECT_EQ(relation(500, 300), GalaxyMiniFightIconRender::kOther);
    JoinAlliance(300);
    EXPECT_EQ(relation(500, 300), GalaxyMiniFightIconRender::kAlly);
    EXPECT_EQ(relation(500, 12000), GalaxyMiniFightIconRender::kOther);
    EXPECT_EQ(relation(500, 400), GalaxyMiniFightIconRender::kEnemy); // a pirate alliance
    for (const auto& [kind, index] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {0, 1}, {9, 0}}) {
        SpaceBuildingVO row;
        row.Type = kind;
        EXPECT_EQ(GalaxyMiniFightIconRender::GetSmallIconIndex(row), index) << kind;
    }

    // On the display, an ally sits on a left slot in the ally colour and links to the fleet it fights.
    const Ref<FightUI> ui = OpenPanel();
    ui->GetNode()->Find("Canvas")->SetActive(true); // as the flat galaxy shows it
    ui->GetIconPos();
    auto ally = Fleet(500, 300, "500_1");
    auto foe = Fleet(900, 400, "900_1");
    ally->fight_army = "900_1";
    ui->RightIconSVList->SetDataProvider(List<Value>{Value(foe)});
    Frame();
    ui->LeftIconSVList->SetDataProvider(List<Value>{Value(ally)});
    Frame();
    const auto icon = ui->LeftIconSVList->Rows()[0]->GetNode()->GetComponent<GalaxyMiniFightIconRender>();
    EXPECT_EQ(icon->GetNode()->LocalPosition(), ui->LeftPosList()[0]);
    EXPECT_TRUE(icon->LIcon->GetNode()->ActiveSelf());
    EXPECT_FALSE(icon->RIcon->GetNode()->ActiveSelf());
    EXPECT_EQ(icon->LIcon->GetColor(), icon->UmenberColor);
    EXPECT_EQ(icon->dex_1_pos, ui->RightIconSVList->Rows()[0]->GetNode()->Find("pos")->Position());
    const auto foeIcon = ui->RightIconSVList->Rows()[0]->GetNode()->GetComponent<GalaxyMiniFightIconRender>();
    EXPECT_TRUE(foeIcon->RIcon->GetNode()->ActiveSelf()); // an enemy, on the right
    // The line is drawn within three seconds, and its light runs along it.
    Pass(3.1);
    EXPECT_EQ(icon->_mainTexstr, "_MainTex");
}

} // namespace
} // namespace zen
