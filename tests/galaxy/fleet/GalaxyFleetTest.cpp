#include "core/LM.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Line.h"
#include "engine/render/Lookout.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/fight/BoatExplodeEffect.h"
#include "galaxy/fight/FightUIUtil.h"
#include "galaxy/fight/MovingBullet.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/fleet/BoatModeProxy.h"
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/fleet/GalaxyObjectArmyInHyper.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/fleet/TrailControler.h"
#include "galaxy/fleet/WrapSpeedEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/MovingPath.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"
#include "support/game/PlainGalaxy.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/pools/ObjectPool.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

constexpr const char* kFleetBundle = "galaxy/bundle_galaxy_others_galaxyobjectarmy";

class GalaxyFleetTest : public GameTest {
protected:
    GalaxyFleetTest() {
        LogIn();
        s = ShowPlainGalaxy(Login()->BaseK());
    }
    ~GalaxyFleetTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    int Now() const { return Login()->ServerTimeInt32(); }

    Ptr<Position> At(float x, float y) const { return Share(Position{.k = Login()->BaseK(), .s = s, .x = x, .y = y}); }

    /// A fleet of three small ships of another player, marching along x.
    Ptr<ArmyShowInfo> Fleet(const std::string& index, float fromX, float toX, int began, int total, int status = 1) {
        return Share(ArmyShowInfo{.id = 77,
                                  .name = "Raiders",
                                  .from = At(fromX, 0),
                                  .target = At(toX, 0),
                                  .begin_time = began,
                                  .total_time = total,
                                  .index = index,
                                  .status = status,
                                  .hp = 900,
                                  .power = 5000,
                                  .total_hp = 900,
                                  .army_show = 0b111,
                                  .begin_hp = 900});
    }

    Ref<GalaxyObjectArmy> MakeFleet(const Ptr<ArmyShowInfo>& info) {
        const auto prefab = ABLoader::loadAsset<Template>("GalaxyObjectArmy", kFleetBundle);
        const Ref<Node> node = prefab->Instantiate();
        const auto army = node->GetComponent<GalaxyObjectArmy>();
        army->Setdata(info);
        Frame();
        return army;
    }

    int s = 0;
};

TEST_F(GalaxyFleetTest, AFleetStandsWhereServerTimeSaysAndArrivesOnTime) {
    const auto army = MakeFleet(Fleet("77_1", 0, 1000, Now() - 30, 100));
    const Ref<Node> node = army->GetNode();
    EXPECT_NEAR(node->Position().x, 300, 1);
    EXPECT_FALSE(army->arrived());
    Pass(35);
    EXPECT_NEAR(node->Position().x, 650, 8);
    Pass(40);
    EXPECT_NEAR(node->Position().x, 1000, 0.01);
    EXPECT_TRUE(army->arrived());
}

TEST_F(GalaxyFleetTest, ANewRecordNearTheShownPlaceGlidesOnAndAFarOneSnaps) {
    const auto army = MakeFleet(Fleet("77_1", 0, 1000, Now() - 30, 100));
    // The server now says 450: 150 from the shown 300, so the fleet stays and catches up on the way.
    army->Setdata(Fleet("77_1", 0, 1000, Now() - 45, 100));
    Frame();
    EXPECT_NEAR(army->GetNode()->Position().x, 300, 1);
    // 550 is 250 away: it jumps.
    army->Setdata(Fleet("77_1", 0, 1000, Now() - 55, 100));
    Frame();
    EXPECT_NEAR(army->GetNode()->Position().x, 550, 1);
    Pass(44);
    EXPECT_FALSE(army->arrived());
    Pass(1.5);
    EXPECT_TRUE(army->arrived());
    EXPECT_NEAR(army->GetNode()->Position().x, 1000, 0.01);
}

TEST_F(GalaxyFleetTest, TheFirstRecordAfterThePoolAlwaysSnaps) {
    const auto army = MakeFleet(Fleet("77_1", 0, 1000, Now() - 30, 100));
    army->GetNode()->SetActive(false);
    EXPECT_FALSE(army->data());
    army->GetNode()->SetActive(true);
    army->Setdata(Fleet("77_2", 0, 1000, Now() - 40, 100));
    Frame();
    EXPECT_NEAR(army->GetNode()->Position().x, 400, 1);
}

TEST_F(GalaxyFleetTest, StatusDecidesWhereAFleetStandsAndWhetherItShows) {
    // Waiting to set out: hidden at the start of its march.
    const auto waiting = MakeFleet(Fleet("77_1", 100, 900, Now() - 50, 100, 3));
    EXPECT_FALSE(waiting->visible());
    EXPECT_NEAR(waiting->GetNode()->Position().x, 100, 1);

    // A march that lies in the past: at the target at once, turned to rest.
    const auto done = MakeFleet(Fleet("77_2", 100, 900, Now() - 500, 100, 2));
    EXPECT_TRUE(done->visible());
    EXPECT_TRUE(done->arrived());
    EXPECT_NEAR(done->GetNode()->Position().x, 900, 0.01);
    const Ref<Node> frame = done->GetNode()->Find("posDelegate");
    EXPECT_NEAR(frame->LocalEuler().y, 225, 0.01);

    // A march that has not begun: it waits at the start and still arrives when the server says.
    const auto early = MakeFleet(Fleet("77_3", 100, 900, Now() + 20, 80));
    EXPECT_NEAR(early->GetNode()->Position().x, 100, 1);
    Pass(99.5);
    EXPECT_FALSE(early->arrived());
    Pass(1);
    EXPECT_TRUE(early->arrived());
}

TEST_F(GalaxyFleetTest, AFleetInPlaceThatWaitsFacesTheCentre) {
    const auto army = MakeFleet(Fleet("77_1", 300, 300, Now(), 60));
    const Quat facing = army->GetNode()->Find("posDelegate")->LocalRotation();
    EXPECT_NEAR(glm::dot(facing * kForward, Vec3(-1, 0, 0)), 1, 1e-4);
}

TEST_F(GalaxyFleetTest, TheLabelShowsTheNameInTheOwnersColourAndTheBarsTheirShares) {
    const auto info = Fleet("77_1", 0, 1000, Now(), 100);
    info->hp = 300;
    info->total_hp = 600;
    info->total_shiled = 400;
    info->shiled = 100;
    const auto army = MakeFleet(info);
    Frame();
    const Ref<Node> panel = army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view();
    const auto text = panel->Find("Panel_N/Text")->GetComponent<Label>();
    EXPECT_EQ(text->Text(), "Raiders");
    EXPECT_EQ(text->GetColor(), GalaxyColor::neutralIconColor);
    const Ref<Node> nearNode = panel->Find("Panel_M/Text");
    ASSERT_TRUE(nearNode) << "the plate of the near view has a name";
    const auto nearText = nearNode->GetComponent<Label>();
    EXPECT_EQ(nearText->Text(), "Raiders") << "the plate of the near view names the fleet too";
    EXPECT_EQ(nearText->GetColor(), GalaxyColor::neutralIconColor);
    EXPECT_FLOAT_EQ(panel->Find("Panel_N/Shield")->GetComponent<TProgressBar>()->value(), 0.25f);
    EXPECT_FLOAT_EQ(panel->Find("Panel_N/Hull1")->GetComponent<TProgressBar>()->value(), 600.0f / 900);
    EXPECT_FLOAT_EQ(panel->Find("Panel_N/Hull1/Hull2")->GetComponent<TProgressBar>()->value(), 300.0f / 900);
    // Power 5000 is the second tier of a player fleet.
    EXPECT_EQ(panel->Find("Image_SmallIcon")->GetComponent<Image>()->GetPicture()->Name(), "Fleet1");
}

TEST_F(GalaxyFleetTest, InTheFirstLessonsAFleetIconWaitsForTheLessonThatRevealsIt) {
    const auto army = MakeFleet(Fleet("77_1", 0, 1000, Now(), 100));
    const Ref<Node> icon =
        army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view()->Find("Image_SmallIcon");
    TutoSession::GetInstance()->SetsetGalaxyArmyFlag(false);
    // Step 101 ends the first lessons, wherever the finished steps list it. Until then a refresh hides the icon that
    // the lesson has not revealed; after, it leaves the icon as it was, here hidden.
    const std::pair<List<int>, bool> cases[] = {{{}, false},         {{3, 7}, false},     {{101}, true},
                                                {{3, 101, 7}, true}, {{3, 7, 101}, true}, {{100, 102}, false}};
    for (const auto& [steps, done] : cases) {
        Login()->BaseInfo()->step_list = steps;
        icon->SetActive(!done);
        army->Setdata(Share(ArmyShowInfo(*army->data())));
        Frame();
        EXPECT_FALSE(icon->ActiveSelf()) << steps.Count();
    }
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, ARingALineAndATailTakeTheirColoursFromTheGalaxyShownAtEachRecord) {
    // A band of the game's own without an alliance: a foe in a plain galaxy, the player's side in an instance's.
    const auto band = [&] {
        const auto info = Fleet("900_1", 0, 1000, Now(), 100);
        info->id = 0;
        info->ani_param = 900;
        info->union_id = -3;
        return info;
    };
    const auto army = MakeFleet(band());
    const auto fights = army->GetNode()->GetComponentInChildren<GalaxyObjectArmyFight>(Search::All);
    const auto line = army->GetNode()->GetComponentInChildren<MovingPath>(Search::All);
    ASSERT_TRUE(fights && line && army->circle());
    const auto ring = army->circle()->GetNode()->GetComponentInChildren<Sprite>(Search::All);
    ASSERT_TRUE(ring);
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<StarNode> plain = cloud->nodes().Find([&](const Ptr<StarNode>& n) { return n->index() == s; });
    constexpr Color kOwnSideTail = Color::FromBytes(69, 109, 148, 127);
    constexpr Color kOutsiderTail = Color::FromBytes(255, 131, 0, 255);
    const auto shows = [&](const Ptr<StarNode>& galaxy, Color icon, Color path, Color tail) {
        GalaxyCreator::SetcurrentStarNode(galaxy);
        army->Setdata(band());
        Frame();
        EXPECT_EQ(ring->GetColor(), icon);
        EXPECT_EQ(line->color, path);
        EXPECT_EQ(fights->trailColor, tail);
    };
    shows(cloud->getAllInstanceNodes()[0], GalaxyColor::friendIconColor, GalaxyColor::friendColor, kOwnSideTail);
    // Nothing of the instance stays once a plain galaxy is shown again.
    shows(plain, GalaxyColor::monsterIconColor, GalaxyColor::monsterColor, kOutsiderTail);
    EXPECT_FALSE(GalaxyCreator::InInstanceGalaxy());
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, APlateShownAgainWithWhatItShowsKeepsItAndTakesWhateverChanged) {
    auto info = Fleet("77_1", 0, 1000, Now(), 100);
    info->buff_end_time = uint32_t(Now() + 30);
    const auto army = MakeFleet(info);
    Frame();
    const Ref<Node> panel = army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view();
    const auto icon = panel->Find("Image_SmallIcon")->GetComponent<Image>();
    const auto hull = panel->Find("Panel_N/Hull1/Hull2")->GetComponent<TProgressBar>();
    const auto name = panel->Find("Panel_N/Text")->GetComponent<Label>();
    const auto nearName = panel->Find("Panel_M/Text")->GetComponent<Label>();
    ASSERT_FLOAT_EQ(icon->GetColor().a, 0.5f);
    const auto next = [&](auto change) {
        auto record = Share(ArmyShowInfo(*army->data()));
        change(*record);
        army->Setdata(record);
        Frame();
    };

    // The buff is over: the icon that showed it half seen shows whole again, in the same colour.
    const Color whole = icon->GetColor().WithAlpha(1);
    next([](ArmyShowInfo& record) { record.buff_end_time = 0; });
    EXPECT_EQ(icon->GetColor(), whole);

    // A notice's losses on the bars, then the record that brings them: the bars show them, and then what changes.
    auto hit = Share(ArmyShowInfo(*army->data()));
    hit->hp = 450;
    army->UpdateHpProgress(*hit);
    EXPECT_FLOAT_EQ(hull->value(), 0.5f);
    next([](ArmyShowInfo& record) { record.hp = 450; });
    EXPECT_FLOAT_EQ(hull->value(), 0.5f);
    next([](ArmyShowInfo& record) { record.hp = 300; });
    EXPECT_FLOAT_EQ(hull->value(), 300.0f / 900);
    // The bars painted for another record in between are painted back.
    army->UpdateHpProgress(*hit);
    next([](ArmyShowInfo& record) { record.power = record.power; });
    EXPECT_FLOAT_EQ(hull->value(), 300.0f / 900);

    // A new name on both plates, and an owner of another colour.
    next([](ArmyShowInfo& record) { record.name = "Wardens"; });
    EXPECT_EQ(name->Text(), "Wardens");
    EXPECT_EQ(nearName->Text(), "Wardens");
    next([](ArmyShowInfo& record) { record.id = kPlayerId; });
    EXPECT_NE(name->GetColor(), GalaxyColor::neutralIconColor);
    EXPECT_EQ(name->GetColor(), icon->GetColor());
    EXPECT_EQ(nearName->GetColor(), icon->GetColor());

    // A band's name is a text key; the text follows the key, also after a player's name of the same letters.
    const auto band = [&](int band, std::string key) {
        next([&](ArmyShowInfo& record) {
            record.ani_param = band;
            record.name = key;
        });
    };
    band(1, "galaxy@VoidRaiders");
    EXPECT_EQ(name->Text(), "Void Raiders");
    band(1, "galaxy@PirateBand");
    EXPECT_EQ(name->Text(), "Pirate Band");
    EXPECT_EQ(nearName->Text(), "Pirate Band");
    band(0, "galaxy@PirateBand");
    EXPECT_EQ(name->Text(), "galaxy@PirateBand");
    band(1, "galaxy@PirateBand");
    EXPECT_EQ(name->Text(), "Pirate Band");
    LM::SetCURRENT_LANG(0);
    band(1, "galaxy@PirateBand");
    EXPECT_EQ(name->Text(), LM::GetText("galaxy@PirateBand"));
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, APooledFleetObjectTakesNoLateAllianceTagOfTheFleetBefore) {
    auto allied = Fleet("77_1", 0, 1000, Now(), 100);
    allied->union_id = 10501;
    const auto army = MakeFleet(allied);
    Pass(1.5);
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());

    army->GetNode()->SetActive(false);
    Frame();
    army->GetNode()->SetActive(true);
    auto lone = Fleet("78_1", 0, 1000, Now(), 100);
    lone->name = "Miners";
    army->Setdata(lone);
    Frame();
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = 10501, .union_nick = "OLD"})}});
    Frame();
    const Ref<Node> panel = army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view();
    EXPECT_EQ(panel->Find("Panel_N/Text")->GetComponent<Label>()->Text(), "Miners");
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, AShieldNoticeReachesOnlyTheFleetOfItsOwner) {
    auto info = Fleet("77_1", 0, 1000, Now(), 100);
    info->inst_id = 1;
    info->total_shiled = 400;
    info->shiled = 100;
    const auto army = MakeFleet(info);
    const Ref<Node> panel = army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view();
    const auto shield = [&] { return panel->Find("Panel_N/Shield")->GetComponent<TProgressBar>()->value(); };
    ASSERT_FLOAT_EQ(shield(), 0.25f);
    for (const int owner : {88, 77}) {
        auto notice = Share(ArmyShowInfo(*info));
        notice->id = owner;
        notice->shiled = 400;
        GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_SHIELD_CHANGE, notice);
        Frame();
        EXPECT_FLOAT_EQ(shield(), owner == 77 ? 1.0f : 0.25f) << owner;
    }
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, TheTrailsBelowAFleetTakeItsColourAndSoDoTrailsThatComeLater) {
    auto info = Fleet("77_1", 0, 1000, Now(), 100);
    const auto army = MakeFleet(info);
    const Ref<Node> ship = army->GetNode()->Find("squard")->Child(0);
    const auto tint = [](const Ref<Trail>& trail) { return trail->OwnMaterial()->GetColor("_TintColor"); };
    const auto refresh = [&](const Ptr<ArmyShowInfo>& record) {
        army->Setdata(record);
        Frame();
    };
    const Color outsider = GalaxyColor::GetTailColor(*info, s);
    const Ref<Trail> first = ship->AddComponent<Trail>();
    refresh(Share(ArmyShowInfo(*info)));
    EXPECT_EQ(tint(first), outsider);
    // A trail that came since is painted at the next record, though the colour stayed.
    const Ref<Trail> later = ship->AddComponent<Trail>();
    EXPECT_NE(tint(later), outsider);
    refresh(Share(ArmyShowInfo(*info)));
    EXPECT_EQ(tint(later), outsider);
    // The player's own record paints them all in the own side's colour, and the record after that as before.
    auto own = Share(ArmyShowInfo(*info));
    own->id = kPlayerId;
    const Color ownSide = GalaxyColor::GetTailColor(*own, s);
    ASSERT_NE(ownSide, outsider);
    refresh(own);
    EXPECT_EQ(tint(first), ownSide);
    EXPECT_EQ(tint(later), ownSide);
    refresh(Share(ArmyShowInfo(*info)));
    EXPECT_EQ(tint(first), outsider);
    EXPECT_EQ(tint(later), outsider);
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, AFightingFleetHidesItsPanelAndIgnoresFormationTurns) {
    const auto army = MakeFleet(Fleet("77_1", 0, 1000, Now() - 500, 100, 4));
    EXPECT_TRUE(army->isInFight());
    const Ref<Node> panel = army->GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All)->view();
    EXPECT_FALSE(panel->ActiveSelf());
    const Quat before = army->GetNode()->Find("posDelegate")->LocalRotation();
    army->regroupUnits(AroundAxis(kUp, 40));
    EXPECT_EQ(army->GetNode()->Find("posDelegate")->LocalRotation(), before);
}

TEST_F(GalaxyFleetTest, AFightingFleetHoldsItsPlaceRecordAfterRecordAndArrivesWhenTheLastSays) {
    const auto army = MakeFleet(Fleet("77_1", 300, 300, Now() - 10, 20, 4));
    Frame();
    const Vec3 place = army->GetNode()->Position();
    Pass(4);
    // The fight's next notice brings a record that ends twenty seconds later than the first.
    army->Setdata(Fleet("77_1", 300, 300, Now() - 14, 40, 4));
    Frame();
    Pass(8);
    EXPECT_FALSE(army->arrived());
    EXPECT_EQ(army->GetNode()->Position(), place);
    Pass(20);
    EXPECT_TRUE(army->arrived());
    EXPECT_EQ(army->GetNode()->Position(), place);
}

class GalaxyFleetManagerTest : public GalaxyFleetTest {
protected:
    GalaxyFleetManagerTest() {
        world = Template("World", R"(<Node>
  <Node name="ObjectPool"><ObjectPool/></Node>
  <Node name="World" tag="World"><RefreshGalaxyArmyManager/></Node>
</Node>)")
                    .Instantiate();
        ObjectPool::GetInstance()->setPrefabBundleName("GalaxyObjectArmy", kFleetBundle);
        manager = world->Find("World")->GetComponent<RefreshGalaxyArmyManager>();
        Pass(0.6);
    }

    void Add(const Ptr<ArmyShowInfo>& info) { GalaxyService::GetInstance()->updateArmyShowInfo(info, false); }
    void Notice(const List<std::string>& changed = {}) {
        GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, changed);
    }

    Ref<Node> world;
    Ref<RefreshGalaxyArmyManager> manager;
};

TEST_F(GalaxyFleetManagerTest, TheFirstFleetsAreSpreadOverFramesOwnFleetsFirst) {
    for (int i = 0; i < 11; ++i) Add(Fleet(fmt::format("77_{}", i), 0, 100, Now(), 60));
    auto own = Fleet("1001_5", 0, 100, Now(), 60);
    own->id = kPlayerId;
    Add(own);
    Notice();
    std::vector<int> createdAt;
    for (int frame = 0; frame <= 60; ++frame) {
        while (int(createdAt.size()) < manager->getArmyObjectList().Count()) createdAt.push_back(frame);
        Frame();
    }
    // Places 0 to 9 wait 6 frames each, places 10 and 11 only 3.
    EXPECT_EQ(createdAt, (std::vector<int>{0, 6, 12, 18, 24, 30, 30, 33, 36, 42, 48, 54}));
    EXPECT_EQ(manager->getArmyObjectList()[0]->GetComponent<GalaxyObjectArmy>()->data()->index, "1001_5");
    EXPECT_EQ(manager->getArmyObjectList()[0]->Parent(), manager->GetNode());
}

TEST_F(GalaxyFleetManagerTest, LaterNoticesCreateAtOnceUpdateTheListedAndDropTheDeparted) {
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    Add(Fleet("77_1", 0, 100, Now(), 60));
    Add(Fleet("77_2", 0, 100, Now(), 60));
    Notice();
    ASSERT_EQ(manager->getArmyObjectList().Count(), 2);
    const Ref<GalaxyObjectArmy> first = manager->getArmyObjectByDex("77_1");
    const Ref<GalaxyObjectArmy> second = manager->getArmyObjectByDex("77_2");

    // An unlisted change is not handed over; a listed one is.
    const auto moved = Fleet("77_2", 0, 300, Now(), 60);
    Add(moved);
    Add(Fleet("77_1", 0, 500, Now(), 60));
    Notice({"77_2"});
    EXPECT_EQ(second->data(), moved);
    EXPECT_NE(first->data()->target->x, 500);

    // 77_1 heads for another galaxy: its object goes back to the pool.
    auto away = Fleet("77_1", 0, 100, Now(), 60);
    away->target->s = s + 1;
    Add(away);
    Notice();
    EXPECT_EQ(manager->getArmyObjectList().Count(), 1);
    EXPECT_FALSE(first->GetNode()->ActiveSelf());
    EXPECT_FALSE(manager->getArmyObjectByDex("77_1"));
    EXPECT_FALSE(manager->getArmyInfoByDex("77_1"));

    // Look-ups follow an object that shows another fleet, and one that a pool hands on.
    second->Setdata(Fleet("77_9", 0, 100, Now(), 60));
    EXPECT_FALSE(manager->getArmyObjectByDex("77_2"));
    EXPECT_TRUE(manager->getArmyObjectByDex("77_9") == second);
    Add(Fleet("77_3", 0, 100, Now(), 60));
    Notice();
    const Ref<GalaxyObjectArmy> third = manager->getArmyObjectByDex("77_3");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->data()->index, "77_3");
    EXPECT_FALSE(manager->getArmyObjectByDex("77_1"));
}

TEST_F(GalaxyFleetManagerTest, ALaterNoticeMakesTheObjectsOfOwnFleetsFirstThenTheFightingInTheMapsOrder) {
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    const auto fleet = [&](const std::string& index, bool own, bool fighting) {
        auto info = Fleet(index, 0, 100, Now(), 60, fighting ? 4 : 1);
        if (own) info->id = kPlayerId;
        Add(info);
    };
    fleet("77_1", false, false);
    fleet("77_2", false, true);
    fleet("1001_3", true, false);
    fleet("77_4", false, false);
    fleet("1001_5", true, true);
    fleet("77_6", false, true);
    Notice();
    List<std::string> order;
    for (const Ref<Node>& object : manager->getArmyObjectList())
        order.Add(object->GetComponent<GalaxyObjectArmy>()->data()->index);
    EXPECT_EQ(order, (List<std::string>{"1001_5", "1001_3", "77_2", "77_6", "77_1", "77_4"}));
}

TEST_F(GalaxyFleetManagerTest, AFleetThatLeavesWhileItWaitsGetsNoObject) {
    Add(Fleet("77_1", 0, 100, Now(), 60));
    Add(Fleet("77_2", 0, 100, Now(), 60));
    Notice();
    EXPECT_EQ(manager->getArmyObjectList().Count(), 1);
    GalaxyService::GetInstance()->removeArmyInfo("77_2");
    Pass(0.5);
    EXPECT_EQ(manager->getArmyObjectList().Count(), 1);
}

TEST_F(GalaxyFleetManagerTest, ANoticeDropsTheFleetsThatLeftWhateverElseItBringsAndKeepsTheRest) {
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    for (int i = 1; i <= 3; ++i) Add(Fleet(fmt::format("77_{}", i), 0, 100, Now(), 60));
    Notice();
    ASSERT_EQ(manager->getArmyObjectList().Count(), 3);
    const Ref<GalaxyObjectArmy> first = manager->getArmyObjectByDex("77_1");
    const Ref<GalaxyObjectArmy> third = manager->getArmyObjectByDex("77_3");
    const auto names = [&] {
        List<std::string> shown;
        for (const Ref<Node>& object : manager->getArmyObjectList())
            shown.Add(object->GetComponent<GalaxyObjectArmy>()->data()->index);
        return shown;
    };

    // As many objects as before, yet one of them for a fleet that has just come: the one that left goes all the same.
    auto away = Fleet("77_2", 0, 100, Now(), 60);
    away->target->s = s + 1;
    Add(away);
    Add(Fleet("77_4", 0, 100, Now(), 60));
    const auto renamed = Fleet("77_3", 0, 300, Now(), 60);
    Add(renamed);
    Notice({"77_3"});
    EXPECT_EQ(names(), (List<std::string>{"77_1", "77_3", "77_4"}));
    EXPECT_FALSE(manager->getArmyObjectByDex("77_2"));
    EXPECT_TRUE(manager->getArmyObjectByDex("77_1") == first);
    EXPECT_EQ(third->data(), renamed);

    // One removed from the map goes too, and a notice that changes nothing keeps every object as it was.
    GalaxyService::GetInstance()->removeArmyInfo("77_1");
    Notice();
    EXPECT_EQ(names(), (List<std::string>{"77_3", "77_4"}));
    EXPECT_FALSE(first->GetNode()->ActiveSelf());
    Notice({"77_4"});
    EXPECT_EQ(names(), (List<std::string>{"77_3", "77_4"}));
    EXPECT_EQ(third->data(), renamed);
    // Every object shows its fleet's record but the one named, which takes its new one.
    const auto onwards = Fleet("77_4", 0, 700, Now(), 60);
    Add(onwards);
    Notice({"77_4", "77_4"});
    EXPECT_EQ(manager->getArmyObjectByDex("77_4")->data(), onwards);
    EXPECT_EQ(third->data(), renamed);
    EXPECT_EQ(names(), (List<std::string>{"77_3", "77_4"}));

    // An object that a pool took back behind the list's back is found for no fleet, and the next notice lists its
    // fleet anew.
    third->GetNode()->SetActive(false);
    EXPECT_FALSE(manager->getArmyObjectByDex("77_3"));
    Notice();
    const Ref<GalaxyObjectArmy> again = manager->getArmyObjectByDex("77_3");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data()->index, "77_3");
    EXPECT_EQ(manager->getArmyObjectList().Count(), 2);
}

TEST_F(GalaxyFleetTest, TheSquadComesFromTheMaskAndTheVariantBytes) {
    auto info = Fleet("77_1", 0, 100, Now(), 60);
    info->army_show = 1 << 4;
    info->army_model.Resize(72);
    info->army_model[18] = 1;
    info->army_model[19] = 1;
    List<Ptr<BoatModeVO>> boats = GalaxyObjectArmyFight::BoatsOf(*info);
    ASSERT_EQ(boats.Count(), 1);
    EXPECT_EQ(boats[0]->ID, 302);
    EXPECT_EQ(boats[0]->modle, BoatModeProxy::GetInstance()->GetDataVOByID(302)->modle);

    info->army_show = 1 | 1 << 17;
    info->army_model[68] = 1;
    boats = GalaxyObjectArmyFight::BoatsOf(*info);
    ASSERT_EQ(boats.Count(), 2);
    EXPECT_EQ(boats[0]->ID, 1);
    EXPECT_EQ(boats[1]->ID, 6 + 800);

    // A record without its model bytes reads variant 0, and so does a place with a byte that is not 0 or 1.
    info->army_model[70] = 2;
    EXPECT_EQ(GalaxyObjectArmyFight::BoatsOf(*info)[1]->ID, 6);
    info->army_model.Clear();
    EXPECT_EQ(GalaxyObjectArmyFight::BoatsOf(*info)[1]->ID, 6);
}

TEST_F(GalaxyFleetTest, ARebuiltSquadKeepsThePosesOfShipsOfTheSameModel) {
    auto info = Fleet("77_1", 0, 100, Now() - 500, 60, 2);
    info->army_show = 1 << 3 | 1 << 4 | 1 << 12; // models 2, 2, 5
    info->army_model.Resize(72);
    const auto army = MakeFleet(info);
    const auto fight = army->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const List<Ref<GalaxyFightTarget>> slots =
        army->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::All);
    ASSERT_EQ(slots[0]->boatType, 2);
    ASSERT_EQ(slots[2]->boatType, 5);
    const Ref<Node> firstModel = slots[0]->GetNode()->Child(0);
    for (int i = 0; i < 3; ++i) slots[i]->GetNode()->SetLocalPosition({float(i), 0, 0});

    // The same record again changes nothing; one with other model bytes is rebuilt.
    fight->refreshSquad(*info);
    EXPECT_EQ(slots[0]->GetNode()->Child(0), firstModel);
    auto variant = Share(ArmyShowInfo(*info));
    variant->army_model[71] = 1;
    fight->refreshSquad(*variant);
    EXPECT_NE(slots[0]->GetNode()->Child(0), firstModel);
    for (int i = 0; i < 3; ++i) slots[i]->GetNode()->SetLocalPosition({float(i), 0, 0});

    auto next = Share(ArmyShowInfo(*info));
    next->army_show = 1 << 3 | 1 << 12; // models 2, 5
    fight->refreshSquad(*next);
    EXPECT_EQ(slots[0]->boatType, 2);
    EXPECT_EQ(slots[0]->GetNode()->LocalPosition().x, 0);
    EXPECT_EQ(slots[1]->boatType, 5);
    EXPECT_EQ(slots[1]->GetNode()->LocalPosition().x, 2);
    EXPECT_FALSE(slots[2]->GetNode()->ActiveSelf());

    // In a fight lost ships are not refilled.
    auto fighting = Share(ArmyShowInfo(*info));
    fighting->status = 4;
    fight->refreshSquad(*fighting);
    EXPECT_FALSE(slots[2]->GetNode()->ActiveSelf());
}

TEST_F(GalaxyFleetTest, AWorkUnitShowsOneShipAndTheFormationScalesToTheLargestShip) {
    const struct {
        int armyShow, aniParam, model;
        float scale;
    } cases[] = {{0, 0, 11, 0.2f}, {0, 2, 1411, 0.2f}, {1 << 9 | 1, 0, 4, 0.5f}};
    for (const auto& c : cases) {
        auto info = Fleet("77_1", 0, 100, Now() - 500, 60, 2);
        info->army_show = c.armyShow;
        info->ani_param = c.aniParam;
        const auto army = MakeFleet(info);
        const List<Ref<GalaxyFightTarget>> slots =
            army->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
        EXPECT_EQ(slots.Last()->boatType, c.model);
        EXPECT_FLOAT_EQ(army->GetNode()->Find("posDelegate")->LocalScale().x, c.scale);
        army->GetNode()->Destroy();
    }
}

TEST_F(GalaxyFleetTest, APooledFleetObjectLaysOutTheFormationOfEachNewFleet) {
    auto large = Fleet("77_1", 0, 100, Now() - 500, 60, 2);
    large->army_show = 1 << 9 | 1;
    const auto army = MakeFleet(large);
    const Ref<Node> markers = army->GetNode()->Find("posDelegate");
    EXPECT_FLOAT_EQ(markers->LocalScale().x, 0.5f);

    army->GetNode()->SetActive(false);
    Frame();
    army->GetNode()->SetActive(true);
    auto work = Fleet("78_1", 0, 100, Now() - 500, 60, 2);
    work->army_show = 0;
    army->Setdata(work);
    Frame();
    EXPECT_FLOAT_EQ(markers->LocalScale().x, 0.2f);
    army->GetNode()->Destroy();
}

TEST_F(GalaxyFleetTest, ShipsOrderByBaseTypeAndRefuseStrangers) {
    const Ref<Node> node = Template("Ships", R"(<Node>
  <Node name="A"><GalaxyFightTarget boatType="1411"/></Node>
  <Node name="B"><GalaxyFightTarget boatType="3"/></Node>
  <Node name="C"><ShieldEffect/></Node>
</Node>)")
                               .Instantiate();
    const auto a = node->Find("A")->GetComponent<GalaxyFightTarget>();
    const auto b = node->Find("B")->GetComponent<GalaxyFightTarget>();
    EXPECT_EQ(a->orgBoatType(), 11);
    EXPECT_FLOAT_EQ(a->getMoveSpd(), 0.05f);
    EXPECT_FLOAT_EQ(a->shieldScale(), 0.6f);
    EXPECT_EQ(a->CompareTo(&*b), 1);
    EXPECT_EQ(b->CompareTo(&*a), -1);
    EXPECT_EQ(a->CompareTo(nullptr), 1);
    const auto stranger = node->Find("C")->GetComponent<ShieldEffect>();
    EXPECT_THROW(a->CompareTo(&*stranger), std::invalid_argument);
}

TEST_F(GalaxyFleetTest, AShipSettlesOnItsMarkEvenWithoutASpeedOfItsOwn) {
    const Ref<Node> node = Template("Ships", R"(<Node>
  <Node name="Mark" pos="10 0 0"><GalaxyBoatPosDelegate/></Node>
  <Node name="Ship"><GalaxyFightTarget boatType="9"/></Node>
</Node>)")
                               .Instantiate();
    const auto ship = node->Find("Ship")->GetComponent<GalaxyFightTarget>();
    ship->followTrans(node->Find("Mark"), {}, false, true);
    Frame();
    Frame();
    // 0.1 a frame for a ship type without a speed: the first step ran at once, then one a frame.
    EXPECT_NEAR(ship->GetNode()->Position().x, 0.3f, 1e-4);
    ship->followTrans(node->Find("Mark"), {}, true, true);
    EXPECT_EQ(ship->GetNode()->Position(), Vec3(10, 0, 0));
}

TEST_F(GalaxyFleetTest, AShipSentAtOnceToAFarMarkStopsOnItAndStaysThere) {
    const Ref<Node> node = Template("Ships", R"(<Node>
  <Node name="Mark" pos="0 0 300"><GalaxyBoatPosDelegate/></Node>
  <Node name="Ship"><GalaxyFightTarget boatType="1411"/></Node>
</Node>)")
                               .Instantiate();
    const auto ship = node->Find("Ship")->GetComponent<GalaxyFightTarget>();
    ship->followTrans(node->Find("Mark"), Vec3(0, 0, 1000), true, false);
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        EXPECT_LT(glm::distance(ship->GetNode()->Position(), Vec3(0, 0, 300)), 1.0f) << "frame " << frame;
    }
}

TEST_F(GalaxyFleetTest, AShipBanksWhileItTurnsLevelsOffAfterAndIsThenLeftAlone) {
    const Ref<Node> node =
        Template("Ship", R"(<Node><Node name="Model"><BoatRotateWhenTurn/></Node></Node>)").Instantiate();
    const Ref<Node> model = node->Find("Model");
    const auto bank = [&] { return DeltaAngle(0, model->LocalEuler().z); };
    Frame();
    // A degree a frame is faster than the fastest turn: the bank heads for the full 30 degrees, half a degree a frame.
    for (int i = 0; i < 20; ++i) {
        node->Rotate({0, 1, 0});
        Frame();
    }
    EXPECT_NEAR(bank(), -10, 0.6f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(bank(), -5, 0.6f);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_NEAR(bank(), 0, 1e-3f);
    // Level and flying straight, it no longer touches its model.
    const uint32_t revision = model->SubtreeRevision();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(model->SubtreeRevision(), revision);
    // Whatever else turns the model is levelled off again.
    model->SetLocalRotation(FromEuler({0, 0, 4}));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_NEAR(bank(), 2, 0.1f);
    for (int i = 0; i < 6; ++i) {
        node->Rotate({0, -1, 0});
        Frame();
    }
    EXPECT_GT(bank(), 4);
}

TEST_F(GalaxyFleetTest, AShieldFlashesAtMostOnceInAThirdOfASecond) {
    const Ref<Node> root =
        Template("Pool", R"(<Node><Node name="ObjectPool"><ObjectPool/></Node></Node>)").Instantiate();
    ObjectPool::GetInstance()->setPrefabBundleName("ShieldEffect", "galaxy/bundle_galaxy_others_shieldeffect");
    auto info = Fleet("77_1", 0, 100, Now() - 500, 60, 2);
    info->total_shiled = 1000;
    info->shiled = 500;
    const auto army = MakeFleet(info);
    const Ref<GalaxyFightTarget> ship =
        army->GetNode()->Find("squard")->GetComponentInChildren<GalaxyFightTarget>(Search::Active);
    const auto flashes = [&] { return ship->GetNode()->GetComponentsInChildren<ShieldEffect>(Search::Active).Count(); };
    ship->onHit();
    EXPECT_EQ(flashes(), 1);
    Pass(0.2);
    ship->onHit();
    EXPECT_EQ(flashes(), 1);
    Pass(0.5);
    EXPECT_EQ(flashes(), 0); // back in the pool
    info->shiled = 5;        // half a percent
    ship->onHit();
    EXPECT_EQ(flashes(), 0);
}

TEST_F(GalaxyFleetTest, PowerTiersFollowTheKindOfFleet) {
    const struct {
        int64_t power;
        int aniParam, armyShow, tier;
    } cases[] = {{1999, 0, 1, 0}, {2000, 0, 1, 1}, {100000, 0, 1, 3}, {-5, 0, 1, 3},
                 {300, 5, 0, 3},  {299, 5, 0, 2},  {300, 5, 1, 0}};
    for (const auto& c : cases) {
        const ArmyShowInfo info{.ani_param = c.aniParam, .power = c.power, .army_show = c.armyShow};
        EXPECT_EQ(GalaxyColor::getArmyIconByArmyShow(info), c.tier) << c.power;
    }
    EXPECT_EQ(GalaxyColor::GetType(ArmyShowInfo{.id = kPlayerId}), 0);
    EXPECT_EQ(GalaxyColor::GetType(ArmyShowInfo{.id = 5, .ani_param = 3}), 4);
    EXPECT_EQ(GalaxyColor::GetType(5, 0, 0), 3);
}

TEST_F(GalaxyFleetManagerTest, EachNamedNeighbourGetsARimMarkForTheFleetsComingFromThere) {
    const Ref<Node> hyper = Template("Hyper", "<Node><RefreshGalaxyArmyForHyperManager/></Node>").Instantiate();
    ObjectPool::GetInstance()->setPrefabBundleName("GalaxyObjectArmyInHyper",
                                                   "galaxy/bundle_galaxy_others_galaxyobjectarmyinhyper");
    const auto manager = hyper->GetComponent<RefreshGalaxyArmyForHyperManager>();
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    const List<Ptr<StarNode>> named = shown->neighbors.Where([](const auto& n) { return !n->sysName.empty(); });
    ASSERT_GE(named.Count(), 2);
    auto fromFirst = Fleet("77_1", 0, 100, Now(), 60);
    fromFirst->from->s = named[0]->index();
    auto otherServer = Fleet("77_2", 0, 100, Now(), 60);
    otherServer->from->s = named[1]->index();
    otherServer->from->k += 1;
    Add(fromFirst);
    Add(otherServer);
    Add(Fleet("77_3", 0, 100, Now(), 60));
    Pass(0.7);

    ASSERT_EQ(manager->armyObjectsInHypers().Count(), named.Count());
    const float radius = GalaxyDataParser(GalaxyCreator::currentGalaxyName(), true).data()->maxRadius();
    const auto first = manager->getArmyInHyper(named[0]->index());
    ASSERT_TRUE(first);
    EXPECT_NEAR(glm::length(first->pos), radius, 0.01);
    EXPECT_EQ(first->GetNode()->Position(), first->pos + Vec3(130, 0, 0));
    ASSERT_EQ(first->data().Count(), 1);
    EXPECT_EQ(first->data()[0]->index, "77_1");
    EXPECT_TRUE(manager->getArmyInHyper(named[1]->index())->data().Empty());
    EXPECT_EQ(manager->armysInHyper().Count(), 1);
}

TEST_F(GalaxyFleetTest, ARimMarkListsOwnFleetsFirst) {
    const Ref<Node> node = Template("Mark", "<Node><GalaxyObjectArmyInHyper/></Node>").Instantiate();
    const auto marker = node->GetComponent<GalaxyObjectArmyInHyper>();
    auto own = Fleet("1001_1", 0, 100, Now(), 60);
    own->id = kPlayerId;
    marker->Setdata({Fleet("77_1", 0, 100, Now(), 60), own});
    EXPECT_EQ(GalaxyObjectArmyInHyper::Score(*own), 10);
    EXPECT_EQ(GalaxyObjectArmyInHyper::Score(*Fleet("77_1", 0, 100, Now(), 60)), 0);
    EXPECT_EQ(marker->SortedFleets()[0], own);
}

/// Two fleets of three small ships fighting each other in a fight area, seen from near by.
class GalaxyFightTest : public GalaxyFleetManagerTest {
protected:
    GalaxyFightTest() {
        ObjectPool& pool = *ObjectPool::GetInstance();
        for (int id = 0; id <= 48; ++id) {
            const std::string name = fmt::format("Bullet_{}", id);
            pool.setPrefabBundleName(name, "galaxy/bundle_bullets_" + ToLower(name));
        }
        pool.setPrefabBundleName("Boat_explosion_1", "galaxy/bundle_galaxy_explode");
        const Ref<Node> session = Template("Session", "<Node><GalaxySession/></Node>").Instantiate();
        GalaxySession::GetInstance()->SetisNear(true);
        for (const char* index : {"77_1", "88_1"}) {
            auto fleet = Fleet(index, 0, 100, Now() - 500, 60, GalaxyObjectArmyFight::kFighting);
            fleet->fight_area = kArea;
            fleet->fight_army = std::string(index) == "77_1" ? "88_1" : "77_1";
            Add(fleet);
        }
        // Every ship of both fleets carries weapons 0 and 5; bit 63 is never read.
        auto area = Share(MapFightAreaNode{.inst = kArea, .pos = At(50, 0)});
        auto group = New<FightArmyListBase>();
        for (const char* index : {"77_1", "88_1"}) {
            group->army_base_list.Add(Share(FightArmyInfo{
                .army_base = index,
                .weapon_list = {Share(FightArmyWeapon{.index = 0, .weapon = int64_t(1ULL << 63 | 1 << 5 | 1)})}}));
        }
        area->army_list.Add(group);
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.map_fight_list = {area}}, false);
        for (int i = 0; i < 3; ++i) Notice();
        Pass(1.1);
        Notice();
        attacker = manager->getArmyObjectByDex("77_1");
        defender = manager->getArmyObjectByDex("88_1");
    }

    /// A camera looking down on the defender from close above, and the defender's ships shown.
    List<Ref<GalaxyFightTarget>> WatchTheDefender() {
        watcher = Template("Camera", R"(<Node tag="MainCamera" rot="90 0 0"><Camera fieldOfView="40"/></Node>)")
                      .Instantiate();
        watcher->SetPosition(defender->GetNode()->Position() + Vec3(0, 600, 0));
        return defender->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
    }

    static constexpr uint64_t kArea = 9001;
    Ref<Node> watcher;
    Ref<GalaxyObjectArmy> attacker;
    Ref<GalaxyObjectArmy> defender;
};

TEST_F(GalaxyFightTest, AShipReadsItsWeaponsFromTheFightArea) {
    ASSERT_TRUE(attacker && defender);
    const auto fight = attacker->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    ASSERT_TRUE(fight->fightNode());
    const Ref<GalaxyFightTarget> ship = fight->fightTargets()[0];
    const List<Ptr<WeaponEffectVO>> weapons = fight->getWeapons(ship);
    ASSERT_EQ(weapons.Count(), 2);
    EXPECT_EQ(weapons[0]->ID, 0);
    EXPECT_EQ(weapons[1]->ID, 5);
    EXPECT_EQ(fight->getEnemeyObject(), defender->GetNode());
    // A ship of a unit the area does not list has none.
    fight->fightTargets()[0]->realBoatType = 2;
    EXPECT_TRUE(fight->getWeapons(fight->fightTargets()[0]).Empty());
}

TEST_F(GalaxyFightTest, AFightFindsItsFoeAndItsAreaAnewWhenTheMapOrTheFleetsChangeUnderThem) {
    const auto fight = attacker->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    ASSERT_EQ(fight->getEnemeyObject(), defender->GetNode());
    const Ptr<MapFightAreaNode> before = fight->fightNode();
    ASSERT_TRUE(before);

    // The area leaves the map and comes back in a record of its own: the fight reads the new one.
    const auto map = GalaxyService::GetInstance();
    map->updateMapInfo(CmdRspMapInfo{.map_fight_list = {Share(MapFightAreaNode{.inst = 0, .pos = before->pos})}},
                       false);
    EXPECT_FALSE(fight->fightNode());
    auto again = Share(MapFightAreaNode(*before));
    map->updateMapInfo(CmdRspMapInfo{.map_fight_list = {again}}, false);
    EXPECT_EQ(fight->fightNode(), again);

    // The foe's object is given another fleet to show, and another object comes to show the foe; when the first shows
    // the foe again, the foe is the object that the manager now finds for it.
    const auto record = [this](const std::string& index) {
        auto fleet = Fleet(index, 0, 100, Now() - 500, 60, GalaxyObjectArmyFight::kFighting);
        fleet->fight_area = kArea;
        fleet->fight_army = "77_1";
        return fleet;
    };
    const Ptr<ArmyShowInfo> other = record("88_9");
    Add(other);
    defender->Setdata(other);
    Notice();
    const Ref<GalaxyObjectArmy> shown = manager->getArmyObjectByDex("88_1");
    ASSERT_TRUE(shown && shown != defender);
    defender->Setdata(record("88_1"));
    EXPECT_EQ(fight->getEnemeyObject(), shown->GetNode());
}

TEST_F(GalaxyFightTest, FightingFleetsFireVolleysWithinTheBulletBudget) {
    int most = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        most = std::max(most, ObjectPool::BulletCount());
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, BulletNumSetting::maxBulletNum);

    // Out of the fight, the guns fall silent and the bullets come home.
    auto calm = Share(ArmyShowInfo(*attacker->data()));
    calm->status = 2;
    attacker->Setdata(calm);
    auto calmToo = Share(ArmyShowInfo(*defender->data()));
    calmToo->status = 2;
    defender->Setdata(calmToo);
    Pass(6);
    EXPECT_EQ(ObjectPool::BulletCount(), 0);
}

TEST_F(GalaxyFightTest, AShotPicksTheShipThatAWalkOfTheEnemysShownNodesWouldPick) {
    const auto fight = attacker->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const Ref<GalaxyFightTarget> me = fight->fightTargets()[0];
    const Ref<Node> enemy = defender->GetNode();
    const Ref<Node> squad = enemy->Find("squard");
    const auto agrees = [&](const char* state) {
        SCOPED_TRACE(state);
        for (int shot = 0; shot < 12; ++shot) {
            RandomSource dice = Random::Source();
            const List<Ref<GalaxyFightTarget>> shown =
                enemy->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
            const Ref<Node> walked = shown.Empty() ? Ref<Node>() : shown[dice.Range(0, shown.Count())]->GetNode();
            EXPECT_EQ(fight->getRandomTargetTans(me, enemy, false), walked);
            // As many numbers drawn as the walk draws.
            EXPECT_EQ(Random::Source().Next(), dice.Next());
        }
    };
    agrees("all three shown");
    const List<Ref<GalaxyFightTarget>> ships = squad->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
    ASSERT_EQ(ships.Count(), 3);
    ships[1]->GetNode()->SetActive(false);
    agrees("one lost");
    const Ref<Node> stray = Template("Stray", "<Node/>").Instantiate();
    ships[2]->GetNode()->SetParent(stray);
    agrees("one flown out of the fleet");
    ships[2]->GetNode()->SetParent(squad);
    ships[0]->GetNode()->SetActive(false);
    agrees("one back, the first lost");
    squad->SetActive(false);
    agrees("the squad switched off");
}

TEST_F(GalaxyFightTest, ANoticeBlowsUpTheLostShipsAndStoresTheNewRecordOnce) {
    const auto fight = defender->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const auto active = [&] {
        return defender->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active).Count();
    };
    ASSERT_EQ(active(), 3);
    auto after = Share(ArmyShowInfo(*defender->data()));
    after->hp = 300;
    FightResult result;
    result.fight_area = kArea;
    // The fleet is listed twice: only the first entry counts.
    result.army_result.Add(
        Share(FightArmyResult{.show_info = after, .lose_info = {Share(FightArmyLose{.type = 1, .num = 2})}}));
    result.army_result.Add(
        Share(FightArmyResult{.show_info = after, .lose_info = {Share(FightArmyLose{.type = 1, .num = 3})}}));
    TakeEvents();
    GalaxyService::GetInstance()->updateFightInfo(Share(std::move(result)));
    EXPECT_EQ(active(), 1);
    EXPECT_EQ(GalaxyService::GetInstance()->getArmyInfoByIndex("88_1")->hp, 300);
    Pass(0.5);
    EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("ON_BATTLE_OBJECT_ARMY_CHANGE")));
    Pass(0.6);
    const TEvent& told = LastEvent(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE);
    EXPECT_EQ(*told.Data().As<List<std::string>>(), List<std::string>{"88_1"});
    (void)fight;
}

TEST_F(GalaxyFightTest, ALossBlowsUpTheFirstShownShipOfItsKindInTheSquadsOrder) {
    const auto fight = defender->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const Ref<Node> squad = defender->GetNode()->Find("squard");
    // The squad's places, of which three hold a ship: kinds 1, 2, 1 in the order the slots were gathered; then the
    // last ship moves to the front of the squad, so the squad's order no longer follows the slots', and the kind 2
    // ship to its end, where a look that stops short of the squad's last ship would miss it.
    const List<Ref<GalaxyFightTarget>> slots =
        fight->fightTargets().Where([](const Ref<GalaxyFightTarget>& slot) { return slot->GetNode()->ActiveSelf(); });
    ASSERT_EQ(slots.Count(), 3);
    for (const Ref<GalaxyFightTarget>& slot : fight->fightTargets()) slot->boatType = 9;
    slots[0]->boatType = 1;
    slots[1]->boatType = 2;
    slots[2]->boatType = 1;
    slots[2]->GetNode()->SetAsFirstSibling();
    slots[1]->GetNode()->SetAsLastSibling();
    // The first ship of the kind that is shown, as the squad lists its ships.
    const auto expected = [&](int kind) -> Ref<Node> {
        for (const Ptr<Node>& child : squad->Children()) {
            const Ref<GalaxyFightTarget> ship = child->GetComponent<GalaxyFightTarget>();
            if (child->ActiveSelf() && ship && ship->boatType == kind) return Ref<Node>(child.Get());
        }
        return {};
    };
    const auto lose = [&](int kind) {
        FightResult result{.fight_area = kArea};
        result.army_result.Add(Share(FightArmyResult{.show_info = Share(ArmyShowInfo(*defender->data())),
                                                     .lose_info = {Share(FightArmyLose{.type = kind, .num = 1})}}));
        GalaxyService::GetInstance()->updateFightInfo(Share(std::move(result)));
    };
    const auto shown = [&] {
        std::vector<bool> each;
        for (const Ref<GalaxyFightTarget>& slot : slots) each.push_back(slot->GetNode()->ActiveSelf());
        return each;
    };
    // The kind 2 ship; then the kind 1 ship now at the front of the squad, not the first slot; then the other.
    const std::pair<int, std::vector<bool>> rounds[] = {
        {2, {true, false, true}}, {1, {true, false, false}}, {1, {false, false, false}}};
    for (const auto& [kind, after] : rounds) {
        SCOPED_TRACE(kind);
        const Ref<Node> lost = expected(kind);
        ASSERT_TRUE(lost);
        lose(kind);
        EXPECT_FALSE(lost->ActiveSelf());
        EXPECT_EQ(shown(), after);
    }
}

TEST_F(GalaxyFightTest, ANoticeReachesOnlyTheFleetsItNamesInTheOrderTheyCame) {
    const auto ships = [](const Ref<GalaxyObjectArmy>& fleet) {
        return fleet->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active).Count();
    };
    const auto notice = [](std::initializer_list<Ptr<ArmyShowInfo>> fleets) {
        FightResult result{.fight_area = kArea};
        for (const Ptr<ArmyShowInfo>& fleet : fleets) {
            result.army_result.Add(
                Share(FightArmyResult{.show_info = fleet, .lose_info = {Share(FightArmyLose{.type = 1, .num = 1})}}));
        }
        GalaxyService::GetInstance()->updateFightInfo(Share(std::move(result)));
    };
    const auto told = [this] {
        return LastEvent(GalaxyService::ON_ADD_ARMY_IN_BATTLEFILED).Data().To<Ptr<ArmyShowInfo>>();
    };
    ASSERT_EQ(ships(attacker), 3);
    ASSERT_EQ(ships(defender), 3);
    const Ptr<ArmyShowInfo> attackerBefore = GalaxyService::GetInstance()->getArmyInfoByIndex("77_1");

    // Named, the defender loses a ship and stores its record; the attacker, not named, keeps both.
    notice({Share(ArmyShowInfo(*defender->data()))});
    EXPECT_EQ(ships(defender), 2);
    EXPECT_EQ(ships(attacker), 3);
    EXPECT_EQ(GalaxyService::GetInstance()->getArmyInfoByIndex("77_1"), attackerBefore);

    // An object given another fleet's record hears that fleet's notices, and no longer those of the fleet before.
    auto other = Share(ArmyShowInfo(*attacker->data()));
    other->index = "77_2";
    attacker->Setdata(other);
    notice({attackerBefore});
    EXPECT_EQ(ships(attacker), 3);
    notice({Share(ArmyShowInfo(*other))});
    EXPECT_EQ(ships(attacker), 2);

    // Fleets named together are told in the order they began to listen, whatever the order of the rows.
    attacker->GetNode()->SetActive(false);
    attacker->GetNode()->SetActive(true);
    attacker->Setdata(other);
    notice({Share(ArmyShowInfo(*other)), Share(ArmyShowInfo(*defender->data()))});
    EXPECT_EQ(told()->index, "77_2");
    notice({Share(ArmyShowInfo(*defender->data())), Share(ArmyShowInfo(*other))});
    EXPECT_EQ(told()->index, "77_2");
}

TEST_F(GalaxyFightTest, ShipsCircleAndBankForTheFightAndHandTheirBankingBackAfter) {
    const List<Ref<GalaxyFightTarget>> ships = WatchTheDefender();
    ASSERT_EQ(ships.Count(), 3);
    const auto banking = [](const Ref<GalaxyFightTarget>& ship) {
        return ship->GetNode()->Child(0)->GetComponent<BoatRotateWhenTurn>();
    };
    const auto bank = [](const Ref<GalaxyFightTarget>& ship) {
        return DeltaAngle(0, ship->GetNode()->Child(0)->LocalEuler().z);
    };
    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    const auto fromCentre = [&](const Ref<GalaxyFightTarget>& ship) {
        return glm::distance(flat(ship->GetNode()->Position()), flat(ship->centerPos));
    };
    // A ship that starts from its place in the formation outside the fight's ring turns back into it.
    const List<float> reach =
        ships.Map([&](const Ref<GalaxyFightTarget>& ship) { return std::max(fromCentre(ship), ship->radius); });
    float steepest = 0;
    for (int i = 0; i < 300; ++i) {
        const List<Vec3> before =
            ships.Map([](const Ref<GalaxyFightTarget>& ship) { return ship->GetNode()->Position(); });
        Frame();
        for (int n = 0; n < ships.Count(); ++n) {
            const Ref<GalaxyFightTarget>& ship = ships[n];
            ASSERT_TRUE(ship->circles());
            ASSERT_TRUE(banking(ship)->steered());
            // A frame's flight at its speed, within its fight.
            EXPECT_NEAR(glm::distance(before[n], ship->GetNode()->Position()), ship->getMoveSpd(), 1e-3f);
            EXPECT_LT(fromCentre(ship), reach[n] + 10);
            EXPECT_LE(std::abs(bank(ship)), banking(ship)->maxRotZ + 1e-3f);
            steepest = std::max(steepest, std::abs(bank(ship)));
        }
    }
    EXPECT_GT(steepest, 5);
    for (const Ref<GalaxyFightTarget>& ship : ships) EXPECT_LT(fromCentre(ship), ship->radius + 10);

    // Out of the fight they head for their places, and their models bank by themselves and level off.
    auto calm = Share(ArmyShowInfo(*defender->data()));
    calm->status = 2;
    defender->Setdata(calm);
    Frame();
    for (const Ref<GalaxyFightTarget>& ship : ships) {
        EXPECT_FALSE(ship->circles());
        EXPECT_FALSE(banking(ship)->steered());
    }
    Pass(20);
    for (const Ref<GalaxyFightTarget>& ship : ships) EXPECT_NEAR(bank(ship), 0, 1e-3f);
}

TEST_F(GalaxyFightTest, ACirclingShipBanksAfreshWhenItsModelIsTurnedOrItsBankingRestsAndWakes) {
    const List<Ref<GalaxyFightTarget>> ships = WatchTheDefender();
    ASSERT_FALSE(ships.Empty());
    const Ref<Node> model = ships[0]->GetNode()->Child(0);
    const Ref<BoatRotateWhenTurn> banking = model->GetComponent<BoatRotateWhenTurn>();
    const auto bank = [&] { return DeltaAngle(0, model->LocalEuler().z); };
    // Frames in which the bank moved by more than the half degree a frame allows, and the steepest bank.
    const auto fly = [&](int frames) {
        int jumps = 0;
        float steepest = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = bank();
            Frame();
            if (std::abs(bank() - before) > 0.5f + 1e-3f) ++jumps;
            steepest = std::max(steepest, std::abs(bank()));
        }
        return std::pair(jumps, steepest);
    };
    EXPECT_EQ(fly(120).first, 0);
    ASSERT_TRUE(banking->steered());

    // Turned from outside, the model is banked on from where it was left, half a degree a frame, back towards the
    // bank its turning asks for.
    for (const float by : {25.0f, 15.0f}) {
        const float roll = bank() > 0 ? bank() - by : bank() + by;
        model->SetLocalRotation(AroundAxis(kForward, roll));
        Frame();
        EXPECT_NEAR(bank(), roll, 0.5f + 1e-3f);
        EXPECT_EQ(fly(60).first, 0);
        EXPECT_GT(std::abs(bank() - roll), 1);
    }

    // Resting, the banking is left alone however the ship turns; woken, it is banked again, from level.
    banking->SetEnabled(false);
    const Quat rested = model->LocalRotation();
    Pass(5);
    EXPECT_TRUE(model->LocalRotation() == rested);
    banking->SetEnabled(true);
    EXPECT_NEAR(bank(), 0, 1e-3f);
    const auto [jumps, steepest] = fly(300);
    EXPECT_EQ(jumps, 0);
    EXPECT_GT(steepest, 5);
}

TEST_F(GalaxyFightTest, AShipThatLeavesTheCirclingIsNoLongerSteppedAndOneGivenANewModelBanksThatModel) {
    const List<Ref<GalaxyFightTarget>> ships = WatchTheDefender();
    ASSERT_EQ(ships.Count(), 3);
    const Ref<GalaxyObjectArmyFight> fight = defender->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const auto flown = [](const Ref<GalaxyFightTarget>& ship, const Vec3& from) {
        return glm::distance(from, ship->GetNode()->Position());
    };
    const auto bankOf = [](const Ref<Node>& model) { return DeltaAngle(0, model->LocalEuler().z); };
    Pass(1);
    for (const Ref<GalaxyFightTarget>& ship : ships) ASSERT_TRUE(ship->circles());

    // The first ship is given another model in mid-fight, and the second is lost.
    const Ref<Node> oldModel = ships[0]->GetNode()->Child(0);
    GalaxyObjectArmyFight::recycleOldBoats(ships[0]);
    fight->addBoatToFightTarget(ships[0]->boatType, ships[0]->realBoatType, ships[0]);
    const Ref<Node> model = ships[0]->GetNode()->Child(0);
    ASSERT_NE(model, oldModel);
    const Ref<BoatRotateWhenTurn> banking = model->GetComponent<BoatRotateWhenTurn>();
    ASSERT_TRUE(banking);
    ships[1]->GetNode()->SetActive(false);
    const Vec3 lostAt = ships[1]->GetNode()->Position();
    float steepest = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 before = ships[0]->GetNode()->Position();
        const float bank = bankOf(model);
        Frame();
        ASSERT_NEAR(flown(ships[0], before), ships[0]->getMoveSpd(), 1e-3f) << i;
        ASSERT_LE(std::abs(bankOf(model) - bank), 0.5f + 1e-3f) << i;
        steepest = std::max(steepest, std::abs(bankOf(model)));
    }
    EXPECT_TRUE(banking->steered());
    EXPECT_GT(steepest, 5);
    EXPECT_FALSE(ships[1]->circles());
    EXPECT_EQ(flown(ships[1], lostAt), 0);

    // Shown again and sent back into the fight, the lost ship circles with the first.
    ships[1]->GetNode()->SetActive(true);
    ships[1]->attackMove(ships[1]->GetNode()->Position());
    ASSERT_TRUE(ships[1]->circles());
    for (int i = 0; i < 60; ++i) {
        const Vec3 before = ships[1]->GetNode()->Position();
        Frame();
        ASSERT_NEAR(flown(ships[1], before), ships[1]->getMoveSpd(), 1e-3f) << i;
    }
}

TEST_F(GalaxyFightTest, ABeamHoldsItsLinesOnItsMuzzleAndItsTargetAsBothMoveVolleyAfterVolley) {
    const Ref<Node> muzzle = Node::Create("Muzzle");
    const Ref<Node> target = Node::Create("Target");
    for (int volley = 0; volley < 2; ++volley) {
        // Bullet 7 is a beam.
        const Ref<Node> shot = GalaxyObjectArmyFight::getBullet(6);
        ASSERT_TRUE(shot && shot->GetComponent<LaserBullet>());
        shot->GetComponent<LaserBullet>()->fire(muzzle, target, 0);
        const List<Ref<Line>> lines = shot->GetComponentsInChildren<Line>(Search::All);
        ASSERT_FALSE(lines.Empty());
        for (int frame = 0; frame < 12; ++frame) {
            muzzle->SetPosition({0, float(volley), float(frame)});
            target->SetPosition({30, float(frame), float(volley)});
            Frame();
            for (const Ref<Line>& line : lines) {
                ASSERT_EQ(line->Points().Count(), 2);
                EXPECT_EQ(line->Points()[0], muzzle->Position()) << volley << " " << frame;
                EXPECT_EQ(line->Points()[1], target->Position()) << volley << " " << frame;
            }
        }
        // Its time over, the shot goes back to the pool.
        Pass(2);
        EXPECT_FALSE(shot->ActiveSelf());
    }
}

TEST_F(GalaxyFightTest, AFleetFirstShownFightingSpreadsItsShipsOverItsFormationAndTheyStayApart) {
    // Both fleets came with their fight already on: of one class, their ships would otherwise set off from one spot
    // and fly as one.
    const Ref<Node> camera =
        Template("Camera", R"(<Node tag="MainCamera" rot="90 0 0"><Camera fieldOfView="40"/></Node>)").Instantiate();
    camera->SetPosition(defender->GetNode()->Position() + Vec3(0, 600, 0));
    const auto closest = [](const Ref<GalaxyObjectArmy>& fleet) {
        const List<Ref<GalaxyFightTarget>> ships =
            fleet->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
        float least = std::numeric_limits<float>::max();
        for (int i = 0; i < ships.Count(); ++i)
            for (int j = i + 1; j < ships.Count(); ++j)
                least =
                    std::min(least, glm::distance(ships[i]->GetNode()->Position(), ships[j]->GetNode()->Position()));
        return least;
    };
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 600; ++i) {
        Frame();
        for (const Ref<GalaxyObjectArmy>& fleet : {attacker, defender}) {
            ASSERT_EQ(
                fleet->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active).Count(),
                3);
            least = std::min(least, closest(fleet));
        }
    }
    EXPECT_GT(least, 5);
}

TEST_F(GalaxyFightTest, AFightOutOfSightHoldsStillAndHoldsItsFireAndTakesItsLossesAsOneInSight) {
    const auto fightOf = [](const Ref<GalaxyObjectArmy>& fleet) {
        return fleet->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    };
    const auto ships = [](const Ref<GalaxyObjectArmy>& fleet, Search search) {
        return fleet->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(search);
    };
    const auto places = [&](const Ref<GalaxyObjectArmy>& fleet) {
        return ships(fleet, Search::All).Map([](const Ref<GalaxyFightTarget>& ship) {
            return ship->GetNode()->Position();
        });
    };
    const auto left = [&](const Ref<GalaxyObjectArmy>& fleet) {
        return ships(fleet, Search::Active).Map([](const Ref<GalaxyFightTarget>& ship) {
            return ship->GetNode()->Name();
        });
    };
    const auto shotsFrom = [](const Ref<GalaxyObjectArmy>& fleet) {
        return Scene::FindComponents<BaseBullet>()
            .Where([&](const Ref<BaseBullet>& shot) {
                return shot->startTrans && shot->startTrans->IsWithin(*fleet->GetNode());
            })
            .Count();
    };
    const auto wrecks = [] { return Scene::FindComponents<BoatExplodeEffect>().Count(); };
    const auto drawn = [&](const Ref<GalaxyObjectArmy>& fleet) {
        return ships(fleet, Search::Active)[0]->GetNode()->GetComponentInChildren<MeshDrawable>(Search::All)->Enabled();
    };
    const Vec3 fight = defender->GetNode()->Position();
    const Ref<Node> camera =
        Template("Camera", R"(<Node tag="MainCamera" rot="90 0 0"><Camera fieldOfView="40"/></Node>)").Instantiate();
    camera->SetPosition(fight + Vec3(0, 600, 0));
    Pass(0.5);
    ASSERT_TRUE(fightOf(defender)->inSight());
    // Ships new to a fight spread about it before they may hold.
    Pass(GalaxyFightTarget::kSpreadSeconds);

    // Carried far out of the camera's view, the defender's ships stand still and hold their fire within a look or
    // two; the attacker's, still seen, go on.
    defender->GetNode()->SetPosition(fight + Vec3(4000, 0, 0));
    Pass(0.5);
    EXPECT_FALSE(fightOf(defender)->inSight());
    EXPECT_TRUE(fightOf(attacker)->inSight());
    EXPECT_FALSE(drawn(defender));
    EXPECT_TRUE(drawn(attacker));
    // The shots it had on their way, now from far away, land or give up.
    Pass(10);
    const List<Vec3> held = places(defender);
    const List<Vec3> going = places(attacker);
    int fired = 0;
    for (int i = 0; i < 150; ++i) {
        Frame();
        EXPECT_EQ(shotsFrom(defender), 0);
        fired += shotsFrom(attacker);
    }
    EXPECT_EQ(places(defender), held);
    EXPECT_NE(places(attacker), going);
    EXPECT_GT(fired, 0);

    // A notice takes a ship from each: the same place empties in both and both records are stored, but only the seen
    // fight shows a wreck.
    FightResult result{.fight_area = kArea};
    for (const Ref<GalaxyObjectArmy>& fleet : {attacker, defender}) {
        auto after = Share(ArmyShowInfo(*fleet->data()));
        after->hp = 600;
        result.army_result.Add(
            Share(FightArmyResult{.show_info = after, .lose_info = {Share(FightArmyLose{.type = 1, .num = 1})}}));
    }
    const int wrecksBefore = wrecks();
    GalaxyService::GetInstance()->updateFightInfo(Share(std::move(result)));
    EXPECT_EQ(left(defender).Count(), 2);
    EXPECT_EQ(left(defender), left(attacker));
    EXPECT_EQ(wrecks(), wrecksBefore + 1);
    for (const char* index : {"77_1", "88_1"})
        EXPECT_EQ(GalaxyService::GetInstance()->getArmyInfoByIndex(index)->hp, 600);
    Pass(0.2);
    EXPECT_EQ(left(defender).Count(), 2);

    // Brought back into sight, it circles and fires again, with nothing piled up from while it was away.
    defender->GetNode()->SetPosition(fight);
    Pass(0.3);
    EXPECT_TRUE(fightOf(defender)->inSight());
    EXPECT_TRUE(drawn(defender));
    const List<Vec3> back = places(defender);
    int shots = 0;
    for (int i = 0; i < 150 && shots == 0; ++i) {
        Frame();
        shots = shotsFrom(defender);
    }
    EXPECT_GT(shots, 0);
    EXPECT_NE(places(defender), back);
    EXPECT_LE(wrecks(), wrecksBefore + 1);
    EXPECT_EQ(left(defender).Count(), 2);

    // In the far view no fight is in sight.
    GalaxySession::GetInstance()->SetisNear(false);
    Pass(0.3);
    EXPECT_FALSE(fightOf(attacker)->inSight());
    EXPECT_FALSE(fightOf(defender)->inSight());
}

TEST_F(GalaxyFightTest, AFightFirstUnseenSpreadsItsShipsThenHoldsThemUntilSeenAndAtOnceWhenLostAgain) {
    const Ref<GalaxyObjectArmyFight> fight = defender->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    const List<Ref<GalaxyFightTarget>> ships = WatchTheDefender();
    const auto places = [&] {
        return ships.Map([](const Ref<GalaxyFightTarget>& ship) { return ship->GetNode()->Position(); });
    };
    const auto moves = [&](double seconds) {
        const List<Vec3> before = places();
        Pass(seconds);
        return places() != before;
    };
    const Vec3 above = watcher->Position();
    watcher->SetPosition(above + Vec3(4000, 0, 0));
    Pass(0.5);
    ASSERT_FALSE(fight->inSight());
    // Spreading for their first while, then held, however long nobody looks.
    EXPECT_TRUE(moves(GalaxyFightTarget::kSpreadSeconds / 2));
    Pass(GalaxyFightTarget::kSpreadSeconds / 2);
    EXPECT_FALSE(moves(5));
    EXPECT_FALSE(moves(5));
    // Seen, they circle; lost again, they hold at once.
    watcher->SetPosition(above);
    Pass(0.5);
    ASSERT_TRUE(fight->inSight());
    EXPECT_TRUE(moves(1));
    watcher->SetPosition(above + Vec3(4000, 0, 0));
    Pass(0.5);
    ASSERT_FALSE(fight->inSight());
    EXPECT_FALSE(moves(5));

    // Still unseen, the fleet flies off to its marks and comes back to fight again: its ships spread anew for their
    // while, and then hold again rather than circle on for as long as nobody looks.
    const Ref<Node> mark = Template("Mark", "<Node/>").Instantiate();
    for (const Ref<GalaxyFightTarget>& ship : ships) {
        mark->SetPosition(ship->GetNode()->Position());
        ship->followTrans(mark, mark->Position(), true, true);
    }
    Pass(0.5);
    for (const Ref<GalaxyFightTarget>& ship : ships) ship->attackMove(ship->GetNode()->Position());
    EXPECT_TRUE(moves(GalaxyFightTarget::kSpreadSeconds / 2));
    Pass(GalaxyFightTarget::kSpreadSeconds / 2);
    EXPECT_FALSE(moves(5));
}

TEST_F(GalaxyFightTest, AFightStaysInSightWhileAnyOfItsShipsMayBeSeenThoughItsFleetsPlaceIsOut) {
    const auto fightOf = [](const Ref<GalaxyObjectArmy>& fleet) {
        return fleet->GetNode()->GetComponent<GalaxyObjectArmyFight>();
    };
    const Vec3 fight = defender->GetNode()->Position();
    const Ref<Node> camera =
        Template("Camera", R"(<Node tag="MainCamera" rot="90 0 0"><Camera fieldOfView="40"/></Node>)").Instantiate();
    camera->SetPosition(fight + Vec3(0, 600, 0));
    Pass(0.5);
    ASSERT_TRUE(fightOf(defender)->inSight());
    Pass(GalaxyFightTarget::kSpreadSeconds);

    // The fleet's own place goes far out of the view, but one of its ships is put back over the fight: a look that
    // stopped at the place would rest the fight.
    const List<Ref<GalaxyFightTarget>> ships =
        defender->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
    ASSERT_FALSE(ships.Empty());
    const Ref<GalaxyFightTarget> stray = ships[0];
    defender->GetNode()->SetPosition(fight + Vec3(4000, 0, 0));
    stray->GetNode()->SetPosition(fight);
    for (int i = 0; i < 15; ++i) {
        Frame();
        ASSERT_TRUE(fightOf(defender)->inSight()) << "frame " << i;
        stray->GetNode()->SetPosition(fight);
    }
    // Once that ship is gone as well, the fight rests.
    stray->GetNode()->SetPosition(fight + Vec3(4000, 0, 0));
    Pass(0.5);
    EXPECT_FALSE(fightOf(defender)->inSight());
    // Its ships hold still meanwhile, and it looks at where they stood; one moved back over the fight brings it into
    // sight at the next look.
    Pass(1);
    ASSERT_FALSE(fightOf(defender)->inSight());
    stray->GetNode()->SetPosition(fight);
    Frame();
    EXPECT_TRUE(fightOf(defender)->inSight());
}

TEST_F(GalaxyFleetTest, AShipShowsItsModelInTheNearViewOnlyWithinTenFrames) {
    const Ref<Node> session = Template("Session", "<Node><GalaxySession/></Node>").Instantiate();
    const Ref<Node> root = Template("Ships", R"(<Node>
  <Node name="Early"><GalaxyFightTarget/><Node name="Model" active="false"/></Node>
  <Node name="Later" active="false"><GalaxyFightTarget/><Node name="Model"/></Node>
  <Node name="Empty"><GalaxyFightTarget/></Node>
</Node>)")
                               .Instantiate();
    const Ref<Node> early = root->Find("Early/Model");
    const Ref<Node> later = root->Find("Later/Model");
    GalaxySession::GetInstance()->SetisNear(true);
    Frame();
    EXPECT_TRUE(early->ActiveSelf()) << "a ship is looked at in its first frame";
    // Three frames on, another ship is enabled: each is looked at every tenth frame from its first.
    for (int i = 0; i < 3; ++i) Frame();
    root->Find("Later")->SetActive(true);
    GalaxySession::GetInstance()->SetisNear(false);
    Frame();
    EXPECT_FALSE(later->ActiveSelf());
    EXPECT_TRUE(early->ActiveSelf());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(early->ActiveSelf()) << "nine frames after its last look";
    Frame();
    EXPECT_FALSE(early->ActiveSelf());

    // Something else hides a model (a warp does); the next look in the near view shows it again. A ship disabled and
    // enabled again is looked at in its first frame back, and a disabled one not at all.
    GalaxySession::GetInstance()->SetisNear(true);
    root->Find("Later")->SetActive(false);
    root->Find("Later")->SetActive(true);
    root->Find("Early")->SetActive(false);
    Frame();
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_FALSE(early->ActiveSelf());
    later->SetActive(false);
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_FALSE(later->ActiveSelf());
    Frame();
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_FALSE(early->ActiveSelf());

    // A ship given another model, switched off and put ahead of the one it showed, shows the new one at its next
    // look, and one moved about meanwhile is switched as ever.
    const Ref<Node> spare = Node::Create("Spare", root->Find("Later"));
    spare->SetActive(false);
    spare->SetAsFirstSibling();
    for (int i = 0; i < 9; ++i) {
        Frame();
        root->Find("Later")->SetPosition(Vec3(float(i), 0, 0));
    }
    EXPECT_FALSE(spare->ActiveSelf());
    Frame();
    EXPECT_TRUE(spare->ActiveSelf()) << "the model put first is looked at";
    EXPECT_TRUE(later->ActiveSelf());
    GalaxySession::GetInstance()->SetisNear(false);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(spare->ActiveSelf()) << "the far view hides the new model";
    session->Destroy();
    root->Destroy();
    Frame();
}

Vec3 AheadOf(float heading) { return {std::sin(heading), 0, std::cos(heading)}; }

/// A ship's circling as it was worked out on rotations, to hold the headings against.
void CircleByRotations(Vec3& position, Quat& rotation, bool& back, const CirclingFoe* foe,
                       const CirclingCourse& course) {
    const Vec3 forward = rotation * kForward;
    const Vec3 centre = course.centre;
    const float toCentre = glm::distance(position, centre);
    Vec3 enemyDirection = forward;
    float enemyDistance = 0;
    if (foe && foe->active) {
        enemyDirection = foe->position - position;
        enemyDistance = glm::length(enemyDirection);
    }
    enemyDirection = Normalized(Vec3(enemyDirection.x, 0, enemyDirection.z));
    Vec3 way = Normalized(glm::cross(enemyDirection, kUp));
    if (glm::dot(way, forward) < 0) way = -way;
    if (!back) {
        if (enemyDistance < 0.9f * course.keepAt) way -= 0.2f * enemyDirection;
        if (enemyDistance > 1.1f * course.keepAt) way += 0.2f * enemyDirection;
        if (foe) {
            if (glm::dot(forward, foe->forward) >= -0.1f && glm::dot(rotation * kRight, enemyDirection) >= 0)
                way = -way;
        } else {
            way = forward;
        }
    } else {
        if (toCentre < 0.8f * course.radius && glm::dot(forward, Normalized(centre - position)) > 0.9f) back = false;
        way = centre - position;
    }
    if (toCentre > course.radius) {
        way = centre - position;
        back = true;
    }
    const Vec3 unit = Normalized(way);
    const Quat wanted = glm::dot(unit, unit) < 0.00001f ? Quat(1, 0, 0, 0) : Facing(unit);
    rotation = RotateTowards(rotation, Slerp(rotation, wanted, course.delta), course.turnRadians * kRadToDeg);
    position += rotation * kForward * course.move;
}

/// Steps `pose` both ways from where it is, and tells how far apart they end and whether they agree on heading back.
struct StepApart {
    float distance;
    float heading;
    bool back;
};
StepApart StepBothWays(CirclingPose& pose, const CirclingFoe* foe, const CirclingCourse& course) {
    Vec3 position = pose.position;
    Quat rotation = AroundAxis(kUp, pose.heading * kRadToDeg);
    bool back = pose.back;
    CircleByRotations(position, rotation, back, foe, course);
    GalaxyFightTarget::Circle(pose, foe, course);
    const Vec3 forward = rotation * kForward;
    return {glm::distance(position, pose.position),
            std::abs(std::remainder(std::atan2(forward.x, forward.z) - pose.heading, 2 * float(kPi))),
            back == pose.back};
}

// Turns worked out on rotations carry rounding noise of up to a few ten-thousandths of a radian a frame, which the
// headings do not, so two runs drift apart over seconds: each step is held against the old way from the same pose.
TEST(CirclingTest, AShipCirclingItsFoeTurnsAndMovesAsItDidOnRotations) {
    constexpr float kClose = 1e-4f;
    // Two squads of three about a fight's centre, each ship after one of the other squad, the last without a foe.
    struct Ship {
        CirclingPose pose;
        int foe;
        float move, turn;
    };
    std::vector<Ship> ships;
    for (int i = 0; i < 6; ++i) {
        const Vec3 position{(i < 3 ? -8.0f : 8.0f) + float(i % 3) * 5, 0, float(i % 3) * 7 - 7};
        ships.push_back({{position, float(i) * 1.1f - 2},
                         i == 5 ? -1 : (i + 3) % 6,
                         i % 3 == 2 ? 0.06f : 0.1f,
                         i % 3 == 2 ? 0.6f : 1});
    }
    int backs = 0;
    float furthest = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        for (Ship& ship : ships) {
            const CirclingCourse course{.centre = {2, 0, 1},
                                        .radius = 50,
                                        .keepAt = 50,
                                        .move = ship.move,
                                        .turnRadians = ship.turn * kDegToRad,
                                        .delta = 1.0f / 30};
            const Ship* other = ship.foe < 0 ? nullptr : &ships[size_t(ship.foe)];
            const CirclingFoe foe{other ? other->pose.position : Vec3(), other ? AheadOf(other->pose.heading) : Vec3(),
                                  true};
            const StepApart apart = StepBothWays(ship.pose, other ? &foe : nullptr, course);
            ASSERT_LT(apart.distance, kClose) << frame;
            ASSERT_LT(apart.heading, kClose) << frame;
            ASSERT_TRUE(apart.back) << frame;
            backs += ship.pose.back ? 1 : 0;
            furthest = std::max(furthest, glm::distance(ship.pose.position, course.centre));
        }
    }
    // They did wander off and come back, and never far.
    EXPECT_GT(backs, 0);
    EXPECT_LT(furthest, 60);

    // And from anywhere, facing anywhere, after any foe.
    RandomSource dice(7);
    for (int i = 0; i < 20000; ++i) {
        CirclingPose pose{
            {dice.Range(-60.0f, 60.0f), 0, dice.Range(-60.0f, 60.0f)}, dice.Range(-3.1f, 3.1f), dice.Chance(0.3f)};
        const CirclingFoe foe{
            {dice.Range(-60.0f, 60.0f), 0, dice.Range(-60.0f, 60.0f)}, AheadOf(dice.Range(-3.1f, 3.1f)), true};
        const StepApart apart = StepBothWays(
            pose, dice.Chance(0.9f) ? &foe : nullptr,
            {.radius = 50, .keepAt = 50, .move = 0.1f, .turnRadians = kDegToRad, .delta = dice.Range(0.01f, 0.1f)});
        ASSERT_LT(apart.distance, kClose) << i;
        ASSERT_LT(apart.heading, kClose) << i;
        ASSERT_TRUE(apart.back) << i;
    }
}

TEST_F(GalaxyFleetTest, TheBulletBudgetStretchesTheGapsAndNamesTheBullets) {
    EXPECT_FLOAT_EQ(GalaxyObjectArmyFight::cdScale(), 1);
    const auto weapon = WeaponEffectConfProxy::GetInstance()->GetDataVOByID(0);
    EXPECT_GE(weapon->cd, 1);
    EXPECT_FLOAT_EQ(weapon->subFireCD, 0.12f);
}

TEST_F(GalaxyFleetTest, ABulletFliesAtLeastATenthAndAtMostThirtySecondsAndTellsItsTarget) {
    const Ref<Node> root = Template("Range", R"(<Node>
  <Node name="Muzzle"/>
  <Node name="Near" pos="20 0 0"><GalaxyFightTarget boatType="1"/></Node>
  <Node name="Bullet"><MovingBullet speed="500"/></Node>
</Node>)")
                               .Instantiate();
    const auto bullet = root->Find("Bullet")->GetComponent<MovingBullet>();
    bullet->fire(root->Find("Muzzle"), root->Find("Near"), 0);
    Pass(0.05);
    EXPECT_TRUE(bullet->Graphic()->ActiveSelf());
    Pass(0.1);
    EXPECT_FALSE(bullet->Graphic()->ActiveSelf()); // landed
    // It puts itself away after landing; the pool hands it out again.
    Pass(2);
    EXPECT_FALSE(bullet->GetNode()->ActiveSelf());
    bullet->GetNode()->SetActive(true);
    root->Find("Near")->SetPosition({20000, 0, 0});
    bullet->fire(root->Find("Muzzle"), root->Find("Near"), 1);
    Pass(29);
    EXPECT_TRUE(bullet->Graphic()->ActiveSelf());
    Pass(1.5);
    EXPECT_FALSE(bullet->Graphic()->ActiveSelf());
}

TEST_F(GalaxyFleetTest, AWreckBurstsWhenHitOrByItselfAndThenGoes) {
    const Ref<Node> root = Template("Wrecks", R"(<Node>
  <Node name="Hit"><BoatExplodeEffect time="3"/></Node>
  <Node name="Drifting" rot="0 90 0"><BoatExplodeEffect time="3"/></Node>
</Node>)")
                               .Instantiate();
    const auto hit = root->Find("Hit")->GetComponent<BoatExplodeEffect>();
    const auto drifting = root->Find("Drifting")->GetComponent<BoatExplodeEffect>();
    const Ref<Node> hitNode = hit->GetNode();
    const Ref<Node> driftingNode = drifting->GetNode();
    drifting->spd = 10;
    Pass(1);
    hit->onHit();
    Pass(2.9);
    EXPECT_TRUE(hitNode);
    Pass(0.2);
    EXPECT_FALSE(hitNode); // no pool here: destroyed
    EXPECT_NEAR(driftingNode->Position().x, 41, 0.5);
    Pass(1.1); // 5 s after it was placed it bursts by itself, and is gone 3 s later
    Pass(2.8);
    EXPECT_TRUE(driftingNode);
    Pass(0.4);
    EXPECT_FALSE(driftingNode);

    // A wreck hit shortly before it would burst by itself bursts once, and goes when that burst ends.
    const Ref<Node> late = Template("Wreck", R"(<Node><BoatExplodeEffect time="3"/></Node>)").Instantiate();
    Pass(4);
    late->GetComponent<BoatExplodeEffect>()->onHit();
    Pass(3.1);
    EXPECT_FALSE(late);
}

TEST_F(GalaxyFleetTest, ABuffedFleetLooksGhostlyUntilTheBuffEndsAndKeepsItsOwnMaterials) {
    auto info = Fleet("77_1", 0, 100, Now() - 500, 60, 2);
    info->buff_end_time = uint32_t(Now() + 30);
    const auto army = MakeFleet(info);
    const auto buff = army->GetNode()->GetComponent<GalaxyObjectArmyBuff>();
    const Ref<MeshDrawable> hull = army->GetNode()->Find("squard")->GetComponentInChildren<MeshDrawable>();
    const Ptr<Material> own = hull->SharedMaterial();
    EXPECT_TRUE(army->IsbuffArmy());
    Pass(0.2);
    EXPECT_TRUE(buff->isHide());
    EXPECT_EQ(hull->SharedMaterial(), buff->m_BuffMaterial);
    buff->SetData(info->buff_end_time);
    buff->SetData(info->buff_end_time);
    Pass(0.2);
    Pass(30);
    EXPECT_FALSE(buff->isHide());
    EXPECT_EQ(hull->SharedMaterial(), own);
}

TEST_F(GalaxyFleetManagerTest, AFollowerFindsItsLeaderOnTheSecondLookAndKeepsBesideIt) {
    auto leader = Fleet("77_1", 0, 400, Now() - 500, 60, 2);
    auto follower = Fleet("77_2", 0, 100, Now(), 0, 2);
    follower->type = 22;
    follower->target_army = "77_1";
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    Add(follower);
    Notice();
    Frame();
    const Ref<GalaxyObjectArmy> following = manager->getArmyObjectByDex("77_2");
    ASSERT_TRUE(following);
    const auto follow = following->GetNode()->GetComponent<GalaxyFollowingArmy>();
    ASSERT_TRUE(follow);
    Pass(1.5);
    Add(leader);
    Notice();
    EXPECT_FALSE(follow->TargetObjectData());
    Pass(1.6);
    EXPECT_TRUE(follow->TargetObjectData());
    EXPECT_NEAR(following->GetNode()->Position().x, 400 - 30, 0.01);
    EXPECT_NEAR(following->GetNode()->Position().z, -30, 0.01);

    // No longer a follower: the component goes.
    auto free = Share(ArmyShowInfo(*follower));
    free->type = 5;
    following->Setdata(free);
    Frame();
    EXPECT_FALSE(following->GetNode()->GetComponent<GalaxyFollowingArmy>());
    // A follower once more: it takes a new one, and only one.
    following->Setdata(follower);
    Frame();
    EXPECT_EQ(following->GetNode()->GetComponents<GalaxyFollowingArmy>().Count(), 1);
    following->Setdata(follower);
    Frame();
    EXPECT_EQ(following->GetNode()->GetComponents<GalaxyFollowingArmy>().Count(), 1);
}

TEST_F(GalaxyFleetTest, AFleetLabelHidesWhileTheFleetIsHiddenOrFighting) {
    const auto army = MakeFleet(Fleet("77_1", 0, 100, Now() - 500, 60, 2));
    const auto cull = army->GetNode()->GetComponent<HideUIWhenOutOfCam>();
    EXPECT_TRUE(cull->IsVisibleFrom()); // far view: always shown
    army->Setdata(Fleet("77_1", 0, 100, Now() - 500, 60, 7));
    Frame();
    EXPECT_FALSE(cull->IsVisibleFrom());
    cull->check();
    EXPECT_FALSE(cull->uiObject->ActiveSelf());
}

// Two like fleets march side by side, far apart, under a camera looking down; for a while it sees only the first.
// Out of sight the second keeps marching and turning, and keeps what a panel or a tap reads, but draws, banks, turns
// its ring and works out its route line no longer; back in sight it looks as the first does.
TEST_F(GalaxyFleetTest, AFleetOutOfSightRestsItsLooksAndComesBackAsIfItHadNeverLeft) {
    constexpr float kApart = 8000;
    const Ref<Node> eye =
        Template(
            "Eye",
            R"(<Node tag="MainCamera" rot="90 0 0"><Camera orthographic="true" size="3000" near="1" far="9000"/></Node>)")
            .Instantiate();
    const auto look = [&](float x) { eye->SetPosition({x, 4000, 0}); };
    look(kApart / 2);
    // Near, where ships fly into their places and labels hide out of sight.
    const Ref<Node> session = Template("Session", "<Node><GalaxySession/></Node>").Instantiate();
    GalaxySession::GetInstance()->SetisNear(true);
    const auto make = [&](const Ptr<ArmyShowInfo>& info) {
        const Ref<Node> node = ABLoader::loadAsset<Template>("GalaxyObjectArmy", kFleetBundle)->Instantiate();
        const auto army = node->GetComponent<GalaxyObjectArmy>();
        army->Setdata(info);
        return army;
    };
    // Records that name their models, so that a new one keeps the ships.
    const auto record = [&](const std::string& index, float x, float z, float toX, float toZ) {
        Ptr<ArmyShowInfo> info = Fleet(index, x, toX, Now(), 60);
        info->from = At(x, z);
        info->target = At(toX, toZ);
        info->army_model.Resize(12);
        return info;
    };
    const Ref<GalaxyObjectArmy> seen = make(record("77_1", 0, 0, 6000, 0));
    const Ref<GalaxyObjectArmy> away = make(record("77_2", kApart, 0, kApart + 6000, 0));
    Frame();
    const auto ships = [](const Ref<GalaxyObjectArmy>& fleet) { return fleet->GalaxyFightTargetList(); };
    // A trail behind each first ship, as some models carry.
    for (const Ref<GalaxyObjectArmy>& fleet : {seen, away}) {
        Template("Trail", "<Node><Trail lifetime='1'/><TrailControler/></Node>")
            .Instantiate(ships(fleet)[0]->GetNode()->Child(0));
    }
    const auto drawn = [](const Ref<GalaxyObjectArmy>& fleet) {
        return fleet->GetNode()
            ->GetComponentsInChildren<MeshDrawable>(Search::All)
            .Where([](const Ref<MeshDrawable>& mesh) { return mesh->Enabled(); })
            .Count();
    };
    Pass(1);
    ASSERT_TRUE(seen->inSight() && away->inSight());
    ASSERT_EQ(drawn(away), 3);

    look(0);
    Frame();
    EXPECT_TRUE(seen->inSight());
    EXPECT_FALSE(away->inSight());
    EXPECT_FALSE(away->lineInSight());
    EXPECT_EQ(drawn(seen), 3);
    EXPECT_EQ(drawn(away), 0);
    // Both turn north while the second is out of sight, and fly on long enough for the banking to level off.
    for (const Ref<GalaxyObjectArmy>& fleet : {seen, away}) {
        const Vec3 at = fleet->GetNode()->Position();
        fleet->Setdata(record(fleet->data()->index, at.x, at.z, at.x, at.z + 6000));
    }
    Pass(3);
    EXPECT_FALSE(away->inSight());
    EXPECT_GT(away->GetNode()->Position().z, 250);
    EXPECT_EQ(ships(away).Count(), 3);
    EXPECT_TRUE(away->GetNode()->GetComponent<Collider>()->Enabled());

    look(kApart / 2);
    Frame();
    Frame();
    EXPECT_TRUE(away->inSight() && away->lineInSight());
    EXPECT_EQ(drawn(away), 3);
    const Vec3 apart{kApart, 0, 0};
    EXPECT_LT(glm::distance(away->GetNode()->Position() - apart, seen->GetNode()->Position()), 0.05f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Ref<Node> mine = ships(away)[i]->GetNode();
        const Ref<Node> theirs = ships(seen)[i]->GetNode();
        EXPECT_LT(glm::distance(mine->Position() - apart, theirs->Position()), 0.05f);
        EXPECT_LT(AngleBetween(mine->Rotation(), theirs->Rotation()), 0.01f);
        // The model's bank, below the ship's own turn.
        EXPECT_LT(AngleBetween(mine->Child(0)->LocalRotation(), theirs->Child(0)->LocalRotation()), 0.5f);
    }
    EXPECT_LT(AngleBetween(away->circle()->GetNode()->Rotation(), seen->circle()->GetNode()->Rotation()), 0.1f);
    const Ref<MovingPath> ownLine = away->GetNode()->GetComponentInChildren<MovingPath>(Search::All);
    const Ref<MovingPath> otherLine = seen->GetNode()->GetComponentInChildren<MovingPath>(Search::All);
    EXPECT_TRUE(ownLine->Enabled());
    EXPECT_LT(glm::distance(ownLine->data->startPos - apart, otherLine->data->startPos), 0.05f);
    EXPECT_LT(glm::distance(ownLine->data->targetPos - apart, otherLine->data->targetPos), 0.05f);
    // The trail starts again where the ship is now, rather than streaking back to where it went out of sight; the
    // label, which looks for itself every few frames, shows again.
    Pass(1);
    const Ref<Trail> trail = ships(away)[0]->GetNode()->GetComponentInChildren<Trail>(Search::All);
    ASSERT_TRUE(trail->Enabled());
    EXPECT_LT(glm::length(trail->WorldBounds().Size()), 150.0f);
    const auto panel = [](const Ref<GalaxyObjectArmy>& fleet) {
        return fleet->GetNode()->GetComponent<HideUIWhenOutOfCam>()->uiObject->ActiveSelf();
    };
    EXPECT_TRUE(panel(seen));
    EXPECT_EQ(panel(away), panel(seen));

    // Ships put in while out of sight rest with the others; back in the pool the fleet object is whole again.
    look(0);
    Frame();
    ASSERT_FALSE(away->inSight());
    for (const Ref<GalaxyObjectArmy>& fleet : {seen, away}) {
        Ptr<ArmyShowInfo> fewer = Share(ArmyShowInfo(*fleet->data()));
        fewer->army_show = 0b11;
        fleet->Setdata(fewer);
    }
    Frame();
    EXPECT_EQ(drawn(seen), 2);
    EXPECT_EQ(drawn(away), 0);
    away->GetNode()->SetActive(false);
    EXPECT_TRUE(away->inSight());
    EXPECT_EQ(drawn(away), 2);
}

TEST_F(GalaxyFleetTest, AFleetMarchingOutOfSightComesIntoSightWhenItsPlaceOrItsLineMayBeSeenAndNotBefore) {
    const Ref<Node> eye =
        Template(
            "Eye",
            R"(<Node tag="MainCamera" rot="90 0 0"><Camera orthographic="true" size="3000" near="1" far="9000"/></Node>)")
            .Instantiate();
    const auto look = [&](float x, float z) { eye->SetPosition({x, 4000, z}); };
    look(0, 0);
    const auto make = [&](float x, float z, float toX, float toZ, int seconds) {
        Ptr<ArmyShowInfo> info = Fleet("77_" + std::to_string(int(x)), x, toX, Now(), seconds);
        info->from = At(x, z);
        info->target = At(toX, toZ);
        const Ref<Node> node = ABLoader::loadAsset<Template>("GalaxyObjectArmy", kFleetBundle)->Instantiate();
        const auto army = node->GetComponent<GalaxyObjectArmy>();
        army->Setdata(info);
        return army;
    };
    // One flies off ahead of the camera, which catches up with it; one waits out of sight; and one marches past
    // beside the view.
    const Ref<GalaxyObjectArmy> fleeing = make(20000, 0, 80000, 0, 60);
    const Ref<GalaxyObjectArmy> waiting = make(-30000, 0, -30000, 0, 0);
    const Ref<GalaxyObjectArmy> passing = make(-20000, 12000, 20000, 12000, 600);
    Frame();
    Frame();
    ASSERT_FALSE(fleeing->inSight());
    ASSERT_FALSE(waiting->inSight());
    ASSERT_FALSE(passing->inSight() || passing->lineInSight());
    // A frame looks at where the frame before left the fleet, within the view widened for coming in: it is seen no
    // later than that place alone may be, and no sooner than its formation, well within this, may be.
    const Ref<Camera> camera = eye->GetComponent<Camera>();
    constexpr float kFormation = 1500;
    Lookout exactly;
    Lookout roughly;
    const Vec3 farOff{1e6f, 0, 0};
    ASSERT_TRUE(exactly.Look(camera, {&farOff, 1}, 0) && roughly.Look(camera, {&farOff, 1}, 0));
    int cameIn = 0;
    for (int frame = 1; frame <= 60 * 60 && !cameIn; ++frame) {
        look(float(frame) * 60, 0);
        const Vec3 at = fleeing->GetNode()->Position();
        Frame();
        SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << at.x);
        if (exactly.WouldSee(camera, {&at, 1}, 0)) ASSERT_TRUE(fleeing->inSight());
        if (fleeing->inSight()) ASSERT_TRUE(roughly.WouldSee(camera, {&at, 1}, kFormation));
        if (fleeing->inSight()) cameIn = frame;
    }
    EXPECT_GT(cameIn, 60);
    EXPECT_FALSE(waiting->inSight());
    // A camera that jumps finds at once what it now shows, a fleet or only its line.
    look(-30000, 0);
    Frame();
    EXPECT_TRUE(waiting->inSight());
    look(0, 10000);
    Frame();
    EXPECT_TRUE(passing->lineInSight());
    EXPECT_FALSE(passing->inSight());
    look(0, 0);
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_FALSE(waiting->inSight());
    EXPECT_FALSE(passing->inSight() || passing->lineInSight());
}

TEST_F(GalaxyFleetTest, LabelsMadeTogetherLookInTurnOnceARound) {
    // Thirty objects come in one frame, their labels hidden: in the far view each label shows at its object's first
    // look, two of them a frame, and all within one round of fifteen frames.
    const Template object("Object", R"(<Node><HideUIWhenOutOfCam uiObject="Panel"/><Node name="Panel"/></Node>)");
    List<Ref<Node>> labels;
    for (int i = 0; i < 30; ++i) {
        const Ref<Node> made = object.Instantiate();
        labels.Add(made->Find("Panel"));
        labels.Last()->SetActive(false);
    }
    std::vector<int> shownBy;
    for (int frame = 0; frame < 16; ++frame) {
        Frame();
        shownBy.push_back(labels.Where([](const Ref<Node>& label) { return label->ActiveSelf(); }).Count());
    }
    for (int frame = 0; frame < 15; ++frame) EXPECT_EQ(shownBy[size_t(frame)], 2 * (frame + 1)) << frame;
    EXPECT_EQ(shownBy.back(), 30);
    for (const Ref<Node>& label : labels) label->Parent()->Destroy();
}

TEST_F(GalaxyFleetTest, ALabelLooksOnceARoundOfFifteenTicksAndAFrameDisabledIsNone) {
    const Template object("Object", R"(<Node><HideUIWhenOutOfCam uiObject="Panel"/><Node name="Panel"/></Node>)");
    const Ref<Node> made = object.Instantiate();
    const Ref<Node> panel = made->Find("Panel");
    const Ref<HideUIWhenOutOfCam> label = made->GetComponent<HideUIWhenOutOfCam>();
    // The frames, of so many, in which it looks: in the far view a look shows the panel, hidden before each frame.
    const auto looks = [&](int frames) {
        std::vector<int> at;
        for (int frame = 0; frame < frames; ++frame) {
            panel->SetActive(false);
            Frame();
            if (panel->ActiveSelf()) at.push_back(frame);
        }
        return at;
    };
    const std::vector<int> first = looks(15);
    ASSERT_EQ(first.size(), 1u);
    const int phase = first.front();
    EXPECT_EQ(looks(15), std::vector<int>{phase});
    // Disabled for four frames of its round, it looks four frames later.
    label->SetEnabled(false);
    EXPECT_TRUE(looks(4).empty());
    label->SetEnabled(true);
    EXPECT_EQ(looks(15), std::vector<int>{phase});
    EXPECT_EQ(looks(15), std::vector<int>{phase});
    made->Destroy();
}

TEST_F(GalaxyFleetTest, ARestingRingTurnsAsFarAtOnceAsItsTicksWouldHave) {
    // Two rings turn side by side; one rests for thirty ticks, is disabled for ten frames of them, and woken turns as
    // far as the other, which was disabled as long.
    const Template object("Ring", "<Node><GalaxyObjectArmyCircle/></Node>");
    const Ref<GalaxyObjectArmyCircle> turning = object.Instantiate()->GetComponent<GalaxyObjectArmyCircle>();
    const Ref<GalaxyObjectArmyCircle> resting = object.Instantiate()->GetComponent<GalaxyObjectArmyCircle>();
    Frame();
    Frame();
    resting->SetResting(true);
    for (int frame = 0; frame < 40; ++frame) {
        const bool off = frame >= 12 && frame < 22;
        turning->SetEnabled(!off);
        resting->SetEnabled(!off);
        Frame();
    }
    resting->SetResting(false);
    const auto angle = [](const Ref<GalaxyObjectArmyCircle>& ring) {
        return glm::degrees(glm::angle(ring->GetNode()->LocalRotation()));
    };
    EXPECT_GT(angle(turning), 1);
    EXPECT_NEAR(angle(resting), angle(turning), 0.01f);
    turning->GetNode()->Destroy();
    resting->GetNode()->Destroy();
}

TEST_F(GalaxyFleetManagerTest, AFleetJumpingInIsShownByItsJumpCopiesForThirtyFrames) {
    const Ref<Node> listeners = Template("Listen", "<Node><ListenQusu/><ListenTelport/></Node>").Instantiate();
    Frame();
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    auto jumper = Fleet("77_9", 0, 100, Now() - 500, 60, 2);
    jumper->ani_param = -1;
    Add(jumper);
    Notice();
    const Ref<GalaxyObjectArmy> army = manager->getArmyObjectByDex("77_9");
    ASSERT_TRUE(army);
    const auto jump = [] { return Scene::Find("WrapSpeedEffect(Clone)"); };
    ASSERT_TRUE(jump());
    Frame();
    const Ref<Node> model =
        army->GetNode()->Find("squard")->GetComponentInChildren<GalaxyFightTarget>()->GetNode()->Child(0);
    Frame();
    EXPECT_FALSE(model->ActiveSelf());
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(jump()->ChildCount(), 3);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(model->ActiveSelf());

    // A flash is for the near view only.
    auto flashing = Fleet("77_10", 0, 100, Now() - 500, 60, 2);
    flashing->ani_param = -2;
    Add(flashing);
    Notice();
    EXPECT_FALSE(Scene::Find("WrapSpeedEffect2(Clone)"));
}

TEST_F(GalaxyFleetManagerTest, EachWarpFlashFollowsItsOwnShip) {
    const Ref<Node> listeners =
        Template("Listen", "<Node><ListenQusu/><ListenTelport/><GalaxySession/></Node>").Instantiate();
    GalaxySession::GetInstance()->SetisNear(true);
    Frame();
    for (int i = 0; i < 3; ++i) Notice();
    Pass(1.1);
    auto flashing = Fleet("77_10", 0, 100, Now() - 500, 60, 2);
    flashing->ani_param = -2;
    Add(flashing);
    Notice();
    const Ref<GalaxyObjectArmy> army = manager->getArmyObjectByDex("77_10");
    ASSERT_TRUE(army);
    const Ref<Node> effect = Scene::Find("WrapSpeedEffect2(Clone)");
    ASSERT_TRUE(effect);
    for (int i = 0; i < 3; ++i) Frame();
    const List<Ref<GalaxyFightTarget>> ships =
        army->GetNode()->Find("squard")->GetComponentsInChildren<GalaxyFightTarget>(Search::Active);
    ASSERT_EQ(ships.Count(), 3);
    ASSERT_EQ(effect->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) ships[i]->GetNode()->SetPosition({100.0f * float(i + 1), 0, 7});
    Frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::distance(effect->Child(i)->Position(), ships[i]->GetNode()->Position()), 0, 1) << i;
    }
    listeners->Destroy();
}

TEST_F(GalaxyFleetManagerTest, AStationArrivingByTeleportIsHiddenWhileItsEffectPlays) {
    const Ref<Node> listeners = Template("Listen", "<Node><ListenTelport/><GalaxySession/></Node>").Instantiate();
    GalaxySession::GetInstance()->SetisNear(true);
    Frame();
    const auto city = Share(MapCityNode{.position = At(10, 20), .level = 5});
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_TELPORT_COME, city);
    Pass(1);
    const auto again = Share(MapCityNode{.position = At(10, 20), .level = 5});
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_TELPORT_COME, again);
    const auto listener = ListenTelport::instance();
    EXPECT_EQ(listener->showingCitys.Count(), 2);
    EXPECT_TRUE(listener->isShowing(*At(10, 20)));
    const Ref<Node> effect = Scene::Find("TelportEffect(Clone)");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Position(), Vec3(10, 0, 20));
    Pass(1.1);
    EXPECT_EQ(listener->showingCitys.Count(), 1);
    Pass(1);
    EXPECT_FALSE(listener->isShowing(*At(10, 20)));
}

TEST_F(GalaxyFleetTest, AMiningBeamEndsShortOfADepositOrOnAStarsSurface) {
    const Ref<Node> node = Template("Mine", "<Node><MiningEffect/></Node>").Instantiate();
    const auto mining = node->GetComponent<MiningEffect>();
    mining->targetPos = {10, 0, 0};
    mining->radius = 0;
    EXPECT_NEAR(glm::distance(mining->getTargetPos({}), Vec3{}), 6, 1e-4);
    mining->targetPos = {100, 0, 0};
    mining->radius = 30;
    EXPECT_NEAR(glm::distance(mining->getTargetPos({}), Vec3{}), 70, 1e-4);
}

TEST_F(GalaxyFleetTest, AnExploringFleetAimsItsScanAtItsTargetOnce) {
    auto info = Fleet("77_1", 0, 0, Now() - 500, 60, 5);
    info->refer_pos = At(0, 200);
    const auto army = MakeFleet(info);
    Frame();
    const auto scan = army->GetNode()->Find("Explore")->GetComponent<ExploreEffect>();
    ASSERT_TRUE(scan->isShow());
    const Ref<Node> effect = army->GetNode()->Find("Explore/Scan");
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_NEAR(effect->LocalScale().x, 200, 1);
    army->Setdata(Fleet("77_1", 0, 0, Now() - 500, 60, 2));
    Frame();
    Frame();
    EXPECT_FALSE(effect->ActiveSelf());
    // Back in the pool and out again with an exploring record, as the fleet manager hands it out.
    army->GetNode()->SetActive(false);
    Frame();
    army->Setdata(info);
    army->GetNode()->SetActive(true);
    Frame();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(scan->isShow());
}

TEST_F(GalaxyFleetTest, AMarchLongEnoughDrawsItsRouteLineWithTheEndMarkerOnlyForOwnFleets) {
    const struct {
        float toX;
        int status;
        bool line;
    } cases[] = {{500, 1, true}, {9, 1, false}, {500, 5, false}, {500, 8, false}};
    for (const auto& c : cases) {
        const auto army = MakeFleet(Fleet("77_1", 0, c.toX, Now(), 60, c.status));
        const Ref<MovingPath> path = army->GetNode()->GetComponentInChildren<MovingPath>(Search::All);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->GetNode()->ActiveSelf(), c.line) << c.toX << " " << c.status;
        army->GetNode()->Destroy();
    }
    auto own = Fleet("1001_3", 0, 500, Now(), 60);
    own->id = kPlayerId;
    Login()->Home()->army_info->out_army_list.Add(Share(ArmyInfo{.show_info = own}));
    const auto mine = MakeFleet(own);
    const Ref<MovingPath> path = mine->GetNode()->GetComponentInChildren<MovingPath>(Search::All);
    EXPECT_TRUE(path->showEndIndicator);
    EXPECT_EQ(path->data->targetPos, Vec3(500, 0, 0));
    Pass(61);
    EXPECT_FALSE(path->GetNode()->ActiveSelf()); // arrived
}

TEST_F(GalaxyFleetTest, ADroneReachesItsTargetAndSuccessiveHitsTurnByAQuarter) {
    const Ref<Node> root = Template("Drones", R"(<Node>
  <Node name="Muzzle"/>
  <Node name="Target" pos="0 0 30"/>
  <Node name="Roll"/>
  <Node name="Drone"><UAVBullet speed="60" distance="2" HitEffcetRoot="Roll"/></Node>
</Node>)")
                               .Instantiate();
    const auto drone = root->Find("Drone")->GetComponent<UAVBullet>();
    const int before = UAVBullet::RollIndex();
    drone->fire(root->Find("Muzzle"), root->Find("Target"), 0);
    Pass(1.5);
    EXPECT_LT(glm::distance(drone->Graphic()->Position(), Vec3(0, 0, 30)), 2.1f);
    EXPECT_EQ(UAVBullet::RollIndex(), (before + 1) % 4);
    const float rolls[] = {0, 90, 180, 270};
    EXPECT_NEAR(root->Find("Roll")->LocalEuler().z, rolls[before], 0.01);
    for (int i = 0; i < 3; ++i) drone->showHitEffect();
    EXPECT_EQ(UAVBullet::RollIndex(), before);
}

TEST_F(GalaxyFleetTest, OnlyTheMarkOfTheLastGalaxyBeforeThisOneDrawsAnOwnFleetsRoute) {
    const Ref<Node> node =
        Template("Mark", R"(<Node><GalaxyObjectArmyInHyper movingPathPrefab="galaxy/MovingPath"/></Node>)")
            .Instantiate();
    const auto marker = node->GetComponent<GalaxyObjectArmyInHyper>();
    marker->starNodeIndex = 42;
    auto own = Fleet("1001_4", 0, 100, Now(), 60);
    own->id = kPlayerId;
    own->target->s = 42;
    auto fleet = Share(ArmyInfo{.show_info = own, .true_target = At(300, 50)});
    fleet->sys_id_list = {7, 42, s};
    Login()->Home()->army_info->out_army_list.Add(fleet);
    marker->updateMyMovingPath();

    ASSERT_TRUE(Scene::Find("MovingPath(Clone)"));
    const auto path = Scene::Find("MovingPath(Clone)")->GetComponent<MovingPath>();
    EXPECT_EQ(path->data->targetPos, Vec3(300, 0.8f, 50.2f));
    EXPECT_TRUE(path->showEndIndicator);
    marker->starNodeIndex = 7;
    marker->updateMyMovingPath();
    Frame();
    EXPECT_FALSE(Scene::Find("MovingPath(Clone)"));
}

class FightSidesTest : public GalaxyFleetTest {
protected:
    FightSidesTest() { area.pos = At(50, 50); }

    void JoinAlliance(int id) {
        Login()->LoginInfo()->union_data.Ensure().union_id = id;
        Login()->Home()->union_user_info.Ensure().union_id = id;
    }

    /// A fleet of `owner` known to the map, leading a new group of the area.
    Ptr<ArmyShowInfo> Group(int owner, int alliance, const std::string& index) {
        auto army = Share(ArmyShowInfo{
            .id = owner, .from = At(0, 0), .target = At(50, 50), .index = index, .union_id = alliance, .hp = 100});
        GalaxyService::GetInstance()->updateArmyShowInfo(army, false);
        auto group = New<FightArmyListBase>();
        group->army_base_list.Add(Share(FightArmyInfo{.army_base = index}));
        area.army_list.Add(group);
        return army;
    }

    /// A station of `owner` on the map, fighting in the area.
    Ptr<GalaxyMapInfoVO> Station(int owner, int alliance, float x) {
        auto city = Share(MapCityNode{.position = At(x, 0), .id = owner, .union_id = alliance});
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.mapcitynode_list = {city}}, false);
        return AddBuilding(city->position);
    }

    Ptr<GalaxyMapInfoVO> AllianceBuilding(int alliance, float x, List<int> holders = {}) {
        auto node = Share(MapUnionBuildNode{.position = At(x, 0), .union_id = alliance, .build_id = 3});
        for (int holder : holders) node->city_status.Add(Share(MapCityStatus{.type = holder}));
        GalaxyService::GetInstance()->updateMapInfo(CmdRspMapInfo{.union_build_list = {node}}, false);
        return AddBuilding(node->position);
    }

    Ptr<GalaxyMapInfoVO> AddBuilding(const Ptr<Position>& at) {
        area.build_list.Add(Share(FightBuildListBase{.build_base_list = at}));
        return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(at), nullptr);
    }

    MapFightAreaNode area{.inst = 5};
};

TEST_F(FightSidesTest, ALoneGroupOrBuildingOfOthersStandsOnTheRight) {
    const auto raiders = Group(500, 0, "500_1");
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(raiders, area));

    area.army_list.Clear();
    const auto building = AllianceBuilding(300, 20);
    ASSERT_TRUE(building);
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(raiders, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(nullptr, area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(nullptr, area));
}

TEST_F(FightSidesTest, BetweenOthersTheFirstAllianceThenTheFirstOwnerTakesTheLeft) {
    const auto loner = Group(500, 0, "500_1");
    const auto allied = Group(600, 300, "600_1");
    const auto other = Group(700, 400, "700_1");
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 300);
    EXPECT_EQ(FightUIUtil::getFirstArmy(area), 500);
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(allied, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(loner, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(other, area));

    // Without any fleet alliance, a building's alliance leads.
    allied->union_id = other->union_id = 0;
    const auto station = Station(800, 12000, 30);
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 12000);
    EXPECT_TRUE(FightUIUtil::isMyBuilding(station, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(loner, area));

    // With no alliance anywhere, the first group leader's owner does.
    area.build_list.Clear();
    EXPECT_EQ(FightUIUtil::getFirstUnion(area), 0);
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(loner, area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(allied, area));
}

TEST_F(FightSidesTest, ThePlayersOwnAndAlliedForcesStandOnTheLeft) {
    JoinAlliance(300);
    const int me = Login()->UID();
    const auto enemy = Group(500, 0, "500_1");
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));

    // An own fleet index counts even before the map knows the fleet.
    auto group = New<FightArmyListBase>();
    group->army_base_list.Add(Share(FightArmyInfo{.army_base = fmt::format("{}_2", me)}));
    area.army_list.Add(group);
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    EXPECT_FALSE(FightUIUtil::isMyOrAllyArmy(enemy, area));
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(Share(ArmyShowInfo{.id = me}), area));
    EXPECT_TRUE(FightUIUtil::isMyOrAllyArmy(Share(ArmyShowInfo{.id = 900, .union_id = 300}), area));

    EXPECT_TRUE(FightUIUtil::isMyBuilding(Station(me, 0, 10), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(Station(501, 0, 11), area));
    EXPECT_TRUE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 12), area));
    EXPECT_TRUE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 13, {300}), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(AllianceBuilding(300, 14, {400}), area));
    EXPECT_FALSE(FightUIUtil::isMyBuilding(AllianceBuilding(400, 15), area));
}

TEST_F(FightSidesTest, AnAlliedBuildingOrCentreInvolvesThePlayer) {
    JoinAlliance(300);
    Group(500, 0, "500_1");
    AllianceBuilding(300, 12);
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));

    area.build_list.Clear();
    area.center_node = Share(MapCenterNode{.position = At(0, 0), .union_id = 400});
    EXPECT_FALSE(FightUIUtil::isInvoveMyOrAllyArmy(area));
    area.center_node->union_id = 300;
    EXPECT_TRUE(FightUIUtil::isInvoveMyOrAllyArmy(area));
}

} // namespace
} // namespace zen
