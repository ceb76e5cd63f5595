/*
 * Checks how galaxy records become territory on the star cloud. A test sends records as the server
 * would; InfluenceManager gives the alliance and strength on a hex, and MeshGenerator groups the
 * hexes into zones, outlines them and hangs one mesh for each zone in its container. That pass
 * runs over many frames with a worker beside it, so Settle has to return before zones or meshes
 * are read. The outline geometry and the redraw comparison are tested without a scene, on
 * hand-made zones.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshDrawable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/scene/TileManager.h"
#include "map/territory/ColTimeCD.h"
#include "map/territory/HexMesh.h"
#include "map/territory/MeshGenerator.h"
#include "map/territory/TerritoryOutline.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/territory/InfluenceManager.h"
#include "starcloud/territory/StarCloudUnionIconManager.h"
#include "support/game/GameTest.h"

#include <thread>

namespace zen {
namespace {

// The two owners fall on different sides of getHexMesh: true gives the zone of kClan, false that
// of kAlliance. kClan is not a player alliance, which the last step of the highlight test relies
// on.
constexpr int kClan = 9001;
constexpr int kAlliance = 10'001;

/// The star cloud's world with its grid, influence and territory, fed with galaxy records.
class TerritoryTest : public GameTest {
protected:
    TerritoryTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        // The login and SetK stand before this because the grid takes its size from the shown
        // server's layout when the scene is built. The node names and the World tag have to stay
        // as they are: the helpers below look nodes up by these names.
        world = Template("Root", R"(<Node>
              <Node name="World" tag="World"><TileManager size="10 10"/><InfluenceManager/>
                <Node name="MeshGenerator"><MeshGenerator meshPrefab="starcloud/StarCloudZoneMesh"/></Node>
              </Node>
            </Node>)")
                    .Instantiate();
        Frame();
    }

    static int Index(int col, int row) { return HexNameAndIndexUtil::getIndexByName(fmt::format("{}_{}", col, row)); }
    // A record of a base with one owner, who also supplies its single influence entry. colTime is
    // the server time at which a fight period ends, with colUnion as the other side; 0 means that
    // there is no fight.
    static Ptr<MapSysInfo> Base(int col, int row, int owner, float value, uint32_t colTime = 0, int colUnion = 0) {
        return Share(MapSysInfo{.inst = Index(col, row),
                                .ifu_info = {Share(SysIfuInfo{.union_id = owner, .value = value})},
                                .build_union = owner,
                                .union_id = owner,
                                .col_union_id = colUnion,
                                .col_time = colTime});
    }
    // A send replaces the earlier records rather than adding to them: after two bases, a send of
    // one leaves one zone.
    void Send(List<Ptr<MapSysInfo>> records) {
        Receive(CmdRspCloudMap{.flag = 1, .sys_list = std::move(records), .k = NodeProxy::K()});
    }
    /// Steps frames, giving the worker real time, until the pass has drawn everything.
    void Settle() {
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            // An idle generator looks the same before its pass has begun as after it has ended, so
            // working() is not trusted for the first 41 frames.
            if (frame > 40 && !Generator()->working()) return;
            // Test frames take next to no real time, while the worker thread needs some; without
            // the sleep 600 frames could be over before it is done.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // FAIL leaves this helper but not the test that called it, so checks after a failed Settle
        // still run and may fail as a result.
        FAIL() << "the pass did not end";
    }
    Ref<MeshGenerator> Generator() const { return world->Find("World/MeshGenerator")->GetComponent<MeshGenerator>(); }
    Ref<InfluenceManager> Influence() const { return world->Find("World")->GetComponent<InfluenceManager>(); }
    int Meshes() const { return Generator()->meshContainer()->ChildCount(); }

    Ref<Node> world;
};

TEST_F(TerritoryTest, InfluenceFallsTenfoldAHexAndHexesBelowOneAreDropped) {
    Send({Base(0, 0, kClan, 1)});
    Pass(0.4);
    EXPECT_FLOAT_EQ(Influence()->getInfluence("0_0")->influence, 1) << "its own record's value at the base";
    // The ring next to the base is stronger than the base's own hex: it has 10, and ring 2 a tenth
    // of that, 1. Exactly 1 is still kept.
    EXPECT_FLOAT_EQ(Influence()->getInfluence("1_0")->influence, 10);
    EXPECT_FLOAT_EQ(Influence()->getInfluence("0_2")->influence, 1);
    // A hex without influence is answered with a record whose unionID is 0, not with null, so it
    // can be read through at once.
    EXPECT_EQ(Influence()->getInfluence("0_3")->unionID, 0) << "ring 3 gets 0.1";
    EXPECT_FALSE(Influence()->dic().contains("0_3")) << "and an answer for it is not kept";
    EXPECT_EQ(Influence()->getInfluence("1_0")->unionID, kClan);
    // The base, 6 hexes in ring 1 and 12 in ring 2 make 19.
    EXPECT_EQ(int(Influence()->dic().size()), 19);
}

TEST_F(TerritoryTest, APassGroupsTheHexesIntoZonesOutlinesThemAndDrawsEachZone) {
    // Influence reaches two hexes, so bases 20 columns apart stay well clear of each other: one
    // ends at column 2, the other begins at 18.
    Send({Base(0, 0, kClan, 1), Base(20, 0, kAlliance, 1)});
    Settle();
    const List<Ptr<ZoneVO>>& zones = Generator()->ZoneList();
    ASSERT_EQ(zones.Count(), 2);
    EXPECT_EQ(zones[0]->UnionID, kClan) << "in the grid's order of their seeds";
    EXPECT_EQ(zones[0]->HexVOList.Count(), 19);
    EXPECT_EQ(zones[0]->build_union, kClan);
    EXPECT_EQ(zones[1]->getUnionID(), kAlliance);
    ASSERT_EQ(Meshes(), 2);
    EXPECT_EQ(Generator()->getHexMesh(true).Count(), 1);
    EXPECT_EQ(Generator()->getHexMesh(false).Count(), 1);

    // The same data again: nothing is redrawn.
    const Ref<Node> first = Generator()->meshContainer()->Child(0);
    Send({Base(0, 0, kClan, 1), Base(20, 0, kAlliance, 1)});
    Settle();
    EXPECT_EQ(Generator()->meshContainer()->Child(0), first);

    // A takeover's fight period splits nothing here but is redrawn when it ends.
    const uint32_t now = Login()->ServerTimeUInt32();
    // The period ends five seconds ahead, so the check below is still false now and Pass(6)
    // carries the clock past the end. The second base is not sent again, which leaves one zone.
    Send({Base(0, 0, kClan, 1, now + 5, kAlliance)});
    Settle();
    ASSERT_EQ(Generator()->ZoneList().Count(), 1);
    EXPECT_TRUE(Generator()->ZoneList()[0]->isInColTime());
    EXPECT_EQ(Generator()->ZoneList()[0]->col_union, kAlliance);
    ASSERT_TRUE(ColTimeCD::instance);
    EXPECT_FALSE(ColTimeCD::instance->checkColTimeChanged());
    Pass(6);
    // The answer is used up by asking: an ended period is reported once and its col_time in the
    // service's record becomes 0. A second caller in the same moment would be told that nothing
    // changed.
    EXPECT_TRUE(ColTimeCD::instance->checkColTimeChanged());
    EXPECT_EQ(InfluenceService::GetInstance()->MapSysInfoList()[0]->col_time, 0u);
    EXPECT_FALSE(ColTimeCD::instance->checkColTimeChanged()) << "once";
}

TEST_F(TerritoryTest, AnEmblemIsSizedByTheLargestCompleteRingRoundItsCentre) {
    Send({Base(0, 0, kClan, 1)});
    Settle();
    const Ptr<ZoneVO> zone = Generator()->ZoneList().First();
    // The expected rings rest on the list's order: for this zone the base's hex comes first and a
    // hex on the rim last.
    const Ptr<HexVO> centre = zone->HexVOList.First();
    // The result is one more than the number of whole rings. The centre has two and gives 3; a hex
    // on the rim has gaps in its first ring and gives 1. A missing centre gives 1 as well, so the
    // size does not drop to 0.
    EXPECT_FLOAT_EQ(StarCloudUnionIconManager::GetRing(centre, zone->HexVOList), 3) << "rings 1 and 2 are whole";
    EXPECT_FLOAT_EQ(StarCloudUnionIconManager::GetRing(zone->HexVOList.Last(), zone->HexVOList), 1) << "at the edge";
    EXPECT_FLOAT_EQ(StarCloudUnionIconManager::GetRing(nullptr, zone->HexVOList), 1);
}

TEST_F(TerritoryTest, TerritoriesShowInTheWarAndResourceViewsAndPulseOnDemand) {
    // The view is set before the records arrive, so the mesh is made while territories are hidden.
    // Opening the war view later must show this same mesh without a new pass.
    GalaxyPointSession::GetInstance()->SetOpenTotalView(0);
    Send({Base(0, 0, kClan, 1)});
    Settle();
    const Ref<HexMesh> mesh = Generator()->getHexMesh(true).First();
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->GetNode()->ActiveSelf()) << "the total view hides territories";
    GalaxyPointSession::GetInstance()->SetOpenWarView(1);
    EXPECT_TRUE(mesh->GetNode()->ActiveSelf());
    Pass(0.5);
    const Ptr<Material> material = mesh->GetComponent<MeshDrawable>()->OwnMaterial();
    // Read after the fade in has ended and before the first flash, since this is the colour that
    // both flashes have to come back to.
    const Color tint = material->GetColor("_TintColor");
    EXPECT_NEAR(tint.a, 25 / 255.0f, 1e-3f) << "faded in";
    HighLightZoneCommand::showUnionZone(1);
    Pass(0.05);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.2f, 1e-3f);
    // This flash starts while the first is still on, with the alpha at 0.2 instead of about 0.098.
    // Were the current colour taken as the one to return to, the mesh would stay too bright.
    mesh->highLight();
    Pass(1.5);
    EXPECT_EQ(material->GetColor("_TintColor"), tint) << "back to the colour it had before the first flash";
    HighLightZoneCommand::showUnionZone(0);
    // A flash would show as an alpha of 0.2 after this time, as it did above, so an unchanged tint
    // means that none was started.
    Pass(0.05);
    EXPECT_EQ(material->GetColor("_TintColor"), tint) << "player alliances only";
}

TEST_F(TerritoryTest, APooledEmblemShowsTheAllianceOfTheTerritoryItStandsOverNow) {
    GalaxyPointSession::GetInstance()->SetOpenWarView(1);
    const Ref<StarCloudObjectUnionIcon> icon =
        Instantiate<StarCloudObjectUnionIcon>("starcloud/StarCloudObjectUnionIcon");
    const auto name = [&] { return icon->GetNode()->Find("Name")->GetComponent<WorldText>()->Text(); };
    const auto zone = [](int owner) {
        const auto territory = New<ZoneVO>();
        territory->UnionID = territory->orgUnionID = owner;
        return territory;
    };
    // The name is not known yet, so it has to be fetched; forcing the request sends it now instead
    // of leaving the test to wait for it.
    icon->SetUnionID(zone(20011));
    SimpleInfoManager::GetInstance()->ForceReqUnionSimpleInfo();
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());
    // The territories are drawn anew before the answer: the emblem now stands over another alliance's territory.
    icon->SetUnionID(zone(20012));
    // The answer names the alliance that the emblem has left. If the callback of the first
    // SetUnionID still wrote to the emblem, OLD would appear over the territory of 20012.
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = 20011, .union_nick = "OLD"})}});
    // The frames give a late write of the old name time to show before the check.
    Frame();
    Frame();
    EXPECT_NE(name(), "OLD");
    SimpleInfoManager::GetInstance()->ForceReqUnionSimpleInfo();
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = 20012, .union_nick = "NEW"})}});
    Frame();
    Frame();
    EXPECT_EQ(name(), "NEW");
}

TEST_F(TerritoryTest, TheTerritoryIsFreedWithItsSceneThoughTheColourFetchNeverAnswered) {
    Send({Base(0, 0, kClan, 1), Base(20, 0, kAlliance, 1)});
    Settle();
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>()) << "the colours were asked for, and no answer came";
    // A Ref does not keep its object alive, so Lock() below can tell whether something else still
    // does, such as the callback of the unanswered request.
    const Ref<MeshGenerator> generator = Generator();
    const Ref<HexMesh> mesh = generator->getHexMesh(false).First();
    world->Destroy();
    // Destroying takes effect with the next frame, so the generator can still be asked for its
    // container here. After Frame() it is gone.
    generator->meshContainer()->Destroy();
    Frame();
    EXPECT_FALSE(generator.Lock()) << "nothing keeps the component, its zones or its outlines";
    EXPECT_FALSE(mesh.Lock());
}

TEST(TerritoryOutlineTest, AOneHexZoneIsOutlinedCornerByCornerAndKeepsItsEnds) {
    TerritoryOutline::ZoneInput zone{.UnionID = kClan, .hexes = {{"0_0", {0, 0}, Vec3(0)}}};
    // The map is the lookup for neighbouring hexes by name. It holds just this hex, so all six
    // sides count as border.
    TerritoryOutline outline({zone}, {{"0_0", {kClan, 0}}}, 10, 100);
    std::atomic<bool> stop = false;
    // Run is called on the test's own thread and the stop flag stays false, so the lines are
    // complete when it returns.
    outline.Run(stop);
    const std::vector<Vec3>& line = outline.lines()[0];
    // Six corners, with the first repeated at the end to close the line.
    ASSERT_EQ(line.size(), 7u);
    const auto corner = [&](int k) { return outline.get6CornerPos(k, Vec3(0)); };
    EXPECT_EQ(line.front(), corner(1));
    EXPECT_EQ(line.back(), corner(1));
    const std::vector<PostSmoothedPos>& before = outline.postSmoothedPosForZoneList()[0];
    // The walk starts at corner 1 and counts down, going from 0 round to 5, until it is back at
    // corner 1.
    const int expected[] = {1, 0, 5, 4, 3, 2, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(glm::distance(before[i].preSmoothPos, corner(expected[i])), 0, 1e-4f) << i;
    }
    // A corner lies 10 from the centre, the hex size. Point 3 was corner 4 and is now nearer,
    // while both ends above still sit exactly on corner 1.
    EXPECT_LT(glm::length(line[3]), 10) << "the middle is drawn in";
    EXPECT_EQ(TerritoryOutline::NeiborToLine(1), 5);
    // 7 is no direction of a hex; it gives edge 0 instead of an error.
    EXPECT_EQ(TerritoryOutline::NeiborToLine(7), 0);
    // Indices wrap at both ends of a closed loop: in a loop of 4, -1 is the last point and 4 the
    // first.
    EXPECT_EQ(TerritoryOutline::getLoopDex(-1, 4), 3);
    EXPECT_EQ(TerritoryOutline::getLoopDex(4, 4), 0);
}

TEST(TerritoryOutlineTest, ATwoHexZoneIsOneClosedLoopRoundBoth) {
    constexpr float kSize = 10;
    const OffsetCoord second = OffsetCoord{0, 0}.getNeighbor(1);
    // The neighbour in direction 1 lies across edge 5, which faces 330 degrees.
    const Vec3 across =
        Vec3(std::cos(glm::radians(330.0f)), 0, std::sin(glm::radians(330.0f))) * kSize * std::sqrt(3.0f);
    TerritoryOutline::ZoneInput zone{.UnionID = kClan,
                                     .hexes = {{"0_0", {0, 0}, Vec3(0)}, {second.ToString(), second, across}}};
    TerritoryOutline outline({zone}, {{"0_0", {kClan, 0}}, {second.ToString(), {kClan, 0}}}, kSize, 100);
    // Called directly, without Run, so the points are still the raw corners. That is what makes
    // the step lengths below exact hex edges.
    const std::vector<Vec3> loop = outline.getOutlineVerticesForZone2(zone);
    // Two hexes have 12 edges and the shared side takes one from each, leaving 10. The repeated
    // first point makes 11.
    ASSERT_EQ(loop.size(), 11u) << "ten border edges";
    // Compared with a tolerance, because a corner worked out from two different hex centres can
    // differ by rounding.
    EXPECT_NEAR(glm::distance(loop.front(), loop.back()), 0, 1e-3f);
    for (size_t i = 1; i < loop.size(); ++i) {
        EXPECT_NEAR(glm::distance(loop[i - 1], loop[i]), kSize, 1e-3f) << "each step is one hex edge: " << i;
    }
}

TEST(TerritoryRedrawTest, OnlyAChangeOfTheComparedFieldsRedraws) {
    const auto zone = [](int unionID, int org, List<std::string> names) {
        const auto z = New<ZoneVO>();
        z->UnionID = unionID;
        z->orgUnionID = org;
        for (const std::string& name : names) {
            const auto hex = New<HexVO>();
            hex->name = name;
            z->HexVOList.Add(hex);
        }
        return z;
    };
    // The zones passed in below are new objects, so the comparison must go by their contents. The
    // second case has another orgUnionID and still asks for no redraw.
    const List<Ptr<ZoneVO>> drawn{zone(1, 5, {"0_0", "1_0"})};
    EXPECT_FALSE(MeshGenerator::checkNeedRedraw({}, {}));
    EXPECT_FALSE(MeshGenerator::checkNeedRedraw({zone(1, 6, {"0_0", "1_0"})}, drawn)) << "the holder is not compared";
    EXPECT_TRUE(MeshGenerator::checkNeedRedraw({zone(1, 5, {"1_0", "0_0"})}, drawn)) << "another order";
    EXPECT_TRUE(MeshGenerator::checkNeedRedraw({zone(2, 5, {"0_0", "1_0"})}, drawn));
    // Having no zones now is a change when some are drawn, so that the old meshes can go.
    EXPECT_TRUE(MeshGenerator::checkNeedRedraw({}, drawn));
}

} // namespace
} // namespace zen
