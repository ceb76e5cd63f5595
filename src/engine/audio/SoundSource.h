#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace zen {

/// Plays one clip at a time, by the stage's real-time clock, whether or not anyone can hear it. Disabling stops it.
class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    const Ptr<SoundClip>& Clip() const { return m_Clip; }
    /// Stops what was playing.
    void SetClip(const Ptr<SoundClip>& clip);

    /// 0 to 1.
    float Volume() const { return m_Playback.volume; }
    void SetVolume(float volume);
    /// The speed too: at 2 the clip is an octave higher and half as long.
    float Pitch() const { return m_Playback.pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_Playback.loop; }
    void SetLoop(bool loop);

    /// Goes on from where it was paused or sought to; otherwise starts from the beginning.
    void Play(float delay = 0);
    void Pause();
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 once it has ended.
    float Position() const;
    void Seek(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    /// Not wrapped round or cut at the clip's end.
    double Progress() const;
    void Change(const Playback& playback);
    void Halt(double position);

    Ptr<SoundClip> m_Clip;
    Playback m_Playback;
    bool m_PlayOnEnable = false;
    std::optional<double> m_RunsSince; ///< The real time at which it was, or will be, at `m_Position`.
    double m_Position = 0;
    Mixer::VoiceId m_Voice = 0;
};

} // namespace zen
