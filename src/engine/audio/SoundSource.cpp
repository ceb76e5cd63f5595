/*
 * Works out where a clip is from the real-time clock and passes each change on to the mixer, if
 * there is one. The state is a position and the time at which the clip stands there; without that
 * time the source is halted. Nothing has to be updated from frame to frame.
 */
#include "engine/audio/SoundSource.h"

#include "base/Numbers.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;
constexpr float kLongestDelay = 3600;

/// NaN gives `low`.
float Within(float value, float low, float high) { return std::fmin(std::fmax(value, low), high); }

} // namespace

void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("clip", &SoundSource::Clip, &SoundSource::SetClip)
        .Field("volume", &SoundSource::Volume, &SoundSource::SetVolume)
        .Field("pitch", &SoundSource::Pitch, &SoundSource::SetPitch)
        .Field("loop", &SoundSource::Loop, &SoundSource::SetLoop)
        .Field("playOnEnable", &SoundSource::m_PlayOnEnable);
}

void SoundSource::SetClip(const Ptr<SoundClip>& clip) {
    Stop();
    m_Clip = clip;
    if (m_Clip && Mixer::Current()) m_Clip->Samples(); // A head start for the synthesiser.
}

void SoundSource::SetVolume(float volume) { Change({Clamp01(volume), Pitch(), Loop()}); }

void SoundSource::SetPitch(float pitch) { Change({Volume(), Within(pitch, kLowestPitch, kHighestPitch), Loop()}); }

void SoundSource::SetLoop(bool loop) { Change({Volume(), Pitch(), loop}); }

void SoundSource::Play(float delay) {
    // The start time stays set after a clip has run out, so this rewinds a finished clip too. A
    // paused one has none and keeps its position.
    if (m_RunsSince) Stop();
    if (!m_Clip || !IsActiveAndEnabled()) return;
    delay = Within(delay, 0, kLongestDelay);
    m_RunsSince = Time::Real() + delay;
    if (Mixer* mixer = Mixer::Current()) m_Voice = mixer->Start(m_Clip->Samples(), m_Playback, m_Position, delay);
}

void SoundSource::Pause() { Halt(Position()); }

void SoundSource::Stop() { Halt(0); }

// A start time implies a clip: Play needs one, and SetClip stops first.
bool SoundSource::IsPlaying() const { return m_RunsSince && (Loop() || Progress() < m_Clip->Length()); }

float SoundSource::Position() const {
    if (!m_RunsSince) return static_cast<float>(m_Position);
    return IsPlaying() && m_Clip->Length() > 0 ? static_cast<float>(std::fmod(Progress(), m_Clip->Length())) : 0;
}

void SoundSource::Seek(float seconds) {
    const bool wasPlaying = IsPlaying();
    Halt(Within(seconds, 0, m_Clip ? m_Clip->Length() : 0));
    if (wasPlaying) Play();
}

void SoundSource::OnEnable() {
    if (m_PlayOnEnable) Play();
}

// The position holds still until a delay is over.
double SoundSource::Progress() const { return m_Position + std::max(Time::Real() - *m_RunsSince, 0.0) * Pitch(); }

void SoundSource::Change(const Playback& playback) {
    // Rebases at the old pitch before the new one is stored. Otherwise, going from pitch 1 to 2
    // after 4 s would jump to 8 s. The max keeps a delay that is still running.
    if (IsPlaying()) {
        m_Position = Position();
        m_RunsSince = std::max(*m_RunsSince, Time::Real());
    } else if (m_RunsSince) {
        // Otherwise switching `loop` on would revive a clip that has already ended.
        Stop();
    }
    m_Playback = playback;
    if (Mixer* mixer = Mixer::Current()) mixer->Change(m_Voice, m_Playback);
}

void SoundSource::Halt(double position) {
    // Before the first Play the id is 0, which no voice has, so the mixer ignores it.
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(m_Voice);
    m_RunsSince.reset();
    m_Position = position;
}

} // namespace zen
