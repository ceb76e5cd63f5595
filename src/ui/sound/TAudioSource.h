/*
 * Hands one clip to SoundManager when the node starts, is enabled or is destroyed, as three
 * independent flags decide, or when Play is called. The sound runs on a source of the manager's
 * node, not of this one.
 */
#pragma once

#include "ui/sound/SoundManager.h"

namespace zen {

/// Plays a clip at chosen moments of its node's life, or when told to.
class TAudioSource : public Component {
public:
    // Play is registered as a handler, so it can also be called by that name.
    static void Describe(Type<TAudioSource>& type) {
        type.Field("m_AudioClip", &TAudioSource::m_AudioClip)
            .Field("m_PlayOnStart", &TAudioSource::m_PlayOnStart)
            .Field("m_PlayOnEnable", &TAudioSource::m_PlayOnEnable)
            .Field("m_PlayOnDestroy", &TAudioSource::m_PlayOnDestroy)
            .Handler("Play", &TAudioSource::Play);
    }

    const Ptr<SoundClip>& AudioClip() const { return m_AudioClip; }
    void SetAudioClip(const Ptr<SoundClip>& clip) { m_AudioClip = clip; }
    bool PlayOnStart() const { return m_PlayOnStart; }
    void SetPlayOnStart(bool play) { m_PlayOnStart = play; }
    bool PlayOnEnable() const { return m_PlayOnEnable; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    bool PlayOnDestroy() const { return m_PlayOnDestroy; }
    void SetPlayOnDestroy(bool play) { m_PlayOnDestroy = play; }

    void Play() { SoundManager::PlaySound(m_AudioClip); }

    void OnStart() override {
        if (m_PlayOnStart) Play();
    }
    // With m_PlayOnStart set as well, the clip is requested from both places.
    void OnEnable() override {
        if (m_PlayOnEnable) Play();
    }
    // The clip can outlast this node, since the manager owns the source that plays it.
    void OnDestroy() override {
        if (m_PlayOnDestroy) Play();
    }

private:
    Ptr<SoundClip> m_AudioClip;
    bool m_PlayOnStart = false;
    bool m_PlayOnEnable = false;
    bool m_PlayOnDestroy = false;
};

} // namespace zen
