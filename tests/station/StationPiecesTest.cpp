/*
 * Checks the small calculations behind the station scene: which ships a fleet shows, how labels
 * face and scale, how deep a model stands, and where moving craft go. Most of them are static
 * functions, tested with plain numbers and no scene. Placements and routes need the game fixture,
 * since they read a file or nodes built from a template.
 */
#include "engine/scene/Template.h"
#include "station/scene/BuildingPositionUtil.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "station/scene/StationArmy.h"
#include "station/scene/StationFaceCamera.h"
#include "station/scene/StationIndicator.h"
#include "station/scene/StationMovingAvatar.h"
#include "station/views/BuildingSelectSession.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

TEST(StationPieces, AFleetShowsAShipForEachBitInTheGroupOfItsType) {
    // One entry for each set bit, in order, and the entry is the bit's group: bits 0 and 1 are in
    // group 1, bit 12 in group 5.
    EXPECT_EQ(StationArmy::BoatsOf(1 << 0 | 1 << 1 | 1 << 12), (List<int>{1, 1, 5}));
    EXPECT_TRUE(StationArmy::BoatsOf(0).Empty());
    EXPECT_FLOAT_EQ(StationArmy::FormationScale(6), 0.17f);
    EXPECT_FLOAT_EQ(StationArmy::FormationScale(1), 0.07f);
    EXPECT_FLOAT_EQ(StationArmy::FormationScale(11), 0.07f);
}

TEST(StationPieces, LabelsFaceAndShrinkByTheCamerasPlace) {
    const Vec3 slot{0, 0, 1};
    EXPECT_TRUE(StationIndicator::Faces(slot, slot, 0.75f));
    // The vector has length sqrt(7 + 9) = 4, so its direction's dot product with the slot is 3 /
    // 4, just on the limit, which still counts as facing. The next one gives about 0.707 and does
    // not.
    EXPECT_TRUE(StationIndicator::Faces({0, std::sqrt(7.0f), 3}, slot, 0.75f)); // a dot product of 0.75
    EXPECT_FALSE(StationIndicator::Faces({0, 1, 1}, slot, 0.75f));
    EXPECT_NEAR(StationFaceCamera::ScaleAt(2500), 0.3846f, 1e-4f);
    // The result has limits at both ends: 100 is held up at 0.2 and 9000 is held down at 1.
    EXPECT_EQ(StationFaceCamera::ScaleAt(100), 0.2f);
    EXPECT_EQ(StationFaceCamera::ScaleAt(9000), 1);
    // A camera 100 back from the centre: a label half as far again as the centre is drawn half as large again, so it
    // looks as large; a nearer one smaller; one behind the camera as the centre.
    const Vec3 camera{0, 0, -100};
    const Vec3 forward{0, 0, 1};
    EXPECT_FLOAT_EQ(StationFaceCamera::DepthRatio(camera, forward, {0, 0, 0}), 1);
    // Only depth along the camera's forward direction counts: 150 against the centre's 100 gives
    // 1.5, and the offsets of 30 and 10 to the sides change nothing. The nearer label gives 60 /
    // 100.
    EXPECT_FLOAT_EQ(StationFaceCamera::DepthRatio(camera, forward, {30, 10, 50}), 1.5f);
    EXPECT_FLOAT_EQ(StationFaceCamera::DepthRatio(camera, forward, {0, 0, -40}), 0.6f);
    EXPECT_FLOAT_EQ(StationFaceCamera::DepthRatio(camera, forward, {0, 0, -120}), 1);
}

TEST(StationPieces, ANarrowModelViewPutsItsModelDeeper) {
    EXPECT_NEAR(ShowBuildingModelUtil::AspectDepth(4.0f / 3), 222.2f, 0.1f);
    // At 16:9 the extra depth runs out, and wider views stay at exactly 0 rather than going
    // negative.
    EXPECT_NEAR(ShowBuildingModelUtil::AspectDepth(16.0f / 9), 0, 0.01f);
    EXPECT_EQ(ShowBuildingModelUtil::AspectDepth(21.0f / 9), 0);
}

TEST_F(GameTest, ModelPlacementsComeFromTheirFileOrADefault) {
    const auto records = BuildingPositionUtil::Parse(R"(<ArrayOfBuildingPosition>
        <BuildingPosition><ID>4</ID><Position><x>1</x><y>2</y><z>3</z></Position>
          <Rotation><x>0</x><y>0</y><z>0</z><w>1</w></Rotation><Scale>2</Scale></BuildingPosition>
        </ArrayOfBuildingPosition>)");
    ASSERT_EQ(records.Count(), 1);
    EXPECT_EQ(records[0].Position, Vec3(1, 2, 3));
    EXPECT_EQ(records[0].Scale, 2);
    // A record with an ID but no position is an error and is not filled in with defaults.
    EXPECT_ANY_THROW(BuildingPositionUtil::Parse("<ArrayOfBuildingPosition><BuildingPosition><ID>4</ID>"
                                                 "</BuildingPosition></ArrayOfBuildingPosition>"));

    // Has to come before Initialize: until the file is read a lookup throws, and afterwards an
    // unknown ID gets the default placement.
    EXPECT_ANY_THROW(BuildingPositionUtil::GetInstance()->GetBuildingPosition(201));
    BuildingPositionUtil::GetInstance()->Initialize();
    EXPECT_EQ(BuildingPositionUtil::GetInstance()->GetBuildingPosition(201).ID, 201);
    const BuildingPosition missing = BuildingPositionUtil::GetInstance()->GetBuildingPosition(9999);
    EXPECT_EQ(missing.Position, Vec3(-100, -50, 800));
    EXPECT_EQ(missing.Scale, 1);
    // Compared as an angle, because two quaternions with different numbers can stand for the same
    // rotation.
    EXPECT_LT(AngleBetween(missing.Rotation, FromEuler({-30, 30, 0})), 0.1f);
}

TEST_F(GameTest, ARouteLoopsOrRunsBackAlongItself) {
    const Ref<Node> root = Template("Routes", R"(<Node>
        <Node name="A"><StationMovingPath m_NextPath="B"/></Node><Node name="B"><StationMovingPath m_NextPath="C"/></Node>
        <Node name="C"><StationMovingPath m_NextPath="D"/></Node><Node name="D"><StationMovingPath/></Node>
        <Node name="E"><StationMovingPath m_NextPath="F"/></Node><Node name="F"><StationMovingPath m_NextPath="E"/></Node>
        <Node name="Craft" active="false"><StationMovingAvatar node="A" spd="2" random="false"/></Node></Node>)")
                               .Instantiate();
    const auto names = [&](const char* first) {
        std::vector<std::string> route;
        for (const auto& point : StationMovingAvatar::RouteFrom(root->Find(first)->GetComponent<StationMovingPath>()))
            route.push_back(point->GetNode()->Name());
        return route;
    };
    // A to D is an open chain, so the route returns through C and B. D and A are not repeated,
    // which lets the list be run round and round without a stop. E and F point at each other and
    // are already a loop.
    EXPECT_THAT(names("A"), ElementsAre("A", "B", "C", "D", "C", "B"));
    EXPECT_THAT(names("E"), ElementsAre("E", "F"));
    EXPECT_FALSE(root->Find("A")->ActiveSelf());

    const Ref<StationMovingAvatar> craft = root->Find("Craft")->GetComponent<StationMovingAvatar>();
    // At speed 2 a leg of 4 takes 2 seconds. A leg of 0.01 would take 0.005 and is raised to 0.1.
    EXPECT_FLOAT_EQ(craft->LegSeconds(0.01f), 0.1f);
    EXPECT_FLOAT_EQ(craft->LegSeconds(4), 2);
}

} // namespace
} // namespace zen
