#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zen {

/// Keys with a meaning of their own. A letter or digit key is its lower-case character: `Key{'w'}`.
enum class Key : uint8_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Back = 27, ///< Escape on a keyboard, the back key on a phone.
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
};

enum class MouseButton { Primary, Secondary, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen. The mouse is a finger while its primary button is held.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta; ///< Movement since the previous frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One step of typing: a key stroke (auto-repeats included) or, when `key` is None, finished text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// The state of pointers and keys for the current frame. Positions are screen pixels from the LOWER left corner.
///
/// What is fed in is queued and takes effect when the next frame begins. A press and its release never fall into the
/// same frame, however fast they come, so code that polls sees both.
class Input {
public:
    static constexpr int kMouseFinger = -1;

    /// The primary pointer: the mouse, or the first finger down. It stays where it was last seen.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool IsPointerHeld(MouseButton button = MouseButton::Primary);
    static bool WasPointerPressed(MouseButton button = MouseButton::Primary);
    static bool WasPointerReleased(MouseButton button = MouseButton::Primary);
    /// Whether the pointer is a mouse, which can hover.
    static bool IsPointerMouse();

    /// Fingers in the order they came down, including those lifted in this frame. A wheel turn that the interface
    /// has no use for shows up here as two fingers that pinch around the pointer for a few frames.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Wheel notches turned in this frame; positive is away from the player. Zero once the interface has used them.
    static float Wheel();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    /// This frame's key strokes and typed text, in order.
    static std::span<const Keystroke> Keystrokes();
    /// Text that the input method is still composing.
    static const std::string& Composition();

    // For the device and for scripted play.
    static void FeedMouseMove(Vec2 position);
    static void FeedMouseButton(MouseButton button, bool down, Vec2 position);
    static void FeedWheel(float notches);
    /// `finger` is any number from 0 up that stays the same from Began to Ended.
    static void FeedTouch(int finger, TouchPhase phase, Vec2 position);
    /// A repeat is fed as another `down`.
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);
    static void FeedComposition(std::string_view text);
    /// Cancels every finger and lets go of every key and button, as when the window loses focus.
    static void FeedReleaseAll();
    /// Whether something fed has yet to take effect.
    static bool HasPendingEvents();

    // For the event system, which runs first in a frame.
    static void BeginFrame();
    /// The fingers that really touch the screen: `Touches` without the wheel's pinch.
    static std::span<const Touch> RealTouches();
    static void ConsumeWheel();
    static void PinchWithWheel();
    /// Hides this frame's press of a key from whoever polls later.
    static void ConsumeKey(Key key);
    static void Reset();
};

} // namespace zen
