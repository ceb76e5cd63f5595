/*
 * Drives buttons, toggles, sliders, drop-downs, relays and scroll views with simulated input and
 * checks what they report and where their nodes end up. Tests build a small scene from markup with
 * Show, attach handlers that write to a counter, string or list, then feed touches and compare the
 * record with an expected sequence. Coordinates grow to the right and upwards, and the fixture's
 * pointer helpers run a frame for each touch event, so results can be read straight after them.
 * The scroll tests share a fixture of their own that builds rows 100 high and counts clicks on
 * them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/ExpectError.h"

namespace zen {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileAllowed) {
    Show(R"(<Node name="Ok" size="100 50"><FadeGroup/><Button/><Node size="20 20"><Image/></Node></Node>)");
    const Ref<Button> button = At<Button>("Ok");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    // The button reaches 50 to each side of its middle, so a finger 40 away is still on it and the
    // release counts. The press lands on the small image in the centre, which shows that a hit on
    // a child reaches the button above it.
    Pull(Middle("Ok"), {40, 0});
    EXPECT_EQ(button->State(), ControlState::Pressed);
    Lift();
    EXPECT_EQ(clicks, 1);

    // None of the four attempts from here on may click: a release 150 beyond the edge, a touch
    // that is cancelled, a tap while the group forbids it and a tap while the button itself is
    // switched off.
    Pull(Middle("Ok"), {200, 0});
    Lift();
    Finger(TouchPhase::Began, Middle("Ok"));
    Finger(TouchPhase::Cancelled, Middle("Ok"));
    EXPECT_EQ(button->State(), ControlState::Normal);
    At<FadeGroup>("Ok")->SetInteractable(false);
    Tap("Ok");
    // The group allows input again before the button is switched off, so each of the two blocks is
    // tested alone.
    At<FadeGroup>("Ok")->SetInteractable(true);
    button->SetInteractable(false);
    Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHandlerMayFailOrDestroyItsView) {
    Show(R"(<Node name="Ok" size="100 50"><Button/></Node>)");
    At<Button>("Ok")->onClick.Add([&] {
        m_Root->Destroy();
        Fail("broken handler");
    });
    // All three events are queued before a frame runs. The move therefore comes after the click
    // that destroys the view, and has to be handled without it.
    Input::FeedMouseButton(MouseButton::Primary, true, Middle("Ok"));
    Input::FeedMouseButton(MouseButton::Primary, false, Middle("Ok"));
    Input::FeedMouseMove({1, 1});
    // The expectation must stand before Wait, because the handler runs and fails inside it.
    ExpectError error("broken handler");
    Wait(0.1);
    // Nothing assigns m_Root here: the reference itself turns false once its node is destroyed.
    EXPECT_FALSE(m_Root);
}

// Records the pointer callbacks its node receives, each entry led by the node's name, so that two
// witnesses can share one list and show their relative order. The list is borrowed and must be set
// before the first event, as Note uses the pointer unchecked.
struct Witness : Component, DragHandler, DropHandler, ClickHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->Name()); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void Note(const std::string& what) { log->Add(GetNode()->Name() + " " + what); }

    List<std::string>* log = nullptr;
};

TEST_F(ControlsTest, ADropArrivesBeforeTheDragEnds) {
    Show(R"(<Node name="A" size="50 50"><Image/></Node><Node name="B" pos="100 0" size="50 50"><Image/></Node>)");
    List<std::string> log;
    for (const char* name : {"A", "B"}) At(name)->AddComponent<Witness>()->log = &log;
    // A move of 9 is too short to begin a drag, so the release is still a click. The second pull
    // covers 100, the distance between the two middles, so it ends on B: B gets the drop, then A
    // hears the end, and no second click follows.
    Pull(Middle("A"), {9, 0});
    Lift();
    Pull(Middle("A"), {100, 0});
    Lift();
    EXPECT_EQ(log, (List<std::string>{"A click", "A begin", "B gets A", "A end"}));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(<Node name="G" size="200 50"><RowLayout/><ToggleGroup/>
              <Node name="A" size="50 50"><Toggle on="true" mark="Mark"/><Node name="Mark"/></Node>
              <Node name="B" size="50 50"><Toggle/></Node>
            </Node>)");
    std::string log;
    At<Toggle>("G/A")->onChange.Add([&](bool on) { log += on ? 'A' : 'a'; });
    At<Toggle>("G/B")->onChange.Add([&](bool on) { log += on ? 'B' : 'b'; });
    // A is already on, and in a group a tap can't switch it off, so nothing is logged. The tap on
    // B then logs "aB": the old toggle reports off before the new one reports on.
    Tap("G/A");
    Tap("G/B");
    EXPECT_FALSE(At("G/A/Mark")->IsActive());
    At<Toggle>("G/A")->SetOn(true);
    // The first call logs "bA"; this repeat changes nothing and must stay silent.
    At<Toggle>("G/A")->SetOn(true);
    EXPECT_EQ(log, "aBbA");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsRealChanges) {
    Show(R"(<Node name="S" size="200 40"><Slider fill="Fill" max="10" wholeNumbers="true"/>
              <Node name="Fill" anchor="stretch"/>
            </Node>)");
    const Ref<Slider> slider = At<Slider>("S");
    List<float> values;
    slider->onChange.Add([&](float value) { values.Add(value); });
    // The tap lies 143 along a bar of 200, which is 7.15 out of 10 and rounds to 7. The fill shows
    // the rounded value, 0.7 of 200, and not the place of the finger.
    Tap(Middle("S") + Vec2(43, 0));
    EXPECT_FLOAT_EQ(At("S/Fill")->Size().x, 140);
    // 7.2 rounds to the 7 already held, so no report follows. The lower maximum then pulls the
    // value down to 4, which is reported.
    slider->SetValue(7.2f);
    slider->SetMax(4);
    // The press at 199 of 200 gives 3.98, rounded to the 4 already held. The single move far past
    // the left end is clamped to 0, the last change reported.
    Pull(Middle("S") + Vec2(99, 0), {-500, 0}, 1);
    // With both limits at 0 the range is empty, and the fraction must come out as 0 instead of a
    // division by zero.
    slider->SetMax(0);
    EXPECT_EQ(values, (List<float>{7, 4, 0}));
    EXPECT_EQ(slider->Fraction(), 0);
}

TEST_F(ControlsTest, ASliderSetToTheValueItHoldsStillShowsWhatItsLimitsMake) {
    Show(R"(<Node name="S" size="200 40"><Slider fill="Fill" max="10"/>
              <Node name="Fill" anchor="stretch"/>
            </Node>)");
    const Ref<Slider> slider = At<Slider>("S");
    const auto filled = [&] { return At("S/Fill")->Size().x; };
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(filled(), 100);
    // The same value again, then limits that leave the value but move its place along the bar.
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(filled(), 100);
    // 5 out of 20 is a quarter of 200. With the minimum at 5 the same value sits at the very
    // start, so the fill is empty.
    slider->SetMax(20);
    EXPECT_FLOAT_EQ(filled(), 50);
    slider->SetMin(5);
    EXPECT_FLOAT_EQ(filled(), 0);
    slider->SetMin(0);
    // A slider switched off is shown at each setting, as nothing showed it since; switched on, it shows its value.
    slider->SetEnabled(false);
    // Stretching the fill by hand to the full 200 spoils what is shown, so the next check passes
    // only if setting an unchanged value lays the fill out again.
    At("S/Fill")->SetAnchors({0, 0}, {1, 1});
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(filled(), 50);
    // Spoiled once more, so that this time switching the slider on has to restore it.
    At("S/Fill")->SetAnchors({0, 0}, {1, 1});
    slider->SetEnabled(true);
    EXPECT_FLOAT_EQ(filled(), 50);
}

TEST_F(ControlsTest, ARelayHearsTheDragsOfTheControlItSitsOn) {
    Show(R"(<Node name="S" size="200 40"><Slider fill="Fill" max="10"/><PointerRelay/>
              <Node name="Fill" anchor="stretch"/>
            </Node>)");
    const Ref<PointerRelay> relay = At<PointerRelay>("S");
    std::string log;
    relay->onBeginDrag.Add([&] { log += 'b'; });
    // A run of moves is logged as a single 'd', which keeps the log independent of how many frames
    // the pull takes.
    relay->onDrag.Add([&] { log += log.back() == 'd' ? "" : "d"; });
    relay->onEndDrag.Add([&] { log += 'e'; });
    relay->onUp.Add([&] { log += 'u'; });
    Pull(Middle("S"), {60, 0}, 4);
    Lift();
    // Four letters in all: 'b' and 'd' must come first, while the order of 'e' and 'u' is left
    // open.
    ASSERT_EQ(log.size(), 4u) << log;
    EXPECT_EQ(log.substr(0, 2), "bd") << "the drag begins, then moves";
    EXPECT_TRUE(log.find('e') != std::string::npos && log.find('u') != std::string::npos) << "it ends, and is let go";
    EXPECT_GT(At<Slider>("S")->GetValue(), 5) << "the slider still moves";
}

TEST_F(ControlsTest, ADropDownOpensOnTheScreenAndClosesOnAnyTap) {
    Show(R"(<Node name="D" anchor="bottom" size="200 40"><DropDown caption="Text" list="List" options="a | b | c"/>
              <Node name="Text"><Label/></Node>
              <Node name="List" active="false" anchor="stretch-bottom" pivot="0.5 1" size="0 300">
                <Node name="Items" anchor="stretch-top"><ColumnLayout/><SizeFitter fit="height"/>
                  <Node size="0 40"><Toggle/><Label/></Node>
                </Node>
              </Node>
            </Node>)");
    List<int> chosen;
    At<DropDown>("D")->onChange.Add([&](int index) { chosen.Add(index); });
    Tap("D");
    // The control fills 0 to 40 at the bottom edge, so a list hanging below it would be off the
    // screen; it opens above, from 40. Three options at the row's 40 make it 120 high, not the 300
    // of the markup. While open, the list is found under the shield.
    EXPECT_EQ(ScreenRect("DropDownShield/List"), (Rect{540, 40, 200, 120}));
    // Items count from 0, so this is the third option, "c", reported as index 2.
    Tap("DropDownShield/List/Items/Item 2");
    EXPECT_EQ(At<Label>("D/Text")->Text(), "c");
    Tap("D");
    // A tap away from the list closes it without a choice, so chosen keeps its one entry.
    Tap(Vec2(5, 5));
    EXPECT_FALSE(At<DropDown>("D")->IsOpen());
    EXPECT_EQ(chosen, List<int>{2});
}

class ScrollViewTest : public InterfaceTest {
protected:
    /// A view 300 high over rows of 100.
    void ShowRows(int count) {
        std::string rows;
        for (int i = 0; i < count; ++i)
            rows += fmt::format(R"(<Node name="{}" size="0 100"><Image/><Button/></Node>)", i);
        // The column layout and the fitter make the content count * 100 high. The bar is a sibling
        // of the view, placed beside it, and the view finds it by name.
        Show(R"(<Node name="View" size="200 300"><Mask/><ScrollView content="Rows" bar="Bar"/>
                  <Node name="Rows" anchor="stretch-top"><ColumnLayout/><SizeFitter fit="height"/>)" +
             rows + R"(</Node></Node>
                <Node name="Bar" pos="200 0" size="20 300"><ScrollBar thumb="Thumb"/>
                  <Node name="Thumb" anchor="stretch"/>
                </Node>)");
        m_View = At<ScrollView>("View");
        // The buttons share one counter, so it tells that some row was clicked but not which.
        for (const auto& button : m_Root->GetComponentsInChildren<Button>()) button->onClick.Add([&] { ++m_Clicks; });
    }
    // Zero at the top, growing as the content moves up; at rest it ends at the content's height
    // less 300.
    float Scrolled() const { return m_View->Content()->AnchoredPosition().y; }

    Ref<ScrollView> m_View;
    int m_Clicks = 0;
};

TEST_F(ScrollViewTest, ADragIsNoClickAndAFlingGlidesOnUntilCaught) {
    ShowRows(50);
    Pull(Middle("View"), {0, 120});
    EXPECT_NEAR(Scrolled(), 120, 0.01);
    // Holding the finger still lets the speed of the pull die away, so the release doesn't start a
    // glide.
    Wait(0.3);
    Lift();
    Wait(0.5);
    EXPECT_NEAR(Scrolled(), 120, 0.01);

    // The same distance in 4 frames instead of 10, released at once, keeps its speed. The drag
    // alone would end at 240, so passing 400 proves the glide.
    Pull(Middle("View"), {0, 120}, 4);
    Lift();
    Wait(0.2);
    // This tap lands on a gliding list: it stops the glide and must not click the row beneath. The
    // next tap finds the list at rest and does click.
    Tap("View");
    const float caught = Scrolled();
    EXPECT_GT(caught, 400);
    Wait(0.5);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(m_Clicks, 0);
    Tap("View");
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ScrollViewTest, ItGivesAtTheEndsAndSpringsBack) {
    // One row is shorter than the view and ten are longer; both must give way when pulled and
    // return exactly to 0.
    for (const int rows : {1, 10}) {
        ShowRows(rows);
        Pull(Middle("View"), {0, -200});
        EXPECT_TRUE(Scrolled() < -20 && Scrolled() > -150) << Scrolled();
        Lift();
        Wait(1);
        EXPECT_EQ(Scrolled(), 0);

        // One very long step at high speed must not leave the content beyond its end: it settles
        // at 1000 - 300 = 700 for ten rows and at 0 for one.
        m_View->SetVelocity({0, 9000});
        m_Engine.Step(5);
        Wait(1.5);
        EXPECT_EQ(Scrolled(), std::max(rows * 100 - 300, 0));
        m_Root->Destroy();
    }
}

TEST_F(ScrollViewTest, CodeTheWheelAndTheBarAgreeOnThePosition) {
    ShowRows(7);
    EXPECT_EQ(m_View->VerticalPosition(), 1);
    // Positions run from 1 at the top to 0 at the bottom. Seven rows leave 400 to scroll, so 0.25
    // means 0.75 * 400 = 300.
    m_View->SetVerticalPosition(0.25f);
    m_Engine.Step();
    EXPECT_EQ(Scrolled(), 300);
    EXPECT_EQ(At<ScrollBar>("Bar")->GetValue(), 0.25f);

    // Row 1 spans 100 to 200 and the view shows 300 to 600, so the list moves up just until the
    // row's top meets the view's.
    m_View->Reveal(*At("View/Rows/1"));
    EXPECT_EQ(Scrolled(), 100);

    // The wheel turns whatever lies under the pointer, so the pointer has to be over the view
    // first.
    Input::FeedMouseMove(Middle("View"));
    Input::FeedWheel(3);
    m_Engine.Step();
    EXPECT_EQ(Input::Wheel() + Input::TouchCount(), 0);
    Wait(0.5);
    EXPECT_EQ(Scrolled(), 0);

    // The bar is itself 300 high, so this pull is longer than the thumb can travel and stops at
    // the end, 700 - 300.
    Pull(Middle("Bar/Thumb"), {0, -300});
    EXPECT_EQ(Scrolled(), 400);
}

TEST_F(ScrollViewTest, CentringANodeStopsAtTheContentsEnds) {
    ShowRows(10);
    const float rest = m_View->Content()->LocalPosition().y;
    const auto centred = [&](int row) { return m_View->CentredOn(*At(fmt::format("View/Rows/{}", row))).y - rest; };
    // Row 5 has its middle at 550, and 550 - 150 = 400. Row 0 would need -100 and row 9 would need
    // 800, so they stop at 0 and 700.
    EXPECT_EQ(centred(5), 400);
    EXPECT_EQ(centred(0), 0);
    EXPECT_EQ(centred(9), 700);
    // CentredOn only computes a position; the content hasn't moved.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerViewMovesTheOuterOne) {
    ShowRows(7);
    Template("Inner", R"(<Node anchor="stretch"><ScrollView content="Wide" horizontal="true" vertical="false"/>
                           <Node name="Wide" anchor="stretch-left" size="900 0"/>
                         </Node>)")
        .Instantiate(At("View/Rows/1"));
    // The middle of the outer view is also the middle of row 1, so both pulls start on the inner
    // view. This one runs mostly sideways and belongs to the inner view, the later one mostly
    // upwards and belongs to the outer.
    Pull(Middle("View"), {-100, 10});
    Lift();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_LE(At("View/Rows/1/Inner(Clone)/Wide")->AnchoredPosition().x, -100);
    // Lets the inner view's glide run out before the next touch.
    Wait(3);
    Pull(Middle("View"), {10, 120});
    EXPECT_NEAR(Scrolled(), 120, 0.01);
}

TEST_F(ScrollViewTest, AShortRowThatCentresRestsInTheMiddleAtOnceAndALongOneStartsAtItsLeft) {
    for (const int width : {100, 500}) {
        Show(fmt::format(R"(<Node name="View" size="300 100"><Mask/>
                              <ScrollView content="Row" horizontal="true" vertical="false" centresShort="true"/>
                              <Node name="Row" anchor="stretch-left" size="{} 0"/>
                            </Node>)",
                         width));
        m_Engine.Step();
        // The gap at the left: a row of 100 in a view of 300 leaves 200, half on each side.
        const float left = ScreenRect("View/Row").x - ScreenRect("View").x;
        EXPECT_EQ(left, width < 300 ? 100 : 0) << width;
        Pull(Middle("View"), {-60, 0});
        Wait(0.3);
        Lift();
        Wait(1);
        // The short row springs back to the middle; the long one stays where the drag left it.
        const float dragged = ScreenRect("View/Row").x - ScreenRect("View").x;
        if (width < 300)
            EXPECT_EQ(dragged, 100);
        else
            EXPECT_TRUE(dragged < -40 && dragged > -70) << dragged;
        m_Root->Destroy();
    }
}

TEST_F(ScrollViewTest, RowsOutsideTheMaskAreNotDrawn) {
    ShowRows(500);
    m_View->SetVerticalPosition(0.5f);
    At<Canvas>("")->Build();
    EXPECT_EQ(At<Canvas>("")->DrawCallCount(), 1u);
    // Half of 50000 - 300 is 24850, so the view shows 24850 to 25150 and touches four rows, 248 to
    // 251, with four vertices each.
    EXPECT_LE(At<Canvas>("")->VertexCount(), 4u * 4);
}

} // namespace
} // namespace zen
