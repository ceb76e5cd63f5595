/*
 * Opens the default audio output and lets its callback pull frames from a mixer that the device
 * object owns. If that fails, the mixer is dropped again, so that there is no current mixer.
 */
#include "engine/audio/SoundDevice.h"

#include "base/Log.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace zen {
namespace {

constexpr Uint16 kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<SoundFrame*>(buffer), bytes / sizeof(SoundFrame)});
}

} // namespace

SoundDevice::SoundDevice() : m_Mixer(std::make_unique<Mixer>()) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = FillBuffer;
    format.userdata = m_Mixer.get();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_Device = SDL_OpenAudioDevice(nullptr, /*capture*/ false, &format, nullptr, /*allowed changes*/ 0);
    if (m_Device == 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        m_Mixer.reset();
        return;
    }
    SDL_PauseAudioDevice(m_Device, false);
}

SoundDevice::~SoundDevice() {
    // Closing waits for a running callback to finish. It must come before the mixer is destroyed,
    // since the callback holds a bare pointer to it.
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace zen
