/*
 * Pushes SDL events through the engine to see that they reach the stage and Input, and checks the
 * times the frame limiter hands out. The limiter is given its times as arguments, so its test does
 * not sleep.
 */
#include "engine/Engine.h"
#include "engine/device/FrameLimiter.h"
#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace zen {
namespace {

using namespace std::chrono_literals;

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = uint8_t(what)}};
    SDL_PushEvent(&event);
}

TEST(Device, WindowEventsReachTheStageAndInput) {
    Engine engine;
    engine.Draw();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine.Step();
    EXPECT_TRUE(engine.GetStage().IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    engine.Step();
    EXPECT_FALSE(engine.GetStage().IsPaused());

    // The quit event comes last, so that Run hands on the other two before it returns. SDL counts
    // y from the top and Input from the bottom, so 20 becomes 700 in a window 720 high.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 20}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}},
        {.type = SDL_QUIT}};
    for (SDL_Event& event : events) {
        SDL_PushEvent(&event);
    }
    engine.Run();
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 700));
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_TRUE(Input::IsKeyHeld(Key::Back));
    Input::Reset();
}

TEST(FrameLimiter, KeepsAnEvenPaceAndDoesNotRushAfterAStall) {
    FrameLimiter limiter;
    // At 50 frames a second the slots are 20 ms apart. After the stall the late time itself
    // becomes the new slot, so missed frames are not made up and the next one is due at 520 ms.
    const auto start = limiter.Advance(FrameLimiter::Clock::now(), 50);
    EXPECT_EQ(limiter.Advance(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(limiter.Advance(start + 39ms, 50), start + 40ms);
    EXPECT_EQ(limiter.Advance(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(limiter.Advance(start + 501ms, 50), start + 520ms);
}

} // namespace
} // namespace zen
