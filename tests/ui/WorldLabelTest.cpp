#include "ui/camera/WorldLabel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "support/game/ViewTest.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/motion/FaceCamera.h"

#include <fmt/format.h>

namespace zen {
namespace {

/// Labels of the world, side by side before a camera, and a button of the interface at the top right.
class WorldLabelTest : public ViewTest {
protected:
    WorldLabelTest() {
        Scene::Define("Labels", New<Template>("Labels", R"(<Scene>
            <Node name="Main Camera" tag="MainCamera" pos="0 0 -50"><Camera fieldOfView="40" layers="all|-GlobalCanvas"/></Node>
            <Node name="GlobalCanvas" layer="GlobalCanvas">
              <Canvas space="world" hittable="false"/>
              <GlobalCanvas m_TargetCamera="/Main Camera"/>
              <Node name="Camera"><Camera depth="1" clear="depth" fieldOfView="40" layers="GlobalCanvas"/></Node>
              <Node name="Ring" pos="0 0 0" scale="0.05">
                <FadeGroup/><Node name="Plate" size="200 40"><WorldLabel priority="2"/><Image/></Node>
              </Node>
              <Node name="Near" pos="4 0 -10" scale="0.05"><Node name="Plate" size="200 40"><WorldLabel/><Image/></Node>
                <Node name="Badge" pos="-130 0" size="40 40"><WorldLabel crowds="false" ridesOn="Plate"/><Image/></Node>
              </Node>
              <Node name="Far" pos="4 0 10" scale="0.05"><Node name="Plate" size="200 40"><WorldLabel/><Image/></Node></Node>
              <Node name="Apart" pos="-12 -8 0" scale="0.02"><Node name="Plate" size="200 40"><WorldLabel/><Image/></Node></Node>
              <Node name="Over" pos="0 0 0" scale="0.05">
                <Node name="Plate" size="200 40"><FadeGroup alpha="0.5"/><WorldLabel crowds="false"/><Image/></Node>
              </Node>
            </Node>
            <Node name="Planet" pos="0 -10 0"><WorldText text="Belsis" unitSize="0.1"/><WorldLabel crowds="false"/></Node>
            <Node name="Sun" pos="14 10 0"><WorldText text="Belsis" unitSize="0.1"/><WorldLabel priority="1"/></Node>
            <Node name="Moon" pos="14 10 0"><WorldText text="Belsis I" unitSize="0.1"/><WorldLabel/>
              <Node name="Timer" pos="0 -1 0"><WorldText text="00:03:53" unitSize="0.1"/><WorldLabel crowds="false"/></Node>
            </Node>
            <Node name="Marks"><Canvas space="screen" order="5"/>
              <Node name="First" anchor="bottom-left" pos="150 60" size="120 30"><Button/><WorldLabel priority="1"/><Image/></Node>
              <Node name="Second" anchor="bottom-left" pos="190 70" size="120 30"><WorldLabel/><Image/></Node>
              <Node name="Covered" anchor="top-right" pos="-20 -20" size="80 30"><WorldLabel/></Node>
            </Node>
            <Node name="Hud"><Canvas space="screen" order="10"/>
              <Node name="Button" anchor="top-right" pos="-20 -20" size="100 100"><Button/><Image/></Node>
            </Node>
          </Scene>)"));
        Scene::Load("Labels");
        Settle();
    }

    static float Alpha(std::string_view label) {
        return At(std::string("GlobalCanvas/") + std::string(label) + "/Plate")->GetComponent<FadeGroup>()->Alpha();
    }
};

TEST_F(WorldLabelTest, ALabelGivesWayToOneThatMattersMoreOrIsNearerAndReturnsWhenItIsClear) {
    EXPECT_EQ(Alpha("Ring"), 1) << "the ring's name is placed first";
    EXPECT_EQ(Alpha("Near"), 0) << "it overlaps the ring's name";
    EXPECT_EQ(Alpha("Apart"), 1);

    // Off the ring's name, the nearer of two overlapping labels keeps its place.
    At("GlobalCanvas/Ring")->SetLocalPosition({0, 8, 0});
    Settle();
    EXPECT_EQ(Alpha("Near"), 1);
    EXPECT_EQ(Alpha("Far"), 0);

    // A label that its group hides takes no room.
    At("GlobalCanvas/Ring")->SetLocalPosition({0, 0, 0});
    At("GlobalCanvas/Ring")->GetComponent<FadeGroup>()->SetAlpha(0);
    Settle();
    EXPECT_EQ(Alpha("Ring"), 0);
    EXPECT_EQ(Alpha("Near"), 1);
    EXPECT_EQ(Alpha("Far"), 0);
}

TEST_F(WorldLabelTest, ALabelFadesOutUnderTheInterfaceOrAtTheEdgeAndBackWhenItIsClear) {
    const Ref<Node> apart = At("GlobalCanvas/Apart");
    const Vec2 button = Middle("Hud/Button");
    const Ref<Camera> camera = At("GlobalCanvas/Camera")->GetComponent<Camera>();
    // Moved to where the button lies on the screen, at the same depth.
    const Ray ray = camera->ScreenPointToRay(button);
    apart->SetPosition(ray.origin + ray.direction * 50.0f);
    Frame();
    EXPECT_GT(Alpha("Apart"), 0) << "it fades rather than vanishes";
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0);

    At("Hud/Button")->SetActive(false);
    Settle();
    EXPECT_EQ(Alpha("Apart"), 1);

    // Half off the screen it would be cut, so it gives way too.
    const Ray edge = camera->ScreenPointToRay({0, button.y});
    apart->SetPosition(edge.origin + edge.direction * 50.0f);
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0);
}

// A label whose node rests keeps its box on the screen only while the view stays: a camera that moves or turns on, or a
// box grown larger, has it give way all the same; one beyond the view shows again once the view or its node brings it
// back.
TEST_F(WorldLabelTest, ARestingLabelGivesWayWhenTheViewOrItsSizeChanges) {
    ASSERT_EQ(Alpha("Apart"), 1);
    const Ref<Node> camera = At("Main Camera");
    camera->SetLocalPosition({30, 0, -50});
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0) << "beyond the view";
    camera->SetLocalPosition({0, 0, -50});
    Settle();
    EXPECT_EQ(Alpha("Apart"), 1) << "back in the view";
    camera->SetLocalRotation(glm::angleAxis(glm::radians(60.0f), Vec3(0, 1, 0)));
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0) << "the camera turned away";
    camera->SetLocalRotation({});
    Settle();
    EXPECT_EQ(Alpha("Apart"), 1) << "the camera turned back";

    // The same with the camera at rest and the label moving out of the view and back.
    const Ref<Node> apart = At("GlobalCanvas/Apart");
    const Vec3 place = apart->LocalPosition();
    apart->SetLocalPosition(place + Vec3(60, 0, 0));
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0) << "moved beyond the view";
    apart->SetLocalPosition(place + Vec3(0, 0, -80));
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0) << "moved behind the camera";
    apart->SetLocalPosition(place);
    Settle();
    EXPECT_EQ(Alpha("Apart"), 1) << "moved back";

    At("GlobalCanvas/Apart/Plate")->SetSize({4000, 40});
    Settle();
    EXPECT_EQ(Alpha("Apart"), 0) << "too wide for the view";
}

// A label of the map turns to the camera each frame: it does so again once its parent turns, or once something else
// turned it, though the camera rests.
TEST_F(WorldLabelTest, ALabelThatFacesTheCameraTurnsAgainWhenItsParentOrSomethingElseTurnsIt) {
    const Ref<Node> ring = At("GlobalCanvas/Ring");
    const Ref<Node> label = Node::Create("Facing", ring);
    label->AddComponent<FaceCamera>()->m_EnabledScale = false;
    const auto facing = [] { return Facing(GlobalCanvas::GetInstance()->camera()->GetNode()->Forward()); };
    const auto expectFacing = [&](const std::string& what) {
        EXPECT_LT(AngleBetween(label->Rotation(), facing()), 0.01f) << what;
    };
    Settle();
    expectFacing("at first");
    ring->SetLocalEuler({20, 40, 10});
    Frame();
    expectFacing("its parent turned");
    label->SetLocalEuler({0, 90, 0});
    Frame();
    expectFacing("turned by something else");

    // Two parents that stand still, turned apart, whose worlds were each worked out as often: the label taken from one
    // to the other with its own turn kept turns to the camera again.
    const Ref<Node> canvas = At("GlobalCanvas");
    const Ref<Node> first = Node::Create("First", canvas);
    const Ref<Node> second = Node::Create("Second", canvas);
    first->SetLocalEuler({0, 30, 0});
    second->SetLocalEuler({50, -70, 20});
    label->SetParent(first, Keep::Local);
    Settle();
    expectFacing("on the first parent");
    label->SetParent(second, Keep::Local);
    Frame();
    expectFacing("moved to the second parent, its own turn kept");
}

// A label keeps its group's alpha at hand rather than reading the group each frame: what something else sets there
// must still be faded from, whether the label is shown or gives way.
TEST_F(WorldLabelTest, ALabelFadesOnFromWhatElseSetItsGroupTo) {
    const auto group = [](std::string_view label) {
        return At(std::string("GlobalCanvas/") + std::string(label) + "/Plate")->GetComponent<FadeGroup>();
    };
    ASSERT_EQ(Alpha("Apart"), 1);
    ASSERT_EQ(Alpha("Near"), 0);
    group("Apart")->SetAlpha(0);
    group("Near")->SetAlpha(1);
    Frame();
    EXPECT_GT(Alpha("Apart"), 0);
    EXPECT_LT(Alpha("Apart"), 1);
    EXPECT_LT(Alpha("Near"), 1);
    EXPECT_GT(Alpha("Near"), 0);
    Settle();
    EXPECT_EQ(Alpha("Apart"), 1);
    EXPECT_EQ(Alpha("Near"), 0);
}

// Under an interface of many pieces, which are filed by where they lie on the screen, a label still gives way to each
// of them and to nothing between them.
TEST_F(WorldLabelTest, ALabelGivesWayToEachOfManyPiecesOfTheInterfaceAndNotToTheRoomBetween) {
    std::string hud = R"(<Node name="Bar"><Canvas space="screen" order="10"/>)";
    for (int i = 0; i < 12; ++i) {
        hud += fmt::format(
            R"(<Node name="Piece{}" anchor="bottom-left" pos="{} 200" size="40 40"><Button/><Image/></Node>)", i,
            60 + 100 * i);
    }
    const Ref<Node> bar = Template("Bar", hud + "</Node>").Instantiate();
    Settle();
    const Ref<Node> apart = At("GlobalCanvas/Apart");
    const Ref<Camera> camera = At("GlobalCanvas/Camera")->GetComponent<Camera>();
    const auto moveTo = [&](Vec2 screen) {
        const Ray ray = camera->ScreenPointToRay(screen);
        apart->SetPosition(ray.origin + ray.direction * 50.0f);
        Settle();
    };
    for (const int i : {0, 5, 11}) {
        SCOPED_TRACE(i);
        const Vec2 piece = HitTest::ScreenRect(*bar->Find(fmt::format("Piece{}", i))).value().Center();
        moveTo(piece);
        EXPECT_EQ(Alpha("Apart"), 0) << "under a piece";
        moveTo({piece.x, piece.y + 60});
        EXPECT_EQ(Alpha("Apart"), 1) << "above the row of pieces";
    }
    bar->Destroy();
}

TEST_F(WorldLabelTest, ALabelThatDoesNotCrowdGivesWayOnlyToTheInterface) {
    // It lies over the ring's name and takes nothing from it; both show.
    EXPECT_EQ(Alpha("Ring"), 1);
    // It fades by a group of its own and leaves alone the one that something else drives.
    const auto groups = At("GlobalCanvas/Over/Plate")->GetComponents<FadeGroup>();
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0]->Alpha(), 0.5f);
    EXPECT_EQ(groups[1]->Alpha(), 1);

    // A name written in the world, as the main camera sees it, fades under the button and returns when it is gone.
    const Ref<Node> planet = At("Planet");
    const Ref<WorldText> text = planet->GetComponent<WorldText>();
    EXPECT_EQ(text->Alpha(), 1);
    const Ref<Camera> camera = At("Main Camera")->GetComponent<Camera>();
    const Ray ray = camera->ScreenPointToRay(Middle("Hud/Button"));
    planet->SetPosition(ray.origin + ray.direction * 50.0f);
    Settle();
    EXPECT_EQ(text->Alpha(), 0);
    // A text that is switched off fades out too, so it comes back gently.
    At("Hud/Button")->SetActive(false);
    text->SetEnabled(false);
    Settle();
    EXPECT_EQ(text->Alpha(), 0);
    text->SetEnabled(true);
    Settle();
    EXPECT_EQ(text->Alpha(), 1);
}

TEST_F(WorldLabelTest, ALabelThatKeepsNoRoomRidesOnTheLabelAboveIt) {
    const auto alpha = [](std::string_view path) { return At(path)->GetComponent<WorldText>()->Alpha(); };
    EXPECT_EQ(alpha("Sun"), 1);
    EXPECT_EQ(alpha("Moon"), 0) << "the sun's name matters more";
    EXPECT_EQ(alpha("Moon/Timer"), 0) << "the moon's timer goes with its name";
    At("Moon")->SetLocalPosition({14, 4, 0});
    Settle();
    EXPECT_EQ(alpha("Moon"), 1);
    EXPECT_EQ(alpha("Moon/Timer"), 1);

    // A badge beside a plate, rather than on it, goes and comes with the plate that it names.
    const auto badge = [] { return At("GlobalCanvas/Near/Badge")->GetComponent<FadeGroup>()->Alpha(); };
    EXPECT_EQ(Alpha("Near"), 0);
    EXPECT_EQ(badge(), 0) << "its plate gave way to the ring's name";
    At("GlobalCanvas/Ring")->SetLocalPosition({0, 8, 0});
    Settle();
    EXPECT_EQ(Alpha("Near"), 1);
    EXPECT_EQ(badge(), 1);
}

TEST_F(WorldLabelTest, LabelsOfACanvasOnTheScreenGiveWayToEachOtherAndToTheInterfaceDrawnOverThem) {
    const auto alpha = [](std::string_view mark) {
        return At("Marks/" + std::string(mark))->GetComponent<FadeGroup>()->Alpha();
    };
    EXPECT_EQ(alpha("First"), 1) << "its own button is no interface over it";
    EXPECT_EQ(alpha("Second"), 0) << "it overlaps a label that matters more";
    EXPECT_EQ(alpha("Covered"), 0) << "the button drawn over it";

    At("Marks/Second")->SetAnchoredPosition({400, 70});
    At("Hud/Button")->SetActive(false);
    Settle();
    EXPECT_EQ(alpha("Second"), 1);
    EXPECT_EQ(alpha("Covered"), 1);

    // One whose own picture is switched off shows nothing, and so leaves its place to the next.
    At("Marks/Second")->SetAnchoredPosition({190, 70});
    At("Marks/First")->GetComponent<Image>()->SetEnabled(false);
    Settle();
    EXPECT_EQ(alpha("Second"), 1);
}

TEST_F(WorldLabelTest, ALabelAnswersToTheGroupsAndCanvasOfItsNewPlaceFromTheNextFrame) {
    const Ref<Node> plate = At("GlobalCanvas/Apart/Plate");
    const auto alpha = [](const Ref<Node>& node) { return node->GetComponent<FadeGroup>()->Alpha(); };
    At("GlobalCanvas/Ring")->GetComponent<FadeGroup>()->SetAlpha(0);
    Settle();
    EXPECT_EQ(alpha(plate), 1);

    // Under a group that hides it, it takes no room; back under its own node, it shows again.
    plate->SetParent(At("GlobalCanvas/Ring"));
    Frame();
    EXPECT_LT(alpha(plate), 1) << "it starts to fade out at once";
    Settle();
    EXPECT_EQ(alpha(plate), 0);
    plate->SetParent(At("GlobalCanvas/Apart"));
    Frame();
    EXPECT_GT(alpha(plate), 0);
    Settle();
    EXPECT_EQ(alpha(plate), 1);

    // A group added above it that hides counts as well, until it is destroyed.
    const Ref<FadeGroup> hiding = At("GlobalCanvas/Apart")->AddComponent<FadeGroup>();
    hiding->SetAlpha(0);
    Frame();
    EXPECT_LT(alpha(plate), 1);
    Settle();
    EXPECT_EQ(alpha(plate), 0);
    hiding->Remove();
    Frame();
    EXPECT_GT(alpha(plate), 0);
    Settle();
    EXPECT_EQ(alpha(plate), 1);

    // Moved from the canvas under the button into the button's own canvas, nothing is drawn over it any more.
    const Ref<Node> covered = At("Marks/Covered");
    EXPECT_EQ(alpha(covered), 0);
    covered->SetParent(At("Hud"), Keep::Local);
    Frame();
    EXPECT_GT(alpha(covered), 0);
    Settle();
    EXPECT_EQ(alpha(covered), 1);
}

} // namespace
} // namespace zen
