#pragma once

#include "ui/sound/SoundManager.h"

namespace zen {

/// Plays a clip each time its node is switched on, as a pooled effect is.
class EffectSound : public Component {
public:
    static void Describe(Type<EffectSound>& type) {
        type.Field("sound", &EffectSound::sound).Field("useRandomPitch", &EffectSound::useRandomPitch);
    }

    void OnEnable() override { SoundManager::PlaySound(sound, 0, useRandomPitch ? SoundManager::RandomPitch() : 1); }

    Ptr<SoundClip> sound;
    bool useRandomPitch = false;
};

} // namespace zen
