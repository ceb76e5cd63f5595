#include "engine/device/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace zen {

void FrameLimiter::Wait(int framesPerSecond) { std::this_thread::sleep_until(Advance(Clock::now(), framesPerSecond)); }

FrameLimiter::Clock::time_point FrameLimiter::Advance(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    m_Due = std::max(m_Due + period, now);
    return m_Due;
}

} // namespace zen
