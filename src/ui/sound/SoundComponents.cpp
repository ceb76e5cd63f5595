/*
 * Registers the sound components with the engine in one call, SoundSlots among them as the base of
 * SoundManager.
 */
#include "ui/sound/BtnSoundControler.h"
#include "ui/sound/EffectSound.h"
#include "ui/sound/ExplodeSound.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/TAudioSource.h"

namespace zen {

void RegisterSoundComponents() {
    RegisterComponents<SoundSlots, SoundManager, TAudioSource, BtnSoundControler, EffectSound, ExplodeSound>();
}

} // namespace zen
