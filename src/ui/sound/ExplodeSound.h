#pragma once

#include "ui/sound/SoundManager.h"

namespace zen {

/// Six clips for the events of an explosion's animation to choose from.
class ExplodeSound : public Component {
public:
    static void Describe(Type<ExplodeSound>& type) {
        type.Field("exp1", &ExplodeSound::exp1)
            .Field("exp2", &ExplodeSound::exp2)
            .Field("exp3", &ExplodeSound::exp3)
            .Field("exp4", &ExplodeSound::exp4)
            .Field("exp5", &ExplodeSound::exp5)
            .Field("exp6", &ExplodeSound::exp6)
            .Handler("playSound", &ExplodeSound::playSound);
    }

    void OnCreate() override { arr = {exp1, exp2, exp3, exp4, exp5, exp6}; }

    /// Counts from 1; any other number means the first.
    void playSound(int dex) { SoundManager::PlaySound(arr.GetOr(dex - 1, exp1)); }

    Ptr<SoundClip> exp1, exp2, exp3, exp4, exp5, exp6;

private:
    List<Ptr<SoundClip>> arr;
};

} // namespace zen
