/*
 * Adds up the playing voices into whatever buffer the device's thread asks for. Callers edit the
 * voice list under a mutex, and mixing holds the same mutex while each voice adds its frames,
 * drops those that report their end, and then limits the sum. Stopping merely sets a flag, so a
 * sounding voice stays in the list until its gain has eased down to zero.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

constexpr float kGainStep = 1.0f / 256; // The most that a voice's gain moves in one frame.
constexpr float kLimiterKnee = 0.8f;

/// Leaves ordinary levels alone and bends louder ones smoothly towards full scale.
float Limit(float sample) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    // The tanh has slope 1 at the knee, so the curve joins the straight part without a corner. A
    // sample of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    return excess <= 0 ? sample : std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

SoundFrame FrameAt(const Waveform& wave, double position) {
    const auto index = static_cast<size_t>(position);
    const auto share = static_cast<float>(position - static_cast<double>(index));
    SoundFrame frame = wave[index] * (1 - share);
    frame += wave[(index + 1) % wave.size()] * share;
    return frame;
}

} // namespace

Mixer::Mixer() { s_Current = this; }

Mixer::~Mixer() {
    if (s_Current == this) s_Current = nullptr;
}

Mixer::VoiceId Mixer::Start(std::shared_future<Waveform> samples, const Playback& playback, double position,
                            double delay) {
    static VoiceId lastId = 0;
    const std::scoped_lock lock(m_Mutex);
    // A start in mid-clip eases in from silence, as the wave there may be far from zero.
    m_Voices.push_back({.id = ++lastId,
                        .samples = std::move(samples),
                        .playback = playback,
                        .position = position * kSampleRate,
                        .delay = static_cast<size_t>(delay * kSampleRate),
                        .gain = position > 0 ? 0 : playback.volume});
    return lastId;
}

void Mixer::Change(VoiceId id, const Playback& playback) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::id); voice != m_Voices.end())
        voice->playback = playback;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::id); voice != m_Voices.end()) voice->stopping = true;
}

void Mixer::Mix(std::span<SoundFrame> output) {
    std::ranges::fill(output, SoundFrame());
    const std::scoped_lock lock(m_Mutex);
    for (auto voice = m_Voices.begin(); voice != m_Voices.end();)
        voice = voice->AddTo(output) ? voice + 1 : m_Voices.erase(voice);
    for (SoundFrame& frame : output) frame = {Limit(frame.left), Limit(frame.right)};
}

bool Mixer::Voice::AddTo(std::span<SoundFrame> output) {
    const size_t skipped = std::min(delay, output.size());
    delay -= skipped;
    // The delay runs down even while synthesis is unfinished. A voice stopped before it has
    // sounded ends here.
    if (delay > 0 || samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return !stopping;

    const Waveform& wave = samples.get();
    const auto length = static_cast<double>(wave.size());
    const float target = stopping ? 0 : playback.volume;
    for (SoundFrame& frame : output.subspan(skipped)) {
        if (position >= length && !playback.loop) return false;
        if (position >= length) position = std::fmod(position, length);
        // A full swing from 0 to 1 takes 256 frames, about 6 ms. The last step is exactly the
        // remainder, so a stopped voice does reach 0.
        gain += std::clamp(target - gain, -kGainStep, kGainStep);
        frame += FrameAt(wave, position) * gain;
        position += playback.pitch;
    }
    return !stopping || gain > 0;
}

} // namespace zen
