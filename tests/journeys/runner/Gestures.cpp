/*
 * Turns gestures into touch, key and text input, and runs the session's frames between the phases
 * so that the client sees each of them. Drag and Pinch both go through Move with one stroke for
 * each finger; Press feeds its single touch itself.
 */
#include "journeys/runner/Gestures.h"

#include "engine/render/Screen.h"

namespace zen::journey {
namespace {

constexpr int kMoveFrames = 10;
constexpr int kRestFrames = 6;

/// The wider of a pinch's two spans, as a part of the screen's height.
constexpr float kPinchSpan = 0.5f;

struct Stroke {
    Vec2 from;
    Vec2 to;
};

void Move(Session& session, const List<Stroke>& fingers) {
    const auto feed = [&](TouchPhase phase, float along) {
        // All fingers are fed before the frame runs, so a pinch's two touches move together.
        for (int i = 0; i < fingers.Count(); ++i)
            Input::FeedTouch(i, phase, glm::mix(fingers[i].from, fingers[i].to, along));
        session.Frame();
    };
    feed(TouchPhase::Began, 0);
    for (int frame = 1; frame <= kMoveFrames; ++frame) feed(TouchPhase::Moved, static_cast<float>(frame) / kMoveFrames);
    session.Pass(kRestFrames * Session::kFrame);
    feed(TouchPhase::Ended, 1);
    session.Frame();
}

} // namespace

void Press(Session& session, Vec2 point, double seconds) {
    Input::FeedTouch(0, TouchPhase::Began, point);
    session.Pass(seconds);
    Input::FeedTouch(0, TouchPhase::Ended, point);
    session.Pass(2 * Session::kFrame);
}

void Drag(Session& session, Vec2 from, Vec2 to) { Move(session, {{from, to}}); }

void Pinch(Session& session, Vec2 centre, float factor) {
    if (factor <= 0) Fail("A pinch needs a factor above 0");
    // On a screen 720 high, factor 2 starts each finger 90 pixels from the centre and ends it at
    // 180; factor 0.5 goes from 180 to 90. The wider span is 360 both times.
    const Vec2 start(Screen::Size().y * kPinchSpan / 2 / std::max(1.0f, factor), 0);
    Move(session, {{centre - start, centre - start * factor}, {centre + start, centre + start * factor}});
}

void Strike(Session& session, Key key) {
    session.Start();
    Input::FeedKey(key, true);
    session.Frame();
    Input::FeedKey(key, false);
    session.Frame();
}

void TypeText(Session& session, std::string_view text) {
    Input::FeedText(text);
    session.Frame();
}

} // namespace zen::journey
