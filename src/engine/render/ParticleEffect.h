#pragma once

#include "engine/render/Material.h"

namespace zen {

/// One kind of particle in an effect. docs/rendering.md describes the fields, which are the XML's attributes.
struct Emitter {
    enum class Shape : uint8_t { Sphere, Cone, Disc, Ring, Box };
    enum class Facing : uint8_t { Camera, Ground, Forward };

    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    Ptr<Picture> picture = Picture::Glow();
    Blend blend = Blend::Additive;
    Facing facing = Facing::Camera;
    bool local = false;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool prewarm = false;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 20;
    Range life{1, 1};
    Range speed;
    Vec3 velocity;
    Vec3 gravity;
    float drag = 0;
    float orbit = 0;

    Range size{1, 1};
    Range rotation{0, 360};
    Range spin;
    float stretch = 0;
    std::vector<float> sizes{1};
    std::vector<Color> colors{{1, 1, 1, 1}};
    bool tinted = true;
    float whiten = 0;
};

/// The recipe that a `Particles` component plays.
struct ParticleEffect {
    Color color{1, 1, 1, 1};
    std::vector<Emitter> emitters;

    /// Throws if the XML is damaged.
    static Ptr<ParticleEffect> Decode(std::string_view xml);
};

template <>
struct AssetLoader<ParticleEffect> {
    static constexpr std::string_view kExtensions[] = {".effect"};
    static Ptr<ParticleEffect> Load(const AssetFile& file) { return ParticleEffect::Decode(file.text); }
    /// A blinking placeholder picture.
    static Ptr<ParticleEffect> Placeholder();
};

} // namespace zen
