#pragma once

#include "base/Object.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Synthesizer.h"

#include <future>
#include <string>

namespace zen {

/// A named sound. Its length comes from its recipe; its samples are made only if it is ever really heard.
class SoundClip : public Object {
public:
    SoundClip(std::string name, Recipe recipe) : m_Name(std::move(name)), m_Recipe(std::move(recipe)) {}

    /// The last part of its asset path.
    const std::string& Name() const { return m_Name; }
    /// In seconds, at pitch 1.
    float Length() const { return m_Recipe.length; }

    /// The first call starts synthesis on another thread.
    const std::shared_future<Waveform>& Samples();

private:
    std::string m_Name;
    Recipe m_Recipe;
    std::shared_future<Waveform> m_Samples;
};

template <>
struct AssetLoader<SoundClip> {
    static constexpr std::string_view kExtensions[] = {".sound"};
    static Ptr<SoundClip> Load(const AssetFile& file);
    static Ptr<SoundClip> Placeholder(); ///< Silence.
};

} // namespace zen
