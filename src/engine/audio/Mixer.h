#pragma once

#include "engine/audio/Synthesizer.h"

#include <cstdint>
#include <future>
#include <mutex>
#include <span>

namespace zen {

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Adds up the sounds that are playing. The game starts and stops them; the device's thread calls `Mix`.
class Mixer {
public:
    using VoiceId = uint64_t;

    /// The mixer that is being listened to, or nothing: then no sound is synthesised at all. Main thread only.
    static Mixer* Current() { return s_Current; }

    /// A mixer is the current one for as long as it lives.
    Mixer();
    ~Mixer();

    /// Plays from `position` seconds after `delay` seconds, or once the samples are ready if that is later.
    VoiceId Start(std::shared_future<Waveform> samples, const Playback& playback, double position, double delay);
    /// These two ignore a voice that has ended. Changes are eased in, so that they do not click.
    void Change(VoiceId id, const Playback& playback);
    void Stop(VoiceId id);

    /// Fills `output` with what comes next.
    void Mix(std::span<SoundFrame> output);

private:
    struct Voice {
        VoiceId id;
        std::shared_future<Waveform> samples;
        Playback playback;
        double position; ///< Frames.
        size_t delay;    ///< Frames.
        float gain;
        bool stopping = false;

        /// False once it has ended.
        bool AddTo(std::span<SoundFrame> output);
    };

    static inline Mixer* s_Current = nullptr;

    std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
};

} // namespace zen
