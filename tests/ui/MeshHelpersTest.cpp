/*
 * Checks the geometry of the mesh helpers: the band along a line, the discs with their overlap
 * tests, and the corners of the radar chart. The helpers build their meshes as frames run, so a
 * test sets its input, runs a frame and then reads the vertices.
 */
#include "engine/render/MeshDrawable.h"
#include "support/game/GameTest.h"
#include "ui/helpers/Circle.h"
#include "ui/helpers/MyLineRender.h"
#include "ui/helpers/TRadarChart.h"

namespace zen {
namespace {

using MeshHelpersTest = GameTest;

// Compares by distance, since computed corners may differ from the written values in the last
// digits.
MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-4f; }

Ref<MyLineRender> Band() {
    const Ref<Node> node = Node::Create("Border");
    node->AddComponent<MeshDrawable>();
    return node->AddComponent<MyLineRender>();
}

// Each stretch between two points has six vertices and six indices, so three points give 12 of
// each. A joint reuses the corners of the stretch before it, which leaves no gap.
TEST_F(MeshHelpersTest, ABandSharesItsCornersAndClosesOnItsStart) {
    const Ref<MyLineRender> band = Band();
    const std::vector<Vec3> line{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    band->setPositions(line);
    Frame();
    const std::vector<Vec3>& v = band->vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_THAT(v[0], Near(Vec3(0.3f, 0, 0)));   // A reaches right
    EXPECT_THAT(v[5], Near(Vec3(-0.03f, 0, 0))); // B a little left
    EXPECT_EQ(v[6], v[1]);                       // the joint: the second's A is the first's C
    EXPECT_EQ(v[11], v[2]);                      // and its B the first's D
    EXPECT_EQ(band->GetComponent<MeshDrawable>()->GetMesh()->Indices().size(), 12u);

    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}};
    band->setPositions(square);
    Frame();
    ASSERT_EQ(band->vertices().size(), 24u);
    // The fourth side starts at vertex 18, so 19 and 20 are its C and D. They meet A and B of the
    // first side, and the square is closed.
    EXPECT_EQ(band->vertices()[19], band->vertices()[0]);
    EXPECT_EQ(band->vertices()[20], band->vertices()[5]);
}

// The last case has two equal points: the stretch between them has no length and so no direction
// to build a band on.
TEST_F(MeshHelpersTest, TooFewPointsGiveAnEmptyBand) {
    const Ref<MyLineRender> band = Band();
    for (const std::vector<Vec3>& points :
         {std::vector<Vec3>{}, std::vector<Vec3>{{1, 0, 1}}, std::vector<Vec3>{{1, 0, 1}, {1, 0, 1}}}) {
        band->setPositions(points);
        Frame();
        EXPECT_TRUE(band->vertices().empty()) << points.size();
        EXPECT_TRUE(band->GetComponent<MeshDrawable>()->GetMesh()->Vertices().empty());
    }
}

TEST_F(MeshHelpersTest, TheBandTakesTheGivenAlphaAndFadesIn) {
    const Ref<MyLineRender> band = Band();
    band->setColors(Color(0, 1, 0, 1), 0.5f);
    band->setPositions(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
    Frame();
    const Ptr<Material> material = band->GetComponent<MeshDrawable>()->OwnMaterial();
    EXPECT_FLOAT_EQ(material->GetColor("_Tint").a, 0.5f);
    EXPECT_LT(material->GetFloat("_Alpha"), 0.1f);
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_GE(material->GetFloat("_Alpha"), 1);
}

// The vertex count follows the radius: 5 divided by 0.1 gives 50 slices, and three vertices each
// make 150. A radius of 0.05 is less than one slice and gives an empty mesh.
TEST_F(MeshHelpersTest, DiscsHaveASliceATenthOfAUnitAndOverlapOnlyWhenCloser) {
    const Ref<CircleManager> manager = Node::Create("Circles")->AddComponent<CircleManager>();
    const auto disc = [](float radius, Vec3 at) {
        const Ref<Node> node = Node::Create("Disc");
        node->AddComponent<MeshDrawable>();
        node->SetPosition(at);
        const Ref<Circle> circle = node->AddComponent<Circle>();
        circle->radius = radius;
        return circle;
    };
    const Ref<Circle> big = disc(5, {0, 0, 0});
    // The centres are 8 apart, exactly 5 plus 3, and that does not count as an overlap. The next
    // disc is about 7.92 away and does.
    const Ref<Circle> touching = disc(3, {8, 0, 0});
    const Ref<Circle> overlapping = disc(3, {7.9f, 0, 0.5f});
    const Ref<Circle> tiny = disc(0.05f, {100, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(manager->circles().Count(), 4);
    EXPECT_EQ(big->GetComponent<MeshDrawable>()->GetMesh()->Vertices().size(), 150u);
    EXPECT_TRUE(tiny->GetComponent<MeshDrawable>()->GetMesh()->Vertices().empty());
    EXPECT_THAT(big->getIntersectsCircles(), testing::ElementsAre(overlapping));
    EXPECT_TRUE(Circle::isIntersectPoint({5, 0, 0}, {big}));
    // The edge belongs to the disc, so a point at distance 5 is inside and one at 5.01 is not.
    EXPECT_FALSE(Circle::isIntersectPoint({5.01f, 0, 0}, {big}));

    overlapping->GetNode()->Destroy();
    Frame();
    EXPECT_EQ(manager->circles().Count(), 3);
}

// Corners are 120 degrees apart, and the half sizes scale cosine and sine: corner 1 is 100 times
// -0.5 and 50 times 0.866, so (-50, 43.3). An offset of 90 degrees turns corner 0 to the top, at
// (0, 50).
TEST_F(MeshHelpersTest, RadarCornersLieOnTheEllipseOfTheRectangle) {
    const Ref<TRadarChart> chart = Node::Create("Chart")->AddComponent<TRadarChart>();
    const Vec2 half{100, 50};
    EXPECT_THAT(chart->GetPoint(half, 0), Near(Vec2(100, 0)));
    EXPECT_THAT(chart->GetPoint(half, 1), Near(Vec2(-50, 43.30127f)));
    EXPECT_THAT(chart->GetPoint(half, 2), Near(Vec2(-50, -43.30127f)));
    chart->SetAngleOffset(90);
    EXPECT_THAT(chart->GetPoint(half, 0), Near(Vec2(0, 50)));
}

} // namespace
} // namespace zen
