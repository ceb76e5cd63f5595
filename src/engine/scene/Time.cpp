/*
 * Answers for time and random numbers from the current stage's Clock. Advance moves game and real
 * time on by a frame. TakeFixedStep then lets the fixed steps catch up with game time.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Clock.h"

#include <algorithm>
#include <chrono>

namespace zen {
namespace {
detail::Clock& TheClock() {
    detail::Clock* clock = detail::Clock::s_Current;
    return clock ? *clock : Stage::Local<detail::Clock>();
}
} // namespace

void detail::Clock::Advance(double realSeconds) {
    // Capped before it is scaled: a 1 s frame at scale 0.5 adds 1/6 s.
    const double gameSeconds = std::min<double>(realSeconds, Time::kMaxDelta) * scale;
    now += gameSeconds;
    real += realSeconds;
    delta = static_cast<float>(gameSeconds);
    realDelta = static_cast<float>(realSeconds);
    ++frame;
}

bool detail::Clock::TakeFixedStep() {
    // Each call takes one step at most, so catching up means calling until false.
    if (fixedNow + Time::kFixedStep > now + kTolerance) return false;
    fixedNow += Time::kFixedStep;
    return true;
}

double Time::Now() { return TheClock().now; }

float Time::Delta() { return TheClock().delta; }

float Time::Scale() { return TheClock().scale; }

void Time::SetScale(float scale) { TheClock().scale = std::max(0.0f, scale); }

double Time::Real() { return TheClock().real; }

float Time::RealDelta() { return TheClock().realDelta; }

int64_t Time::Frame() { return TheClock().frame; }

double Time::Unix() {
    // With a configured start, the calendar follows the stage's real time, not the system clock.
    if (const auto start = TheClock().settings.unixTime) return *start + Real();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Time::UtcOffset() { return TheClock().settings.utcOffset; }

RandomSource& Random::Source() { return TheClock().random; }

} // namespace zen
