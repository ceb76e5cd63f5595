/*
 * Feeds raw mouse, touch, key and wheel events and checks what each frame then shows. Events wait
 * in a queue until BeginFrame takes them up, and one call may leave some for the next. The state
 * is static, so the fixture resets it before each test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Input::Reset(); }
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::FeedMouseButton(MouseButton::Primary, true, {10, 20});
    Input::FeedMouseMove({15, 20});
    Input::FeedMouseButton(MouseButton::Primary, false, {16, 20});

    // One frame cannot show both a press and a release, so it stops at the press and the position
    // is still the first one. The next frame takes the move and the release together, which gives
    // the delta 16 - 10 = 6.
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld() && !Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    ASSERT_EQ(Input::TouchCount(), 1);

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(6, 0));
    EXPECT_FALSE(Input::HasPendingEvents());

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    Input::FeedTouch(7, TouchPhase::Began, {1, 1});
    Input::FeedTouch(3, TouchPhase::Began, {50, 50});
    Input::BeginFrame();
    Input::FeedTouch(3, TouchPhase::Ended, {60, 50});
    // Finger 9 moves without ever having begun, so it is ignored and the count stays at two.
    Input::FeedTouch(9, TouchPhase::Moved, {5, 5});
    Input::BeginFrame();

    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    EXPECT_TRUE(Input::IsPointerHeld());

    Input::FeedReleaseAll();
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(InputTest, TypingKeepsItsOrderAndARepeatIsNoNewPress) {
    Input::FeedKey(Key::Shift, true);
    Input::FeedKey(Key::Left, true);
    Input::FeedComposition("ni");
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Left) && Input::Keystrokes().back().shift);
    EXPECT_EQ(Input::Composition(), "ni");

    Input::FeedText("你");
    // Left was not let go in between, so this is a repeat: it gives a keystroke but no new press.
    // The text fed before it comes first and ends the composition.
    Input::FeedKey(Key::Left, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "你");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Left);
    EXPECT_FALSE(Input::WasKeyPressed(Key::Left));
    EXPECT_EQ(Input::Composition(), "");
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersAndLiftsThem) {
    Input::FeedWheel(2);
    float spread = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Input::BeginFrame();
        Input::PinchWithWheel();
        // Adds up how far the fingers move apart in each frame. Two wheel units come to about 120,
        // spread over several frames, and neither finger may act as the pointer.
        if (Input::TouchCount() == 2) spread += Input::Touches()[0].delta.x - Input::Touches()[1].delta.x;
        EXPECT_FALSE(Input::IsPointerHeld());
    }
    EXPECT_NEAR(spread, 120, 2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
} // namespace zen
