/*
 * Turns the XML of an effect into the recipe that a swarm plays. `Decode` reads the root's colour,
 * then has `ReadEmitter` fill one `Emitter` for each child, starting from the struct's defaults,
 * so an absent attribute keeps its default. Reading an attribute also takes it off the element,
 * which is how unknown names are found at the end.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/render/XmlAttributes.h"

namespace zen {
namespace {

// These bound the work of a frame, whatever a file says.
constexpr float kShortestDuration = 0.01f;
// A looping, prewarmed swarm catches up on a whole life in its first step: 120 seconds of the
// shortest duration come to about 12000 rounds of its burst.
constexpr float kLongestLife = 120;
constexpr float kHighestRate = 10000;

enum class Space { World, Local };

constexpr std::pair<const char*, float Emitter::*> kNumbers[] = {
    {"rate", &Emitter::rate},     {"delay", &Emitter::delay},     {"duration", &Emitter::duration},
    {"radius", &Emitter::radius}, {"angle", &Emitter::angle},     {"drag", &Emitter::drag},
    {"orbit", &Emitter::orbit},   {"stretch", &Emitter::stretch}, {"whiten", &Emitter::whiten},
};

constexpr std::pair<const char*, Emitter::Range Emitter::*> kRanges[] = {
    {"life", &Emitter::life},         {"speed", &Emitter::speed}, {"size", &Emitter::size},
    {"rotation", &Emitter::rotation}, {"spin", &Emitter::spin},
};

Emitter ReadEmitter(pugi::xml_node element) {
    Emitter emitter;
    for (const auto& [name, member] : kNumbers) {
        TakeAttribute(element, name, emitter.*member);
    }
    for (const auto& [name, member] : kRanges) {
        // The ends may come in either order: 3 and 1 give low 1 and high 3. The checks of `life`
        // below rely on this.
        if (Vec2 ends; TakeAttribute(element, name, ends)) {
            emitter.*member = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
        }
    }
    TakeAttribute(element, "picture", emitter.picture);
    TakeAttribute(element, "blend", emitter.blend);
    TakeAttribute(element, "facing", emitter.facing);
    TakeAttribute(element, "burst", emitter.burst);
    TakeAttribute(element, "loop", emitter.loop);
    TakeAttribute(element, "prewarm", emitter.prewarm);
    TakeAttribute(element, "shape", emitter.shape);
    TakeAttribute(element, "velocity", emitter.velocity);
    TakeAttribute(element, "gravity", emitter.gravity);
    TakeAttribute(element, "sizes", emitter.sizes);
    TakeAttribute(element, "colors", emitter.colors);
    TakeAttribute(element, "tinted", emitter.tinted);
    Space space = Space::World;
    TakeAttribute(element, "space", space);
    emitter.local = space == Space::Local;

    // Must follow every `TakeAttribute` above, since whatever is left counts as unknown; a new
    // field has to be taken before this.
    if (element.first_attribute()) {
        Fail("an emitter has no \"{}\"", element.first_attribute().name());
    }
    // A particle's age is divided by its life, and bursts repeat once each duration, so neither
    // may be zero.
    if (!emitter.picture || emitter.duration < kShortestDuration || emitter.life.low <= 0 ||
        emitter.life.high > kLongestLife || emitter.rate > kHighestRate || emitter.burst > kHighestRate) {
        Fail("an emitter's picture, duration, life, rate or burst is out of range");
    }
    return emitter;
}

} // namespace

Ptr<ParticleEffect> ParticleEffect::Decode(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = ParseRoot(document, xml, "Effect");
    Ptr<ParticleEffect> effect = New<ParticleEffect>();
    TakeAttribute(root, "color", effect->color);
    for (const pugi::xml_node element : root.children("Emitter")) {
        effect->emitters.push_back(ReadEmitter(element));
    }
    return effect;
}

Ptr<ParticleEffect> AssetLoader<ParticleEffect>::Placeholder() {
    // With the default life of 1 and a burst every 2 seconds, the picture shows for one second in
    // two.
    const Emitter blink{
        .picture = Picture::Placeholder(), .blend = Blend::Alpha, .burst = 1, .duration = 2, .loop = true};
    return Share(ParticleEffect{.emitters = {blink}});
}

} // namespace zen
