#pragma once

// What a player's hands do, in screen pixels. Each runs the frames that it takes.

#include "engine/input/Input.h"
#include "journeys/runner/Session.h"

namespace zen::journey {

void Press(Session& session, Vec2 point, double seconds = 2 * Session::kFrame);

/// The finger rests before it lifts, so nothing is flung.
void Drag(Session& session, Vec2 from, Vec2 to);

void Pinch(Session& session, Vec2 centre, float factor);
void Strike(Session& session, Key key);
void TypeText(Session& session, std::string_view text);

} // namespace zen::journey
