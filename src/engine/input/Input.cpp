/*
 * Queues what is fed in and applies it in `BeginFrame`, building the pointer, touch, key and
 * typing state that is polled until the next one. Each event goes to the `State::Apply` for its
 * type; the first to return false ends the intake, and it waits with those behind it, in order.
 * The mouse's primary button becomes a touch, so mouse and fingers share one path.
 * `PinchWithWheel` keeps its two made-up fingers in a separate list, which `Touches` gives out
 * only when there is no real touch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <variant>
#include <vector>

namespace zen {
namespace {

constexpr float kPinchStartRadius = 200;
constexpr float kPinchMinRadius = 20;
constexpr float kPinchPixelsPerNotch = 30;
constexpr float kPinchShareEachFrame = 0.4f;
// The pinch uses -3 and -2, clear of the mouse's -1 and of real fingers, which count from 0.
constexpr int kFirstPinchFinger = -3;

/// Held, pressed and released flags of a set of buttons.
template <size_t N>
struct Switches {
    std::bitset<N> held, pressed, released;

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }
    bool ChangedThisFrame(size_t index) const { return pressed[index] || released[index]; }
    // A state that does not change, as when a key repeats, raises no flag.
    void Set(size_t index, bool down) {
        if (held[index] == down) return;
        held[index] = down;
        (down ? pressed : released).set(index);
    }
};

struct MouseMoved {
    Vec2 position;
};
struct ButtonChanged {
    MouseButton button;
    bool down;
    Vec2 position;
};
struct WheelTurned {
    float notches;
};
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;
};
struct TextComposed {
    std::string text;
};
struct AllReleased {};
using Event =
    std::variant<MouseMoved, ButtonChanged, WheelTurned, Touch, KeyChanged, TextTyped, TextComposed, AllReleased>;

constexpr size_t Index(MouseButton button) { return static_cast<size_t>(button); }
constexpr size_t Index(Key key) { return static_cast<size_t>(key); }

struct State {
    std::deque<Event> queue;

    Vec2 pointer, pointerDelta;
    bool pointerIsMouse = false;
    // The finger that drives the pointer and the primary button; others only appear in `touches`.
    int primaryFinger = Input::kMouseFinger;
    Switches<3> buttons;
    std::vector<Touch> touches;

    float wheel = 0;
    // Pixels of radius that the wheel has asked for and the pinch has not yet moved; negative
    // closes it.
    float pinchOwed = 0;
    std::vector<Touch> pinch;

    Switches<256> keys;
    std::vector<Keystroke> keystrokes;
    std::string composition;

    void MovePointer(Vec2 position) {
        pointerDelta += position - pointer;
        pointer = position;
    }

    Touch* FindTouch(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    bool BeginTouch(const Touch& touch) {
        // A finger that is still down swallows a second Began. One that ended in this frame makes
        // it wait until the old entry is erased.
        if (const Touch* known = FindTouch(touch.finger)) return !known->IsOver();
        if (!buttons.held[Index(MouseButton::Primary)]) {
            // The button was let go in this frame, so a new press has to wait or both would show
            // at once.
            if (buttons.ChangedThisFrame(Index(MouseButton::Primary))) return false;
            buttons.Set(Index(MouseButton::Primary), true);
            primaryFinger = touch.finger;
            pointerIsMouse = touch.finger == Input::kMouseFinger;
            // Set directly, not through `MovePointer`, so the jump to a new finger does not count
            // as movement.
            pointer = touch.position;
        }
        touches.push_back(touch);
        return true;
    }

    // Each Apply returns false when its event must wait for the next frame.

    bool Apply(const Touch& change) {
        if (change.phase == TouchPhase::Began) return BeginTouch(change);
        Touch* touch = FindTouch(change.finger);
        if (!touch || touch->IsOver()) return true;
        // Began stays visible for one whole frame, so a move or lift that follows it waits.
        if (touch->phase == TouchPhase::Began) return false;

        // Several moves can fall in one frame, so their distances add up.
        touch->delta += change.position - touch->position;
        if (change.IsOver()) touch->phase = change.phase;
        if (!change.IsOver() && change.position != touch->position) touch->phase = TouchPhase::Moved;
        touch->position = change.position;
        if (change.finger == primaryFinger) {
            MovePointer(change.position);
            if (change.IsOver()) buttons.Set(Index(MouseButton::Primary), false);
        }
        return true;
    }

    bool Apply(const MouseMoved& event) {
        // Holding the move back keeps the pointer where the press or release happened for that
        // frame.
        if (buttons.ChangedThisFrame(Index(MouseButton::Primary))) return false;
        if (FindTouch(Input::kMouseFinger)) {
            return Apply(Touch{Input::kMouseFinger, event.position, {}, TouchPhase::Moved});
        }
        // While fingers are listed, the mouse may not take the pointer over, and its move is
        // dropped.
        if (!touches.empty()) return true;
        pointerIsMouse = true;
        MovePointer(event.position);
        return true;
    }

    bool Apply(const ButtonChanged& event) {
        if (event.button == MouseButton::Primary) {
            return Apply(
                Touch{Input::kMouseFinger, event.position, {}, event.down ? TouchPhase::Began : TouchPhase::Ended});
        }
        // The move is tried before the button is set, so an event that has to wait leaves nothing
        // half done.
        if (buttons.ChangedThisFrame(Index(event.button)) || !Apply(MouseMoved{event.position})) return false;
        buttons.Set(Index(event.button), event.down);
        return true;
    }

    bool Apply(const WheelTurned& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyChanged& event) {
        const size_t index = Index(event.key);
        // Only a real change waits for an earlier one of the same key; a repeat leaves `held` as
        // it is and passes.
        if (keys.held[index] != event.down && keys.ChangedThisFrame(index)) return false;
        keys.Set(index, event.down);
        if (event.down) {
            // Shift and Control are noted now, since later events of the same frame may change
            // them.
            keystrokes.push_back({event.key, {}, keys.held[Index(Key::Shift)], keys.held[Index(Key::Control)]});
        }
        return true;
    }

    bool Apply(const TextTyped& event) {
        composition.clear();
        keystrokes.push_back({.text = event.text});
        return true;
    }

    bool Apply(const TextComposed& event) {
        composition = event.text;
        return true;
    }

    bool Apply(const AllReleased&) {
        // Waits a frame if something was just pressed, so that the press is seen as held before it
        // is released.
        if (buttons.pressed.any() || keys.pressed.any()) return false;
        for (Touch& touch : touches) {
            if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
        }
        // Takes all held flags at once and adds them to releases already made in this frame.
        buttons.released |= std::exchange(buttons.held, {});
        keys.released |= std::exchange(keys.held, {});
        return true;
    }
};

State g_State;

} // namespace

Vec2 Input::PointerPosition() { return g_State.pointer; }
Vec2 Input::PointerDelta() { return g_State.pointerDelta; }
bool Input::IsPointerHeld(MouseButton button) { return g_State.buttons.held[Index(button)]; }
bool Input::WasPointerPressed(MouseButton button) { return g_State.buttons.pressed[Index(button)]; }
bool Input::WasPointerReleased(MouseButton button) { return g_State.buttons.released[Index(button)]; }
bool Input::IsPointerMouse() { return g_State.pointerIsMouse; }

std::span<const Touch> Input::Touches() { return g_State.touches.empty() ? g_State.pinch : g_State.touches; }
std::span<const Touch> Input::RealTouches() { return g_State.touches; }
float Input::Wheel() { return g_State.wheel; }

bool Input::IsKeyHeld(Key key) { return g_State.keys.held[Index(key)]; }
bool Input::WasKeyPressed(Key key) { return g_State.keys.pressed[Index(key)]; }
bool Input::WasKeyReleased(Key key) { return g_State.keys.released[Index(key)]; }
std::span<const Keystroke> Input::Keystrokes() { return g_State.keystrokes; }
const std::string& Input::Composition() { return g_State.composition; }

void Input::FeedMouseMove(Vec2 position) { g_State.queue.emplace_back(MouseMoved{position}); }
void Input::FeedMouseButton(MouseButton button, bool down, Vec2 position) {
    g_State.queue.emplace_back(ButtonChanged{button, down, position});
}
void Input::FeedWheel(float notches) { g_State.queue.emplace_back(WheelTurned{notches}); }
void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    g_State.queue.emplace_back(Touch{finger, position, {}, phase});
}
void Input::FeedKey(Key key, bool down) { g_State.queue.emplace_back(KeyChanged{key, down}); }
void Input::FeedText(std::string_view text) { g_State.queue.emplace_back(TextTyped{std::string(text)}); }
void Input::FeedComposition(std::string_view text) { g_State.queue.emplace_back(TextComposed{std::string(text)}); }
void Input::FeedReleaseAll() { g_State.queue.emplace_back(AllReleased{}); }
bool Input::HasPendingEvents() { return !g_State.queue.empty(); }

void Input::BeginFrame() {
    State& state = g_State;
    state.buttons.BeginFrame();
    state.keys.BeginFrame();
    state.keystrokes.clear();
    state.pointerDelta = {};
    state.wheel = 0;
    // Ended touches were listed for one frame and go now. The rest start as Stationary, and the
    // events below may change that.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // An event leaves the queue only once it is applied. If a key's press and release are fed
    // together, the first frame takes the press and the next the release.
    const auto apply = [&](const auto& event) { return state.Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

void Input::ConsumeWheel() { g_State.wheel = 0; }

// Call once a frame after `BeginFrame`, as the wheel is added on every call. One notch owes 30
// pixels: the first call places the fingers 200 pixels either side of the pointer, the next moves
// each by 30 * 0.4 = 12 and leaves 18 owed, then 7.2, until less than 1 is left.
void Input::PinchWithWheel() {
    State& state = g_State;
    state.pinchOwed += state.wheel * kPinchPixelsPerNotch;
    if (!state.pinch.empty() && state.pinch[0].IsOver()) state.pinch.clear();
    if (state.pinch.empty() && state.pinchOwed == 0) return;

    Touch right{.finger = kFirstPinchFinger, .position = state.pointer + Vec2{kPinchStartRadius, 0}};
    if (!state.pinch.empty()) {
        // Half the distance between the fingers, so it holds even if the pointer has moved since.
        const float radius = (state.pinch[0].position.x - state.pinch[1].position.x) / 2;
        const bool finished = std::abs(state.pinchOwed) < 1 || (radius <= kPinchMinRadius && state.pinchOwed < 0);
        // The lower bound stops the radius at 20: from 25 with -30 owed, the step is -5 rather
        // than -12.
        const float step = finished ? 0 : std::max(state.pinchOwed * kPinchShareEachFrame, kPinchMinRadius - radius);
        state.pinchOwed = finished ? 0 : state.pinchOwed - step;
        right.position.x = state.pointer.x + radius + step;
        right.delta = {step, 0};
        right.phase = finished ? TouchPhase::Ended : TouchPhase::Moved;
    }
    // The mirror image about the pointer: with the pointer at x 500 and the right finger at 712,
    // the left is at 288.
    const Touch left{kFirstPinchFinger + 1, state.pointer * 2.f - right.position, right.delta * -1.f, right.phase};
    state.pinch = {right, left};
}

// Only the pressed flag goes; the key still counts as held and its keystroke stays listed.
void Input::ConsumeKey(Key key) { g_State.keys.pressed.reset(Index(key)); }

void Input::Reset() { g_State = {}; }

} // namespace zen
