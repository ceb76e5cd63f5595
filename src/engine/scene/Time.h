#pragma once

#include "engine/math/Random.h"

#include <cstdint>

/// The clocks of the current Stage, in seconds. They stand still during a frame.
namespace zen::Time {

constexpr float kFixedStep = 0.02f;
/// Game time advances by at most this in one frame, however long that took.
constexpr float kMaxDelta = 1.0f / 3;

/// Game time: what timed calls, tasks and tweens go by.
double Now();
float Delta();
float Scale();
void SetScale(float scale);

/// Since the stage began, unscaled, pauses included.
double Real();
float RealDelta();

/// Counts from 1 in the first frame.
int64_t Frame();

/// The device's calendar, as seconds since 1970 in UTC, and what to add for its time zone.
double Unix();
int UtcOffset();

} // namespace zen::Time

/// The random numbers of the current Stage.
namespace zen::Random {

RandomSource& Source();
inline float Unit() { return Source().Unit(); }
/// `end` is excluded.
inline int Range(int first, int end) { return Source().Range(first, end); }
inline float Range(float low, float high) { return Source().Range(low, high); }

} // namespace zen::Random
