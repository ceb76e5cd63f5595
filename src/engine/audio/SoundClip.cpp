/*
 * Parses a clip's recipe as soon as it is loaded, but leaves synthesis until the samples are first
 * asked for, then shares that one result.
 */
#include "engine/audio/SoundClip.h"

namespace zen {

const std::shared_future<Waveform>& SoundClip::Samples() {
    if (!m_Samples.valid()) m_Samples = std::async(std::launch::async, Synthesize, m_Recipe);
    return m_Samples;
}

Ptr<SoundClip> AssetLoader<SoundClip>::Load(const AssetFile& file) {
    return New<SoundClip>(file.path.substr(file.path.rfind('/') + 1), Recipe::Parse(file.text));
}

Ptr<SoundClip> AssetLoader<SoundClip>::Placeholder() { return New<SoundClip>("", Recipe()); }

} // namespace zen
