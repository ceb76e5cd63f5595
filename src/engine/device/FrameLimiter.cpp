/*
 * Moves the due time on by one period, about 16.7 ms at 60 frames a second, never before `now`.
 */
#include "engine/device/FrameLimiter.h"

#include <algorithm>

namespace zen {

FrameLimiter::Clock::time_point FrameLimiter::Advance(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    m_Due = std::max(m_Due + period, now);
    return m_Due;
}

} // namespace zen
