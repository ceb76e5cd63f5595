/*
 * Tests placing and managing buildings on the star map. A shared session holds the range switches,
 * the known range holders and the verdict on the current position; circles and the placement
 * marker react to it, and the menus switch it. Most tests log in a member of a chosen rank, set up
 * buildings and then ask a rule or open a menu. The session reports a changed switch only after a
 * short delay, so tests let time pass before they look. The last test leaves the views aside and
 * plays a building order through the sandbox server.
 */
#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/ChooseSpaceBuildingView.h"
#include "alliance/views/build/UnionBuildingView.h"
#include "core/LM.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"
#include "galaxy/objects/GalaxyObjectBuildingPosition.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "support/game/PlainGalaxy.h"
#include "support/game/SandboxPlayer.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

constexpr int kAlliance = 20001;

class MapBuildingTest : public ViewTest {
protected:
    // The session is one shared instance, so each test prepares it anew before using it.
    MapBuildingTest() { SpaceBuildingSession::GetInstance()->Init(); }
    // The current star node is static and would outlive the test; a later one could then find a
    // galaxy that is gone.
    ~MapBuildingTest() override { GalaxyCreator::SetcurrentStarNode(nullptr); }

    static Ref<SpaceBuildingSession> Session() { return SpaceBuildingSession::GetInstance(); }

    /// Logs in as a member of that rank of an alliance that holds the given buildings.
    void JoinAlliance(int rank, List<Ptr<ExBuildingInfo>> buildings = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        // The member list must carry the player's own id, or no rank could be found for the
        // player. The alliance id likewise appears both in the alliance's data and in the player's
        // own record.
        const int uid = player->home_user_data->base_info->uin;
        player->union_data = Share(DBUnionData{.union_id = kAlliance,
                                               .user_list = {Share(DBUnionUser{.user_id = uid, .user_level = rank})},
                                               .union_exp = 0,
                                               .union_build_list = std::move(buildings),
                                               .mineral = 100000});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = kAlliance});
        // Each call logs in a fresh player, so a test can call this again to go on with another
        // rank or other buildings.
        LogIn(player);
    }

    // The y of a map position is the z of the scene: the ground is flat and height plays no part.
    // Inside this fixture the name hides the At that other view tests use to find nodes by path.
    Ptr<Position> At(float x, float y) const {
        return Share(Position{.k = Login()->BaseK(), .s = GalaxyCreator::S(), .x = x, .y = y});
    }

    /// A range holder of that cover radius at a ground point, known to the session.
    Ref<SpaceBuildingRangeUtil> Holder(float x, float z, int cover) {
        const Ref<Node> node = Node::Create("Holder");
        node->SetPosition({x, 0, z});
        const Ref<SpaceBuildingRangeUtil> ranges = node->AddComponent<SpaceBuildingRangeUtil>();
        ranges->CoverRange = cover;
        return ranges;
    }
};

TEST(RangeDiscTest, AFanOfThirtySegmentsClosesOnItsFirstPoint) {
    const Ptr<Mesh> disc = SpaceBuildingRangeUtil::CreateDisc(40, SpaceBuildingRangeUtil::kSegments);
    // One centre and 30 points on the rim make 31 vertices, and 30 triangles of three indices make
    // 90. The last triangle goes back to vertex 1 instead of adding a copy of it.
    ASSERT_EQ(disc->Vertices().size(), 31u);
    ASSERT_EQ(disc->Indices().size(), 90u);
    const auto indices = disc->Indices();
    EXPECT_EQ(std::vector<uint32_t>(indices.end() - 3, indices.end()), (std::vector<uint32_t>{0, 30, 1}));
    EXPECT_EQ(disc->Vertices()[0].uv, Vec2(0.5f, 0.5f));
    // The first point lies on +x, the next ones run clockwise seen from above, and all face up.
    EXPECT_NEAR(disc->Vertices()[1].position.x, 40, 1e-3);
    EXPECT_LT(disc->Vertices()[2].position.z, 0);
    // The texture is centred on the disc: the centre has u = 0.5, and the rim on +x reaches u = 1.
    EXPECT_NEAR(disc->Vertices()[1].uv.x, 1, 1e-5);
    for (const MeshVertex& vertex : disc->Vertices()) EXPECT_EQ(vertex.position.y, 0);
}

TEST_F(MapBuildingTest, SwitchesAreToldOnceAndTheVerdictEveryTime) {
    int changes = 0;
    int verdicts = 0;
    const auto session = Session();
    session->AddEventListener(SpaceBuildingSession::ON_SESSION_CHANGE, {this, [&] { ++changes; }});
    session->AddEventListener(SpaceBuildingSession::ON_STATUS_CHANGE, {this, [&] { ++verdicts; }});
    session->SetShowCoverRange(true);
    Pass(0.1);
    session->SetShowTrapRange(true);
    session->SetShowProtectRange(true);
    Pass(0.1);
    // The first switch was set 0.2 seconds ago, but the two later ones restarted the delay 0.1
    // seconds ago. When it runs out, all three are told in a single notice.
    EXPECT_EQ(changes, 0) << "each switch puts the notice off";
    Pass(0.1);
    EXPECT_EQ(changes, 1);
    // The same verdict twice still gives two events; listeners must not take an event to mean that
    // the value has changed.
    session->SetPositionValidate(false);
    session->SetPositionValidate(false);
    EXPECT_EQ(verdicts, 2);
    // Clearing puts the switches back and is told as a change of its own, after the same delay.
    session->Clear();
    Pass(0.2);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(session->ShowCoverRange());
}

TEST_F(MapBuildingTest, CirclesFollowTheSwitchesAndKeepTheirTint) {
    const Ref<SpaceBuildingRangeUtil> ranges = Holder(0, 0, 30);
    ranges->AttackRange = 80;
    // The template and material are given before any switch goes on, since the circle is built
    // from them once the notice arrives.
    ranges->m_MeshTemplate = New<Template>("Disc", "<Node><MeshDrawable/></Node>");
    ranges->m_CoverRangeMaterial = New<Material>();
    ranges->m_CoverRangeMaterial->SetColor("_TintColor", Color(0.2f, 0.3f, 0.4f, 1));
    Pass(0.1);
    Session()->SetShowCoverRange(true);
    // Long enough for the delayed notice to arrive; right after the switch there would be no
    // circle yet.
    Pass(0.2);
    ASSERT_TRUE(ranges->CoverRangeMeshObject());
    EXPECT_FALSE(ranges->AttackRangeMeshObject()) << "its switch is off";
    EXPECT_EQ(ranges->CoverRangeColor(), Color(0.2f, 0.3f, 0.4f, 1)) << "the material's own tint is kept";
    Session()->SetShowAttackRange(true);
    Pass(0.2);
    EXPECT_TRUE(ranges->AttackRangeMeshObject());
    ranges->AttackRange = 0;
    // Called directly because no switch changes here that would bring a notice; the switch is
    // still on, so only the radius can remove the circle.
    ranges->UpdateMesh();
    EXPECT_FALSE(ranges->AttackRangeMeshObject()) << "a radius of 0 draws nothing";
    // Switching the node off has to remove its circle and also take the holder off the session's
    // list, or positions would still be measured against it.
    ranges->GetNode()->SetActive(false);
    EXPECT_FALSE(ranges->CoverRangeMeshObject());
    EXPECT_FALSE(Session()->PositionList().Contains(ranges));
}

TEST_F(MapBuildingTest, TheMarkerIsFreeOnlyWhereCoversDoNotTouch) {
    LogIn();
    Holder(50, 0, 20);
    const Ref<Node> node = Node::Create("Marker");
    const Ref<GalaxyObjectBuildingPosition> marker = node->AddComponent<GalaxyObjectBuildingPosition>();
    const Ref<Node> own = Node::Create("Ranges");
    // The marker's own range sits on a child node and moves with it, so its cover is measured from
    // wherever the marker goes.
    own->SetParent(node, Keep::Local);
    own->AddComponent<SpaceBuildingRangeUtil>()->CoverRange = 30;
    Pass(0.1);
    // Moves the marker and reads the verdict at once, without a frame in between: the move itself
    // must work it out.
    const auto place = [&](float x) {
        Session()->Move(At(x, 0));
        return Session()->PositionValidate();
    };
    EXPECT_FALSE(place(0)) << "30 + 20 apart by exactly 50 touch";
    // The centres are now 50.01 apart, just more than the sum of 50, and the position becomes
    // free.
    EXPECT_TRUE(place(-0.01f));
    EXPECT_EQ(own->GetComponent<SpaceBuildingRangeUtil>()->CoverRangeColor(), GalaxyObjectBuildingPosition::kFreeColor);
    EXPECT_EQ(node->Position(), Vec3(-0.01f, 0, 0));
}

TEST_F(MapBuildingTest, AStarCountsAsBuiltOnlyByARowOfItsType) {
    LogIn();
    ShowPlainGalaxy(Login()->BaseK());
    const auto star = New<StarVO>();
    star->k = Login()->BaseK();
    star->x = 120;
    star->z = 80;
    star->type = 0;
    const auto galaxy = New<GalaxyVO>();
    const auto map = GalaxyService::GetInstance();
    // The reset drops the buildings of the case before, so each result depends only on the map
    // data passed in. The pair holds whether the star counts as built and whether a building is
    // given.
    const auto check = [&](const CmdRspMapInfo& info) {
        map->Reset();
        map->updateMapInfo(info, true);
        return std::pair{Session()->IsStarHasBuilding(star, galaxy),
                         bool(Session()->IsStarHasBuildingAndGetIt(star, galaxy))};
    };
    const auto alliance = [&](int row, float y) {
        return Share(MapUnionBuildNode{.position = At(120, y), .union_id = kAlliance, .build_id = row});
    };
    // The building's y of 80 matches the star's z, and row 101 fits a star of type 0.
    EXPECT_EQ(check({.union_build_list = {alliance(101, 80)}}), std::pair(true, true));
    EXPECT_EQ(check({.union_build_list = {alliance(101, 81)}}), std::pair(false, false)) << "another y";
    EXPECT_EQ(check({.build_list = {Share(MapBuildNode{.position = At(120, 80), .id = 7, .build_id = 401})}}),
              std::pair(true, false))
        << "a personal building counts but is never given";
    // The same building at the same place no longer counts once the star has another type, so
    // position alone does not decide.
    star->type = 7;
    EXPECT_EQ(check({.union_build_list = {alliance(101, 80)}}), std::pair(false, false)) << "a row for open space";
}

TEST_F(MapBuildingTest, TheChoiceTellsTheFirstRuleThatStopsTheBuilding) {
    const auto row = [](int id) { return *SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(id); };
    LogIn();
    // The second argument is the alliance that holds the area, 0 for none. An empty result means
    // that the building may go up; otherwise it tells the reason.
    auto refusal = ChooseSpaceBuildingRender::Check(row(101), 0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, LM::GetText("com@NeedUnion"));
    EXPECT_EQ(refusal->title, "");

    JoinAlliance(2);
    refusal = ChooseSpaceBuildingRender::Check(row(101), kAlliance);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, LM::GetText("com@UnionRank") + "3") << "rank comes before the area";

    JoinAlliance(4);
    EXPECT_EQ(ChooseSpaceBuildingRender::Check(row(101), 0)->reason, LM::GetText("com@NeedUnionArea"));
    EXPECT_FALSE(ChooseSpaceBuildingRender::Check(row(101), kAlliance)) << "a first base may go up";
    // Row 301 requires the building of row 102, and the refusal names it from the table, so the
    // text follows the data.
    EXPECT_EQ(ChooseSpaceBuildingRender::Check(row(301), kAlliance)->reason,
              LM::GetText("com@NeedBuilding", row(102).FullName));

    // With a finished base, another base is refused for its number, while row 201, checked below,
    // may be built.
    const auto base = Share(ExBuildingInfo{.status = 1, .bulid_id = 101, .pos = At(10, 10)});
    JoinAlliance(3, {base});
    EXPECT_EQ(ChooseSpaceBuildingRender::Check(row(101), kAlliance)->reason, LM::GetText("com@NoBuildNumber"))
        << "as many bases as the alliance's level allows";
    EXPECT_FALSE(ChooseSpaceBuildingRender::Check(row(201), kAlliance));

    // The offer holds first-level alliance buildings only, and types 4 and 9 are left out of it.
    const List<Ptr<SpaceBuildingVO>> offered = ChooseSpaceBuildingView::Choices(SpaceBuildingVO::kInSpace);
    EXPECT_TRUE(offered.All([](const Ptr<SpaceBuildingVO>& r) { return r->IsUnionBuilding && r->Level == 1; }));
    EXPECT_FALSE(offered.Any([](const Ptr<SpaceBuildingVO>& r) { return r->Type == 4 || r->Type == 9; }));
}

TEST_F(MapBuildingTest, ARowRefusedForItsCostComesBackWhenTheResourcesDo) {
    JoinAlliance(4);
    const SpaceBuildingVO& row = *SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(101);
    // A row without a cost could never be refused for it, and the test would prove nothing.
    ASSERT_GT(row.ResourceCost, 0);
    Login()->UpdateResource(row.ResourceType, 0);
    Pass(0.5);
    // Set before the view opens so that the area rule passes; rank 4 passes too, which leaves the
    // missing resource as the reason for the refusal.
    Session()->BelongsToUnion = kAlliance;
    ChooseSpaceBuildingView::Create();
    Settle();
    Ref<ChooseSpaceBuildingRender> base;
    for (const Ref<ChooseSpaceBuildingRender>& each : Scene::FindComponents<ChooseSpaceBuildingRender>()) {
        if (each->data().As<SpaceBuildingVO>()->ID == 101) base = each;
    }
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->CanBuild());
    // Exactly the cost is enough. The stock alone is not the whole step: the event after it tells
    // the open row to check again, and the result must be there without waiting for a frame.
    Login()->UpdateResource(row.ResourceType, row.ResourceCost);
    Login()->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, row.ResourceType);
    EXPECT_TRUE(base->CanBuild());
}

TEST_F(MapBuildingTest, TheMenuOffersWhatTheBuildingsStateAndTheRankAllow) {
    // Row 101 is a base, and the hit points are measured against a fixed maximum of 200000, so
    // 150000 stands for a damaged one.
    const auto own = [&](int status, int hp) {
        return Share(MapUnionBuildNode{.position = At(200, 40),
                                       .union_id = kAlliance,
                                       .status = status,
                                       .hp = hp,
                                       .max_hp = 200000,
                                       .build_id = 101});
    };
    // A button that is not found counts as not offered, so a mistyped name would pass the negative
    // checks. Most names are therefore also expected to be shown in some other state.
    const auto shown = [](const char* button) {
        return Scene::Find(std::string("GalaxyUnionBuildingView(Clone)/Panel/mask/Panel/") + button) != nullptr;
    };
    const auto open = [&](const Ptr<MapUnionBuildNode>& node) {
        // There is one menu at a time. The former one is closed and given a moment to go, or the
        // buttons found could still be its own.
        if (const auto menu = GalaxyUnionBuildingView::GetInstance()) menu->CloseView();
        Pass(0.1);
        GalaxyUnionBuildingView::Create(node, {});
        Pass(0.5);
    };
    JoinAlliance(3);
    ShowPlainGalaxy(Login()->BaseK());
    open(own(1, 200000));
    EXPECT_TRUE(shown("Button_HelpDefense"));
    EXPECT_TRUE(shown("Button_View"));
    EXPECT_FALSE(shown("Button_Repair"));
    EXPECT_FALSE(shown("Button_Remove")) << "the base itself is never pulled down";
    EXPECT_TRUE(Session()->ShowAttackRange()) << "the menu shows the attack ranges";
    open(own(1, 150000));
    EXPECT_TRUE(shown("Button_Repair"));
    // At status 0 the building is not finished: the menu offers to build it and not to defend it.
    open(own(0, 0));
    EXPECT_TRUE(shown("Button_Build"));
    EXPECT_FALSE(shown("Button_HelpDefense"));
    // A building that the table does not know still gets a menu.
    const auto unknown = own(1, 200000);
    unknown->build_id = 999'999;
    open(unknown);
    ASSERT_TRUE(GalaxyUnionBuildingView::GetInstance());
    EXPECT_TRUE(shown("Button_Pos"));
    GalaxyUnionBuildingView::GetInstance()->CloseView();
    Pass(0.1);
    // Closing the menu must also switch the attack ranges off again, as the session outlives the
    // menu.
    EXPECT_FALSE(Session()->ShowAttackRange());
}

TEST_F(MapBuildingTest, RemovalAsksFirstAndSpyingScoutsByTheBuildingsKind) {
    JoinAlliance(3);
    ShowPlainGalaxy(Login()->BaseK());
    // Raises the member from rank 3 to 4 directly in the login data, without a second login.
    Login()->LoginInfo()->union_data->user_list[0]->user_level = 4;
    const auto open = [&](const Ptr<MapUnionBuildNode>& node) {
        const auto menu = GalaxyUnionBuildingView::Create(node, {});
        Pass(0.5);
        return menu;
    };
    const auto platform = Share(MapUnionBuildNode{
        .position = At(200, 40), .union_id = kAlliance, .status = 3, .hp = 100, .max_hp = 80000, .build_id = 201});
    // Status 3 means under repair. The click is passed straight to the handler, so the refusal has
    // to come from there and not from a hidden button.
    open(platform)->RemoveBtnClickEvent();
    Pass(0.3);
    EXPECT_FALSE(LastSent<CmdReqDelUnionBuild>()) << "not while it is repaired";
    // The same node goes back to normal and is opened again; now the click leads to a question,
    // and only its Yes sends the request.
    platform->status = 1;
    open(platform)->RemoveBtnClickEvent();
    Settle();
    EXPECT_FALSE(LastSent<CmdReqDelUnionBuild>()) << "it asks first";
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    ASSERT_TRUE(LastSent<CmdReqDelUnionBuild>());
    EXPECT_EQ(LastSent<CmdReqDelUnionBuild>()->build_pos->x, 200);
    EXPECT_FALSE(GalaxyUnionBuildingView::HasInstnace());

    // Plenty of energy, so that a shortage cannot be what stops the scouting.
    Login()->UpdateResource(ResourceEnum::Energy, 100000);
    // Belongs to another alliance, so it can be spied on; its row, 901, decides the type that the
    // request carries.
    const auto beacon =
        Share(MapUnionBuildNode{.position = At(-200, 40), .union_id = 20002, .status = 1, .build_id = 901});
    open(beacon)->OnSpyBtnClick();
    Pass(0.3);
    ASSERT_TRUE(LastSent<CmdReqScout>());
    EXPECT_EQ(LastSent<CmdReqScout>()->type, 4) << "an event building";
}

TEST(UnionBuildingViewTest, HitPointsGrowWhileTheBuildingIsAtWork) {
    MapUnionBuildNode node{.status = 2, .hp = 500, .max_hp = 1000, .begin_time = 1000, .speed = 20, .hurt = 100};
    // At status 2, 100 seconds after the start, the share is 0.6: 600 of 1000 points, 100 more
    // than the 500 stored. At status 1 the stored value counts alone and gives 0.5, and 1200 of
    // 1000 is held at 1 so that a bar cannot overflow.
    EXPECT_FLOAT_EQ(UnionBuildingView::HitPointShare(node, 1100), 0.6f);
    node.status = 1;
    EXPECT_FLOAT_EQ(UnionBuildingView::HitPointShare(node, 1100), 0.5f);
    node.hp = 1200;
    EXPECT_FLOAT_EQ(UnionBuildingView::HitPointShare(node, 1100), 1);
}

TEST(MapBuildingRulesTest, AnAllianceBuildingGoesUpPaidByTheAllianceAndStandsWhenTheWorkIsDone) {
    SandboxPlayer me({"alliance", "alliance-buildings", "fleets-out"});
    const Ptr<DBUnionData> before = me.LogIn()->union_data;
    ASSERT_TRUE(before);
    // Kept as a plain number before the order is given, so that no later change to the alliance's
    // data can shift what the cost is measured from.
    const uint64_t minerals = before->mineral;
    const Position& station = *me.Base().position;
    const auto place = Share(Position{.k = station.k, .s = station.s, .x = station.x - 300, .y = station.y - 300});
    // Type 17 orders a building and param names its table row. Without a position of its own the
    // order goes to the place chosen above, 300 off the home station on both axes.
    const auto order = [&](int type, int param, Ptr<Position> at = nullptr) {
        CmdReqArmyAction request{.taget_position = at ? at : place};
        request.army_info = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.type = type, .param = param}),
                                           .army_desc = {Share(ArmyDesc{.soldier_type = 7, .soldier_num = 1})}});
        return request;
    };
    ASSERT_EQ(me.ResultOf(order(17, 201)), sandbox::Result::Ok);
    const Ptr<CmdRspNoticeCityStatusChange> notice = me.Received<CmdRspNoticeCityStatusChange>();
    ASSERT_TRUE(notice && notice->build_list.Count() == 1);
    // The building appears at once with status 0, and the alliance pays its 30000 minerals at the
    // start and not on completion.
    EXPECT_EQ(notice->build_list[0]->status, 0);
    EXPECT_EQ(notice->source_change_info->mineral, minerals - 30000);
    ASSERT_TRUE(me.Received<CmdRspMapInfo>());
    EXPECT_EQ(me.Received<CmdRspMapInfo>()->union_build_list.Count(), 1);
    // Lets the work run out. The server then reports by itself: the same building at status 1 with
    // its full 80000 points.
    me.Pass(601);
    const Ptr<CmdRspNoticeCityStatusChange> done = me.Received<CmdRspNoticeCityStatusChange>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->build_list[0]->status, 1);
    EXPECT_EQ(done->build_list[0]->hp, 80000);
    // A different place, so that the refusal below cannot come from the ground being taken by the
    // first building.
    const auto elsewhere = Share(Position{.k = station.k, .s = station.s, .x = station.x + 300, .y = station.y});
    EXPECT_EQ(me.ResultOf(order(17, 301, elsewhere)), sandbox::Result::NotAllowed) << "needs a second-level base";
}

} // namespace
} // namespace zen
