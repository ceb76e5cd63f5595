#pragma once

#include <vector>

namespace zen {

struct Recipe;

constexpr int kSampleRate = 44'100;

/// One instant of stereo sound; full scale is -1 to 1.
struct SoundFrame {
    float left = 0;
    float right = 0;

    SoundFrame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(const SoundFrame& other) {
        left += other.left;
        right += other.right;
    }
};

using Waveform = std::vector<SoundFrame>;

/// Renders a recipe, the same way every time. Any thread may call it; a minute of music takes about a second.
Waveform Synthesize(const Recipe& recipe);

} // namespace zen
