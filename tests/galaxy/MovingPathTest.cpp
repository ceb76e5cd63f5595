/*
 * Checks how a moving path draws its line, places its end marker and sizes its arrows, and how a
 * row of sprites lights up in turn. Tests change the path's ends or fields and then run a frame,
 * because the line and the marker take up the changes on update and not inside setPath. Only
 * lookFor is asked directly, without a frame.
 */
#include "galaxy/scene/MovingPath.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class MovingPathTest : public GameTest {
protected:
    MovingPathTest() {
        LogIn();
        // The camera is tagged as the main one and exists before the path is loaded.
        Template("Camera", R"(<Node tag="MainCamera"><Camera fieldOfView="21"/></Node>)").Instantiate();
        path = Template::Load("galaxy/MovingPath")->Instantiate()->GetComponent<MovingPath>();
    }
    Ref<MovingPath> path;
};

TEST_F(MovingPathTest, TheLineFadesInAndFollowsItsEnds) {
    path->setPath({0, 0, 0}, {100, 0, 0});
    path->color = Color(0, 1, 0, 1);
    const auto line = path->GetNode()->GetComponent<Line>();
    Frame();
    EXPECT_EQ(line->StartColor().a, 0) << "transparent in its first moments";
    // The fade is over within these 0.2 seconds, so the line now has the path's own colour with
    // full alpha.
    Pass(0.2);
    EXPECT_EQ(line->StartColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(line->Points().Count(), 2);
    EXPECT_EQ(line->Points()[1], Vec3(100, 0, 0));
    // alpha2 sets the alpha of the far end only, and the line takes it up in the same frame as the
    // new end point.
    path->data->alpha2 = 0.5f;
    path->setPath({0, 0, 0}, {10, 0, 20});
    Frame();
    EXPECT_EQ(line->Points()[1], Vec3(10, 0, 20));
    EXPECT_FLOAT_EQ(line->EndColor().a, 0.5f);
    EXPECT_FALSE(path->endIndicator->ActiveSelf()) << "no marker unless the owner asks for it";
}

// The own fleet's marker stands where the line ends, wherever that went while it was hidden.
TEST_F(MovingPathTest, AShownMarkerStandsAtTheEnd) {
    Template("Canvas", R"(<Node name="GlobalCanvas"><GlobalCanvas/><Node name="Camera"><Camera/></Node></Node>)")
        .Instantiate();
    // This offset is added to the end of the path, so an end at (30, 0, 40) puts the marker at
    // (30, 2, 40).
    path->aliitleBitHigh = {0, 2, 0};
    path->setPath({0, 0, 0}, {100, 0, 0});
    Frame();
    EXPECT_FALSE(path->endIndicator->ActiveSelf());
    path->setPath({0, 0, 0}, {30, 0, 40});
    Frame();
    path->showEndIndicator = true;
    Frame();
    EXPECT_TRUE(path->endIndicator->ActiveSelf());
    EXPECT_EQ(path->endIndicator->Position(), Vec3(30, 2, 40));
    path->setPath({0, 0, 0}, {-10, 0, 5});
    Frame();
    EXPECT_EQ(path->endIndicator->Position(), Vec3(-10, 2, 5));
}

TEST_F(MovingPathTest, TheArrowsKeepTheirSizeOnScreen) {
    path->initParamForGalaxy();
    path->setPath({0, 0, 0}, {300, 0, 0});
    // Away from the galaxy scene the zoom ratio sets the repeat; no length gives none.
    const MovingPath::Look far = path->lookFor(21, 1, false, false);
    // Halving the zoom ratio doubles the repeat, so the arrows on the same 300 units of line lie
    // twice as dense.
    const MovingPath::Look near = path->lookFor(21, 0.5f, false, false);
    EXPECT_FLOAT_EQ(near.repeat, 2 * far.repeat);
    EXPECT_FLOAT_EQ(far.width, 7);
    EXPECT_FLOAT_EQ(path->lookFor(21, 1, false, true).width, 36);
    // Equal ends give a length of zero, which must yield a repeat of 0 and not an invalid number.
    path->setPath({5, 0, 5}, {5, 0, 5});
    EXPECT_FLOAT_EQ(path->lookFor(21, 1, false, false).repeat, 0);
}

TEST_F(MovingPathTest, ARowOfSpritesLightsBrightestFirst) {
    const Ref<Node> row = Template("Row", R"(<Node><MoveForwardIndicator minAlpha="0.1"/>
      <Node name="A"><Sprite/></Node><Node name="B"><Sprite/></Node><Node name="C"><Sprite/></Node><Node name="D"><Sprite/></Node>
    </Node>)")
                              .Instantiate();
    Pass(2);
    List<float> alphas;
    for (const auto& sprite : row->GetComponentsInChildren<Sprite>()) alphas.Add(sprite->GetColor().a);
    ASSERT_EQ(alphas.Count(), 4);
    EXPECT_NEAR(alphas[0], 1, 1e-4);
    // Each sprite is 0.1875 dimmer than the one before it: 1, then 0.8125, and after three steps
    // 0.4375.
    EXPECT_NEAR(alphas[1], 0.8125, 1e-4);
    EXPECT_NEAR(alphas[3], 0.4375, 1e-4);
    // Dimmed one after another from 2.6 s, lit again from 3.45 s.
    Pass(1.2);
    // The time is now 2 + 1.2 = 3.2 s, after the first sprite has dimmed and before it lights
    // again, so it rests at minAlpha.
    EXPECT_NEAR(row->Find("A")->GetComponent<Sprite>()->GetColor().a, 0.1, 1e-4);
}

} // namespace
} // namespace zen
