#pragma once

#include <chrono>

namespace zen {

/// Tells a loop when each frame is due, for a steady rate. Time that a slow frame lost is not made up for.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame is due, given that this one was finished at `now`.
    Clock::time_point Advance(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point m_Due;
};

} // namespace zen
